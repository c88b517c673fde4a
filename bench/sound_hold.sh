#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Whether the game's sound holds over a long run on a sound server started
# as a desktop starts it (bench/sound_server: a null sink, suspend-on-idle
# loaded, shared memory on), with no other stream ("cold": the sink sleeps
# until the game's stream comes) or with a stream of silence keeping the
# sink awake ("warm"). The real program runs under Xvfb and openbox, either
# on an idle Relaxed board with its music ("idle") or played by a simple
# player clicking neighbouring gems ("play"), for some minutes. Counted:
#  - the game's sink inputs: every "new" sink-input event the server sends
#    (pactl subscribe) after the game started, and the sink inputs listed
#    once a second; the first is the game's stream, any later one a device
#    made again;
#  - the music at the null sink's monitor (parec, 16 kHz mono), second by
#    second: its RMS level, and the seconds below -60 dBFS (not heard);
#  - effects: the program folder's select.wav is replaced by a 3150 Hz tone,
#    and each click that selects a gem is looked for at the monitor, from
#    0.1 s before to 0.5 s after the click. On the idle board the script
#    itself clicks a gem every 10 s and clicks it again 5 s later (a
#    deselect is silent), so every such click must be heard; in play a
#    click made while gems fall selects nothing, so there the figure is how
#    many first clicks of a pair were heard;
#  - underruns the server reports: PipeWire's xrun warnings in its logs
#    (warnings, which it writes at its default level), and with UNDERRUNS=1
#    PulseAudio's log at debug level (--debug-log). PulseAudio tells an
#    underrun only as a debug message, which a desktop's server (at its
#    default level, notice) never writes, so no desktop's own set-up can
#    count them; and logging every debug message is more work for the
#    server than a desktop's does. So the streams, the music
#    and the effects are measured with the server as a desktop runs it
#    (UNDERRUNS unset), and a second run with UNDERRUNS=1 counts the
#    underruns. What a player hears of an underrun, a gap in the music at
#    the monitor, is counted in both.
# The recording starts once the game's stream is there: a stream recording
# the monitor would itself keep the sink from sleeping.
#   bench/sound_hold.sh [build folder] pipewire|pulseaudio cold|warm idle|play [minutes]
# (default build/bench, a Release build, 10 minutes). Several run side by
# side, each with its own server and Xvfb (built once before, then with
# BUILD=0). KEEP=1 keeps the run's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/support/xvfb.sh
build=${1:-build/bench}
kind=${2:?pipewire or pulseaudio}
sink=${3:?cold or warm}
mode=${4:?idle or play}
minutes=${5:-10}
seconds=$((minutes * 60))
# BUILD=0 takes the build folder as it is: runs side by side must not build
# the same folder at once, so they are built once before.
[[ ${BUILD:-1} == 0 ]] || bench/build_tree.sh "$build" sparkfall sparkfall_media assets sound_server
bin=$build/bin
export SPARKFALL_PULSEAUDIO=${SPARKFALL_PULSEAUDIO:-$PWD/$build/pulseaudio/server.paths}
if [[ $kind == pulseaudio && ! -f $SPARKFALL_PULSEAUDIO ]] && ! command -v pulseaudio >/dev/null; then
    bench/unpack_pulseaudio.sh "$build" >/dev/null
fi

out=$(mktemp -d /tmp/sparkfall-hold-XXXXXX)
pids="" game=""
finish() {
    [[ -n $game ]] && kill "$game" 2>/dev/null
    # shellcheck disable=SC2086
    kill $pids 2>/dev/null || true
    wait 2>/dev/null || true
    if [[ ${KEEP:-0} == 1 ]]; then echo "kept: $out" >&2; else rm -rf "$out"; fi
}
trap finish EXIT

# A copy of the program folder whose select sound is a tone that the music
# does not hold, at the same rate and length as the shipped one.
mkdir "$out/program"
cp -a "$bin/sparkfall" "$bin/sparkfall-media.so" "$bin/images" "$bin/sounds" "$bin/music" "$out/program/"
sox -n -r 48000 -c 1 -b 16 "$out/program/sounds/select.wav" synth 0.13 sine 3150 fade 0.005 0.13 0.005 gain -6

args=("$kind")
[[ $sink == warm ]] && args+=(--keep-alive)
# The debug log only where underruns are counted (see above).
[[ $kind == pulseaudio && ${UNDERRUNS:-0} == 1 ]] && args+=(--debug-log)
mkfifo "$out/server-in"
"$bin/sound_server" "${args[@]}" <"$out/server-in" >"$out/env" 2>"$out/server.err" &
pids+=" $!"
exec 7>"$out/server-in"
for _ in $(seq 1200); do grep -q '^PULSE_SINK=' "$out/env" 2>/dev/null && break; sleep 0.05; done
grep -q '^PULSE_SINK=' "$out/env" || { echo "no $kind server: $(cat "$out/server.err")" >&2; exit 1; }
while IFS= read -r line; do export "${line?}"; done <"$out/env"
folder=$XDG_RUNTIME_DIR

start_xvfb "$out/display" -screen 0 1280x1024x24 -nolisten tcp || { echo "Xvfb did not start" >&2; exit 1; }
pids+=" $XVFB_PID"
export DISPLAY=$DISPLAY_NAME
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
pids+=" $!"

pactl subscribe >"$out/events" 2>&1 &
pids+=" $!"
sleep 0.5
# The keep-alive stream of a warm sink is there before the game.
others=$(pactl list short sink-inputs 2>/dev/null | wc -l)
game_inputs() { echo $(($(pactl list short sink-inputs 2>/dev/null | wc -l) - others)); }
log_lines_before=0
[[ -f $folder/pulseaudio.log ]] && log_lines_before=$(wc -l <"$folder/pulseaudio.log")

mkdir -p "$out/home"
start_args=(--start relaxed)
(cd "$out/program" && exec env HOME="$out/home" XDG_CONFIG_HOME="$out/home/config" \
    XDG_DATA_HOME="$out/home/data" XDG_STATE_HOME="$out/home/state" SDL_AUDIODRIVER="$kind" \
    ./sparkfall "${start_args[@]}") >"$out/game.log" 2>&1 &
game=$!
started=$EPOCHREALTIME

main=""
for _ in $(seq 300); do
    main=$(xdotool search --onlyvisible --name '^Sparkfall$' 2>/dev/null | head -1 || true)
    [[ -n $main ]] && break
    sleep 0.1
done
[[ -n $main ]] || { echo "no main window" >&2; cat "$out/game.log" >&2; exit 1; }
xdotool windowactivate --sync "$main" 2>/dev/null || true
height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
menu=$((height - 576))

# The game's stream, then the recording of the monitor.
for _ in $(seq 600); do
    (($(game_inputs) > 0)) && break
    sleep 0.05
done
first_stream=$(awk -v s="$started" 'BEGIN {printf "%.2f", '"$EPOCHREALTIME"' - s}')
parec --device=nul.monitor --raw --format=s16le --rate=16000 --channels=1 --latency-msec=20 \
    >"$out/monitor.raw" 2>"$out/parec.err" &
pids+=" $!"

click_cell() { # <column> <row>
    xdotool mousemove --window "$main" $((64 * $1 + 32)) $((menu + 64 * $2 + 32)) click 1 2>/dev/null || true
}
# A name entry window (313 x 69): a name typed; the table that opens after it
# is closed again, as a player closes it.
enter_name() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null || true); do
        [[ $id == "$main" ]] && continue
        if xwininfo -id "$id" | grep -q 'Width: 313' && xwininfo -id "$id" | grep -q 'Height: 69'; then
            xdotool windowfocus --sync "$id" type --delay 10 "Hold" 2>/dev/null || true
            xdotool windowfocus --sync "$id" key Return 2>/dev/null || true
        else
            xdotool windowfocus --sync "$id" key Escape 2>/dev/null || true
        fi
    done
}

end=$(($(date +%s) + seconds))
next_probe=$(($(date +%s) + 5))
: >"$out/clicks"
: >"$out/streams"
last_poll=0
first_clicks=0
while (($(date +%s) < end)); do
    kill -0 "$game" 2>/dev/null || { echo "the program ended" >&2; cat "$out/game.log" >&2; exit 1; }
    now=$(date +%s)
    if ((now != last_poll)); then
        # With how much of the monitor had come by then: a second of the
        # wall clock in which less came is a second the sink did not play.
        echo "$EPOCHREALTIME $(game_inputs) $(stat -c %s "$out/monitor.raw")" >>"$out/streams"
        last_poll=$now
    fi
    if [[ $mode == idle ]]; then
        if ((now >= next_probe)); then
            echo "$EPOCHREALTIME" >>"$out/clicks"
            click_cell 3 3
            sleep 5
            click_cell 3 3 # deselected, silently
            next_probe=$((now + 10))
        fi
        sleep 0.2
    else
        x=$((RANDOM % 8)) y=$((RANDOM % 8))
        if ((RANDOM % 2)); then x2=$((x < 7 ? x + 1 : x - 1)) y2=$y; else x2=$x y2=$((y < 7 ? y + 1 : y - 1)); fi
        echo "$EPOCHREALTIME" >>"$out/clicks"
        click_cell "$x" "$y"
        sleep 0.05
        click_cell "$x2" "$y2"
        first_clicks=$((first_clicks + 1))
        case $((RANDOM % 40)) in
        0) xdotool key F3 2>/dev/null || true ;;
        esac
        ((first_clicks % 40 == 0)) && enter_name
        sleep 0.6
    fi
done

# What the servers saw over the run. PipeWire logs each xrun of its graph
# as a warning (what pw-top counts as errors; this version of pw-top has no
# batch mode to read them from).
xruns="-"
if [[ $kind == pipewire ]]; then
    cat "$folder/pipewire.log" "$folder/pipewire-pulse.log" >"$out/pipewire.log" 2>/dev/null || true
    xruns=$(grep -ci 'xrun\|underrun' "$out/pipewire.log" || true)
    grep -i 'xrun\|underrun' "$out/pipewire.log" | head -5 >"$out/underrun-lines" || true
fi
underruns="-"
if [[ $kind == pulseaudio ]]; then
    tail -n +"$((log_lines_before + 1))" "$folder/pulseaudio.log" >"$out/pulseaudio.log"
    underruns=$(grep -c "Implicit underrun of 'Sparkfall'\|Underrun on 'Sparkfall'" "$out/pulseaudio.log" || true)
    grep "nderrun of 'Sparkfall'\|Underrun on 'Sparkfall'" "$out/pulseaudio.log" | head -5 >"$out/underrun-lines" || true
fi
pactl list sink-inputs >"$out/sink-inputs" 2>&1 || true
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=""

new_inputs=$(grep -c "'new' on sink-input" "$out/events" || true)
removed_inputs=$(grep -c "'remove' on sink-input" "$out/events" || true)
most=$(awk '{if ($2 > m) m = $2} END {print m + 0}' "$out/streams")
fewest=$(awk 'NR > 2 {if (m == "" || $2 < m) m = $2} END {print m + 0}' "$out/streams")

python3 - "$out/monitor.raw" "$out/streams" "$out/clicks" "$mode" <<'PY'
import array, bisect, math, sys
raw, streams_file, clicks_file, mode = sys.argv[1:5]
rate = 16000
s = array.array('h')
with open(raw, 'rb') as f:
    s.frombytes(f.read())
# When each part of the recording came: (wall time, samples so far), a
# reading a second. A sink that had rendered ahead delivers nothing to its
# monitor at first; the readings place the recording on the wall clock
# whatever it lost or was late with.
came = [(float(t), int(b) // 2) for t, _, b in (l.split() for l in open(streams_file))]
came = [c for c in came if c[1] > 0]
def sample_at(t):
    times = [c[0] for c in came]
    i = bisect.bisect_left(times, t)
    if i <= 0 or i >= len(came):
        return -1
    (t0, n0), (t1, n1) = came[i - 1], came[i]
    return int(n0 + (n1 - n0) * (t - t0) / (t1 - t0))
# Seconds of the wall clock in which less than half a second of sound came,
# after the first reading that had any (a late start is not a stall).
stalls = sum(1 for (t0, n0), (t1, n1) in zip(came[1:], came[2:]) if (n1 - n0) < rate / 2 * (t1 - t0))
seconds = len(s) // rate
levels = []
for i in range(seconds):
    block = s[i * rate:(i + 1) * rate]
    rms = math.sqrt(sum(v * v for v in block) / rate) / 32768
    levels.append(20 * math.log10(rms) if rms > 0 else -200)
inner = levels[1:-1]
quiet = [i for i, l in enumerate(levels) if 0 < i < seconds - 1 and l < -60]
print("music: %d s recorded over %.0f s of wall clock, RMS per second %.1f to %.1f dBFS (median %.1f), "
      "seconds under -60 dBFS: %d%s; wall-clock seconds with less than half a second recorded: %d"
      % (seconds, came[-1][0] - came[0][0] if came else 0, min(inner), max(inner),
         sorted(inner)[len(inner) // 2], len(quiet), " (at %s s)" % ", ".join(map(str, quiet)) if quiet else "", stalls))
# Silent stretches: the longest run of digital silence.
run = longest = 0
for v in s:
    run = run + 1 if -3 < v < 3 else 0
    longest = max(longest, run)
print("longest stretch of silence at the monitor: %.2f s" % (longest / rate))
# Goertzel amplitude of the tone in 20 ms blocks.
n = rate // 50
c = 2 * math.cos(2 * math.pi * 3150 / rate)
def amp(at):
    s1 = s2 = 0.0
    for v in s[at:at + n]:
        s1, s2 = v / 32768 + c * s1 - s2, s1
    return 2 * math.sqrt(max(s1 * s1 + s2 * s2 - c * s1 * s2, 0)) / n
heard = total = 0
delays = []
for line in open(clicks_file):
    at = sample_at(float(line))
    if at - 2 * rate < 0 or at + rate > len(s):
        continue
    total += 1
    background = sorted(amp(a) for a in range(at - 2 * rate, at - rate // 5, n))
    floor = background[len(background) // 2]
    for a in range(at - rate // 10, at + rate // 2, n):
        if amp(a) > max(0.01, 8 * floor):
            heard += 1
            delays.append((a - at) / rate * 1000)
            break
delays.sort()
what = "clicks on a gem at rest" if mode == "idle" else "first clicks of a pair"
print("effects: %d of %d %s heard%s" % (heard, total, what,
      ", the tone %.0f to %.0f ms after the click as the recording came (median %.0f)" % (delays[0], delays[-1], delays[len(delays) // 2]) if delays else ""))
PY
echo "streams: the game's first $first_stream s after the launch; new sink inputs over the run: $new_inputs (removed: $removed_inputs); listed once a second: $fewest to $most"
first_line() { if [[ -s $out/underrun-lines ]]; then echo "; first: $(head -1 "$out/underrun-lines")"; fi; }
if [[ $kind == pulseaudio && ${UNDERRUNS:-0} != 1 ]]; then
    echo "underruns of the game's stream: not counted (the server at a desktop's log level; UNDERRUNS=1 counts them)"
elif [[ $kind == pulseaudio ]]; then
    echo "underruns of the game's stream in PulseAudio's log: $underruns$(first_line)"
fi
[[ $kind == pipewire ]] && echo "xruns and underruns in PipeWire's logs: $xruns$(first_line)"
echo "run: $kind, $sink sink, $mode, $minutes min"
