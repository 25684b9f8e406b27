/*
 * Runs the binary through the shell with its three standard streams redirected to temporary files,
 * waits for it to end, then reads the output back and deletes the files.
 */
#pragma once
// Runs the game's binary with arguments and optional standard input; collects its output.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline RunResult runBinary(const std::vector<std::string>& args, const std::string& input = "") {
  namespace fs = std::filesystem;
  // Numbers the runs within this process, so each call gets its own files.
  static int counter = 0;
  const fs::path base = fs::temp_directory_path() /
                        ("slapduel-run-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // command starts.
  std::ofstream(base.string() + ".in") << input;
  std::string command = "'" SLAPDUEL_BINARY "'";
  for (const auto& a : args) command += " '" + a + "'";
  command += " <'" + base.string() + ".in' >'" + base.string() + ".out' 2>'" + base.string() + ".err'";
  const int raw = std::system(command.c_str());
  RunResult result;
  // -1 means the command did not exit normally, so there is no exit code to report.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  auto read = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  result.out = read(base.string() + ".out");
  result.err = read(base.string() + ".err");
  for (const char* ext : {".in", ".out", ".err"}) fs::remove(base.string() + ext);
  return result;
}

}  // namespace test
