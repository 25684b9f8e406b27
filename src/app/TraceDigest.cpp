#include "app/TraceDigest.h"

#include <utility>

#include "app/TraceWriter.h"

namespace app {
namespace {

// FNV-1a, 64 bits: cheap a line, and a changed byte anywhere changes it.
constexpr std::uint64_t kOffset = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

}  // namespace

TraceDigest::TraceDigest()
    : previous_(engine::setTraceSink([this](std::string_view kind, std::string_view text) {
        if (previous_) previous_(kind, text);
        add(kind, text);
      })) {
  part_.digest = kOffset;
}

TraceDigest::~TraceDigest() { engine::setTraceSink(std::move(previous_)); }

TraceDigest::Part TraceDigest::take() {
  const Part taken = part_;
  part_ = {0, kOffset};
  return taken;
}

void TraceDigest::add(std::string_view kind, std::string_view text) {
  formatTraceLine(line_, kind, text);
  for (const char c : line_) part_.digest = (part_.digest ^ static_cast<unsigned char>(c)) * kPrime;
  ++part_.lines;
}

}  // namespace app
