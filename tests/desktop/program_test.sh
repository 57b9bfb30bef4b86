#!/usr/bin/env bash
# Runs the real program on a display of its own, and works it as a player would.
#   program_test.sh CASE PROGRAM CONTENT
set -euo pipefail
case=$1 program=$2 content=$3

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$scratch

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/errors" >&2 || true
    exit 1
}

eventually() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.1
    done
    fail "this never came true: $*"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 800x600x24 -noreset 3>"$scratch/display" 2>/dev/null &
    eventually test -s "$scratch/display"
    export DISPLAY=":$(<"$scratch/display")"
}

find_window() { window=$(xdotool search --onlyvisible --name "^$1\$"); }

# A shell makes its background jobs deaf to SIGINT unless told otherwise.
start_game() {
    env --default-signal=INT "$program" --save-dir "$scratch/save" "$@" 2>"$scratch/errors" &
    game=$!
    eventually find_window Dustline
}

quit_with() {
    kill "-$1" "$game"
    wait "$game" || fail "the exit status after SIG$1 is $?"
}

copy_content() {
    rm -rf "$scratch/content"
    cp -rL "$content" "$scratch/content"
}

# Starts the game on a first scene that is read from standard input.
start_scene() {
    copy_content
    cat >"$scratch/content/Scenes/Login.yaml"
    start_display
    start_game --content "$scratch/content" --size 400x400
}

# The window's pixels, without the header that xwd puts before them.
pixels() { xwd -silent -id "$window" | tail -c $((400 * 400 * 4)); }
picture() { pixels | cksum; }
differs_from() { [[ $(picture) != "$1" ]]; }
# shows COLOUR X Y
shows() { [[ $(pixels | od -An -tx4 -j $((($3 * 400 + $2) * 4)) -N4) == *"$1" ]]; } 2>/dev/null
stands_still() {
    local before=$(picture)
    sleep 0.5
    ! differs_from "$before"
}

# refused MESSAGE ARGUMENT...
refused() {
    local message=$1
    shift
    if timeout 60 "$program" --save-dir "$scratch/save" "$@" 2>"$scratch/errors"; then
        fail "it ran with $*"
    fi
    [[ $(wc -l <"$scratch/errors") == 1 ]] || fail "not one line for $*"
    grep -qF -- "$message" "$scratch/errors" || fail "no word of \"$message\""
    [[ ! -e $scratch/save ]] || fail "the save was opened with $*"
}

AClickChangesThePicture() {
    start_scene <<'SCENE'
children:
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: page, components: {Image: {sprite: Ui/square, anchor: fill, color: "#0000ff"}}}
      - name: switch
        components: {Toggle: {anchor: topLeft, at: [200, -200], size: 300, isOn: false, mark: lamp}}
        children:
          - {name: lamp, components: {Image: {sprite: Ui/square, size: 300, color: "#ff0000"}}}
SCENE
    # The screen is 225 wide in the middle of the window, with the switch around (129, 42).
    eventually shows 0000ff 129 42
    shows 000000 40 42 || fail "there is no bar beside the screen"
    xdotool mousemove --window "$window" 129 42 mousedown 1 mouseup 1
    eventually shows ff0000 129 42

    xdotool windowsize --sync "$window" 400 200 windowsize --sync "$window" 400 400
    xdotool mousemove --window "$window" 129 42 click 1
    eventually shows 0000ff 129 42
    quit_with TERM
}

TheWorldStandsStillWithoutTheFocus() {
    start_scene <<'SCENE'
children:
  - {name: Camera, components: {Camera: {background: "#0000ff"}}}
  - {name: Snow, position: [0, 0, 9], components: {Particles: {loop: true, rate: 30, speed: 2}}}
SCENE
    local game_window=$window
    xlogo -geometry 20x20+0+0 2>/dev/null &
    eventually find_window xlogo
    local other_window=$window
    window=$game_window

    xdotool windowfocus --sync "$window"
    eventually shows 0000ff 200 5
    eventually differs_from "$(picture)"
    xdotool windowfocus --sync "$other_window"
    eventually stands_still
    xdotool windowfocus --sync "$window"
    eventually differs_from "$(picture)"

    xdotool windowfocus --sync "$other_window"
    eventually stands_still
    quit_with INT
}

TheShippedGameStartsWithoutSoundAndSavesAtQuit() {
    start_display
    SDL_AUDIODRIVER=none-such start_game
    # The game stores its version, under a hashed key, when it has got past its title.
    eventually grep -rqas "$(printf _KEY_VERSION | md5sum | cut -c-32)" "$scratch/save"
    quit_with TERM
    grep -qa key_OfflineTime "$scratch/save/prefs.sqlite3" || fail "quitting saved nothing"
}

ADamagedSaveIsKeptAsideAndTheGameStarts() {
    local file=$scratch/save/prefs.sqlite3 number=0
    start_display
    start_game
    quit_with TERM
    for damage in garbage cut; do
        if [[ $damage == garbage ]]; then
            printf 'no save at all\n%.0s' {1..300} >"$file"
        else
            truncate -s $(($(stat -c %s "$file") / 2)) "$file"
        fi
        cp "$file" "$scratch/damaged"
        start_game
        quit_with TERM
        local aside=$file.damaged-$((++number))
        grep -qF "The save file was damaged" "$scratch/errors" || fail "no word of the $damage save"
        grep -qF "$aside" "$scratch/errors" || fail "no word of where the $damage save went"
        cmp -s "$scratch/damaged" "$aside" || fail "the $damage save was not kept as it was"
    done
}

BadInputIsRefusedBeforeTheSaveIsOpened() {
    "$program" --help | grep -q -- --save-dir || fail "--help lists no options"
    refused "no display"

    start_display
    refused --colour --colour
    refused --size --size 540
    refused --seed --seed many
    SDL_VIDEO_EGL_DRIVER=none-such refused "OpenGL"
    refused "no content folder" --content "$scratch/nowhere"
    for file in Scenes/Login.yaml PackFolder/ZData/Weapon_WeaponData.bytes; do
        copy_content
        rm "$scratch/content/$file"
        refused "lacks $file" --content "$scratch/content"
    done
    local table=$scratch/content/PackFolder/ZData/Equipment_EquipConfig.bytes
    copy_content
    truncate --size=$(($(stat -c %s "$table") / 2)) "$table"
    refused "the table $table is damaged: it ends in row" --content "$scratch/content"
}

"$case"
