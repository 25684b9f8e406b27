#include "app/ReplayFile.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "app/GameVersion.h"
#include "app/Overloaded.h"
#include "app/ReplayInputs.h"
#include "app/ScriptTokens.h"
#include "engine/compat/CharConv.h"

namespace app {
namespace {

constexpr std::string_view kMagic = "slapduel-replay";
constexpr std::string_view kModes[] = {"autoplay", "script", "window"};

template <class T>
std::optional<T> whole(std::string_view s) {
  T value{};
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || err != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string inQuotes(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

std::string storedText(const platform::PrefsStore::Stored& value) {
  return std::visit(Overloaded{[](int v) { return "int " + std::to_string(v); },
                               [](float v) {
                                 char number[32];
                                 const auto written =
                                     engine::compat::toCharsScientific(number, number + sizeof number, v);
                                 return "float " + std::string(number, written.ptr);
                               },
                               [](const std::string& v) { return "text " + inQuotes(v); }},
                    value);
}

// The file's lines, each read in turn; the header's lines come first and in their order.
class Reader {
 public:
  Reader(std::string_view text, const std::vector<std::string>& sceneNames) : sceneNames_(sceneNames) {
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      if (end == std::string_view::npos) break;  // torn off while it was written
      lines_.push_back(text.substr(0, end));
      text.remove_prefix(end + 1);
    }
  }

  Replay read() {
    header();
    while (next()) body();
    replay_.lines = lineNo_;
    return std::move(replay_);
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { throw ReplayError(lineNo_, message); }

  bool next() {
    if (lineNo_ >= static_cast<int>(lines_.size())) return false;
    line_ = lines_[static_cast<std::size_t>(lineNo_++)];
    try {
      words_ = tokenize(line_);
    } catch (const std::invalid_argument& e) {
      fail(e.what());
    }
    if (words_.empty()) fail("an empty line");
    return true;
  }

  // The header line `word VALUE`, its value.
  const std::string& headerLine(std::string_view word, std::string_view what) {
    if (!next()) {
      ++lineNo_;
      fail("the file ends before its header does (" + std::string(what) + " is missing)");
    }
    if (words_[0].text != word || words_.size() != 2)
      fail("expected \"" + std::string(word) + " " + std::string(what) + "\", found \"" + std::string(line_) +
           "\"");
    return words_[1].text;
  }

  void header() {
    if (lines_.empty()) {
      lineNo_ = 1;
      fail("the file is empty: not a replay file");
    }
    next();
    if (words_[0].text != kMagic || words_.size() != 2)
      fail("not a replay file (its first line is \"" + std::string(line_) + "\", a replay's is \"" +
           std::string(kMagic) + " " + std::to_string(kReplayFormat) + "\")");
    if (words_[1].text != std::to_string(kReplayFormat))
      fail("replay format version " + words_[1].text + ": this game reads version " +
           std::to_string(kReplayFormat));
    const std::string game = headerLine("game", "VERSION");
    if (game != kGameVersion)
      fail("recorded by game version " + game + ", this is version " + std::string(kGameVersion) +
           ": its duels may play out otherwise");
    const auto seed = whole<std::uint64_t>(headerLine("seed", "N"));
    if (!seed) fail("the seed is not a whole number");
    replay_.seed = *seed;
    replay_.mode = headerLine("mode", "autoplay|script|window");
    if (std::find(std::begin(kModes), std::end(kModes), replay_.mode) == std::end(kModes))
      fail("unknown mode \"" + replay_.mode + "\" (autoplay, script or window)");
  }

  long frame() {
    if (words_.size() < 2) fail(words_[0].text + " needs a frame number");
    const auto frame = whole<long>(words_[1].text);
    if (!frame || *frame < 0) fail("\"" + words_[1].text + "\" is not a frame number");
    if (*frame < replay_.lastFrame)
      fail("frame " + words_[1].text + " comes after frame " + std::to_string(replay_.lastFrame));
    replay_.lastFrame = *frame;
    return *frame;
  }

  void body() {
    const std::string& word = words_[0].text;
    if (replay_.end) fail("a line after the end line");
    if (word == "store") return store();
    if (word == "input") return input();
    if (word == "check") return check();
    if (word == "watch") {
      const auto from = words_.size() == 2 ? whole<long>(words_[1].text) : std::nullopt;
      if (!from || *from < 0) fail("usage: watch FRAME");
      if (!replay_.store.empty() || !replay_.inputs.empty() || !replay_.checks.empty())
        fail("watch comes right after the header");
      replay_.watchFrom = *from;
      return;
    }
    if (word == "end") {
      if (words_.size() != 4) fail("usage: end FRAME LINES DIGEST");
      replay_.end = frame();
      replay_.tail = part(true);
      return;
    }
    fail("unknown line \"" + word +
         "\" (a replay's lines after its header: watch, store, input, check, end)");
  }

  void store() {
    if (!replay_.inputs.empty() || !replay_.checks.empty()) fail("a store value after the first input");
    if (words_.size() != 4) fail("usage: store KEY int|float|text VALUE");
    const std::string& type = words_[2].text;
    const std::string& value = words_[3].text;
    if (type == "int") {
      const auto v = whole<int>(value);
      if (!v || words_[3].quoted) fail("\"" + value + "\" is not an int");
      return replay_.store.emplace_back(words_[1].text, *v), void();
    }
    if (type == "float") {
      float v = 0.0f;
      const auto [end, err] = engine::compat::fromChars(value.data(), value.data() + value.size(), v);
      if (value.empty() || words_[3].quoted || err != std::errc() || end != value.data() + value.size())
        fail("\"" + value + "\" is not a float");
      return replay_.store.emplace_back(words_[1].text, v), void();
    }
    if (type != "text" || !words_[3].quoted) fail("a store value is int N, float X or text \"...\"");
    replay_.store.emplace_back(words_[1].text, value);
  }

  void input() {
    const long at = frame();
    // The words after the frame, as written: a script line keeps its quotes.
    const std::size_t start = line_.find(words_[1].text, line_.find(' ')) + words_[1].text.size();
    const std::string words(line_.substr(std::min(line_.size(), start + 1)));
    try {
      checkReplayInput(words, sceneNames_);
    } catch (const std::invalid_argument& e) {
      fail(e.what());
    }
    replay_.inputs.push_back({at, lineNo_, words});
  }

  void check() {
    if (words_.size() != 4) fail("usage: check FRAME LINES DIGEST");
    const long at = frame();
    replay_.checks.push_back({at, lineNo_, part(false)});
  }

  // LINES DIGEST, the line's third and fourth words.
  TraceDigest::Part part(bool mayBeEmpty) const {
    const auto lines = whole<long>(words_[2].text);
    std::uint64_t digest = 0;
    const std::string& hex = words_[3].text;
    const auto [end, err] = std::from_chars(hex.data(), hex.data() + hex.size(), digest, 16);
    if (!lines || *lines < (mayBeEmpty ? 0 : 1) || hex.size() != 16 || err != std::errc() ||
        end != hex.data() + hex.size())
      fail("a digest is a count of trace lines and 16 hex digits");
    return {*lines, digest};
  }

  const std::vector<std::string>& sceneNames_;
  std::vector<std::string_view> lines_;
  int lineNo_ = 0;
  std::string_view line_;
  std::vector<Token> words_;
  Replay replay_;
};

}  // namespace

Replay readReplay(std::string_view text, const std::vector<std::string>& sceneNames) {
  return Reader(text, sceneNames).read();
}

ReplayWriter::ReplayWriter(const std::string& file) : file_(file), out_(file, std::ios::binary) {
  if (!out_) throw std::runtime_error("cannot write the replay file " + file);
}

void ReplayWriter::header(std::uint64_t seed, std::string_view mode,
                          const std::vector<std::pair<std::string, platform::PrefsStore::Stored>>& store) {
  put(std::string(kMagic) + " " + std::to_string(kReplayFormat));
  put("game " + std::string(kGameVersion));
  put("seed " + std::to_string(seed));
  put("mode " + std::string(mode));
  for (const auto& [key, value] : store) put("store " + inQuotes(key) + " " + storedText(value));
}

void ReplayWriter::input(long frame, std::string_view words) {
  put("input " + std::to_string(frame) + " " + std::string(words));
}

namespace {

std::string partText(const TraceDigest::Part& part) {
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016" PRIx64, part.digest);
  return std::to_string(part.lines) + " " + digest;
}

}  // namespace

void ReplayWriter::check(long frame, const TraceDigest::Part& part) {
  put("check " + std::to_string(frame) + " " + partText(part));
}

void ReplayWriter::end(long frame, const TraceDigest::Part& tail) {
  put("end " + std::to_string(frame) + " " + partText(tail));
}

bool ReplayWriter::snapshot(const std::filesystem::path& copy, long watchFrom, long frame,
                            const TraceDigest::Part& tail) const {
  std::ifstream in(file_, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  // After the header's four lines.
  std::size_t at = 0;
  for (int line = 0; line < 4 && at != std::string::npos; ++line) at = text.find('\n', at) + 1;
  if (!in || at == 0 || at > text.size()) return false;
  text.insert(at, "watch " + std::to_string(watchFrom) + "\n");
  text += "end " + std::to_string(frame) + " " + partText(tail) + "\n";
  std::filesystem::path partial = copy;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, copy, error);
  return !error;
}

// Each line reaches the file at once: a game that dies keeps all it did before. A write that
// fails (a full disk) ends the recording, said once, and never the game.
void ReplayWriter::put(const std::string& line) {
  if (!out_) return;
  out_ << line << '\n';
  out_.flush();
  if (!out_)
    std::cerr << "slapduel: cannot write the replay file " << file_ << ": the recording stops here\n";
}

}  // namespace app
