/*
 * Checks the shapes, the batch merging, the camera's projection and the particles by their numbers
 * alone, without a GL context. The mesh tests build through MeshBuilder and look at the Mesh that
 * comes out, and ExpectOutward judges the winding of its triangles for several of them. The camera
 * and particle tests make a Harness first, since their components live on game objects. Particle
 * time moves there by explicit Simulate calls, not by frames.
 */
#include "platform/core/GameObject.h"
#include "platform/render/BatchBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using platform::MeshBuilder;

// Every triangle of a closed convex primitive must face away from its centre:
// counter-clockwise about an outward normal, as the renderer culls.
void ExpectOutward(const platform::Mesh& mesh, const glm::vec3& center, const std::string& what) {
    // A fatal failure here ends this helper but not the test that called it, so the caller goes on
    // to its next check. The text in what tells which shape failed.
    ASSERT_FALSE(mesh.Empty()) << what;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // Stepping by three without a check on the count relies on Mesh refusing index lists that do
    // not divide into triangles.
    for (size_t i = 0; i < idx.size(); i += 3) {
        const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const glm::vec3 cross = glm::cross(b - a, c - a);
        // The cross product points along the side the triangle faces, and the other vector runs
        // from the centre to the triangle's middle. The test is strict, so a triangle without area
        // fails too: its cross product is zero. It holds for convex shapes with the centre inside;
        // a hollow could fail although it is wound correctly.
        ASSERT_GT(glm::dot(cross, (a + b + c) / 3.0f - center), 0.0f) << what << " triangle " << i / 3;
    }
}

TEST(MeshBuilder, EveryPrimitiveIsClosedOutwardAndWhereItWasAsked) {
    const glm::vec3 at(1, 2, 3);
    // The primitives are placed so that their middle falls on the point at. Cylinder, frustum and
    // cone start from their base, so they are lowered by half their height: the cylinder stands on
    // y = 1, is 2 high and has its middle at y = 2.
    const std::vector<std::pair<std::string, std::function<void(MeshBuilder&)>>> primitives = {
        {"box", [&](MeshBuilder& b) { b.Box(at, {1, 2, 3}); }},
        {"rounded box", [&](MeshBuilder& b) { b.RoundedBox(at, {1, 2, 3}, 0.3f, 3); }},
        {"cylinder", [&](MeshBuilder& b) { b.Cylinder(at - glm::vec3(0, 1, 0), 0.5f, 2.0f); }},
        {"frustum", [&](MeshBuilder& b) { b.Frustum(at - glm::vec3(0, 1, 0), 0.8f, 0.3f, 2.0f); }},
        {"cone", [&](MeshBuilder& b) { b.Cone(at - glm::vec3(0, 0.5f, 0), 0.5f, 1.0f); }},
        {"sphere", [&](MeshBuilder& b) { b.Sphere(at, {1, 0.5f, 2}); }},
        {"capsule", [&](MeshBuilder& b) { b.Capsule(at, 0.3f, 2.0f); }},
        {"flat sphere", [&](MeshBuilder& b) { b.SetFlat(true).Sphere(at, 1.0f, 8, 5); }},
        {"mirrored box", [&](MeshBuilder& b) {
             // A scale of -1 along one axis reverses the winding of the triangles. The builder has
             // to turn them back, or this box would face inwards and be culled.
             b.Push(platform::Pose(at, {0, 30, 0}, {-1, 1, 1})).Box({0, 0, 0}, {1, 1, 1}).Pop();
         }},
    };
    for (const auto& [name, build] : primitives) {
        MeshBuilder b;
        build(b);
        const auto mesh = b.Build();
        ExpectOutward(*mesh, at, name);
        // The middle of the bounds shows a misplaced shape that ExpectOutward may let through,
        // since a small shift leaves the centre inside.
        EXPECT_LT(glm::length(0.5f * (mesh->BoundsMin() + mesh->BoundsMax()) - at), 1e-4f) << name;
    }
}

TEST(MeshBuilder, PlacesColoursAndMergesParts) {
    MeshBuilder b;
    b.SetColor({1, 0, 0, 1}).Box({0, 0, 0}, {2, 2, 2});
    // A colour holds for the parts added after it, so the box stays red. The pose applies between
    // Push and Pop, turning the plane first from +Z towards +X and doubling its distance and size.
    b.Push(platform::Pose({10, 0, 0}, {0, 90, 0}, glm::vec3(2))).SetColor({0, 0, 1, 1}).Plane({0, 0, 1}, {1, 1}).Pop();
    const auto mesh = b.Build();
    // A box has 24 vertices and not 8 because its corners are not shared between faces: 6 faces
    // with 4 corners each. The plane adds 4.
    EXPECT_EQ(mesh->Vertices().size(), 24u + 4u);
    EXPECT_EQ(mesh->TriangleCount(), 12u + 2u);
    // The plane's centre (0, 0, 1), turned 90 degrees and doubled, lands at (12, 0, 0).
    EXPECT_NEAR(mesh->BoundsMax().x, 13.0f, 1e-4f);
    // Parts are merged in the order they were added, so the last vertex belongs to the plane and
    // the first to the box.
    EXPECT_EQ(mesh->Vertices().back().color, platform::PackColor({0, 0, 1, 1}));
    EXPECT_EQ(mesh->Vertices().front().color, platform::PackColor({1, 0, 0, 1}));
    // The one Push was already popped, and a further Pop must throw instead of reading an empty
    // stack.
    EXPECT_THROW(b.Pop(), std::logic_error);
}

TEST(MeshBuilder, ABoxBuildsOnlyTheFacesAskedForStillFacingOut) {
    const glm::vec3 at(1, 2, 3);
    const struct {
        unsigned faces;
        std::vector<glm::vec3> normals;
    } cases[] = {
        {MeshBuilder::AllFaces & ~MeshBuilder::NegY, {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}}},
        {MeshBuilder::PosX | MeshBuilder::NegZ, {{1, 0, 0}, {0, 0, -1}}},
        {MeshBuilder::AllFaces & ~(MeshBuilder::PosY | MeshBuilder::NegY), {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
    };
    for (const auto& c : cases) {
        MeshBuilder b;
        b.Box(at, {1, 2, 3}, c.faces);
        const auto mesh = b.Build();
        // The box is open here, but its centre still lies behind each face that was built, so the
        // outward check holds.
        ExpectOutward(*mesh, at, "faces " + std::to_string(c.faces));
        // Two triangles a face: PosX and NegZ must give 4. The count catches a missing or extra
        // face, and the loop below catches a wrong one.
        ASSERT_EQ(mesh->TriangleCount(), 2 * c.normals.size()) << c.faces;
        for (const platform::Vertex& v : mesh->Vertices()) {
            // The normals are compared exactly, which works because the box is built without a
            // turning pose.
            EXPECT_NE(std::find(c.normals.begin(), c.normals.end(), v.normal), c.normals.end()) << c.faces;
        }
    }
}

TEST(MeshBuilder, FlatShadingGivesEachFaceItsOwnNormal) {
    MeshBuilder b;
    b.SetFlat(true).Sphere({0, 0, 0}, 1.0f, 6, 4);
    const auto mesh = b.Build();
    const auto& v = mesh->Vertices();
    for (size_t i = 0; i < mesh->Indices().size(); i += 3) {
        // A vertex carries one normal, so faces that look different ways cannot share their
        // corners in a flat mesh.
        const auto& idx = mesh->Indices();
        EXPECT_EQ(v[idx[i]].normal, v[idx[i + 1]].normal);
        EXPECT_EQ(v[idx[i]].normal, v[idx[i + 2]].normal);
    }
}

TEST(MeshBuilder, LessDetailTakesFewerStepsRoundButStaysClosedAndRound) {
    // The detail scales down the steps asked for, here 12 round and 8 from pole to pole.
    const auto sphere = [](float detail) {
        MeshBuilder b;
        b.SetDetail(detail).Sphere({0, 0, 0}, 1.0f, 12, 8);
        return b.Build();
    };
    MeshBuilder asked;
    asked.Sphere({0, 0, 0}, 1.0f, 12, 8);
    // Full detail gives the same count as a builder whose detail was never set.
    EXPECT_EQ(sphere(1.0f)->TriangleCount(), asked.Build()->TriangleCount());
    const auto half = sphere(0.5f);
    // Fewer steps both ways leave about a quarter of the triangles at half detail, so less than
    // half is a loose bound.
    EXPECT_LT(half->TriangleCount(), asked.Build()->TriangleCount() / 2);
    ExpectOutward(*half, {0, 0, 0}, "coarse sphere");
    // However little detail is asked, a round shape keeps six steps round and three from pole to pole.
    EXPECT_EQ(sphere(0.0f)->TriangleCount(), sphere(0.25f)->TriangleCount());
    EXPECT_LT(sphere(0.0f)->TriangleCount(), half->TriangleCount());
    MeshBuilder small;
    // Four steps were asked for, already fewer than the six that low detail stops at. The lower
    // limit must not raise them: the cylinder keeps its four sides.
    small.SetDetail(0.0f).Cylinder({0, 0, 0}, 1.0f, 1.0f, 4);
    MeshBuilder smallAsked;
    smallAsked.Cylinder({0, 0, 0}, 1.0f, 1.0f, 4);
    EXPECT_EQ(small.Build()->TriangleCount(), smallAsked.Build()->TriangleCount());
}

TEST(Mesh, RefusesIndicesThatDoNotMakeTrianglesOfItsVertices) {
    // Two indices do not make a triangle. In the next line the count is right, but index 1 points
    // past the single vertex.
    EXPECT_THROW(platform::Mesh({platform::Vertex{}}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(platform::Mesh({platform::Vertex{}}, {0, 0, 1}), std::out_of_range);
    platform::Mesh mesh;
    const auto version = mesh.Version();
    mesh.Set({platform::Vertex{}, platform::Vertex{}, platform::Vertex{}}, {0, 1, 2});
    // Set must raise the version, so that whoever keeps something made from the mesh can tell that
    // it is out of date.
    EXPECT_GT(mesh.Version(), version);
}

// Figures alike are built alike: their meshes hold one copy of the arrays between them,
// and each stays a mesh of its own (its own id, its own later changes).
TEST(MeshBuilder, MeshesOfTheSameContentShareTheirArrays) {
    const auto build = [](const glm::vec4& color) {
        MeshBuilder b;
        b.SetColor(color).Box({0, 0, 0}, {1, 1, 1}).Sphere({0, 1, 0}, 0.5f);
        return b.Build();
    };
    auto first = build({1, 0, 0, 1});
    auto same = build({1, 0, 0, 1});
    const auto other = build({0, 0, 1, 1});
    // The addresses are compared, not the contents: equal arrays in two places would not be
    // shared.
    EXPECT_EQ(&first->Vertices(), &same->Vertices());
    EXPECT_EQ(&first->Indices(), &same->Indices());
    EXPECT_NE(&first->Vertices(), &other->Vertices());
    EXPECT_NE(first->Id(), same->Id());
    EXPECT_EQ(same->BoundsMax(), first->BoundsMax());

    same->Set({platform::Vertex{}, platform::Vertex{}, platform::Vertex{}}, {0, 1, 2});
    EXPECT_EQ(same->TriangleCount(), 1u);
    EXPECT_EQ(first->Vertices().front().color, platform::PackColor({1, 0, 0, 1}));

    // Arrays nobody shows any more are let go, and the next build of that content makes them anew.
    const size_t held = platform::MeshData::SharedCount();
    first.reset();
    EXPECT_EQ(platform::MeshData::SharedCount(), held - 1);
    EXPECT_EQ(build({1, 0, 0, 1})->Vertices().size(), other->Vertices().size());
}

// Merged into given room (a mapped buffer), the batch writes there and nowhere past it.
TEST(BatchBuilder, MergesIntoGivenRoomAndRefusesWhatItCannotHold) {
    const platform::Mesh triangle({platform::Vertex{{0, 0, 0}}, platform::Vertex{{1, 0, 0}}, platform::Vertex{{0, 1, 0}}},
                                  {0, 1, 2});
    std::vector<platform::Vertex> vertices(3);
    // Filled with 99, which is no index of this triangle, so that the values found later must have
    // been written by the batch.
    std::vector<std::uint32_t> indices(3, 99);
    platform::BatchBuilder batch;
    // The room is exactly one triangle. The batch writes through these pointers, so the vectors
    // must not be resized while it is in use.
    batch.Clear(vertices.data(), vertices.size(), indices.data(), indices.size());
    batch.Begin(std::make_shared<platform::Material>("Painted"), 0);
    batch.Append(triangle, platform::Pose({5, 0, 0}), glm::vec4(1.0f));
    EXPECT_EQ(vertices[1].position, glm::vec3(6, 0, 0));
    EXPECT_EQ(indices, (std::vector<std::uint32_t>{0, 1, 2}));
    // The batch's own list stays empty because the vertices went straight into the given room.
    EXPECT_TRUE(batch.Vertices().empty());
    EXPECT_EQ(batch.Ranges().front().indexCount, 3u);
    // The second triangle must be refused before anything is written. Placed without an offset, it
    // would have put (0, 0, 0) over the first vertex, which the next line still finds at x = 5.
    EXPECT_THROW(batch.Append(triangle, glm::mat4(1.0f), glm::vec4(1.0f)), std::length_error);
    EXPECT_EQ(vertices[0].position, glm::vec3(5, 0, 0));
}

TEST(Camera, ProjectsTheWorldLeftHandedOntoItsViewport) {
    testsupport::Harness game;
    platform::GameObject* eye = platform::GameObject::Create("Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<platform::Camera>();
    const glm::vec3 ahead = camera->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    // The third value is the distance ahead of the camera in world units, not a depth between 0
    // and 1. Below it turns negative for a point behind the camera, so its sign tells whether the
    // point is in front.
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 0}).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint({0, 1, 0}).y, 0.5f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -20}).z, 0.0f);
    // The top edge of the view is half the field of view above the axis.
    camera->SetFieldOfView(90.0f);
    // Half of 90 degrees is 45, so 10 units ahead the view reaches 10 * tan 45 = 10 units up, and
    // that height lands on y = 1.
    EXPECT_NEAR(camera->WorldToViewportPoint({0, 10, 0}).y, 1.0f, 1e-4f);
    camera->SetTargetSize(200, 100);
    camera->SetRect({0.5f, 0, 0.5f, 1});
    // The rectangle covers the right half of 200 pixels, from 100 to 200, and a point straight
    // ahead falls in its middle at 150.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 150.0f, 1e-3f);
    // The main camera is found by its tag: a camera without it is not taken, even when there is no
    // other.
    EXPECT_EQ(platform::Camera::Main(), nullptr);
    eye->SetTag(platform::Camera::kMainCameraTag);
    EXPECT_EQ(platform::Camera::Main(), camera);
}

TEST(ParticleSystem, BurstsEmitsForItsDurationOrLoopsAndStops) {
    testsupport::Harness game;
    platform::ParticleSettings s;
    s.burst = 5;
    s.rate = 10;
    s.duration = 1;
    s.lifetime = 0.5f;
    s.lifetimeJitter = 0;
    auto* once = platform::GameObject::Create("Once")->AddComponent<platform::ParticleSystem>(s);
    // Changing s now must not reach the first system, which has its own settings: further down it
    // still ends after its one second.
    s.looping = true;
    auto* loop = platform::GameObject::Create("Loop")->AddComponent<platform::ParticleSystem>(s);
    EXPECT_FALSE(once->IsAlive());
    once->Play();
    loop->Play();
    // The burst comes out within Play itself, before any time has passed.
    EXPECT_EQ(once->Particles().size(), 5u);
    once->Simulate(0.45f);
    // At 10 a second, 0.45 s makes 4.5, so 4 whole particles are out. The burst is still there, as
    // its life is 0.5 s.
    EXPECT_EQ(once->Particles().size(), 5u + 4u);
    once->Simulate(1.0f);
    EXPECT_FALSE(once->IsEmitting());
    // The last particle is born by 1 s and gone by 1.5 s. The clock now stands at 0.45 + 1.0 + 0.6
    // = 2.05 s.
    once->Simulate(0.6f);
    EXPECT_FALSE(once->IsAlive());
    // More than three durations have gone by, so a system that did not loop would long be empty.
    loop->Simulate(3.2f);
    EXPECT_TRUE(loop->IsEmitting());
    EXPECT_FALSE(loop->Particles().empty());
    // With true, the living particles go at once instead of ending their lives, so IsAlive is
    // false without another step.
    loop->Stop(true);
    EXPECT_FALSE(loop->IsAlive());
}

TEST(ParticleSystem, ColourAndSizeRunFromStartToEndOverALife) {
    testsupport::Harness game;
    platform::ParticleSettings s;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    s.startSize = 1;
    s.endSize = 3;
    auto* fx = platform::GameObject::Create("Fx")->AddComponent<platform::ParticleSystem>(s);
    platform::Particle p;
    // The particle is made by hand at half its life, 1 of 2 seconds. Halfway from 1 to 3 the size
    // is 2, and blue is halfway from 0 to 1.
    p.lifetime = 2;
    p.age = 1;
    EXPECT_FLOAT_EQ(fx->SizeOf(p), 2.0f);
    EXPECT_FLOAT_EQ(fx->ColorOf(p).b, 0.5f);
}

}  // namespace
