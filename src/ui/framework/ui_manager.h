#pragma once

#include <string>
#include <string_view>

#include "engine/support/ordered_map.h"
#include "foundation/singletons/singleton_self.h"
#include "ui/framework/ui_base.h"
#include "ui/framework/ui_type.h"

namespace game {

/// Creates each view when it is first asked for, and keeps it for good. There is no stack of views:
/// the one opened last is on top.
class UIManager final : public SingletonSelf<UIManager> {
public:
    using Views = engine::OrderedMap<std::string, engine::Ref<UIBase>>;

    Views allOpenUI;

    /// Takes the node "Canvas" for the parent of all views.
    UIManager();

    /// Shows a view on top of the others. None when it cannot be created.
    UIBase* OpenUI(UITYPE ui) { return OpenUI(NameOf(ui)); }
    UIBase* OpenUI(const std::string& uiName);
    /// None for a view that was never created.
    UIBase* CloseUI(UITYPE ui) { return CloseUI(NameOf(ui)); }
    UIBase* CloseUI(const std::string& uiName);
    void CloseAllUI();
    /// Closes a view only if it is open.
    void CloseSimpleUIForm(const std::string& uiname);
    UIBase* GetOpenUI(UITYPE ui) const;

    /// Creates and caches a view without displaying it. None, and a log line, when its template is
    /// missing or is no view.
    UIBase* LoadNewUI(const std::string& uiname);
    UIBase* LoadUIFromCache(const std::string& uiname, bool isNeedCreate);
    /// Only takes the view's event handlers away.
    void UnloadUI(const std::string& uiName);

    engine::Node* GetRoot() const { return root; }
    /// Shows a burst of coins for a second.
    void CreateMoneyAnimation();
    /// Opens the toast, which shows a text of its own.
    void ShowTips(std::string_view /*text*/) { OpenUI(UITYPE::TipsUI); }

    static std::string NameOf(UITYPE ui);

private:
    engine::Ref<engine::Node> root;
    Views cacheOfUI;
};

}  // namespace game
