/*
 * Lists the light's fields, all inherited from Lighting, under their names in content.
 */
#include "engine/graphics/light.h"

#include "engine/assets/fields.h"

namespace engine {

void Light::Describe(Fields& field) {
    field("color", color);
    field("intensity", intensity);
    field("sky", sky);
    field("ground", ground);
    field("shadow", shadow);
}

}  // namespace engine
