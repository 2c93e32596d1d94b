#pragma once
// Plays a tester's script (ScriptStep) through the player's own input: taps
// land where the control is drawn and go through the same hit test a finger
// does (a control under a popup cannot be tapped), keys and swipes go into
// the input queue. It lives on a persistent object, so a script runs across
// the change from the splash to the game scene. The first step that cannot
// be done (an unknown or covered or disabled control, a wait that timed out,
// an expectation that failed) ends the game with exit status 3 and names the
// step; when the last step is done, the game ends normally.
#include "app/ScriptStep.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace Tamri {

class ScriptPlayer : public platform::Component {
public:
    static constexpr int kFailureExitStatus = 3;

    explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    // On a persistent object of its own in world.
    static ScriptPlayer& Attach(platform::World& world, std::vector<ScriptStep> steps);

    bool Finished() const { return finished_; }
    // Empty while no step failed.
    const std::string& Failure() const { return failure_; }
    static const std::string& LastFailure();

    // The value a script can expect, or nothing for a field that does not exist.
    static std::optional<nlohmann::json> SettingsField(const std::string& name);
    static std::optional<nlohmann::json> PayoutField(const std::string& name);
    static std::optional<nlohmann::json> Field(const std::string& name);
    // Whether that screen, panel or popup is shown now.
    static bool IsShown(const std::string& name);
    // The shown object at the end of that path of names ("MainMenu/PlayButton").
    static platform::GameObject* FindByPath(const platform::World& world, const std::string& path);
    // Where a finger must land to tap that control, or nothing with the reason
    // in why (no such object, disabled, covered by another).
    static std::optional<glm::vec2> TapPoint(const platform::World& world, const std::string& path, std::string& why);

protected:
    void Start() override;

private:
    platform::Routine Play();
    platform::Routine Tap(const ScriptStep& step, size_t index);
    platform::Routine Swipe(const ScriptStep& step, size_t index);
    void Key(const ScriptStep& step, size_t index);
    void Expect(const ScriptStep& step, size_t index);
    void Fail(size_t index, const std::string& why);
    void End();

    std::vector<ScriptStep> steps_;
    bool finished_ = false;
    bool failed_ = false;
    std::string failure_;
    bool shotDone_ = false;
};

}  // namespace Tamri
