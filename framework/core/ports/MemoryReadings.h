#pragma once
// Where the memory monitor's readings come from. Empty: the process's own
// (its resident size and the allocator's heap); a test fills it with its own.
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

}  // namespace Morvik
