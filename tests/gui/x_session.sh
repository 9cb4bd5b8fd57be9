# Sourced by the scripts that drive the real program under a virtual X
# display: starts the server and the program ($bin/hx5, a fresh config
# directory) and defines the window checks they poll. Expects $bin.
# The server picks a free display number itself, so parallel runs never meet.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() { kill $app "$xvfb" 2>/dev/null || true; rm -f "$displayfile"; }
trap cleanup EXIT
for _ in $(seq 1 50); do
  [ -s "$displayfile" ] && break
  sleep 0.1
done
export DISPLAY=:$(head -1 "$displayfile")
unset QT_QPA_PLATFORM
home=$(mktemp -d)
XDG_CONFIG_HOME=$home "$bin/hx5" >/dev/null 2>&1 &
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
