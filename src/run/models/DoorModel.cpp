/*
 * Builds the entrance door as two meshes under the door's object: a fixed frame with its sign and
 * mat, and a leaf hung from a hinge object. The hinge is returned so that the caller can turn the
 * leaf by yaw while the frame stays put.
 */
#include "run/models/DoorModel.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelMaterials.h"
#include "run/models/ModelParts.h"
#include "run/models/Palette.h"

namespace Tamri {

platform::GameObject* DoorModel::Build(platform::GameObject& door, float width) {
    platform::MeshBuilder frame;
    frame.SetColor(Palette::WoodDark);
    for (float side : {-1.0f, 1.0f}) frame.Box({side * (width * 0.5f + 0.05f), kHeight * 0.5f, 0}, {0.1f, kHeight, 0.34f});
    frame.Box({0, kHeight + 0.06f, 0}, {width + 0.2f, 0.12f, 0.34f});
    frame.SetColor(Palette::Mustard).Box({0, kHeight + 0.32f, 0.14f}, {0.9f, 0.3f, 0.06f});
    frame.SetColor(Palette::Terracotta).Box({0, 0.005f, 0.7f}, {width + 0.2f, 0.01f, 1.0f});
    platform::GameObject* frameObject = platform::GameObject::Create("DoorFrame", &door);
    frameObject->AddComponent<platform::MeshRenderer>(frame.Build(), ModelMaterials::Painted(), true);

    platform::GameObject* hinge = platform::GameObject::Create(ModelParts::Hinge, &door);
    // The hinge stands at the -X edge and the leaf's shapes are offset back by half the width, so
    // at yaw 0 the leaf is centred in the opening: for width 1.2 it spans -0.58 to 0.58.
    hinge->GetTransform().SetLocalPosition({-width * 0.5f, 0, 0});
    platform::MeshBuilder leaf;
    const float w = width - 0.04f;
    leaf.SetColor(Palette::Teal).RoundedBox({width * 0.5f, kHeight * 0.5f, 0}, {w, kHeight - 0.02f, 0.07f}, 0.02f, 1);
    leaf.SetColor(glm::mix(Palette::Teal, Palette::Ink, 0.25f));
    for (float side : {-1.0f, 1.0f}) {
        leaf.Box({width * 0.5f, 0.55f, side * 0.04f}, {w * 0.7f, 0.6f, 0.02f});
    }
    leaf.SetColor(Palette::Glass);
    for (float side : {-1.0f, 1.0f}) {
        leaf.Push(platform::Pose({width * 0.5f, 1.55f, side * 0.03f}, {90, 0, 0}));
        // Pop restores the unturned frame; without it the knobs below would be placed in the
        // pane's rotated axes.
        leaf.Cylinder({0, -0.02f, 0}, 0.28f, 0.04f, 16).Pop();
    }
    leaf.SetColor(Palette::Mustard);
    for (float side : {-1.0f, 1.0f}) leaf.Sphere({w - 0.1f, 1.05f, side * 0.07f}, 0.045f, 8, 6);
    platform::GameObject* leafObject = platform::GameObject::Create("Leaf", hinge);
    leafObject->AddComponent<platform::MeshRenderer>(leaf.Build(), ModelMaterials::Painted());
    return hinge;
}

}  // namespace Tamri
