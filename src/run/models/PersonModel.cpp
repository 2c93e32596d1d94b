/*
 * Builds a figure as a tree of joint objects with their own meshes, and poses it sitting or
 * standing. PersonProportions::Of turns a look into sizes and joint heights once per figure, and
 * the shapes and joint positions are taken from that one result, so the parts meet. Build nests
 * the parts by the last segments of the paths in ModelParts, and SetSeated later finds them by the
 * full paths, so names and nesting must change together. Limb meshes hang down from their joint's
 * origin, which lets a plain local rotation bend them.
 */
#include "run/models/PersonModel.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelMaterials.h"
#include "run/models/ModelParts.h"
#include "run/models/Palette.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::MeshBuilder;
using platform::Pose;

GameObject* Part(GameObject& parent, const char* name, const glm::vec3& at) {
    GameObject* part = GameObject::Create(name, &parent);
    part->GetTransform().SetLocalPosition(at);
    return part;
}

// Across the room a figure stands some 50 pixels high and a part of it 20
// to 50 (measured across its bounds): below this many a copy with three
// quarters of the steps round each shape (a head 9 round instead of 12)
// looks the same. Fewer steps would let the skin show through the hair,
// which is a shell just over the head. Close views keep every step.
constexpr float kCoarseBelowPixels = 64.0f;
constexpr float kCoarseDetail = 0.75f;

// Gives the object a renderer of what shape builds, fine and coarse; none when it builds nothing.
template <typename Shape>
void Paint(GameObject& object, const Shape& shape) {
    // The shape runs twice, so it must build the same thing each time and change nothing outside
    // the builder. When it builds nothing, as with Headwear::None, the object stays in the tree
    // without a renderer and can still be found by name.
    MeshBuilder fine;
    shape(fine);
    if (fine.Empty()) return;
    MeshBuilder coarse;
    coarse.SetDetail(kCoarseDetail);
    shape(coarse);
    auto mesh = fine.Build();
    mesh->SetCoarse(coarse.Build(), kCoarseBelowPixels);
    object.AddComponent<platform::MeshRenderer>(std::move(mesh), ModelMaterials::Painted());
}

// The last segment of a path: the name of the object itself.
const char* Leaf(const char* path) {
    // The result points into path and lives as long as it does; a name without a slash, such as
    // "Body", comes back whole.
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The face is an oval of skin in front of the head; hair is a shell over the
// head set back from it, so the hairline is where the two meet and no skin
// shows through at the sides.
struct FaceShape {
    glm::vec3 center;
    glm::vec3 radii;

    // The point of the face's front at x and the height dy above the head's centre.
    glm::vec3 At(float x, float dy, const PersonProportions& p) const {
        // Solves the oval's equation for z at the given x and height. For an eye at x = 0.34r, dy
        // = 0.05r: u = 0.378, v = 0.179, the root is 0.909, and z comes to 0.08r + 0.95r * 0.909 =
        // 0.943r.
        const float u = x / radii.x, v = (p.HeadY + dy - center.y) / radii.y;
        // Points outside the oval's outline would put a negative number under the root; the clamp
        // places them at the oval's centre depth instead of giving NaN.
        const float depth = radii.z * std::sqrt(std::max(0.0f, 1.0f - u * u - v * v));
        return {x, p.HeadY + dy, center.z + depth};
    }
};

FaceShape FaceOf(const PersonProportions& p) {
    const float r = p.HeadRadius;
    // The oval's front reaches 1.03r, just ahead of the skull's r, while its sides stop at 0.9r,
    // inside the skull.
    return {{0, p.HeadY - r * 0.1f, r * 0.08f}, {r * 0.9f, r * 0.84f, r * 0.95f}};
}

void Face(MeshBuilder& b, const PersonLook& look, const PersonProportions& p) {
    const float r = p.HeadRadius;
    const float y = p.HeadY;
    const FaceShape face = FaceOf(p);
    b.SetColor(look.Skin).Sphere({0, y, 0}, r, 12, 8);
    b.Sphere(face.center, face.radii, 12, 8);
    // The neck starts a little below NeckY and ends inside the head, so no gap shows at either
    // end.
    b.Cylinder({0, p.NeckY - 0.04f, 0}, r * 0.38f, y - p.NeckY, 6);
    b.SetColor(Palette::Ink);
    for (float side : {-1.0f, 1.0f}) b.Sphere(face.At(side * r * 0.34f, r * 0.05f, p), r * 0.12f, 6, 4);
    b.SetColor(glm::mix(look.Skin, Palette::Pink, 0.45f));
    for (float side : {-1.0f, 1.0f}) {
        b.Sphere(face.At(side * r * 0.55f, -r * 0.25f, p) - glm::vec3(0, 0, r * 0.04f), {r * 0.16f, r * 0.1f, r * 0.08f}, 6, 3);
    }
    b.SetColor(glm::mix(look.Skin, Palette::Terracotta, 0.15f)).Sphere(face.At(0, -r * 0.1f, p), r * 0.13f, 6, 4);
    if (look.Moustache) {
        b.SetColor(look.Hair).Sphere(face.At(0, -r * 0.32f, p) - glm::vec3(0, 0, r * 0.05f),
                                     {r * 0.42f, r * 0.12f, r * 0.16f}, 8, 4);
    }
    if (look.Glasses) {
        b.SetColor(Palette::Charcoal);
        for (float side : {-1.0f, 1.0f}) {
            // A torus lies flat by default, as the shawl's does; the quarter turn about X stands
            // each rim up to face forward. Its centre is the eye's own point moved 0.08r ahead, so
            // eyes and glasses must move together.
            b.Push(Pose(face.At(side * r * 0.34f, r * 0.05f, p) + glm::vec3(0, 0, r * 0.08f), {90, 0, 0}));
            b.Torus({0, 0, 0}, r * 0.2f, r * 0.045f, 10, 3);
            b.Pop();
        }
        b.Box(face.At(0, r * 0.08f, p) + glm::vec3(0, 0, r * 0.06f), {r * 0.3f, r * 0.06f, r * 0.06f});
    }
}

void Hair(MeshBuilder& b, const PersonLook& look, const PersonProportions& p) {
    const float r = p.HeadRadius;
    const float y = p.HeadY;
    b.SetColor(look.Hair);
    // The shell is wider than the skull at the sides, 1.08r, but set back so that its front ends
    // at 0.9r, behind the face's 1.03r. Moving it forward would cover the face.
    const auto cap = [&] { b.Sphere({0, y + r * 0.06f, -r * 0.16f}, {r * 1.08f, r * 1.04f, r * 1.06f}, 12, 8); };
    switch (look.Style) {
    case HairStyle::Short:
        cap();
        break;
    case HairStyle::Long:
        cap();
        // Ends at 0.05r behind the head's centre, so the long hair hangs behind the face and never
        // over it.
        b.RoundedBox({0, y - r * 0.45f, -r * 0.5f}, {r * 2.05f, r * 1.7f, r * 0.9f}, r * 0.4f, 2);
        break;
    case HairStyle::Ponytail:
        cap();
        b.Sphere({0, y + r * 0.35f, -r * 1.0f}, r * 0.32f, 8, 5);
        b.Capsule({0, y - r * 0.35f, -r * 1.2f}, r * 0.24f, r * 1.3f, 8, 4);
        break;
    case HairStyle::Bun:
        cap();
        b.Sphere({0, y + r * 1.0f, -r * 0.25f}, r * 0.42f, 8, 6);
        break;
    case HairStyle::Bald:
        for (int i = 0; i < 7; ++i) {
            const float a = glm::radians(110.0f + 23.0f * static_cast<float>(i));
            b.Sphere({std::cos(a) * r * 0.9f, y - r * 0.05f, std::sin(a) * r * 0.9f}, r * 0.28f, 6, 4);
        }
        break;
    case HairStyle::Mohawk:
        for (int i = 0; i < 5; ++i) {
            const float a = glm::radians(-50.0f + 32.0f * static_cast<float>(i));
            const glm::vec3 at(0, y + std::cos(a) * r * 0.92f, std::sin(a) * r * 0.92f);
            b.Push(Pose(at, {glm::degrees(a), 0, 0}, {0.55f, 1.0f, 1.0f}));
            b.Cone({0, 0, 0}, r * 0.4f, r * 1.15f, 6);
            b.Pop();
        }
        break;
    case HairStyle::Curly:
        for (int i = 0; i < 9; ++i) {
            // Nine puffs, 40 degrees apart. Neighbours are about 0.49r from each other and 0.42r
            // in radius, so they overlap into a closed ring; the larger puff after the loop fills
            // the crown.
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 9.0f;
            b.Sphere({std::cos(a) * r * 0.72f, y + r * 0.55f, std::sin(a) * r * 0.72f - r * 0.15f}, r * 0.42f, 6, 4);
        }
        b.Sphere({0, y + r * 0.85f, -r * 0.15f}, r * 0.5f, 6, 4);
        break;
    }
}

void HatOf(MeshBuilder& b, const PersonLook& look, const PersonProportions& p) {
    const float r = p.HeadRadius;
    const float y = p.HeadY;
    b.SetColor(look.Accent);
    switch (look.Hat) {
    case Headwear::None:
        break;
    case Headwear::Cap:
        b.Sphere({0, y + r * 0.32f, -r * 0.04f}, {r * 1.1f, r * 0.82f, r * 1.1f}, 12, 6);
        b.RoundedBox({0, y + r * 0.38f, r * 1.02f}, {r * 1.3f, r * 0.1f, r * 0.8f}, r * 0.05f, 1);
        break;
    case Headwear::FlatCap:
        b.Sphere({0, y + r * 0.55f, 0}, {r * 1.12f, r * 0.5f, r * 1.15f}, 12, 6);
        b.RoundedBox({0, y + r * 0.5f, r * 0.95f}, {r * 1.4f, r * 0.1f, r * 0.6f}, r * 0.05f, 1);
        break;
    case Headwear::Propeller:
        // The dome tops out at 1.15r above the head's centre, over the 1.10r of the hair shell, so
        // short hair does not poke through.
        b.Sphere({0, y + r * 0.3f, 0}, {r * 1.09f, r * 0.85f, r * 1.09f}, 12, 6);
        b.SetColor(Palette::Mustard).Cylinder({0, y + r * 1.1f, 0}, r * 0.06f, r * 0.3f, 6);
        b.SetColor(Palette::Tomato).Box({0, y + r * 1.42f, 0}, {r * 1.4f, r * 0.04f, r * 0.22f});
        // The two blades cross at the same height; the slightly thicker second one keeps their top
        // faces from coinciding and flickering.
        b.SetColor(Palette::Sky).Box({0, y + r * 1.42f, 0}, {r * 0.22f, r * 0.05f, r * 1.4f});
        break;
    }
}

void Torso(MeshBuilder& b, const PersonLook& look, const PersonProportions& p) {
    // The torso reaches past the hip and shoulder heights at both ends, so it overlaps the legs
    // and neck instead of leaving a seam.
    const float bottom = p.HipY - 0.07f;
    const float top = p.ShoulderY + 0.05f;
    const glm::vec3 size(p.TorsoWidth, top - bottom, p.TorsoDepth);
    const float round = p.TorsoDepth * 0.4f;
    if (look.Stripes) {
        constexpr int kBands = 5;
        const float band = size.y / kBands;
        for (int i = 0; i < kBands; ++i) {
            b.SetColor(i % 2 == 0 ? look.Top : look.Accent);
            // Bands overlap by 2 mm to close the seams, and the rounding may not exceed half a
            // band's height. For a height of 1.0 the band is 0.0825 high, so the radius is 0.041
            // rather than the torso's 0.072.
            b.RoundedBox({0, bottom + band * (static_cast<float>(i) + 0.5f), 0}, {size.x, band + 0.002f, size.z},
                         std::min(round, band * 0.5f), 1);
        }
    } else {
        b.SetColor(look.Top).RoundedBox({0, bottom + size.y * 0.5f, 0}, size, round, 1);
    }
    if (look.Skirt) {
        b.SetColor(look.Bottom);
        // The height carries the skirt to 0.04 above the hip, well over the torso's lower edge, so
        // the waist stays closed.
        b.Frustum({0, p.KneeY + 0.02f, 0}, p.TorsoWidth * 0.72f, p.TorsoWidth * 0.5f, p.HipY - p.KneeY + 0.02f, 12);
    }
    if (look.Shawl) {
        b.SetColor(look.Accent);
        // Squeezes the ring in depth, because the torso is only 0.64 as deep as it is wide.
        b.Push(Pose({0, p.ShoulderY - 0.02f, 0}, {0, 0, 0}, {1.0f, 1.0f, 0.72f}));
        b.Torus({0, 0, 0}, p.TorsoWidth * 0.42f, 0.06f, 14, 6);
        b.Pop();
    }
    if (look.Studs) {
        b.SetColor(Palette::Steel);
        for (float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < 3; ++i) {
                b.Sphere({side * p.TorsoWidth * (0.22f + 0.1f * i), top - 0.02f, 0}, 0.02f, 6, 4);
            }
        }
    }
}

void Arm(GameObject& body, const char* name, float side, const PersonLook& look, const PersonProportions& p) {
    // The object's origin is the shoulder, and the shapes below are placed downwards from it.
    GameObject* arm = Part(body, Leaf(name), {side * (p.TorsoWidth * 0.5f + p.ArmRadius * 0.7f), p.ShoulderY, 0});
    Paint(*arm, [&](MeshBuilder& b) {
        const float sleeve = p.ArmLength * 0.55f;
        b.SetColor(look.Top).Capsule({0, -sleeve * 0.5f + p.ArmRadius * 0.5f, 0}, p.ArmRadius * 1.08f,
                                     sleeve + p.ArmRadius, 8, 4);
        b.SetColor(look.Skin).Capsule({0, -(sleeve + p.ArmLength) * 0.5f, 0}, p.ArmRadius * 0.92f,
                                      p.ArmLength - sleeve + p.ArmRadius, 8, 4);
        b.Sphere({0, -p.ArmLength, 0.01f}, p.ArmRadius * 1.35f, 8, 4);
        if (look.Cane && side > 0) {
            // Drawn in the arm's own space, where the floor lies at -ShoulderY, so the tip ends 2
            // cm above it. Being part of the right arm's mesh, the cane swings with that arm.
            b.SetColor(Palette::WoodDark)
                .Cylinder({0, -p.ShoulderY + 0.02f, 0.06f}, 0.018f, p.ShoulderY - p.ArmLength, 6);
            b.Sphere({0, -p.ArmLength + 0.02f, 0.06f}, 0.035f, 6, 4);
        }
    });
    // These must match the last segments of ModelParts::LeftHand and RightHand. The hands are
    // empty attachment points; the visible hand belongs to the arm's mesh.
    const std::string hand = side < 0 ? "LeftHand" : "RightHand";
    Part(*arm, hand.c_str(), {0, -p.ArmLength, 0.02f});
}

void Leg(GameObject& body, const char* name, const char* shinName, const char* shoeName, float side,
         const PersonLook& look, const PersonProportions& p) {
    GameObject* leg = Part(body, Leaf(name), {side * p.LegX, p.HipY, 0});
    const float thigh = p.HipY - p.KneeY;
    Paint(*leg, [&](MeshBuilder& b) {
        b.SetColor(look.Skirt ? look.Skin : look.Bottom)
            .Capsule({0, -thigh * 0.5f, 0}, p.LegRadius * 1.1f, thigh + p.LegRadius * 1.6f, 8, 4);
    });
    // Shin hangs from leg and shoe from shin, so a turn at the hip or knee carries everything
    // below it along.
    GameObject* shin = Part(*leg, Leaf(shinName), {0, -thigh, 0});
    Paint(*shin, [&](MeshBuilder& b) {
        b.SetColor(look.Skirt ? look.Skin : look.Bottom)
            .Capsule({0, -p.KneeY * 0.5f + 0.03f, 0}, p.LegRadius, p.KneeY, 8, 4);
    });
    GameObject* shoe = Part(*shin, Leaf(shoeName), {0, -p.KneeY, 0});
    Paint(*shoe, [&](MeshBuilder& b) {
        const float width = p.LegRadius * 2.1f;
        b.SetColor(look.Shoes).RoundedBox({0, 0.045f, 0.035f}, {width, 0.09f, width * 1.9f}, 0.035f, 1);
    });
}

}  // namespace

// Works from the crown down to the shoulders, then takes hip and knee as fractions of the height.
// For height 1.6 and breadth 1 the head's radius is 0.204, the shoulder 1.193, the hip 0.64 and
// the torso's width 0.412. Breadth widens the torso, and through it the depth and the legs'
// spacing, but no height.
PersonProportions PersonProportions::Of(const PersonLook& look) {
    const float h = look.Height;
    PersonProportions p{};
    // The constant part gives short figures relatively bigger heads: 0.15 at height 1.0, but only
    // 0.215 at 1.72.
    p.HeadRadius = 0.09f * h + 0.06f;
    p.HeadY = h - p.HeadRadius;
    p.NeckY = p.HeadY - p.HeadRadius * 0.85f;
    p.ShoulderY = p.NeckY - 0.03f;
    p.HipY = 0.4f * h;
    p.KneeY = 0.48f * p.HipY;
    p.TorsoWidth = (0.22f * h + 0.06f) * look.Breadth;
    p.TorsoDepth = p.TorsoWidth * 0.64f;
    p.ArmRadius = 0.035f * h + 0.005f;
    // Puts a hanging hand 3 cm below the hip, whatever the height.
    p.ArmLength = p.ShoulderY - p.HipY + 0.03f;
    p.LegRadius = 0.04f * h + 0.01f;
    p.LegX = p.TorsoWidth * 0.24f;
    return p;
}

GameObject* PersonModel::Build(GameObject& parent, const std::string& name, const PersonLook& look) {
    const PersonProportions p = PersonProportions::Of(look);
    GameObject* root = GameObject::Create(name, &parent);
    GameObject* body = Part(*root, ModelParts::Body, {0, 0, 0});
    GameObject* upper = Part(*body, Leaf(ModelParts::Upper), {0, 0, 0});
    Paint(*upper, [&](MeshBuilder& b) {
        Face(b, look, p);
        Hair(b, look, p);
    });
    // Torso and hat get objects of their own, apart from the head's mesh, so that either can be
    // changed without rebuilding the head.
    Paint(*Part(*upper, Leaf(ModelParts::Dress), {0, 0, 0}), [&](MeshBuilder& b) { Torso(b, look, p); });
    Paint(*Part(*upper, Leaf(ModelParts::Hat), {0, 0, 0}), [&](MeshBuilder& b) { HatOf(b, look, p); });
    Arm(*body, ModelParts::LeftArm, -1.0f, look, p);
    Arm(*body, ModelParts::RightArm, 1.0f, look, p);
    Leg(*body, ModelParts::LeftLeg, ModelParts::LeftShin, ModelParts::LeftShoe, -1.0f, look, p);
    Leg(*body, ModelParts::RightLeg, ModelParts::RightShin, ModelParts::RightShoe, 1.0f, look, p);
    // The shadow sits on the root, which SetSeated leaves in place, so it does not sink or rise
    // with the body.
    root->AddComponent<platform::BlobShadow>(p.TorsoWidth * 0.85f, 0.38f);
    return root;
}

// Poses only the joints, with absolute values, so repeated calls do not add up. Without a body or
// left leg it does nothing; other missing limbs are skipped.
void PersonModel::SetSeated(GameObject& person, bool seated, float seatHeight) {
    GameObject* body = person.Find(ModelParts::Body);
    GameObject* leftLeg = person.Find(ModelParts::LeftLeg);
    if (!body || !leftLeg) return;
    const float hip = leftLeg->GetTransform().LocalPosition().y;
    // Brings the hip to 2 cm above the seat. With the default seat a figure of 1.6 has its hip at
    // 0.64 and drops by 0.16, while one of 1.0, hip at 0.4, is raised by 0.08.
    body->GetTransform().SetLocalPosition({0, seated ? seatHeight + 0.02f - hip : 0.0f, 0});
    for (const char* leg : {ModelParts::LeftLeg, ModelParts::RightLeg}) {
        if (GameObject* o = person.Find(leg)) o->GetTransform().SetLocalEulerAngles({seated ? -90.0f : 0.0f, 0, 0});
    }
    // The knee's +90 cancels the hip's -90, so the thighs point forward along +Z and the shins
    // still hang straight down.
    for (const char* shin : {ModelParts::LeftShin, ModelParts::RightShin}) {
        if (GameObject* o = person.Find(shin)) o->GetTransform().SetLocalEulerAngles({seated ? 90.0f : 0.0f, 0, 0});
    }
    for (const char* arm : {ModelParts::LeftArm, ModelParts::RightArm}) {
        if (GameObject* o = person.Find(arm)) o->GetTransform().SetLocalEulerAngles({seated ? -62.0f : 0.0f, 0, 0});
    }
}

}  // namespace Tamri
