#pragma once
// The record of what the player was shown: each screen, panel and popup as
// it appeared, with the game time and the wall time since the process began.
// The report lists it, and a tester reads the order of the dialogues from it.
#include <string>
#include <vector>

namespace Tamri {

class ScreenLog {
public:
    struct Entry {
        std::string Name;
        double GameSeconds = 0;
        double WallSeconds = 0;
    };

    static void Record(const std::string& name);
    static const std::vector<Entry>& Entries();
    // Records every popup shown from now on; called once at start.
    static void FollowPopups();
    static void Clear();
};

}  // namespace Tamri
