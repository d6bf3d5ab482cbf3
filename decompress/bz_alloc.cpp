// libbz2's allocation callbacks over the program's heap.
#include <cstdint>
#include <cstdlib>

#include "bz_lib.h"

namespace kovrin {

void* BzAllocBlock(void* /*opaque*/, int items, int size)
{
    if (items < 0 || size < 0)
        return nullptr;
    const auto count = static_cast<std::size_t>(items);
    const auto each = static_cast<std::size_t>(size);
    if (each != 0 && count > SIZE_MAX / each)
        return nullptr;
    return std::malloc(count * each);
}

void BzReleaseBlock(void* /*opaque*/, void* block)
{
    std::free(block);
}

}  // namespace kovrin
