/*
 * Runs the app headless with a screenshot configured and checks the result from outside: the PNG
 * is decoded again and a few pixels are compared with the scene that was set up. The failing case
 * looks at the return value of Run and at the log.
 */
#include "platform/app/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>

namespace {

// A headless run with a screenshot draws only the frame of the picture, at the
// asked game time, and writes it as a PNG of the configured size.
TEST(Screenshot, HeadlessRunWritesTheFrameAtTheAskedTime) {
    const std::string path = (std::filesystem::temp_directory_path() / "plate-sprint-screenshot-test.png").string();
    // A picture left by an earlier run would otherwise pass for the one this run writes.
    std::filesystem::remove(path);
    platform::AppConfig config;
    config.headless = true;
    config.width = 160;
    config.height = 90;
    config.screenshotFile = path;
    config.screenshotAt = 0.5;
    platform::App app(config);
    ASSERT_TRUE(app.Open());
    testsupport::Harness game;
    platform::GameObject* eye = platform::GameObject::Create("Camera");
    eye->GetTransform().SetPosition({0, 0, -5});
    eye->AddComponent<platform::Camera>()->SetBackgroundColor({0, 0, 1, 1});
    platform::MeshBuilder cube;
    cube.Box({0, 0, 0}, {1, 1, 1});
    auto material = std::make_shared<platform::Material>("Red", glm::vec4(1, 0, 0, 1));
    // Unlit, so the red does not depend on any light in the scene.
    material->SetLit(false);
    eye->AddComponent<platform::MeshRenderer>();  // no mesh: drawn as nothing
    platform::GameObject::Create("Cube")->AddComponent<platform::MeshRenderer>(cube.Build(), material);

    ASSERT_TRUE(app.Run(game.World()));
    EXPECT_NEAR(app.Stats().gameSeconds, 0.5, 1.0 / 60.0);
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 90);
    // Row 45, column 80, at four bytes a pixel because stbi_load was asked for 4 channels: (45 *
    // 160 + 80) * 4 = byte 29120.
    const unsigned char* middle = pixels + (45 * 160 + 80) * 4;
    const unsigned char* corner = pixels;
    EXPECT_GT(middle[0], 240);
    EXPECT_LT(middle[2], 15);
    EXPECT_GT(corner[2], 240);
    stbi_image_free(pixels);
    std::filesystem::remove(path);
}

TEST(Screenshot, AFileThatCannotBeWrittenFailsTheRun) {
    platform::AppConfig config;
    config.headless = true;
    config.width = 32;
    config.height = 32;
    config.screenshotFile = "/nonexistent-folder/shot.png";
    platform::App app(config);
    // The bad path does not stop Open; the failure appears only in Run.
    ASSERT_TRUE(app.Open());
    testsupport::Harness game;
    testsupport::LogCapture log;
    EXPECT_FALSE(app.Run(game.World()));
    EXPECT_TRUE(log.Contains("Screenshot not taken"));
}

}  // namespace
