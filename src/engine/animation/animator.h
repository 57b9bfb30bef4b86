#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/playback.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves the nodes below it by the clips of a controller. Asking for a state that the controller
/// lacks does nothing. Switching it off returns it to its start state but keeps its parameters.
class Animator final : public Component {
public:
    float speed = 1;        ///< Negative plays backward.
    bool realTime = false;  ///< Goes on while the game is paused.

    void Describe(Fields& field) override;

    /// None when it has none.
    const AnimatorController* controller() const { return controller_.get(); }
    /// Keeps the parameters, and begins at the new controller's start state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    int GetInteger(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value);

    /// Switches to a state at once. One that is playing already plays on.
    void Play(std::string_view state);
    /// Switches to the beginning of a state at once.
    void Replay(std::string_view state);
    /// Blends into a state over that fraction of the current state's length. A state that plays
    /// once begins again; a loop that is playing already plays on.
    void CrossFade(std::string_view state, float fraction);
    void CrossFadeSeconds(std::string_view state, float seconds);

    /// The state that is playing or being blended into; empty for none.
    std::string_view state() const;
    /// The passes of the current state so far: 2.5 is halfway through the third.
    float normalizedTime() const { return playback_.passes(); }

private:
    void Animate() override;
    void Disabled() override;

    void Request(std::string_view state, float fadeSeconds, bool again);
    void FollowRules();
    bool Fits(const AnimatorController::Rule& rule) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::pair<std::string, int>> parameters_;
    Playback playback_;
    bool requested_ = false;      ///< Code chose the state, and no parameter has changed since.
    bool justRequested_ = false;  ///< In this frame, whose parameter changes belong to the request.
};

/// Plays clips by name, without states or rules. Its `clips` are those of a controller.
class ClipPlayer final : public Component {
public:
    std::string clip;  ///< The default clip; the first if empty.
    bool playOnEnable = false;
    bool realTime = false;

    void Describe(Fields& field) override;

    /// Plays the default clip from its beginning.
    void Play();
    /// False when there is no such clip.
    bool Play(std::string_view name);
    bool playing() const { return !playback_.finished(); }

private:
    void Enabled() override;
    void Animate() override;
    void Disabled() override;

    std::shared_ptr<const AnimatorController> clips_;
    Playback playback_;
};

}  // namespace engine
