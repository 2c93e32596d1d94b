/*
 * Describes the walking obstacles as PersonLook values and passes them to PersonModel, which does
 * the building; the banana peel is modelled here directly. Build goes through Look, so a change to
 * a kind's look reaches its figure without touching any geometry.
 */
#include "run/models/ObstacleModels.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelMaterials.h"
#include "run/models/Palette.h"

namespace Tamri {

// Starts from PersonLook's defaults and sets only what differs for the kind, so the grandfather
// keeps a Breadth of 1. The switch has no default case: a value outside the four kinds gives a
// default figure in charcoal shoes.
PersonLook ObstacleModels::Look(Enum::Obstacle kind) {
    PersonLook look;
    look.Shoes = Palette::Charcoal;
    switch (kind) {
    case Enum::Obstacle::Granma:
        look.Height = 1.42f;
        look.Breadth = 1.05f;
        look.Skin = Palette::SkinLight;
        look.Hair = Palette::HairGrey;
        look.Style = HairStyle::Bun;
        look.Top = Palette::Plum;
        look.Bottom = glm::mix(Palette::Plum, Palette::Charcoal, 0.35f);
        look.Skirt = true;
        look.Glasses = true;
        look.Shawl = true;
        // Accent is one colour shared by headwear, stripes and shawl; here only the shawl uses it.
        look.Accent = Palette::Cream;
        break;
    case Enum::Obstacle::Granpa:
        look.Height = 1.55f;
        look.Skin = Palette::SkinTan;
        // Also colours the moustache, which PersonModel draws in the hair colour.
        look.Hair = Palette::HairGrey;
        look.Style = HairStyle::Bald;
        look.Moustache = true;
        look.Hat = Headwear::FlatCap;
        look.Accent = Palette::WoodDark;
        look.Top = Palette::Wood;
        look.Bottom = Palette::WoodDark;
        look.Cane = true;
        break;
    case Enum::Obstacle::Child:
        look.Height = 1.0f;
        look.Skin = Palette::SkinLight;
        look.Hair = Palette::HairBlonde;
        look.Style = HairStyle::Short;
        look.Hat = Headwear::Propeller;
        look.Accent = Palette::Teal;
        look.Top = Palette::Tomato;
        look.Stripes = true;
        look.Bottom = Palette::Teal;
        look.Shoes = Palette::Mustard;
        break;
    case Enum::Obstacle::Punk:
        look.Height = 1.72f;
        look.Skin = Palette::SkinLight;
        look.Hair = platform::Rgb(0xFF4FA3);
        look.Style = HairStyle::Mohawk;
        look.Top = Palette::Ink;
        look.Bottom = Palette::Denim;
        look.Studs = true;
        look.Shoes = Palette::Ink;
        break;
    }
    return look;
}

platform::GameObject* ObstacleModels::Build(platform::GameObject& parent, Enum::Obstacle kind) {
    return PersonModel::Build(parent, EnumName(kind), Look(kind));
}

platform::GameObject* ObstacleModels::BuildBanana(platform::GameObject& parent) {
    platform::GameObject* banana = platform::GameObject::Create("Banana", &parent);
    platform::MeshBuilder b;
    b.SetColor(Palette::Mustard);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns, with every second strip 12 degrees further round to break the symmetry:
        // 20, 122, 200 and 302.
        const float yaw = 20.0f + 90.0f * static_cast<float>(i) + (i % 2 == 0 ? 0.0f : 12.0f);
        // The right-hand pose acts first: it tips the strip nearly flat and moves it 0.1 out from
        // the middle; the left one then swings it round and lifts it.
        b.Push(platform::Pose({0, 0.035f, 0}, {0, yaw, 0}) * platform::Pose({0, 0, 0.1f}, {82, 0, 0}, {1.0f, 1.0f, 0.45f}));
        b.Capsule({0, 0, 0}, 0.075f, 0.24f, 8, 4).Pop();
    }
    b.SetColor(glm::mix(Palette::Mustard, Palette::WarmWhite, 0.45f)).Sphere({0, 0.04f, 0}, {0.08f, 0.05f, 0.08f}, 10, 6);
    b.SetColor(Palette::WoodDark).Cylinder({0, 0.06f, 0}, 0.018f, 0.05f, 6);
    banana->AddComponent<platform::MeshRenderer>(b.Build(), ModelMaterials::Painted());
    banana->AddComponent<platform::BlobShadow>(0.22f, 0.25f);
    return banana;
}

}  // namespace Tamri
