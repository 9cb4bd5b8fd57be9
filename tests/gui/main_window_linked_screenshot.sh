#!/usr/bin/env bash
# Links a new project's ladder station to the relay emulator as a user
# would, under a virtual X display: File > New, Ctrl+L, the port dialog
# offering the pseudo-terminal typed last time (the port memory file), OK,
# the link message. Each step waits for the window it opens (or closes) and
# fails naming the step when it does not show. Then rests the mouse on a
# toolbar button and saves a screenshot showing the station's status panes
# and the button's tool tip.
# Usage: main_window_linked_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
emulog=$(mktemp)
source "$(dirname "$0")/x_server.sh"
app=
emu=
home=$(mktemp -d)
cleanup() {
  for pid in $app $emu; do kill "$pid" 2>/dev/null || true; done
  stop_x_server
  rm -rf "$emulog" "$home"
}
trap cleanup EXIT
start_x_server
"$bin/relay_emulator" --model 80 --firmware 3.5 >"$emulog" 2>&1 &
emu=$!
for _ in $(seq 1 50); do
  grep -q serving "$emulog" && break
  sleep 0.1
done
pty=$(sed -n 's/^relay_emulator: serving on //p' "$emulog")
[ -n "$pty" ]
unset QT_QPA_PLATFORM
XDG_CONFIG_HOME=$home "$bin/hx5" >/dev/null 2>&1 &
app=$!
windows() { xwininfo -root -tree | grep '("hx5" "hx5")' || true; }
# Polls (up to 10 s) until the window list matches, or fails naming the step.
wait_for() {
  local what=$1 pattern=$2
  for _ in $(seq 1 100); do
    windows | grep -Eq "$pattern" && return 0
    sleep 0.1
  done
  echo "not shown: $what" >&2
  windows >&2
  exit 1
}
wait_gone() {
  local what=$1 pattern=$2
  for _ in $(seq 1 100); do
    windows | grep -Eq "$pattern" || return 0
    sleep 0.1
  done
  echo "still shown: $what" >&2
  windows >&2
  exit 1
}
# A shown window takes the keyboard a moment later: a key sent before that
# lands in the window beneath. Polls until the matching window has focus.
wait_focused() {
  local what=$1 pattern=$2 id
  for _ in $(seq 1 100); do
    id=$(windows | grep -E "$pattern" | awk '{print $1}' | head -1)
    [ -n "$id" ] && [ "$(( $(xdotool getwindowfocus) ))" = "$(( id ))" ] && return 0
    sleep 0.1
  done
  echo "not focused: $what" >&2
  windows >&2
  exit 1
}
wait_for "main window" '"VOQ": .* 1280x800'
# The program's configuration folder (named by its brand) exists by now;
# the port typed last time goes in as the port dialog records it.
config=
for _ in $(seq 1 100); do
  config=$(find "$home" -mindepth 1 -maxdepth 1 -type d | head -1)
  [ -n "$config" ] && break
  sleep 0.1
done
[ -d "$config" ]
printf '%s\r\n0\r\n' "$pty" >"$config/voqcomfile.ini"
xdotool mousemove 25 35 click 1
wait_for "model dialog of File > New" '"Select Model"'
wait_focused "model dialog" '"Select Model"'
xdotool key Return
wait_for "new ladder station" '"VOQ - \[Create Ladder\]"'
wait_gone "model dialog" '"Select Model"'
xdotool key ctrl+l
wait_for "port dialog of Ctrl+L" '"Select Port"'
wait_focused "port dialog" '"Select Port"'
xdotool key Return
# The link's message: a small box of the program's own, over the frame.
wait_for "link message" '"VOQ": .* [0-9]{2,3}x[0-9]{2,3}\+'
wait_focused "link message" '"VOQ": .* [0-9]{2,3}x[0-9]{2,3}\+'
xdotool key Return
wait_gone "link message" '"VOQ": .* [0-9]{2,3}x[0-9]{2,3}\+'
wait_gone "port dialog" '"Select Port"'
kill -0 "$app"
# Rest on the first toolbar button until its tip shows.
xdotool mousemove 200 300 sleep 0.3 mousemove 25 35
sleep 1.5
import -window root "$out"
[ -s "$out" ]
echo "screenshot: $out"
