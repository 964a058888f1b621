/*
 * Runs all tests, choosing the headless drivers before anything starts SDL.
 */
#include "support/headless.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    GoHeadless();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
