#pragma once
// A text that types itself out, one letter every SecondPerLetter seconds of
// game time. The whole text is laid out from the start, the letters still to
// come drawn fully transparent, so nothing moves while it types. Finish shows
// it all at once (a tap on a speech balloon) and runs the completion once.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <functional>
#include <string>

namespace platform::ui {
class Text;
}

namespace Tamri {

class TypingText : public platform::Component {
public:
    static constexpr const char* HIDDEN = "<color=#00000000>";

    float SecondPerLetter = 0.05f;
    platform::ui::Text* Text = nullptr;

    void Progress(std::string completeText, std::function<void()> onComplete);
    // Only while typing: the whole text, the routine ended, the completion run.
    void Finish();
    bool IsProgress() const;

    // What the label shows once the first shown letters are visible.
    static std::string Partial(const std::string& completeText, size_t shown);

private:
    platform::Routine Typing();
    void Complete();

    platform::RoutineHandle _routine;
    std::string _compeleteText;
    std::function<void()> _onComplete;
};

}  // namespace Tamri
