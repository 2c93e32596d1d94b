/*
 * Shares one state between whoever completes a load and all who wait for it. The operations are
 * light handles on that state: copies see the same result, and Then queues a continuation or runs
 * it at once when the state is already done. An operation without a state counts as done with a
 * null result, so waiting on it ends immediately.
 */
#pragma once
// The awaitable answer of an asynchronous load or instantiation. Loads
// complete on the main loop; a routine co_awaits the operation and receives
// its result (null when the load failed).
#include "platform/assets/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct AssetLoadState {
    bool done = false;
    std::shared_ptr<Asset> asset;
    std::vector<std::function<void()>> continuations;

    void Complete(std::shared_ptr<Asset> result) {
        asset = std::move(result);
        done = true;
        // The list is moved out first, so the closures are freed after the calls; one that holds
        // an operation on this same state would otherwise keep it alive for good.
        auto pending = std::move(continuations);
        for (auto& next : pending) next();
    }
    void Then(std::function<void()> next) {
        if (done) next();
        else continuations.push_back(std::move(next));
    }
};

template <class T>
class AssetOperation {
public:
    AssetOperation() = default;
    explicit AssetOperation(std::shared_ptr<AssetLoadState> state) : state_(std::move(state)) {}

    bool IsDone() const { return !state_ || state_->done; }
    // The cast gives null when the asset at this address was loaded as another type.
    std::shared_ptr<T> Result() const { return state_ ? std::dynamic_pointer_cast<T>(state_->asset) : nullptr; }
    void Then(std::function<void()> next) const {
        if (state_) state_->Then(std::move(next));
        else next();
    }

private:
    std::shared_ptr<AssetLoadState> state_;
};

struct InstantiateState {
    bool done = false;
    Ref<GameObject> object;
};

template <class T = GameObject>
class InstantiateOperation {
public:
    InstantiateOperation() = default;
    explicit InstantiateOperation(std::shared_ptr<InstantiateState> state) : state_(std::move(state)) {}

    bool IsDone() const { return !state_ || state_->done; }
    T* Result() const {
        GameObject* object = state_ ? state_->object.Get() : nullptr;
        // Looks the component up on every call, and gives null when the object lacks it.
        if constexpr (std::is_same_v<T, GameObject>) return object;
        else return object ? object->GetComponent<T>() : nullptr;
    }

private:
    std::shared_ptr<InstantiateState> state_;
};

}  // namespace platform
