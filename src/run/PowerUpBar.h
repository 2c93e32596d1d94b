#pragma once
// The power-up charge: every point scored adds PowerUpMultiplier power, up to
// MaxPowerUp, and the chosen power-up can be fired exactly when the bar is
// full. The products are formed in single precision and cut to whole power.
#include "platform/core/Component.h"

#include <cstdint>

namespace platform::ui {
class Image;
}

namespace Tamri {

class PowerUpBar : public platform::Component {
public:
    platform::ui::Image* BarImage = nullptr;

    std::int32_t Power() const { return power_; }
    // Power in 0 ... 1 of the full bar.
    float Fill() const;

    void IncreasePowerup(std::int32_t score);
    void SetPowerup(std::int32_t score);
    bool CanUsePowerUp() const;

private:
    static std::int32_t PowerOf(std::int32_t score);
    void SetPower(std::int64_t power);

    std::int32_t power_ = 0;
};

}  // namespace Tamri
