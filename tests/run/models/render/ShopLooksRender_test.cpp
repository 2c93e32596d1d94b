// The shop's looks on the drawn waiter: a hat, a dress and skates from the
// shop change what the camera sees of him. Writes the dressed waiter beside
// the plain one to shop-looks.png in the build folder.
#include "data/TargetMesh.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlTestContext.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "run/models/ModelParts.h"
#include "run/models/ShopLooks.h"
#include "run/models/WaiterModel.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;

constexpr int kWidth = 480;
constexpr int kHeight = 360;

// Puts an item's look on the waiter's slot the way equipping it does: the
// slot's surface takes the look's shape and material.
void Wear(GameObject& waiter, const char* slot, const std::string& itemid) {
    auto model = platform::Prefab::Load(platform::AssetSource::Default(), itemid + "_Mesh");
    ASSERT_TRUE(model) << itemid;
    GameObject* look = model->Instantiate(nullptr, itemid);
    look->SetActive(false);
    const Tamri::TargetMesh* target = look->GetComponent<Tamri::TargetMesh>();
    ASSERT_NE(target, nullptr) << itemid;
    auto* surface = waiter.Find(slot)->GetComponent<platform::MeshRenderer>();
    surface->SetMesh(target->Shape()->GetMesh());
    surface->SetMaterial(target->Material()->GetMaterial());
}

TEST(ShopLooksRender, AHatADressAndSkatesFromTheShopChangeTheDrawnWaiter) {
    testsupport::Harness game;
    ASSERT_TRUE(rendertest::OpenGlContext());
    platform::Renderer renderer(game.World());
    renderer.SetOffscreenOutput(kWidth, kHeight);
    Tamri::ShopLooks::Register();
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag(platform::Camera::kMainCameraTag);
    eye->GetTransform().SetPosition({0, 1.0f, 3.3f});
    eye->GetTransform().SetEulerAngles({5, 180, 0});
    eye->AddComponent<platform::Camera>()->SetBackgroundColor({0.35f, 0.4f, 0.45f, 1});
    GameObject::Create("Sun")->AddComponent<platform::Light>();
    GameObject* stage = GameObject::Create("Stage");
    GameObject* plain = Tamri::WaiterModel::Build(*stage);
    plain->GetTransform().SetPosition({0.6f, 0, 0});
    GameObject* dressed = Tamri::WaiterModel::Build(*stage);
    dressed->GetTransform().SetPosition({-0.6f, 0, 0});
    renderer.Render();
    const platform::Image before = renderer.ReadPixels();

    Wear(*dressed, Tamri::ModelParts::Hat, "PT05");
    Wear(*dressed, Tamri::ModelParts::Dress, "PM04");
    Wear(*dressed, Tamri::ModelParts::LeftShoe, "PB02");
    Wear(*dressed, Tamri::ModelParts::RightShoe, "PB02");
    renderer.Render();
    const platform::Image after = renderer.ReadPixels();
    after.WritePng("shop-looks.png", nullptr);

    int changedLeft = 0, changedRight = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const glm::vec4 d = glm::abs(after.Pixel(x, y) - before.Pixel(x, y));
            if (d.r + d.g + d.b > 0.15f) ++(x < kWidth / 2 ? changedLeft : changedRight);
        }
    }
    EXPECT_EQ(changedLeft, 0);
    // The crown, the tuxedo and the red skates cover a good part of his figure.
    EXPECT_GT(changedRight, kWidth * kHeight / 100);
}

}  // namespace
