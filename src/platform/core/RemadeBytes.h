#pragma once
// Bytes that something else holds a copy of once they have been used (a
// picture the graphics driver has uploaded, a sound the mixer has decoded)
// and that their owner can make again: let go after that use, and made again,
// the same, when they are next asked for. Without a way to make them again
// they are kept.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class RemadeBytes {
public:
    using Make = std::function<std::vector<std::uint8_t>()>;

    RemadeBytes() = default;
    RemadeBytes(std::vector<std::uint8_t> bytes, Make make) : bytes_(std::move(bytes)), make_(std::move(make)) {}

    void Set(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }
    void SetMake(Make make) { make_ = std::move(make); }

    const std::vector<std::uint8_t>& Get() const {
        if (bytes_.empty() && make_) bytes_ = make_();
        return bytes_;
    }
    void LetGo() const {
        if (make_) std::vector<std::uint8_t>().swap(bytes_);
    }
    bool Held() const { return !bytes_.empty(); }

private:
    mutable std::vector<std::uint8_t> bytes_;
    Make make_;
};

}  // namespace platform
