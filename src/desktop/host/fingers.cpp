/*
 * Reduces each SDL mouse or touch event to a contact in window units, maps it through the
 * letterbox onto the game's screen, and matches it to a slot in `down_`. The slot's index is the
 * finger number that the game sees. A press claims a slot, and later events find it by the
 * device's id until the release empties it.
 */
#include "desktop/host/fingers.h"

#include <SDL_events.h>

#include <algorithm>
#include <glm/common.hpp>

#include "desktop/drawing/letterbox.h"

namespace desktop {
namespace {

using engine::Vec2;
using Kind = engine::FingerEvent::Kind;

// Shares the id space of the touch fingers, so the mouse takes a slot as they do.
constexpr std::int64_t kMouse = -1;

struct Contact {
    Kind kind;
    std::int64_t id;
    Vec2 point;  ///< From the window's top left.
};

std::optional<Contact> ContactOf(const SDL_Event& event, Vec2 window) {
    const auto button = [&](Kind kind) -> std::optional<Contact> {
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return Contact{kind, kMouse, Vec2(event.button.x, event.button.y)};
    };
    const auto finger = [&](Kind kind) {
        // SDL gives touches as fractions of the window: 0.5 across a width of 540 is 270.
        return Contact{kind, event.tfinger.fingerId,
                       Vec2(event.tfinger.x, event.tfinger.y) * window};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(Kind::Press);
        case SDL_MOUSEBUTTONUP: return button(Kind::Release);
        case SDL_MOUSEMOTION:
            return Contact{Kind::Move, kMouse, Vec2(event.motion.x, event.motion.y)};
        case SDL_FINGERDOWN: return finger(Kind::Press);
        case SDL_FINGERUP: return finger(Kind::Release);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<engine::FingerEvent> Fingers::Translate(const SDL_Event& event, Size window,
                                                      Vec2 screen) {
    const std::optional<Contact> contact = ContactOf(event, window);
    if (!contact) return std::nullopt;
    const Vec2 point =
        Letterbox(window, screen)
            .ToScreen({contact->point.x, static_cast<float>(window.y) - contact->point.y});
    const Vec2 onScreen = glm::clamp(point, Vec2(), screen);

    auto slot = std::find(down_.begin(), down_.end(), contact->id);
    if (slot == down_.end()) {
        // Drops a mouse that moves with no button held, and a press that clamping had to move,
        // which fell on a bar.
        if (contact->kind != Kind::Press || point != onScreen) return std::nullopt;
        // Reuses the lowest free number. Slots are emptied, not erased, so the other fingers keep
        // theirs.
        slot = std::find(down_.begin(), down_.end(), std::nullopt);
        if (slot == down_.end()) slot = down_.emplace(slot);
    }
    *slot = contact->kind == Kind::Release ? std::nullopt : std::optional(contact->id);
    return engine::FingerEvent{contact->kind, onScreen, static_cast<int>(slot - down_.begin())};
}

}  // namespace desktop
