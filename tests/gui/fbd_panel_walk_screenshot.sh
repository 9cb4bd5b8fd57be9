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
# A region of the screen (w x h + x + y) holds a colour (r,g,b).
region_shows() {
  import -window root "$shot" || return 1
  local colours
  colours=$(convert "$shot" -crop "$2" -format %c histogram:info:-) || return 1
  [[ $colours == *"($1)"* ]]
}
wait_region() { for _ in $(seq 1 20); do region_shows "$1" "$2" && return 0; sleep 0.5; done; echo "never shown: $1 in $2" >&2; return 1; }
at() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
typed() { xdotool mousemove "$1" "$2" click --repeat 3 1; xdotool key ctrl+a; xdotool type "$3"; }
step() { shot=${out%.png}-$1.png; import -window root "$shot"; echo "screenshot: $shot"; }
# The faceplate keys of a live, built-in display station on this screen.
key() {
  case $1 in
    DEL) at 687 350 ;; SEL) at 749 350 ;; ESC) at 687 419 ;; OK) at 749 419 ;;
    UP) at 718 350 ;; DOWN) at 718 417 ;; LEFT) at 686 385 ;; RIGHT) at 751 385 ;;
  esac
}
lcd="176,196,160"
led_on="230,30,30"

wait_for 20 shown
sleep 1
# File > New: model HX5-12RD, type FBD, OK.
at 25 35
wait_for 10 dialog_open
sleep 0.5
at 690 348; at 590 371
at 690 383; at 600 406
at 667 526
wait_for 10 one_window
sleep 1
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
wait_region "$lcd" 400x300+500+300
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
wait_region "$led_on" 60x30+560+545
echo "screenshot: $shot"
# ESC opens the menu; PARAMETER; the timer's page.
key ESC; key DOWN; key OK
sleep 0.5
step timer
cp "$shot" "$(dirname "$out")/fbd-panel-timer-page.png"
# Back to the menu, SET RTC (four lines below PARAMETER).
key ESC
for _ in 1 2 3 4; do key DOWN; done
key OK
sleep 0.5
step clock
cp "$shot" "$(dirname "$out")/fbd-panel-clock.png"
key ESC; key ESC
# SEL held: the HMI screen; SEL picks the preset, SEL edits, Up steps the
# first digit, OK stores it.
xdotool mousemove 749 350 mousedown 1; sleep 0.8; xdotool mouseup 1; sleep 0.5
step hmi
key SEL; key SEL; key UP; key RIGHT
step hmi-edit
key OK
sleep 0.5
shot=$out
import -window root "$shot"
echo "screenshot: $shot"
kill -0 "$app"
