// A deterministic mutation loop over the script corpus, for builds without libFuzzer (g++, the
// sanitizer preset):
//
//   fuzz_script [--runs N] [--seed N] [--hang-seconds N] CORPUS_DIR_OR_FILE...
//
// Every run takes a corpus entry, changes it with a few mutations aimed at the parser (bytes,
// line endings, quotes, the commands' words, numbers at their limits, long names) and hands it to
// LLVMFuzzerTestOneInput. The same seed replays the same inputs. The input of a finding (an abort,
// a crash, a sanitizer report, or a run past --hang-seconds) is written to fuzz-finding.script in
// the current folder before the process dies.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/Script.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxInput = 64 * 1024;

// The input being parsed, for the handlers that write it out when the process dies.
const std::string* current = nullptr;

void writeFinding() {
  if (!current) return;
  const int fd = open("fuzz-finding.script", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < current->size()) {
    const ssize_t n = write(fd, current->data() + done, current->size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  constexpr char kNote[] = "fuzz_script: the input is in fuzz-finding.script\n";
  if (write(2, kNote, sizeof kNote - 1) < 0) return;
}

void onFatalSignal(int signal) {
  if (signal == SIGALRM) {
    constexpr char kHang[] = "fuzz_script: FINDING: the parser hangs on an input\n";
    if (write(2, kHang, sizeof kHang - 1) < 0) _exit(1);
  }
  writeFinding();
  ::signal(signal, SIG_DFL);
  ::signal(SIGABRT, SIG_DFL);  // a hang ends as an abort, written out once
  raise(signal == SIGALRM ? SIGABRT : signal);
}

void watchForDeath() {
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGALRM}) signal(s, onFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(writeFinding);
#endif
}

// Words that mean something to the parser, and values at the edges of what it reads.
std::vector<std::string> dictionary() {
  std::vector<std::string> words;
  for (const app::CommandEntry& entry : app::scriptCommands()) words.emplace_back(entry.name);
  for (const char* w : {"GamePlay_Script",
                        "PlayerScript",
                        "MainMenuScript.PlayButton_OnClick",
                        "LevelSelectionScript",
                        "GamePlay_Script.SliderOnValueChange",
                        "PlayerScript.Accuracy.x",
                        "locked_Images[1]",
                        ".x",
                        ".color",
                        ".active",
                        ".picture",
                        "[0]",
                        "[",
                        "]",
                        "[18446744073709551616]",
                        "[-1]",
                        "..",
                        ".",
                        "timeScale",
                        "set",
                        "get",
                        "int",
                        "float",
                        "text",
                        "fill",
                        "nofill",
                        "playfail",
                        "silent",
                        "back",
                        "true",
                        "false",
                        "0",
                        "-0",
                        "1",
                        "-1",
                        "2147483647",
                        "2147483648",
                        "-2147483649",
                        "99999999999999999999",
                        "1e39",
                        "-1e39",
                        "1e-50",
                        "nan",
                        "inf",
                        "-inf",
                        "0x10",
                        "1.5",
                        ".5",
                        "5.",
                        "86400",
                        "86400.0001",
                        "5184000",
                        "5184001",
                        "\"",
                        "\"\"",
                        "\\",
                        "\\\"",
                        "\\\\",
                        "\"a b\"",
                        "#",
                        " ",
                        "\t",
                        "\r",
                        "\n",
                        "\r\n",
                        "\xEF\xBB\xBF",
                        "\xFF",
                        "\x80",
                        "/",
                        "/tmp/",
                        "/nonexistent/dir/x.png",
                        "x.png",
                        "Sandbox",
                        "GamePlay",
                        "MainMenu",
                        "Player",
                        "Enemy"}) {
    words.emplace_back(w);
  }
  words.push_back(std::string(300, 'A'));
  words.push_back(std::string(5000, 'p'));  // past a file name's length, as a screenshot path
  words.push_back(std::string(1, '\0'));
  std::string deepPath(300, 'd');  // a folder name past the limit
  deepPath.insert(0, 1, '/').append("/x.png");
  words.push_back(deepPath);
  return words;
}

class Mutator {
 public:
  Mutator(std::uint64_t seed, std::vector<std::string> corpus)
      : random_(seed), corpus_(std::move(corpus)), words_(dictionary()) {}

  std::string next() {
    std::string input = corpus_[pick(corpus_.size())];
    const int count = 1 + static_cast<int>(pick(4));
    for (int i = 0; i < count; ++i) mutate(input);
    if (input.size() > kMaxInput) input.resize(kMaxInput);
    return input;
  }

 private:
  std::size_t pick(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  // A position at a line's start, a word's start or anywhere, in equal parts.
  std::size_t position(const std::string& s) {
    const std::size_t at = pick(s.size() + 1);
    switch (pick(3)) {
      case 0: {
        const std::size_t line = s.rfind('\n', at == 0 ? 0 : at - 1);
        return line == std::string::npos ? 0 : line + 1;
      }
      case 1: {
        const std::size_t space = s.rfind(' ', at == 0 ? 0 : at - 1);
        return space == std::string::npos ? 0 : space + 1;
      }
      default:
        return at;
    }
  }

  std::string lineOf(const std::string& s) {
    if (s.empty()) return {};
    const std::size_t at = pick(s.size());
    const std::size_t begin = s.rfind('\n', at) == std::string::npos ? 0 : s.rfind('\n', at) + 1;
    const std::size_t end = s.find('\n', at);
    return s.substr(begin, end == std::string::npos ? std::string::npos : end - begin + 1);
  }

  void mutate(std::string& s) {
    switch (pick(9)) {
      case 0:  // a bit
        if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
        break;
      case 1:  // a byte the tokenizer or the line splitter cares about
        if (!s.empty()) s[pick(s.size())] = "\r\n\"\\ \t#.[]-\0\xEF\xFF"[pick(14)];
        break;
      case 2:  // a word of the dictionary, inserted
        s.insert(position(s), words_[pick(words_.size())]);
        break;
      case 3: {  // a word of the dictionary over the word there
        const std::size_t at = position(s);
        const std::size_t end = std::min(s.find_first_of(" \n", at), s.size());
        s.replace(at, end - at, words_[pick(words_.size())]);
        break;
      }
      case 4: {  // a range gone
        const std::size_t at = pick(s.size() + 1);
        s.erase(at, pick(std::min<std::size_t>(s.size() - at, 64) + 1));
        break;
      }
      case 5:  // a line of this or another entry, again
        s.insert(position(s), lineOf(pick(2) ? s : corpus_[pick(corpus_.size())]));
        break;
      case 6:  // cut short
        s.resize(pick(s.size() + 1));
        break;
      case 7: {  // every line ending of another kind
        const char* ending = pick(2) ? "\r" : "\r\n";
        std::string out;
        for (char c : s) {
          if (c == '\n') {
            out += ending;
          } else {
            out += c;
          }
        }
        s = out;
        break;
      }
      default: {  // a line many times over
        const std::string line = lineOf(s);
        for (std::size_t n = 1 + pick(50); n > 0; --n) s += line;
        break;
      }
    }
  }

  std::mt19937_64 random_;
  std::vector<std::string> corpus_;
  std::vector<std::string> words_;
};

std::vector<std::string> readCorpus(const std::vector<std::string>& places) {
  std::vector<fs::path> files;
  for (const std::string& place : places) {
    if (fs::is_directory(place)) {
      for (const auto& entry : fs::directory_iterator(place)) {
        // A folder of scenario scripts holds their expected traces too: those are no scripts.
        if (entry.is_regular_file() && entry.path().extension() != ".expect") files.push_back(entry.path());
      }
    } else {
      files.emplace_back(place);
    }
  }
  std::sort(files.begin(), files.end());  // the same order everywhere, so a seed replays
  std::vector<std::string> corpus;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return corpus;
}

[[noreturn]] void usage(const std::string& why) {
  std::cerr << "fuzz_script: " << why
            << "\nusage: fuzz_script [--runs N] [--seed N] [--hang-seconds N] CORPUS_DIR_OR_FILE...\n";
  std::exit(2);
}

std::uint64_t whole(const std::string& flag, const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    usage(flag + " takes a whole number, not \"" + text + "\"");
  return value;
}

void run(const std::string& input) {
  current = &input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t runs = 10000;
  std::uint64_t seed = 1;
  unsigned hangSeconds = 10;
  std::vector<std::string> places;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--runs") {
      runs = whole(arg, next());
    } else if (arg == "--seed") {
      seed = whole(arg, next());
    } else if (arg == "--hang-seconds") {
      hangSeconds = static_cast<unsigned>(whole(arg, next()));
    } else if (arg.starts_with("--")) {
      usage("unknown argument \"" + arg + "\"");
    } else {
      places.push_back(arg);
    }
  }
  const std::vector<std::string> corpus = readCorpus(places);
  if (corpus.empty()) usage("no corpus: name its folders or files");
  watchForDeath();

  const auto start = std::chrono::steady_clock::now();
  // The corpus as it is first, then the mutants.
  for (const std::string& entry : corpus) run(entry);
  Mutator mutator(seed, corpus);
  for (std::uint64_t n = 0; n < runs; ++n) {
    const std::string input = mutator.next();
    alarm(hangSeconds);  // a watchdog for a hang, not a measure: a parse takes microseconds
    run(input);
  }
  alarm(0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("fuzz_script: %zu corpus entries and %llu mutants (seed %llu) parsed in %.1f s, no finding\n",
              corpus.size(), static_cast<unsigned long long>(runs), static_cast<unsigned long long>(seed),
              seconds);
  std::printf("%llu passed, 0 failed\n", static_cast<unsigned long long>(runs + corpus.size()));
  return 0;
}
