#pragma once

// The part of `MathUtils` that the game uses day to day. The library's other topics each have a
// header in this folder. Throughout, an output or an in-place argument is a pointer, and an output
// may be null; int arithmetic wraps; and a float becomes an int as by `engine::ToInt`.

#include "mathlib/buffer.h"
#include "mathlib/trigonometry.h"
#include "mathlib/values.h"
