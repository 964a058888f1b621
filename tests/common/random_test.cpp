#include "common/random.h"

#include <gtest/gtest.h>

// The numbers were worked out by a separate program from the generator's definition.
TEST(Random, FollowsTheShiftRegisterSequenceAndDrawsNothingForABadBound)
{
    InitR250(12345);
    for (const int bound : {0, -5, 65536})
        EXPECT_EQ(RandomBelow(bound), 0);
    for (const int expected : {1173, 53403, 52352})
        EXPECT_EQ(RandomBelow(65535), expected);

    // Several turns of the register, with a bound that rejects two values in five.
    int sum = 0;
    for (int i = 0; i < 1000; ++i)
        sum += RandomBelow(40000);
    EXPECT_EQ(sum, 20252980);
}
