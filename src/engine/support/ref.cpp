/*
 * An object and its watches share a counted token that tells whether the object lives; the last
 * holder deletes it.
 */
#include "engine/support/ref.h"

#include <stdexcept>

namespace engine {

void Tracked::Expire() {
    alive_ = false;
    if (Token* token = std::exchange(token_, nullptr)) {
        token->alive = false;
        if (--token->holders == 0) delete token;
    }
}

Watch::Watch(const Tracked* target) {
    if (!target) return;
    if (!target->alive_) {
        // The dead target has let go of its token, so this watch gets its own and reads as
        // expired, not empty.
        token_ = new Tracked::Token{.holders = 1, .alive = false};
        return;
    }
    if (!target->token_) target->token_ = new Tracked::Token{.holders = 1, .alive = true};
    token_ = target->token_;
    ++token_->holders;
}

void Watch::Release() {
    if (--token_->holders == 0) delete token_;
}

void ThrowEmptyRef() { throw std::logic_error("followed a handle that is empty or destroyed"); }

}  // namespace engine
