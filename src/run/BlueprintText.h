#pragma once
// One line of the blueprints a run collected, for the game-over popup: the
// kind's picture and how many.
#include "data/DesignEnums.h"
#include "platform/core/Component.h"

#include <cstdint>

namespace platform::ui {
class Text;
}

namespace Tamri {

class Blueprint;

class BlueprintText : public platform::Component {
public:
    Tamri::Blueprint* Blueprint = nullptr;
    platform::ui::Text* Text = nullptr;

    void Set(BlueprintType blueprint, std::int32_t value);
};

}  // namespace Tamri
