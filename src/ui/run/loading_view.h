#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "ui/framework/ui_base.h"

namespace game {

/// Loads templates ahead of their use, one after another, and then sends the game on to the menu.
class LoadingView final : public UIBase {
public:
    using Completion = engine::Callback<engine::Template*>;

    std::vector<std::string> loadPathList;
    engine::Ref<engine::Slider> LoadingSlide;
    engine::Ref<engine::Text> ProgressText;

    void Describe(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisplay() override;

    /// Begins to load the next path.
    void OnLoad();
    /// `complete` gets none for a missing template.
    void LoadInternal(std::string path, Completion complete);
    void DeInit() {}

private:
    engine::Routine LoadIE(std::string path, Completion complete);
    void OnLoaded();

    std::size_t progress = 0;  ///< Loads begun.
};

}  // namespace game
