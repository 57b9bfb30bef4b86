#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace engine {
class Camera;
}

namespace game {

/// Starts the game when its scene arrives: checks the save's version, loads the data and the hero,
/// and makes the game controller. It saves the hero at quit.
class GameApp final : public SingletonMono<GameApp> {
public:
    static constexpr char KEY_VERSION[] = "_KEY_VERSION";
    /// A save of any other version is wiped.
    static constexpr char VersioneInScript[] = "1.0.2";

    engine::Ref<engine::Node> moveJoy;  ///< The on-screen stick.
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> ui3dModelCamera;  ///< Draws the figure on the equipment page.
    engine::Ref<engine::Node> Canvas;
    engine::Ref<engine::Node> lightPosition;  ///< What the hero's shadow falls away from.

    void Describe(engine::Fields& field) override;

    /// The scene's component. Unlike `Instance`, this never makes one.
    static engine::Ref<GameApp> instance();
    /// The canvas size that suits the screen's shape.
    static engine::Vec2 referenceResolution();
    /// Shows or hides `moveJoy`, if there is one.
    static void ShowMoveJoy(bool show);

private:
    void Created() override;
    void Started() override;
    void AppPaused(bool paused) override;
    void AppQuitting() override;
};

/// Lets its node survive scene loads.
class Game final : public engine::Component {
private:
    void Created() override { engine::KeepAcrossScenes(node()); }
};

}  // namespace game
