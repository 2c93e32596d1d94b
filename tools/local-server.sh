# Sourced by the tools that play against a local game-manager server:
# start_local_server BUILD_DIR SETTINGS LOG starts it on a free loopback port
# with those settings and sets `server` (its pid, for the caller's cleanup) and
# `url`; it stops the script when the server does not come up. The server
# prints its port on its first line.
start_local_server() {
  local build=$1 settings=$2 log=$3 port=
  "$build/gamemanager/gamemanager" --settings "$settings" --port 0 >"$log" 2>&1 &
  server=$!
  for _ in $(seq 100); do
    port=$(head -n 1 "$log" 2>/dev/null || true)
    [[ "$port" =~ ^[0-9]+$ ]] && break
    sleep 0.1
  done
  [[ "$port" =~ ^[0-9]+$ ]] || { echo "$(basename "$0"): the server did not start (see $log)" >&2; exit 1; }
  url="http://127.0.0.1:$port/"
}
