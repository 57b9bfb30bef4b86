#pragma once

#include "engine/mvc/facade.h"

namespace game {

/// The first scene's application component. It survives scene loads, and starts the game.
class App final : public engine::Component {
private:
    void Created() override;
    void Started() override;
};

/// Joins the start command, the language table and the login view.
class AppFacade final : public engine::Facade {
public:
    static constexpr char STARTUP[] = "startup";
    static constexpr char LOGIN_SCENE[] = "login_scene";

    /// None when the world's facade is of another class.
    static AppFacade* Instance() { return InstanceAs<AppFacade>(); }

    void StartUp(App* app) { SendNotification(STARTUP, app); }

private:
    void InitializeModel() override;
    void InitializeController() override;
};

/// Answers "startup" by calling up the login view.
class StartCommand final : public engine::MacroCommand {
private:
    void InitializeMacroCommand() override;
};

}  // namespace game
