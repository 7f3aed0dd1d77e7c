#!/usr/bin/env bash
# Checks the switch between the window and the whole screen under a bare X
# server (no window manager): after F11 and after Alt+Enter the window must
# cover the screen with the picture scaled whole into it, and after the
# second press be back at 800x600. Needs xvfb, xdotool, x11-utils and
# imagemagick (scripts/setup.sh installs them). Not part of CI.
# Usage: scripts/check_fullscreen.sh [path/to/game]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/bin/game}"
display=":$((90 + RANDOM % 100))"
tmp="$(mktemp -d)"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xpid=$!
trap 'kill $gpid $xpid 2>/dev/null || true; rm -rf "$tmp"' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
"$game" >"$tmp/log" 2>&1 &
gpid=$!
sleep 5

geometry() { xwininfo -root -children | sed -n 's/.*("game" "game")  *\([0-9x+-]*\).*/\1/p' | head -1; }
# The bounding box of the non-black pixels of the screen, as WxH+X+Y.
picture() { import -window root "$tmp/s.png"; convert "$tmp/s.png" -fuzz 3% -trim -format '%wx%h%O' info: | sed 's/+\([0-9]*\)+\([0-9]*\)$/+\1+\2/'; }

fail=0
expect() {  # what, got, want
  if [ "$2" = "$3" ]; then echo "ok   $1: $2"; else echo "FAIL $1: $2, wanted $3"; fail=1; fi
}
for keys in F11 alt+Return; do
  xdotool key "$keys"; sleep 2
  expect "$keys window" "$(geometry)" "1280x1024+0+0"
  box="$(picture)"
  # 800x600 scaled to 1280x960, centred: 32 rows of black above and below.
  case "$box" in 12[0-9][0-9]x9[0-9][0-9]+*+[0-9]*) ;; *) echo "FAIL $keys picture: $box, wanted about 1280x960"; fail=1 ;; esac
  xdotool key "$keys"; sleep 2
  expect "$keys back" "$(geometry | cut -d+ -f1)" "800x600"
done
exit $fail
