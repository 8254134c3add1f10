#pragma once

namespace platform {

// Makes the memory of dropped pictures serve the next ones, whichever thread decodes them. Left to itself, the heap
// keeps a hoard for each thread, and fetches fresh pages so often that a scene takes twice as long. Call it first.
void tuneHeapForPictures();
// Hands the heap's free pages back to the system, wherever they lie.
void giveBackFreeMemory();

}  // namespace platform
