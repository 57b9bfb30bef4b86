/*
 * Turns a list of described parts into one triangle mesh. BuildParts takes each part's faces from
 * a shape of size 1, or from its nested parts, and then scales, grades, roughens, places and
 * multiplies them. Bake makes vertices and indices of the collected faces, with Junctions rounding
 * the normals of smooth ones. The codec at the end spells a description out as text and keeps the
 * baked mesh under it, so equal descriptions in a world share one mesh.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>

#include "engine/graphics/shapes.h"
#include "engine/support/local.h"
#include "engine/support/random.h"

namespace engine {
namespace {

constexpr int kMostSides = 64;
constexpr std::size_t kMostFaces = 50'000;
/// Corners nearer than this are the same corner.
constexpr float kWeld = 1e-4f;
/// The cosine of the sharpest bend, about 65 degrees, that smooth shading rounds off.
constexpr float kSmoothestCrease = 0.42f;

// There is one colour for each corner, in the same order, so whatever reorders or splits the
// corners must do the same to the colours.
struct Face {
    shapes::Polygon corners;
    std::vector<Color> colors;
    bool smooth, glow;
};
using Faces = std::vector<Face>;

struct Repeat {
    int count = 1;
    Vec3 step, turn, scale{1};

    void Describe(Fields& field) {
        field("count", count);
        field("step", step);
        field("turn", turn);
        field("scale", scale);
    }
};

/// What a group passes on to its parts.
struct Style {
    Color color;
    int sides = 10;
    bool smooth = false;
    bool glow = false;
};

// It derives from Style so that a group can be handed to its members as their defaults. They
// inherit these four values and nothing else, such as bevel or topColor.
struct Part : Style {
    enum class Shape {
        box,
        cylinder,
        cone,
        sphere,
        capsule,
        dome,
        wedge,
        prism,
        lathe,
        torus,
        disc,
        quad
    };

    Shape shape = Shape::box;
    Vec3 size{1}, at, turn;
    std::optional<Color> topColor;
    float bevel = 0, hole = 0, arc = 360, rough = 0;
    int seed = 0;
    Vec2 taper{1}, lean;
    shapes::Outline outline{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    shapes::Outline profile;
    Repeat repeat;
    std::string mirror;

    void Describe(Fields& field) {
        field("shape", shape);
        field("size", size);
        field("at", at);
        field("turn", turn);
        field("color", color);
        field("topColor", topColor);
        field("sides", sides);
        field("smooth", smooth);
        field("glow", glow);
        field("bevel", bevel);
        field("hole", hole);
        field("arc", arc);
        field("rough", rough);
        field("seed", seed);
        field("taper", taper);
        field("lean", lean);
        field("outline", outline);
        field("profile", profile);
        field("repeat", repeat);
        field("mirror", mirror);
    }
};

Part ReadPart(const Data& data, const Style& style) {
    // Starts from the group's style, so that a field which the data leaves out keeps the inherited
    // value.
    Part part{style};
    Fields(part).ReadFrom(data, nullptr, {"parts"});
    if (part.sides < 3 || part.sides > kMostSides) data.Fail("a round shape has 3 to 64 sides");
    if (part.outline.size() < 3) data.Fail("an outline needs three points");
    if (part.shape == Part::Shape::lathe && part.profile.size() < 2) {
        data.Fail("a lathe needs a profile of two points or more");
    }
    // Multiply turns each letter into an axis index by subtracting 'x', so any other letter would
    // index outside the vector.
    if (part.mirror.find_first_not_of("xyz") != std::string::npos) {
        data.Fail("a mirror is x, y, z or several of them");
    }
    return part;
}

/// A length as a share of the part's size on each axis, and at most half of it.
Vec3 ShareOfSize(float length, const Part& part) {
    // Shapes are built at size 1 and scaled later, so a length must be divided by the size first.
    // A bevel of 0.1 on a side of 2 becomes 0.05; on a side of 0.1 it would be 1 and is cut to
    // 0.5. The lower bound keeps a size of 0 from dividing by zero.
    return glm::min(length / glm::max(glm::abs(part.size), kWeld), 0.5f);
}

/// Joins the ends of a profile to the axis.
shapes::Outline Capped(shapes::Outline profile) {
    // Puts the lower end first, whichever way the profile was written. The profile must not be
    // empty.
    if (profile.front().y > profile.back().y) std::reverse(profile.begin(), profile.end());
    profile.insert(profile.begin(), {0, profile.front().y});
    profile.push_back({0, profile.back().y});
    return profile;
}

/// The profile of a round shape of size 1.
shapes::Outline ProfileOf(const Part& part) {
    using enum Part::Shape;
    // Steps for a quarter circle, in keeping with the sides around: 10 sides give 12 / 4 = 3, and
    // 3 sides still get 2.
    const int quarterSteps = std::max(2, (part.sides + 2) / 4);
    switch (part.shape) {
        case cylinder: {
            // The share differs by axis so that the bevel is equally long both ways after scaling.
            // For a size of (2, 1, 2) and a bevel of 0.1, inner.x is 0.45 and inner.y is 0.4.
            const Vec3 inner = 0.5f - ShareOfSize(part.bevel, part);
            return Capped({{inner.x, -0.5f}, {0.5f, -inner.y}, {0.5f, inner.y}, {inner.x, 0.5f}});
        }
        // Capped adds the tip a second time; FacesOf drops the corners that coincide there.
        case cone: return Capped({{0.5f, -0.5f}, {0, 0.5f}});
        case sphere: return shapes::Arc({}, Vec2(0.5f), -90, 90, std::max(3, part.sides / 2));
        case dome: return Capped(shapes::Arc({0, -0.5f}, {0.5f, 1}, 0, 90, quarterSteps));
        case capsule: {
            // The caps are as high as the radius once scaled. A size of (1, 2, 1) gives 0.5 / 2 =
            // 0.25, which leaves the middle half straight. Where the height is less than the
            // width, the share stops at 0.5 and the caps meet, flattened.
            const Vec2 end{0.5f, ShareOfSize(std::abs(part.size.x) / 2, part).y};
            shapes::Outline profile = shapes::Arc({0, end.y - 0.5f}, end, -90, 0, quarterSteps);
            const shapes::Outline top = shapes::Arc({0, 0.5f - end.y}, end, 0, 90, quarterSteps);
            profile.insert(profile.end(), top.begin(), top.end());
            return profile;
        }
        case torus: {
            // The height is the tube's thickness. A size of (2, 0.4, 2) gives 0.4 / 2 / 2 = 0.1,
            // so after scaling the tube reaches 0.2 both across and up, and is round.
            const float tube = ShareOfSize(std::abs(part.size.y), part).x / 2;
            return shapes::Arc({0.5f - tube, 0}, {tube, 0.5f}, 0, 360, std::max(4, part.sides / 2));
        }
        // The hole is a diameter as a share of the disc's: 0.5 puts the inner edge at 0.25, and 0
        // at the centre.
        case disc: return {{0.5f, 0}, {part.hole / 2, 0}};
        default: return Capped(part.profile);
    }
}

shapes::Solid SolidOf(const Part& part) {
    using enum Part::Shape;
    switch (part.shape) {
        case box: return shapes::Box(ShareOfSize(part.bevel, part));
        case wedge: return shapes::Wedge();
        case prism: return shapes::Extrude(part.outline);
        case quad: return shapes::Quad();
        default: return shapes::Spin(ProfileOf(part), part.sides, part.arc);
    }
}

/// Leaves out the corners that coincide, such as those at a pole, and the faces that vanish so.
Faces FacesOf(const Part& part) {
    const auto coincide = [](Vec3 a, Vec3 b) { return Distance(a, b) < kWeld; };
    Faces faces;
    for (shapes::Polygon& corners : SolidOf(part)) {
        corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
        // std::unique compares neighbours only, so the last corner and the first need a test of
        // their own.
        if (coincide(corners.front(), corners.back())) corners.pop_back();
        if (corners.size() < 3) continue;
        faces.push_back({corners, std::vector(corners.size(), part.color), part.smooth, part.glow});
    }
    return faces;
}

/// Scales, turns and then moves.
void Place(Faces& faces, Vec3 scale, Vec3 turn = {}, Vec3 offset = {}) {
    const glm::mat3 rotation = glm::mat3_cast(FromEuler(turn));
    // An odd number of negative scales mirrors the faces and so turns their winding round. Normals
    // come from the winding, so the corners are reversed to keep the faces pointing outwards.
    const bool insideOut = scale.x * scale.y * scale.z < 0;
    for (Face& face : faces) {
        for (Vec3& corner : face.corners) corner = rotation * (corner * scale) + offset;
        if (!insideOut) continue;
        std::reverse(face.corners.begin(), face.corners.end());
        std::reverse(face.colors.begin(), face.colors.end());
    }
}

/// Applies what changes from the bottom of a part to its top.
void Grade(Faces& faces, const Part& part) {
    if (part.taper == Vec2(1) && part.lean == Vec2() && !part.topColor) return;
    float bottom = std::numeric_limits<float>::max();
    float top = -bottom;
    for (const Face& face : faces) {
        for (Vec3 corner : face.corners) {
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
    }
    for (Face& face : faces) {
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            Vec3& corner = face.corners[i];
            // Runs from 0 at the lowest corner to 1 at the highest. The lower bound keeps a flat
            // part, such as a disc, from dividing by zero; its corners all get 0.
            const float rise = (corner.y - bottom) / std::max(top - bottom, kWeld);
            // With a taper of 0.5, a corner at x = 1 moves to 0.75 halfway up and to 0.5 at the
            // top. The part already has its size here, so the lean is a length and not a share.
            const Vec2 across =
                Vec2(corner.x, corner.z) * Lerp(Vec2(1), part.taper, rise) + part.lean * rise;
            corner = {across.x, corner.y, across.y};
            if (part.topColor) face.colors[i] = Lerp(face.colors[i], *part.topColor, rise);
        }
    }
}

/// The same for the corners of all faces that meet at a point. The cells are off the round numbers
/// at which artists put corners, so that rounding errors do not part them.
std::uint64_t KeyOf(Vec3 point) {
    constexpr float kCellsPerUnit = 317.3f;
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A cell is about 0.003 units wide. Multiplying after each axis makes their order count,
        // so that swapped coordinates do not simply add up to the same key; the unsigned
        // arithmetic may wrap around.
        key = (key + static_cast<std::uint64_t>(RoundToInt(point[axis] * kCellsPerUnit))) * kMixer;
    }
    return key;
}

/// The faces are no longer flat afterwards, so they become triangles.
void Roughen(Faces& faces, const Part& part) {
    Faces triangles;
    for (Face& face : faces) {
        for (Vec3& corner : face.corners) {
            // The corner's old position seeds its shift, so faces that share a corner move it
            // alike and no gap opens between them. The same description also gives the same bumps
            // each time, and the part's seed varies them.
            corner += Random(KeyOf(corner) + part.seed).InsideSphere() * part.rough;
        }
        // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            triangles.push_back({{face.corners[0], face.corners[i - 1], face.corners[i]},
                                 {face.colors[0], face.colors[i - 1], face.colors[i]},
                                 face.smooth,
                                 face.glow});
        }
    }
    faces = std::move(triangles);
}

void Append(Faces& faces, const Faces& more, const Data& source) {
    // Tested before anything is added, and for each copy, so a huge repeat count stops at the
    // limit instead of filling the memory.
    if (faces.size() + more.size() > kMostFaces) source.Fail("the mesh has too many faces");
    faces.insert(faces.end(), more.begin(), more.end());
}

void Multiply(Faces& faces, const Part& part, const Data& source) {
    // The count includes the original. Without faces the limit in Append would never be reached,
    // and a large count would loop for nothing.
    if (part.repeat.count > 1 && !faces.empty()) {
        Faces copy = faces;
        for (int i = 1; i < part.repeat.count; ++i) {
            // Each copy starts from the one before, so the changes add up: a count of 3 with a
            // step of 2 puts copies at 2 and 4. The part has been placed already, so turn and
            // scale work about the group's origin and not the part's centre.
            Place(copy, part.repeat.scale, part.repeat.turn, part.repeat.step);
            Append(faces, copy, source);
        }
    }
    // Each axis mirrors all that is there by then, so "xz" makes four of a part, and twelve of one
    // that is repeated three times.
    for (char axis : part.mirror) {
        Vec3 flip{1};
        flip[axis - 'x'] = -1;
        Faces image = faces;
        Place(image, flip);
        Append(faces, image, source);
    }
}

Faces BuildParts(const Data& parts, const Style& style) {
    Faces all;
    for (const Data& data : parts.items()) {
        const Part part = ReadPart(data, style);
        const Data* members = data.Find("parts");
        // A group's own shape is not built, but its size, taper, roughness and the rest apply to
        // its members together.
        Faces faces = members ? BuildParts(*members, part) : FacesOf(part);
        // Size comes first, so that grading and roughness work in lengths. Turn and position come
        // after both, so that bottom and top are those of the part before it is tilted.
        Place(faces, part.size);
        Grade(faces, part);
        if (part.rough > 0) Roughen(faces, part);
        Place(faces, Vec3(1), part.turn, part.at);
        Multiply(faces, part, data);
        Append(all, faces, data);
    }
    return all;
}

/// Zero for a face without area.
Vec3 NormalOf(const Face& face) {
    const Vec3 normal = shapes::AreaNormal(face.corners);
    return Length(normal) > kWeld * kWeld ? normal / Length(normal) : Vec3();
}

/// The normals of the smooth faces that meet at each point.
class Junctions {
public:
    explicit Junctions(const Faces& faces) {
        for (const Face& face : faces) {
            if (!face.smooth) continue;
            const Vec3 normal = NormalOf(face);
            // A face without area adds a zero normal, which fails the crease test in Rounded and
            // so has no effect.
            for (Vec3 corner : face.corners) normals_[KeyOf(corner)].push_back(normal);
        }
    }

    Vec3 Rounded(Vec3 corner, Vec3 faceNormal) const {
        Vec3 sum;
        // The corner must belong to a smooth face of the same list, or at() throws. That face's
        // own normal passes the test below, so the sum has at least one term.
        for (Vec3 other : normals_.at(KeyOf(corner))) {
            // Neighbouring sides of a 10-sided cylinder are 36 degrees apart, with a cosine of
            // 0.81, and are rounded. At the rim the cap is 90 degrees away, with a cosine of 0,
            // and the edge stays sharp.
            if (glm::dot(other, faceNormal) > kSmoothestCrease) sum += other;
        }
        return Normalized(sum);
    }

private:
    std::map<std::uint64_t, std::vector<Vec3>> normals_;
};

void Measure(Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    // Starts from a real vertex, because bounds that began at zero would take in the origin as
    // well.
    mesh.min = mesh.max = mesh.vertices[0].position;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        mesh.min = glm::min(mesh.min, vertex.position);
        mesh.max = glm::max(mesh.max, vertex.position);
        // One vertex that is not fully opaque makes the whole mesh translucent.
        mesh.translucent |= vertex.color[3] < 255;
    }
}

Mesh Bake(const Faces& faces) {
    const Junctions junctions(faces);
    Mesh mesh;
    for (const Face& face : faces) {
        const Vec3 normal = NormalOf(face);
        if (normal == Vec3()) continue;
        // Faces do not share vertices, since normals and colours may differ where they meet. The
        // indices of a face count from its own first vertex.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t i = 0; i < face.corners.size(); ++i) {
            const Vec3 corner = face.corners[i];
            const Vec3 shaded = face.smooth ? junctions.Rounded(corner, normal) : normal;
            // A glowing face passes its glow on as a zero normal, so the normal must not be
            // normalised afterwards.
            mesh.vertices.push_back({corner, face.glow ? Vec3() : shaded, face.colors[i].bytes()});
            if (i >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
        }
    }
    Measure(mesh);
    return mesh;
}

/// The meshes of a world, by the text of their parts.
struct BakedMeshes {
    std::map<std::string, std::shared_ptr<const Mesh>> byText;
};

void Spell(const Data& data, std::string& text) {
    // Keys and brackets keep the nesting apart, as in "shape(box)". Without them, different
    // descriptions could run together into the same text and share a mesh wrongly.
    text += data.key() + '(';
    if (data.isScalar()) {
        text += data.text();
    } else {
        for (const Data& each : data.isList() ? data.items() : data.entries()) Spell(each, text);
    }
    text += ')';
}

}  // namespace

void Codec<std::shared_ptr<const Mesh>>::Read(std::shared_ptr<const Mesh>& mesh, const Data& parts,
                                              Node*) {
    // An empty list means no mesh, and not a mesh without faces.
    if (parts.items().empty()) return mesh.reset();
    std::string text;
    Spell(parts, text);
    std::shared_ptr<const Mesh>& baked = Local<BakedMeshes>().byText[text];
    // The entry is filled only once baking has succeeded. If a part is rejected it stays empty,
    // and the next read of the same text bakes again.
    if (!baked) baked = std::make_shared<Mesh>(Bake(BuildParts(parts, {})));
    mesh = baked;
}

}  // namespace engine
