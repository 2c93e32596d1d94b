/*
 * Reads the game's start-up settings from JSON, checks them, and answers which audio channel plays
 * a sound. FromJson fills the record first and checks it afterwards, because the tutorial check
 * compares two lists with each other and the routing check needs the complete channel list.
 */
#include "data/GameInitData.h"

#include "data/DesignReader.h"

#include <algorithm>

namespace Tamri {
namespace {

// Section 2 is the first entry of TutorialSectionStep, so section n is found at index n - 2.
constexpr std::int32_t kFirstSection = 2;
constexpr std::int32_t kStepsPerSection = 1000;

void CheckRouting(const DesignReader& asset, const GameInitData& data) {
    // Walks the sounds in the name table, not those in the data, so a forgotten sound is noticed.
    for (const auto& [sound, name] : EnumValues<Enum::Sound>()) {
        const bool routed = std::ranges::any_of(data.AudioTypeData, [sound](const AudioStruct& entry) {
            return std::ranges::find(entry.Sounds, sound) != entry.Sounds.end();
        });
        if (!routed) asset.Fail("AudioTypeData routes no channel for the sound " + std::string(name));
    }
}

void CheckTutorial(const DesignReader& asset, const GameInitData& data) {
    for (size_t i = 0; i < data.TutorialSectionStep.size(); ++i) {
        if (data.TutorialSectionStep[i] < 1) {
            asset.Fail("TutorialSectionStep entry " + std::to_string(i + 1) + " must be at least 1");
        }
    }
    for (std::int32_t step : data.TutorialExcludeStepArray) {
        const std::int32_t section = step / kStepsPerSection;
        const std::int32_t pace = step % kStepsPerSection;
        const auto index = static_cast<size_t>(section - kFirstSection);
        // For 2006 the section is 2, the pace 6 and the index 0, so the first section must have at
        // least 6 steps; 3000 fails because its pace is 0. The range tests must stay ahead of the
        // last one, which indexes the list.
        if (section < kFirstSection || index >= data.TutorialSectionStep.size() || pace < 1 ||
            pace > data.TutorialSectionStep[index]) {
            asset.Fail("TutorialExcludeStepArray holds " + std::to_string(step) + ", which no section has");
        }
    }
}

}  // namespace

Enum::AudioSource GameInitData::GetAudioType(Enum::Sound sound) const {
    // The first entry holding the sound wins if several list it.
    for (const auto& entry : AudioTypeData) {
        if (std::ranges::find(entry.Sounds, sound) != entry.Sounds.end()) return entry.AudioSource;
    }
    throw DesignDataError("GameInitData: AudioTypeData routes no channel for the sound " + EnumNameOrNumber(sound));
}

GameInitData GameInitData::FromJson(std::string_view text) {
    const auto json = DesignReader::Parse(text, "GameInitData");
    const DesignReader asset("GameInitData", json);
    GameInitData data;
    const auto& routing = asset.Array("AudioTypeData");
    for (size_t i = 0; i < routing.size(); ++i) {
        // Entries are numbered from 1 in messages, so index 0 is reported as entry 1.
        const DesignReader entry("GameInitData AudioTypeData entry " + std::to_string(i + 1), routing[i]);
        AudioStruct audio;
        audio.AudioSource = entry.Enumeration<Enum::AudioSource>("AudioSource");
        audio.Sounds = entry.Enumerations<Enum::Sound>("Sounds");
        data.AudioTypeData.push_back(std::move(audio));
    }
    data.TutorialSectionStep = asset.Ints("TutorialSectionStep");
    data.TutorialExcludeStepArray = asset.Ints("TutorialExcludeStepArray");
    data.MaxRewardBoxCount = asset.Int("MaxRewardBoxCount", data.MaxRewardBoxCount);
    data.MaxRewardBoxSpawnChance = asset.Int("MaxRewardBoxSpawnChance", data.MaxRewardBoxSpawnChance);
    data.PopupRateShowGameCount = asset.Int("PopupRateShowGameCount", data.PopupRateShowGameCount);
    // The box is drawn after 1 ... MaxRewardBoxSpawnChance game overs.
    if (data.MaxRewardBoxSpawnChance < 1) asset.Fail("MaxRewardBoxSpawnChance must be at least 1");
    if (data.MaxRewardBoxCount < 0) asset.Fail("MaxRewardBoxCount must not be negative");
    if (data.PopupRateShowGameCount < 1) asset.Fail("PopupRateShowGameCount must be at least 1");
    CheckRouting(asset, data);
    CheckTutorial(asset, data);
    return data;
}

}  // namespace Tamri
