#include "platform/big5.h"
#include "platform/sdl_window.h"
#include "platform/window.h"

#include <X11/Xlib.h>

#include <memory>
#include <vector>

namespace
{

constexpr long MAX_PROPERTY_WORDS = 4096;

// Xlib hands out bytes as chars and 32-bit items as longs; a property of the other kind gives no items.
template <typename Item>
std::vector<Item> ReadProperty(Display* display, Window window, const char* name)
{
    Atom type = 0;
    int bits = 0;
    unsigned long count = 0;
    unsigned long bytesLeft = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, MAX_PROPERTY_WORDS, False,
                           AnyPropertyType, &type, &bits, &count, &bytesLeft, &data) != Success)
        return {};

    const auto* first = reinterpret_cast<const Item*>(data);
    std::vector<Item> items(first, first + (bits == (sizeof(Item) == 1 ? 8 : 32) ? count : 0));
    XFree(data);
    return items;
}

// A window manager moves the windows that it frames away from the root, and lists them instead.
std::vector<Window> TopLevelWindows(Display* display)
{
    Window root = DefaultRootWindow(display);
    std::vector<Window> windows = ReadProperty<Window>(display, root, "_NET_CLIENT_LIST");
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count))
        windows.insert(windows.end(), children, children + count);
    XFree(children);
    return windows;
}

std::string TitleOf(Display* display, Window window)
{
    std::vector<char> title = ReadProperty<char>(display, window, "_NET_WM_NAME");
    if (title.empty())
        title = ReadProperty<char>(display, window, "WM_NAME");
    return {title.begin(), title.end()};
}

} // namespace

bool WindowTitleExists(std::string_view title)
{
    if (title.empty() || !HasDisplay())
        return false;
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return false;

    // A window may vanish while it is being asked, and by default that ends the program.
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const std::string wanted = Big5ToUtf8(title);
    const bool found = std::ranges::any_of(TopLevelWindows(display.get()),
                                           [&](Window window) { return TitleOf(display.get(), window) == wanted; });
    XSetErrorHandler(previous);
    return found;
}
