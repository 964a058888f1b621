#pragma once

// Stops the allocator from handing freed memory back to the system. A software rasteriser frees and reallocates
// megabytes every frame, and would otherwise spend most of the frame in page faults.
void KeepFreedMemory();
