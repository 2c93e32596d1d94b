#pragma once
// One-shot callbacks and small numeric and timing helpers.
#include "platform/core/Routine.h"

#include <functional>
#include <string>
#include <utility>

namespace Tamri {

struct Util {
    // Runs a stored callback at most once: the reference is cleared before
    // the call, so the callback may store a new one in the same place and
    // that one is kept. Nothing happens when none is stored.
    template <class... Parameters, class... Arguments>
    static void ExecuteCallback(std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
        if (!callback) return;
        auto run = std::exchange(callback, nullptr);
        run(std::forward<Arguments>(arguments)...);
    }

    // "MM:SS", minutes not limited to 59.
    static std::string TimeFormatMinuteSecond(int second);
    // The decimal text left-padded with zeros to padding characters; a minus sign stays in front.
    static std::string TimePadding(long long number, int padding);
    // value from the range from2 ... to2 onto from ... to, held at the ends.
    static float MapToNewRange(float from, float to, float from2, float to2, float value);
    // 32 lower-case hexadecimal digits of a random (version 4) GUID, without hyphens.
    static std::string GetNewGUID();

    // Runs onComplete after duration seconds of game time that passed while
    // pauseWhile did not hold; with either function missing it ends at once.
    // Start it on the owner: owner.StartRoutine(Util::CreatePauseableRoutine(...)).
    static platform::Routine CreatePauseableRoutine(float duration, std::function<bool()> pauseWhile,
                                                    std::function<void()> onComplete);
};

}  // namespace Tamri
