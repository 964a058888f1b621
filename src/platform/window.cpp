#include "platform/window.h"

#include "platform/big5.h"
#include "platform/gl/shader_cache.h"
#include "platform/input_method.h"
#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>

namespace
{

constexpr const char* DOUBLE_CLICK_RADIUS = "4";

SDL_Window* g_window = nullptr;
std::string g_title;
bool g_fullScreen = false;
std::optional<Rect> g_inputMethodArea;

bool IsInvisibleDriver(const char* driver)
{
    return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

SDL_Window* CreateSdlWindow(u32 flags)
{
    // Without a window manager nobody enlarges a full-screen window, so it starts at the desktop's size.
    Point size{PICTURE_WIDTH, PICTURE_HEIGHT};
    if (const auto desktop = GetDesktopMode(); desktop && g_fullScreen)
        size = {desktop->width, desktop->height};

    flags |= SDL_WINDOW_HIDDEN | (g_fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow(g_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

PictureArea FitPicture(void (*measure)(SDL_Window*, int*, int*))
{
    int width = PICTURE_WIDTH;
    int height = PICTURE_HEIGHT;
    if (g_window)
        measure(g_window, &width, &height);
    return PictureArea::FittedInto(width, height);
}

u32 FlagsOf(MessageBoxIcon icon)
{
    switch (icon)
    {
    case MessageBoxIcon::Warning: return SDL_MESSAGEBOX_WARNING;
    case MessageBoxIcon::Error: return SDL_MESSAGEBOX_ERROR;
    case MessageBoxIcon::None: break;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

} // namespace

bool HasDisplay()
{
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    return (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) && !IsInvisibleDriver(SDL_getenv("SDL_VIDEODRIVER"));
}

bool StartWindowSystem(bool fullScreen)
{
    g_fullScreen = fullScreen;
    DisableShaderCacheOnFullDisk();
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, DOUBLE_CLICK_RADIUS);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, fullScreen ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        PrintError(SDL_GetError());
        return false;
    }

    // Without a display SDL falls back on a driver that shows nothing; only someone who asked for it wants that.
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER"))
    {
        PrintError("There is no display to open a window on.");
        return false;
    }
    return true;
}

bool OpenMainWindow(std::string_view title)
{
    g_title = Big5ToUtf8(title);
    return RecreateSdlWindow();
}

bool RecreateSdlWindow()
{
    if (g_window)
        SDL_DestroyWindow(std::exchange(g_window, nullptr));

    // Only finished pictures are copied into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // A system without OpenGL still gets its window, so that the failure is reported as the device's.
    g_window = CreateSdlWindow(SDL_WINDOW_OPENGL);
    if (!g_window)
        g_window = CreateSdlWindow(0);
    return g_window != nullptr;
}

void CloseMainWindow()
{
    if (g_window)
        SDL_DestroyWindow(std::exchange(g_window, nullptr));
    g_inputMethodArea.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Window* MainSdlWindow()
{
    return g_window;
}

bool IsFullScreen()
{
    return g_fullScreen;
}

PictureArea PictureInDrawable()
{
    return FitPicture(SDL_GL_GetDrawableSize);
}

PictureArea PictureInWindow()
{
    return FitPicture(SDL_GetWindowSize);
}

void ShowMainWindow()
{
    if (g_window)
        SDL_ShowWindow(g_window);
}

void BringWindowToFront()
{
    if (g_window)
        SDL_RaiseWindow(g_window);
}

void ShowSystemCursor(bool shown)
{
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void WarpCursor(Point pos)
{
    const Point target = PictureInWindow().ToWindow(pos);
    if (g_window)
        SDL_WarpMouseInWindow(g_window, target.x, target.y);
}

void PlaceInputMethodWindow(const Rect& box)
{
    if (!g_window)
        return;

    // Mapped on every call, for the window may have changed its size under the same box.
    const Rect shown = PictureInWindow().ToWindow(box);
    const SDL_Rect rect{shown.left, shown.top, std::max(1, shown.right - shown.left + 1),
                        std::max(1, shown.bottom - shown.top + 1)};
    const Rect handedOver{rect.x, rect.y, rect.x + rect.w - 1, rect.y + rect.h - 1};
    if (g_inputMethodArea == handedOver)
        return;

    g_inputMethodArea = handedOver;
    SDL_SetTextInputRect(&rect);
}

std::optional<Rect> InputMethodArea()
{
    return g_inputMethodArea;
}

std::optional<DesktopMode> GetDesktopMode()
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(g_window ? SDL_GetWindowDisplayIndex(g_window) : 0, &mode) != 0)
        return std::nullopt;
    const int colourBits = std::min<int>(SDL_BITSPERPIXEL(mode.format), 24);
    return DesktopMode{.width = mode.w, .height = mode.h, .colourBits = colourBits};
}

void ShowMessageBox(std::string_view caption, std::string_view text, MessageBoxIcon icon)
{
    const std::string title = Big5ToUtf8(caption);
    std::string message = Big5ToUtf8(text);
    std::erase(message, '\r');
    PrintError(title + ": " + message);
    if (HasDisplay())
        SDL_ShowSimpleMessageBox(FlagsOf(icon), title.c_str(), message.c_str(), nullptr);
}

void PrintError(std::string_view utf8)
{
    std::fputs((std::string(utf8) + '\n').c_str(), stderr);
}

namespace
{

// The desktop's opener, which SDL starts without waiting to hear whether it could.
constexpr std::string_view URL_OPENER = "xdg-open";

bool IsOnPath(std::string_view program)
{
    const char* const path = SDL_getenv("PATH");
    for (std::string_view folders = path ? path : ""; !folders.empty();)
    {
        const size_t end = std::min(folders.find(':'), folders.size());
        const std::string candidate = std::string(folders.substr(0, end)) + '/' + std::string(program);
        if (end > 0 && access(candidate.c_str(), X_OK) == 0)
            return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

} // namespace

bool OpenWebPage(std::string_view address)
{
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    const bool isOneWord = std::ranges::none_of(address, [](u8 byte) { return byte <= ' '; });
    return isWeb && isOneWord && HasDisplay() && IsOnPath(URL_OPENER) && SDL_OpenURL(Big5ToUtf8(address).c_str()) == 0;
}

#ifdef __SANITIZE_ADDRESS__
// Closing the window unloads the OpenGL driver, and what only its globals point to would then be reported as leaked.
extern "C" int dlclose(void*)
{
    return 0;
}

// The leak check guesses where a loaded library's thread-local block lies, and now and then crashes on a wrong guess.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// SDL loses a little memory when it looks for a session bus that is not there.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}
#endif
