#include "platform/ui/Sprite.h"

#include "platform/assets/AssetSource.h"
#include "platform/core/Log.h"

#include <stb_image.h>

#include <map>
#include <string>

namespace platform::ui {

Sprite::Sprite(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

std::shared_ptr<Sprite> Sprite::Load(const AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    if (!path) {
        Log::Error("No sprite at address " + std::string(address));
        return nullptr;
    }
    const auto bytes = source.ReadBytes(*path);
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = bytes ? stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height,
                                                     &channels, 4)
                             : nullptr;
    if (!decoded) {
        Log::Error("Could not read the sprite " + *path + (bytes ? std::string(": ") + stbi_failure_reason() : ""));
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(decoded, decoded + static_cast<size_t>(width) * height * 4);
    stbi_image_free(decoded);
    auto sprite = std::make_shared<Sprite>(width, height, std::move(pixels));
    sprite->SetAddress(std::string(address));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view address) {
    static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> loaded;
    const AssetSource& source = AssetSource::Default();
    // Built in a buffer kept between calls: pictures are looked up every frame.
    thread_local std::string key;
    key.assign(source.Root()).append("|").append(address);
    if (auto found = loaded.find(key); found != loaded.end()) {
        if (auto alive = found->second.lock()) return alive;
    }
    auto sprite = Load(source, address);
    if (sprite) loaded[key] = sprite;
    return sprite;
}

}  // namespace platform::ui
