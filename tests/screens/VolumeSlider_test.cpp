// How far the remote slides a volume in one frame.
#include "screens/VolumeSlider.h"

#include <gtest/gtest.h>

namespace {

TEST(VolumeSliding, TheRemoteMovesTowardsTheHeldSideByTheFrameTimeAtMostATwentiethAFrame) {
    const struct {
        float value, horizontal, frameTime, slid;
    } cases[] = {
        {0.5f, 0, 0.016f, 0.5f},     // nothing held
        {0.5f, 1, 0.016f, 0.516f},   // a frame at 60 per second
        {0.5f, -1, 0.016f, 0.484f},
        {0.5f, 1, 0.2f, 0.55f},      // a long frame: no more than a twentieth
        {0.99f, 1, 0.05f, 1.0f},     // never past the ends
        {0.01f, -1, 0.05f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Tamri::VolumeSlider::Slid(c.value, c.horizontal, c.frameTime), c.slid)
            << c.value << " " << c.horizontal << " " << c.frameTime;
    }
}

}  // namespace
