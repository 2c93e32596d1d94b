#!/usr/bin/env bash
# Measures the game's memory with drawing as docs/performance.md (Memory) gives
# it: the peak resident set of a drawn ten-minute autoplay of a returning
# player, beside the bare context (render_bench's empty frame), and the
# difference, the game's share. A local game-manager server on a free port and
# a fresh player each time; the player is made by a short headless autoplay
# from the splash, so the drawn run starts as a returning player's game does.
# Usage: tools/drawn-memory.sh [BUILD_DIR] [SECONDS] [static_layer: auto|on|off]
#        (defaults: build/release, 600, auto). Prints MiB.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-600}
layer=${3:-auto}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
source tools/local-server.sh

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

settings="$work/settings.json"
"$build/gamemanager/gamemanager" --write-settings "$settings" >/dev/null
python3 - "$settings" "$layer" <<'EOF'
import json, sys
path, layer = sys.argv[1], sys.argv[2]
with open(path) as f:
    settings = json.load(f)
settings["static_layer"] = layer
with open(path, "w") as f:
    json.dump(settings, f, indent=2)
EOF
start_local_server "$build" "$settings" "$work/server.log"
export PLATE_SPRINT_CONTENT_URL="$url"

game=("$build/plate-sprint" --settings "$settings" --server "$url" --data-dir "$work/player")
"${game[@]}" --headless --autoplay --start splash --seconds 200 --seed 3 >/dev/null 2>&1
"${game[@]}" --autoplay --seconds "$seconds" --seed 5 --report "$work/report.json" >/dev/null 2>&1

/usr/bin/time -f %M -o "$work/bare.txt" "$build/bench/render_bench" \
  --benchmark_filter=BM_Frame/chosen_empty >/dev/null 2>&1
python3 - "$work/report.json" "$(tail -n 1 "$work/bare.txt")" <<'EOF'
import json, sys
peak = json.load(open(sys.argv[1]))["peak_rss_mb"]
bare = int(sys.argv[2]) / 1024
print(f"drawn peak {peak:.1f} MiB, bare context {bare:.1f} MiB, the game's share {peak - bare:.1f} MiB")
EOF
