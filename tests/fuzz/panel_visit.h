// What a player could do with every panel that shows what the server sent, so that the tables which a batch filled
// are read the way that the panels read them.
#pragma once

#include "platform/messages.h"
#include "ui/panel_manager.h"

// Opens each such panel on top and draws the interface, scrolls its list to the first rows and then to the last and
// draws the panel at each, moves over every row or cell that shows and presses the right button on it, and at the end
// draws one frame. After each drawing it checks that presses and the hover reach what was drawn. Requests that this
// makes are only queued. The panels stay open.
void VisitPanels();

// Through the window procedure, as the player's own input comes, with whatever the client posts to itself on the way.
void MoveMouseTo(Point at);
void PressMouseAt(MessageType down, MessageType up, Point at);

// The panel alone, as the frame's top panel draws it: where its rows are shown, so that each row's contents are read
// and can be checked against presses there.
void DrawPanel(PanelId panel);

// Closes every open panel, the pinned ones too, and forgets the messages that the closing posted.
void CloseEveryPanel();
