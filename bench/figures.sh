#!/usr/bin/env bash
# The performance table: every figure with its target, and its floor where it has one, measured in
# this run. Usage: bench/figures.sh BUILD_DIR ASSETS_DIR (./dev bench runs it). RUNS=N repeats each
# whole-process measurement and benchmark N times (default 5); each figure is the median.
set -euo pipefail
BUILD=$1
ASSETS=$2
HERE=$(cd "$(dirname "$0")" && pwd)
RUNS=${RUNS:-5}
SAMPLES=${SAMPLES:--1}  # the frame benchmarks' samples per pixel; -1: the renderer's choice, as shipped
GAME=$BUILD/app/gridlight
FLOOR=$BUILD/bench/empty_context
export GRIDLIGHT_ASSETS=$ASSETS SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }

# Google Benchmark medians of the benchmarks matching $2 in program $1: "name real_time unit" lines.
gbench() {
  "$BUILD/bench/$1" --benchmark_filter="$2" --benchmark_repetitions="$RUNS" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ {gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $3, $5}'
}
# One benchmark's median in microseconds.
pick() { awk -v n="$2" '$1 ~ n {t = $2; if ($3 == "ns") t /= 1000; if ($3 == "ms") t *= 1000; print t; exit}' "$1"; }

# Whole process, RUNS times: median wall seconds and median peak resident kilobytes.
process() {
  local out=$1
  shift
  : >"$TMP/wall"
  : >"$TMP/rss"
  for _ in $(seq "$RUNS"); do
    # Wall time from the clock in nanoseconds: /usr/bin/time's own is in hundredths of a second,
    # too coarse for a ratio of two runs near 0.1 s.
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$TMP/time" "$@" >/dev/null 2>"$TMP/stderr" || {
      echo "figures: '$*' failed:" >&2
      tail -5 "$TMP/stderr" >&2
      return 1
    }
    end=$(date +%s%N)
    read -r rss <"$TMP/time"
    awk -v a="$start" -v b="$end" 'BEGIN {printf "%.4f\n", (b - a) / 1e9}' >>"$TMP/wall"
    echo "$rss" >>"$TMP/rss"
  done
  echo "$(median <"$TMP/wall") $(median <"$TMP/rss")" >"$out"
}

ms() { awk -v v="$1" 'BEGIN {printf "%.2f ms", v / 1000}'; }
us() { awk -v v="$1" 'BEGIN {printf "%.1f µs", v}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.1f ×", a / b; else print "-"}'; }
mb() { awk -v v="$1" 'BEGIN {printf "%.0f MB", v / 1024}'; }
sec() { awk -v v="$1" 'BEGIN {printf "%.0f ms", v * 1000}'; }

echo "measuring (each figure the median of $RUNS runs) ..." >&2
gbench bench_board 'BM_CheckGame600|BM_FixedStepOfPlay600|BM_BuildLargestBoard/4' >"$TMP/board"
gbench bench_board 'BM_BuildContainerOfFullBoards/[0-9]+$' >"$TMP/parts"
# The board's frames as the game draws its cells (…/1) and as rounded slabs of rings (…/0), the
# cells they were, beside the empty frame.
GRIDLIGHT_BENCH_SIZE=540x960 gbench bench_render "BM_(BoardFrame/4/$SAMPLES/|EmptyFrame/$SAMPLES)" >"$TMP/render540"
GRIDLIGHT_BENCH_SIZE=1080x1920 gbench bench_render "BM_(BoardFrame/4/$SAMPLES/|EmptyFrame/$SAMPLES)" >"$TMP/render1080"
# Whole frames of Level114 drawn every frame, logic included, in a hidden window with no frame cap.
GRIDLIGHT_BENCH_SIZE=540x960 gbench bench_game_frame 'BM_GameFrameLevel114' >"$TMP/game540"

process "$TMP/floor540" "$FLOOR" --width 540 --height 960
process "$TMP/floor1080" "$FLOOR" --width 1080 --height 1920
process "$TMP/shot540" "$GAME" --screenshot "$TMP/shot.png" --data-dir "$TMP/data540" --width 540 --height 960
process "$TMP/shot1080" "$GAME" --screenshot "$TMP/shot.png" --data-dir "$TMP/data1080" --width 1080 --height 1920
process "$TMP/solve" "$GAME" --headless --level Tutorial1 --script "$HERE/tutorial1_solve.txt" --data-dir "$TMP/solvedata"

# Frames per second of the 145-cell board (bench/levels/Level114.json, the shipped Level114 before the
# big boards were re-laid for touch) in a window under Xvfb, as the game logs it at exit.
FPS=-
if command -v xvfb-run >/dev/null 2>&1; then
  : >"$TMP/fps"
  for _ in $(seq "$RUNS"); do
    xvfb-run -a -s "-screen 0 1080x1920x24" timeout -s INT 6 "$GAME" --level Level114 --level-dir "$HERE/levels" --mute --always-draw \
      --data-dir "$TMP/fpsdata" 2>&1 | sed -n 's/.* s: \([0-9.]*\) frames per second.*/\1/p' >>"$TMP/fps" || true
  done
  FPS=$(median <"$TMP/fps" | awk '{printf "%.0f", $1}')
fi

# Left alone in a window under Xvfb: the game's share of a core and the frames it draws, with
# frames drawn on demand and, beside them, with every frame drawn (--always-draw).
IDLE_L5="- -"
IDLE_MENU="- -"
IDLE_ALWAYS="- -"
if command -v xvfb-run >/dev/null 2>&1; then
  "$HERE/idle.sh" "$GAME" 10 >"$TMP/idle" || true
  idle_of() { awk -v n="$1" '$1 == n {print $2, $3; found = 1} END {if (!found) print "- -"}' "$TMP/idle"; }
  IDLE_L5=$(idle_of level005)
  IDLE_MENU=$(idle_of menu_countdown)
  IDLE_ALWAYS=$(idle_of level005_always)
fi
read -r L5CPU L5FPS <<<"$IDLE_L5"
read -r MENUCPU MENUFPS <<<"$IDLE_MENU"
read -r ALWCPU ALWFPS <<<"$IDLE_ALWAYS"

# Level114 as shipped in headless Chromium at a phone's 390 x 844 with a pixel ratio of 3, every frame
# drawn, when there is a browser build (./dev web) and a Chromium.
WEBFPS=-
CHROMIUM=${GRIDLIGHT_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -f "$BUILD/../web/index.js" ] && [ -n "$CHROMIUM" ] && command -v node >/dev/null 2>&1; then
  : >"$TMP/webfps"
  for _ in $(seq "$RUNS"); do
    node "$HERE/web_frames.cjs" "$BUILD/../web" "$CHROMIUM" Level114 5 3 2>/dev/null | awk '{print $1}' >>"$TMP/webfps" || true
  done
  WEBFPS=$(median <"$TMP/webfps" | awk '{printf "%.0f", $1}')
fi

read -r F540 FR540 <"$TMP/floor540"
read -r F1080 FR1080 <"$TMP/floor1080"
read -r S540 SR540 <"$TMP/shot540"
read -r S1080 SR1080 <"$TMP/shot1080"
read -r SOLVE SOLVER <"$TMP/solve"
CHECK=$(pick "$TMP/board" CheckGame600)
STEP=$(pick "$TMP/board" FixedStepOfPlay600)
BUILDB=$(pick "$TMP/board" BuildLargestBoard/4)
# Start-up against the number of cells: the time for 16 full boards and the ratio of each doubling
# of boards (1 to 2, ..., 8 to 16); linear is 2.
PARTS16=$(pick "$TMP/parts" 'BuildContainerOfFullBoards/16$')
DOUBLINGS=$(awk '{t = $2; if ($3 == "ns") t /= 1e6; if ($3 == "us") t /= 1e3; sub(/.*\//, "", $1); v[$1] = t}
  END {for (p = 2; p <= 16; p *= 2) printf "%s%.2f", (p > 2 ? ", " : ""), v[p] / v[p / 2]}' "$TMP/parts")
# The time per 600 cells with 1 board and with 16: flat when linear (the doublings are noisy).
PER600=$(awk '{t = $2; if ($3 == "ns") t /= 1e6; if ($3 == "us") t /= 1e3; sub(/.*\//, "", $1); v[$1] = t}
  END {printf "%.1f ms with 1 board, %.1f ms with 16", v[1], v[16] / 16}' "$TMP/parts")
B540=$(pick "$TMP/render540" 'BoardFrame/4/-?[0-9]+/1')
R540=$(pick "$TMP/render540" 'BoardFrame/4/-?[0-9]+/0')
E540=$(pick "$TMP/render540" EmptyFrame)
B1080=$(pick "$TMP/render1080" 'BoardFrame/4/-?[0-9]+/1')
R1080=$(pick "$TMP/render1080" 'BoardFrame/4/-?[0-9]+/0')
E1080=$(pick "$TMP/render1080" EmptyFrame)
LEVELFRAME=$(pick "$TMP/game540" GameFrameLevel114)
GAMEFPS=$(awk -v v="$LEVELFRAME" 'BEGIN {if (v > 0) printf "%.0f", 1e6 / v; else print "-"}')

cat <<TABLE
| figure | now | target | floor | now / floor |
|---|---|---|---|---|
| \`CheckGame\`, 600 cells | $(us "$CHECK") | ≤ 5 µs | | |
| one logic frame (fixed step + update, pointer held), 600 cells | $(ms "$STEP") | ≤ 0.3 ms | | |
| building a 600-cell level from its file | $(ms "$BUILDB") | ≤ 5 ms | | |
| building a container of 16 full boards (9600 cells); per 600 cells; each doubling of boards from 1 | $(ms "$PARTS16"); $PER600; × $DOUBLINGS | linear: × 2 per doubling | | |
| rendered frame, 600 cells, 540 × 960 | $(ms "$B540") | ≤ 4 × floor | empty frame $(ms "$E540") | $(ratio "$B540" "$E540") |
| the same with the cells as rounded slabs of rings (as they were) | $(ms "$R540") | | empty frame $(ms "$E540") | $(ratio "$R540" "$E540") |
| rendered frame, 600 cells, 1080 × 1920 | $(ms "$B1080") | ≤ 4 × floor | empty frame $(ms "$E1080") | $(ratio "$B1080" "$E1080") |
| the same with the cells as rounded slabs of rings (as they were) | $(ms "$R1080") | | empty frame $(ms "$E1080") | $(ratio "$R1080" "$E1080") |
| Level114 (145 cells) drawn every frame, 540 × 960, hidden window, no frame cap | $(ms "$LEVELFRAME"), $GAMEFPS fps | ≥ 240 fps | empty frame $(ms "$E540") | $(ratio "$LEVELFRAME" "$E540") |
| Level114 (145 cells) in a 540 × 960 window under Xvfb, every frame drawn (\`--always-draw\`) | $FPS fps | 120 fps (the cap) | | |
| Level114 as shipped (48 cells) in headless Chromium, 390 × 844 at a pixel ratio of 3 (drawn at 2), every frame drawn | $WEBFPS fps | ≥ 60 fps | | |
| Level005 left alone in a window under Xvfb, 10 s: a core's share, frames drawn | $L5CPU %, $L5FPS fps | ≤ 5 %, ≤ 10 fps | every frame drawn: $ALWCPU %, $ALWFPS fps | |
| the menu with the daily pop-up's countdown, left alone 10 s: frames drawn, a core's share | $MENUFPS fps, $MENUCPU % | ≤ 2 fps | | |
| start-up of \`--screenshot\` to the written frame, 540 × 960 | $(sec "$S540") | ≤ 2 × floor | empty context $(sec "$F540") | $(ratio "$S540" "$F540") |
| start-up of \`--screenshot\`, 1080 × 1920 | $(sec "$S1080") | ≤ 2 × floor | empty context $(sec "$F1080") | $(ratio "$S1080" "$F1080") |
| peak memory of that start-up, 540 × 960 | $(mb "$SR540") | | empty context $(mb "$FR540") | $(ratio "$SR540" "$FR540") |
| peak memory of that start-up, 1080 × 1920 | $(mb "$SR1080") | ≤ 1.5 × floor | empty context $(mb "$FR1080") | $(ratio "$SR1080" "$FR1080") |
| headless solve of Tutorial1, whole process | $(sec "$SOLVE"), $(mb "$SOLVER") | ≤ 2 × floor | empty context $(sec "$F540") | $(ratio "$SOLVE" "$F540") |
TABLE
