/*
 * Creates views by name, caches them and tracks which are open. OpenUI takes a view from
 * cacheOfUI, or has LoadNewUI make it, then displays it and records it in allOpenUI. Closing hides
 * the view and drops that record but leaves the cache alone, so the next opening reuses the same
 * object and OnCreate does not run again.
 */
#include "ui/framework/ui_manager.h"

#include "engine/core.h"
#include "foundation/app/constants.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/resources/resource_manager.h"

namespace game {
namespace {

constexpr float kMoneyAnimationSeconds = 1;

// A name that is absent gives null and adds no entry, as indexing with [] would.
UIBase* Lookup(const UIManager::Views& views, const std::string& name) {
    const auto* view = views.Find(name);
    return view ? view->get() : nullptr;
}

}  // namespace

UIManager::UIManager() : root(engine::FindNode("Canvas")) {}

std::string UIManager::NameOf(UITYPE ui) { return std::string(engine::EnumName(ui)); }

UIBase* UIManager::OpenUI(const std::string& uiName) {
    UIBase* view = LoadUIFromCache(uiName, true);
    if (!view) return nullptr;
    view->ToDisplay();
    allOpenUI[uiName] = view;
    // childCount is one past the last index, which asks for the last place among the siblings.
    if (root) view->node().SetSiblingIndex(root->childCount());
    return view;
}

UIBase* UIManager::CloseUI(const std::string& uiName) {
    // The search is in the cache, so a view that is already closed is still returned.
    UIBase* view = Lookup(cacheOfUI, uiName);
    if (!view) return nullptr;
    view->ToHide();
    allOpenUI.Remove(uiName);
    return view;
}

void UIManager::CloseAllUI() {
    // A copy, because a view may open or close others as it hides.
    for (const auto& [name, view] : Views(allOpenUI)) {
        if (view) view->ToHide();
    }
    allOpenUI.Clear();
}

void UIManager::CloseSimpleUIForm(const std::string& uiname) {
    if (allOpenUI.Contains(uiname)) CloseUI(uiname);
}

UIBase* UIManager::GetOpenUI(UITYPE ui) const { return Lookup(allOpenUI, NameOf(ui)); }

UIBase* UIManager::LoadNewUI(const std::string& uiname) {
    engine::Node* made = engine::Instantiate(ResourceManager::LoadRes(AssetManager::UI, uiname));
    if (!made) {
        engine::LogInfo("No Prefab is instantiated");
        return nullptr;
    }
    made->name = uiname;
    auto* view = made->Get<UIBase>();
    if (!view) {
        engine::LogInfo("Don't find script");
        return nullptr;
    }
    MyUtils::SetChildSibling(*made, root);
    // Cached before OnCreate, so that a lookup of this name from inside the hook finds this view
    // and does not create a second one.
    cacheOfUI[uiname] = view;
    view->OnCreate();
    return view;
}

UIBase* UIManager::LoadUIFromCache(const std::string& uiname, bool isNeedCreate) {
    UIBase* cached = Lookup(cacheOfUI, uiname);
    // Reads as (cached || !isNeedCreate) ? cached : LoadNewUI(uiname): a view that is not cached
    // gives null if creation was not asked for.
    return cached || !isNeedCreate ? cached : LoadNewUI(uiname);
}

void UIManager::UnloadUI(const std::string& uiName) {
    if (UIBase* view = Lookup(cacheOfUI, uiName)) view->OnDestory();
}

void UIManager::CreateMoneyAnimation() {
    MyUtils::CloneEffect("Prefabs/Effect/GoldAnimation", {}, root, kMoneyAnimationSeconds);
}

}  // namespace game
