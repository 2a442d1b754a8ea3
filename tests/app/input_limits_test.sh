#!/usr/bin/env bash
# Inputs that could swallow the machine or hold it for ever are refused at once, by name, with
# status 2: /dev/zero, a fifo and a 300 MB file (sparse: it takes no disk) as the level table,
# the scene data and the script, and /dev/zero and a fifo as the trace. Each run has a memory
# limit (ulimit -v) and a time limit, which a run that reads the whole input or waits on the
# fifo meets first.
# Usage: input_limits_test.sh PROGRAM ASSETS_DIR KILOBYTES [FLAGS...]
set -u
program=$1
assets=$2
kilobytes=$3
shift 3

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/fifo"
truncate -s 300M "$dir/huge.json"
failures=0

# run NAME FILE FLAGS...: the program must stop with status 2 within 20 s and
# name the file on standard error. Each run has a save of its own: a game open elsewhere holds
# the default save's lock, which would stop the run before it reads the input under test.
run() {
    local name=$1 file=$2
    shift 2
    (
        ulimit -v "$kilobytes"
        exec timeout 20 "$program" "$@" --save "$dir/save.db" --frames 2
    ) >/dev/null 2>"$dir/errors"
    local status=$?
    if [ "$status" -eq 124 ]; then
        echo "FAIL $name: still running after 20 s"
        failures=$((failures + 1))
    elif [ "$status" -ne 2 ]; then
        echo "FAIL $name: status $status, not 2: $(head -c 300 "$dir/errors")"
        failures=$((failures + 1))
    elif ! grep -qF "\"$file\"" "$dir/errors"; then
        echo "FAIL $name: the message does not name \"$file\": $(head -c 300 "$dir/errors")"
        failures=$((failures + 1))
    else
        echo "ok   $name: $(head -n 1 "$dir/errors")"
    fi
}

for input in /dev/zero "$dir/fifo" "$dir/huge.json"; do
    kind=$(basename "$input")
    run "level table $kind" "$input" "$@" --levels "$input"
    run "script $kind" "$input" "$@" --script "$input"
    scene="$dir/assets-$kind"
    mkdir "$scene"
    cp "$assets/levels.json" "$scene/levels.json"
    ln -s "$input" "$scene/scene.json"
    run "scene data $kind" "$scene/scene.json" "$@" --assets "$scene"
done
for output in /dev/zero "$dir/fifo"; do
    run "trace $(basename "$output")" "$output" "$@" --trace "$output"
done

exit $((failures > 0))
