#!/usr/bin/env bash
# The wasm build of the headless game must print the native game's trace, byte for byte: every
# scenario script (with the seed in its first line, as record-traces.sh runs them) and an autoplay
# session, each with the same exit status.
#   tools/web/compare-traces.sh [NATIVE [NODE_JS]] [--autoplay N] [--seed N] [--only NAME...]
# NATIVE defaults to build/release/slapduel, NODE_JS to build/web/slapduel_node.js; the autoplay
# runs 10 duels with seed 1. Prints one line per run and exits 1 at the first difference (a diff).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native="$root/build/release/slapduel"
node_js="$root/build/web/slapduel_node.js"
duels=10
seed=1
only=()
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --autoplay) duels="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --only) shift; while [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; do only+=("$1"); shift; done ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -ge 1 ] && native="${positional[0]}"
[ ${#positional[@]} -ge 2 ] && node_js="${positional[1]}"
for f in "$native" "$node_js"; do
  [ -f "$f" ] || { echo "compare-traces: $f is missing (build the release and web presets)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# compare NAME ARGS...: the same stdout and exit status from both builds.
compare() {
  local name="$1" native_status=0 node_status=0
  shift
  "$native" "$@" >"$work/native.out" 2>"$work/native.err" || native_status=$?
  node --no-experimental-fetch "$node_js" "$@" >"$work/node.out" 2>"$work/node.err" || node_status=$?
  if [ "$native_status" != "$node_status" ]; then
    echo "DIFFERENT $name: exit status $native_status native, $node_status node"
    sed 's/^/  node: /' "$work/node.err" | head -5
    failed=1
  elif ! cmp -s "$work/native.out" "$work/node.out"; then
    echo "DIFFERENT $name: the traces part (native <, node >)"
    diff "$work/native.out" "$work/node.out" | head -10 || true
    failed=1
  else
    echo "same $name ($(wc -l <"$work/native.out") lines)"
  fi
}

wanted() {
  [ ${#only[@]} -eq 0 ] && return 0
  local n
  for n in "${only[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}

for script in "$root"/tests/scenario/scripts/*.script; do
  name=$(basename "$script" .script)
  wanted "$name" || continue
  script_seed=$(sed -n '1s/^# seed: //p' "$script")
  compare "$name" --script "$script" --seed "${script_seed:-1}"
done
if wanted autoplay; then
  compare "autoplay $duels duels, seed $seed" --autoplay "$duels" --seed "$seed" --trace
fi
exit $failed
