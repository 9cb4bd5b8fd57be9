#!/usr/bin/env bash
# Starts the real program under a virtual X display as a user would, waits
# for its main window, saves a screenshot beside the build and checks that
# the window is up, maximised and has its icon; then makes a project (File > New, OK) and
# checks that its station frame lives inside the main window rather than as
# a window of its own. Usage: main_window_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/x_session.sh"
maximised() { windows | head -1 | grep -q '1280x800'; }
title_changed() { [ "$(count)" -eq 1 ] && [ "$(windows | head -1)" != "$first" ]; }
wait_for 20 shown
wait_for 10 maximised
kill -0 "$app"
geometry=$(windows | head -1)
first=$geometry
echo "main window: $geometry"
import -window root "$out"
echo "screenshot: $out"
# The frame's icon marks the window.
xprop -id "$(echo "$geometry" | awk '{print $1}')" _NET_WM_ICON | grep -q 'Icon ('
# File > New asks for the project in a dialog; Return takes it.
xdotool mousemove 25 35 click 1
wait_for 10 dialog_open
wait_for 10 top_focused
xdotool key Return
wait_for 10 title_changed
kill -0 "$app"
station_out=${out%.png}-station.png
import -window root "$station_out"
echo "screenshot: $station_out"
windows
[ "$(count)" -eq 1 ]
