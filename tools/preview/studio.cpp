/*
 * Draws templates in a small world of its own and joins the pictures into one sheet. The
 * constructor settles the size of a cell, then sets up the canvas, a camera that frames the whole
 * request, and the ground. `MakeSheet` places a fresh copy for each template and yaw, steps the
 * world to the moments asked for, and takes a picture at each. `Prepare` makes the copies both for
 * measuring and for drawing, so the camera is fitted to the same nodes that are shown; its caller
 * destroys the holder.
 */
#include "studio.h"

#include <algorithm>
#include <filesystem>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/labels.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/support/text.h"
#include "engine/widgets/canvas.h"
#include "foundation/app/catalog.h"

namespace preview {
namespace {

using namespace engine;

constexpr glm::ivec2 kModelCell{360, 360};
constexpr glm::ivec2 kScreenCell{540, 960};
constexpr float kGameScreenHeight = 1920;
constexpr float kGameCameraSize = 10;
constexpr float kCameraDistance = 60;
/// What is framed when there is no mesh to measure, as in an effect.
constexpr Rect kDefaultFrame{{-2.5f, -2}, {2.5f, 3}};
constexpr float kFrameMargin = 1.2f;
constexpr int kWidestSheet = 2200;
constexpr Color kInk{0.23f, 0.13f, 0.08f};

const Template& Require(const std::string& path) {
    const Template* found = LoadTemplate(path);
    if (!found) throw std::runtime_error("cannot load the template " + path);
    return *found;
}

// Looks at the root alone; a widget further down does not make a template an interface.
bool IsInterface(const std::string& path) { return Require(path).Get<Widget>(); }

/// Leaves what draws, animates and lays out. The rest expects a running game around it.
void RemoveGameComponents(const Node& root) {
    const Catalog engineClasses = EngineCatalog();
    for (Component* each : root.GetAllInChildren<Component>(Among::All)) {
        // Widgets stay even when the class is the game's own, since the layout needs them.
        if (!engineClasses.Find(TypeName(typeid(*each))) && !dynamic_cast<Widget*>(each)) {
            DestroyNow(each);
        }
    }
}

void Switch(const Node& root, const std::vector<std::string>& names, bool on) {
    root.Visit(Among::All, [&](Node& node) {
        if (std::count(names.begin(), names.end(), node.name)) node.SetActive(on);
    });
}

/// Grows `frame` to hold the meshes of a tree, as a camera at the origin would see them.
void Enclose(std::optional<Rect>& frame, const Node& root, Quat cameraRotation) {
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        // The conjugate undoes the camera's rotation. Its position is left out, as `AddCamera`
        // derives that from this frame.
        const Mat4 toView =
            glm::mat4_cast(glm::conjugate(cameraRotation)) * renderer->node().matrix();
        for (const Mesh::Vertex& vertex : renderer->mesh->vertices) {
            // Drops the depth, which has no effect on the size of things in this view.
            const Vec2 seen = toView * Vec4(vertex.position, 1);
            frame = frame ? Rect{glm::min(frame->min, seen), glm::max(frame->max, seen)}
                          : Rect{seen, seen};
        }
    }
}

/// `group` cells belong together, and a row is not broken within them if that can be helped.
desktop::Picture Compose(const std::vector<desktop::Picture>& cells, int group) {
    const glm::ivec2 cell = cells.front().size;
    const int count = static_cast<int>(cells.size());
    int columns = std::clamp(kWidestSheet / cell.x, 1, count);
    // With cells 360 wide, six fit in a row; groups of four cut that to four columns, while groups
    // of eight leave six and are broken.
    if (columns > group) columns -= columns % group;

    // Rounds the rows up: nine cells in four columns take three rows, and the places left over
    // keep the ink colour.
    desktop::Picture sheet{cell * glm::ivec2(columns, (count + columns - 1) / columns)};
    sheet.pixels.resize(sheet.size.x * sheet.size.y, kInk.bytes());
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns);
        for (int y = 0; y < cell.y; ++y) {
            std::copy_n(&cells[i].at(0, y), cell.x,
                        &sheet.pixels[(corner.y + y) * sheet.size.x + corner.x]);
        }
    }
    return sheet;
}

}  // namespace

Studio::ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / "dustline-preview-XXXXXX") {
    // Replaces the X's in `path` itself, so the member then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
}

Studio::ScratchFolder::~ScratchFolder() {
    // Takes the error code, so that a failed clean-up does not throw from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Studio::Studio(Request request) : request_(std::move(request)), store_(save_.path) {
    // The shape of the screen depends on the templates, and reading those takes a world.
    World::Options options{request_.contentFolders, game::GameCatalog(), &store_, 1};
    world_.emplace(options);
    // Counting visits every template, so a path that cannot be loaded throws here, before the
    // scene is built.
    const bool interface =
        std::count_if(request_.templates.begin(), request_.templates.end(), IsInterface) > 0;
    cell_ = request_.cellSize.value_or(interface || request_.gameView ? kScreenCell : kModelCell);
    // The height is always 1920 units and the width follows the cell: 360x360 gives 1920x1920,
    // 540x960 gives 1080x1920.
    options.screenSize = Vec2(cell_) * kGameScreenHeight / static_cast<float>(cell_.y);
    world_.emplace(options);

    // Belongs to the second world, and must be there before `AddCamera`, which calls `Prepare` to
    // measure.
    canvas_ = &NewNode("Canvas").Add<Canvas>().node();
    AddCamera();
    if (!request_.gameView) AddGround();
}

Node& Studio::Prepare(const std::string& path, float yaw) {
    Node& holder = NewNode("Holder", IsInterface(path) ? canvas_ : nullptr);
    if (holder.parent()) {
        Fields(holder.Add<Widget>()).ReadFrom(Data::Parse("anchor: fill", "preview"));
    } else {
        holder.SetEuler({0, yaw, 0});
    }
    // Switched off until `MakeSheet` turns it on, by which time components have been removed and
    // nodes switched.
    holder.SetActive(false);
    Node& copy = *Instantiate(&Require(path), &holder);
    copy.SetActive(true);
    if (!request_.live) RemoveGameComponents(copy);
    Switch(copy, request_.shown, true);
    // Comes second, so a name in both lists ends up hidden.
    Switch(copy, request_.hidden, false);
    return holder;
}

void Studio::AddGround() {
    // Lies a little below zero, so that it does not coincide with faces at height 0. Its colour is
    // also the camera's background, so no edge shows.
    const std::string fields = fmt::format(
        "parts: [{{shape: quad, size: 200, at: [0, -0.01, 0], color: '{}'}}]", request_.ground);
    Fields(NewNode("Ground").Add<MeshRenderer>()).ReadFrom(Data::Parse(fields, "--ground"));
}

void Studio::AddCamera() {
    Camera& camera = NewNode("Camera").Add<Camera>();
    camera.background = ParseColor(request_.ground);
    camera.farClip = 2 * kCameraDistance;
    const Quat rotation = FromEuler({request_.pitch, 0, 0});

    // One frame for all templates and yaws, so that the cells share a scale. It is measured before
    // the world takes a step, so later movement is not allowed for.
    std::optional<Rect> measured;
    for (const std::string& path : request_.templates) {
        for (float yaw : request_.yaws) {
            Node& holder = Prepare(path, yaw);
            Enclose(measured, holder, rotation);
            DestroyNow(&holder);
        }
    }
    const Rect frame = measured.value_or(kDefaultFrame);
    // Half the height that holds both sides: a frame 4 wide and 2 high at aspect 1 gives 2, and
    // 2.4 with the margin.
    const float fitted = std::max(frame.size().y, frame.size().x / camera.aspect()) / 2;
    const Vec2 center = request_.gameView ? Vec2() : frame.center();
    camera.size = (request_.gameView ? kGameCameraSize : fitted * kFrameMargin) / request_.zoom;
    camera.node().SetRotation(rotation);
    // Backs away along the camera's own axis, while `ahead` moves it along the world's z.
    camera.node().SetPosition(rotation * Vec3(center, -kCameraDistance) +
                              kForward * request_.ahead);
}

void Studio::Direct(Node& holder) const {
    for (Animator* animator : holder.GetAllInChildren<Animator>()) {
        for (const std::string& parameter : request_.parameters) {
            const std::vector<std::string> sides = Split(parameter, '=');
            const std::optional<int> value = ParseInt(sides.back());
            // Without a "=" there is one side, with a second "=" there are three; both are
            // refused.
            if (sides.size() != 2 || !value)
                throw std::runtime_error("not name=value: " + parameter);
            animator->SetInteger(sides.front(), *value);
        }
        if (!request_.state.empty()) animator->Play(request_.state);
    }
}

desktop::Picture Studio::MakeSheet() {
    desktop::Capture capture(cell_);
    // 18 pixels of the cell in screen units: 96 for a cell 360 high.
    const int captionSize = RoundToInt(18 * kGameScreenHeight / static_cast<float>(cell_.y));
    std::vector<desktop::Picture> cells;
    for (const std::string& path : request_.templates) {
        for (float yaw : request_.yaws) {
            Node& holder = Prepare(path, yaw);
            holder.SetActive(true);
            Direct(holder);
            const double start = Time().realNow;
            for (float moment : request_.moments) {
                // Takes at least one step, even for moment 0, and stops within half a frame of the
                // moment. Time only runs forward within a holder, so moments should be given in
                // rising order.
                do {
                    world_->Step();
                } while (Time().realNow - start < moment - kFrameSeconds / 2);
                if (cell_ != kScreenCell) {
                    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps
                    // the whole path.
                    const std::string name = path.substr(path.rfind('/') + 1);
                    ShowLabel({fmt::format("{}  {}s", name, moment), Vec2(20), captionSize, kInk});
                }
                cells.push_back(capture.Take());
            }
            // Gone at once, so that it is not in the next picture.
            DestroyNow(&holder);
        }
        fmt::print("{}: {} triangles in view\n", path, capture.triangles());
    }
    return Compose(cells, static_cast<int>(request_.yaws.size() * request_.moments.size()));
}

}  // namespace preview
