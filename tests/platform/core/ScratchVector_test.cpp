#include "platform/core/ScratchVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ScratchVector;

// Each use starts empty and the next one gets the room back; a use inside another
// has a list of its own, so neither sees or overwrites the other's items.
TEST(ScratchVector, StartsEmptyKeepsItsRoomAndNestedUsesStayApart) {
    const int* room = nullptr;
    {
        ScratchVector<int> outer;
        outer->assign({1, 2, 3});
        room = outer->data();
        {
            ScratchVector<int> inner;
            EXPECT_TRUE(inner->empty());
            inner->push_back(9);
            EXPECT_NE(inner->data(), room);
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
    }
    ScratchVector<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);
    EXPECT_EQ(again->data(), room) << "the room of the last list given back is lent first";
}

}  // namespace
