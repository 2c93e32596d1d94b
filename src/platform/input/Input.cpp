/*
 * Turns queued device events into one input state per frame and answers the static queries from
 * it. Update clears the last frame's edges and scroll, applies the queued events in order, feeds
 * the two axes and raises FrameRead. All of them reach the state through S(), which gives the
 * current world's own, or a detached one when there is no current world. Attach hooks Update into
 * a world's input phase, and Detach takes the hook out again.
 */
#include "platform/input/Input.h"

#include "platform/core/Time.h"
#include "platform/input/ButtonStates.h"
#include "platform/input/Screen.h"
#include "platform/input/TouchTracker.h"
#include "platform/input/VirtualAxis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr int kMouseButtons = 3;

// A physical source: its kind, its device and its code in one number.
enum class SourceKind : std::uint32_t { Keyboard = 1, Gamepad = 2, Mouse = 3 };

std::uint32_t Source(SourceKind kind, int device, int code) {
    // The kind sits from bit 24 up, the device in bits 16 to 23 and the code in the low 16. Game
    // pad 1 with code 2 is 0x02010002, while code 2 on the keyboard is 0x01000002, so both can be
    // held in the same ButtonStates.
    return (static_cast<std::uint32_t>(kind) << 24) | ((static_cast<std::uint32_t>(device) & 0xFF) << 16) |
           (static_cast<std::uint32_t>(code) & 0xFFFF);
}

int Key(KeyCode key) { return static_cast<int>(key); }

// Kept on the world (World::Service), so that a new world starts with nothing
// held and nothing queued; a frame read without a world uses a state of its own.
struct State : WorldService {
    // Lets S() build its detached state, which has no world to pass.
    State() = default;
    explicit State(World&) {}

    ButtonStates keys{kKeyCodeCount};
    ButtonStates mouse{kMouseButtons};
    TouchTracker touches;
    glm::vec2 mousePosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    // Keyed by device id, with the last value reported for each axis. A pad's entry begins with
    // its first axis event, its other axes at 0.
    std::map<int, std::array<float, static_cast<size_t>(GamepadAxis::Count)>> sticks;
    VirtualAxis horizontal;
    VirtualAxis vertical;
    std::vector<InputEvent> queued;
    std::vector<InputEvent> applying;  // the frame's events; both buffers keep their capacity
    Event<> frameRead;
    World::HookId hook = 0;
};

State& S() {
    if (World::HasCurrent()) return World::Current().Service<State>();
    static State detached;
    return detached;
}

// The world whose input phase runs Update, if any.
World* attached = nullptr;

void PressKeyboard(KeyCode key) {
    const std::uint32_t source = Source(SourceKind::Keyboard, 0, Key(key));
    // Both keys hang on one source, so the KeyUp of Return, which names only that source, lets go
    // of both.
    if (key == KeyCode::Return) S().keys.Press(source, {Key(key), Key(KeyCode::JoystickButton0)});
    else S().keys.Press(source, {Key(key)});
}

// The remote's OK and back, and the D-pad as the arrows, besides the numbered button.
void PressGamepad(GamepadButton button, int device) {
    // GamepadButtonUp builds the same number from device and button, so one release frees every
    // key pressed below.
    const std::uint32_t source = Source(SourceKind::Gamepad, device, static_cast<int>(button));
    const int numbered = Key(JoystickButtonKey(button));
    switch (button) {
        case GamepadButton::B: S().keys.Press(source, {numbered, Key(KeyCode::Escape)}); break;
        case GamepadButton::DPadUp: S().keys.Press(source, {numbered, Key(KeyCode::UpArrow)}); break;
        case GamepadButton::DPadDown: S().keys.Press(source, {numbered, Key(KeyCode::DownArrow)}); break;
        case GamepadButton::DPadLeft: S().keys.Press(source, {numbered, Key(KeyCode::LeftArrow)}); break;
        case GamepadButton::DPadRight: S().keys.Press(source, {numbered, Key(KeyCode::RightArrow)}); break;
        default: S().keys.Press(source, {numbered}); break;
    }
}

void LetGoOfEverything() {
    // The buttons are released, not wiped, so whatever was held reports went-up in this frame. The
    // mouse position, the scroll and the queued events stay as they are.
    State& s = S();
    s.keys.ReleaseAll();
    s.mouse.ReleaseAll();
    s.touches.CancelAll();
    s.sticks.clear();
}

void Apply(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case InputEventType::KeyDown: PressKeyboard(e.key); break;
        case InputEventType::KeyUp: s.keys.Release(Source(SourceKind::Keyboard, 0, Key(e.key))); break;
        case InputEventType::GamepadButtonDown: PressGamepad(e.button, e.device); break;
        case InputEventType::GamepadButtonUp:
            s.keys.Release(Source(SourceKind::Gamepad, e.device, static_cast<int>(e.button)));
            break;
        case InputEventType::GamepadAxisMotion:
            // The test keeps Count and anything above it from writing past the end of the array.
            if (e.axis < GamepadAxis::Count) s.sticks[e.device][static_cast<size_t>(e.axis)] = e.value;
            break;
        case InputEventType::GamepadRemoved:
            // The mask compares kind and device and ignores the code: for device 1 it releases
            // every source from 0x02010000 to 0x0201FFFF.
            s.keys.ReleaseWhere(0xFFFF0000u, Source(SourceKind::Gamepad, e.device, 0));
            s.sticks.erase(e.device);
            break;
        case InputEventType::FingerDown: s.touches.Down(e.finger, e.position); break;
        case InputEventType::FingerMove: s.touches.Move(e.finger, e.position); break;
        case InputEventType::FingerUp: s.touches.Up(e.finger, e.position); break;
        case InputEventType::FingerCancel: s.touches.Cancel(e.finger); break;
        case InputEventType::MouseMove: s.mousePosition = e.position; break;
        case InputEventType::MouseButtonDown:
            // A button event brings its own position, so the pointer is right even when no
            // MouseMove came before it.
            s.mousePosition = e.position;
            s.mouse.Press(Source(SourceKind::Mouse, 0, e.mouseButton), {e.mouseButton});
            break;
        case InputEventType::MouseButtonUp:
            s.mousePosition = e.position;
            s.mouse.Release(Source(SourceKind::Mouse, 0, e.mouseButton));
            break;
        // For the wheel, position holds the scroll amount; several events in one frame add up.
        case InputEventType::MouseWheel: s.scrollDelta += e.position; break;
        case InputEventType::FocusLost: LetGoOfEverything(); break;
        case InputEventType::ScreenChanged: Screen::Set(e.width, e.height, e.dpi); break;
    }
}

float KeyPair(KeyCode negative, KeyCode alternateNegative, KeyCode positive, KeyCode alternatePositive) {
    // Each side counts once however many of its keys are held, and opposite sides cancel:
    // LeftArrow with A gives -1, LeftArrow with D gives 1 - 1 = 0.
    const bool minus = Input::GetKey(negative) || Input::GetKey(alternateNegative);
    const bool plus = Input::GetKey(positive) || Input::GetKey(alternatePositive);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

VirtualAxis& AxisNamed(std::string_view name) {
    if (name == "Horizontal") return S().horizontal;
    if (name == "Vertical") return S().vertical;
    throw std::invalid_argument("Input axis " + std::string(name) + " is not set up");
}

}  // namespace

bool Input::GetKey(KeyCode key) { return S().keys.Held(Key(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().keys.WentDown(Key(key)); }
bool Input::GetKeyUp(KeyCode key) { return S().keys.WentUp(Key(key)); }
bool Input::AnyKeyDown() { return S().keys.AnyWentDown() || S().mouse.AnyWentDown(); }

glm::vec2 Input::MousePosition() { return S().mousePosition; }
glm::vec2 Input::MouseScrollDelta() { return S().scrollDelta; }
bool Input::GetMouseButton(int button) { return S().mouse.Held(button); }
bool Input::GetMouseButtonDown(int button) { return S().mouse.WentDown(button); }
bool Input::GetMouseButtonUp(int button) { return S().mouse.WentUp(button); }

int Input::TouchCount() { return static_cast<int>(S().touches.Touches().size()); }

const Touch& Input::GetTouch(int index) {
    const auto& touches = S().touches.Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("Touch index " + std::to_string(index) + " is out of range");
    }
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return S().touches.Touches(); }

float Input::GetAxis(std::string_view name) { return AxisNamed(name).Smoothed(); }
float Input::GetAxisRaw(std::string_view name) { return AxisNamed(name).Raw(); }

float Input::GamepadAxisValue(GamepadAxis axis) {
    float strongest = 0;
    if (axis >= GamepadAxis::Count) return 0;
    for (const auto& [device, values] : S().sticks) {
        const float v = values[static_cast<size_t>(axis)];
        // Sizes are compared but the sign is kept, so -0.8 on one pad beats 0.5 on another. On a
        // tie the lower device id wins, as the map runs in id order and the test is strict.
        if (std::fabs(v) > std::fabs(strongest)) strongest = v;
    }
    return strongest;
}

void Input::Queue(const InputEvent& event) { S().queued.push_back(event); }

void Input::Update(float unscaledDeltaTime) {
    State& s = S();
    // The edges have to be cleared before the events are applied, or this frame's presses would be
    // lost before anyone could read them.
    s.keys.BeginFrame();
    s.mouse.BeginFrame();
    s.touches.BeginFrame();
    s.scrollDelta = glm::vec2(0.0f);
    // After the swap, an event queued while the loop runs lands in the other buffer. It waits for
    // the next Update and cannot disturb the iteration.
    s.applying.swap(s.queued);
    for (const InputEvent& e : s.applying) Apply(e);
    // The next swap hands this buffer to Queue, so events left in it would be applied a second
    // time.
    s.applying.clear();
    using K = KeyCode;
    // The axes come after all events and ask what is held now, so a key pressed and released
    // within one frame does not move them.
    s.horizontal.Update(KeyPair(K::LeftArrow, K::A, K::RightArrow, K::D), GamepadAxisValue(GamepadAxis::LeftX),
                        unscaledDeltaTime);
    s.vertical.Update(KeyPair(K::DownArrow, K::S, K::UpArrow, K::W), GamepadAxisValue(GamepadAxis::LeftY),
                      unscaledDeltaTime);
    // Raised last, so that listeners find the buttons, the touches and both axes of this frame in
    // place.
    s.frameRead.Raise();
}

void Input::Attach(World& world) {
    // Takes out the earlier hook if its world is the current one, so attaching that world again
    // does not leave two hooks running Update.
    Detach();
    attached = &world;
    // The hook's id is kept in the world's own state, where Detach looks for it. The lambda
    // captures nothing; Update finds its state through S() when it runs.
    world.Service<State>().hook = world.AddHook(FramePhase::Input, [] { Input::Update(Time::UnscaledDeltaTime()); });
}

void Input::Detach() {
    // A world that is already gone took its hooks, and its input, with it.
    if (attached && World::HasCurrent() && &World::Current() == attached) {
        State& s = attached->Service<State>();
        attached->RemoveHook(s.hook);
        s.hook = 0;
    }
    attached = nullptr;
}

Event<>& Input::FrameRead() { return S().frameRead; }

void Input::Reset() {
    State& s = S();
    s.queued.clear();
    // Letting go sets went-up edges and cancels touches, so the button states are then built anew
    // and the touches cleared, which leaves no edge to read after a reset. The hook and the
    // FrameRead listeners stay.
    LetGoOfEverything();
    s.keys = ButtonStates(kKeyCodeCount);
    s.mouse = ButtonStates(kMouseButtons);
    s.touches.Clear();
    s.mousePosition = s.scrollDelta = glm::vec2(0.0f);
    s.horizontal.Reset();
    s.vertical.Reset();
    Screen::Reset();
}

}  // namespace platform
