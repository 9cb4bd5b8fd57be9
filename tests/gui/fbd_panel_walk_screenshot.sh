#!/usr/bin/env bash
# The real program under a virtual X display, as a new user walks an FBD
# station's panel: a DC model's FBD station; a timer, an input, an output
# and an HMI block placed from the palettes and wired with the mouse; the
# timer's preset put on the HMI screen with the HMI editor; the panel shown
# (Ctrl+K: the program check passes) and simulated (Ctrl+I); I01 switched
# on with a click; the timer's parameter page, the clock page and the HMI
# screen reached with clicks on the panel keys, and the preset edited on the
# HMI screen (SEL, SEL, Up, OK). Each step is kept as a screenshot named
# <out>-<step>.png (the timer and clock pages also as fbd-panel-timer-page.png
# and fbd-panel-clock.png beside it); the checks are by colour: the LCD once the panel shows,
# the lit output LED once the running timer switched Q01 on.
# Usage: fbd_panel_walk_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/x_session.sh"
key_pause=0.5
step() { shot=${out%.png}-$1.png; import -window root "$shot"; echo "screenshot: $shot"; }
# The faceplate of a live, built-in display station on this screen.
panel=400x300+500+300
led_on="230,30,30"

wait_for 20 shown
sleep 1
new_fbd_station
# The block palette's timer: preset 0.50 s.
at 408 740; at 628 741; at 560 210
wait_for 10 dialog_open
sleep 0.5
typed 584 406 "00.50"
at 684 544
wait_for 10 one_window
# The I/O palette: I01, Q01 and H01.
at 326 742; at 632 741; at 410 215
at 895 741; at 800 230
at 1171 741; at 1000 300
# The wire tool: I01 to the timer, the timer to Q01, I01 to H01.
at 277 741
at 456 238; at 562 225
at 605 225; at 802 253
at 456 238; at 1002 323
# H01 selected; the HMI editor: a title and the timer's preset on line 1.
at 227 741
at 1022 323
at 269 34
wait_for 10 dialog_open
sleep 1
at 395 258; xdotool type "TIMER"
at 395 270; at 650 238; at 810 238
at 846 352
wait_for 10 one_window
xdotool mousemove 1200 650
sleep 1
step diagram

# The panel comes: the program check passed.
xdotool key ctrl+k
shot=${out%.png}-panel.png
wait_shows "$lcd" "$panel"
xdotool key ctrl+i
sleep 1.5
# The simulation's tool windows come up where they like: moved off the
# faceplate, to the top corners.
for name in "Input Status Tool" "Analog Temperature Input Tool"; do
  for id in $(xdotool search --name "$name" 2>/dev/null || true); do
    case $name in Input*) xdotool windowmove "$id" 204 12 ;; *) xdotool windowmove "$id" 1022 4 ;; esac
  done
done
sleep 0.5
# I01 on; the timer runs out and Q01's LED lights.
at 611 220
shot=${out%.png}-status.png
wait_shows "$led_on" 60x30+560+545
echo "screenshot: $shot"
find_lcd "$panel"
# ESC opens the menu; PARAMETER; the timer's page.
press ESC DOWN OK
sleep 0.5
step timer
cp "$shot" "$(dirname "$out")/fbd-panel-timer-page.png"
# Back to the menu, SET RTC (four lines below PARAMETER).
press ESC DOWN DOWN DOWN DOWN OK
sleep 0.5
step clock
cp "$shot" "$(dirname "$out")/fbd-panel-clock.png"
press ESC ESC
# SEL held: the HMI screen; SEL picks the preset, SEL edits, Up steps the
# first digit, OK stores it.
hold SEL 0.8
step hmi
press SEL SEL UP RIGHT
step hmi-edit
press OK
sleep 0.5
shot=$out
import -window root "$shot"
echo "screenshot: $shot"
kill -0 "$app"
