#!/usr/bin/env bash
# The window's processor share while idle, playing, paused and singing along, on the real sound
# path: PortAudio into a private PulseAudio server with a paced pipe sink whose monitor is the
# input (the program hears itself sing), under a virtual display, keys sent as a user would (F12
# plays, Alt+U pauses, Esc stops, F9 sings along).
# Usage: [SHOW_PLAY_BLOCK=1] [SHOT=shot.png] bench/window-cpu-share.sh [build/app/swarodi] [seconds per phase, 30 by default]
set -euo pipefail
if [ "${1:-}" = --inside ]; then
  shift
  program=$1 seconds=$2 piece=$3
  "$program" > "$WORK/program.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  for _ in $(seq 100); do xdotool search --onlyvisible --name '^Swarodi$' > /dev/null 2>&1 && break; sleep 0.1; done
  sleep 1
  # No window manager: the keys go to the window under the pointer, here the editor.
  eval "$(xdotool search --onlyvisible --name '^Swarodi$' getwindowgeometry --shell | tail -6)"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) click 1
  xdotool type --delay 2 "$(cat "$piece")"
  # SHOW_PLAY_BLOCK=1: Show Play Blk checked, so the note box follows the sound.
  [ -n "${SHOW_PLAY_BLOCK:-}" ] && xdotool mousemove $((X + 426)) $((Y + 34)) click 1
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  share() {  # phase name: the process's processor time over the phase, in % of one core
    local before after
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v n="$1" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
      'BEGIN { printf "%-8s %5.1f %% of a core over %d s\n", n, 100 * t / hz / s, s }'
  }
  sleep 2
  share idle
  xdotool key F12
  sleep 2  # past the compile and the device's start
  share playing
  xdotool key alt+u
  sleep 1
  share paused
  xdotool key Escape
  sleep 1
  xdotool key F9
  sleep 2
  share singing
  [ -n "${SHOT:-}" ] && import -window root "$SHOT"
  xdotool key Escape
  exit 0
fi

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/app/swarodi}")
seconds=${2:-30}
export WORK
WORK=$(mktemp -d)
pulse_pid="" reader=""
cleanup() {
  [ -n "$reader" ] && kill "$reader" 2> /dev/null
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2> /dev/null
  [ -n "${KEEP:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT

# A piece longer than the playing phase and its start, at the program's start-up tempo.
python3 -c "print(' '.join(['sa ri ga ma pa da ni Sa |'] * $(( (seconds + 10) / 2 ))))" > "$WORK/piece.txt"

export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/config XDG_CACHE_HOME=$WORK/home/cache
mkdir -p "$HOME"
source "$(cd "$(dirname "$0")/.." && pwd)/tests/audio/private-pulse.sh"
start_private_pulse "$WORK"
cat "$WORK/capture.fifo" > "$WORK/capture.raw" &
reader=$!
pactl set-default-source capture.monitor

ALSA_CONFIG_PATH=$WORK/pulse.conf PULSE_SINK=capture SWARODI_AUDIO=portaudio \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$program" "$seconds" "$WORK/piece.txt"
# The sound really went to the device: the capture holds more than silence.
python3 - "$WORK/capture.raw" << 'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
loud = sum(1 for s in samples if abs(s) > 200)
print(f"heard    {loud / 11025:5.1f} s of sound at the device")
PY
