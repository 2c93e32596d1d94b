#pragma once
// A picture for the interface, from a PNG in the assets. Its border (left,
// bottom, right, top, in pixels) is what a sliced image keeps unstretched.
// One interface unit is one pixel of the picture. Once the renderer holds its
// copy, a picture of the game's assets lets its pixels go and reads the file
// again should they be asked for.
#include "platform/assets/Asset.h"
#include "platform/core/RemadeBytes.h"
#include "platform/ui/TextureSource.h"

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

namespace platform {
class AssetSource;
}

namespace platform::ui {

class Sprite : public Asset, public TextureSource {
public:
    Sprite(int width, int height, std::vector<std::uint8_t> pixels);

    // Null (and a logged reason) when the address names no readable picture.
    static std::shared_ptr<Sprite> Load(const AssetSource& source, std::string_view address);
    // The same picture for the same address while anything holds it, from the default assets.
    static std::shared_ptr<Sprite> Find(std::string_view address);

    glm::vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const glm::vec4& Border() const { return border_; }
    void SetBorder(const glm::vec4& border) { border_ = border; }

    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }
    int Channels() const override { return 4; }
    const std::vector<std::uint8_t>& Pixels() const override { return pixels_.Get(); }
    void Uploaded() const override { pixels_.LetGo(); }
    bool HoldsPixels() const { return pixels_.Held(); }

private:
    int width_;
    int height_;
    RemadeBytes pixels_;
    glm::vec4 border_{0.0f};
};

}  // namespace platform::ui
