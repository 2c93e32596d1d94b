// The drawn stands in a started shift: a plate taken leaves its place on the
// counter bare until the refill lands, while the waiter carries the dish.
// Writes the moment after the take to stands.png in the build folder.
#include "app/GameScene.h"
#include "app/GameScreen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlTestContext.h"
#include "platform/render/Renderer.h"
#include "player/DataSelf.h"
#include "run/FoodStandController.h"
#include "run/FoodStandModel.h"
#include "run/NodeFoodStand.h"
#include "run/PlayerController.h"
#include "run/PlayerModel.h"
#include "run/Restaurant.h"
#include "app/RunScene.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using Side = Tamri::Enum::FoodDirection;

// Both the size of the offscreen picture and the scale SeenAt uses to find a pixel, so the two
// cannot drift apart.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class StandsRender : public ::testing::Test {
protected:
    void SetUp() override {
        // Placed in SetUp, not in a constructor, because a fatal failure here makes the test body
        // be skipped when there is no OpenGL context.
        ASSERT_TRUE(rendertest::OpenGlContext());
        renderer = std::make_unique<platform::Renderer>(game.World());
        renderer->SetOffscreenOutput(kWidth, kHeight);
        testsupport::NewPlayer().Inventory = {{ItemType::StandNational, "SN01"},
                                                       {ItemType::StandInternational, "SI03"}};
        view = Tamri::GameScene::Build(game.World(), Tamri::Staging::Run);
        scene = Tamri::RunScene::Build(game.World(), view.Waiter, view.Bin, view.StandModels);
        scene.StartShift();
        scene.Restaurant->CheckStopRoutine();  // nobody comes in
        game.StepFrames(2);
    }

    // The object drawn where the main camera sees a world point.
    GameObject* SeenAt(const glm::vec3& world) {
        const platform::ObjectIdImage ids = renderer->RenderObjectIds(*view.MainCamera);
        const glm::vec3 v = view.MainCamera->WorldToViewportPoint(world);
        // Viewport y grows upwards while image rows count from the top, hence the flip: a point
        // seen at (0.5, 0.25) is read at pixel (640, 540). The point has to lie inside the view.
        return ids.At(static_cast<int>(v.x * kWidth), static_cast<int>((1.0f - v.y) * kHeight));
    }
    glm::vec3 PlaceNode(const Tamri::FoodStandController& stand, bool isLeft) const {
        for (Tamri::BaseNode* node : scene.Restaurant->Nodes) {
            auto* facing = dynamic_cast<Tamri::NodeFoodStand*>(node);
            if (facing && facing->FoodStand == &stand && facing->IsLeft == isLeft)
                return node->GetTransform().Position();
        }
        // Throws instead of returning some default position, which would put the waiter at a wrong
        // spot without a hint.
        throw std::runtime_error("no node faces that place");
    }
    static bool Under(const GameObject* seen, const GameObject* owner) {
        // Null means that nothing was drawn at the pixel. Children count as well, since the
        // visible mesh may hang below the plate's object.
        return seen && (seen == owner || seen->IsChildOf(*owner));
    }

    // Must stay above the renderer and the scenes: members are destroyed in reverse order, and
    // those work on its world.
    testsupport::Harness game{1.0f / 60.0f};
    std::unique_ptr<platform::Renderer> renderer;
    Tamri::GameScene view;
    Tamri::RunScene scene;
};

TEST_F(StandsRender, ATakenPlateLeavesItsPlaceBareUntilTheRefillLands) {
    Tamri::FoodStandController& pizza = *scene.Restaurant->FoodStands[static_cast<size_t>(Side::Right)];
    // Index 1 is the place that TryTakeFood(false) empties below; the two have to agree.
    GameObject* place = pizza.Model->Foods[1];
    // Raised by 0.04 to aim at the dish and not at the counter's surface.
    const glm::vec3 dish = place->GetTransform().Position() + glm::vec3(0, 0.04f, 0);
    // Shows that the aim is right; without it the later check for a bare place could pass by
    // looking elsewhere.
    EXPECT_TRUE(Under(SeenAt(dish), place));

    const auto [food, taken] = pizza.TryTakeFood(false);
    ASSERT_TRUE(taken);
    scene.Player->Move(Tamri::Enum::SelectDirection::Left, PlaceNode(pizza, false));
    scene.Player->Model->ResetCatchUp();  // there at once, not skated to
    // The stand's take empties the place, but the waiter's hands are filled by this separate call.
    scene.Player->TakePlate(food, Tamri::Enum::SelectDirection::Up);
    game.StepSeconds(0.5);
    EXPECT_FALSE(Under(SeenAt(dish), place));
    renderer->Render();
    std::string error;
    EXPECT_TRUE(renderer->ReadPixels().WritePng("stands.png", &error)) << error;

    // 0.5 + 2.6 = 3.1 s since the take, just past the 3 s of cooking at the first level.
    game.StepSeconds(2.6);
    EXPECT_TRUE(Under(SeenAt(dish), place)) << "cooked again";
}

}  // namespace
