/*
 * Fills the two kinds of cell on the report: an item found in the run, and a reward card with a
 * back, a face and a video button. A card's sides are switched in Show alone. Choosing a card also
 * raises OnFlopCardRefresh, through which the report view turns the others.
 */
#include "ui/run/report_items.h"

#include "engine/support/text.h"
#include "foundation/app/constants.h"
#include "foundation/events/event_manager.h"
#include "foundation/helpers/node_lookup.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/tables/local_model_manager.h"
#include "ui/framework/view_parts.h"
#include "world/equipment/equip_info.h"

namespace game {
namespace {

constexpr int kGoldCard = 1;
constexpr int kEquipmentCard = 2;

}  // namespace

void ReportGetItem::SetData(const EquipInfoVO& rewarddata) {
    // The images are looked up on the first call only, since the report view reuses its copies.
    if (!EquipIcon) {
        EquipIcon = MYTranfrom::GetComp<engine::Image>(node(), "EquipIcon");
        GoldIcon = MYTranfrom::GetComp<engine::Image>(node(), "GoldIcon");
    }
    GoldIcon->node().SetActive(false);
    EquipIcon->node().SetActive(true);
    EquipIcon->sprite = IconSprite(rewarddata.BasicCfgData->icon);
}

void ReportRandomItem::Describe(engine::Fields& field) {
    field("ImageBack", ImageBack);
    field("ImageFront", ImageFront);
    field("Image_video", Image_video);
    field("goldIcon", goldIcon);
    field("equipIcon", equipIcon);
    field("propName", propName);
}

void ReportRandomItem::init() {
    ImageBack->onClick.Add({this, &ReportRandomItem::flopCard});
    Image_video->onClick.Add({this, &ReportRandomItem::showVideo});
    isinit = true;
}

void ReportRandomItem::SetData(std::string_view typeAndId) {
    // The listeners must be added just once, or a click on a reused card would run its handler
    // twice.
    if (!isinit) init();
    Show(false, false);

    const auto fields = engine::Split(typeAndId, ',');
    // "2,105" gives type 2 and id 105. A type that is no number becomes 0, which matches neither
    // kind.
    const int type = engine::ParseInt(fields.front()).value_or(0);
    const int id = engine::ParseInt(fields.back()).value_or(0);
    if (type != kGoldCard && type != kEquipmentCard) return;
    goldIcon->node().SetActive(type == kGoldCard);
    equipIcon->node().SetActive(type == kEquipmentCard);
    if (type == kGoldCard) {
        // For gold the second number is the amount itself, not an id.
        propName->text = std::to_string(id);
    } else {
        ShowEquipment(id);
    }
}

void ReportRandomItem::ShowEquipment(int basicId) {
    const auto* row = Tables().GetEquipment_EquipBasicModelInstance().GetElementById(basicId);
    if (!row) return;
    equipIcon->sprite =
        ResourceManager::LoadRes<engine::Sprite>(AssetManager::DIR_EQUIP, row->icon);
    propName->text = row->name;
}

void ReportRandomItem::flopCard() {
    Show(true, false);
    // Sends its own node, by which the listener tells the chosen card from the rest.
    EventManager::Instance().InvokeEvent(EventNames::OnFlopCardRefresh, &node());
}

void ReportRandomItem::Show(bool face, bool video) {
    ImageBack->node().SetActive(!face);
    ImageFront->SetActive(face);
    Image_video->node().SetActive(video);
}

}  // namespace game
