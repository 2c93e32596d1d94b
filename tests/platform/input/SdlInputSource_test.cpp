/*
 * Builds SDL events by hand and checks what SdlInputSource::Translate makes of them, with no
 * window and no SDL start-up. A result is present for input the game uses and empty for what is
 * dropped, so the tests assert presence before reading it. The pointer test supplies a Mapping
 * with size and scale; the others pass a default one.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using platform::InputEventType;
using platform::KeyCode;
using platform::SdlInputSource;

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlInputSource, DeviceKeysBecomeTheGameKeys) {
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
    };
    // Several device keys may share one game key: Escape and AC_BACK, or Return and the keypad's
    // Enter.
    for (Case c : {Case{SDL_SCANCODE_ESCAPE, KeyCode::Escape}, Case{SDL_SCANCODE_AC_BACK, KeyCode::Escape},
                   Case{SDL_SCANCODE_RETURN, KeyCode::Return}, Case{SDL_SCANCODE_KP_ENTER, KeyCode::Return},
                   Case{SDL_SCANCODE_SELECT, KeyCode::JoystickButton0}, Case{SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
                   Case{SDL_SCANCODE_W, KeyCode::W}, Case{SDL_SCANCODE_0, KeyCode::Alpha0},
                   Case{SDL_SCANCODE_F12, KeyCode::F12}}) {
        const auto down = SdlInputSource::Translate(KeyEvent(SDL_KEYDOWN, c.scancode), {});
        ASSERT_TRUE(down) << c.scancode;
        EXPECT_EQ(down->type, InputEventType::KeyDown);
        EXPECT_EQ(down->key, c.key) << c.scancode;
    }
    // A held key's automatic repeat is dropped even though the key is known; CapsLock is dropped
    // because it has no game key.
    EXPECT_FALSE(SdlInputSource::Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, 1), {}));
    EXPECT_FALSE(SdlInputSource::Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_CAPSLOCK), {}));
}

TEST(SdlInputSource, PointersAreMeasuredFromTheBottomLeftInPixels) {
    const SdlInputSource::Mapping mapping{.width = 2560, .height = 1440, .pointScaleX = 2, .pointScaleY = 2};
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives fingers as fractions of the window, measured from the top left. So x is 0.25 *
    // 2560 = 640, and y is flipped: (1 - 0.25) * 1440 = 1080.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    finger.tfinger.fingerId = 42;
    const auto touch = SdlInputSource::Translate(finger, mapping);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->finger, 42);
    EXPECT_EQ(touch->position, glm::vec2(640, 1080));

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // Mouse positions come in points, not fractions, so they are scaled first: x is 100 * 2 = 200
    // and y is 1440 - 20 * 2 = 1400.
    click.button.x = 100;
    click.button.y = 20;
    const auto mouse = SdlInputSource::Translate(click, mapping);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->mouseButton, 0);
    EXPECT_EQ(mouse->position, glm::vec2(200, 1400));
}

TEST(SdlInputSource, StickUpIsPositive) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick axis points down, so the most negative value is fully up. The range reaches
    // -32768 but only 32767, and a full push must still give exactly 1.
    axis.caxis.value = -32768;
    const auto moved = SdlInputSource::Translate(axis, {});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->axis, platform::GamepadAxis::LeftY);
    EXPECT_EQ(moved->value, 1.0f);
}

}  // namespace
