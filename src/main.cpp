/*
 * Joins the program's arguments with single spaces into one string for WinMain.
 */
#include "app/startup.h"

#include <string>

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine.append(i > 1 ? " " : "").append(argv[i]);
    return WinMain(commandLine);
}
