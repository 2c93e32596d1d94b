#pragma once
// The asset store by address: each asset is loaded once and then served from
// memory; an address that failed to load keeps an empty entry and is not
// tried again. Instances made from an asset are tracked so that releasing the
// last one unloads the asset.
#include "platform/assets/AssetOperation.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace platform {

class AssetManager : public Component {
public:
    explicit AssetManager(AssetSource& source = AssetSource::Default()) : source_(source) {}

    template <LoadableAsset T>
    AssetOperation<T> LoadAssetAsync(const std::string& address) {
        return AssetOperation<T>(Load(address, [this](const std::string& a) -> std::shared_ptr<Asset> {
            return T::Load(source_, a);
        }));
    }

    InstantiateOperation<GameObject> InstantiateAsync(const std::string& address, GameObject* parent);

    template <class T>
    InstantiateOperation<T> InstantiateAsync(const std::string& address, GameObject* parent) {
        return InstantiateOperation<T>(StartInstantiate(address, parent));
    }

    // Destroys the instance; unloads its asset when it was the last one.
    void Release(GameObject* object);

    bool IsInMemory(const std::string& address) const { return objectsInMemory_.count(address) > 0; }
    size_t InstanceCount(const std::string& address) const;
    int LoadCount() const { return loadCount_; }

private:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string&)>;

    std::shared_ptr<AssetLoadState> Load(const std::string& address, Loader loader);
    std::shared_ptr<InstantiateState> StartInstantiate(const std::string& address, GameObject* parent);

    AssetSource& source_;
    std::map<std::string, std::shared_ptr<Asset>> objectsInMemory_;
    std::map<std::string, std::shared_ptr<AssetLoadState>> loading_;
    std::map<std::string, std::list<Ref<GameObject>>> instantiatedObjects_;
    int loadCount_ = 0;
};

}  // namespace platform
