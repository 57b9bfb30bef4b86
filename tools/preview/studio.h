#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/capture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"

namespace preview {

struct Request {
    std::vector<std::string> templates;
    std::vector<std::string> contentFolders;
    std::optional<glm::ivec2> cellSize;
    std::vector<float> moments{0.1f};
    std::vector<float> yaws{0};
    float pitch = 45;
    float zoom = 1;
    float ahead = 0;
    bool gameView = false;
    bool live = false;
    std::string ground = "#EDBE6E";
    std::string state;
    std::vector<std::string> parameters;  ///< Each is "name=value".
    std::vector<std::string> shown, hidden;
};

/// A world with a camera, a ground and a canvas, in which templates have their pictures taken.
class Studio {
public:
    /// Throws `std::runtime_error` for a template that cannot be loaded.
    explicit Studio(Request request);

    desktop::Picture MakeSheet();

private:
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();
        std::string path;
    };

    /// A copy of a template, posed as requested, under a holder that is still switched off.
    engine::Node& Prepare(const std::string& path, float yaw);
    void AddGround();
    /// Adds a camera with one scale for all templates, so that their sizes can be compared.
    void AddCamera();
    void Direct(engine::Node& holder) const;

    Request request_;
    ScratchFolder save_;
    engine::Store store_;
    std::optional<engine::World> world_;
    glm::ivec2 cell_;
    engine::Node* canvas_ = nullptr;
};

}  // namespace preview
