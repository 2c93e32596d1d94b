/*
 * Converts between the game's small value types: item ids to item types, swipes to directions and
 * back, bytes to hex and back, numbers to digits. The one piece of shared state is the main
 * canvas. SetMainCanvas stores it, MainCanvasSize reads it, and WorldToScreenSpace sends the
 * camera's viewport point through ViewportToCanvasSpace with that size.
 */
#include "data/Helper.h"

#include "platform/core/Object.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Tamri {
namespace {

// Matching is case-sensitive. A new item type needs a row here and, where it belongs to a group, a
// place in the Is...Item tests below.
constexpr std::array<std::pair<std::string_view, ItemType>, 8> kItemPrefixes{{
    {"PT", ItemType::Hat},
    {"PM", ItemType::Dress},
    {"PB", ItemType::Shoes},
    {"SN", ItemType::StandNational},
    {"SI", ItemType::StandInternational},
    {"RT", ItemType::Table},
    {"RF", ItemType::Floor},
    {"RW", ItemType::Wall},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(std::string("'") + c + "' is not a hexadecimal digit");
}

}  // namespace

bool Helper::IsAndroidTv() { return platform::AndroidBridge::IsTelevision(); }

bool Helper::IsPlayServicesAvailable() { return platform::AndroidBridge::IsPlayServicesAvailable(); }

ItemType Helper::GetItemTypeFromId(std::string_view itemId) {
    // Taking substr from 0 does not throw on a short id: an empty or one-letter id just matches no
    // row and ends in the throw below. "PT01" gives "PT" and so Hat.
    const std::string_view prefix = itemId.substr(0, 2);
    for (const auto& [letters, type] : kItemPrefixes) {
        if (letters == prefix) return type;
    }
    throw std::invalid_argument("ItemId [" + std::string(itemId) + "] is not recognize.");
}

bool Helper::IsCostumeItem(ItemType type) {
    return type == ItemType::Hat || type == ItemType::Dress || type == ItemType::Shoes;
}

bool Helper::IsFoodStandItem(ItemType type) {
    return type == ItemType::StandNational || type == ItemType::StandInternational;
}

bool Helper::IsRestaurantItem(ItemType type) {
    return type == ItemType::Table || type == ItemType::Floor || type == ItemType::Wall;
}

bool Helper::TryGetCostumeCategoryFromItemType(ItemType type, Enum::CostumeCategory& category) {
    switch (type) {
        case ItemType::Hat: category = Enum::CostumeCategory::Hat; return true;
        case ItemType::Dress: category = Enum::CostumeCategory::Dress; return true;
        case ItemType::Shoes: category = Enum::CostumeCategory::Shoes; return true;
        // The category is written on failure too, so the caller's variable holds a defined value
        // either way.
        default: category = Enum::CostumeCategory::Hat; return false;
    }
}

Enum::CameraPosition Helper::GetCameraPositionFromItemCategory(ItemType type) {
    return IsCostumeItem(type) ? Enum::CameraPosition::ShopFirstPerson : Enum::CameraPosition::ShopIsometric;
}

Enum::SelectDirection Helper::SwipeToDirection(Swipe swipe) {
    switch (swipe) {
        case Swipe::Down: return Enum::SelectDirection::Down;
        case Swipe::Left: return Enum::SelectDirection::Left;
        case Swipe::Right: return Enum::SelectDirection::Right;
        // The mapping loses detail: a diagonal becomes Up here, and DirectionToSwipe then gives
        // Swipe::Up.
        default: return Enum::SelectDirection::Up;
    }
}

Swipe Helper::DirectionToSwipe(Enum::SelectDirection direction) {
    switch (direction) {
        case Enum::SelectDirection::Left: return Swipe::Left;
        case Enum::SelectDirection::Right: return Swipe::Right;
        case Enum::SelectDirection::Down: return Swipe::Down;
        default: return Swipe::Up;
    }
}

void Helper::LoopActionBatch(const std::function<void()>& action, int number) {
    // Calling an empty std::function would throw std::bad_function_call. A number of 0 or less
    // runs nothing.
    if (!action) return;
    for (int i = 0; i < number; ++i) action();
}

glm::vec2 Helper::ViewportToCanvasSpace(const glm::vec3& viewportPoint, const glm::vec2& canvasSize) {
    // The z of the viewport point is dropped. On a 1000 by 2000 canvas, (0.75, 0.5) becomes (750,
    // 1000) - (500, 1000) = (250, 0).
    return glm::vec2(viewportPoint) * canvasSize - canvasSize * 0.5f;
}

namespace {

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of source files.
platform::Ref<platform::ui::RectTransform>& MainCanvas() {
    static platform::Ref<platform::ui::RectTransform> canvas;
    return canvas;
}

}  // namespace

void Helper::SetMainCanvas(platform::ui::RectTransform* canvasRect) { MainCanvas() = canvasRect; }

glm::vec2 Helper::MainCanvasSize() {
    if (const platform::ui::RectTransform* canvas = MainCanvas().Get()) return canvas->Size();
    const glm::vec2 screen(static_cast<float>(platform::Screen::Width()),
                           static_cast<float>(platform::Screen::Height()));
    using platform::ui::Canvas;
    // Dividing pixels by the scale factor gives canvas units: at a factor of 2, a 1080 by 1920
    // screen counts as 540 by 960.
    return screen / Canvas::ScaleFactorFor(screen, Canvas::kReferenceResolution, 1.0f);
}

glm::vec2 Helper::WorldToScreenSpace(const glm::vec3& worldPosition) {
    const platform::Camera* camera = platform::Camera::Main();
    // Without a camera, (0.5, 0.5) makes the two halves in ViewportToCanvasSpace cancel to (0, 0).
    const glm::vec3 viewport = camera ? camera->WorldToViewportPoint(worldPosition) : glm::vec3(0.5f, 0.5f, 0.0f);
    return ViewportToCanvasSpace(viewport, MainCanvasSize());
}

void Helper::SetAnchoredPosition(platform::ui::RectTransform& source, const platform::ui::RectTransform& target) {
    source.CopyPlacementFrom(target);
}

std::string Helper::ToHexString(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::vector<std::uint8_t> Helper::FromHexString(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    // The bound asks for a whole pair, so "4FA" gives the single byte 0x4F and the "A" is never
    // examined.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1])));
    }
    return bytes;
}

std::vector<int> Helper::SplitNumber(std::int64_t number) {
    if (number < 0) return {};
    std::vector<int> digits;
    // The body must run once even for 0. For 305 it takes 5, 0 and 3 in turn and puts each in
    // front, giving {3, 0, 5}.
    do {
        digits.insert(digits.begin(), static_cast<int>(number % 10));
        number /= 10;
    } while (number > 0);
    return digits;
}

}  // namespace Tamri
