#!/usr/bin/env bash
# Links a new project's ladder station to the relay emulator as a user
# would, under a virtual X display: File > New, Ctrl+L, the port dialog
# offering the pseudo-terminal typed last time (the port memory file), OK,
# the link message. Then rests the mouse on a toolbar button and saves a
# screenshot showing the station's status panes and the button's tool tip.
# Usage: main_window_linked_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
displayfile=$(mktemp)
emulog=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
app=
emu=
home=$(mktemp -d)
cleanup() {
  for pid in $app $emu $xvfb; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$displayfile" "$emulog" "$home"
}
trap cleanup EXIT
"$bin/relay_emulator" --model 80 --firmware 3.5 >"$emulog" 2>&1 &
emu=$!
for _ in $(seq 1 50); do
  [ -s "$displayfile" ] && grep -q serving "$emulog" && break
  sleep 0.1
done
pty=$(sed -n 's/^relay_emulator: serving on //p' "$emulog")
[ -n "$pty" ]
export DISPLAY=:$(head -1 "$displayfile")
unset QT_QPA_PLATFORM
XDG_CONFIG_HOME=$home "$bin/hx5" >/dev/null 2>&1 &
app=$!
windows() { xwininfo -root -tree | grep '": ("hx5" "hx5")' || true; }
for _ in $(seq 1 50); do
  [ -n "$(windows)" ] && break
  sleep 0.2
done
sleep 1
# The port typed last time, as the port dialog records it.
# The program's configuration folder (named by its brand) exists by now.
config=$(find "$home" -mindepth 1 -maxdepth 1 -type d | head -1)
[ -d "$config" ]
printf '%s\r\n0\r\n' "$pty" >"$config/voqcomfile.ini"
xdotool mousemove 25 35 click 1
sleep 2
xdotool key Return
sleep 2
xdotool key ctrl+l
sleep 2
xdotool key Return
sleep 4
xdotool key Return
sleep 1
kill -0 "$app"
# Rest on the first toolbar button until its tip shows.
xdotool mousemove 200 300 sleep 0.3 mousemove 25 35
sleep 2
import -window root "$out"
echo "screenshot: $out"
