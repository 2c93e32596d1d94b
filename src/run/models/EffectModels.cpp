/*
 * Sets up the lucky-day particle emitter over the middle of the room, sized from the layout, and
 * returns the system for the caller to drive.
 */
#include "run/models/EffectModels.h"

#include "run/models/ModelMaterials.h"
#include "run/models/Palette.h"

#include <algorithm>

namespace Tamri {

platform::ParticleSystem* EffectModels::BuildLuckyDaySparkles(platform::GameObject& parent, const RoomLayout& layout) {
    platform::GameObject* effect = platform::GameObject::Create("LuckyDayEffect", &parent);
    const glm::vec2 middle = (layout.RoomMin + layout.RoomMax) * 0.5f;
    const glm::vec2 size = layout.RoomMax - layout.RoomMin;
    effect->GetTransform().SetLocalPosition({middle.x, 1.2f, middle.y});
    // The emitter's sphere is flattened to the floor's shape.
    effect->GetTransform().SetLocalScale({size.x * 0.5f, 0.8f, size.y * 0.5f});
    platform::ParticleSettings s;
    s.duration = 10.0f;
    s.rate = 70.0f;
    s.lifetime = 1.4f;
    s.speed = 0.8f;
    s.spread = 20.0f;
    // With radius 1 the scale above gives the half-extents directly: a 10 by 8 room gets 5 and 4.
    s.shapeRadius = 1.0f;
    s.startSize = 0.75f;
    s.endSize = 0.2f;
    s.startColor = platform::Rgb(0xFFC21A);
    s.endColor = glm::vec4(glm::vec3(Palette::Orange), 0.0f);
    // About 70 * 1.4 = 98 particles live at once; half as many again makes 147, so the minimum of
    // 64 matters only for lower settings.
    s.maxParticles = std::max(64, static_cast<int>(s.rate * s.lifetime * 1.5f));
    return effect->AddComponent<platform::ParticleSystem>(s, ModelMaterials::Sparkle());
}

}  // namespace Tamri
