/*
 * Starts the game through notifications: the application component sends "startup", which the
 * facade binds to a command that sends the login notification in turn. The component's node is
 * kept across scene loads.
 */
#include "foundation/app/app.h"

#include "engine/scene/scene.h"
#include "foundation/data/local_model_proxy.h"

namespace game {

void App::Created() { engine::KeepAcrossScenes(node()); }

void App::Started() { AppFacade::Instance()->StartUp(this); }

void AppFacade::InitializeModel() { RegisterProxy(std::make_shared<LocalModelProxy>()); }

void AppFacade::InitializeController() {
    RegisterCommand(STARTUP, [] { return std::make_unique<StartCommand>(); });
}

void StartCommand::InitializeMacroCommand() {
    AppFacade::Instance()->SendNotification(AppFacade::LOGIN_SCENE);
}

}  // namespace game
