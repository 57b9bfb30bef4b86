/*
 * Checks that a deep clone rebuilds a whole graph of objects, with its sharing and cycles, and not
 * just the first object. `Item` shows the contract a class must meet: `ShallowCopy` makes an
 * object of the same class, then `CopyDeeply` hands over the members that refer to other objects
 * so they can be pointed at the copies. The last test covers the order in which array indices are
 * walked.
 */
#include "foundation/helpers/deep_copy.h"

#include "engine/support/ordered_map.h"
#include "foundation/helpers/array_traverse.h"
#include "support/engine_test.h"

namespace game {
namespace {

struct Item {
    virtual ~Item() = default;
    virtual std::shared_ptr<Item> ShallowCopy() const { return std::make_shared<Item>(*this); }
    // `number` is absent because the shallow copy already carries it. `seen` comes before `parts`,
    // so a raw pointer can be met before the shared pointer that owns its target.
    virtual void CopyDeeply(DeepCopy& copy) { copy(seen, owner, parts, named, node, changed); }

    int number = 0;
    Item* seen = nullptr;
    std::weak_ptr<Item> owner;
    std::vector<std::shared_ptr<Item>> parts;
    engine::OrderedMap<std::string, std::shared_ptr<Item>> named;
    engine::Ref<engine::Node> node;
    engine::Action changed;
};

/// Its `Item` does not lie at its start.
struct Padding {
    virtual ~Padding() = default;
};
// A `Gun*` and its `Item*` differ in address, so the clone must convert between them with real
// casts.
struct Gun final : Padding, Item {
    std::shared_ptr<Item> ShallowCopy() const override { return std::make_shared<Gun>(*this); }
};

using DeepClone = EngineTest;

TEST_F(DeepClone, KeepsSharingCyclesAndClassesAndDropsCallbacks) {
    const auto source = std::make_shared<Item>();
    const auto gun = std::make_shared<Gun>();
    Item outsider;
    source->seen = gun.get();  // Reached before its owner is.
    source->parts = {gun, nullptr};
    source->named["gun"] = gun;
    source->node = &engine::NewNode("hero");
    gun->number = 6;
    // Nothing in the graph owns the outsider, so the copy keeps pointing at the original.
    gun->seen = &outsider;
    gun->owner = source;
    gun->parts = {source};
    gun->changed = [] {};

    const auto copy = ObjectExtension::DeepClone(source);
    const auto gunCopy = std::dynamic_pointer_cast<Gun>(copy->parts.at(0));
    ASSERT_TRUE(gunCopy);
    EXPECT_NE(gunCopy, gun);
    EXPECT_EQ(gunCopy->number, 6);
    EXPECT_EQ(copy->named["gun"], gunCopy);
    EXPECT_EQ(copy->seen, gunCopy.get());
    EXPECT_EQ(gunCopy->seen, &outsider);
    EXPECT_EQ(gunCopy->owner.lock(), copy);
    EXPECT_EQ(gunCopy->parts.at(0), copy);
    // Nodes are shared with the original, not cloned.
    EXPECT_EQ(copy->node.get(), source->node.get());
    EXPECT_FALSE(gunCopy->changed);
    EXPECT_TRUE(gun->changed);

    gun->parts.clear();  // The cycles would leak.
    gunCopy->parts.clear();
}

TEST_F(DeepClone, NoneStaysNoneAndSlicingIsRefused) {
    struct Forgetful final : Item {};
    EXPECT_EQ(ObjectExtension::DeepClone(std::shared_ptr<Item>()), nullptr);
    // `Forgetful` inherits a `ShallowCopy` that makes a plain `Item`, and that change of class is
    // refused.
    EXPECT_THROW(ObjectExtension::DeepClone(std::shared_ptr<Item>(std::make_shared<Forgetful>())),
                 std::logic_error);
}

TEST(ArrayWalk, TheFirstIndexVariesFastest) {
    std::string walk;
    const auto note = [&](const std::vector<int>& at) {
        walk += fmt::format("{}{} ", at[0], at[1]);
    };
    ArrayExtensions::ForEach({2, 3}, note);
    // A length of zero in one dimension means no visits, so this adds nothing to the walk.
    ArrayExtensions::ForEach({2, 0}, note);
    EXPECT_EQ(walk, "00 10 01 11 02 12 ");
}

}  // namespace
}  // namespace game
