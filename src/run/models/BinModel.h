#pragma once
// The trash bin the waiter throws unwanted plates into: a teal pedal bin
// whose "Lid" turns about its local X at the back edge (the bin's "Filling"
// animation lifts it). The front faces the bin object's +Z.
#include "platform/core/GameObject.h"

namespace Tamri {

class BinModel {
public:
    static constexpr float kLidOpenPitch = -70.0f;

    static platform::GameObject* Build(platform::GameObject& parent);
};

}  // namespace Tamri
