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
shot=$(mktemp --suffix=.png)
at() { xdotool mousemove "$1" "$2" click 1; sleep 0.6; }
typed() { xdotool mousemove "$1" "$2" click --repeat 3 1; xdotool key ctrl+a; xdotool type "$3"; }
# The faceplate keys of the panel shown beside no tool windows.
key() {
  case $1 in
    SEL) at 817 342 ;; ESC) at 750 410 ;; OK) at 817 410 ;;
    UP) at 783 350 ;; DOWN) at 784 403 ;; LEFT) at 757 377 ;; RIGHT) at 810 377 ;;
  esac
}
# The LCD's line 1 (the V0 or V2 line) as a checksum.
line1() { import -window root "$shot"; convert "$shot" -crop 120x16+600+366 rgb:- | md5sum; }
lcd_shows() {
  import -window root "$shot" || return 1
  [[ $(convert "$shot" -crop 130x80+600+342 -format %c histogram:info:-) == *"(176,196,160)"* ]]
}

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
for _ in $(seq 1 20); do lcd_shows && break; sleep 0.5; done
lcd_shows || { echo "the panel never showed" >&2; exit 1; }
# ESC: the menu; PARAMETER; the MX block's first page; Down over V0 and V1
# to its second page, Down onto V2.
key ESC; key DOWN; key OK
key DOWN; key DOWN; key DOWN; key DOWN
before=$(line1)
key SEL; key UP; key RIGHT; key UP; key OK
key DOWN
xdotool mousemove 1200 650
sleep 0.5
after=$(line1)
import -window root "$out"
echo "screenshot: $out"
[ "$before" != "$after" ] || { echo "V2 unchanged after the edit" >&2; exit 1; }
kill -0 "$app"
