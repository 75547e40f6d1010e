#pragma once

/// Says when the memory that the game frees goes back to the system.
class Heap {
public:
    /// Holds on to some from now on. A software driver takes and frees megabytes in every frame, and the page faults
    /// of fetching them anew would cost the main thread more than the rest of the frame does.
    static void KeepFreedMemory();
    /// Hands back all that is free now, to make room for something large.
    static void ReturnFreedMemory();
};
