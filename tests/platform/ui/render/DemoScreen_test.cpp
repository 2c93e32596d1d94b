// Draws the interface sampler through the renderer's interface pass, writes
// it to ui-demo.png in the build folder and checks a few of its pixels.
#include "platform/app/Window.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/render/DemoScreen.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace platform::ui;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class DemoScreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Open("interface", kWidth, kHeight, true));
        renderer = std::make_unique<platform::Renderer>(harness.World());
        renderer->SetOffscreenOutput(kWidth, kHeight);
        ui = std::make_unique<UISystem>(harness.World(), UIDrawing::ScreenPass);
        demo = DemoScreen::Build();
    }

    void TearDown() override {
        ui.reset();
        renderer.reset();
    }

    glm::vec2 ScreenCentre(const char* path) const {
        platform::GameObject* object = demo->Find(path);
        EXPECT_NE(object, nullptr) << path;
        const RectTransform& rect = *object->GetComponent<RectTransform>();
        const auto corners = rect.CanvasCorners();
        return rect.RootCanvas()->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    }

    // Screen points run from the bottom; the picture's rows from the top.
    glm::vec4 At(glm::vec2 screen) const {
        return picture.Pixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }

    platform::Window window;
    testsupport::Harness harness;
    platform::ScriptedInput input{harness.World()};
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<UISystem> ui;
    platform::GameObject* demo = nullptr;
    platform::Image picture;
};

TEST_F(DemoScreenRender, EveryWidgetKindIsDrawn) {
    const glm::vec2 pressed = ScreenCentre("ControlsPanel/PressedButton");
    input.MouseDown(pressed);
    harness.StepFrames(2);
    demo->Find("ListPanel/ScrollView")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.6f);
    harness.StepFrames(2);
    picture = renderer->ReadPixels();
    std::string error;
    ASSERT_TRUE(picture.WritePng("ui-demo.png", &error)) << error;

    // The pressed button is darker than the one at rest; the locked one is grey.
    const glm::vec2 offset(-60, 0);
    const glm::vec4 rest = At(ScreenCentre("ControlsPanel/PlayButton") + offset);
    const glm::vec4 held = At(pressed + offset);
    const glm::vec4 locked = At(ScreenCentre("ControlsPanel/LockedButton") + offset);
    EXPECT_GT(rest.r, 0.8f);
    EXPECT_LT(held.r, rest.r - 0.1f);
    EXPECT_LT(std::abs(locked.r - locked.b), 0.15f);

    // Filled clockwise from the top, 70 % leaves the top left of the coin dimmed (grey, not gold).
    const glm::vec2 coin = ScreenCentre("TextPanel/CoinFill");
    EXPECT_GT(At(coin + glm::vec2(-20, 20)).b, At(coin + glm::vec2(20, 20)).b + 0.2f);

    // The horizontal fill stops at 65 % of its bar.
    const glm::vec2 bar = ScreenCentre("TextPanel/BarBack/BarFill");
    EXPECT_GT(At(bar + glm::vec2(-188 * 0.5f + 188 * 0.6f, 0)).g, 0.6f);
    EXPECT_LT(At(bar + glm::vec2(-188 * 0.5f + 188 * 0.7f, 0)).g, 0.5f);

    // Rows scrolled out of the viewport are clipped at its edge: the dark frame shows there.
    const glm::vec4 frame = At(ScreenCentre("ListPanel/ScrollView") + glm::vec2(0, 205));
    EXPECT_LT(frame.r, 0.3f);
    EXPECT_LT(frame.g, 0.3f);
}

TEST_F(DemoScreenRender, InterfaceDrawsOverTheMainCamera) {
    platform::GameObject* eye = platform::GameObject::Create("Camera");
    eye->SetTag(platform::Camera::kMainCameraTag);
    eye->AddComponent<platform::Camera>()->SetBackgroundColor({0, 0, 1, 1});
    platform::GameObject::Destroy(demo);
    harness.StepFrames(2);
    picture = renderer->ReadPixels();
    EXPECT_EQ(At({640, 360}), glm::vec4(0, 0, 1, 1));
    DemoScreen::Build();
    harness.StepFrames(1);
    picture = renderer->ReadPixels();
    EXPECT_NE(At({640, 360}), glm::vec4(0, 0, 1, 1));
}

}  // namespace
