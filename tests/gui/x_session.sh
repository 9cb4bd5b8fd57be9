# Sourced by the scripts that drive the real program under a virtual X
# display: starts the server and the program ($bin/hx5, a fresh config
# directory) and defines the window checks they poll, the clicks, screen
# checks and panel keys they share. Expects $bin.
source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
app=
tmpshot=$(mktemp --suffix=.png)
applog=$(mktemp)
# On a failed run the program's own output is shown: a crash names itself.
cleanup() {
  local status=${1:-$?}
  kill $app 2>/dev/null || true
  stop_x_server
  if [ "$status" != 0 ] && [ -s "$applog" ]; then
    echo "---- the program printed:" >&2
    tail -n 40 "$applog" >&2
  fi
  rm -f "$tmpshot" "$applog"
}
trap cleanup EXIT
start_x_server
unset QT_QPA_PLATFORM
home=$(mktemp -d)
XDG_CONFIG_HOME=$home "$bin/hx5" >"$applog" 2>&1 &
app=$!
# The program's shown windows: one line each, named, of class hx5.
windows() { xwininfo -root -tree | grep '": ("hx5" "hx5")' || true; }
# A shown window takes the keyboard a moment after it maps; a key sent
# before that lands in the window beneath. True once the topmost has it.
top_focused() {
  local id
  id=$(windows | head -1 | awk '{print $1}')
  [ -n "$id" ] && [ "$(( $(xdotool getwindowfocus) ))" = "$(( id ))" ]
}
count() { windows | grep -c . || true; }
# The main window is up; a dialog stands over it; only the main window is left.
shown() { [ "$(count)" -ge 1 ]; }
dialog_open() { [ "$(count)" -ge 2 ]; }
one_window() { [ "$(count)" -eq 1 ]; }
# Polls a check every 0.1 s for at most the given seconds.
wait_for() {
  local seconds=$1; shift
  for _ in $(seq 1 $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  echo "timed out: $*" >&2
  return 1
}

# ---- clicks, screen checks and the panel's keys shared by the scripts ----
# The pause after a click, for the program to answer it.
click_pause=${click_pause:-0.5}
at() { xdotool mousemove "$1" "$2" click 1; sleep "$click_pause"; }
# A text field at a point: its text selected and replaced.
typed() { xdotool mousemove "$1" "$2" click --repeat 3 1; xdotool key ctrl+a; xdotool type "$3"; }
# The screen as $shot (a temporary file unless the script names one).
shot=$tmpshot
# The screen holds a colour (r,g,b), anywhere or in a region (w x h + x + y).
shows() {
  import -window root "$shot" || return 1
  local colours
  colours=$(convert "$shot" ${2:+-crop "$2"} -format %c histogram:info:-) || return 1
  [[ $colours == *"($1)"* ]]
}
# Polls shows for up to ten seconds.
wait_shows() { for _ in $(seq 1 20); do shows "$@" && return 0; sleep 0.5; done; echo "never shown: $*" >&2; return 1; }
wait_gone() { for _ in $(seq 1 20); do shows "$@" || return 0; sleep 0.5; done; echo "still shown: $*" >&2; return 1; }
# A region's pixels as a checksum, to tell whether it changed.
region_sum() { import -window root "$shot"; convert "$shot" -crop "$1" rgb:- | md5sum; }

# File > New with the model dialog's defaults (a ladder station).
new_ladder_station() {
  xdotool mousemove 25 35 click 1
  wait_for 10 dialog_open
  wait_for 10 top_focused
  xdotool key Return
  wait_for 10 one_window
  sleep 1
}
# File > New: model HX5-12RD, type FBD, OK.
new_fbd_station() {
  at 25 35
  wait_for 10 dialog_open
  sleep 0.5
  at 690 348; at 590 371
  at 690 383; at 600 406
  at 667 526
  wait_for 10 one_window
  sleep 1
}

# The panel's LCD colour, and its keys found from the LCD's top left corner
# in the last screenshot (within a region, where other windows stand).
lcd="176,196,160"
find_lcd() {
  read -r lx ly < <(convert "$shot" ${1:+-crop "$1"} -fill black +opaque "rgb($lcd)" -trim \
                      -format '%X %Y\n' info: | tr -d '+')
  [ -n "$lx" ] && [ -n "$ly" ]
}
declare -A key_at=([DEL]="154 3" [SEL]="216 3" [ESC]="154 70" [OK]="217 70"
                   [UP]="186 9" [DOWN]="186 64" [LEFT]="159 37" [RIGHT]="212 37")
# The pause after a key, for the panel to answer it.
key_pause=${key_pause:-0.1}
press() {
  local key dx dy
  for key in "$@"; do
    read -r dx dy <<<"${key_at[$key]}"
    xdotool mousemove $((lx + dx)) $((ly + dy)) click 1
    sleep "$key_pause"
  done
}
# A key held down for the given seconds.
hold() {
  local dx dy
  read -r dx dy <<<"${key_at[$1]}"
  xdotool mousemove $((lx + dx)) $((ly + dy)) mousedown 1
  sleep "$2"
  xdotool mouseup 1
  sleep "$key_pause"
}
