#pragma once

#include <string>

#include "ui/framework/ui_base.h"

namespace engine {
class Text;
}

namespace game {

namespace Tools {
class Timer;
}

/// A toast, which closes itself after a second.
class TipsUI final : public UIBase {
public:
    void OnCreate() override;
    void OnDisplay() override;

    void Play(std::string text);

private:
    engine::Routine Show();

    engine::Ref<Tools::Timer> timer;
    engine::Ref<engine::Text> Tips;
};

}  // namespace game
