#pragma once

#include "engine/scene/component.h"
#include "foundation/helpers/view_tools.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct ThemeData;

/// How long a prompt of the menu stays.
inline constexpr float kPromptSeconds = 2;

/// None, and an error, for a theme that the map table lacks.
const ThemeData* FindTheme(int themeId);
/// Whether a theme has a requirement and lies beyond the highest unlocked one.
bool IsThemeLocked(int themeId);
/// Leaves the main menu for the boss list of the chosen theme.
void OpenBossList();

/// Shows a theme: its name, its picture, and what it takes to unlock it.
class ThemeCard : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

    /// Opens the chapter list.
    void OnClickThemeBtn();
    void OnClickStartBtn() { OpenBossList(); }
    /// Hides the prompt after a while.
    engine::Routine PromotCountDown();

protected:
    /// An override calls this first.
    void Created() override;
    /// The theme that the card stands for.
    virtual int Theme() const = 0;

    void ShowTheme();
    /// Sets `scaled` one frame's step from `from` toward `to`.
    void EaseScale(engine::Node& scaled, float from, float to);

    ViewTools::NodesByName gameobjDic;
    engine::Ref<engine::Image> ThemeButton;  ///< The picture.
    float scalerValue = 0;
    float endScaler = 0;
    bool StartUpdate = false;  ///< `scalerValue` has yet to reach `endScaler`.

private:
    /// Shows the name and the picture, and leaves the lock as it is.
    void OnChangeCurrentTheme();
    // A card looks the same while a row glides.
    void OnBeginScroll() {}
    void OnEndScroll() {}

    engine::Ref<engine::Text> ThemeNameText;
    engine::Ref<engine::Text> UnlockText;
    engine::Ref<engine::Node> PromotUI;
};

/// One card of the main menu's carousel. Its emblem grows when it becomes the chosen one.
class StartView final : public ThemeCard {
public:
    void OnOpen(int _themeId);
    void OnSelectTheme();

    /// Starts the emblem growing.
    void OnBeginScale(float _scalerValue, float _endScaler);
    /// Gives the emblem a scale at once.
    void OnReverScale(float _scalervalue);
    /// Plays the card's `TweenAlpha`, if it has one.
    void FadeIn();

private:
    void Created() override;
    void Frame() override;
    int Theme() const override { return themeId; }

    int themeId = 0;
    engine::Ref<engine::Node> Level;  ///< The emblem.
};

/// The main menu's start page. It shows the chosen theme while the pages glide, and gives way to
/// the carousel when they rest.
class MainStartView final : public ThemeCard {
public:
    void OnOpen();
    /// A single step of the picture's scale.
    void OnBeginScale(float _scalerValue, float _endScaler);

private:
    void Created() override;
    int Theme() const override;

    engine::Ref<engine::Button> startBtn;
};

}  // namespace game
