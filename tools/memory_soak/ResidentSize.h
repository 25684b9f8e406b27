#pragma once
// The process's resident memory, as the kernel counts it.

#include <cstdint>

namespace soak {

// Bytes resident now (/proc/self/statm); 0 where the kernel does not say.
std::uint64_t residentBytes();

}  // namespace soak
