// Real programs on a private X display, worked with real keys and clicks. Every wait is for a condition, with a
// generous time limit.
#pragma once

#include "platform/types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A child process in the current directory; killed when the object goes, or when the test's process does.
class Process
{
public:
    // The environment entries, NAME=value, are added to the test's own.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int Id() const { return m_id; }

    // Nothing while it runs; 128 plus the signal when one ended it.
    std::optional<int> ExitStatus();

    // What it has written to its output and error streams.
    std::string Output() const;

private:
    int m_id = 0;
    int m_outputFile;
    std::optional<int> m_status;
};

class Desktop
{
public:
    explicit Desktop(Point size = {1024, 768});
    ~Desktop();

    // Runs over and over during every wait: the place to poll a server.
    std::function<void()> whileWaiting = [] {};

    // False when time ran out.
    bool WaitFor(const std::function<bool()>& condition, int seconds = 90);

    // Starts the client binary on this display, with those entries, NAME=value, added to its environment.
    Process Launch(std::vector<std::string> arguments = {"/patchover"}, std::vector<std::string> environment = {});

    // The exit status, or nothing when time ran out.
    std::optional<int> WaitForExit(Process& process);

    // The same, closing the process's message box. A display without core fonts shows none.
    std::optional<int> DismissBoxAndWaitForExit(Process& process, std::string_view title = "Orvane");

    // Waits for a visible window with that title and gives it the keyboard. The calls below are about that window,
    // and their points are measured from its corner.
    bool FindWindow(std::string_view title = "Orvane");
    Point WindowSize();

    // As a window manager asks on behalf of the user.
    void CloseWindow();

    // An empty window of some other program, until the next call; an empty title only removes the last.
    void ShowOtherWindow(std::string_view title);

    // What the window shows, top row first, as 0xRRGGBB.
    std::vector<u32> Picture();

    void MoveMouse(Point to);
    void Click(Point at, int button = 1, int times = 1);
    void Drag(Point from, Point to);

    // In xdotool's words: "Return", "ctrl+i", "F12".
    void Press(std::string_view keys);
    void Type(std::string_view utf8);

    // Gives the keyboard a key for each character. For one that has none, Type borrows a key for a moment, which a
    // busy program can miss.
    void AddKeys(std::u32string_view characters);

    // Any other xdotool command.
    void Xdotool(std::vector<std::string> arguments);

private:
    struct Connection;

    std::optional<Process> m_server;
    std::string m_displayName;
    std::unique_ptr<Connection> m_connection;
};
