#pragma once
// Platform queries, the shop's item-id rules, direction mappings and small
// value helpers used across the game.
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "data/EnumAssetDictionary.h"
#include "data/Swipe.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class RectTransform;
}

namespace Tamri {

struct Helper {
    // Asked once at start; the answers do not change while the game runs.
    static bool IsAndroidTv();
    static bool IsPlayServicesAvailable();

    // By the first two letters of the id; any other prefix is an error
    // (std::invalid_argument) "ItemId [<id>] is not recognize.".
    static ItemType GetItemTypeFromId(std::string_view itemId);
    static bool IsCostumeItem(ItemType type);
    static bool IsFoodStandItem(ItemType type);
    static bool IsRestaurantItem(ItemType type);
    // False, with Hat, for an item that is not worn.
    static bool TryGetCostumeCategoryFromItemType(ItemType type, Enum::CostumeCategory& category);
    // Costumes are tried on in first person, everything else is seen from above.
    static Enum::CameraPosition GetCameraPositionFromItemCategory(ItemType type);

    // Straight swipes keep their direction; none and the diagonals walk on Up.
    static Enum::SelectDirection SwipeToDirection(Swipe swipe);
    static Swipe DirectionToSwipe(Enum::SelectDirection direction);

    static void LoopActionBatch(const std::function<void()>& action, int number);

    // A viewport point of the main camera (0 to 1 each way, from the bottom
    // left) as canvas coordinates measured from the canvas centre.
    static glm::vec2 ViewportToCanvasSpace(const glm::vec3& viewportPoint, const glm::vec2& canvasSize);
    // Where the main camera shows a world point, in units of the main canvas
    // from its centre: the place for a marker over that point. Without a
    // main camera it is the centre.
    static glm::vec2 WorldToScreenSpace(const glm::vec3& worldPosition);
    // The canvas that markers over world points are placed on (the one
    // screen's canvas). Without one, a canvas of the reference resolution
    // matched to the screen's height is assumed, as every root canvas is by default.
    static void SetMainCanvas(platform::ui::RectTransform* canvasRect);
    static glm::vec2 MainCanvasSize();
    // Gives source the anchors, pivot, anchored position, width and height of target.
    static void SetAnchoredPosition(platform::ui::RectTransform& source, const platform::ui::RectTransform& target);

    // Two upper-case digits per byte.
    static std::string ToHexString(std::span<const std::uint8_t> bytes);
    // One byte per pair of digits of either case; a final odd digit is ignored.
    // A character that is not a digit is an error (std::invalid_argument).
    static std::vector<std::uint8_t> FromHexString(std::string_view text);

    // Decimal digits, most significant first; 0 gives {0}, a negative number nothing.
    static std::vector<int> SplitNumber(std::int64_t number);

    // Requests the asset at naming(value) for every value of E together.
    template <NamedEnum E, platform::LoadableAsset T>
    static EnumAssetDictionaryOperation<E, T> BuildDictionaryTypesFromEnumAsync(
        platform::AssetManager& assets, const std::function<std::string(E)>& naming) {
        return EnumAssetDictionaryOperation<E, T>(assets, naming);
    }
};

}  // namespace Tamri
