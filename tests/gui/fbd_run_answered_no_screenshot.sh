#!/usr/bin/env bash
# A new user's FBD station run on the relay emulator, in the real program
# under a virtual X display: File > New (FBD), two inputs, an AND and an
# output placed and wired with the mouse; Run before linking (the
# simulator: its pane reads the running status, kept to compare), Stop;
# Ctrl+L with the emulator's pseudo-terminal typed into the port dialog;
# Operation > Write with its questions answered Yes; Operation > Stop !;
# Operation > Run ! and No clicked to reading the program first. The checks:
# the question was shown, "RU" reached the emulator only after No and
# monitor cycles follow it (their outputs read, "CRQ"), and the status
# pane reads as it did while the simulator ran.
# Usage: fbd_run_answered_no_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
emulog=$(mktemp)
requests=$(mktemp)
"$bin/relay_emulator" --log "$requests" >"$emulog" 2>&1 &
emu=$!
source "$(dirname "$0")/x_session.sh"
trap 's=$?; kill "$emu" 2>/dev/null || true; rm -f "$emulog" "$requests"; cleanup "$s"' EXIT
for _ in $(seq 1 50); do
  grep -q serving "$emulog" && break
  sleep 0.1
done
pty=$(sed -n 's/^relay_emulator: serving on //p' "$emulog")
[ -n "$pty" ]
click_pause=0.6
# The run-state field of the status bar, and the Operation menu's items.
status=125x18+709+760
operation() { at 155 8; at 166 "$1"; }
run_item=141
stop_item=163
write_item=275
# The topmost of the program's windows is titled so; it has the keyboard.
# (The simulator's tool windows stay listed once made, shown or not: the
# checks go by title.)
top_titled() { windows | head -1 | grep -Eq "$1"; }
titled() { [ "$(windows | grep -Ec "$1")" -eq "$2" ]; }
at_top() {
  wait_for 30 top_titled "$1"
  wait_for 10 top_focused
  sleep 0.3
}
# A message box of the program's own, and a question (the first of two
# questions stays listed while the second is open).
message='"VOQ": .* [0-9]{2,3}x[0-9]{2,3}\+'
question='"Message"'
# True once the emulator was sent the letters after the given log line.
sent_after() { tail -n +"$(($1 + 1))" "$requests" | grep -qx "$2"; }

wait_for 20 shown
sleep 1
new_fbd_station
# I01, I02, the AND B001 and Q01; wires I01 and I02 to its first two
# inputs, its output to Q01, each started anew from the wire tool.
at 326 742; at 400 200; at 400 320
at 368 740; at 600 250
at 326 740; at 895 740; at 1000 250
at 277 741; at 602 262; at 446 225
at 277 741; at 602 273; at 446 345
at 277 741; at 1001 275; at 645 273
at 227 741
xdotool mousemove 1200 650

# Unlinked, Run is the simulator's: its pane is the running status.
operation $run_item
sleep 1
simulated=$(region_sum "$status")
operation $stop_item
sleep 1
stopped=$(region_sum "$status")
[ "$simulated" != "$stopped" ] || { echo "the pane did not change with the simulator" >&2; exit 1; }

xdotool key ctrl+l
at_top '"Select Port"'
typed 660 292 "$pty"
at 585 427
# The link's message over the port dialog; then the window alone.
at_top "$message"
xdotool key Return
wait_for 10 titled '"Select Port"' 0
wait_for 10 titled "$message" 0
sleep 1

# Write: switch the emulator to FBD, its data lost; the write's message.
operation $write_item
at_top "$question"
at 675 421
wait_for 10 titled "$question" 2
at_top "$question"
at 671 421
at_top "$message"
xdotool key Return
wait_for 10 titled "$message" 0
operation $stop_item
sleep 1
[ "$(region_sum "$status")" = "$stopped" ] || { echo "Stop did not show the stopped status" >&2; exit 1; }

before=$(wc -l <"$requests")
operation $run_item
at_top "$question"
shot=${out%.png}-question.png
import -window root "$shot"
echo "screenshot: $shot"
! sent_after "$before" RU || { echo "RU before the question was answered" >&2; exit 1; }
# No: the diagram is monitored as it is and the controller runs.
at 745 417
wait_for 10 sent_after "$before" RU
ru=$(tail -n +"$((before + 1))" "$requests" | grep -nx RU | head -1 | cut -d: -f1)
wait_for 10 sent_after "$((before + ru))" CRQ
xdotool mousemove 1200 650
sleep 1
shot=$out
import -window root "$shot"
echo "screenshot: $shot"
[ "$(region_sum "$status")" = "$simulated" ] || { echo "the pane does not show the running status" >&2; exit 1; }
kill -0 "$app"
