#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "foundation/helpers/angle_utils.h"

namespace game {

/// Helpers for table cells, for chance and for copying nodes. A cell holds groups parted by ";",
/// whose fields are parted by ","; empty groups are skipped, and nothing is trimmed.
struct MyUtils : AngleUtils {
    /// The fields of all groups in one list. A group shorter than `checkMinNum` is logged and left
    /// out.
    static std::vector<std::string> SpliteSemicolonComma(std::string_view str, int checkMinNum = 0);
    /// The fields, group by group.
    static std::vector<std::vector<std::string>> SpliteSemicoloComma2(std::string_view str);

    // A weighted pick favours the first group by one point, at the cost of the last. An empty cell
    // picks nothing; so does a faulty one, which is logged.

    /// The id picked from "id,weight;..."; 0 for nothing.
    static int GetIdRandomInWeight(std::string_view str, int checkNum = 2);
    /// "type,id" picked from "weight,type,id;..."; "0,0" for nothing.
    static std::string GetTypeIdRandomInWeight(std::string_view str, int checkNum = 3);

    static int GetRandomSeed();
    /// From `minNum` up to but without `maxNum`; `minNum` when the two are equal.
    static int GetRandomNum(int minNum, int maxNum);
    /// A new item id: the first 8 bytes of a new GUID, read little-endian. Its top four bits are
    /// 0100, so it is at least 2^62, below 2^62 + 2^60, and 19 digits long.
    static std::int64_t CreateUUId();

    /// A copy of the template at the resource path `name`; none when that is missing.
    static engine::Node* AddPrefabByName(std::string_view name, engine::Node* parent);
    /// A copy of `go`, placed by `SetChildSibling`.
    static engine::Node* CloneGameObject(const engine::Node* go, engine::Node* parent);
    /// The same for the node of a component; returns the copy's component.
    template <class T>
    static T* AddChildAsLastSibling(const T* original, engine::Node* parent) {
        return original ? CloneGameObject(&original->node(), parent)->template Get<T>() : nullptr;
    }
    template <class T>
    static T* AddChildAsLastSibling(const engine::Ref<T>& original, engine::Node* parent) {
        return AddChildAsLastSibling(original.get(), parent);
    }
    /// Makes `child` the last child of `parent`, at its origin, unturned and at scale 1.
    static void SetChildSibling(engine::Node& child, engine::Node* parent);
    /// Sets the local scale of `target` and of each of its children.
    static void ChangeScale(engine::Node& target, engine::Vec3 scale);
    /// An unpooled copy of a template at `pos` in the space of `parent`. It is destroyed after
    /// `destoryTime` seconds, unless that is 0. None for a missing template.
    static engine::Node* CloneEffect(std::string_view path, engine::Vec3 pos,
                                     engine::Node* parent = nullptr, float destoryTime = 0);
};

}  // namespace game
