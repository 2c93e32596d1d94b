#pragma once
// The start-up data asset "GameInitData": which channel plays each sound, the
// tutorial's section sizes and the steps a tap must not advance, the
// reward-box limits and how often the rate-us question comes.
#include "data/Enum.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tamri {

struct AudioStruct {
    Enum::AudioSource AudioSource = Enum::AudioSource::OneShot;
    std::vector<Enum::Sound> Sounds;
};

class GameInitData {
public:
    std::vector<AudioStruct> AudioTypeData;
    // Entry [section - 2] is the number of paces of tutorial section 2, 3, ...
    std::vector<std::int32_t> TutorialSectionStep;
    // Steps advanced only by their trigger, arrival or own routine.
    std::vector<std::int32_t> TutorialExcludeStepArray;
    std::int32_t MaxRewardBoxCount = 5;
    std::int32_t MaxRewardBoxSpawnChance = 2;
    std::int32_t PopupRateShowGameCount = 5;

    void Initialize() {}

    // The channel of the first entry whose sounds hold `sound`; throws
    // DesignDataError for a sound no entry routes.
    Enum::AudioSource GetAudioType(Enum::Sound sound) const;

    // Reads the asset; a field left out keeps the default above. Every sound
    // must be routed, the section sizes must be positive and every excluded
    // step must lie inside its section. Throws DesignDataError naming the field.
    static GameInitData FromJson(std::string_view text);
};

}  // namespace Tamri
