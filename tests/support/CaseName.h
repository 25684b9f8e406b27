#pragma once
// The one name generator for parameterised tests. A case is named by its text when it is a
// string, by what it prints when it prints (a PrintTo or operator<< beside the case), or else by
// its `name` field; a case with none of these does not compile. tests/CMakeLists.txt lists these
// names in ctest as they are, without gtest's printed value, which for a case gtest cannot print
// is the bytes of its pointers: a new name on every build.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace test {

// A test name allows letters, digits and '_': every other character becomes '_'. Two cases that
// end up alike stop the test program at its start with a duplicate name, so none hides another.
inline std::string identifier(std::string_view text) {
  std::string name(text);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name.empty() ? "_" : name;
}

template <class Case>
concept Printable = requires(const Case& c, std::ostream& out) {
  out << c;
}
|| requires(const Case& c, std::ostream* out) { PrintTo(c, out); };

// An object, not a function template, so INSTANTIATE_TEST_SUITE_P takes it as it is.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    const Case& c = info.param;
    if constexpr (std::is_convertible_v<const Case&, std::string_view>) {
      return identifier(c);
    } else if constexpr (Printable<Case>) {
      return identifier(::testing::PrintToString(c));
    } else {
      static_assert(
          requires { std::string_view(c.name); }, "give the case a name field or a PrintTo");
      return identifier(c.name);
    }
  }
};
inline constexpr CaseName caseName;

}  // namespace test
