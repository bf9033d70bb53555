#pragma once
// Where the memory monitor's readings come from. Readings, empty: the
// process's own (its resident size and the allocator's heap), and a test
// fills it with its own. Resource counts: the resource layer's, zeros
// without one.
#include <cstdint>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

struct MemoryReadings {
    std::int64_t reserved = 0;  // bytes
    std::int64_t allocated = 0;
    std::int64_t heapSize = 0;
    std::int64_t heapUsed = 0;
};

class IMemoryReadings {
public:
    virtual ~IMemoryReadings() = default;
    virtual MemoryReadings Read() = 0;
};

using MemoryReadingsSlot = ServiceSlot<IMemoryReadings>;

struct MemoryResCounts {
    int loaders = 0;
    int resources = 0;
    int bundles = 0;
};

class IResCounter {
public:
    virtual ~IResCounter() = default;
    virtual MemoryResCounts CountRes() = 0;
};

}  // namespace Morvik
