/*
 * Assembles the trash bin as two objects: a body with its painted mesh and blob shadow, and a lid
 * as its child, so the lid can turn alone and still follow the bin. Both are sized from one radius
 * and height, which keeps them fitting each other.
 */
#include "run/models/BinModel.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelMaterials.h"
#include "run/models/ModelParts.h"
#include "run/models/Palette.h"

namespace Tamri {

platform::GameObject* BinModel::Build(platform::GameObject& parent) {
    constexpr float kRadius = 0.3f;
    constexpr float kHeight = 0.78f;
    platform::GameObject* bin = platform::GameObject::Create("Bin", &parent);
    platform::MeshBuilder body;
    body.SetColor(Palette::Teal).Frustum({0, 0, 0}, kRadius * 0.86f, kRadius, kHeight, 16);
    body.SetColor(Palette::WarmWhite).Frustum({0, kHeight * 0.45f, 0}, kRadius * 0.94f, kRadius * 0.96f, 0.08f, 16);
    body.SetColor(Palette::Charcoal).Torus({0, kHeight, 0}, kRadius, 0.025f, 16, 4);
    body.Box({0, 0.04f, kRadius * 0.95f}, {0.18f, 0.05f, 0.14f});
    bin->AddComponent<platform::MeshRenderer>(body.Build(), ModelMaterials::Painted(), true);
    bin->AddComponent<platform::BlobShadow>(kRadius * 1.2f, 0.3f);

    platform::GameObject* lid = platform::GameObject::Create(ModelParts::Lid, bin);
    // The lid's origin is its hinge, at the back edge 0.3 behind the centre. The dome in its mesh
    // is shifted forward by the same radius, so the closed lid still lies centred over the bin.
    lid->GetTransform().SetLocalPosition({0, kHeight + 0.02f, -kRadius});
    platform::MeshBuilder top;
    top.SetColor(glm::mix(Palette::Teal, Palette::Ink, 0.2f)).Sphere({0, 0, kRadius}, {kRadius * 1.05f, 0.08f, kRadius * 1.05f}, 16, 6);
    top.SetColor(Palette::Charcoal).Box({0, 0.07f, kRadius}, {0.16f, 0.04f, 0.05f});
    lid->AddComponent<platform::MeshRenderer>(top.Build(), ModelMaterials::Painted());
    return bin;
}

}  // namespace Tamri
