// Draws the interface sampler offscreen, writes it to ui-demo.png in the build
// folder and checks a few of its pixels.
#include "platform/app/Window.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/demo/DemoScreen.h"
#include "support/Harness.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <vector>

namespace {

using namespace platform::ui;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Picture {
    std::vector<std::uint8_t> rgba;  // rows from the top

    glm::vec4 At(glm::vec2 screen) const {
        const int x = static_cast<int>(screen.x);
        const int y = kHeight - 1 - static_cast<int>(screen.y);
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
};

class DemoScreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        // The masks need a stencil buffer in the window.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        ASSERT_TRUE(window.Open("interface", kWidth, kHeight, true));
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    glm::vec2 ScreenCentre(const char* path) {
        platform::GameObject* object = demo->Find(path);
        EXPECT_NE(object, nullptr) << path;
        RectTransform& rect = *object->GetComponent<RectTransform>();
        const auto corners = rect.CanvasCorners();
        return rect.RootCanvas()->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    }

    Picture Draw() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ui.Draw(kWidth, kHeight);
        Picture picture{std::vector<std::uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4)};
        std::vector<std::uint8_t> bottomUp(picture.rgba.size());
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        for (int y = 0; y < kHeight; ++y) {
            std::copy_n(&bottomUp[static_cast<size_t>(kHeight - 1 - y) * kWidth * 4], kWidth * 4,
                        &picture.rgba[static_cast<size_t>(y) * kWidth * 4]);
        }
        return picture;
    }

    platform::Window window;
    testsupport::Harness harness;
    platform::ScriptedInput input{harness.World()};
    UISystem ui{harness.World(), UIDrawing::External};
    platform::GameObject* demo = DemoScreen::Build();
};

TEST_F(DemoScreenRender, EveryWidgetKindIsDrawn) {
    const glm::vec2 pressed = ScreenCentre("ControlsPanel/PressedButton");
    input.MouseDown(pressed);
    harness.StepFrames(2);
    demo->Find("ListPanel/ScrollView")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.6f);
    harness.StepFrames(2);
    const Picture picture = Draw();
    ASSERT_TRUE(stbi_write_png("ui-demo.png", kWidth, kHeight, 4, picture.rgba.data(), kWidth * 4));

    // The pressed button is darker than the one at rest; the locked one is grey.
    const glm::vec2 offset(-60, 0);
    const glm::vec4 rest = picture.At(ScreenCentre("ControlsPanel/PlayButton") + offset);
    const glm::vec4 held = picture.At(pressed + offset);
    const glm::vec4 locked = picture.At(ScreenCentre("ControlsPanel/LockedButton") + offset);
    EXPECT_GT(rest.r, 0.8f);
    EXPECT_LT(held.r, rest.r - 0.1f);
    EXPECT_LT(std::abs(locked.r - locked.b), 0.15f);

    // Filled clockwise from the top, 70 % leaves the top left of the coin dimmed (grey, not gold).
    const glm::vec2 coin = ScreenCentre("TextPanel/CoinFill");
    const glm::vec4 filled = picture.At(coin + glm::vec2(20, 20));
    const glm::vec4 unfilled = picture.At(coin + glm::vec2(-20, 20));
    EXPECT_GT(unfilled.b, filled.b + 0.2f);

    // The horizontal fill stops at 65 % of its bar.
    const glm::vec2 bar = ScreenCentre("TextPanel/BarBack/BarFill");
    EXPECT_GT(picture.At(bar + glm::vec2(-188 * 0.5f + 188 * 0.6f, 0)).g, 0.6f);
    EXPECT_LT(picture.At(bar + glm::vec2(-188 * 0.5f + 188 * 0.7f, 0)).g, 0.5f);

    // Rows scrolled out of the viewport are clipped at its edge: the dark frame shows there.
    const glm::vec2 view = ScreenCentre("ListPanel/ScrollView");
    const glm::vec4 frame = picture.At(view + glm::vec2(0, 205));
    EXPECT_LT(frame.r, 0.3f);
    EXPECT_LT(frame.g, 0.3f);
}

}  // namespace
