#!/usr/bin/env bash
# Re-records the traces that RecordedTraces_test compares byte for byte. Run it only when a
# change of behaviour is meant, and say in the commit which trace lines changed and why.
#   tests/scenario/record-traces.sh [path/to/slapduel]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=${1:-$here/../../build/release/slapduel}
for script in "$here"/scripts/*.script; do
  name=$(basename "$script" .script)
  seed=$(sed -n '1s/^# seed: //p' "$script")
  "$binary" --script "$script" --seed "${seed:-1}" >"$here/traces/$name.trace"
done
"$binary" --autoplay 3 --seed 1 --trace >"$here/traces/autoplay.trace"
