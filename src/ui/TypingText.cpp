/*
 * Progress replaces any typing under way and starts a routine that moves a transparent colour tag
 * through the text. The routine's end and Finish both lead to Complete, which shows the plain text
 * and runs the callback.
 */
#include "ui/TypingText.h"

#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace Tamri {

// "abc" with 1 shown gives "a<color=#00000000>bc</color>"; shown counts bytes and is capped at the
// text's length.
std::string TypingText::Partial(const std::string& completeText, size_t shown) {
    std::string text = completeText + "</color>";
    text.insert(std::min(shown, completeText.size()), HIDDEN);
    return text;
}

void TypingText::Progress(std::string completeText, std::function<void()> onComplete) {
    StopRoutine(_routine);
    _compeleteText = std::move(completeText);
    _onComplete = std::move(onComplete);
    if (Text) Text->SetText(Partial(_compeleteText, 0));
    _routine = StartRoutine(Typing());
}

// A letter at a time; the bytes that continue a UTF-8 letter come with it.
platform::Routine TypingText::Typing() {
    for (size_t i = 0; i < _compeleteText.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a letter; a tag put before one would split it.
        if ((static_cast<unsigned char>(_compeleteText[i]) & 0xC0) == 0x80) continue;
        if (Text) Text->SetText(Partial(_compeleteText, i));
        co_await platform::WaitSeconds{SecondPerLetter};
    }
    // Cleared before the callback runs, so a new text started there keeps its own handle.
    _routine = {};
    Complete();
}

void TypingText::Finish() {
    if (!IsProgress()) return;
    StopRoutine(_routine);
    _routine = {};
    Complete();
}

void TypingText::Complete() {
    if (Text) Text->SetText(_compeleteText);
    // Moved out first, because the callback may call Progress and store a new one.
    auto onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    if (onComplete) onComplete();
}

bool TypingText::IsProgress() const { return GetWorld().Routines().IsRunning(_routine); }

}  // namespace Tamri
