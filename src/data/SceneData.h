#pragma once
// The scene list "SceneData": for each scene whether changing to it shows the
// loading screen, and the least time that screen stays up.
#include "data/Enum.h"

#include <map>
#include <string_view>
#include <vector>

namespace Tamri {

struct SceneDataStruct {
    Enum::Scene Scene = Enum::Scene::Splash;
    bool ShowLoading = false;
};

class SceneData {
public:
    std::vector<SceneDataStruct> Data;
    float LoadingTimeMin = 2;
    // ShowLoading by scene, built from Data in order: a later entry for the
    // same scene overwrites an earlier one.
    std::map<Enum::Scene, bool> Dictionary;

    void BuildDictionary();
    // Whether changing to `scene` shows the loading screen; a scene the list
    // leaves out does not.
    bool ShowLoading(Enum::Scene scene) const;

    // Reads the asset and builds the dictionary. Throws DesignDataError
    // naming the entry.
    static SceneData FromJson(std::string_view text);
};

}  // namespace Tamri
