/*
 * Builds the game's scene in a test world, draws it off screen and judges the picture, both by its
 * colours and by which object covers each pixel. The fixture opens the GL context, reads the
 * room's layout and leaves it to each test to call Build with the staging it wants. Build also
 * takes one object-id picture from the main camera, and SeenAt looks world points up in it, so
 * expected places come from the layout and seen ones from the drawing. That picture is a snapshot:
 * a test that moves the camera has to render a new one.
 */
#include "app/GameScene.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/GlTestContext.h"
#include "run/CameraRig.h"
#include "run/RoomLayout.h"
#include "run/models/ModelParts.h"
#include "run/models/TableModels.h"
#include "run/models/WaiterModel.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::GameObject;

// The output size and the viewport-to-pixel sums share these two numbers, and the sampling steps
// of 2, 4 and 8 divide both evenly.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

class GameSceneRender : public ::testing::Test {
protected:
    // This work is in SetUp and not in a constructor because a fatal assertion returns from its
    // function, which a constructor does not allow. The context has to exist before the renderer
    // is made.
    void SetUp() override {
        ASSERT_TRUE(rendertest::OpenGlContext());
        renderer = std::make_unique<platform::Renderer>(game.World());
        renderer->SetOffscreenOutput(kWidth, kHeight);
        const auto text = platform::TextAsset::Load(platform::AssetSource::Default(), "scenes/Restaurant")->Text();
        room = Tamri::RoomLayout::FromJson(text);
        look = Tamri::RoomLayout::FromJson(text);
    }

    // The object ids are taken after two frames have run, so they show the scene as those frames
    // left it. They are not refreshed afterwards.
    void Build(Tamri::Staging staging) {
        scene = Tamri::GameScene::Build(game.World(), staging);
        game.StepFrames(2);
        ids = renderer->RenderObjectIds(*scene.MainCamera);
    }

    // The object drawn where the main camera sees a world point.
    GameObject* SeenAt(const glm::vec3& world) const {
        // Viewport coordinates run from 0 to 1 with y upwards, while picture rows count from the
        // top, hence the flip: (0.25, 0.75) becomes column 160, row 90. A z of zero or less would
        // put the point behind the camera, where x and y mean nothing.
        const glm::vec3 v = scene.MainCamera->WorldToViewportPoint(world);
        EXPECT_GT(v.z, 0.0f);
        const int x = static_cast<int>(v.x * kWidth), y = static_cast<int>((1.0f - v.y) * kHeight);
        EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << "outside the picture";
        return x >= 0 && x < kWidth && y >= 0 && y < kHeight ? ids.At(x, y) : nullptr;
    }

    // A hit on a part counts for its whole figure. Background or an owner that was never built
    // gives null and so false, which fails the expectation instead of crashing.
    static bool Under(const GameObject* seen, const GameObject* owner) {
        return seen && owner && (seen == owner || seen->IsChildOf(*owner));
    }

    // Declared first so that it is destroyed last: the renderer below was made with this harness's
    // world.
    testsupport::Harness game;
    std::unique_ptr<platform::Renderer> renderer;
    Tamri::RoomLayout room;
    Tamri::RoomLayout look;
    Tamri::GameScene scene;
    platform::ObjectIdImage ids;
};

TEST_F(GameSceneRender, TheRestaurantCameraShowsTheRoomWhereTheLayoutPutsIt) {
    Build(Tamri::Staging::None);
    EXPECT_EQ(scene.Rig->Position(), Tamri::Enum::CameraPosition::Restaurant);
    for (size_t i = 0; i < room.Tables.size(); ++i) {
        const glm::vec3 top = room.Tables[i].Position + glm::vec3(0.0f, Tamri::TableModels::kTopHeight, -0.2f);
        EXPECT_TRUE(Under(SeenAt(top), scene.Tables[i])) << "table " << i;
    }
    for (const auto& stand : look.Stands) {
        // A stand may have several models, of which only the active ones are shown, so a hit on
        // one of those is what counts.
        const auto& models = scene.StandModels[static_cast<size_t>(stand.Side)];
        const GameObject* seen = SeenAt(stand.Position + glm::vec3(0, 0.6f, -0.6f));
        const bool onShownModel = std::any_of(models.begin(), models.end(), [&](const auto& entry) {
            return entry.second->ActiveInHierarchy() && Under(seen, entry.second);
        });
        EXPECT_TRUE(onShownModel) << "stand " << EnumName(stand.Side);
        for (const glm::vec3& place : stand.Places) {
            // Only that something is drawn at a plate's place matters here, not which object it
            // is.
            EXPECT_NE(SeenAt(place + glm::vec3(0, 0.03f, 0)), nullptr);
        }
    }
    EXPECT_TRUE(Under(SeenAt(look.Bin + glm::vec3(0, 0.5f, 0)), scene.Bin));
    EXPECT_TRUE(Under(SeenAt(room.Door.Position + glm::vec3(0.1f, 1.2f, 0)), scene.Door));
    EXPECT_TRUE(Under(SeenAt(scene.Waiter->GetTransform().Position() + glm::vec3(0, 1.0f, 0)), scene.Waiter));
    // Merged furniture and batched figures: a handful of draws for the whole room.
    EXPECT_LE(renderer->Stats().drawCalls, 8);
}

TEST_F(GameSceneRender, TheSampleShiftIsAFullColourfulPictureWithItsCustomersInPlace) {
    Build(Tamri::Staging::Sample);
    const platform::Image image = renderer->ReadPixels();
    std::set<std::uint32_t> colours;
    double sum = 0, squares = 0;
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            const glm::vec4 p = image.Pixel(x, y);
            // Each channel is cut to 4 bits and packed into 12, so that faint shading does not
            // pass for a new colour: (1, 0.5, 0) gives 15, 7 and 0, that is 0xF70.
            colours.insert(static_cast<std::uint32_t>(p.r * 15) << 8 | static_cast<std::uint32_t>(p.g * 15) << 4 |
                           static_cast<std::uint32_t>(p.b * 15));
            const double l = 0.3 * p.r + 0.6 * p.g + 0.1 * p.b;
            sum += l;
            squares += l * l;
        }
    }
    const double n = (kWidth / 4) * (kHeight / 4);
    EXPECT_GT(colours.size(), 60u) << "not blank, not one flat colour";
    // The mean of the squares less the square of the mean is the variance of the brightness. 0.005
    // is a spread of about 0.07 on a scale from 0 to 1, taken over 160 by 90 samples.
    EXPECT_GT(squares / n - (sum / n) * (sum / n), 0.005) << "contrast";
    ASSERT_FALSE(scene.Customers.empty());
    for (GameObject* customer : scene.Customers) {
        const glm::vec3 head = customer->Find("Body/Upper")->GetTransform().Position();
        // The head stands well above the hips of a seated figure.
        const glm::vec3 hips = customer->Find("Body/LeftLeg")->GetTransform().Position();
        const glm::vec3 crown = hips + glm::vec3(0, 0.55f, 0);
        // One of the two points is enough, since furniture or another figure may cover the other.
        EXPECT_TRUE(Under(SeenAt(crown), customer) || Under(SeenAt(head + glm::vec3(0, 1.0f, 0)), customer))
            << customer->Name();
    }
    ASSERT_NE(scene.Obstacle, nullptr);
    EXPECT_TRUE(Under(SeenAt(scene.Obstacle->GetTransform().Position() + glm::vec3(0, 0.8f, 0)), scene.Obstacle));
}

TEST_F(GameSceneRender, LuckyDaySparklesWaitForThePowerUpAndThenFillTheRoom) {
    Build(Tamri::Staging::None);
    ASSERT_NE(scene.LuckyDayEffect, nullptr);
    EXPECT_FALSE(scene.LuckyDayEffect->IsAlive());
    const platform::Image before = renderer->ReadPixels();
    // With a duration of 3 seconds, the look after 1 second falls inside the effect, and the 4
    // seconds stepped at the end carry it to 5, when the last particles must be gone too.
    scene.LuckyDayEffect->SetDuration(3.0f);
    scene.LuckyDayEffect->Play();
    renderer->SetEnabled(false);  // only the frames looked at are drawn
    game.StepSeconds(1.0);
    ASSERT_GT(scene.LuckyDayEffect->Particles().size(), 20u);
    for (const platform::Particle& p : scene.LuckyDayEffect->Particles()) {
        EXPECT_TRUE(p.position.x >= look.RoomMin.x && p.position.x <= look.RoomMax.x);
        // The room's bounds are floor vectors, so their y holds the world's z.
        EXPECT_TRUE(p.position.z >= look.RoomMin.y && p.position.z <= look.RoomMax.y);
    }
    renderer->SetEnabled(true);
    renderer->Render();
    const platform::Image during = renderer->ReadPixels();
    int changed = 0;
    for (int y = 0; y < kHeight; y += 2) {
        // Each comparison adds 0 or 1, so this counts changed samples. Of the 320 by 180 taken,
        // 300 are about half a percent.
        for (int x = 0; x < kWidth; x += 2) changed += glm::length(during.Pixel(x, y) - before.Pixel(x, y)) > 0.1f;
    }
    EXPECT_GT(changed, 300) << "golden stars show on the floor";
    renderer->SetEnabled(false);
    game.StepSeconds(4.0);
    EXPECT_FALSE(scene.LuckyDayEffect->IsAlive());
}

TEST_F(GameSceneRender, EveryCameraViewShowsTheRoom) {
    Build(Tamri::Staging::FullHouse);
    for (const auto& [position, name] : Tamri::EnumValues<Tamri::Enum::CameraPosition>()) {
        scene.Rig->Snap(position);
        game.StepFrames(1);
        // The ids kept by Build belong to the first view, so each position is drawn anew after a
        // frame has run with the rig in place.
        const platform::ObjectIdImage view = renderer->RenderObjectIds(*scene.MainCamera);
        int drawn = 0;
        for (int y = 0; y < kHeight; y += 8) {
            for (int x = 0; x < kWidth; x += 8) drawn += view.At(x, y) != nullptr;
        }
        // 80 by 45 samples make 3600, so more than 1800 of them must show an object.
        EXPECT_GT(drawn, (kWidth / 8) * (kHeight / 8) / 2) << name << " shows mostly background";
    }
}

// What the waiter carries decides every move, so each carried plate must read
// at a glance: at 720p it stands at least 14 pixels high and 20 wide.
TEST_F(GameSceneRender, TheWaitersCarriedPlatesAreBigEnoughToRead) {
    Build(Tamri::Staging::Sample);
    for (auto side : {Tamri::Enum::FoodDirection::Left, Tamri::Enum::FoodDirection::Right}) {
        const GameObject* dish = Tamri::WaiterModel::Hand(*scene.Waiter, side)->Find(Tamri::ModelParts::Dish);
        ASSERT_TRUE(dish->ActiveInHierarchy());
        // The box starts inside out, so a dish that is never seen gives a height of -1 - 360 + 1 =
        // -360 and fails. Every pixel is visited, because a dish is only a few pixels high and a
        // coarser step would misjudge its edges.
        int top = kHeight, bottom = -1, left = kWidth, right = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (!Under(ids.At(x, y), dish)) continue;
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        // The factor is 2 here, so the limits come to 7 rows and 10 columns of this picture.
        const float toHd = 720.0f / kHeight;
        EXPECT_GE((bottom - top + 1) * toHd, 14.0f) << EnumName(side);
        EXPECT_GE((right - left + 1) * toHd, 20.0f) << EnumName(side);
    }
}

}  // namespace
