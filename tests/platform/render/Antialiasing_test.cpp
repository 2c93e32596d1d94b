// The antialiasing each renderer chooses, and what each way does to a
// picture: the steps along a slanted edge are smoothed, flat paint and the
// interface drawn over the scene stay exactly as drawn.
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/render/Antialiasing.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPasses.h"
#include "platform/render/Renderer.h"
#include "platform/render/GlTestContext.h"
#include "support/Harness.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::Antialiasing;

// Each row pairs a renderer string, in the form glGetString(GL_RENDERER) gives it, with the mode
// it must lead to. The last test of the fixture below runs the string of the driver in use through
// the same function.
TEST(Antialiasing, SoftwareRasterisersFilterEdgesAndGpusMultisample) {
    const struct {
        const char* renderer;
        Antialiasing expected;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Antialiasing::EdgeFilter},
        {"softpipe", Antialiasing::EdgeFilter},
        {"Google SwiftShader", Antialiasing::EdgeFilter},
        {"Mali-G76", Antialiasing::Multisample},
        {"Adreno (TM) 640", Antialiasing::Multisample},
        {"PowerVR Rogue GE8320", Antialiasing::Multisample},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Antialiasing::Multisample},
        {"", Antialiasing::Multisample},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::AntialiasingFor(c.renderer), c.expected) << c.renderer;

    // Upper case is read like lower case here, so a setting typed either way gives the same mode.
    EXPECT_EQ(platform::ParseAntialiasing("EDGE"), Antialiasing::EdgeFilter);
    EXPECT_EQ(platform::ParseAntialiasing("multisample"), Antialiasing::Multisample);
    EXPECT_EQ(platform::ParseAntialiasing("none"), Antialiasing::None);
    EXPECT_EQ(platform::ParseAntialiasing("auto"), Antialiasing::Auto);
    // A word that is not a mode gives an empty optional instead of Auto, so a caller can tell a
    // misspelt setting from a deliberate "auto".
    EXPECT_EQ(platform::ParseAntialiasing("fxaa"), std::nullopt);
    // The name of a mode must parse back to that mode, or a setting written out with
    // AntialiasingName would be read as something else. A new mode has to be added to this list by
    // hand.
    for (Antialiasing mode : {Antialiasing::Auto, Antialiasing::Multisample, Antialiasing::EdgeFilter,
                              Antialiasing::None}) {
        EXPECT_EQ(platform::ParseAntialiasing(platform::AntialiasingName(mode)), mode);
    }
}

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// The scene is black and white and unlit, so a shade in between can come from nothing but
// smoothing. The fixture holds no renderer: each test makes its own, with the mode it wants to
// look at.
class AntialiasingRender : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no GL call is made without
        // a context.
        ASSERT_TRUE(rendertest::OpenGlContext());
        GameObject* eye = platform::GameObject::Create("Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->GetTransform().SetPosition({0, 0, -10});
        eye->AddComponent<platform::Camera>()->SetBackgroundColor({0, 0, 0, 1});
        // A white square turned a little, so that its sides cross the pixel rows at a slant.
        GameObject* square = platform::GameObject::Create("Square");
        // With sides along the pixel rows and columns there would be no steps to smooth, and
        // Blended would have nothing to count.
        square->GetTransform().SetEulerAngles({0, 0, 20});
        platform::MeshBuilder b;
        b.Box({0, 0, 0}, {4, 4, 0.1f});
        auto material = std::make_shared<platform::Material>("White");
        // Lit, the face could take a grey between 0.1 and 0.9, and Blended would count the whole
        // face as smoothed edge.
        material->SetLit(false);
        square->AddComponent<platform::MeshRenderer>(b.Build(), material);
    }

    using GameObject = platform::GameObject;

    // The renderer lives for this one call, so pictures drawn one after another come from separate
    // renderers and share no state of theirs. The image is returned by value and outlives it.
    platform::Image Draw(Antialiasing mode) {
        platform::Renderer renderer(game.World(), {mode, 4});
        // The test window is 64 by 64, so the size of the picture has to be set here, before the
        // frame is drawn.
        renderer.SetOffscreenOutput(kWidth, kHeight);
        game.StepFrames(1);
        return renderer.ReadPixels();
    }

    // Pixels neither black nor white: the in-between shades of smoothed edges.
    static int Blended(const platform::Image& image, int fromX = 0, int toX = kWidth) {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = fromX; x < toX; ++x) {
                // Red stands for all three channels because the scene has no colour. The column
                // toX itself is not counted, so two neighbouring ranges can share a bound.
                const float r = image.Pixel(x, y).r;
                if (r > 0.1f && r < 0.9f) ++count;
            }
        }
        return count;
    }

    testsupport::Harness game;
};

TEST_F(AntialiasingRender, SlantedEdgesAreSmoothedWhileFlatPaintStaysAsDrawn) {
    const platform::Image none = Draw(Antialiasing::None);
    const platform::Image edge = Draw(Antialiasing::EdgeFilter);
    const platform::Image multisample = Draw(Antialiasing::Multisample);
    // The square's outline is some 400 pixels long; unsmoothed it is pure black and white.
    EXPECT_EQ(Blended(none), 0);
    EXPECT_GT(Blended(edge), 150);
    EXPECT_GT(Blended(multisample), 150);
    // The middle of the frame, (160, 90), lies inside the square and (4, 4) far outside it. The
    // comparison is exact, without a tolerance: a filter that shifted flat paint by a single step
    // would fail.
    for (const platform::Image* image : {&none, &edge, &multisample}) {
        EXPECT_EQ(image->Pixel(kWidth / 2, kHeight / 2), glm::vec4(1, 1, 1, 1));
        EXPECT_EQ(image->Pixel(4, 4), glm::vec4(0, 0, 0, 1));
    }
}

TEST_F(AntialiasingRender, TheInterfaceIsDrawnAfterTheFilterAndKeepsItsHardEdges) {
    // The interface: a white bar with square corners over the left third of the frame.
    const auto pass = platform::RenderPasses::Add(game.World(), platform::RenderPasses::kInterfaceDepth,
                                                  [](const platform::PassTarget&) {
                                                      glClearColor(0, 0, 0, 1);
                                                      // glClear heeds the scissor box, so the clears paint
                                                      // rectangles over the finished scene: first black
                                                      // over columns 0 to 105, then the white bar over
                                                      // columns 20 to 59 and rows 40 to 139.
                                                      glEnable(GL_SCISSOR_TEST);
                                                      glScissor(0, 0, kWidth / 3, kHeight);
                                                      glClear(GL_COLOR_BUFFER_BIT);
                                                      glScissor(20, 40, 40, 100);
                                                      glClearColor(1, 1, 1, 1);
                                                      glClear(GL_COLOR_BUFFER_BIT);
                                                      // The scissor test is GL state that outlasts the
                                                      // pass. Left on, it would clip whatever is drawn
                                                      // next to the bar.
                                                      glDisable(GL_SCISSOR_TEST);
                                                  });
    const platform::Image image = Draw(Antialiasing::EdgeFilter);
    platform::RenderPasses::Remove(game.World(), pass);
    EXPECT_EQ(Blended(image, 0, kWidth / 3), 0);
    // GL counts rows from the bottom and the image from the top, so GL row 40 is image row 180 - 1
    // - 40 = 139, which is kHeight - 41. Column 20 is the first of the bar and column 19 the last
    // outside it.
    EXPECT_EQ(image.Pixel(20, kHeight - 41), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(image.Pixel(19, kHeight - 41), glm::vec4(0, 0, 0, 1));
    // The square still has to be smoothed in the same frame, which shows that the filter did run.
    // Its left corner reaches to about column 96, under the black clear, so fewer blended pixels
    // are left than in the whole picture.
    EXPECT_GT(Blended(image, kWidth / 3, kWidth), 100);
}

TEST_F(AntialiasingRender, TheDriverOrTheSettingChoosesWhenNothingIsAsked) {
    const std::string driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    {
        // No options are given, so the mode is worked out in the constructor. The inner block ends
        // this renderer before the setting changes.
        platform::Renderer renderer(game.World());
        EXPECT_EQ(renderer.AntialiasingMode(), platform::AntialiasingFor(driver));
        EXPECT_EQ(renderer.Samples(), renderer.AntialiasingMode() == Antialiasing::Multisample ? 4 : 1);
    }
    // The setting has to be in place before the next renderer is made, as that is when the mode is
    // chosen.
    platform::Settings::Default().Set("antialiasing", "none");
    {
        platform::Renderer renderer(game.World());
        EXPECT_EQ(renderer.AntialiasingMode(), Antialiasing::None);
        // What the code asks for wins over the setting.
        platform::Renderer asked(game.World(), {Antialiasing::Multisample, 4});
        EXPECT_EQ(asked.AntialiasingMode(), Antialiasing::Multisample);
    }
    // Settings::Default() is shared by the whole process, so "none" left here would reach later
    // tests whose renderers leave the choice open.
    platform::Settings::Default().Set("antialiasing", "auto");
}

}  // namespace
