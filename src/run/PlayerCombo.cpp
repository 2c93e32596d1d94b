#include "run/PlayerCombo.h"

#include "platform/core/Time.h"
#include "run/DataStatic.h"

#include <algorithm>

namespace Tamri {

std::int32_t PlayerCombo::CheckCombo() {
    const auto& base = DataStatic::Instance()->RestaurantBaseData;
    combo_ = timer_ != 0 ? std::min(combo_ + 1, base.ComboMax) : 1;
    timer_ = platform::Time::DeltaTime();
    return combo_;
}

void PlayerCombo::Update() {
    if (timer_ <= 0) return;
    if (timer_ >= static_cast<float>(DataStatic::Instance()->RestaurantBaseData.ComboMaxSeconds)) {
        timer_ = 0;
    } else {
        timer_ += platform::Time::DeltaTime();
    }
}

}  // namespace Tamri
