#pragma once

#include "app/flow/flow.h"
#include "app/input/text_input.h"
#include "common/message_text.h"
#include "net/connection.h"
#include "support/client_test.h"

// For tests that play the servers' part on the way to the world.
class LoginTest : public ClientTest
{
protected:
    static constexpr Point BOX_BUTTON{480, 514};

    // From wherever the dialog can be reached to the frame in which the client has begun to connect.
    void SubmitLogin(std::string_view account = sample::ACCOUNT, std::string_view password = sample::PASSWORD)
    {
        if (g_iClientScreen == SCREEN_LOGIN_MESSAGE)
            Press(Key::Enter);
        GoToLogin();
        g_iLoginRetryFrames = LOGIN_RETRY_FRAMES;
        SetTextInput(TEXT_INPUT_ACCOUNT, account);
        SetTextInput(TEXT_INPUT_PASSWORD, password);
        Press(Key::Enter);
        RunFrames();
    }

    // To the wait for a game server that says nothing.
    void ConnectToSilentGameServer()
    {
        server.silent = false;
        if (g_iClientScreen == SCREEN_LOGIN_MESSAGE)
            Press(Key::Enter);
        GoToServerList();
        server.silent = true;
        Press(Key::Enter);
    }

    // Outer messages, as one frame that the client has handled on return.
    void Say(const sample::Bytes& messages)
    {
        ASSERT_TRUE(server.Client());
        server.Client()->Send(messages);
        Pump();
    }

    static testing::AssertionResult Shows(ClientScreen screen, int messageText)
    {
        if (g_iClientScreen == screen && !g_szMessageBoxText.Empty() && g_szMessageBoxText == MessageText(messageText))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "screen " << g_iClientScreen << " says " << g_szMessageBoxText.View();
    }
};
