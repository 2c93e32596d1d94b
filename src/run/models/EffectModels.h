#pragma once
// The particle effects of the room. The lucky-day sparkles are golden stars
// rising all over the floor; the power-up sets their duration and plays them
// (they do not play by themselves).
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "run/RoomLayout.h"

namespace Tamri {

class EffectModels {
public:
    static platform::ParticleSystem* BuildLuckyDaySparkles(platform::GameObject& parent, const RoomLayout& layout);
};

}  // namespace Tamri
