/*
 * Hands out gear from two boxes and plays the opening. A button goes to `OpenBox`, which switches
 * on that box's opening node and asks `ShopBoxDataModule` for an equipment id; `SuccessOpenBox`
 * adds the item to the inventory, fills in its pictures and texts and starts the animation. A
 * routine then returns the page to rest through `OnOpen`, which `MainView` also calls when the
 * shop tab is chosen.
 */
#include "ui/menu/shop_view.h"

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/data/data_manager.h"
#include "ui/equipment/equip_pictures.h"
#include "ui/framework/ui_base.h"
#include "ui/framework/view_parts.h"
#include "world/equipment/equip_manager.h"
#include "world/equipment/equip_rows.h"
#include "world/equipment/shop_box.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 3;

}  // namespace

void ShopView::Created() {
    const auto gameobjDic = ViewTools::collectAllGameObjects(node());
    heiyaoshiParticleSystem = Part(gameobjDic, "heiyaoshiParticleSystem");
    huangjinParticleSystem = Part(gameobjDic, "huangjinParticleSystem");
    kaibaoxiang = Part(gameobjDic, "kaibaoxiang");
    openBoxAnimator = Part<engine::Animator>(gameobjDic, "openBoxAnimator");
    box1Opening = Part(gameobjDic, "box1Opening");
    box2Opening = Part(gameobjDic, "box2Opening");
    EquipIcon = Part<engine::Image>(gameobjDic, "EquipIcon");
    // The one field here whose node goes by another name.
    EquipIconBg = Part<engine::Image>(gameobjDic, "baowu");
    EquipName = Part<engine::Text>(gameobjDic, "EquipName");
    EquipDesc = Part<engine::Text>(gameobjDic, "EquipDesc");

    UIBase::SetBtnFunc(Part<engine::Button>(gameobjDic, "box1Button"),
                       {this, &ShopView::box1ButtonHandler});
    UIBase::SetBtnFunc(Part<engine::Button>(gameobjDic, "box2Button"),
                       {this, &ShopView::box2ButtonHandler});
}

void ShopView::OnOpen() {
    kaibaoxiang->SetActive(false);
    ShowIdleEffects(true);
}

void ShopView::ShowIdleEffects(bool show) {
    heiyaoshiParticleSystem->SetActive(show);
    huangjinParticleSystem->SetActive(show);
}

void ShopView::box1ButtonHandler() { OpenBox(ShopBoxType::box1); }

void ShopView::box2ButtonHandler() { OpenBox(ShopBoxType::box2); }

void ShopView::OpenBox(ShopBoxType type) {
    // Both nodes are set on every opening, so the one left on by the other box is switched off.
    box1Opening->SetActive(type == ShopBoxType::box1);
    box2Opening->SetActive(type == ShopBoxType::box2);
    SuccessOpenBox(
        DataManager::Instance().GetDataModule<ShopBoxDataModule>().GetEuipidByOpenBox(type));
}

void ShopView::SuccessOpenBox(int _equipid) {
    ShowIdleEffects(false);
    const auto [config, basic] = FindEquipRows(_equipid);
    if (!basic) return;
    // Granted before the display starts, so the item does not depend on the closing routine
    // running to its end.
    Inventory().AddEquip(_equipid);

    kaibaoxiang->SetActive(true);
    ShowEquipPictures(*basic, *config, *EquipIcon, *EquipIconBg);
    EquipName->text = basic->name;
    EquipDesc->text = basic->desc;
    // Both boxes share this clip; what differs is the node chosen in `OpenBox`.
    openBoxAnimator->Replay("kaihuangjinbaoxiang");
    StartRoutine(closeKaibaoxiang());
}

engine::Routine ShopView::closeKaibaoxiang() {
    co_await engine::Seconds{kOpeningSeconds};
    OnOpen();
}

}  // namespace game
