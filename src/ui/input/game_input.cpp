/*
 * Turns a drag of the pointer or a finger into a target position and posts it as
 * EVENT_RefreshRsInput. Each frame's input becomes a Button, Advance moves the InputState on by
 * it, and Track then steps an Axis according to that state, so Advance has to come first. A target
 * comes out only while Holding. Everything kept between frames is in the DragState behind State(),
 * and the device methods do nothing until Initialize has run.
 */
#include "ui/input/game_input.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "foundation/events/event_manager.h"

namespace game {
namespace {

using InputState = GameInput::InputState;

constexpr int lastPressedPositionsToTrack = 3;
constexpr int InGameSmoothDeltaTimeCount = 20;
constexpr float normalizeSpeed = 2;             ///< Tenths of the screen's width a second.
constexpr float normalizeMargin = 1;            ///< Pixels of offset that count as none.
constexpr float normalizeThreshhold = 0.0001f;  ///< Pixels that count as movement.
constexpr float kSensitivity = 2;
constexpr float kVerticalShare = 0.667f;
constexpr float kTargetScale = 2.5f;

/// The mapping along one axis of the screen. Positions are pixels.
struct Axis {
    float extent = 0;
    float sensitivity = 0;
    float inputOffset = 0;
    std::optional<float> lastDepressPosition;
    MathUtils::Buffer lastPressedPositions{lastPressedPositionsToTrack};

    void Forget() {
        inputOffset = 0;
        lastDepressPosition.reset();
        lastPressedPositions.Clear();
    }

    void Press(float position) {
        // The offset makes a press continue from the last target and not jump to the finger. With
        // an extent of 1080, a first press at 300 gives 300 - 540 = -240, which maps to the
        // middle. Lifted at 400 and pressed again at 700, it becomes 700 - 400 - 240 = 60, and 700
        // - 60 is the same 640 as 400 + 240 was.
        inputOffset = lastDepressPosition ? position - *lastDepressPosition + inputOffset
                                          : position - extent / 2;
        // Positions from the last drag would make the new press look like movement to Hold.
        lastPressedPositions.Clear();
        lastPressedPositions.Add(position);
    }

    /// Gives the target, measured from the middle. The `decay` of a moving finger may overshoot.
    float Hold(float position, float decay) {
        // The offset shrinks only while the finger moves, so a finger at rest does not make the
        // target creep.
        if (std::abs(position - lastPressedPositions.GetAverage()) >= normalizeThreshhold) {
            // Within a pixel of zero the offset snaps to 0, which ends the decay.
            const bool small = std::abs(inputOffset) <= normalizeMargin;
            inputOffset = small ? 0 : inputOffset - std::copysign(decay, inputOffset);
        }
        lastPressedPositions.Add(position);
        // Maps 0 to extent onto -1 to 1, then scales it. With an extent of 1080, no offset and a
        // sensitivity of 2, position 810 gives 0.5 * 3 * 2.5 = 3.75.
        const float fromCentre = (position - inputOffset) / extent * 2 - 1;
        return fromCentre * (sensitivity + 1) * kTargetScale;
    }
};

/// What the finger did in a frame.
enum class Button { WentDown, WentUp, Held, Idle, Cancelled };

// The state after this frame's input. Going down starts a new press from any state, and None lasts
// until that first happens.
InputState Next(InputState state, Button button) {
    if (button == Button::WentDown) return InputState::FirstPress;
    if (state == InputState::None) return state;
    const bool pressed = state == InputState::FirstPress || state == InputState::Holding;
    switch (button) {
        // Held without a press under way counts as a new press, so the axes get their offset
        // before any Holding.
        case Button::Held: return pressed ? InputState::Holding : InputState::FirstPress;
        // Depressing lasts one frame and then turns into Depressed. It also comes when a press
        // goes idle with no WentUp seen.
        case Button::Idle: return pressed ? InputState::Depressing : InputState::Depressed;
        case Button::Cancelled: return state == InputState::Depressed ? state : InputState::Holding;
        default: return InputState::Depressing;
    }
}

Button ButtonOf(const engine::PrimaryPointer& pointer) {
    // Down wins if both happen in one frame; the idle frame after it then ends the press.
    if (pointer.wentDown) return Button::WentDown;
    if (pointer.wentUp) return Button::WentUp;
    return pointer.held ? Button::Held : Button::Idle;
}

Button ButtonOf(const engine::Touch& touch) {
    switch (touch.phase) {
        case engine::Touch::Phase::Began: return Button::WentDown;
        case engine::Touch::Phase::Ended: return Button::WentUp;
        case engine::Touch::Phase::Cancelled: return Button::Cancelled;
        default: return Button::Held;
    }
}

struct DragState {
    bool isInitialized = false;
    bool m_isListen = true;
    InputState inputState = InputState::None;
    Axis x, y;
    float offsetNormalize = 0;  ///< Pixels a second.
    float holdTimer = 0;
    bool holdRegistered = false;
    float HoldPercent = 0;
    float HoldPercentSmart = 0;
    MathUtils::Buffer InGameSmoothDeltaTime{InGameSmoothDeltaTimeCount};

    void Forget() {
        x.Forget();
        y.Forget();
        HoldPercent = HoldPercentSmart = 0;
    }

    /// Moves on to this frame's state, and keeps the hold percentages.
    void Advance(Button button) {
        inputState = Next(inputState, button);
        if (inputState == InputState::FirstPress) {
            holdTimer = 0;
            holdRegistered = false;
            // Shows the percentage kept from the last hold until the first Holding frame counts
            // afresh. A hold released at 0.4 leaves HoldPercent at 0 and HoldPercentSmart at 0.4,
            // and the next press begins at 0.4.
            HoldPercent = HoldPercentSmart;
        } else if (inputState == InputState::Holding && !holdRegistered) {
            holdTimer += engine::Time().smoothDelta;
            // Once HoldTime is reached the timer stops, and both percentages stay at 1 for the
            // rest of the hold.
            holdRegistered = holdTimer >= GameInput::HoldTime;
            HoldPercent = HoldPercentSmart = engine::Clamp01(holdTimer / GameInput::HoldTime);
        } else if (inputState == InputState::Depressing) {
            HoldPercentSmart = std::exchange(HoldPercent, 0);
        }
    }

    /// Steps an axis in the present state. Only a hold gives a target.
    std::optional<float> Track(Axis& axis, float position) const {
        // A press only sets the offset and a release only notes where the finger left, so the
        // first target comes in the frame after the press.
        if (inputState == InputState::FirstPress) axis.Press(position);
        if (inputState == InputState::Depressing) axis.lastDepressPosition = position;
        if (inputState != InputState::Holding) return std::nullopt;
        return axis.Hold(position, offsetNormalize * engine::Time().smoothDelta);
    }
};

DragState& State() { return engine::Local<DragState>(); }

void Post(const EventData& target) {
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_RefreshRsInput, target);
}

}  // namespace

void GameInput::Initialize() {
    DragState& drag = State();
    // Also turns listening back on and empties the frame-time buffer.
    drag = {};
    drag.isInitialized = true;

    const engine::Vec2 screen = engine::ScreenSize();
    // The shorter side is taken as the width, whichever way the screen is turned.
    drag.x.extent = std::min(screen.x, screen.y);
    drag.y.extent = std::max(screen.x, screen.y);
    drag.x.sensitivity = kSensitivity;
    // On a screen of 1080 by 1920 this is 2 * 1.778 * 0.667, about 2.37.
    drag.y.sensitivity = kSensitivity * (screen.y / screen.x) * kVerticalShare;
    // A width of 1080 gives 216 pixels a second, or 4.32 in a frame of 0.02 seconds.
    drag.offsetNormalize = drag.x.extent / 10 * normalizeSpeed;
}

void GameInput::UpdateInputs() {
    if (m_isListen()) PCEditerDevice();
}

void GameInput::OnPause(bool pause) {
    if (!State().isInitialized) return;
    m_isListen() = !pause;
    // Done on pausing and on resuming alike. With the last release forgotten, the next press
    // starts from the middle again.
    State().Forget();
}

void GameInput::PCEditerDevice() {
    DragState& drag = State();
    if (!drag.isInitialized) return;
    const engine::PrimaryPointer& pointer = engine::Pointer();
    drag.Advance(ButtonOf(pointer));
    const auto x = drag.Track(drag.x, pointer.position.x);
    const auto y = drag.Track(drag.y, pointer.position.y);
    // Both axes are tracked in the same state, so they give a target together or not at all.
    if (x && y) Post(engine::Vec2(kCentreX + *x, *y));
}

void GameInput::MobileDevice() {
    DragState& drag = State();
    // With no touches the state is left as it was, with no step to Depressed.
    if (!drag.isInitialized || engine::Touches().empty()) return;
    const engine::Touch& touch = engine::Touches().front();
    drag.Advance(ButtonOf(touch));
    // Only the x axis is tracked here, and the event carries a single number where PCEditerDevice
    // sends a Vec2.
    if (const auto x = drag.Track(drag.x, touch.position.x)) Post(kCentreX + *x);
}

bool& GameInput::m_isListen() { return State().m_isListen; }
float GameInput::HoldPercent() { return State().HoldPercent; }
float GameInput::HoldPercentSmart() { return State().HoldPercentSmart; }
MathUtils::Buffer& GameInput::InGameSmoothDeltaTime() { return State().InGameSmoothDeltaTime; }

// Collects frame times whether or not input is being listened to.
void GameInput::Frame() { InGameSmoothDeltaTime().Add(engine::Time().delta); }

}  // namespace game
