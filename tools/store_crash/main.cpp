// The store's crash check: runs the real game headless against one store folder, kills it with
// SIGKILL at random moments (many of them just as a frame's changes are being written), and after
// each kill checks that the store is whole and still holds the "cash" it last reported durable.
//
//   store_crash --game PATH [--trials N] [--seed N] [--max-delay-ms N] [--keep]
//
// Each trial either runs a generated script that sets "cash" (ever higher) and a long text on
// every frame, or the autoplayer's own play. The trace tells what is durable: a `flush` or `save`
// line makes the "cash" set before it durable. After the kill the store's folder must hold a
// database that SQLite's integrity check passes and the game's own store opens without finding
// damage, with "cash" the value last reported durable or one set after it.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "KilledRun.h"
#include "StoreCheck.h"
#include "common/WholeNumber.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

struct Options {
  std::string game;
  int trials = 20;
  std::uint64_t seed = std::random_device{}();
  int maxDelayMs = 100;
  bool keep = false;
};

[[noreturn]] void usage(const std::string& why) {
  std::cerr << "store_crash: " << why
            << "\nusage: store_crash --game PATH [--trials N] [--seed N] [--max-delay-ms N] [--keep]\n";
  std::exit(2);
}

template <class T>
T number(const std::string& flag, const std::string& text) {
  if (const auto value = tools::wholeNumber<T>(text)) return *value;
  usage(flag + " takes a whole number, not \"" + text + "\"");
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--game") {
      options.game = next();
    } else if (arg == "--trials") {
      options.trials = number<int>(arg, next());
    } else if (arg == "--seed") {
      options.seed = number<std::uint64_t>(arg, next());
    } else if (arg == "--max-delay-ms") {
      options.maxDelayMs = number<int>(arg, next());
    } else if (arg == "--keep") {
      options.keep = true;
    } else {
      usage("unknown argument \"" + arg + "\"");
    }
  }
  if (options.game.empty()) usage("--game names the game's binary");
  if (access(options.game.c_str(), X_OK) != 0) usage("cannot run " + options.game);
  return options;
}

// What the trace says of "cash": the value last reported durable, and those set after it.
class CashWatch {
 public:
  explicit CashWatch(int onDisk) : durable_(onDisk) {}

  void line(std::string_view text) {
    // "<t> <kind> <text>"
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return;
    const std::string_view rest = text.substr(space + 1);
    if (rest == "flush" || rest.starts_with("save")) {
      if (!since_.empty()) {
        earlier_.push_back(durable_);
        earlier_.insert(earlier_.end(), since_.begin(), since_.end() - 1);
        durable_ = since_.back();
        since_.clear();
      }
      return;
    }
    constexpr std::string_view kCash = "pref cash=";
    if (!rest.starts_with(kCash)) return;
    const std::string_view digits = rest.substr(kCash.size());
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc() && end == digits.data() + digits.size()) since_.push_back(value);
  }

  // Whole lines only: a cut line at the kill was never seen.
  bool allows(int cash) const {
    if (cash == durable_) return true;
    return std::find(since_.begin(), since_.end(), cash) != since_.end();
  }
  bool isEarlier(int cash) const {
    return std::find(earlier_.begin(), earlier_.end(), cash) != earlier_.end();
  }
  bool pending() const { return !since_.empty(); }
  int durable() const { return durable_; }

 private:
  int durable_;
  std::vector<int> since_;    // set after the last durable point
  std::vector<int> earlier_;  // durable once, replaced since
};

std::string shown(int cash) { return cash == crash::kNoCash ? std::string("none") : std::to_string(cash); }

// Every frame sets "cash" one higher and a text of a random length, a third of them long enough
// for a dozen pages, so a frame's write spans many; now and then a frame sets a dozen keys more.
// The text is the frame's last line: its write starts as soon as the text's trace line is out.
fs::path writeScript(const fs::path& folder, int firstCash, std::mt19937_64& random) {
  const fs::path file = folder / "writes.script";
  std::ofstream out(file);
  std::uniform_int_distribution<int> oneIn(0, 2);
  std::uniform_int_distribution<int> burst(0, 40);
  out << "# every frame writes the store\n";
  for (int frame = 0; frame < 500; ++frame) {
    out << "pref set cash int " << firstCash + frame << '\n';
    if (burst(random) == 0) {
      for (int k = 0; k < 12; ++k) out << "pref set key" << k << " int " << frame << '\n';
    }
    const int length = std::uniform_int_distribution<int>(0, oneIn(random) == 0 ? 32000 : 3000)(random);
    out << "pref set note text \"" << std::string(static_cast<std::size_t>(length), 'n') << "\"\n";
    out << "frames 1\n";
  }
  return file;
}

struct Tally {
  int trials = 0;
  int killed = 0;
  int pendingAtKill = 0;  // a change was set and not yet reported durable: its write was due or under way
  int cutWrites = 0;      // killed between the frames of one commit
  int damaged = 0;
  int lost = 0;
  int phantom = 0;
  int badExits = 0;
  int failures() const { return damaged + lost + phantom + badExits; }
};

class Harness {
 public:
  explicit Harness(const Options& options) : options_(options), random_(options.seed) {
    std::string name = (fs::temp_directory_path() / "store-crash-XXXXXX").string();
    if (!mkdtemp(name.data())) {
      std::cerr << "store_crash: cannot make a work folder " << name << '\n';
      std::exit(1);
    }
    work_ = name;
    fs::create_directories(work_ / "store");  // the store keeps a folder of its own
  }

  ~Harness() {
    if (!options_.keep && tally_.failures() == 0) fs::remove_all(work_);
  }

  void trial(int n) {
    ++tally_.trials;
    const fs::path store = work_ / "store" / "progress.db";
    const bool scripted = std::uniform_int_distribution<int>(0, 3)(random_) != 0;
    std::vector<std::string> args{options_.game, "--store", store.string(), "--seed",
                                  std::to_string(random_() % 1000000)};
    if (scripted) {
      const int first = cash_ == crash::kNoCash ? 1 : cash_ + 1;
      args.insert(args.end(), {"--script", writeScript(work_, first, random_).string()});
    } else {
      args.insert(args.end(), {"--autoplay", "50", "--trace"});
    }
    const crash::KillPlan plan = killPlan(scripted);
    CashWatch watch(cash_);
    const crash::RunOutcome outcome = crash::runAndKill(args, (work_ / "stderr.txt").string(), plan,
                                                        [&](std::string_view line) { watch.line(line); });
    const std::string what = std::string(scripted ? "script" : "autoplay") + " trial " + std::to_string(n);
    if (outcome.killed) {
      ++tally_.killed;
      if (watch.pending()) ++tally_.pendingAtKill;
    } else if (outcome.exitStatus != 0) {
      ++tally_.badExits;
      fail(what,
           "the game ended with status " + std::to_string(outcome.exitStatus) + ": " + outcome.stderrText);
    }

    const crash::StoreState state = crash::checkStore(store, work_ / "check");
    if (state.cutWrite) ++tally_.cutWrites;
    if (!state.problem.empty() || crash::hasAsideFiles(store)) {
      ++tally_.damaged;
      fail(what, state.problem.empty() ? "the game moved the store aside as damaged" : state.problem);
      return;
    }
    if (!watch.allows(state.cash)) {
      const bool earlier = watch.isEarlier(state.cash) || (scripted && state.cash < watch.durable());
      ++(earlier ? tally_.lost : tally_.phantom);
      fail(what, "cash on disk is " + shown(state.cash) + ", last reported durable " +
                     shown(watch.durable()) +
                     (earlier ? " (a durable value was lost)" : " (a value the game never set)"));
    }
    cash_ = state.cash;
  }

  const Tally& tally() const { return tally_; }
  const fs::path& work() const { return work_; }

 private:
  // Half the kills at a random moment, half just after the frame's last set (in autoplay, just
  // after any set): the frame's write starts at once, so the kill lands in it or very near it.
  crash::KillPlan killPlan(bool scripted) {
    crash::KillPlan plan;
    const int maxMicroseconds = options_.maxDelayMs * 1000;
    if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
      plan.deadline = microseconds(std::uniform_int_distribution<int>(0, maxMicroseconds)(random_));
      return plan;
    }
    plan.deadline = microseconds(3 * maxMicroseconds);
    const int wanted = std::uniform_int_distribution<int>(1, scripted ? 150 : 20)(random_);
    plan.killOnLine = [wanted, seen = 0, scripted](std::string_view line) mutable {
      const bool counts = line.find(scripted ? " pref note=" : " pref ") != std::string_view::npos;
      return counts && ++seen >= wanted;
    };
    plan.afterLine = microseconds(std::uniform_int_distribution<int>(0, 300)(random_));
    return plan;
  }

  void fail(const std::string& what, const std::string& why) {
    std::cout << "store_crash: " << what << ": " << why << '\n';
    const fs::path kept = work_ / ("failed-" + std::to_string(tally_.trials));
    fs::create_directories(kept);
    for (const auto& entry : fs::directory_iterator(work_ / "store"))
      fs::copy(entry.path(), kept / entry.path().filename(), fs::copy_options::overwrite_existing);
  }

  Options options_;
  std::mt19937_64 random_;
  fs::path work_;
  int cash_ = crash::kNoCash;  // as the last check found it on disk
  Tally tally_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  std::cout << "store_crash: seed " << options.seed << ", " << options.trials << " trials\n";
  const auto start = std::chrono::steady_clock::now();
  Harness harness(options);
  try {
    for (int n = 1; n <= options.trials; ++n) harness.trial(n);
  } catch (const std::exception& e) {
    std::cerr << "store_crash: " << e.what() << '\n';
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Tally& t = harness.tally();
  std::printf(
      "store_crash: %d trials in %.1f s: %d killed (%d with a change not yet reported durable, %d in the "
      "middle of a commit's writes); %d damaged stores, %d lost durable values, %d values never set, %d bad "
      "exits\n",
      t.trials, seconds, t.killed, t.pendingAtKill, t.cutWrites, t.damaged, t.lost, t.phantom, t.badExits);
  if (t.failures() > 0)
    std::printf("store_crash: the stores of failed trials are in %s\n", harness.work().c_str());
  std::printf("%d passed, %d failed\n", t.trials - t.failures(), t.failures());
  std::fflush(stdout);
  return t.failures() == 0 ? 0 : 1;
}
