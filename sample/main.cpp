// orvane-sample write FOLDER              writes the sample game
// orvane-sample host FOLDER PROGRAM ARG   runs the program in that folder, with the stand-in server beside it
#include "sample/game.h"
#include "sample/server/server.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace
{

using namespace std::chrono;

// The child is asked to end when this process does, however that happens.
pid_t Start(char** command)
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child > 0)
        return child;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == parent)
        execv(command[0], command);
    std::perror(command[0]);
    _exit(EXIT_FAILURE);
}

int Host(const std::filesystem::path& folder, char** command)
{
    sample::Server server;
    sample::Save(folder / "IPData.ini", sample::BytesOf(server.AddressFile()));
    std::filesystem::current_path(folder);
    const pid_t client = Start(command);

    // Ctrl+C reaches the client too, which still has things to say before it ends.
    std::signal(SIGINT, SIG_IGN);

    int status = 0;
    while (waitpid(client, &status, WNOHANG) == 0)
    {
        server.Poll(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
        server.received.clear();
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
try
{
    const std::string_view verb = argc > 1 ? argv[1] : "";
    if (verb == "host" && argc > 3)
        return Host(argv[2], argv + 3);
    if (verb != "write" || argc != 3)
        throw std::runtime_error("usage: orvane-sample write FOLDER | host FOLDER PROGRAM [ARGUMENT...]");
    sample::WriteGame(argv[2]);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::cerr << "orvane-sample: " << error.what() << '\n';
    return EXIT_FAILURE;
}
