#!/usr/bin/env bash
# The loopback calibration through PortAudio on a private PulseAudio server whose source is its
# sink's monitor: the clicks come back, and three measures agree.
set -euo pipefail
calibrate=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pulse_pid=""
cleanup() { [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
if ! command -v pulseaudio > /dev/null; then
  echo "no pulseaudio: real loopback check skipped"
  exit 0
fi
source "$here/private-pulse.sh"
start_private_pulse "$work"
cat "$work/capture.fifo" > /dev/null &
drain=$!
pactl set-default-sink capture
pactl set-default-source capture.monitor
for run in 1 2 3; do
  ALSA_CONFIG_PATH=$work/pulse.conf "$calibrate" >> "$work/measures.json"
done
kill "$drain" 2>/dev/null || true
python3 - "$work/measures.json" <<'PY'
import json, sys
measures = [json.loads(line) for line in open(sys.argv[1])]
extra = [m["extraMs"] for m in measures]
print("unreported delay (ms):", extra, "input latency (ms):", [m["inputLatencyMs"] for m in measures])
assert all(m["heard"] == 6 for m in measures), measures
assert all(abs(e) < 400 for e in extra), extra
assert max(extra) - min(extra) < 15, extra
PY
