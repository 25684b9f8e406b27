#pragma once
// Counts heap allocations, so a benchmark can show that a steady frame makes none. Include it in
// exactly one file of a benchmark program: it replaces the global operator new.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
inline long allocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace bench

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // malloc-backed on purpose
void* operator new(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
