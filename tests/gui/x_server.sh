# Sourced by the X-display scripts: starts a virtual X server of its own
# (the server picks a free display number, so parallel runs never meet) and
# exports DISPLAY; stop_x_server ends it.
# -noreset: by default the server resets whenever its last client leaves,
# and a client connecting during the reset is refused. The scripts' window
# polls come and go while the program is still starting, so on a loaded
# machine the program met a reset and aborted ("could not connect to
# display").
xvfb=
start_x_server() {
  local displayfile
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  xvfb=$!
  # A loaded machine (every X script starts at once) can take seconds to
  # bring the server up.
  for _ in $(seq 1 300); do
    [ -s "$displayfile" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$displayfile" ]; then
    export DISPLAY=:$(head -1 "$displayfile")
    rm -f "$displayfile"
    xdpyinfo >/dev/null 2>&1 && return 0
  fi
  rm -f "$displayfile"
  echo "Xvfb did not start" >&2
  return 1
}
stop_x_server() {
  [ -n "$xvfb" ] || return 0
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=
}
