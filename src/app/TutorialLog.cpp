/*
 * Keeps the shown steps in one process-wide list, stamped with unscaled time; Entries returns a
 * reference to it, so Clear empties what callers hold.
 */
#include "app/TutorialLog.h"

#include "platform/core/Time.h"

namespace Tamri {
namespace {

std::vector<TutorialLog::Entry>& Log() {
    static std::vector<TutorialLog::Entry> entries;
    return entries;
}

}  // namespace

void TutorialLog::Record(int step) { Log().push_back({step, platform::Time::UnscaledTime()}); }

const std::vector<TutorialLog::Entry>& TutorialLog::Entries() { return Log(); }

void TutorialLog::Clear() { Log().clear(); }

}  // namespace Tamri
