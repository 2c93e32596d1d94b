#!/usr/bin/env bash
# Plays the same seeded autoplay session on the native build and on the arm64
# build (under qemu-user) and fails unless both played the same game: the same
# finished shifts, field by field, the same frame count and game time. A phone
# must replay what the desktop recorded, so any difference is a bug to fix at
# its cause (floating-point contraction, char signedness, libc behaviour).
# Usage: tools/compare-arm64.sh [SECONDS] [SEED]   (default 900 s, seed 9)
# Needs build/debug and build/arm64 built (./test, scripts/test-arm64).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-900}
seed=${2:-9}
out=build/compare-arm64
mkdir -p "$out"
args=(--headless --start run --autoplay --seed "$seed" --seconds "$seconds")

play() {
  local name=$1
  shift
  local start=$SECONDS
  "$@" "${args[@]}" --report "$out/$name.json" >"$out/$name.log" 2>&1 || {
    tail -n 20 "$out/$name.log" >&2
    echo "compare-arm64: the $name game failed (log: $out/$name.log)" >&2
    exit 1
  }
  echo "compare-arm64: $name played $seconds s in $((SECONDS - start)) s"
}
# The emulator and its arguments as the toolchain file gives them to the tests.
read -ra emulator < <(sed -nE 's/^set\(CMAKE_CROSSCOMPILING_EMULATOR (.*)\)$/\1/p' cmake/toolchain-aarch64.cmake)
[ ${#emulator[@]} -gt 0 ] || { echo "compare-arm64: no emulator in cmake/toolchain-aarch64.cmake" >&2; exit 1; }
play native build/debug/plate-sprint
play arm64 "${emulator[@]}" build/arm64/plate-sprint

python3 - "$out/native.json" "$out/arm64.json" <<'PY'
import json, sys
# Wall-clock figures differ by nature, at the top and in each screen's entry;
# everything the game decided must not.
ignored = {"wall_seconds", "first_frame_wall_seconds", "peak_rss_mb"}

def decided(value):
    if isinstance(value, dict):
        return {k: decided(v) for k, v in value.items() if k not in ignored}
    if isinstance(value, list):
        return [decided(v) for v in value]
    return value

native, arm = (decided(json.load(open(path))) for path in sys.argv[1:3])
differences = [key for key in sorted(set(native) | set(arm))
               if key not in ignored and native.get(key) != arm.get(key)]
runs = native.get("runs", [])
print(f"compare-arm64: native {len(runs)} shifts, {native.get('frames')} frames; "
      f"arm64 {len(arm.get('runs', []))} shifts, {arm.get('frames')} frames")
for n, (a, b) in enumerate(zip(runs, arm.get("runs", []))):
    if a != b:
        print(f"  shift {n + 1} differs:\n    native {json.dumps(a)}\n    arm64  {json.dumps(b)}")
        break
if differences:
    sys.exit("compare-arm64: the builds differ in " + ", ".join(differences))
print("compare-arm64: both builds played the same game")
PY
