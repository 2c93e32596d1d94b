// Draws the run's HUD over the restaurant mid-shift, writes it to run-hud.png
// in the build folder and checks that its parts are where they belong.
#include "app/RunHud.h"
#include "app/GameScene.h"
#include "app/WorldMarkers.h"
#include "platform/app/Window.h"
#include "platform/render/Camera.h"
#include "platform/input/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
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

// The comparisons are strict, so panels that share only an edge do not overlap: 0 to 10 and 10 to
// 20 are apart.
bool Overlap(const platform::ui::Rect& a, const platform::ui::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class HudRender : public runtest::RunFixture {
protected:
    HudRender() : RunFixture(1.0f / 60.0f) {}

    void SetUp() override {
        // The window comes first because drawing needs its graphics context. If it does not open,
        // the assertion ends SetUp and GoogleTest skips the test body.
        ASSERT_TRUE(window.Open("hud", kWidth, kHeight, true));
        renderer = std::make_unique<platform::Renderer>(game.World());
        // Drawing to an offscreen picture of a set size keeps the pixel positions used by the
        // tests independent of the real window.
        renderer->SetOffscreenOutput(kWidth, kHeight);
        ui = std::make_unique<platform::ui::UISystem>(game.World(), platform::ui::UIDrawing::ScreenPass);
        view = Tamri::GameScene::Build(game.World(), Tamri::Staging::None);
        restaurant->LuckyDayEffect = view.LuckyDayEffect;
        hud = Tamri::BuildRunHud(game.World(), *screen);
    }

    // The drawing objects are released here, while the window and the world they were made with
    // still exist. After a failed SetUp the pointers are empty and resetting them does nothing.
    void TearDown() override {
        ui.reset();
        renderer.reset();
    }

    // The screen pixel at the centre of a HUD element, from the bottom left.
    glm::vec2 ScreenCentre(const platform::ui::RectTransform& rect) const {
        // Corners 0 and 2 lie opposite each other, so their average is the centre whatever the
        // pivot.
        const auto corners = rect.CanvasCorners();
        return rect.RootCanvas()->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    }
    // Screen positions count from the bottom and picture rows from the top, so y = 0 reads row
    // 719. It reads `picture`, which must have been filled by ReadPixels() first.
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
    // From here the groups are put into different states, so that one picture shows many cases:
    // one customer served in the first group, two groups with shortened patience and a fourth
    // group served completely.
    groups[0]->Customers[0]->EatFood();
    groups[1]->SetTimer(0.4f);
    groups[2]->SetTimer(0.2f);
    for (Tamri::Customer* customer : groups[3]->Customers) customer->EatFood();
    // Enough to fill the power-up bar, whose colour is checked below.
    screen->AddScore(1875);
    screen->PlayerCombo->CheckCombo();
    screen->PlayerCombo->CheckCombo();
    screen->PlayerCombo->CheckCombo();
    restaurant->ScoreTextPooler->GetObject()->Spawn(280, restaurant->Tables[4]->GetTransform().Position(), nullptr);
    restaurant->SpawnBlueprint(BlueprintType::LuckyDay, restaurant->Tables[6]->GetTransform().Position());
    // Takes one life, so the third heart is out and can be compared with the first.
    restaurant->DecreaseHealth();
    // Long enough for the markers to be laid out and drawn, short enough for the score pop-up to
    // be still there.
    game.StepSeconds(0.45);
    picture = renderer->ReadPixels();
    std::string error;
    ASSERT_TRUE(picture.WritePng("run-hud.png", &error)) << error;

    auto* markers = hud->GetComponentInChildren<Tamri::WorldMarkers>();
    EXPECT_GT(markers->Balloons().Used, 10u);
    // Every table has a group, but the one whose customers have all been served no longer shows a
    // patience bar.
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
    // Sampled 100 pixels left of and 25 above the centre, so as to hit the panel and not a digit.
    EXPECT_LT(At(score + glm::vec2(-100, 25)).r, 0.35f);
    // The score pop-up's number stands on a dark backing, not on the bare cream floor.
    const Tamri::WorldMarkers::Marker& popUp = markers->Scores().Markers[0];
    // The label's width is in canvas units, and the scale factor turns it into pixels: 60 units at
    // a scale of 1.5 are 90 pixels, so half is 45 and the samples lie 51 from the centre.
    const float halfNumber = popUp.Label->PreferredWidth() * 0.5f * popUp.Rect->RootCanvas()->ScaleFactor();
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec4 beside = At(ScreenCentre(*popUp.Rect) + glm::vec2(side * (halfNumber + 6), 0));
        // A weighted brightness in which green counts most, as it does for the eye. A light floor
        // would come out far above 0.45.
        EXPECT_LT(0.3f * beside.r + 0.59f * beside.g + 0.11f * beside.b, 0.45f) << "beside the number, side " << side;
    }
    const glm::vec2 bar = ScreenCentre(screen->PowerUpBar->BarImage->GetRectTransform());
    // Taken 150 pixels left of the middle, away from the centre of the bar. Teal has much more
    // green than red, which tells the fill from a grey or white background.
    const glm::vec4 fill = At(bar + glm::vec2(-150, 0));
    EXPECT_GT(fill.g, fill.r + 0.3f);
}

// Every landscape window from 4:3 to 21:9, and a window later resized narrower
// or upright (the game starts in landscape only): the camera shows the door,
// both side walls and the back wall whole, and no HUD panel covers another,
// leaves the screen or hides a stand's sign.
TEST_F(HudRender, EveryWindowShapeShowsTheWholeRoomUnderAHudThatCoversNoSign) {
    const std::vector<glm::ivec2> shapes = {{1024, 768}, {1280, 800}, {1280, 720}, {1920, 800},
                                            {2520, 1080}, {1000, 800}, {720, 1280}};
    const std::vector<glm::vec3> roomPoints = {
        {-8.0f, 0.0f, -3.8f}, {-8.0f, 2.2f, -2.2f},  // the door's frame in the left wall
        {8.0f, 0.0f, -3.8f},  {-8.0f, 3.0f, 6.5f}, {8.0f, 3.0f, 6.5f},
    };
    const std::vector<glm::vec3> signs = {{-3.6f, 3.1f, 5.3f}, {4.05f, 3.1f, 5.3f}};
    const std::vector<std::string> panels = {"ScorePanel", "LevelPanel", "Lives", "PowerUpBar", "Combo"};
    auto* canvas = hud->GetComponent<platform::ui::Canvas>();
    for (const glm::ivec2 shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y));
        // The screen size and the output size have to change together, and the frame after them
        // lets the camera and the HUD adapt before anything is measured.
        platform::Screen::Set(shape.x, shape.y, 0);
        renderer->SetOffscreenOutput(shape.x, shape.y);
        game.StepFrames(1);
        for (const glm::vec3& point : roomPoints) {
            const glm::vec3 v = view.MainCamera->WorldToViewportPoint(point);
            // The viewport runs from 0 to 1 on both axes, so a point strictly between them is
            // inside the picture.
            EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)
                << "(" << point.x << ", " << point.y << ", " << point.z << ") at " << v.x << ", " << v.y;
        }
        std::vector<platform::ui::Rect> boxes;
        const platform::ui::Rect screenRect = canvas->CanvasRect();
        for (const std::string& name : panels) {
            const platform::GameObject* object = hud->Find(name);
            ASSERT_NE(object, nullptr) << name;
            const auto corners = object->GetComponent<platform::ui::RectTransform>()->CanvasCorners();
            const platform::ui::Rect box{corners[0], corners[2]};
            EXPECT_TRUE(screenRect.Contains(box.min) && screenRect.Contains(box.max)) << name << " leaves the screen";
            // The boxes are added in the order of `panels`, so boxes[i] is the box of panels[i].
            // Each panel is compared with those before it, which covers every pair once.
            for (size_t i = 0; i < boxes.size(); ++i) EXPECT_FALSE(Overlap(box, boxes[i])) << name << " over " << panels[i];
            for (const glm::vec3& sign : signs) {
                const glm::vec3 v = view.MainCamera->WorldToViewportPoint(sign);
                // The sign is a point in the room, so it is projected by the camera and then
                // turned into canvas units, the units of the panel's box.
                EXPECT_FALSE(box.Contains(canvas->ViewportToCanvas({v.x, v.y}))) << name << " covers a stand's sign";
            }
            boxes.push_back(box);
        }
        // Drawn where it is laid out: the score's white digits show inside the number's box.
        const platform::Image shot = renderer->ReadPixels();
        const auto number = screen->ScoreSliding->Text->GetRectTransform().CanvasCorners();
        const glm::vec2 low = canvas->CanvasToScreen(number[0]), high = canvas->CanvasToScreen(number[2]);
        int white = 0;
        // The box is cut to the picture's limits so that no pixel outside it is read, and the row
        // is flipped as in At(), here with the height of the present shape.
        for (int y = std::max(0, static_cast<int>(low.y)); y < std::min(shape.y, static_cast<int>(high.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(low.x)); x < std::min(shape.x, static_cast<int>(high.x)); ++x) {
                const glm::vec4 c = shot.Pixel(x, shape.y - 1 - y);
                // All three channels must be bright, so coloured or grey pixels do not count; the
                // true or false result adds 1 or 0.
                white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            }
        }
        EXPECT_GT(white, 20) << "the score's digits are not drawn in their place";
    }
    // The screen size is shared by the process, so without this a later test would still see 720
    // by 1280.
    platform::Screen::Reset();
}

}  // namespace
