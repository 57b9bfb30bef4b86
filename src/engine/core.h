#pragma once

// What nearly every component needs of the engine.

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/support/callback.h"
#include "engine/support/local.h"
#include "engine/support/log.h"
#include "engine/support/math.h"
#include "engine/support/ref.h"
