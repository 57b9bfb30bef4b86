/*
 * Splits table cells, makes weighted picks from them, supplies random numbers and ids, and copies
 * nodes into the scene. Both weighted picks describe their group's fields in a `GroupLayout` and
 * let `PickGroup` split, check and draw. Seeds and ids take their bytes from `engine::Entropy` and
 * assemble them with `LittleEndian`. The node helpers build on each other: `CloneGameObject`
 * places its copy with `SetChildSibling`, and `CloneEffect` starts from `AddPrefabByName`.
 */
#include "foundation/helpers/my_utils.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "engine/core.h"
#include "engine/support/entropy.h"
#include "engine/support/text.h"
#include "foundation/helpers/extend_tools.h"
#include "foundation/resources/resource_manager.h"

namespace game {
namespace {

using engine::Node;

std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    // Goes from the last byte to the first, so the first ends up lowest: {0x01, 0x02} gives
    // 0x0201. The result holds eight bytes at most.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
    return value;
}

/// Which fields of a weighted cell's groups matter.
struct GroupLayout {
    std::size_t size;
    // An index into the numbers read from a group, so it must be below `size`.
    std::size_t weightAt;
};

/// The first `layout.size` numbers of the group that wins; none for an empty or faulty cell.
std::optional<std::vector<int>> PickGroup(std::string_view cell, int checkNum, GroupLayout layout) {
    const auto fail = [&](std::string_view fault) {
        engine::LogError("[zr] the weighted cell \"{}\" {}", cell, fault);
        return std::nullopt;
    };
    const std::vector<std::string> fields = MyUtils::SpliteSemicolonComma(cell, checkNum);
    std::vector<std::vector<int>> groups;
    std::vector<std::int64_t> totals;
    std::int64_t total = 0;
    // The split has flattened the groups, and this loop cuts them apart again every `checkNum`
    // fields. Each group must therefore have exactly that many fields, or the later ones shift.
    // The minimum of 1 keeps the loop moving for a `checkNum` of 0.
    for (std::size_t first = 0; first < fields.size(); first += std::max(checkNum, 1)) {
        std::vector<int>& group = groups.emplace_back();
        for (std::size_t at = first; at < first + layout.size; ++at) {
            const auto number = at < fields.size() ? engine::ParseInt(fields[at]) : std::nullopt;
            if (!number) return fail("lacks a whole number");
            group.push_back(*number);
        }
        // Stores the running total, not the weight: weights 2, 3, 5 give 2, 5, 10.
        totals.push_back(total += group[layout.weightAt]);
    }
    // An empty cell is a normal case and is not logged here.
    if (groups.empty()) return std::nullopt;
    if (total < 0 || total > std::numeric_limits<int>::max()) return fail("has no usable total");

    // With totals 2, 5, 10 the draws run from 0 to 9: 0 to 2 pick the first group, 3 to 5 the
    // second and 6 to 9 the third. A total of 0 draws 0, which picks the first group. The last
    // total is never below the draw, so there is always a winner.
    const int drawn = MyUtils::GetRandomNum(0, static_cast<int>(total));
    // "At least", not "above": the tables' weights count on the first group's extra point.
    const auto winner = std::ranges::find_if(totals, [&](auto each) { return each >= drawn; });
    return groups[winner - totals.begin()];
}

}  // namespace

std::vector<std::string> MyUtils::SpliteSemicolonComma(std::string_view str, int checkMinNum) {
    std::vector<std::string> fields;
    for (const std::vector<std::string>& group : SpliteSemicoloComma2(str)) {
        if (std::ssize(group) < checkMinNum) {
            engine::LogError("[zr] SpliteSemicolonComma err!! str={};checkMinNum={}", str,
                             checkMinNum);
        } else {
            fields.insert(fields.end(), group.begin(), group.end());
        }
    }
    return fields;
}

std::vector<std::vector<std::string>> MyUtils::SpliteSemicoloComma2(std::string_view str) {
    std::vector<std::vector<std::string>> groups;
    for (const std::string& group : engine::Split(str, ';')) {
        if (!group.empty()) groups.push_back(engine::Split(group, ','));
    }
    return groups;
}

int MyUtils::GetIdRandomInWeight(std::string_view str, int checkNum) {
    const auto group = PickGroup(str, checkNum, {.size = 2, .weightAt = 1});
    return group ? group->front() : 0;
}

std::string MyUtils::GetTypeIdRandomInWeight(std::string_view str, int checkNum) {
    // The weight comes first here: "5,1,1001" has weight 5 and yields "1,1001".
    const auto group = PickGroup(str, checkNum, {.size = 3, .weightAt = 0});
    return group ? fmt::format("{},{}", (*group)[1], (*group)[2]) : "0,0";
}

int MyUtils::GetRandomSeed() {
    std::uint8_t bytes[sizeof(int)];
    engine::Local<engine::Entropy>().Fill(bytes);
    return static_cast<int>(LittleEndian(bytes));
}

// Each call seeds a new generator, so draws share no state and a sequence cannot be replayed.
int MyUtils::GetRandomNum(int minNum, int maxNum) {
    return engine::Random(GetRandomSeed()).Range(minNum, maxNum);
}

std::int64_t MyUtils::CreateUUId() {
    const auto guid = engine::Local<engine::Entropy>().NewGuid();
    // The eighth byte becomes the highest; its upper half is 4, which keeps the id positive.
    return static_cast<std::int64_t>(LittleEndian(std::span(guid).first<sizeof(std::int64_t)>()));
}

Node* MyUtils::AddPrefabByName(std::string_view name, Node* parent) {
    return engine::Instantiate(ResourceManager::LoadRes(name), parent);
}

Node* MyUtils::CloneGameObject(const Node* go, Node* parent) {
    Node* copy = engine::Instantiate(go, parent);
    if (copy) SetChildSibling(*copy, parent);
    return copy;
}

void MyUtils::SetChildSibling(Node& child, Node* parent) {
    child.SetParent(parent);
    // Comes after `SetParent`, so that the local values are set in the new parent's space.
    ExtendTools::Reset(child);
    child.SetSiblingIndex(std::numeric_limits<int>::max());
}

void MyUtils::ChangeScale(Node& target, engine::Vec3 scale) {
    target.SetLocalScale(scale);
    // Child scales multiply with the target's: a `scale` of 2 shows direct children at 4. Deeper
    // nodes keep their own local scale.
    for (Node* child : target.children()) child->SetLocalScale(scale);
}

Node* MyUtils::CloneEffect(std::string_view path, engine::Vec3 pos, Node* parent,
                           float destoryTime) {
    Node* effect = AddPrefabByName(path, nullptr);
    if (!effect) return nullptr;
    effect->SetLocalScale(engine::Vec3(1));
    if (parent) effect->SetParent(parent);
    // Set after the parent, because `pos` is in the parent's space.
    effect->SetLocalPosition(pos);
    // With 0 no destruction is scheduled, and the effect stays until something else removes it.
    if (destoryTime != 0) engine::Destroy(effect, destoryTime);
    return effect;
}

}  // namespace game
