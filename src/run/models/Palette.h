/*
 * Holds the colour constants that the model builders pass to MeshBuilder::SetColor, blend with
 * glm::mix for tints or, for the sparkles, use as a particle colour. They are inline, so all files
 * that include the header share one object for each colour. Several constants serve more than one
 * model, so a change made for one model can show in others.
 */
#pragma once
// The warm, small palette every model of the restaurant is painted from.
// Keep new colours to this list, so that the room reads as one picture.
#include "platform/render/Color.h"

namespace Tamri::Palette {

// Room
inline const glm::vec4 Cream = platform::Rgb(0xF6E7C8);
inline const glm::vec4 WarmWhite = platform::Rgb(0xFFF8EC);
inline const glm::vec4 Plaster = platform::Rgb(0xF3DDB3);
inline const glm::vec4 Terracotta = platform::Rgb(0xC8553D);
inline const glm::vec4 WoodLight = platform::Rgb(0xD7A46F);
// Also the base under the floorboards, which shows through the gaps between them.
inline const glm::vec4 Wood = platform::Rgb(0xB07A4A);
inline const glm::vec4 WoodDark = platform::Rgb(0x6B4226);
// Planks are mixed 20 to 80 percent of the way from FloorDark to FloorLight, so neither colour
// appears pure on a board.
inline const glm::vec4 FloorLight = platform::Rgb(0xEFD9C0);
inline const glm::vec4 FloorDark = platform::Rgb(0xDDBD9B);
inline const glm::vec4 Charcoal = platform::Rgb(0x3A3335);
inline const glm::vec4 Steel = platform::Rgb(0xA9B4B8);
inline const glm::vec4 Glass = platform::Rgb(0xBFE3EE);

// Accents (clothes, awnings, signs)
inline const glm::vec4 Tomato = platform::Rgb(0xE04E39);
inline const glm::vec4 Burgundy = platform::Rgb(0x9E2B3A);
// The lucky-day sparkles fade towards this colour with alpha 0.
inline const glm::vec4 Orange = platform::Rgb(0xEE7B30);
inline const glm::vec4 Mustard = platform::Rgb(0xF2B134);
inline const glm::vec4 Leaf = platform::Rgb(0x6BAA43);
inline const glm::vec4 Forest = platform::Rgb(0x3E7D4F);
inline const glm::vec4 Teal = platform::Rgb(0x2A9D8F);
inline const glm::vec4 Sky = platform::Rgb(0x5DA9E9);
inline const glm::vec4 Navy = platform::Rgb(0x2F4B7C);
// Tints the cheeks, mixed 45 percent into whatever skin the look has.
inline const glm::vec4 Pink = platform::Rgb(0xF28CB1);
inline const glm::vec4 Plum = platform::Rgb(0x8E6BBF);
inline const glm::vec4 Denim = platform::Rgb(0x4A6FA5);

// People
inline const glm::vec4 SkinLight = platform::Rgb(0xF5CFA3);
inline const glm::vec4 SkinMedium = platform::Rgb(0xE0AC69);
inline const glm::vec4 SkinTan = platform::Rgb(0xC68642);
inline const glm::vec4 SkinDark = platform::Rgb(0x8D5524);
inline const glm::vec4 HairDark = platform::Rgb(0x3B2A20);
inline const glm::vec4 HairBrown = platform::Rgb(0x7A4E2D);
inline const glm::vec4 HairBlonde = platform::Rgb(0xE8C07D);
// Serves the grandmother's bun and the grandfather's moustache alike.
inline const glm::vec4 HairGrey = platform::Rgb(0xD4D0CB);
// Colours every figure's eyes, and darkens the door's Teal by a quarter for its panels.
inline const glm::vec4 Ink = platform::Rgb(0x2B2222);

// Food
inline const glm::vec4 Plate = platform::Rgb(0xFFFDF7);
inline const glm::vec4 PlateRim = platform::Rgb(0x7FB7C9);
inline const glm::vec4 FriedRice = platform::Rgb(0xD98E3A);
inline const glm::vec4 EggWhite = platform::Rgb(0xFFFBF0);
// EffectModels writes the same value out for the sparkles' start colour, so a change here does not
// reach them.
inline const glm::vec4 Yolk = platform::Rgb(0xFFC21A);
inline const glm::vec4 Cucumber = platform::Rgb(0x8CC152);
inline const glm::vec4 Satay = platform::Rgb(0x8B4A2B);
inline const glm::vec4 PeanutSauce = platform::Rgb(0xE0B02A);
inline const glm::vec4 Skewer = platform::Rgb(0xE3C48F);
inline const glm::vec4 Soup = platform::Rgb(0xF2C12E);
inline const glm::vec4 Crispy = platform::Rgb(0xB8661F);
inline const glm::vec4 Bun = platform::Rgb(0xE3A247);
inline const glm::vec4 Patty = platform::Rgb(0x6B3A22);
inline const glm::vec4 Lettuce = platform::Rgb(0x7BC043);
inline const glm::vec4 Cheese = platform::Rgb(0xFFCC33);
inline const glm::vec4 PizzaCrust = platform::Rgb(0xE8B567);
inline const glm::vec4 Pepperoni = platform::Rgb(0xB3322B);

}  // namespace Tamri::Palette
