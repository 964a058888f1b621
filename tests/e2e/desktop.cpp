/*
 * Starts a private X server and the client as child processes, and works the client's window
 * through Xlib and xdotool. Waits go through WaitFor, which runs whileWaiting before each check,
 * so a server polled there goes on answering. FindWindow has to succeed before the calls that
 * read, click or close the window, since they use the window it stored. Failing to start the X
 * server or to run xdotool throws, whereas WaitFor returns false when time is up.
 */
#include "e2e/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

using namespace std::chrono;

// Output goes to a memory file, which does not fill up and block the child as an unread pipe
// would. Its descriptor closes on exec; the copies made by dup2 stay open.
Process::Process(std::vector<std::string> command, std::vector<std::string> environment)
    : m_outputFile(memfd_create("output", MFD_CLOEXEC))
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    m_id = fork();
    if (m_id < 0)
        throw std::runtime_error("cannot start " + command[0]);
    if (m_id > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // putenv keeps the pointer itself, so the strings must live until execvp, as the parameter
    // does.
    for (std::string& entry : environment)
        putenv(entry.data());
    dup2(m_outputFile, STDOUT_FILENO);
    dup2(m_outputFile, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached when execvp failed. _exit skips the exit handlers and the unflushed output that fork
    // copied from the test; 127 is the shell's status for a command not found.
    _exit(127);
}

Process::~Process()
{
    // Asking first matters: once the child has been reaped, its id may belong to another process.
    // The blocking waitpid then leaves no zombie.
    if (!ExitStatus())
    {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
    close(m_outputFile);
}

std::optional<int> Process::ExitStatus()
{
    // waitpid hands out the final status once, so it is kept. A child ended by SIGKILL, signal 9,
    // gives 137.
    if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status;
}

std::string Process::Output() const
{
    std::string output(1 << 16, '\0');
    // pread leaves alone the file offset that the child's writes share; the result is at most the
    // first 65536 bytes, and empty on an error.
    output.resize(std::max<ssize_t>(0, pread(m_outputFile, output.data(), output.size(), 0)));
    return output;
}

struct Desktop::Connection
{
    Display* display = nullptr;
    Window window = None;
    Window otherWindow = None;

    XWindowAttributes Attributes(Window of) const
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, of, &attributes);
        return attributes;
    }

    Window Find(std::string_view title) const
    {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);

        Window found = None;
        // XQueryTree lists windows from bottom to top, so the last match, the topmost one, wins.
        for (unsigned i = 0; i < count; ++i)
        {
            XTextProperty name{};
            if (XGetWMName(display, children[i], &name) && name.value &&
                reinterpret_cast<const char*>(name.value) == title && children[i] != otherWindow &&
                Attributes(children[i]).map_state == IsViewable)
                found = children[i];
            XFree(name.value);
        }
        XFree(children);
        return found;
    }
};

Desktop::Desktop(Point size) : m_connection(std::make_unique<Connection>())
{
    const std::string mode = std::to_string(size.x) + "x" + std::to_string(size.y) + "x24";
    // Descriptor 3 takes over the output file before the rest is discarded, so Output holds the
    // display number alone. exec puts Xvfb in the shell's place, so that killing the child ends
    // the server.
    m_server.emplace(std::vector<std::string>{"sh", "-c",
                                              "exec Xvfb -displayfd 3 -nolisten tcp -nolisten unix -noreset "
                                              "-screen 0 " +
                                                  mode + " 3>&1 >/dev/null 2>&1"});
    // The line end shows that the number is complete; "99\n" becomes ":99".
    WaitFor([&] { return m_server->Output().ends_with('\n') || m_server->ExitStatus(); });
    m_displayName = ":" + m_server->Output().substr(0, m_server->Output().find('\n'));
    m_connection->display = XOpenDisplay(m_displayName.c_str());
    if (!m_connection->display)
        throw std::runtime_error("Xvfb did not start");

    // A window may go at any moment, also between two questions about it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Desktop::~Desktop()
{
    XCloseDisplay(m_connection->display);
}

bool Desktop::WaitFor(const std::function<bool()>& condition, int limit)
{
    // With a limit of zero the condition is never asked.
    for (const auto end = steady_clock::now() + seconds(limit); steady_clock::now() < end;)
    {
        whileWaiting();
        if (condition())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

Process Desktop::Launch(std::vector<std::string> arguments, std::vector<std::string> environment)
{
    arguments.insert(arguments.begin(), BUILD_FOLDER "/orvane");
    // The desktop's services stay out of the test: without a session bus SDL would start one of its own on this
    // display where the package for that is installed, and it would find whatever input method ran there last.
    environment.insert(environment.begin(),
                       {"DISPLAY=" + m_displayName, "SDL_VIDEODRIVER=x11", "LC_ALL=C.UTF-8", "XMODIFIERS=@im=none",
                        "DBUS_SESSION_BUS_ADDRESS=disabled:", "IBUS_ADDRESS=disabled:"});
    return Process(arguments, environment);
}

std::optional<int> Desktop::WaitForExit(Process& process)
{
    WaitFor([&] { return process.ExitStatus().has_value(); });
    return process.ExitStatus();
}

std::optional<int> Desktop::DismissBoxAndWaitForExit(Process& process, std::string_view title)
{
    // CloseWindow acts on the stored window, so the box takes its place for a while. The earlier
    // window may bear the same title and must not be closed.
    Connection& x = *m_connection;
    const Window before = x.window;
    WaitFor(
        [&]
        {
            x.window = x.Find(title);
            if (x.window != None && x.window != before)
                CloseWindow();
            return process.ExitStatus().has_value();
        });
    x.window = before;
    return process.ExitStatus();
}

bool Desktop::FindWindow(std::string_view title)
{
    Connection& x = *m_connection;
    if (!WaitFor([&] { return (x.window = x.Find(title)) != None; }))
        return false;
    XSetInputFocus(x.display, x.window, RevertToPointerRoot, CurrentTime);
    XSync(x.display, False);
    return true;
}

Point Desktop::WindowSize()
{
    const XWindowAttributes attributes = m_connection->Attributes(m_connection->window);
    return {attributes.width, attributes.height};
}

void Desktop::CloseWindow()
{
    const Connection& x = *m_connection;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x.window;
    event.xclient.message_type = XInternAtom(x.display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x.display, "WM_DELETE_WINDOW", False));
    XSendEvent(x.display, x.window, False, NoEventMask, &event);
    XSync(x.display, False);
}

void Desktop::ShowOtherWindow(std::string_view title)
{
    Connection& x = *m_connection;
    if (x.otherWindow != None)
        XDestroyWindow(x.display, std::exchange(x.otherWindow, None));
    if (!title.empty())
    {
        x.otherWindow = XCreateSimpleWindow(x.display, DefaultRootWindow(x.display), 0, 0, 40, 40, 0, 0, 0);
        XStoreName(x.display, x.otherWindow, std::string(title).c_str());
        XMapWindow(x.display, x.otherWindow);
    }
    XSync(x.display, False);
}

std::vector<u32> Desktop::Picture()
{
    const auto [width, height] = WindowSize();
    // The result has at least PICTURE_WIDTH x PICTURE_HEIGHT pixels, black where nothing was read,
    // so indexing by those sizes stays in range even if XGetImage fails.
    std::vector<u32> pixels(std::max(width * height, PICTURE_WIDTH * PICTURE_HEIGHT));
    if (XImage* image = XGetImage(m_connection->display, m_connection->window, 0, 0, width, height, AllPlanes, ZPixmap))
    {
        const u32* source = reinterpret_cast<const u32*>(image->data);
        std::transform(source, source + width * height, pixels.begin(), [](u32 pixel) { return pixel & 0xFFFFFF; });
        XDestroyImage(image);
    }
    return pixels;
}

void Desktop::Xdotool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(arguments, {"DISPLAY=" + m_displayName, "LC_ALL=C.UTF-8"});
    // The missing status after a timeout also differs from 0, so that throws too.
    if (WaitForExit(xdotool) != 0)
        throw std::runtime_error("xdotool " + arguments[1] + " failed: " + xdotool.Output());
}

void Desktop::MoveMouse(Point to)
{
    const XWindowAttributes window = m_connection->Attributes(m_connection->window);
    Xdotool({"mousemove", std::to_string(window.x + to.x), std::to_string(window.y + to.y)});
}

void Desktop::Click(Point at, int button, int times)
{
    MoveMouse(at);
    Xdotool({"click", "--delay", "1", "--repeat", std::to_string(times), std::to_string(button)});
}

void Desktop::Drag(Point from, Point to)
{
    MoveMouse(from);
    Xdotool({"mousedown", "1"});
    MoveMouse(to);
    Xdotool({"mouseup", "1"});
}

void Desktop::Press(std::string_view keys)
{
    Xdotool({"key", std::string(keys)});
}

void Desktop::Type(std::string_view utf8)
{
    // After "--" a text that begins with '-' is not taken for an option.
    Xdotool({"type", "--", std::string(utf8)});
}

void Desktop::AddKeys(std::u32string_view characters)
{
    // A keysym above this base names a Unicode character: U+00E9 becomes 0x10000E9. Key codes
    // start at 200 in each call, so a later call replaces the keys of an earlier one, and as X key
    // codes end at 255, 56 characters fit.
    constexpr KeySym UNICODE_KEYSYMS = 0x1000000;
    int keyCode = 200;
    for (const char32_t character : characters)
    {
        KeySym symbol = UNICODE_KEYSYMS + character;
        XChangeKeyboardMapping(m_connection->display, keyCode++, 1, &symbol, 1);
    }
    XSync(m_connection->display, False);
}
