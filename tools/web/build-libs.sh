#!/usr/bin/env bash
# Builds the libraries of the browser build once, from Debian's source packages, into a cache:
#   tools/web/build-libs.sh    a complete cache with a matching READY stamp returns at once
# The cache is ${SLAPDUEL_WASM_LIBS:-$HOME/.cache/slapduel/wasm-libs}: include/, lib/ (static
# archives and sqlite3.o) and READY, written last, listing what went in. A run builds into a
# partial folder beside it and renames that into place, so an interrupted run leaves no cache.
# SLAPDUEL_JOBS (default 6) caps the parallel compiles.
set -euo pipefail

cache="${SLAPDUEL_WASM_LIBS:-$HOME/.cache/slapduel/wasm-libs}"
jobs="${SLAPDUEL_JOBS:-6}"
# Bump when a build option below changes: the stamp then no longer matches and the cache is rebuilt.
recipe=1

say() { echo "build-libs: $*"; }
fail() {
  echo "build-libs: $*" >&2
  exit 1
}

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || fail "needs root or sudo to install packages and add a deb-src entry"
  sudo="sudo"
fi

# The wasm libraries are the same versions as the native ones: those of the installed -dev packages.
dev_packages=(libsdl2-dev libfreetype-dev libsdl2-ttf-dev libsdl2-mixer-dev libbullet-dev libsqlite3-dev)
tools=(emscripten cmake ninja-build dpkg-dev tcl nlohmann-json3-dev libtinygltf-dev)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  say "installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

install_missing "${dev_packages[@]}" "${tools[@]}"

# "source=version" of each library, from the installed binary package.
source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }

expected_stamp() {
  echo "recipe $recipe"
  echo "emcc $(emcc --version 2>/dev/null | head -1 | sed 's/.*) \([0-9.]*\).*/\1/')"
  local p
  for p in "${dev_packages[@]}"; do source_of "$p" && echo; done
  echo "nlohmann-json=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"
}

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's own JavaScript step needs acorn from there
stamp="$(expected_stamp)"
if [ -f "$cache/READY" ] && [ "$(cat "$cache/READY")" = "$stamp" ]; then
  say "$cache is ready"
  exit 0
fi

mkdir -p "$(dirname "$cache")"
# One run at a time: a second one waits, then finds the cache ready.
exec 9>"$cache.lock"
flock 9
if [ -f "$cache/READY" ] && [ "$(cat "$cache/READY")" = "$stamp" ]; then
  say "$cache is ready"
  exit 0
fi
rm -rf "$cache".partial.*  # left by interrupted runs; the lock says none is running
work="$cache.partial.$$"
prefix="$work/prefix"
mkdir -p "$work/src" "$work/build" "$work/logs" "$prefix/include" "$prefix/lib"

# apt-get source needs a deb-src entry for each archive the system already uses.
add_deb_src() {
  local list=/etc/apt/sources.list.d/slapduel-deb-src.sources
  [ -f "$list" ] && return
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources; then
    return
  fi
  local entries=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    entries="$(sed -n 's/^Types: deb$/Types: deb-src/;p' /etc/apt/sources.list.d/debian.sources)"
  elif [ -f /etc/apt/sources.list ]; then
    entries="$(grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /')"
    list=/etc/apt/sources.list.d/slapduel-deb-src.list
  fi
  [ -n "$entries" ] || fail "found no Debian archive entry to add a deb-src entry for"
  say "adding a deb-src entry ($list) so apt-get source can fetch the libraries' sources"
  echo "$entries" | $sudo tee "$list" >/dev/null
  $sudo apt-get update -qq
}

fetch() {  # fetch NAME SOURCE=VERSION: unpacks the source into $work/src/NAME, prints its folder
  mkdir -p "$work/src/$1"
  (cd "$work/src/$1" && apt-get source -qq "$2" >"$work/logs/$1-fetch.log" 2>&1) ||
    fail "apt-get source $2 failed: $(tail -3 "$work/logs/$1-fetch.log")"
  find "$work/src/$1" -mindepth 1 -maxdepth 1 -type d
}

step() {  # step NAME COMMAND...: runs quietly into a log, shows the log's end when it fails
  local name="$1" start=$SECONDS
  shift
  if ! "$@" >>"$work/logs/$name.log" 2>&1; then
    tail -30 "$work/logs/$name.log" >&2
    fail "$name failed (log: $work/logs/$name.log)"
  fi
  say "$name done in $((SECONDS - start)) s"
}

cmake_lib() {  # cmake_lib NAME SOURCE_DIR OPTIONS...: configure, build and install into the prefix
  local name="$1" src="$2"
  shift 2
  emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  cmake --build "$work/build/$name" -j "$jobs"
  cmake --install "$work/build/$name"
}

sqlite_lib() {  # the amalgamation from the full source, then one object file
  local src="$1"
  (cd "$src" && ./configure && make sqlite3.c)
  emcc -O2 -c "$src/sqlite3.c" -o "$prefix/lib/sqlite3.o"
  cp "$src/sqlite3.h" "$src/sqlite3ext.h" "$prefix/include/"
}

total=$SECONDS
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
add_deb_src
say "building into $work (logs in $work/logs)"
sdl_src="$(fetch sdl2 "$(source_of libsdl2-dev)")"
freetype_src="$(fetch freetype "$(source_of libfreetype-dev)")"
ttf_src="$(fetch sdl2_ttf "$(source_of libsdl2-ttf-dev)")"
mixer_src="$(fetch sdl2_mixer "$(source_of libsdl2-mixer-dev)")"
bullet_src="$(fetch bullet "$(source_of libbullet-dev)")"
sqlite_src="$(fetch sqlite "$(source_of libsqlite3-dev)")"
say "sources fetched"

# SDL's configure is the slow part (minutes of compile checks): it runs beside the others.
step sdl2 cmake_lib sdl2 "$sdl_src" &
sdl_job=$!
step freetype cmake_lib freetype "$freetype_src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step bullet cmake_lib bullet "$bullet_src" -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON \
  -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
step sqlite sqlite_lib "$sqlite_src"
mkdir -p "$prefix/include/nlohmann"
cp -r /usr/include/nlohmann/. "$prefix/include/nlohmann/"
wait "$sdl_job" || fail "SDL2 failed"
step sdl2_ttf cmake_lib sdl2_ttf "$ttf_src" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
step sdl2_mixer cmake_lib sdl2_mixer "$mixer_src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF

echo "$stamp" >"$prefix/READY"
rm -rf "$cache"
mv "$prefix" "$cache"
rm -rf "$work"
say "$cache ready after $((SECONDS - total)) s"
