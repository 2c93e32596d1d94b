/*
 * Answers loads from memory, joins a load already in flight or queues a new one, and builds
 * tracked prefab instances on top of that. Within one job an address moves from loading_ to
 * objectsInMemory_. Instances are filed under their address, which is also the name they are
 * given, and Release finds them again by that name.
 */
#include "platform/assets/AssetManager.h"

namespace platform {

std::shared_ptr<AssetLoadState> AssetManager::Load(const std::string& address, Loader loader) {
    auto state = std::make_shared<AssetLoadState>();
    if (auto cached = objectsInMemory_.find(address); cached != objectsInMemory_.end()) {
        // A remembered failure takes this path too and completes at once with null.
        state->Complete(cached->second);
        return state;
    }
    // Later callers share the first caller's state, so the loader runs once for all of them.
    if (auto pending = loading_.find(address); pending != loading_.end()) return pending->second;
    loading_[address] = state;
    // The read happens in the next job phase of the main loop, so every load,
    // in play or in a test, completes at the same point of a frame.
    GetWorld().MainLoopJobs().Add([this, address, state, loader = std::move(loader), alive = AliveToken()] {
        // The job can outlive the manager, so the token is tested before any member is touched.
        if (alive.expired()) return;
        ++loadCount_;
        std::shared_ptr<Asset> asset = loader(address);
        if (asset) asset->SetAddress(address);
        else Log::Error("Operation Failed. Key: " + address);
        // Both tables are settled before Complete, because continuations run inside it and may ask
        // for the same address again.
        objectsInMemory_[address] = asset;
        loading_.erase(address);
        state->Complete(asset);
    });
    return state;
}

InstantiateOperation<GameObject> AssetManager::InstantiateAsync(const std::string& address, GameObject* parent) {
    return InstantiateOperation<GameObject>(StartInstantiate(address, parent));
}

std::shared_ptr<InstantiateState> AssetManager::StartInstantiate(const std::string& address, GameObject* parent) {
    auto result = std::make_shared<InstantiateState>();
    AssetOperation<Prefab> load = LoadAssetAsync<Prefab>(address);
    Ref<GameObject> parentRef(parent);
    // A null Ref could mean no parent or a destroyed one; this flag tells them apart, so a
    // vanished parent cancels the instance instead of making it a world root.
    const bool hadParent = parent != nullptr;
    load.Then([this, load, result, address, parentRef, hadParent, alive = AliveToken()] {
        // Set ahead of the early returns, so a failed load still ends the operation, with a null
        // object.
        result->done = true;
        if (alive.expired()) return;
        std::shared_ptr<Prefab> prefab = load.Result();
        if (!prefab || (hadParent && !parentRef)) return;
        GameObject* copy = prefab->Instantiate(parentRef.Get(), address);
        instantiatedObjects_[address].push_back(copy);
        result->object = copy;
    });
    return result;
}

void AssetManager::Release(GameObject* object) {
    if (!object) return;
    const std::string name = object->Name();
    GameObject::Destroy(object);
    auto list = instantiatedObjects_.find(name);
    if (list == instantiatedObjects_.end()) return;
    // Entries whose object has died elsewhere go as well: of three entries, one dead and one
    // released, one stays and keeps the asset in memory.
    list->second.remove_if([object](const Ref<GameObject>& r) { return !r || r.Get() == object; });
    if (!list->second.empty()) return;
    instantiatedObjects_.erase(list);
    objectsInMemory_.erase(name);
}

size_t AssetManager::InstanceCount(const std::string& address) const {
    auto it = instantiatedObjects_.find(address);
    return it == instantiatedObjects_.end() ? 0 : it->second.size();
}

}  // namespace platform
