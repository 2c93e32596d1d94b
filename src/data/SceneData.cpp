/*
 * Reads the list of scenes with their loading-screen flags and the minimum loading time. Data
 * keeps the entries as read, and BuildDictionary indexes them for ShowLoading, so it must run
 * again after Data changes.
 */
#include "data/SceneData.h"

#include "data/DesignReader.h"

namespace Tamri {

void SceneData::BuildDictionary() {
    Dictionary.clear();
    // If a scene is listed twice, the later entry wins.
    for (const auto& entry : Data) Dictionary[entry.Scene] = entry.ShowLoading;
}

bool SceneData::ShowLoading(Enum::Scene scene) const {
    auto it = Dictionary.find(scene);
    // A scene without an entry shows no loading screen.
    return it != Dictionary.end() && it->second;
}

SceneData SceneData::FromJson(std::string_view text) {
    const auto json = DesignReader::Parse(text, "SceneData");
    const DesignReader asset("SceneData", json);
    SceneData data;
    const auto& entries = asset.Array("Data");
    for (size_t i = 0; i < entries.size(); ++i) {
        const DesignReader entry("SceneData entry " + std::to_string(i + 1), entries[i]);
        data.Data.push_back({entry.Enumeration<Enum::Scene>("Scene"), entry.Bool("ShowLoading")});
    }
    data.LoadingTimeMin = asset.Float("LoadingTimeMin", data.LoadingTimeMin);
    if (data.LoadingTimeMin < 0) asset.Fail("LoadingTimeMin must not be negative");
    data.BuildDictionary();
    return data;
}

}  // namespace Tamri
