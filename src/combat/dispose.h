#pragma once

namespace game {

/// Something that goes back to a pool when its user is done with it.
class IDispose {
public:
    virtual void Dispose() = 0;

protected:
    ~IDispose() = default;
};

}  // namespace game
