/*
 * Loads pictures into RGBA sprites and shares them by address. Find looks in a cache and falls
 * back to Load, which resolves the address, reads the bytes and decodes them. Sprites from the
 * default source also get a function that can produce their pixels again.
 */
#include "platform/ui/Sprite.h"

#include "platform/assets/AssetSource.h"
#include "platform/core/Log.h"

#include <stb_image.h>

#include <map>
#include <string>

namespace platform::ui {

Sprite::Sprite(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels), {}) {}

namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA; empty when the file is not a picture
};

Decoded Decode(const std::vector<std::uint8_t>& bytes) {
    Decoded picture;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the size computed below relies on.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &picture.width,
                                             &picture.height, &channels, 4);
    if (!decoded) return picture;
    // Widened before multiplying, so a large picture does not overflow int.
    picture.pixels.assign(decoded, decoded + static_cast<size_t>(picture.width) * picture.height * 4);
    stbi_image_free(decoded);
    return picture;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const AssetSource& source, std::string_view address) {
    const auto path = source.Resolve(address);
    if (!path) {
        Log::Error("No sprite at address " + std::string(address));
        return nullptr;
    }
    const auto bytes = source.ReadBytes(*path);
    Decoded picture = bytes ? Decode(*bytes) : Decoded{};
    // Covers both unread bytes and a failed decode; the decoder's reason is added only when it
    // actually ran.
    if (picture.pixels.empty()) {
        Log::Error("Could not read the sprite " + *path + (bytes ? std::string(": ") + stbi_failure_reason() : ""));
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(picture.width, picture.height, std::move(picture.pixels));
    sprite->SetAddress(std::string(address));
    // Only the game's own assets are sure to be there to read again.
    if (&source == &AssetSource::Default()) {
        // Holds its own copy of the path and nothing of the sprite, so the function does not keep
        // the sprite alive.
        sprite->pixels_.SetMake([relative = *path] {
            const auto again = AssetSource::Default().ReadBytes(relative);
            return again ? Decode(*again).pixels : std::vector<std::uint8_t>{};
        });
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view address) {
    // Weak entries let a sprite go with its last user; an expired one is loaded again and
    // replaced.
    static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> loaded;
    const AssetSource& source = AssetSource::Default();
    // Built in a buffer kept between calls: pictures are looked up every frame.
    thread_local std::string key;
    // The root is part of the key, so the same address under another root is a separate sprite.
    key.assign(source.Root()).append("|").append(address);
    if (auto found = loaded.find(key); found != loaded.end()) {
        if (auto alive = found->second.lock()) return alive;
    }
    auto sprite = Load(source, address);
    // Failures are not remembered, so the next call tries again.
    if (sprite) loaded[key] = sprite;
    return sprite;
}

}  // namespace platform::ui
