#!/usr/bin/env bash
# Takes the README's pictures from the headless game: the main menu signed in to a
# local game-manager server, the shop with a hat tried on, the upgrade room, a
# shift under way played by the bot, and the result of a finished shift. A fresh player and fresh secrets each time, so the pictures
# never depend on who ran the script before.
# Usage: tools/screenshots.sh [BUILD_DIR]   (default: build/release; writes docs/screenshots/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=docs/screenshots
game="$build/plate-sprint"
server_bin="$build/gamemanager/gamemanager"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
source tools/local-server.sh

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$server_bin" --write-settings "$work/settings.json" >/dev/null
start_local_server "$build" "$work/settings.json" "$work/server.log"

mkdir -p "$out"
# The first start asks for consent; agreeing lets the menu come up unobstructed.
cat >"$work/menu.json" <<EOF
[
  {"wait_for": "PopupConsent", "timeout": 20},
  {"tap": "PopupConsent/Content/AgreeButton"},
  {"wait_for": "MainMenu", "timeout": 20},
  {"wait": 1},
  {"screenshot": "$PWD/$out/main-menu.png"},
  {"tap": "MainMenu/ShopButton"},
  {"wait_for": "Shop", "timeout": 5},
  {"tap": "ShopItem1/ClickButton"},
  {"wait": 1},
  {"screenshot": "$PWD/$out/shop.png"},
  {"key": "Escape"},
  {"wait_for": "MainMenu", "timeout": 5},
  {"tap": "MainMenu/UpgradeButton"},
  {"wait_for": "Upgrade", "timeout": 5},
  {"wait": 1},
  {"screenshot": "$PWD/$out/upgrade-room.png"}
]
EOF
"$game" --headless --settings "$work/settings.json" --server "$url" \
  --data-dir "$work/player" --tutorial off --script "$work/menu.json" >/dev/null 2>&1

"$game" --headless --start run --autoplay --seed 3 --at 75 \
  --screenshot "$out/shift.png" >/dev/null 2>&1

echo "screenshots: written to $out/"
