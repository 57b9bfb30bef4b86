#pragma once

#include <map>
#include <vector>

#include "foundation/data/data_module.h"

namespace game {

struct ShoppingMall_BoxData;

enum class ShopBoxType { box1 = 1, box2 = 2 };

/// The odds of one opening of a box.
struct ShopBoxData {
    /// A cell that cannot be read leaves the lists empty.
    explicit ShopBoxData(const ShoppingMall_BoxData& shopBoxData);
    /// An equipment config id drawn by weight; 0 for none.
    int GetEquipIdByRandom() const;

    int id;
    int BoxId;
    std::vector<int> equipIdList;
    std::vector<int> weightList;  ///< Running totals.
    int weightTotal = 0;
};

/// The shop's two boxes. Each goes round its rows of odds, one row for each opening.
class ShopBoxDataModule final : public DataModule {
public:
    std::map<int, std::vector<ShopBoxData>> shopboxDic;

    void Init() override;

    // The row that each box uses next. Stored.
    static int ShopBox1Index();
    static void SetShopBox1Index(int index);
    static int ShopBox2Index();
    static void SetShopBox2Index(int index);

    /// Opens a box, and gives the config id of what was in it; 0 for nothing.
    int GetEuipidByOpenBox(ShopBoxType boxtype);
    static int OpenBoxGetEquipId(const std::vector<ShopBoxData>& boxDataList, int boxDataIndex);
};

}  // namespace game
