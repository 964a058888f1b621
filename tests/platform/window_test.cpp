/*
 * Checks that error output into a pipe without a reader does not end the program, by making the
 * calls in a child process and looking at its exit code.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

TEST(Window, AnErrorStreamThatNobodyReadsAnyMoreEndsNothing)
{
    const auto complainIntoABrokenPipe = []
    {
        int ends[2] = {};
        // Aborting keeps a failed setup from passing as exit code 3.
        if (pipe(ends) != 0 || close(ends[0]) != 0 || dup2(ends[1], STDERR_FILENO) < 0)
            std::abort();
        PrintError("Nobody reads this.");
        ShowMessageBox("Orvane", "Nor this.", MessageBoxIcon::Error);
        std::exit(3);
    };
    EXPECT_EXIT(complainIntoABrokenPipe(), testing::ExitedWithCode(3), "");
}
