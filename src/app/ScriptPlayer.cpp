/*
 * Plays a list of script steps against the running game as a player would, and quits the app at
 * the end. A routine takes the steps in order: waits poll what is on screen, taps, swipes and keys
 * are queued as input events, and expectations compare named fields of the game with JSON values.
 * Objects are found by the tail of their path among the active ones. The first failure is kept,
 * stops the remaining steps, and stays readable through LastFailure.
 */
#include "app/ScriptPlayer.h"

#include "app/GameScreen.h"
#include "app/LoadingUI.h"
#include "app/PopupBase.h"
#include "app/PopupGameOver.h"
#include "app/PopupNotification.h"
#include "app/TutorialDriver.h"
#include "data/EnumNames.h"
#include "data/Localization.h"
#include "platform/app/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/PlayGames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "run/Restaurant.h"
#include "ui/ClippedText.h"
#include "ui/MenuSelector.h"

#include <cmath>

#include <fstream>
#include <map>
#include <sstream>

namespace Tamri {
namespace {

using platform::GameObject;
using platform::InputEvent;
using platform::InputEventType;
using platform::KeyCode;


// A finger number no real finger uses, and far from the bot's.
constexpr int kFinger = 2000;
constexpr float kSwipePixels = 150.0f;

// Held outside any ScriptPlayer, so the text can still be read after the object that failed is
// gone.
std::string& LastFailureText() {
    static std::string text;
    return text;
}

// Empty parts are dropped: "/Panel//Ok" gives Panel and Ok, and an empty path gives no names.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> names;
    std::stringstream stream(path);
    for (std::string name; std::getline(stream, name, '/');) {
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// Compares from the last name upwards, one parent for each name. "Panel/Ok" fits Root/Panel/Ok but
// not Root/Panel/Row/Ok, as no level may be skipped; running out of parents is a mismatch.
bool EndsWith(const GameObject& object, const std::vector<std::string>& names) {
    const GameObject* at = &object;
    for (auto name = names.rbegin(); name != names.rend(); ++name, at = at->Parent()) {
        if (!at || at->Name() != *name) return false;
    }
    return true;
}

// Depth first in child order, and the first match wins, so a path shared by several objects needs
// more parent names to pick a later one. An inactive object ends its whole branch.
GameObject* Search(GameObject& object, const std::vector<std::string>& names) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (EndsWith(object, names)) return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = Search(*object.GetChild(i), names)) return found;
    }
    return nullptr;
}

const std::map<std::string, KeyCode>& Keys() {
    static const std::map<std::string, KeyCode> keys{
        {"Escape", KeyCode::Escape},   {"Back", KeyCode::Escape},           {"Enter", KeyCode::Return},
        {"Ok", KeyCode::JoystickButton0}, {"Left", KeyCode::LeftArrow},    {"Right", KeyCode::RightArrow},
        {"Up", KeyCode::UpArrow},      {"Down", KeyCode::DownArrow},        {"Space", KeyCode::Space},
    };
    return keys;
}

// The y axis points up, as in the finger positions built from it.
std::optional<glm::vec2> SwipeStep(const std::string& direction) {
    if (direction == "Up") return glm::vec2(0, 1);
    if (direction == "Down") return glm::vec2(0, -1);
    if (direction == "Left") return glm::vec2(-1, 0);
    if (direction == "Right") return glm::vec2(1, 0);
    return std::nullopt;
}

// Shown means ready for a tap: its show animation (and any other popup's) has ended.
bool PopupShown(const std::string& name) {
    if (PopupBase::AlredyTriggerClose) return false;
    // Any popup in the stack counts, not just the top one, and it may be named by its title or by
    // its object. Entries can be empty references, hence the first test.
    for (const auto& popup : PopupBase::PopupStack()) {
        if (popup && popup->IsPopupActive() &&
            (popup->Title() == name || popup->GetGameObject().Name() == name)) {
            return true;
        }
    }
    return false;
}

bool LoadingShown(const GameScreen* screen) { return screen && screen->LoadingUI && screen->LoadingUI->IsShown(); }

// The panel the player is looking at: none while the loading screen covers
// it or the camera is still on its way.
std::string ScreenName() {
    // The order decides the answer: a Splash object wins over everything, then the loading screen
    // hides the panel beneath it. An empty string means that no panel is active.
    if (platform::World::Current().Find("Splash")) return "Splash";
    const GameScreen* screen = GameScreen::GetInstance();
    if (LoadingShown(screen)) return "Loading";
    if (!screen) return "";
    const GameScreen::Interface* active = screen->GetActiveInterface();
    return active ? EnumName(active->Type) : "";
}

// "Tutorial:2007": that step of the guide is up and waits for the player.
bool TutorialStepShown(const std::string& name) {
    constexpr std::string_view prefix = "Tutorial:";
    // The search is tied to position 0, so this tests for the prefix. The number is compared as
    // text: "Tutorial:2007" fits step 2007, while "Tutorial:02007" does not.
    if (name.rfind(prefix, 0) != 0) return false;
    const GameScreen* screen = GameScreen::GetInstance();
    const TutorialDriver* tutorial = screen ? screen->Tutorial : nullptr;
    return tutorial && std::to_string(tutorial->CurrentStep()) == name.substr(prefix.size()) &&
           tutorial->IsWaitingForPlayer();
}

// What the collection has kept: the lines of the analytics file, 0 without one.
int AnalyticsLines() {
    std::ifstream file(platform::Analytics::EventFile());
    int lines = 0;
    for (std::string line; std::getline(file, line);) lines += !line.empty();
    return lines;
}

std::string NotificationReward() {
    const auto& stack = PopupBase::PopupStack();
    // Only the topmost popup is asked. If it is of another type, or has no reward text, the field
    // reads as an empty string.
    const auto* top = stack.empty() ? nullptr : dynamic_cast<const PopupNotification*>(stack.back().Get());
    return top && top->RewardText ? top->RewardText->GetText() : "";
}

// The control a remote's OK would press now.
std::string FocusedControl() {
    const MenuSelector* focused = MenuSelector::Focused(platform::World::Current());
    const platform::ui::Button* button = focused ? focused->GetClickButton() : nullptr;
    return button ? button->GetGameObject().Name() : "";
}

std::string TopPopup() {
    const auto& stack = PopupBase::PopupStack();
    return stack.empty() || !stack.back() ? "" : stack.back()->Title();
}

}  // namespace

ScriptPlayer& ScriptPlayer::Attach(platform::World& world, std::vector<ScriptStep> steps) {
    GameObject* object = world.CreateObject("ScriptPlayer");
    // Keeps the object through scene loads, which destroy all other roots; otherwise the script
    // would end with the scene it started in.
    world.MarkPersistent(*object);
    return *object->AddComponent<ScriptPlayer>(std::move(steps));
}

const std::string& ScriptPlayer::LastFailure() { return LastFailureText(); }

// What the options, the pause and the rate-us question change.
std::optional<nlohmann::json> ScriptPlayer::SettingsField(const std::string& name) {
    const DataSelf& data = *DataSelf::Instance();
    // Rounds to the nearest whole percent, so a volume of 0.756 reads 76 and scripts can expect
    // plain integers.
    auto percent = [](float volume) { return static_cast<int>(std::lround(volume * 100.0f)); };
    if (name == "music_volume") return data.Device ? std::optional<nlohmann::json>(percent(data.Device->BGM)) : std::nullopt;
    if (name == "sound_volume") return data.Device ? std::optional<nlohmann::json>(percent(data.Device->SFX)) : std::nullopt;
    if (name == "language") {
        const Localization* localization = Localization::Current();
        return localization ? std::optional<nlohmann::json>(localization->CurrentLanguage()) : std::nullopt;
    }
    if (name == "time_scale") return platform::Time::TimeScale();
    if (name == "games_to_rate") return data.User ? std::optional<nlohmann::json>(data.User->PlayGameCount) : std::nullopt;
    if (name == "rated") return data.User ? std::optional<nlohmann::json>(data.User->IsAlreadyRate) : std::nullopt;
    if (name == "opened_url") return platform::AndroidBridge::LastOpenedUrl();
    // Every label on screen that cannot be read whole; [] when all can.
    if (name == "clipped_text") return ClippedTexts(platform::World::Current());
    // The end of the chain of lookups: a name that nobody knew comes out as no value, which Expect
    // reports as a failure.
    return std::nullopt;
}

// What a result pays and what the services around it keep.
std::optional<nlohmann::json> ScriptPlayer::PayoutField(const std::string& name) {
    const GameScreen* screen = GameScreen::GetInstance();
    // IsRewardActive is a callable that may be unset, so it is tested before it is called; without
    // a screen or a callable the field is false.
    if (name == "reward_box") return screen && screen->IsRewardActive && screen->IsRewardActive();
    if (name == "notification_reward") return NotificationReward();
    if (name == "analytics_lines") return AnalyticsLines();
    if (name == "focus") return FocusedControl();
    return SettingsField(name);
}

// Looks a name up here, then in PayoutField, then in SettingsField. No value means either an
// unknown name or a record that is not loaded yet. Fields of the screen behave differently:
// without a screen, figures such as score and lives read 0, so a script should wait for the screen
// before it expects them.
std::optional<nlohmann::json> ScriptPlayer::Field(const std::string& name) {
    const std::optional<UserData>& user = DataSelf::Instance()->User;
    const GameScreen* screen = GameScreen::GetInstance();
    if (name == "screen") return ScreenName();
    if (name == "popup") return TopPopup();
    // Before the records are loaded the profile has no figures to expect.
    if (name == "coins") return user ? std::optional<nlohmann::json>(user->TamriCoin) : std::nullopt;
    if (name == "high_score") return user ? std::optional<nlohmann::json>(user->HighScore) : std::nullopt;
    if (name == "user_id") return user ? std::optional<nlohmann::json>(user->UserId) : std::nullopt;
    if (name == "tutorial_status") {
        if (!user) return std::nullopt;
        return EnumName(static_cast<Enum::TutorialStatus>(user->TutorialStatus));
    }
    if (name == "signed_in") return platform::PlayGames::Current().IsAuthenticated();
    if (name == "score") return screen ? screen->GetScore() : 0;
    if (name == "lives") return screen ? screen->LivesShown() : 0;
    if (name == "tutorial_step") return screen && screen->Tutorial ? screen->Tutorial->CurrentStep() : 0;
    // One entry for each kind of look, from the kind's name to the shown id, and {} while there is
    // no restaurant. Expect compares the object as a whole, so a script has to list every kind.
    if (name == "looks") {
        nlohmann::json looks = nlohmann::json::object();
        if (screen && screen->Restaurant) {
            for (const auto& [kind, id] : screen->Restaurant->ShownLooks()) looks[EnumName(kind)] = id;
        }
        return looks;
    }
    if (name == "stage_level") return screen && screen->Restaurant ? screen->Restaurant->StageLevel : 0;
    const PopupGameOver* result = screen ? screen->PopupGameOver : nullptr;
    if (name == "game_over_score") return result ? result->ShownScore() : 0;
    if (name == "game_over_coins") return result ? result->ShownCoin() : 0;
    if (name == "double_coin_offered") return result && result->IsDoubleCoinOffered();
    return PayoutField(name);
}

// One name space for everything a script can wait for: a popup by title or object name, a panel by
// its type, "Splash", "Loading", or a tutorial step.
bool ScriptPlayer::IsShown(const std::string& name) {
    return PopupShown(name) || ScreenName() == name || TutorialStepShown(name);
}

// Roots are searched in the world's order, and an empty path finds nothing.
GameObject* ScriptPlayer::FindByPath(const platform::World& world, const std::string& path) {
    const std::vector<std::string> names = Split(path);
    if (names.empty()) return nullptr;
    for (const auto& root : world.Roots()) {
        if (GameObject* found = Search(*root, names)) return found;
    }
    return nullptr;
}

void ScriptPlayer::Start() { StartRoutine(Play()); }

// Each step is finished before the next one begins. The references to a step are held across the
// waits, here and in Tap and Swipe, so steps_ must not change while the routine runs. End is
// reached after a failure as well as after the last step.
platform::Routine ScriptPlayer::Play() {
    for (size_t i = 0; i < steps_.size() && !failed_; ++i) {
        const ScriptStep& step = steps_[i];
        switch (step.Action) {
            case ScriptStep::Kind::WaitFor: {
                // Measured in unscaled time, so a paused game with a time scale of 0 still reaches
                // the limit.
                const double end = platform::Time::UnscaledTime() + step.Seconds;
                co_await platform::WaitUntil{
                    [&] { return IsShown(step.Target) || platform::Time::UnscaledTime() >= end; }};
                // The wait ends on success and on timeout alike, so the target is asked once more
                // to tell them apart. The message adds what was on screen instead.
                if (!IsShown(step.Target)) {
                    Fail(i, "not shown within " + std::to_string(step.Seconds) + " s (screen '" + ScreenName() +
                                "', popup '" + TopPopup() + "', tutorial step " +
                                Field("tutorial_step").value_or(0).dump() + ")");
                }
                break;
            }
            case ScriptStep::Kind::Tap:
                co_await Tap(step, i);
                break;
            case ScriptStep::Kind::Swipe:
                co_await Swipe(step, i);
                break;
            case ScriptStep::Kind::Key:
                Key(step, i);
                // Gives the queued key a frame to be handled before the next step looks at the
                // game.
                co_await platform::NextFrame{};
                break;
            case ScriptStep::Kind::Wait:
                co_await platform::WaitRealtime{static_cast<float>(step.Seconds)};
                break;
            case ScriptStep::Kind::Screenshot: {
                platform::App* app = platform::App::Current();
                if (!app) {
                    Fail(i, "no frame is drawn here");
                    break;
                }
                // Reset before each request; a flag left over from an earlier picture would end
                // the wait at once.
                shotDone_ = false;
                std::string error;
                bool written = false;
                // The callback writes into locals of this routine. They stay alive because the
                // routine does not pass the wait below until the callback has set the flag.
                app->RequestScreenshot(step.Target, [&](bool ok, const std::string& why) {
                    written = ok;
                    error = why;
                    shotDone_ = true;
                });
                co_await platform::WaitUntil{[this] { return shotDone_; }};
                if (!written) Fail(i, "the picture could not be written: " + error);
                break;
            }
            case ScriptStep::Kind::Expect:
                Expect(step, i);
                break;
        }
    }
    End();
}

// Gives the screen point for a tap, or no value with the reason in why. It refuses what a player
// could not press: an object that is not shown, a disabled button, or one covered by something
// else.
std::optional<glm::vec2> ScriptPlayer::TapPoint(const platform::World& world, const std::string& path,
                                                std::string& why) {
    GameObject* target = FindByPath(world, path);
    if (!target) {
        why = "no shown object at that path";
        return std::nullopt;
    }
    if (auto* button = target->GetComponent<platform::ui::Button>(); button && !button->IsInteractable()) {
        why = "the button is disabled";
        return std::nullopt;
    }
    auto* rect = target->GetComponent<platform::ui::RectTransform>();
    // Only objects with a RectTransform under a canvas have a place on screen that can be worked
    // out here.
    platform::ui::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) {
        why = "the object is not on a canvas";
        return std::nullopt;
    }
    const auto corners = rect->CanvasCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (100, 50) and
    // (300, 90) give (200, 70). That point is then turned from canvas to screen units.
    const glm::vec2 point = canvas->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    const auto hits = platform::ui::EventSystem::RaycastAll(point, world);
    // The front hit may be the target itself or something inside it, such as the label on a
    // button. Anything else in front would take the tap, and its name goes into the reason.
    if (hits.empty() || !(hits.front().gameObject == target || hits.front().gameObject->IsChildOf(*target))) {
        why = "covered by " + (hits.empty() ? std::string("nothing that takes a tap")
                                             : "'" + hits.front().gameObject->Name() + "'");
        return std::nullopt;
    }
    return point;
}

platform::Routine ScriptPlayer::Tap(const ScriptStep& step, size_t index) {
    std::string why;
    const auto point = TapPoint(GetWorld(), step.Target, why);
    if (!point) {
        Fail(index, why);
        co_return;
    }
    // Press and release go into separate frames, so the game sees the finger held down before it
    // lifts. The last wait lets the release take effect before the next step starts.
    platform::Input::Queue(InputEvent::Finger(InputEventType::FingerDown, kFinger, *point));
    co_await platform::NextFrame{};
    platform::Input::Queue(InputEvent::Finger(InputEventType::FingerUp, kFinger, *point));
    co_await platform::NextFrame{};
}

platform::Routine ScriptPlayer::Swipe(const ScriptStep& step, size_t index) {
    const auto direction = SwipeStep(step.Target);
    if (!direction) {
        Fail(index, "a swipe goes Up, Down, Left or Right");
        co_return;
    }
    // Starts in the middle of the screen, with no move event between press and release. On a
    // screen of 1280 by 720, "Up" goes from (640, 360) to (640, 510).
    const glm::vec2 from(platform::Screen::Width() * 0.5f, platform::Screen::Height() * 0.5f);
    platform::Input::Queue(InputEvent::Finger(InputEventType::FingerDown, kFinger, from));
    co_await platform::NextFrame{};
    platform::Input::Queue(InputEvent::Finger(InputEventType::FingerUp, kFinger, from + *direction * kSwipePixels));
    co_await platform::NextFrame{};
}

void ScriptPlayer::Key(const ScriptStep& step, size_t index) {
    auto key = Keys().find(step.Target);
    if (key == Keys().end()) {
        Fail(index, "unknown key (Escape, Back, Enter, Ok, Left, Right, Up, Down, Space)");
        return;
    }
    // Unlike a finger's tap, both events are queued in the same frame; the caller waits for the
    // next one.
    platform::Input::Queue(InputEvent::KeyDown(key->second));
    platform::Input::Queue(InputEvent::KeyUp(key->second));
}

// Checks the state of this one moment without waiting, so a change still under way needs a wait
// step before it. The first field that differs ends the check, and a step with no fields passes.
void ScriptPlayer::Expect(const ScriptStep& step, size_t index) {
    for (const auto& [name, expected] : step.Expected.items()) {
        const auto actual = Field(name);
        if (!actual) {
            Fail(index, "no field '" + name + "'");
            return;
        }
        // JSON equality: the numbers 10 and 10.0 are equal, but the string "10" does not equal the
        // number 10.
        if (*actual != expected) {
            Fail(index, "'" + name + "' is " + actual->dump() + ", not " + expected.dump());
            return;
        }
    }
}

// Only the first failure counts, and later calls change nothing. The index must be that of a step
// in the list, since the step describes itself in the message.
void ScriptPlayer::Fail(size_t index, const std::string& why) {
    if (failed_) return;
    failed_ = true;
    failure_ = "script " + steps_[index].Describe(index) + ": " + why;
    LastFailureText() = failure_;
    platform::Log::Error(failure_);
}

// Called for a passed and a failed script alike, so only the stored failure text tells them apart.
// Without a running App it just marks the script as finished.
void ScriptPlayer::End() {
    finished_ = true;
    if (platform::App* app = platform::App::Current()) app->RequestQuit();
}

}  // namespace Tamri
