/*
 * Tests a runner of callback steps and a two-level dictionary. The runner does not advance by
 * itself: each step calls NextSequence when its work is done, at once or later, and the completion
 * runs after the last one. Null steps are passed over.
 */
#include "data/MultiKeyDictionary.h"
#include "data/SequenceAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamri::SequenceAction;

TEST(SequenceAction, StepsRunInOrderEachWhenThePreviousCallsOn) {
    SequenceAction sequence;
    std::vector<std::string> calls;
    std::function<void()> pendingAnswer;
    sequence.StartSequence(
        {
            [&] { calls.push_back("sign in"); sequence.NextSequence(); },
            nullptr,
            [&] {
                calls.push_back("ask server");
                // Keeping the call for later stands for a slow answer; until it is made, neither
                // the profile step nor the completion may run.
                pendingAnswer = [&] { sequence.NextSequence(); };  // answers later
            },
            [&] { calls.push_back("profile"); sequence.NextSequence(); },
        },
        [&] { calls.push_back("done"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"sign in", "ask server"}));
    pendingAnswer();
    EXPECT_EQ(calls, (std::vector<std::string>{"sign in", "ask server", "profile", "done"}));
    sequence.NextSequence();  // nothing left, and the completion ran once
    EXPECT_EQ(calls.size(), 4u);
}

TEST(SequenceAction, OnlyMissingStepsCompletesAtOnce) {
    SequenceAction sequence;
    int completed = 0;
    // With no step left to call NextSequence, StartSequence has to complete by itself.
    sequence.StartSequence({nullptr, nullptr}, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    sequence.StartSequence({}, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
}

TEST(SequenceAction, TheCompletionMayStartTheNextSequence) {
    SequenceAction sequence;
    std::vector<std::string> calls;
    sequence.StartSequence({[&] { calls.push_back("first"); sequence.NextSequence(); }}, [&] {
        calls.push_back("first done");
        // The first run must be finished with before its completion is called, or the steps set
        // here would be lost.
        sequence.StartSequence({[&] { calls.push_back("second"); sequence.NextSequence(); }},
                               [&] { calls.push_back("second done"); });
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first done", "second", "second done"}));
}

TEST(MultiKeyDictionary, IndexingMakesTheInnerDictionaryContainsKeyDoesNot) {
    Tamri::MultiKeyDictionary<int, std::string, float> table;
    EXPECT_FALSE(table.ContainsKey(1, "Left"));
    EXPECT_EQ(table.Count(), 0u);
    table[1]["Left"] = 0.5f;
    // Reading table[2] inserts an empty inner dictionary, which is why Count becomes 2.
    EXPECT_TRUE(table[2].empty());
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_TRUE(table.ContainsKey(1, "Left"));
    EXPECT_FALSE(table.ContainsKey(1, "Right"));
    EXPECT_FALSE(table.ContainsKey(2, "Left"));
    EXPECT_FLOAT_EQ(table[1]["Left"], 0.5f);
}

}  // namespace
