#pragma once
// One asset per value of an enumeration, all requested at once: the pictures
// and fonts the catalogue keys by enumeration value. A routine co_awaits it
// and gets the dictionary when the last load has answered; a value whose
// asset the store could not give keeps an empty entry (the store logs it).
#include "data/EnumNames.h"
#include "platform/assets/AssetManager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tamri {

template <NamedEnum E, platform::LoadableAsset T>
class EnumAssetDictionaryOperation {
public:
    EnumAssetDictionaryOperation(platform::AssetManager& assets, const std::function<std::string(E)>& naming) {
        for (const auto& [value, name] : EnumValues<E>()) {
            loads_.emplace_back(value, assets.template LoadAssetAsync<T>(naming(value)));
        }
    }

    bool IsDone() const {
        return std::ranges::all_of(loads_, [](const auto& load) { return load.second.IsDone(); });
    }

    std::map<E, std::shared_ptr<T>> Result() const {
        std::map<E, std::shared_ptr<T>> dictionary;
        for (const auto& [value, load] : loads_) dictionary[value] = load.Result();
        return dictionary;
    }

private:
    std::vector<std::pair<E, platform::AssetOperation<T>>> loads_;
};

}  // namespace Tamri
