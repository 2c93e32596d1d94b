#pragma once
// One step of a script a tester hands the game (--script FILE): a JSON list
// of objects, each with exactly one action:
//   {"wait_for": "MainMenu", "timeout": 10}   a screen, panel or popup shown
//   {"tap": "MainMenu/PlayButton"}            a control by the names on its path
//   {"key": "Escape"}                         Escape, Enter, Ok, Left, Right, Up, Down, Space
//   {"swipe": "Up"}                           a finger across the screen
//   {"wait": 1.5}                             seconds of game time
//   {"screenshot": "menu.png"}                the next frame as a PNG
//   {"expect": {"coins": 120, "screen": "MainMenu"}}
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tamri {

struct ScriptStep {
    enum class Kind { WaitFor, Tap, Key, Swipe, Wait, Screenshot, Expect };

    Kind Action = Kind::Wait;
    std::string Target;      // the screen, path, key, direction or file
    double Seconds = 0;      // wait; the timeout of wait_for
    nlohmann::json Expected;  // expect: field → value
    nlohmann::json Source;   // the step as written, for messages

    static constexpr double kDefaultTimeout = 10.0;

    // "step 3 {"tap":"MainMenu/PlayButton"}"
    std::string Describe(size_t index) const;

    // Throws ScriptError naming the step that cannot be read.
    static std::vector<ScriptStep> ParseList(const std::string& text);
    static std::vector<ScriptStep> LoadFile(const std::string& path);
};

struct ScriptError {
    std::string message;
};

}  // namespace Tamri
