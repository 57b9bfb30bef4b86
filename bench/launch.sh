#!/usr/bin/env bash
# Measures the real program: the seconds from launch to the main menu, and the peak memory with a
# window (the menu, then a minute of the first fight, played with the mouse on a virtual display)
# and without one (the scripted player through the busiest fight, and through every view).
#   bench/launch.sh [BUILD]      BUILD is a build folder, build/release by default
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
program=$build/bin/dustline
playtest=$build/bin/playtest
[[ -x $program && -x $playtest ]] || { echo "build $build first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$scratch

# The window's size, and the places of the buttons on the way into the first fight, in it.
width=540 height=960
ride_out=(270 757)
first_hunt=(362 340)

fail() {
    echo "FAILED: $*" >&2
    tail -5 "$scratch/log" >&2 || true
    exit 1
}

# within SECONDS COMMAND...: waits until the command succeeds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "this did not happen in time: $*"
        sleep 0.01
    done
}

logged() { grep -q -- "$1" "$scratch/log"; }
peak_megabytes() { awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

echo "cores: $(nproc); load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# Without a window. Each figure is the largest resident set of the process, in megabytes.
windowless=0
for outing in "run --theme 4 --boss 403" "screens"; do
    # shellcheck disable=SC2086
    /usr/bin/time -f %M -o "$scratch/kilobytes" "$playtest" $outing >/dev/null
    megabytes=$(($(<"$scratch/kilobytes") / 1024))
    echo "peak memory without a window, playtest $outing: $megabytes MB"
    ((megabytes > windowless)) && windowless=$megabytes
done

# With a window.
Xvfb -displayfd 3 -screen 0 1080x1920x24 -noreset 3>"$scratch/display" 2>/dev/null &
within 30 test -s "$scratch/display"
export DISPLAY=":$(<"$scratch/display")"

start=$(date +%s.%N)
"$program" --save-dir "$scratch/save" --size "${width}x$height" --log >"$scratch/log" 2>&1 &
game=$!
# The frame in which the game reaches this state is the one that opens the main menu.
within 60 logged "PrepareGame="
menu=$(date +%s.%N)
echo "launch to main menu: $(awk "BEGIN { printf \"%.2f\", $menu - $start }") s (goal 3)"
echo "peak memory with a window, at the main menu: $(peak_megabytes $game) MB"

window=$(xdotool search --onlyvisible --name '^Dustline$')
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
sleep 1
click "${ride_out[@]}"
sleep 1
click "${first_hunt[@]}"
within 10 logged "StartGame"

# Fights for a minute: holds the button down and sweeps across the road.
xdotool mousemove --window "$window" $((width / 2)) $((height * 3 / 4)) mousedown 1
for ((step = 0; step < 600; ++step)); do
    x=$((width / 2 + (step % 40 < 20 ? step % 20 : 20 - step % 20) * width / 60 - width / 6))
    xdotool mousemove --window "$window" "$x" $((height * 3 / 4))
    sleep 0.1
done
xdotool mouseup 1
withwindow=$(peak_megabytes $game)
echo "peak memory with a window, after a minute of the first fight: $withwindow MB"

kill -TERM "$game"
wait "$game" || fail "the game exited with $? at SIGTERM"
echo "peak memory: $withwindow MB with a window (goal 250), $windowless MB without (goal 60)"
