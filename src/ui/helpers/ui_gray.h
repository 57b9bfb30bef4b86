#pragma once

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace game {

/// Drains an image of its colours, and gives them back.
struct UIGray {
    static const engine::Material& GetGrayMat();
    static void SetUIGray(engine::Image& img);
    static void Recovery(engine::Image& img);
};

}  // namespace game
