#pragma once

// How the course's process keeps its memory.
namespace MemoryUse {

// One heap for every thread, set before any thread starts. The voice, the picture prefetch, the
// results writer and Qt's own threads would otherwise each get a heap of their own that keeps what
// they freed (the course soak's peak was 7 MB higher); they seldom allocate at the same moment.
void OneHeap();

} // namespace MemoryUse
