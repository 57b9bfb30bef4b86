/*
 * Gives images one shared gray material, made once per engine::Local store; Recovery clears the
 * image's material and does not bring back an earlier one.
 */
#include "ui/helpers/ui_gray.h"

#include "engine/support/local.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

struct Gray {
    engine::Material grayMat{engine::Shader::UiGray};
};

}  // namespace

const engine::Material& UIGray::GetGrayMat() { return engine::Local<Gray>().grayMat; }

void UIGray::SetUIGray(engine::Image& img) { img.material = GetGrayMat(); }

void UIGray::Recovery(engine::Image& img) { img.material.reset(); }

}  // namespace game
