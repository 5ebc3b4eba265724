#!/usr/bin/env bash
# The idle figures: the game left alone in a real window under Xvfb (Mesa llvmpipe), for SECONDS
# (default 10), each run measured as a whole process. Prints one line per figure:
#   NAME CPU_PERCENT_OF_A_CORE FRAMES_DRAWN_PER_SECOND
# level005         Level005 in play, nothing touched
# menu_countdown   the menu with the daily pop-up and its countdown (the menu level of a run)
# level005_always  Level005 with --always-draw, every frame drawn as for measuring
# CPU is user + system time of the process and its threads (the rasteriser's included) over the
# wall time; frames drawn per second come from the line the game logs at exit.
# Usage: bench/idle.sh GAME [SECONDS]; needs xvfb-run and /usr/bin/time.
set -euo pipefail
GAME=$1
SECONDS_RUN=${2:-10}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER

# One run: NAME, then the game's arguments.
idle() {
  local name=$1
  shift
  rm -rf "$TMP/data"
  xvfb-run -a -s "-screen 0 1080x1920x24" /usr/bin/time -f "%U %S %e" -o "$TMP/time" \
    timeout -s INT "$SECONDS_RUN" "$GAME" --mute --data-dir "$TMP/data" "$@" >"$TMP/out" 2>&1 || true
  local fps
  fps=$(sed -n 's/.* s: \([0-9.]*\) frames per second.*/\1/p' "$TMP/out" | tail -1)
  # The last line: a run ended by timeout also has a line on its exit status before it.
  tail -1 "$TMP/time" | awk -v n="$name" -v f="${fps:-nan}" '{printf "%s %.1f %.1f\n", n, ($1 + $2) / $3 * 100, f}'
}

idle level005 --level Level005
idle menu_countdown --pref MainLevelNumber=3 --pref LevelNumber=3 --pref BonusLevelNumber=3
idle level005_always --level Level005 --always-draw
