#!/usr/bin/env bash
# Kills the scripted player at random moments while it buys, sells and upgrades, and checks after
# each kill that the game starts again, with a save that holds what some whole frame left in it.
#   kill_test.sh PLAYTEST KILLS [SEED]
set -euo pipefail
playtest=$1 kills=$2
RANDOM=${3:-1}

most_ms=1500     # The longest life before a kill, so that boots are killed as well as trades.
kills_per_save=5 # Then a fresh save, so that the upgrades keep costing gold.

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
save=$scratch/save

fail() {
    echo "FAILED at kill $kill: $*" >&2
    cat "$scratch/errors" >&2 || true
    exit 1
}

# The holdings that the game finds in a save when it starts over it.
read_back() {
    "$playtest" --save-dir "$1" trade --frames 1 --ledger "$scratch/found" \
        >/dev/null 2>"$scratch/errors" || fail "the game does not start over the save"
    cut -f2- "$scratch/found"
}

# trade SEED SAVE LEDGER [FRAMES], in place of the shell that runs it.
trade() {
    exec "$playtest" --seed "$1" --save-dir "$2" trade --ledger "$3" ${4:+--frames "$4"} \
        >/dev/null 2>"$scratch/errors"
}

kill=0 between=0
for ((kill = 1; kill <= kills; ++kill)); do
    if ((kill % kills_per_save == 1)); then
        rm -rf "$save"
        held=$(read_back "$save")
    fi
    rm -rf "$scratch/before" "$scratch/ledger"
    cp -r "$save" "$scratch/before"

    trade "$kill" "$save" "$scratch/ledger" &
    life=$((RANDOM % most_ms))
    sleep "$((life / 1000)).$(printf %03d $((life % 1000)))"
    kill -KILL $!
    status=0
    wait $! 2>/dev/null || status=$?
    ((status == 128 + 9)) || fail "the player ended by itself, with status $status"

    # The last line of the ledger is the state of the last frame that is known to be committed.
    # The kill may have come between the next frame's commit and its line, which a replay tells.
    last=$(tail -n1 "$scratch/ledger" 2>/dev/null || true)
    frame=${last%%$'\t'*} noted=${last#*$'\t'}
    [[ -n $last ]] || frame=-1 noted=$held
    found=$(read_back "$save")
    if [[ $found != "$noted" ]]; then
        (trade "$kill" "$scratch/before" "$scratch/replay" $((frame + 2000))) ||
            fail "the replay failed"
        [[ -z $last ]] || grep -qxF "$last" "$scratch/replay" || fail "the replay went another way"
        next=$(awk -F'\t' -v frame="$frame" '$1 > frame { print; exit }' "$scratch/replay")
        [[ $found == "${next#*$'\t'}" ]] ||
            fail "after frame $frame the save holds \"$found\", not \"$noted\""
        ((++between))
    fi
    held=$found
done
echo "$kills kills, each followed by a start that found a whole frame's holdings;" \
    "$between came between a commit and its line in the ledger"
