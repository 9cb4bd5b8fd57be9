#!/usr/bin/env bash
# The real program under a virtual X display: a new FBD station; an MX
# block (presets 100, 0, 300, 4), a comparator, AT01 and Q01 placed from
# the palettes and wired with the mouse (AT01 to the comparator's first
# input, the MX output to its second, the comparator to Q01); the panel
# shown (Ctrl+K: the program check passes); the parameter item walked with
# clicks on the panel keys over the MX block's two pages, and V2 edited
# (SEL, Up, Right, Up, OK). The check: the LCD shows, and the V2 line
# reads differently once the edit is stored.
# Usage: fbd_panel_param_mx_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/x_session.sh"
click_pause=0.6
key_pause=0.6
# The panel shown beside no tool windows; its LCD's line 1 (the V0 or V2
# line).
panel=400x300+500+300
line1=120x16+600+366

wait_for 20 shown
sleep 1
new_fbd_station
# The block palette's MX: presets 100, 0, 300, 4.
at 408 740; at 830 741; at 600 300
wait_for 10 dialog_open
sleep 0.5
typed 638 334 "100"; typed 638 397 "300"; typed 638 428 "4"
at 686 547
wait_for 10 one_window
# The comparator, mode 1.
at 714 741; at 800 300
wait_for 10 dialog_open
sleep 0.5
at 694 525
wait_for 10 one_window
# The I/O palette: AT01 and Q01.
at 326 742; at 830 741; at 450 360
at 895 741; at 1000 323
# Wires, each started anew: the MX output to the comparator's second
# input, AT01 to its first, the comparator to Q01.
at 277 741; at 801 327; at 645 364
at 277 741; at 801 318; at 495 385
at 277 741; at 845 325; at 1002 348
at 227 741
xdotool mousemove 1200 650
sleep 0.5

xdotool key ctrl+k
wait_shows "$lcd" "$panel"
find_lcd "$panel"
# ESC: the menu; PARAMETER; the MX block's first page; Down over V0 and V1
# to its second page, Down onto V2.
press ESC DOWN OK
press DOWN DOWN DOWN DOWN
before=$(region_sum "$line1")
press SEL UP RIGHT UP OK
press DOWN
xdotool mousemove 1200 650
sleep 0.5
after=$(region_sum "$line1")
import -window root "$out"
echo "screenshot: $out"
[ "$before" != "$after" ] || { echo "V2 unchanged after the edit" >&2; exit 1; }
kill -0 "$app"
