/*
 * Turns score into charge and draws it on the bar; both entry points end in SetPower, which keeps
 * the charge between zero and the maximum.
 */
#include "run/PowerUpBar.h"

#include "data/DataStatic.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Tamri {
namespace {

std::int32_t MaxPowerUp() { return DataStatic::Instance()->RestaurantBaseData.MaxPowerUp; }

}  // namespace

// Each award is cut down by itself: at a multiplier of 0.5, two scores of 25 give 12 + 12 = 24.
std::int32_t PowerUpBar::PowerOf(std::int32_t score) {
    const float power = DataStatic::Instance()->RestaurantBaseData.PowerUpMultiplier * static_cast<float>(score);
    return static_cast<std::int32_t>(std::floor(power));
}

// Summed in 64 bits so that a large award cannot overflow before the clamp.
void PowerUpBar::IncreasePowerup(std::int32_t score) { SetPower(std::int64_t{power_} + PowerOf(score)); }

void PowerUpBar::SetPowerup(std::int32_t score) { SetPower(PowerOf(score)); }

// Never below empty: a negative score would otherwise drain it past zero.
void PowerUpBar::SetPower(std::int64_t power) {
    power_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(power, 0, MaxPowerUp()));
    if (BarImage) BarImage->SetFillAmount(Fill());
}

float PowerUpBar::Fill() const { return static_cast<float>(power_) / static_cast<float>(MaxPowerUp()); }

bool PowerUpBar::CanUsePowerUp() const { return power_ == MaxPowerUp(); }

}  // namespace Tamri
