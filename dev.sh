#!/usr/bin/env bash
# Set-up, build and run in one step, on a fresh Debian 12 machine or an existing checkout.
#   ./dev.sh play [N]   install what is missing, build, run the game (a window, or N autoplayed duels)
#   ./dev.sh test       install what is missing, build, run the whole test suite
#   ./dev.sh sanitize   the test suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./dev.sh tsan       the advert thread hand-off tests under ThreadSanitizer
#   ./dev.sh bench      build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgles-dev libegl-dev fonts-dejavu-core xvfb xauth imagemagick
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "dev.sh: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() {
  local preset=$1
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}

case "${1:-}" in
  play)
    install_missing
    build release
    shift
    # The window where there is a display; the headless autoplay (N duels) elsewhere or when asked.
    if [ $# -eq 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec build/release/slapduel --window
    fi
    exec build/release/slapduel --autoplay "$@"
    ;;
  test)
    install_missing
    build release
    ctest --preset release
    ;;
  sanitize)
    install_missing
    build sanitize
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize
    ;;
  tsan)
    install_missing
    [ -f build/tsan/build.ninja ] || cmake --preset tsan >/dev/null
    cmake --build --preset tsan --target ads_tests
    TSAN_OPTIONS=halt_on_error=1 ctest --preset tsan -R Advert
    ;;
  bench)
    install_missing
    build release
    for b in build/release/bench/bench_*; do "$b"; done
    ;;
  *)
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
