// Draws the run's HUD over the restaurant mid-shift, writes it to run-hud.png
// in the build folder and checks that its parts are where they belong.
#include "app/RunHud.h"
#include "app/GameScene.h"
#include "app/WorldMarkers.h"
#include "platform/app/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"
#include "run/PlayerCombo.h"
#include "run/Poolers.h"
#include "run/PowerUpBar.h"
#include "run/RunFixture.h"
#include "run/ScoreText.h"
#include "ui/SlidingNumber.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class HudRender : public runtest::RunFixture {
protected:
    HudRender() : RunFixture(1.0f / 60.0f) {}

    void SetUp() override {
        ASSERT_TRUE(window.Open("hud", kWidth, kHeight, true));
        renderer = std::make_unique<platform::Renderer>(game.World());
        renderer->SetOffscreenOutput(kWidth, kHeight);
        ui = std::make_unique<platform::ui::UISystem>(game.World(), platform::ui::UIDrawing::ScreenPass);
        view = Tamri::GameScene::Build(game.World(), Tamri::Staging::None);
        restaurant->LuckyDayEffect = view.LuckyDayEffect;
        hud = Tamri::BuildRunHud(game.World(), *screen);
    }

    void TearDown() override {
        ui.reset();
        renderer.reset();
    }

    // The screen pixel at the centre of a HUD element, from the bottom left.
    glm::vec2 ScreenCentre(const platform::ui::RectTransform& rect) const {
        const auto corners = rect.CanvasCorners();
        return rect.RootCanvas()->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    }
    glm::vec4 At(glm::vec2 screen) const {
        return picture.Pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }

    platform::Window window;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<platform::ui::UISystem> ui;
    Tamri::GameScene view;
    platform::GameObject* hud = nullptr;
    platform::Image picture;
};

TEST_F(HudRender, AShiftUnderWayShowsItsHudAndItsMarkers) {
    restaurant->PlayGame();
    restaurant->CheckStopRoutine();
    restaurant->Queue.clear();
    data->StageMeta->blueprintspawnchance = {1, 1, 1, 1};
    std::vector<Tamri::Group*> groups;
    for (Tamri::Table* table : restaurant->Tables) {
        groups.push_back(
            table->SetGroup(table->Type == Tamri::Enum::Table::Small ? GroupType::Couple : GroupType::Family));
    }
    game.StepSeconds(1.2);
    groups[0]->Customers[0]->EatFood();
    groups[1]->SetTimer(0.4f);
    groups[2]->SetTimer(0.2f);
    for (Tamri::Customer* customer : groups[3]->Customers) customer->EatFood();
    screen->AddScore(1875);
    screen->PlayerCombo->CheckCombo();
    screen->PlayerCombo->CheckCombo();
    screen->PlayerCombo->CheckCombo();
    restaurant->ScoreTextPooler->GetObject()->Spawn(280, restaurant->Tables[4]->GetTransform().Position(), nullptr);
    restaurant->SpawnBlueprint(BlueprintType::LuckyDay, restaurant->Tables[6]->GetTransform().Position());
    restaurant->DecreaseHealth();
    game.StepSeconds(0.45);
    picture = renderer->ReadPixels();
    std::string error;
    ASSERT_TRUE(picture.WritePng("run-hud.png", &error)) << error;

    auto* markers = hud->GetComponentInChildren<Tamri::WorldMarkers>();
    EXPECT_GT(markers->Balloons().Used, 10u);
    EXPECT_EQ(markers->Bars().Used, 6u);
    EXPECT_EQ(markers->Scores().Used, 1u);
    EXPECT_EQ(markers->Blueprints().Used, 1u);

    // The first heart is red and the lost one is not; the full bar is teal.
    const glm::vec2 firstHeart =
        ScreenCentre(*screen->LifeToggle[0]->GetGameObject().GetComponent<platform::ui::RectTransform>());
    const glm::vec2 lostHeart =
        ScreenCentre(*screen->LifeToggle[2]->GetGameObject().GetComponent<platform::ui::RectTransform>());
    EXPECT_GT(At(firstHeart).r, 0.7f);
    EXPECT_LT(At(firstHeart).g, 0.4f);
    EXPECT_LT(At(lostHeart).r, 0.7f);
    // The score panel is dark behind its light number.
    const glm::vec2 score =
        ScreenCentre(*screen->ScoreSliding->GetGameObject().GetComponent<platform::ui::RectTransform>());
    EXPECT_LT(At(score + glm::vec2(-100, 25)).r, 0.35f);
    const glm::vec2 bar = ScreenCentre(screen->PowerUpBar->BarImage->GetRectTransform());
    const glm::vec4 fill = At(bar + glm::vec2(-150, 0));
    EXPECT_GT(fill.g, fill.r + 0.3f);
}

}  // namespace
