#pragma once
// Base of every loadable asset. A type T is loadable when it has
//   static std::shared_ptr<T> Load(const AssetSource&, std::string_view address)
// answering null when nothing can be loaded at that address.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AssetSource;

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Address() const { return address_; }
    void SetAddress(std::string address) { address_ = std::move(address); }

private:
    std::string address_;
};

template <class T>
concept LoadableAsset = std::is_base_of_v<Asset, T> && requires(const AssetSource& source, std::string_view address) {
    { T::Load(source, address) } -> std::convertible_to<std::shared_ptr<T>>;
};

}  // namespace platform
