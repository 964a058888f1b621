// What a player could do with every panel that shows what the server sent, so that the tables which a batch filled
// are read the way that the panels read them.
#pragma once

// Opens each such panel on top, scrolls its list to the first rows and then to the last, moves over every row or cell
// that shows and presses the right button on it, and at the end draws one frame. Requests that this makes are only
// queued. The panels stay open.
void VisitPanels();

// Closes every open panel, the pinned ones too, and forgets the messages that the closing posted.
void CloseEveryPanel();
