#pragma once
// The player's records for the whole application: the profile and the
// achievements. The device record, the clock and storage join it later.
#include "platform/core/Singleton.h"
#include "player/AchievementData.h"
#include "player/UserData.h"

namespace Tamri {

class DataSelf : public platform::Singleton<DataSelf> {
public:
    UserData User;
    AchievementData Achievement;
};

}  // namespace Tamri
