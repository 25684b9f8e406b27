#pragma once
// One visitor out of several lambdas, for std::visit over the runner's values and fields.

namespace app {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace app
