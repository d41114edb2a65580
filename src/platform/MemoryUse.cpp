#include "MemoryUse.h"

#include <malloc.h>

namespace MemoryUse {

void OneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

} // namespace MemoryUse
