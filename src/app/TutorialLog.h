#pragma once
// The record of the guide's steps as they were shown, with the game time of
// each: the report lists them ("tutorial_steps"), and a tester reads from it
// how far a new player got and how long each step took.
#include <vector>

namespace Tamri {

class TutorialLog {
public:
    struct Entry {
        int Step = 0;
        double GameSeconds = 0;
    };

    static void Record(int step);
    static const std::vector<Entry>& Entries();
    static void Clear();
};

}  // namespace Tamri
