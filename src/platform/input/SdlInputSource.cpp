/*
 * Translates SDL events into InputEvents and queues them with Input. Attach comes first: it starts
 * the game controller subsystem and measures the window into the file-wide mapping, which
 * Translate needs to turn pointer positions into pixels. Each event given to Read then goes
 * through OnEvent, which opens and closes controllers, measures again on a size change and passes
 * the rest to Translate. Translate and KeyForScancode touch no shared state, so they can be called
 * without a window.
 */
#include "platform/input/SdlInputSource.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

#include <SDL.h>

#include <map>

namespace platform {
namespace {

// One mapping serves the process, so the positions of one window at a time can be converted.
SdlInputSource::Mapping mapping;
// Keyed by instance id, which stays with a pad while it is connected; a device index can shift as
// other pads come and go.
std::map<SDL_JoystickID, SDL_GameController*> controllers;

// SDL counts window points from the top left, so y is scaled to pixels first and then flipped.
// With a height of 720 and both scales 2, the point (10, 10) becomes (20, 700).
glm::vec2 MousePixel(int x, int y, const SdlInputSource::Mapping& m) {
    return {static_cast<float>(x) * m.pointScaleX, static_cast<float>(m.height) - static_cast<float>(y) * m.pointScaleY};
}

// SDL gives finger positions as fractions of the window from the top left, so the point scales
// play no part. On 1280 x 720, (0.25, 0.25) becomes (320, 540).
glm::vec2 FingerPixel(float x, float y, const SdlInputSource::Mapping& m) {
    return {x * static_cast<float>(m.width), (1.0f - y) * static_cast<float>(m.height)};
}

int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Extra buttons have no number in the engine; Translate drops the event on a negative
        // result.
        default: return -1;
    }
}

float Density(SDL_Window* window) {
    float dpi = 0;
    // A failed query counts as unknown density, which Screen expresses as 0.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) != 0) return 0;
    return dpi;
}

void MeasureWindow(SDL_Window* window) {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    SDL_GL_GetDrawableSize(window, &pixelsW, &pixelsH);
    // Without a drawable size the last good mapping stays, so positions never collapse to a
    // zero-sized surface.
    if (pixelsW <= 0 || pixelsH <= 0) return;
    mapping.width = pixelsW;
    mapping.height = pixelsH;
    // A drawable 2560 pixels wide in a window 1280 points wide gives 2. The fallback of 1 avoids
    // dividing by zero.
    mapping.pointScaleX = pointsW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(pointsW) : 1.0f;
    mapping.pointScaleY = pointsH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(pointsH) : 1.0f;
}

void OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("Could not open a game controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts the opens of a controller. If the pad is already in the table, this close gives
    // back the extra open, leaving one for CloseController to release.
    if (controllers.count(id)) SDL_GameControllerClose(controller);
    else controllers[id] = controller;
}

void CloseController(SDL_JoystickID id) {
    auto found = controllers.find(id);
    // A pad that was never opened here, or has already been closed, is ignored.
    if (found == controllers.end()) return;
    SDL_GameControllerClose(found->second);
    controllers.erase(found);
}

void OnEvent(SDL_Window* window, const SDL_Event& event) {
    // When a pad is added, which is a device index; when one is removed, it is an instance id. The
    // two can't be swapped. Neither branch returns, so a removal still reaches Translate and is
    // queued as GamepadRemoved.
    if (event.type == SDL_CONTROLLERDEVICEADDED) OpenController(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) CloseController(event.cdevice.which);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The mapping has to be refreshed before the event is built from it; pointer events after
        // this one then use the new size too.
        MeasureWindow(window);
        Input::Queue(InputEvent::Screen(mapping.width, mapping.height, Density(window)));
        return;
    }
    if (auto translated = SdlInputSource::Translate(event, mapping)) Input::Queue(*translated);
}

}  // namespace

KeyCode SdlInputSource::KeyForScancode(int scancode) {
    // Both enums list the letters in the same unbroken order, so the offset from A carries over.
    // Reordering KeyCode's letters, digits or function keys would break these ranges.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    }
    // SDL places 0 after 9 while KeyCode has Alpha0 before Alpha1, so only 1 to 9 are shifted as a
    // range and 0 has its own case below. The 3 key is 2 past SDL_SCANCODE_1 and gives Alpha3.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
    }
    switch (scancode) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        // A TV remote's centre key.
        case SDL_SCANCODE_SELECT: return KeyCode::JoystickButton0;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Returns nothing for events the game has no use for, and the caller then queues nothing.
// Positions depend on the mapping passed in, not on the file's own.
std::optional<InputEvent> SdlInputSource::Translate(const SDL_Event& event, const Mapping& m) {
    using T = InputEventType;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL repeat the key-down; dropping the repeats leaves one KeyDown
            // for each press.
            if (event.key.repeat) return std::nullopt;
            const KeyCode key = KeyForScancode(event.key.keysym.scancode);
            if (key == KeyCode::None) return std::nullopt;
            return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
        }
        case SDL_MOUSEMOTION:
            return InputEvent::Mouse(T::MouseMove, 0, MousePixel(event.motion.x, event.motion.y, m));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MouseButton(event.button.button);
            if (button < 0) return std::nullopt;
            const T type = event.type == SDL_MOUSEBUTTONDOWN ? T::MouseButtonDown : T::MouseButtonUp;
            return InputEvent::Mouse(type, button, MousePixel(event.button.x, event.button.y, m));
        }
        case SDL_MOUSEWHEEL: {
            // With natural scrolling SDL reports the amounts reversed and marks them as flipped;
            // the sign change undoes that on both axes.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return InputEvent::Mouse(T::MouseWheel, 0,
                                     glm::vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) *
                                         flip);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const T type = event.type == SDL_FINGERDOWN ? T::FingerDown
                           : event.type == SDL_FINGERUP ? T::FingerUp
                                                        : T::FingerMove;
            return InputEvent::Finger(type, event.tfinger.fingerId, FingerPixel(event.tfinger.x, event.tfinger.y, m));
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // GamepadButton follows SDL's numbering, which makes the cast valid. SDL's further
            // buttons, such as paddles, start at Count and are dropped.
            if (event.cbutton.button >= static_cast<Uint8>(GamepadButton::Count)) return std::nullopt;
            const auto button = static_cast<GamepadButton>(event.cbutton.button);
            const int device = static_cast<int>(event.cbutton.which);
            return event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::ButtonDown(button, device)
                                                          : InputEvent::ButtonUp(button, device);
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (event.caxis.axis >= static_cast<Uint8>(GamepadAxis::Count)) return std::nullopt;
            const auto axis = static_cast<GamepadAxis>(event.caxis.axis);
            // SDL's range is -32768 to 32767, so the lowest value comes out slightly below -1. The
            // clamp after the sign change brings either end back into range.
            float value = static_cast<float>(event.caxis.value) / 32767.0f;
            // SDL's sticks point down for +y; the game's axes point up.
            if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
            return InputEvent::Axis(axis, std::max(-1.0f, std::min(1.0f, value)), static_cast<int>(event.caxis.which));
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // The device number is the same instance id that button and axis events carry, so the
            // reader can tell which pad has gone.
            return InputEvent{.type = T::GamepadRemoved, .device = static_cast<int>(event.cdevice.which)};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{.type = T::FocusLost};
            return std::nullopt;
        // Going to the background is reported as lost focus, so keys and touches held at that
        // moment don't stay down.
        case SDL_APP_WILLENTERBACKGROUND: return InputEvent{.type = T::FocusLost};
        default: return std::nullopt;
    }
}

void SdlInputSource::Attach(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A failure here is only logged; keyboard, mouse and touch work without controllers.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    }
    // Measured first because Screen::Set takes its numbers from the mapping. The size goes
    // straight to Screen instead of through the queue, so it is in place before any frame applies
    // an event.
    MeasureWindow(window);
    Screen::Set(mapping.width, mapping.height, Density(window));
}

void SdlInputSource::Read(SDL_Window* window, const SDL_Event& event) { OnEvent(window, event); }

}  // namespace platform
