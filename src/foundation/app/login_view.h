#pragma once

#include "foundation/app/register_mediator.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The title screen, whose bar fills while the scene "Game" loads.
class LoginView final : public engine::Component, public RegisterAttribute {
public:
    engine::Ref<engine::Text> lblTitle;
    engine::Ref<engine::Slider> progress;

    LoginView();
    void Describe(engine::Fields& field) override;

    void SetTitle();
    /// Starts the title music and the load. The bar gains one percent a frame at most, and the
    /// scenes change once it is full.
    void LoadScene();

private:
    void Created() override;
    engine::Routine Load();
};

class LoginViewMediator final : public engine::Mediator {
public:
    static constexpr char NAME[] = "LoginViewMediator";

    explicit LoginViewMediator(engine::Component* viewComponent) : Mediator(NAME, viewComponent) {}

    game::LoginView* LoginView() const { return dynamic_cast<game::LoginView*>(viewComponent()); }
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
};

}  // namespace game
