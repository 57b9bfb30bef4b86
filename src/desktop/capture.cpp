/*
 * Draws frames through an offscreen window and copies the finished pixels into a picture.
 */
#include "desktop/capture.h"

#include "desktop/drawing/frame_painter.h"
#include "desktop/host/window.h"

namespace desktop {

struct Capture::Parts {
    explicit Parts(Size size) : window(Window::Kind::Offscreen, size) {}

    // Comes before the painter, whose constructor already calls OpenGL and so needs this window's
    // context; being destroyed in reverse order, the painter goes first.
    Window window;
    FramePainter painter;
};

Capture::Capture(glm::ivec2 size) : parts_(std::make_unique<Parts>(size)) {}

Capture::~Capture() = default;

void Capture::Draw() {
    parts_->painter.Draw(parts_->window.pixelSize());
    glFinish();
}

Picture Capture::Take() {
    Draw();
    const Size size = parts_->window.pixelSize();
    std::vector<Picture::Pixel> bottomUp(size.x * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Picture picture{size};
    // OpenGL returns the lowest row first, so the rows are copied from the end: of three, row 2,
    // then 1, then 0.
    for (auto row = bottomUp.end(); row != bottomUp.begin(); row -= size.x) {
        picture.pixels.insert(picture.pixels.end(), row - size.x, row);
    }
    return picture;
}

int Capture::triangles() const { return parts_->painter.triangles(); }

int Capture::rasterised() const { return parts_->painter.rasterised(); }

std::string Capture::renderer() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace desktop
