// The shop's furnishings in the drawn room: equipped tables, floor and wall
// and a hat repaint what the restaurant camera sees. Writes the restyled
// room to room-looks.png in the build folder.
#include "app/GameScene.h"
#include "app/RunScene.h"
#include "data/DataStatic.h"
#include "data/TargetMesh.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/render/GlTestContext.h"
#include "platform/render/Renderer.h"
#include "player/DataSelf.h"
#include "run/Restaurant.h"
#include "run/models/ShopLooks.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

TEST(RoomLooks, EquippedFurnishingsRepaintTheDrawnRoom) {
    testsupport::Harness game{1.0f / 60.0f};
    ASSERT_TRUE(rendertest::OpenGlContext());
    platform::Renderer renderer(game.World());
    renderer.SetOffscreenOutput(kWidth, kHeight);
    testsupport::NewPlayer();
    Tamri::GameScene view = Tamri::GameScene::Build(game.World(), Tamri::Staging::Run);
    // The run takes over the view's waiter, bin and stand models, and the two lines below hand it
    // the floor and wall, so that what it restyles is what the camera draws.
    Tamri::RunScene run = Tamri::RunScene::Build(game.World(), view.Waiter, view.Bin, view.StandModels);
    run.Restaurant->FloorMesh = view.Floor;
    run.Restaurant->WallMesh = view.Wall;
    Tamri::ShopLooks::Register();
    auto& looks = Tamri::DataStatic::Instance()->ShopMeshData;
    platform::GameObject* shelf = platform::GameObject::Create("Looks");
    // The looks are only patterns to copy from. Under an inactive parent they stay out of both
    // pictures, which would otherwise differ for the wrong reason.
    shelf->SetActive(false);
    for (const std::string& id : Tamri::ShopLooks::ItemIds()) {
        auto prefab = platform::Prefab::Load(platform::AssetSource::Default(), id + "_Mesh");
        looks[id] = prefab->Instantiate(shelf, id)->GetComponentInChildren<Tamri::TargetMesh>(true);
    }
    game.StepFrames(2);
    renderer.Render();
    const platform::Image before = renderer.ReadPixels();

    // Writing the ids here only records what is equipped; the room takes the looks on in
    // SynchronizeMesh. The first picture therefore has to be read before that call.
    auto& inventory = Tamri::DataSelf::Instance()->User->Inventory;
    inventory[ItemType::Table] = "RT02";
    inventory[ItemType::Floor] = "RF04";
    inventory[ItemType::Wall] = "RW03";
    inventory[ItemType::Hat] = "PT05";
    run.Restaurant->SynchronizeMesh();
    game.StepFrames(1);
    renderer.Render();
    const platform::Image after = renderer.ReadPixels();
    after.WritePng("room-looks.png", nullptr);
    // The map belongs to the shared DataStatic instance and its entries lead into this test's
    // world, so they are dropped before that world goes.
    looks.clear();

    int changed = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Alpha is left out of the sum. A fifth of the picture is 46080 of its 230400 pixels.
            const glm::vec4 d = glm::abs(after.Pixel(x, y) - before.Pixel(x, y));
            if (d.r + d.g + d.b > 0.15f) ++changed;
        }
    }
    // The blue floor and the terracotta walls fill much of the picture.
    EXPECT_GT(changed, kWidth * kHeight / 5);
}

}  // namespace
