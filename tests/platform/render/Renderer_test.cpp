/*
 * Draws small scenes into an offscreen image and checks the pixels together with the renderer's
 * counters. The fixture sets up one renderer and the main camera. A test then adds objects, steps
 * the game, which makes the frame, and reads the image back, finding its pixels by projecting
 * world points through that same camera. The counters tell how a picture was made where the pixels
 * cannot: how much was merged, rebuilt or copied back. Objects and changes must be in place before
 * StepFrames, since ReadPixels shows the last frame drawn.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPasses.h"
#include "platform/render/Renderer.h"
#include "platform/render/GlTestContext.h"
#include "support/Harness.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::GameObject;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// An unlit material shows its colour as given, so a test can compare pixels with that colour
// without working out any light.
std::shared_ptr<platform::Material> Unlit(const glm::vec4& color) {
    auto material = std::make_shared<platform::Material>("Unlit", color);
    material->SetLit(false);
    return material;
}

std::shared_ptr<platform::Mesh> Cube(float size = 1.0f) {
    platform::MeshBuilder b;
    b.Box({0, 0, 0}, glm::vec3(size));
    return b.Build();
}

// Tests that need other options make further renderers on the same world. Those then draw in the
// same StepFrames as the one kept here.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rendertest::OpenGlContext());
        // Drawing every frame, so that draw calls count what each frame draws; the
        // kept static view has a test of its own.
        renderer = std::make_unique<platform::Renderer>(
            game.World(), platform::RendererOptions{platform::Antialiasing::Auto, 4, platform::StaticLayerUse::Off});
        // Without this the picture would not have the size that PixelOf reckons with.
        renderer->SetOffscreenOutput(kWidth, kHeight);
        GameObject* eye = GameObject::Create("Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<platform::Camera>();
        camera->SetBackgroundColor({0, 0, 0, 1});
    }

    // A mesh and a material are made for each object, so two Things do not share a material. Tests
    // that count shared draws build their objects themselves around one material.
    GameObject* Thing(const char* name, const glm::vec3& at, const glm::vec4& color, bool isStatic = false) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<platform::MeshRenderer>(Cube(), Unlit(color), isStatic);
        return object;
    }

    // The pixel of the image where the camera sees a world point.
    glm::ivec2 PixelOf(const glm::vec3& world) const {
        const glm::vec3 v = camera->WorldToViewportPoint(world);
        // The viewport counts y upwards and the image counts rows downwards, hence 1 - y. The
        // fraction is cut off: the world point (0, 0, 0), seen from the fixture's camera, gives
        // 0.5 * 320 = 160 and 0.5 * 180 = 90. The point must lie within the view, as nothing is
        // clamped here.
        return {static_cast<int>(v.x * kWidth), static_cast<int>((1.0f - v.y) * kHeight)};
    }

    glm::vec4 ColorAt(const platform::Image& image, const glm::vec3& world) const {
        const glm::ivec2 p = PixelOf(world);
        return image.Pixel(p.x, p.y);
    }

    testsupport::Harness game;
    // Declared after game, so it is destroyed first, while the world it was given still exists.
    // Keep this order.
    std::unique_ptr<platform::Renderer> renderer;
    // Not owned here: the component belongs to the camera's game object and goes with it.
    platform::Camera* camera = nullptr;
};

void ExpectColor(const glm::vec4& actual, const glm::vec4& expected, float tolerance = 0.03f) {
    // Three channels are compared and alpha is left out. The tolerance of 0.03 allows for some 7
    // of the 255 steps of a colour channel.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

TEST_F(RendererTest, DrawsWhatTheCameraSeesWherePerspectiveAndIdsPutIt) {
    // One cube is static and the other is not, so both ways of drawing are covered, in the picture
    // and in the ids.
    GameObject* red = Thing("Red", {-3, 0, 0}, {1, 0, 0, 1}, true);
    GameObject* blue = Thing("Blue", {3, 0, 0}, {0, 0, 1, 1});
    game.StepFrames(1);
    const platform::Image image = renderer->ReadPixels();
    ASSERT_EQ(image.Width(), kWidth);
    ExpectColor(ColorAt(image, {-3, 0, 0}), {1, 0, 0, 1});
    ExpectColor(ColorAt(image, {3, 0, 0}), {0, 0, 1, 1});
    ExpectColor(image.Pixel(kWidth / 2, 2), {0, 0, 0, 1});
    // +X is on the right of the picture.
    EXPECT_LT(PixelOf({-3, 0, 0}).x, kWidth / 2);

    // This draws the view again with objects in place of colours, so a pixel can be asked which
    // object it shows. Background answers with null.
    const platform::ObjectIdImage ids = renderer->RenderObjectIds(*camera);
    const glm::ivec2 r = PixelOf({-3, 0, 0}), b = PixelOf({3, 0, 0});
    EXPECT_EQ(ids.At(r.x, r.y), red);
    EXPECT_EQ(ids.At(b.x, b.y), blue);
    EXPECT_EQ(ids.At(kWidth / 2, 2), nullptr);
    // A cube is about 25 pixels wide at this distance and covers some 600, so 100 asks that a good
    // part of it be found without depending on exact edges.
    EXPECT_GT(ids.CountUnder(*red), 100);
}

TEST_F(RendererTest, MergesStaticFurnitureIntoOneDrawAndRemergesOnlyWhenItChanges) {
    std::vector<GameObject*> boxes;
    // One material for the whole row is what lets the boxes merge into a single draw.
    auto shared = Unlit({0.8f, 0.6f, 0.2f, 1});
    for (int i = 0; i < 30; ++i) {
        GameObject* box = GameObject::Create("Box");
        box->GetTransform().SetPosition({-4.5f + 0.3f * static_cast<float>(i), -2, 0});
        box->GetTransform().SetLocalScale(glm::vec3(0.2f));
        box->AddComponent<platform::MeshRenderer>(Cube(), shared, true);
        boxes.push_back(box);
    }
    game.StepFrames(3);
    // drawCalls speaks of the last frame alone, while staticRebuilds goes on counting. After three
    // frames they must both be 1: the boxes were merged in the first and reused after it.
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().staticRebuilds, 1);

    // Swapping one chair's look (the shop does) remerges once and shows at once.
    platform::MeshBuilder tall;
    // This box runs from y = 0 to 8. Under the object's scale of 0.2 it reaches 1.6 above the
    // object, where the old cube ended at 0.1.
    tall.Box({0, 4, 0}, {1, 8, 1});
    boxes[15]->GetComponent<platform::MeshRenderer>()->SetMesh(tall.Build());
    game.StepFrames(2);
    // Two frames but one more rebuild: the second frame must take the merged mesh again as it is.
    EXPECT_EQ(renderer->Stats().staticRebuilds, 2);
    // 1.2 above the box is inside the tall shape and well clear of the old one, so the colour
    // there proves that the new mesh is shown. Once the box is hidden, the same point must be
    // black.
    const glm::vec3 top = boxes[15]->GetTransform().Position() + glm::vec3(0, 1.2f, 0);
    ExpectColor(ColorAt(renderer->ReadPixels(), top), {0.8f, 0.6f, 0.2f, 1});

    // Hiding one is a change too.
    boxes[15]->SetActive(false);
    game.StepFrames(1);
    EXPECT_EQ(renderer->Stats().staticRebuilds, 3);
    ExpectColor(ColorAt(renderer->ReadPixels(), top), {0, 0, 0, 1});
}

TEST_F(RendererTest, MovingThingsOfOneMaterialShareADrawAndASwappedMaterialShows) {
    auto shared = Unlit({0, 1, 0, 1});
    std::vector<GameObject*> movers;
    for (int i = 0; i < 10; ++i) {
        GameObject* mover = GameObject::Create("Mover");
        mover->GetTransform().SetPosition({-4.0f + static_cast<float>(i), 2, 0});
        mover->GetTransform().SetLocalScale(glm::vec3(0.5f));
        mover->AddComponent<platform::MeshRenderer>(Cube(), shared);
        movers.push_back(mover);
    }
    game.StepFrames(1);
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    // Moved down, away from the row, so that the new colour is read where no other mover can cover
    // it.
    movers[3]->GetTransform().SetPosition({0, -2, 0});
    movers[3]->GetComponent<platform::MeshRenderer>()->SetMaterial(Unlit({1, 0, 1, 1}));
    game.StepFrames(1);
    // Nine movers still share a draw and the tenth, with its own material, takes another.
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
    ExpectColor(ColorAt(renderer->ReadPixels(), {0, -2, 0}), {1, 0, 1, 1});
}

TEST_F(RendererTest, AFarThingIsDrawnWithItsCoarseMeshAndANearOneWithItsOwn) {
    // The coarse copy is told apart by its colour here; in the game it is the same shape with fewer steps.
    platform::MeshBuilder fine, coarse;
    // The colour sits in the vertices and the material is white, so each mesh shows its own colour
    // and gives itself away.
    fine.SetColor({1, 0, 0, 1}).Box({0, 0, 0}, glm::vec3(1.0f));
    coarse.SetColor({0, 1, 0, 1}).Box({0, 0, 0}, glm::vec3(1.0f));
    auto mesh = fine.Build();
    // The cube's diagonal stands some 43 pixels high 10 m off and 21 pixels at 20 m.
    mesh->SetCoarse(coarse.Build(), 30.0f);
    GameObject* thing = GameObject::Create("Thing");
    thing->AddComponent<platform::MeshRenderer>(mesh, Unlit({1, 1, 1, 1}));
    game.StepFrames(1);
    ExpectColor(ColorAt(renderer->ReadPixels(), {0, 0, 0}), {1, 0, 0, 1});
    // One cube's worth of triangles: the coarse mesh replaces the fine one and is never drawn
    // along with it.
    EXPECT_EQ(renderer->Stats().triangles, 12);
    thing->GetTransform().SetPosition({0, 0, 10});
    game.StepFrames(1);
    ExpectColor(ColorAt(renderer->ReadPixels(), {0, 0, 10}), {0, 1, 0, 1});
    // Scaled up, the same distance is near enough again.
    thing->GetTransform().SetLocalScale(glm::vec3(2.0f));
    game.StepFrames(1);
    ExpectColor(ColorAt(renderer->ReadPixels(), {0, 0, 10}), {1, 0, 0, 1});
}

TEST_F(RendererTest, ASecondCameraDrawsItsLayerAboveTheInterface) {
    platform::Layers::Define(9, "Highlight");
    const int highlight = platform::Layers::NameToLayer("Highlight");
    // The main camera leaves the layer out. Otherwise the marked cube would be drawn under the
    // veil as well, and the picture would not tell which camera it came from.
    camera->SetCullingMask(~platform::Layers::Mask(highlight));
    Thing("Plain", {-3, 0, 0}, {1, 0, 0, 1});
    GameObject* marked = Thing("Marked", {3, 0, 0}, {0, 0, 1, 1});
    marked->SetLayer(highlight);

    GameObject* second = GameObject::Create("TutorialCamera");
    // It stands where the main camera stands, so ColorAt, which projects through the main camera,
    // finds the marked cube at the right pixel.
    second->GetTransform().SetPosition({0, 0, -10});
    auto* over = second->AddComponent<platform::Camera>();
    // Cameras and passes take their turns by depth. This one must come after kInterfaceDepth, or
    // the veil would cover the cube.
    over->SetDepth(20);
    // Clearing the colour as well would wipe out the veil and the scene below it. Clearing the
    // depth keeps the marked cube from being hidden by what was drawn before.
    over->SetClear(platform::CameraClear::DepthOnly);
    over->SetCullingMask(platform::Layers::Mask(highlight));
    // The interface: a grey veil over the whole frame.
    const auto pass = platform::RenderPasses::Add(game.World(), platform::RenderPasses::kInterfaceDepth,
                                                  [](const platform::PassTarget&) {
                                                      glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
                                                      glClear(GL_COLOR_BUFFER_BIT);
                                                  });
    game.StepFrames(1);
    platform::RenderPasses::Remove(game.World(), pass);
    const platform::Image image = renderer->ReadPixels();
    ExpectColor(ColorAt(image, {-3, 0, 0}), {0.5f, 0.5f, 0.5f, 1});
    // The plain cube is under the veil and reads grey, while the marked one keeps its pure blue on
    // top of it.
    ExpectColor(ColorAt(image, {3, 0, 0}), {0, 0, 1, 1});
    EXPECT_EQ(renderer->Stats().cameras, 2);
}

TEST_F(RendererTest, LightShadesFacesAndBlobShadowsDarkenTheFloor) {
    // 8 up, 8 back and tilted down by 45 degrees, the camera looks straight at the origin, so the
    // floor points on both sides of it are in view.
    camera->GetTransform().SetPosition({0, 8, -8});
    camera->GetTransform().SetEulerAngles({45, 0, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({90, 0, 0});  // straight down
    auto* light = sun->AddComponent<platform::Light>();
    // Both ambient colours are the same grey, so the ambient part does not vary with the way a
    // face looks.
    light->SetAmbient(glm::vec3(0.2f), glm::vec3(0.2f));
    GameObject* floor = GameObject::Create("Floor");
    platform::MeshBuilder plane;
    plane.Plane({0, 0, 0}, {20, 20});
    floor->AddComponent<platform::MeshRenderer>(plane.Build(), std::make_shared<platform::Material>(), true);
    GameObject* flier = GameObject::Create("Flier");
    // The flier has no mesh of its own. What darkens the floor below it at (2, 0, 0) can therefore
    // be nothing but the blob shadow.
    flier->GetTransform().SetPosition({2, 1.5f, 0});
    flier->AddComponent<platform::BlobShadow>(0.8f, 0.9f);
    game.StepFrames(1);
    const platform::Image image = renderer->ReadPixels();
    const glm::vec4 lit = ColorAt(image, {-3, 0, 0});
    const glm::vec4 shaded = ColorAt(image, {2, 0, 0});
    EXPECT_GT(lit.r, 0.8f);
    // The lit point lies five units away on the same floor, under the same light. Comparing the
    // two keeps the check free of the exact shade.
    EXPECT_LT(shaded.r, lit.r - 0.2f);
}

// A still view of the static part is copied back instead of drawn, and each
// change it shows is drawn again: every frame is the one a renderer that
// always draws it makes, pixel for pixel.
TEST_F(RendererTest, AStillStaticViewIsCopiedBackAndEveryChangeIsDrawnAgain) {
    // This renderer is the measure for the other: both draw the same world in the same StepFrames,
    // so a difference between their images comes from the kept layer.
    platform::Renderer drawing(game.World(), {platform::Antialiasing::Auto, 4, platform::StaticLayerUse::Off});
    drawing.SetOffscreenOutput(kWidth, kHeight);
    platform::Renderer keeping(game.World(), {platform::Antialiasing::Auto, 4, platform::StaticLayerUse::On});
    keeping.SetOffscreenOutput(kWidth, kHeight);
    // Were both to draw afresh or both to keep, the images would agree and prove nothing about
    // copying back.
    ASSERT_FALSE(drawing.KeepsStaticLayer());
    ASSERT_TRUE(keeping.KeepsStaticLayer());
    camera->GetTransform().SetPosition({0, 6, -8});
    camera->GetTransform().SetEulerAngles({35, 0, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({60, 20, 0});
    auto* light = sun->AddComponent<platform::Light>();
    GameObject* floor = GameObject::Create("Floor");
    platform::MeshBuilder plane;
    plane.Plane({0, 0, 0}, {20, 20});
    auto floorLook = std::make_shared<platform::Material>("Floor", glm::vec4(0.8f, 0.7f, 0.5f, 1));
    floor->AddComponent<platform::MeshRenderer>(plane.Build(), floorLook, true);
    GameObject* table = Thing("Table", {-2, 0.5f, 0}, {0.6f, 0.2f, 0.1f, 1}, true);
    GameObject* walker = Thing("Walker", {1, 0.5f, 0}, {0.1f, 0.4f, 0.9f, 1});

    // The steps build on one another, as no change is taken back. Moving the walker keeps the copy
    // valid because it is not part of the static layer; the changes marked false alter what that
    // layer shows.
    const struct {
        const char* change;
        std::function<void()> make;
        bool copiedBack;  // in the frame after the change
    } steps[] = {
        {"nothing, twice", [] {}, true},
        {"a moving thing moves", [&] { walker->GetTransform().SetPosition({0, 0.5f, 1}); }, true},
        {"the camera moves", [&] { camera->GetTransform().SetPosition({0.5f, 6, -8}); }, false},
        {"a static thing moves", [&] { table->GetTransform().SetPosition({-3, 0.5f, 0}); }, false},
        {"a merged look changes colour", [&] { floorLook->SetColor({0.3f, 0.7f, 0.5f, 1}); }, false},
        {"the light turns", [&] { sun->GetTransform().SetEulerAngles({50, 40, 0}); }, false},
        {"the light dims", [&] { light->SetIntensity(0.5f); }, false},
        {"the background changes", [&] { camera->SetBackgroundColor({0.2f, 0, 0, 1}); }, false},
        {"a static thing hides", [&] { table->SetActive(false); }, false},
    };
    // The view must have been still for some frames before the first step, or there would be
    // nothing kept to copy back.
    game.StepFrames(3);
    for (const auto& step : steps) {
        step.make();
        game.StepFrames(1);
        // The counter belongs to the last frame, so it is 0 or 1. A 1 after a change marked false
        // would mean that an outdated picture was shown.
        EXPECT_EQ(keeping.Stats().staticLayerRestores, step.copiedBack ? 1 : 0) << step.change;
        // The pixels are compared exactly, with no tolerance, so a stale edge or a shade off by
        // one step is found.
        EXPECT_TRUE(keeping.ReadPixels().Pixels() == drawing.ReadPixels().Pixels()) << step.change;
        game.StepFrames(2);  // still again: kept, then copied back
        EXPECT_EQ(keeping.Stats().staticLayerRestores, 1) << step.change;
        EXPECT_TRUE(keeping.ReadPixels().Pixels() == drawing.ReadPixels().Pixels()) << step.change;
    }
}

TEST_F(RendererTest, ParticlesShowWhilePlayingAndVanishWhenCleared) {
    GameObject* fx = GameObject::Create("Sparkles");
    platform::ParticleSettings s;
    s.burst = 40;
    // Without speed and with a life of 10 s, the particles stay within 0.2 of the origin. At a
    // size of 0.8 they cover the pixel that is read.
    s.speed = 0.0f;
    s.lifetime = 10.0f;
    s.shapeRadius = 0.2f;
    s.startSize = s.endSize = 0.8f;
    s.startColor = s.endColor = {1, 1, 0, 1};
    auto* particles = fx->AddComponent<platform::ParticleSystem>(s);
    particles->Play();
    game.StepFrames(1);
    EXPECT_GT(ColorAt(renderer->ReadPixels(), {0, 0, 0}).r, 0.5f);
    // Without true, the particles would live on for their 10 s and the next frame would still show
    // them.
    particles->Stop(true);
    game.StepFrames(1);
    ExpectColor(ColorAt(renderer->ReadPixels(), {0, 0, 0}), {0, 0, 0, 1});
}

}  // namespace
