# Sourced: starts a PulseAudio server of our own with a pipe sink "capture" in the program's
# format, so what is played can be read back unaltered. start_private_pulse DIR sets pulse_pid
# and writes DIR/pulse.conf, an ALSA configuration that routes the default device to it; the
# sink's samples arrive in the FIFO DIR/capture.fifo. The caller kills pulse_pid when done.
start_private_pulse() {
  local dir=$1
  export XDG_RUNTIME_DIR=$dir/run PULSE_STATE_PATH=$dir/state
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=yes --system=false --exit-idle-time=-1 -n \
    --load="module-native-protocol-unix auth-anonymous=1" \
    --load="module-pipe-sink sink_name=capture file=$dir/capture.fifo format=s16le rate=11025 channels=1 use_system_clock_for_timing=yes" \
    --log-target=file:"$dir/pulse.log"
  for _ in $(seq 50); do pactl info > /dev/null 2>&1 && break; sleep 0.1; done
  pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
  printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' > "$dir/pulse.conf"
}
