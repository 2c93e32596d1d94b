/*
 * Keeps a process-wide table of builders by address and runs them to make object trees. Load gives
 * the prefab its own copy of the builder, so registering an address again leaves loaded prefabs
 * unchanged.
 */
#include "platform/assets/Prefab.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, Prefab::Builder, std::less<>>& Registry() {
    static std::map<std::string, Prefab::Builder, std::less<>> registry;
    return registry;
}

}  // namespace

GameObject* Prefab::Instantiate(GameObject* parent, const std::string& name) const {
    World& world = parent ? parent->GetWorld() : World::Current();
    GameObject* stage = world.CreateObject("(prefab stage)");
    // Under an inactive stage the parts stay asleep while the builder runs; moving the root out
    // afterwards lets them wake. The stage is destroyed only once the root has left it.
    stage->SetActive(false);
    GameObject* root = world.CreateObject(name, stage);
    builder_(*root);
    root->SetParent(parent, false);
    GameObject::DestroyImmediate(stage);
    return root;
}

void Prefab::Register(std::string address, Builder builder) { Registry()[std::move(address)] = std::move(builder); }

bool Prefab::IsRegistered(std::string_view address) { return Registry().find(address) != Registry().end(); }

std::shared_ptr<Prefab> Prefab::Load(const AssetSource&, std::string_view address) {
    auto it = Registry().find(address);
    if (it == Registry().end()) return nullptr;
    return std::make_shared<Prefab>(it->second);
}

}  // namespace platform
