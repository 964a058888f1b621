#include "platform/messages.h"

#include "platform/sdl_events.h"
#include "platform/socket.h"

#include <SDL.h>

#include <mutex>

namespace
{

// Keeps its memory, so that a steady stream of messages allocates nothing.
struct Queue
{
    std::vector<WindowMessage> messages;
    size_t next = 0;

    bool Empty() const { return next == messages.size(); }
    bool IsNext(MessageType type) const { return !Empty() && messages[next].type == type; }

    std::optional<WindowMessage> Take()
    {
        if (Empty())
            return std::nullopt;

        WindowMessage message = std::move(messages[next++]);
        if (next * 2 >= messages.size())
        {
            messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(next));
            next = 0;
        }
        return message;
    }
};

// Posted messages go before the user's, so that a mouse move posted by a handler never undoes a later real one.
Queue g_input;
Queue g_posted;
bool g_sleeping = false;
std::mutex g_mutex; // guards g_posted and g_sleeping

std::optional<WindowMessage> TakePosted()
{
    const std::scoped_lock lock(g_mutex);
    return g_posted.Take();
}

// False when a posted message is already waiting.
bool FallAsleep()
{
    const std::scoped_lock lock(g_mutex);
    return g_sleeping = g_posted.Empty();
}

void WakeUp()
{
    const std::scoped_lock lock(g_mutex);
    g_sleeping = false;
}

} // namespace

void PostWindowMessage(const WindowMessage& message)
{
    {
        const std::scoped_lock lock(g_mutex);
        g_posted.messages.push_back(message);
    }
    WakeMessageLoop();
}

void WakeMessageLoop()
{
    const std::scoped_lock lock(g_mutex);
    if (g_sleeping)
    {
        SDL_Event alarm{.type = SDL_USEREVENT};
        SDL_PushEvent(&alarm);
    }
}

std::optional<WindowMessage> PollWindowMessage()
{
    if (auto message = TakePosted())
        return message;

    SDL_Event event;
    while (g_input.Empty() && SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event))
        TranslateEvent(event, g_input.messages);
    return g_input.Empty() ? PollSocketMessage() : g_input.Take();
}

std::optional<char> PollCharacter()
{
    const std::scoped_lock lock(g_mutex);
    for (Queue* queue : {&g_input, &g_posted})
    {
        if (queue->IsNext(MessageType::Char))
            return queue->Take()->character;
    }
    return std::nullopt;
}

void WaitForWindowMessage()
{
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        SDL_InitSubSystem(SDL_INIT_EVENTS);

    while (g_input.Empty() && FallAsleep())
    {
        // Asked only now, so that whatever happens on the socket afterwards ends the sleep.
        if (auto message = PollSocketMessage())
            g_input.messages.push_back(std::move(*message));
        else if (SDL_Event event; SDL_WaitEvent(&event))
            TranslateEvent(event, g_input.messages);
        WakeUp();
    }
}

void DiscardWindowMessages()
{
    const std::scoped_lock lock(g_mutex);
    g_input = {};
    g_posted = {};
}
