/*
 * Exercises the shared pool of named prefabs, the effect pool that spawns from it, the cache of
 * copies on a single node, and the two resource loaders. A copy goes round a loop: a take hands
 * out a queued node or makes one from its template, and giving it back, a clearing or a timer
 * queues it again. The pool tests read the order of that queue from the addresses of the nodes
 * that come out.
 */
#include "engine/graphics/sprite.h"
#include "foundation/pools/effect_pool.h"
#include "foundation/pools/local_objct_pool.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/resources/res_manager.h"
#include "foundation/resources/resource_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Node;
using testing::ElementsAre;

class Pools : public GameTest {
protected:
    static constexpr char kPuff[] = "Prefabs/Effect/TestPuff";

    Pools() { WriteYaml(kPuff, "components: {PoolItemInfo: {}}"); }
    static PoolManager& pool() { return PoolManager::Instance(); }
    static Node* Take() { return pool().GetPool(kPuff, {}); }
};

TEST_F(Pools, CopiesComeBackOldestFirstOnceEachAndUnderTheirOldParent) {
    Node* a = Take();
    Node* b = Take();
    EXPECT_EQ(a->name, kPuff);
    // b is given back twice but may be queued only once. The takes below get b, then a, then a
    // fresh copy; a second entry for b would hand out a node still in use.
    for (Node* each : {b, a, b}) pool().AddPool(each);
    EXPECT_FALSE(a->active());

    // A parent is passed here, yet a reused copy stays under the one it got when it was made; the
    // fresh copy further down does land under its holder.
    EXPECT_EQ(pool().GetPool(kPuff, {1, 2, 3}, &engine::NewNode("other")), b);
    EXPECT_TRUE(b->active());
    EXPECT_THAT(b->position(), IsNear({1, 2, 3}));
    EXPECT_EQ(b->parent()->name, "poolParent");
    EXPECT_EQ(Take(), a);
    const Node* fresh = pool().GetPool(kPuff, {}, &engine::NewNode("holder"));
    EXPECT_THAT(fresh, testing::Not(testing::AnyOf(a, b)));
    EXPECT_EQ(fresh->parent()->name, "holder");
}

TEST_F(Pools, ClearingTakesAllBackAndDestroyedCopiesAreNeverHandedOut) {
    Node* doomed = Take();
    Node* kept = Take();
    pool().ClearPool(kPuff);
    EXPECT_FALSE(kept->active());
    // doomed was taken first, so the clearing queues it ahead of kept, and the next take has to
    // pass over a destroyed node.
    engine::Destroy(doomed);
    Step();
    EXPECT_EQ(Take(), kept);
}

TEST_F(Pools, ACopyGivenBackLeavesTheLiveOnes) {
    Node* first = Take();
    Node* second = Take();
    pool().AddPool(first);
    ASSERT_EQ(Take(), first);
    // Live once, and the newest of them: a clearing gives it back after the second.
    pool().ClearPool(kPuff);
    // Had first stayed listed as live when it was given back, the list would read first, second,
    // first, and the clearing would queue first ahead of second.
    EXPECT_EQ(Take(), second);
    EXPECT_EQ(Take(), first);
}

TEST_F(Pools, ANodeWhoseNameHasNoPoolIsOnlySwitchedOff) {
    // Named after a template, but before any copy of it was asked for.
    Node& stray = engine::NewNode(kPuff);
    pool().AddPool(&stray);
    EXPECT_FALSE(stray.active());
    EXPECT_NE(Take(), &stray);
}

TEST_F(Pools, AMissingTemplateGivesNothingAndSchedulesNothing) {
    EXPECT_EQ(EffectPool<>::Instance().DoSpawn("Absent", {}, 0.1f), nullptr);
    RunFor(0.2f);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[zr] PoolManager not found prefab:Prefabs/Effect/Absent"));
}

TEST_F(Pools, AnEffectGoesBackAfterItsGameTimeAndObeysTheSwitch) {
    const auto effects = EffectPool<PoolItemInfo>::Instance();
    Node& timed = effects.DoSpawn("TestPuff", {}, 0.5f)->node();
    DebugToggle::Instance().IsUseEffect = false;
    EXPECT_EQ(effects.DoSpawn("TestPuff", {}, 0), nullptr);
    const Node& untimed = effects.DoSpawnNew("TestPuff", {}, 0)->node();

    // timed has 0.5 s of game time. The second at scale 0 adds nothing, 0.4 s leaves it active,
    // and 0.2 s more makes 0.6 and sends it back.
    engine::Time().scale = 0;
    RunFor(1);
    engine::Time().scale = 1;
    RunFor(0.4f);
    EXPECT_TRUE(timed.active());
    RunFor(0.2f);
    EXPECT_TRUE(untimed.active());
    EXPECT_EQ(Take(), &timed);
}

TEST_F(Pools, AnAutoItemHidesAfterEachActivationButStaysInUse) {
    WriteYaml(kPuff, "components: {PoolItemInfo: {isAutoPool: true, poolTime: 1}}");
    WriteYaml("Still", "components: {PoolItemInfo: {poolTime: 1}}");
    const Node* still = pool().GetPool("Still", {});
    Node* item = Take();
    RunFor(0.7f);
    pool().AddPool(item);
    // Taking the item again starts its time afresh: 0.7 s later it is still shown, although 1.4 s
    // have passed since the first take, and by 1.1 s it has hidden.
    Take();
    RunFor(0.7f);
    EXPECT_TRUE(item->active());
    RunFor(0.4f);
    EXPECT_FALSE(item->active());
    EXPECT_NE(Take(), item);
    EXPECT_TRUE(still->active());
}

TEST_F(Pools, ALocalCacheReusesCollectsAndClears) {
    LocalObjctPool& local = LocalObjctPool::Create(engine::NewNode("list"));
    EXPECT_FALSE(local.node().activeSelf()) << "so that what it keeps is hidden";
    EXPECT_EQ(local.DeQueue<PoolItemInfo>(), nullptr);
    local.CreateCache<PoolItemInfo>(engine::LoadTemplate(kPuff));
    // A null template must not displace the one already set, or the calls below would have nothing
    // to copy.
    local.CreateCache<PoolItemInfo>(nullptr);
    const engine::Ref<PoolItemInfo> a = local.DeQueue<PoolItemInfo>();
    const engine::Ref<PoolItemInfo> b = local.DeQueue<PoolItemInfo>();

    local.Collect<PoolItemInfo>();
    EXPECT_EQ(a->node().parent(), &local.node());
    // Collect queues the newest live copy first, so b comes out before a.
    EXPECT_EQ(local.DeQueueWithName<PoolItemInfo>("card"), b.get());
    EXPECT_EQ(b->node().name, "card");
    EXPECT_TRUE(b->node().activeSelf());

    local.ClearCache<PoolItemInfo>();
    EXPECT_FALSE(a || b);
    // Clearing one type destroys its copies but keeps its template, so a new copy can be made;
    // clearing everything drops the template too.
    EXPECT_NE(local.DeQueue<PoolItemInfo>(), nullptr);
    local.ClearAllCache();
    EXPECT_EQ(local.DeQueue<PoolItemInfo>(), nullptr);
}

TEST_F(Pools, ALocalCopyGivenBackLeavesTheLiveOnesAndHidesUnderAVisibleParent) {
    Node& shown = engine::NewNode("list");
    LocalObjctPool& local = LocalObjctPool::Create(shown);
    local.CreateCache<PoolItemInfo>(&shown, engine::LoadTemplate(kPuff));
    Node* a = &local.DeQueue<PoolItemInfo>()->node();
    Node* b = &local.DeQueue<PoolItemInfo>()->node();
    local.EnQueue<PoolItemInfo>(a);
    EXPECT_EQ(a->parent(), &shown);
    EXPECT_FALSE(a->active());

    // Gathering the live copies finds only b, so a is queued once and handed out once.
    local.Collect<PoolItemInfo>();
    std::vector<Node*> handedOut;
    for (int i = 0; i < 3; ++i) handedOut.push_back(&local.DeQueue<PoolItemInfo>()->node());
    EXPECT_THAT(handedOut, ElementsAre(a, b, testing::Not(testing::AnyOf(a, b))));
}

using Resources = GameTest;

TEST_F(Resources, ASpriteLookupFallsBackTwice) {
    WriteYaml("Bare", "name: Bare");
    // Bare exists but holds no sprite, so both names fail, each with its own error, before the
    // default is used.
    EXPECT_EQ(ResourceManager::GetSpriteByName("Absent", "Bare")->path, "Ui_png/default");
    EXPECT_THAT(TakeErrors(), ElementsAre("[zr] Not found sprite 1 by name=Absent",
                                          "[zr] Not found sprite by name=Bare"));
}

TEST_F(Resources, TheCacheRetriesAMissAndKeepsOneTypeToAPath) {
    EXPECT_FALSE(ResManager::Load<ByteBlock>("Ui/coin"));
    content.Write("Ui/coin.bytes", "late");
    EXPECT_EQ(ResManager::Load<ByteBlock>("Ui/coin")->bytes, "late");
    // The path is already held as a ByteBlock, so asking for it as another type yields nothing.
    EXPECT_FALSE(ResManager::Load<engine::Sprite>("Ui/coin"));
}

}  // namespace
}  // namespace game
