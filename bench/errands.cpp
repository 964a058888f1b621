/*
 * Runs chosen pieces of work in a second copy of this executable and brings one number back from
 * each. AnswerOf starts the copy with an errand's argument and reads what it prints; in the copy,
 * RunErrand matches that argument, runs the function, prints its result and ends the process. Both
 * sides use the same Errand constants, so an argument and its function stay together.
 */
#include "bench/errands.h"

#include "app/startup.h"
#include "bench/meters.h"
#include "common/client_state.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "render/render_device.h"
#include "sample/content/zones.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace
{

void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

// The monotonic clock is the same in every process.
double ReachLogo()
{
    Require(StartClient("/patchover"), "the client did not start");
    while (PumpMessages() && g_pDevice->Statistics().presents == 0)
        WaitForWindowMessage();
    Require(g_iClientScreen == SCREEN_LOGO, "the first frame is not the logo");
    g_pDevice->Finish();
    return WallMs();
}

double ShowEmptyWindow()
{
    Require(StartWindowSystem(false) && OpenMainWindow(""), "there is no window");
    const auto device = Device::Create(DeviceType::Hardware);
    Require(device != nullptr, "there is no device");
    device->Clear(0);
    device->Present();
    device->Finish();
    return ResidentMegabytes();
}

double WriteVillage()
{
    sample::WriteFullSizeVillage(".");
    // AnswerOf needs a number to read, even from an errand that measures nothing.
    return 0;
}

struct Errand
{
    std::string_view argument;
    double (*run)();
};

constexpr Errand REACH_LOGO{"--reach-logo", ReachLogo};
constexpr Errand SHOW_EMPTY_WINDOW{"--show-empty-window", ShowEmptyWindow};
constexpr Errand WRITE_VILLAGE{"--write-village", WriteVillage};

double AnswerOf(const Errand& errand)
{
    // Here exec replaces the shell that popen starts. The parent's id is written out because
    // /proc/self would mean that shell.
    const std::string command = "exec /proc/" + std::to_string(getpid()) + "/exe " + std::string(errand.argument);
    FILE* output = popen(command.c_str(), "r");
    Require(output != nullptr, "cannot start a process");
    std::array<char, 64> answer{};
    const bool answered = std::fgets(answer.data(), answer.size(), output) != nullptr;
    Require(pclose(output) == 0 && answered, "a started process failed");
    return std::stod(answer.data());
}

} // namespace

double TimeStartToLogoMs()
{
    // The copy answers with a clock reading, not a duration: 5000 here and 5320 there make 320 ms.
    const double start = WallMs();
    return AnswerOf(REACH_LOGO) - start;
}

double MeasureEmptyWindowMegabytes()
{
    return AnswerOf(SHOW_EMPTY_WINDOW);
}

void MakeVillageFullSize()
{
    AnswerOf(WRITE_VILLAGE);
}

void RunErrand(std::string_view argument)
{
    for (const Errand& errand : {REACH_LOGO, SHOW_EMPTY_WINDOW, WRITE_VILLAGE})
    {
        if (argument != errand.argument)
            continue;
        std::cout << std::fixed << errand.run() << '\n' << std::flush;
        // _Exit runs no destructors and flushes no streams, hence the explicit flush before it.
        std::_Exit(EXIT_SUCCESS);
    }
}
