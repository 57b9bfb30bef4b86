/*
 * Bakes meshes from YAML descriptions of their parts and checks them by geometry, not by lists of
 * vertices. Volume and a sum of face normals show whether a surface is closed, and bounds show
 * where parts were placed. The remaining tests cover the sharing of meshes between renderers and
 * the refusal of bad descriptions.
 */
#include "engine/graphics/mesh.h"

#include "engine/graphics/renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class MeshTest : public EngineTest {
protected:
    static std::shared_ptr<const Mesh> Bake(const std::string& part) {
        // The part is wrapped into a list, as parts are in a MeshRenderer; the name given here is
        // what errors quote as the place.
        return Read<std::shared_ptr<const Mesh>>(Data::Parse('[' + part + ']', "parts"));
    }
};

/// Right only if the mesh is closed and every triangle faces outward.
float Volume(const Mesh& mesh) {
    // Any apex gives the same sum for a closed mesh. A face whose plane holds the apex adds 0 and
    // could be missing unnoticed, so the apex is kept off the centre and the axes.
    const Vec3 apex{0.3f, -0.7f, 1.1f};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) {
            return mesh.vertices[mesh.indices[i + n]].position - apex;
        };
        // The signed volume of the tetrahedron between the apex and one triangle; a triangle wound
        // the wrong way changes its sign.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, EveryShapeIsClosedAndFacesOutward) {
    struct Case {
        const char* part;
        float volume;
    };
    // The bevelled cube is a core of 1, six slabs with 3 together, twelve edge prisms with 1.5 and
    // eight corners with 1/6, which makes 17/3. A negative size mirrors the box, so its triangles
    // must be turned round again to keep the volume positive.
    const Case cases[] = {
        {"{size: [1, 2, 3]}", 6},
        {"{size: [1, 2, -3], turn: [10, 20, 30]}", 6},
        {"{size: 2, bevel: 0.5}", 17 / 3.f},
        {"{taper: 0, lean: [1, 0]}", 1 / 3.f},
        {"{at: [2, 0, 2], mirror: xz}", 4},
        {"{shape: wedge}", 0.5f},
        {"{shape: prism}", 0.5f},
        {"{shape: prism, outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}", 3},
        {"{shape: cylinder, sides: 64, size: 2}", 2 * kPi},
        {"{shape: cylinder, sides: 64, size: 2, arc: 90}", kPi / 2},
        {"{shape: cone, sides: 64, size: 2}", 2 * kPi / 3},
        {"{shape: sphere, sides: 64, size: 2}", 4 * kPi / 3},
        {"{shape: dome, sides: 64, size: [2, 1, 2]}", 2 * kPi / 3},
        {"{shape: capsule, sides: 64, size: [2, 3, 2]}", 7 * kPi / 3},
        {"{shape: torus, sides: 64, size: [6, 2, 6], arc: 180}", 2 * kPi * kPi},
        {"{shape: lathe, sides: 64, profile: [[1, 1], [1, 0]]}", kPi},
    };
    for (const auto& [part, volume] : cases) {
        // The tolerance of 1.25 % leaves room for the flat sides: a polygon of 64 sides has about
        // 0.16 % less area than its circle.
        EXPECT_NEAR(Volume(*Bake(part)), volume, volume / 80) << part;
    }
}

TEST_F(MeshTest, RougheningTearsNoHoles) {
    const auto rock = Bake("{shape: sphere, sides: 8, size: 2, rough: 0.3}");
    Vec3 opening;
    for (std::size_t i = 0; i < rock->indices.size(); i += 3) {
        const auto corner = [&](int n) { return rock->vertices[rock->indices[i + n]].position; };
        // The area vectors of a closed surface cancel out. If copies of one corner were displaced
        // differently, the gap would leave a remainder.
        opening += glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    }
    EXPECT_THAT(opening, IsNear({}));
    // Makes sure that the roughness moved anything at all.
    EXPECT_NE(rock->max, Bake("{shape: sphere, sides: 8, size: 2}")->max);
}

TEST_F(MeshTest, AGroupPlacesAndColoursItsRepeatedParts) {
    const auto fence = Bake(R"({at: [0, 5, 0], size: 2, turn: [0, 90, 0], color: red,
                                parts: [{repeat: {count: 3, step: [0, 0, 2]}}]})");
    EXPECT_EQ(fence->triangleCount(), 36);
    // The cubes stand at z 0, 2 and 4; the group doubles this to 0, 4 and 8 and turns it onto the
    // x axis. With half a side of 1 they reach from -1 to 9.
    EXPECT_THAT(fence->min, IsNear({-1, 4, -1}));
    EXPECT_THAT(fence->max, IsNear({9, 6, 1}));
    EXPECT_THAT(fence->vertices.back().color, testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(MeshTest, CopiesShareTheMeshButNotTheMaterial) {
    const char* yaml = "components: {MeshRenderer: {parts: [{}], material: {_Shininess: 0.5}}}";
    MeshRenderer& first = *Spawn(yaml).Get<MeshRenderer>();
    MeshRenderer& copy = *Instantiate(&first.node())->Get<MeshRenderer>();
    EXPECT_EQ(copy.mesh, first.mesh);
    // Equal descriptions share one mesh even without copying the node, so a baked mesh must not be
    // changed in place.
    EXPECT_EQ(Spawn(yaml).Get<MeshRenderer>()->mesh, first.mesh);
    EXPECT_NE(Bake("{size: 2}"), Bake("{at: 2}"));

    first.material.SetFloat("_Shininess", 1);
    EXPECT_EQ(copy.material.GetFloat("_Shininess"), 0.5f);
}

TEST_F(MeshTest, ABadPartIsRefusedWithItsPlace) {
    for (const char* part : {"{shape: blob}", "{colour: red}", "{sides: 2}", "{shape: lathe}",
                             "{mirror: w}", "{outline: []}", "{repeat: {count: 2000000000}}"}) {
        // The matcher calls the lambda itself to catch the error. The huge count has to be refused
        // before its copies are built.
        EXPECT_THAT([&] { Bake(part); }, testing::ThrowsMessage<ContentError>(HasSubstr("parts:1")))
            << part;
    }
}

}  // namespace
}  // namespace engine
