// The scroll bar of CnltGuildInfo.
#pragma once

// Back to the top of the member list when its length has changed, else as far as shows the selected member; a
// selection beyond its end is dropped.
void FitGuildScroll();
