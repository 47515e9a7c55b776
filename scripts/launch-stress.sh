#!/usr/bin/env bash
# Starts the program with the simulated microscope many times, each with a
# private home, and ends every launch with SIGTERM at a random moment: during
# the splash, as the main window appears, or once it is up. A launch that
# does not end cleanly (a signal, a nonzero exit, a sanitizer report, a hang
# after SIGTERM) keeps its folder: its output, its core and a backtrace of
# every thread.
#
#   scripts/launch-stress.sh [-n launches] [-b build folder] [-l busy processes]
#                            [-o results folder] [-w seconds to wait for a window]
#
# -l starts that many `yes > /dev/null` beside the launches, to load the
# cores as another program would. Sanitizer builds take their options from
# ASAN_OPTIONS, UBSAN_OPTIONS and TSAN_OPTIONS as usual. Exits 1 when any
# launch failed.
set -uo pipefail
cd "$(dirname "$0")/.."

launches=100
build=build
busy=0
results=
windowWait=60
while getopts "n:b:l:o:w:" option; do
    case $option in
    n) launches=$OPTARG ;;
    b) build=$OPTARG ;;
    l) busy=$OPTARG ;;
    o) results=$OPTARG ;;
    w) windowWait=$OPTARG ;;
    *) sed -n '2,16p' "$0"; exit 2 ;;
    esac
done

program=$(realpath "$build/orvelle-sim")
[ -x "$program" ] || { echo "No $build/orvelle-sim: build it first." >&2; exit 2; }
results=${results:-$(mktemp -d /tmp/launch-stress.XXXXXX)}
mkdir -p "$results"
results=$(realpath "$results")

helpers=()
display=
cleanup() {
    for pid in "${helpers[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
}
trap cleanup EXIT

# One display for all launches.
displayFile=$(mktemp)
Xvfb -displayfd 4 -screen 0 1600x1200x24 -nolisten tcp 4>"$displayFile" >/dev/null 2>&1 &
helpers+=($!)
for _ in $(seq 100); do
    display=$(cat "$displayFile")
    [ -n "$display" ] && break
    sleep 0.1
done
rm -f "$displayFile"
[ -n "$display" ] || { echo "Xvfb did not start." >&2; exit 2; }
export DISPLAY=":$display"

for _ in $(seq "$busy"); do
    yes >/dev/null &
    helpers+=($!)
done

ulimit -c unlimited

# Whether the main window is mapped on the display.
windowShown() {
    xwininfo -root -tree 2>/dev/null | grep -q '"Orvelle Plus": ("orvelle-sim"'
}

# Seconds since the epoch, with a fraction.
now() {
    date +%s.%N
}

failed=0
home=
for i in $(seq "$launches"); do
    run="$results/launch-$i"
    mkdir -p "$run"
    # Every other launch starts with no settings and no gallery at all; the
    # others find what the launch before left.
    if [ $((i % 2)) -eq 1 ] || [ -z "$home" ]; then
        home=$(mktemp -d "$results/home.XXXXXX")
    fi
    mkdir -p "$home/run" && chmod 700 "$home/run"
    # When to end it: 0 during the splash, 1 as the window appears, 2 a
    # little later.
    moment=$((RANDOM % 3))
    (
        cd "$run" || exit 99
        export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/.config" \
            XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache"
        exec "$program" >output.txt 2>&1
    ) &
    pid=$!
    started=$(now)
    case $moment in
    0) sleep "$((RANDOM % 3)).$((RANDOM % 10))" ;;
    *)
        deadline=$(echo "$started + $windowWait" | bc)
        while kill -0 "$pid" 2>/dev/null && ! windowShown; do
            [ "$(echo "$(now) > $deadline" | bc)" -eq 1 ] && break
            sleep 0.05
        done
        [ "$moment" -eq 2 ] && sleep "$((RANDOM % 2)).$((RANDOM % 10))"
        ;;
    esac
    kill -TERM "$pid" 2>/dev/null
    # A program that has not ended a while after SIGTERM hangs: keep its
    # threads' stacks, then end it.
    hung=0
    for _ in $(seq 1200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        hung=1
        gdb -p "$pid" -batch -ex "thread apply all bt" >"$run/hang-backtrace.txt" 2>&1
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid"
    status=$?
    elapsed=$(echo "$(now) - $started" | bc)
    core=$(ls "$run"/core* 2>/dev/null | head -1)
    reports=$(grep -c -E "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|WARNING: ThreadSanitizer|QThread: Destroyed|terminate called|^ERROR: " "$run/output.txt")
    verdict=ok
    # Ended by SIGTERM itself: it came before the program took the signal
    # over, early in its start, and there was nothing to save yet.
    [ "$status" -eq 143 ] && [ -z "$core" ] && [ "$reports" -eq 0 ] && [ "$hung" -eq 0 ] && verdict="ok (before the handler)"
    if [ "$verdict" = ok ] && { [ "$status" -ne 0 ] || [ "$hung" -eq 1 ] || [ -n "$core" ] || [ "$reports" -gt 0 ]; }; then
        verdict=FAILED
        failed=$((failed + 1))
        if [ -n "$core" ]; then
            gdb "$program" "$core" -batch -ex "thread apply all bt full" >"$run/backtrace.txt" 2>&1
        fi
    fi
    printf '%4d  moment %d  exit %3d  hung %d  reports %3d  %6.1f s  %s\n' \
        "$i" "$moment" "$status" "$hung" "$reports" "$elapsed" "$verdict" | tee -a "$results/summary.txt"
    if [ "$verdict" != FAILED ]; then
        rm -rf "$run"
    fi
done
rm -rf "$results"/home.*
echo "$failed of $launches launches failed; results in $results" | tee -a "$results/summary.txt"
[ "$failed" -eq 0 ]
