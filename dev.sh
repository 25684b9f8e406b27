#!/usr/bin/env bash
# Set-up, build and run in one step, on a fresh Debian 12 machine or an existing checkout.
#   ./dev.sh play [N]    install what is missing, build, run the game (a window, or N autoplayed duels)
#   ./dev.sh test [quick]  install what is missing, build, run the whole test suite (quick: no soak)
#   ./dev.sh sanitize    the test suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./dev.sh tsan        the advert thread hand-off tests under ThreadSanitizer
#   ./dev.sh bench       build and run the benchmarks
#   ./dev.sh crash [N]   kill the headless game N times (default 1000) while it writes its store; check the store
#   ./dev.sh fuzz [RUNS [SEED]]  the script parser's fuzz loop under the sanitizers (default 2000000 mutants)
#   ./dev.sh libfuzz [SECONDS]  the same target under libFuzzer with clang and AddressSanitizer (default 600 s)
#   ./dev.sh format [check]  clang-format every source, test and benchmark (check: change nothing, fail if unformatted)
#   ./dev.sh tidy [FILE...]  clang-tidy with .clang-tidy over src/ (or the given files); clean files cached
#   ./dev.sh assets      make the fighters' and the crowd's models again (assets/models/, with Blender)
#   ./dev.sh web [--build-only]  build the browser version (its wasm libraries once) and serve it on 127.0.0.1
#   ./dev.sh web test    build the browser version, run its tests in headless Chromium and under node
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  g++ cmake ninja-build pkg-config clang-format
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libbullet-dev libsqlite3-dev
  nlohmann-json3-dev libtinygltf-dev libgtest-dev libgmock-dev libbenchmark-dev
  libgles-dev libegl-dev fonts-dejavu-core fonts-cherrybomb xvfb xauth imagemagick
)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "dev.sh: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Configuring again is quick and picks up new files and changed presets.
configure() {
  cmake --preset "$1" >/dev/null
}

build() {
  configure "$1"
  cmake --build --preset "$1"
}

# Every C++ file the project formats: its sources, tests, benchmarks and tools.
formatted_files() {
  git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h'
}

case "${1:-}" in
  play)
    install_missing "${packages[@]}"
    # The compiler's lines stay out of the game's own; a failed build shows them.
    mkdir -p build
    echo "Building the game (the compiler's output goes to build/play-build.log)."
    build release >build/play-build.log 2>&1 || { cat build/play-build.log; exit 1; }
    shift
    # The window where there is a display; the headless autoplay (N duels) elsewhere or when asked.
    if [ $# -eq 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec build/release/slapduel --window
    fi
    exec build/release/slapduel --autoplay "$@"
    ;;
  test)
    install_missing "${packages[@]}"
    build release
    if [ "${2:-}" = "quick" ]; then
      ctest --preset quick
    else
      ctest --preset release
    fi
    ;;
  assets)
    install_missing blender
    # One thread: Blender's threaded normals round differently from run to run.
    blender -b -t 1 --factory-startup --python tools/assets/make_fighters.py -- assets/models
    ;;
  sanitize)
    install_missing "${packages[@]}"
    build sanitize
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize
    ;;
  tsan)
    install_missing "${packages[@]}"
    configure tsan
    cmake --build --preset tsan --target ads_tests
    TSAN_OPTIONS=halt_on_error=1 ctest --preset tsan -R Advert
    ;;
  bench)
    install_missing "${packages[@]}"
    build release
    for b in build/release/bench/bench_*; do "$b"; done
    ;;
  crash)
    install_missing "${packages[@]}"
    build release
    exec build/release/tools/store_crash --game build/release/slapduel --trials "${2:-1000}"
    ;;
  fuzz)
    install_missing "${packages[@]}"
    build sanitize
    cd build/sanitize  # a finding's input is written here
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 exec tools/fuzz_script --runs "${2:-2000000}" \
      --seed "${3:-$RANDOM}" ../../tests/scenario/scripts ../../tests/fuzz/corpus
    ;;
  libfuzz)
    # clang's libFuzzer runtime is only a recommendation of clang's package: name it.
    install_missing "${packages[@]}" clang libclang-rt-14-dev
    build fuzz
    mkdir -p build/fuzz/fuzz-found  # what it adds to the corpus stays in the build tree
    cd build/fuzz
    exec tools/fuzz_script -max_total_time="${2:-600}" -timeout=10 fuzz-found ../../tests/scenario/scripts \
      ../../tests/fuzz/corpus
    ;;
  format)
    install_missing clang-format
    if [ "${2:-}" = "check" ]; then
      formatted_files | xargs clang-format --dry-run -Werror
      echo "dev.sh: $(formatted_files | wc -l) files formatted"
    else
      formatted_files | xargs clang-format -i
    fi
    ;;
  tidy)
    install_missing "${packages[@]}" clang-tidy python3
    configure release  # clang-tidy reads the build's compile_commands.json
    shift
    if [ $# -eq 0 ]; then
      mapfile -t files < <(git ls-files -- 'src/*.cpp')
      set -- "${files[@]}"
    fi
    # Fails on any finding; a source unchanged since it came out clean is not analysed again.
    exec tools/tidy/tidy.py build/release "$(nproc)" "$@"
    ;;
  web)
    # emscripten for the build, python3 for the server; build-libs.sh installs what it needs itself.
    install_missing emscripten python3 cmake ninja-build fonts-dejavu-core fonts-cherrybomb
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's own JavaScript step needs it
    tools/web/build-libs.sh
    build web
    case "${2:-}" in
      --build-only)
        echo "dev.sh: the page is in build/web/page"
        exit 0
        ;;
      test)
        # The browser tests (tests/web/README.md) on the page just built: Debian's Chromium driven by
        # puppeteer-core, which downloads no browser of its own.
        install_missing chromium
        command -v npm >/dev/null || install_missing npm
        cd tests/web
        npm ci --no-audit --no-fund --loglevel=error
        exec node --test
        ;;
    esac
    port="${SLAPDUEL_WEB_PORT:-8080}"
    echo "dev.sh: open http://127.0.0.1:$port/ on this machine (Ctrl-C stops the server)"
    # No caching, so a reload after a rebuild gets the new page.
    exec python3 - "$port" build/web/page <<'SERVE'
import functools, http.server, sys

class Page(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass

handler = functools.partial(Page, directory=sys.argv[2])
try:
    http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), handler).serve_forever()
except KeyboardInterrupt:
    pass
SERVE
    ;;
  *)
    sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
