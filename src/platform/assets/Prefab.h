#pragma once
// A template: a builder function registered under an address. Each
// instantiation builds a fresh tree; its components wake (Awake, OnEnable)
// only once the whole tree is built and placed, so builders may wire fields
// between parts freely.
#include "platform/assets/Asset.h"

#include <functional>

namespace platform {

class GameObject;

class Prefab : public Asset {
public:
    using Builder = std::function<void(GameObject& root)>;

    explicit Prefab(Builder builder) : builder_(std::move(builder)) {}

    // The new root is named `name` and placed under parent (a world root when null).
    GameObject* Instantiate(GameObject* parent, const std::string& name) const;

    static void Register(std::string address, Builder builder);
    static bool IsRegistered(std::string_view address);
    static std::shared_ptr<Prefab> Load(const AssetSource& source, std::string_view address);

private:
    Builder builder_;
};

}  // namespace platform
