/*
 * Turns the rows of the box table into weighted draws and opens boxes with them. Init parses each
 * row into a ShopBoxData and files it under its BoxId, so it must run before a box is opened.
 * GetEuipidByOpenBox then takes the row at the box's stored cursor, moves the cursor on and draws
 * an item from that row.
 */
#include "world/equipment/shop_box.h"

#include <algorithm>

#include "engine/storage/store.h"
#include "engine/support/math.h"
#include "engine/support/text.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/tables/local_model_manager.h"

namespace game {
namespace {

constexpr char kBox1Cursor[] = "ShopBox1Index";
constexpr char kBox2Cursor[] = "ShopBox2Index";

}  // namespace

ShopBoxData::ShopBoxData(const ShoppingMall_BoxData& shopBoxData)
    : id(shopBoxData.ID), BoxId(shopBoxData.BoxId) {
    for (const std::string& group : engine::Split(shopBoxData.EquipIdAndWeight, ';')) {
        const std::vector<std::string> fields = engine::Split(group, ',');
        const auto configId = engine::ParseInt(fields[0]);
        const auto weight = fields.size() > 1 ? engine::ParseInt(fields[1]) : std::nullopt;
        // One bad group empties the whole row, as leaving out just that group would change the
        // odds of the others. Init logs such a row and does not file it.
        if (!configId || !weight || *weight < 0) {
            equipIdList.clear();
            weightList.clear();
            weightTotal = 0;
            return;
        }
        equipIdList.push_back(*configId);
        // Weights 30 and 70 give the totals 30 and 100. Saturating keeps a huge sum from wrapping,
        // so the list stays in the ascending order that the search needs.
        weightTotal = engine::SaturatingAdd(weightTotal, *weight);
        weightList.push_back(weightTotal);
    }
}

int ShopBoxData::GetEquipIdByRandom() const {
    const int roll = MyUtils::GetRandomNum(0, weightTotal);
    // Finds the first total that is not below the roll. With totals 30 and 100, a roll of 30 gives
    // the first item and 31 the second.
    const auto winner = std::lower_bound(weightList.begin(), weightList.end(), roll);
    return winner == weightList.end() ? 0 : equipIdList[winner - weightList.begin()];
}

void ShopBoxDataModule::Init() {
    for (const auto& row : Tables().GetShoppingMall_BoxDataModelInstance().GetAllElements()) {
        ShopBoxData odds(row);
        if (odds.equipIdList.empty()) {
            engine::LogError("Shop row {}: \"{}\" cannot be read", row.ID, row.EquipIdAndWeight);
        } else {
            shopboxDic[row.BoxId].push_back(std::move(odds));
        }
    }
}

int ShopBoxDataModule::ShopBox1Index() { return engine::Prefs().GetInt(kBox1Cursor); }
int ShopBoxDataModule::ShopBox2Index() { return engine::Prefs().GetInt(kBox2Cursor); }
void ShopBoxDataModule::SetShopBox1Index(int index) { engine::Prefs().SetInt(kBox1Cursor, index); }
void ShopBoxDataModule::SetShopBox2Index(int index) { engine::Prefs().SetInt(kBox2Cursor, index); }

int ShopBoxDataModule::GetEuipidByOpenBox(ShopBoxType boxtype) {
    const int number = static_cast<int>(boxtype);
    const std::string name(engine::EnumName(boxtype));
    const auto box = shopboxDic.find(number);
    if (box == shopboxDic.end()) {
        engine::LogError("[zr] GetEuipidByOpenBox err!! ShopBoxType={}",
                         name.empty() ? std::to_string(number) : name);
        return 0;
    }
    // A number with rows but no enumerator has no cursor of its own; without this it would move
    // that of box 2.
    if (name.empty()) return 0;

    const char* cursor = boxtype == ShopBoxType::box1 ? kBox1Cursor : kBox2Cursor;
    const int rows = static_cast<int>(box->second.size());
    int index = engine::Prefs().GetInt(cursor);
    // The stored cursor may lie past the end if the table has lost rows since.
    if (index < 0 || index >= rows) index = 0;
    // Stored before the draw. With 3 rows, opening row 2 stores 0.
    engine::Prefs().SetInt(cursor, (index + 1) % rows);
    return OpenBoxGetEquipId(box->second, index);
}

int ShopBoxDataModule::OpenBoxGetEquipId(const std::vector<ShopBoxData>& boxDataList,
                                         int boxDataIndex) {
    return boxDataList.at(boxDataIndex).GetEquipIdByRandom();
}

}  // namespace game
