/*
 * Takes the library's own coroutine types where they exist, and otherwise defines in namespace std
 * the names the compiler looks up when it builds a coroutine. A handle is a single non-owning
 * pointer to the coroutine's frame; resuming, destroying and reaching the promise are built-in
 * calls on that pointer. Typed handles convert to the untyped one, which the comparisons and the
 * two simple awaiters take.
 */
#pragma once
// The standard coroutine types, for every build. The browser build's C++ library is older than
// its compiler and has no <coroutine>; the compiler's coroutine built-ins are there all the same,
// so this header declares the few types the engine uses on top of them, as the header would.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <compare>
#include <cstddef>
#include <memory>

namespace std {

// The compiler finds a coroutine's promise through this trait, so the return type needs a nested
// promise_type.
template <class Result, class... Args>
struct coroutine_traits {
  using promise_type = typename Result::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

// The type-erased handle: it can resume or destroy a coroutine of any promise type, but cannot
// reach the promise.
template <>
struct coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(nullptr_t) noexcept {}
  coroutine_handle& operator=(nullptr_t) noexcept {
    frame_ = nullptr;
    return *this;
  }
  constexpr void* address() const noexcept { return frame_; }
  static constexpr coroutine_handle from_address(void* address) noexcept {
    coroutine_handle h;
    h.frame_ = address;
    return h;
  }
  constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }
  // As with resume() and destroy(), the handle must be non-null and the coroutine suspended.
  bool done() const { return __builtin_coro_done(frame_); }
  void operator()() const { resume(); }
  void resume() const { __builtin_coro_resume(frame_); }
  // Frees the frame without clearing frame_, so this handle and its copies dangle afterwards.
  void destroy() const { __builtin_coro_destroy(frame_); }

 private:
  void* frame_ = nullptr;
};

template <class Promise>
struct coroutine_handle {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(nullptr_t) noexcept {}
  coroutine_handle& operator=(nullptr_t) noexcept {
    frame_ = nullptr;
    return *this;
  }
  static coroutine_handle from_promise(Promise& promise) noexcept {
    coroutine_handle h;
    // The last argument picks the direction: true goes from promise to frame, false in promise()
    // goes back. Both pass the promise's alignment, because its offset in the frame depends on it.
    h.frame_ = __builtin_coro_promise(std::addressof(promise), alignof(Promise), true);
    return h;
  }
  constexpr void* address() const noexcept { return frame_; }
  static constexpr coroutine_handle from_address(void* address) noexcept {
    coroutine_handle h;
    h.frame_ = address;
    return h;
  }
  constexpr operator coroutine_handle<>() const noexcept { return coroutine_handle<>::from_address(frame_); }
  constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }
  bool done() const { return __builtin_coro_done(frame_); }
  void operator()() const { resume(); }
  void resume() const { __builtin_coro_resume(frame_); }
  void destroy() const { __builtin_coro_destroy(frame_); }
  Promise& promise() const {
    return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false));
  }

 private:
  void* frame_ = nullptr;
};

constexpr bool operator==(coroutine_handle<> a, coroutine_handle<> b) noexcept {
  return a.address() == b.address();
}
constexpr strong_ordering operator<=>(coroutine_handle<> a, coroutine_handle<> b) noexcept {
  return a.address() <=> b.address();
}

// Always ready, so co_await carries on without suspending.
struct suspend_never {
  constexpr bool await_ready() const noexcept { return true; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

// Never ready, so co_await suspends until something resumes the handle.
struct suspend_always {
  constexpr bool await_ready() const noexcept { return false; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

}  // namespace std
#endif
