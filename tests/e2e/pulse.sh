# Sourced by the scripts that listen to a program: a private PulseAudio server whose only sink
# plays into nothing, and recordings of what it plays. Nothing here touches the user's own
# sound server, configuration or home: everything lives in one private folder.
#
#   startpulse              starts the server (48 kHz stereo null sink "quarnix", without
#                           rewinds unless pulserewinds=1 is set: see below), waits until
#                           it answers (30 s at most) and exports PULSE_SERVER, PULSE_CONFIG,
#                           PULSE_CLIENTCONFIG (autospawn off), PULSE_RUNTIME_PATH,
#                           PULSE_STATE_PATH, PULSE_COOKIE, HOME, XDG_CONFIG_HOME and
#                           XDG_RUNTIME_DIR, all in the private folder; sets pulsepid, pulsedir,
#                           pulsesink and pulsemonitor
#   stoppulse               ends it and waits until it has gone
#   killpulse               kills it with SIGKILL, as a server that dies: its socket stays
#                           behind, so clients get "connection refused"
#   startstuckpulse         a server that takes connections and reads, but never answers;
#                           exports PULSE_SERVER (and the private folders, as startpulse);
#                           sets stuckpid. stopstuckpulse ends it
#   startrecording <wav> [ms]
#                           records the sink's monitor into <wav> (48 kHz, stereo, 16-bit),
#                           written as it comes so it can be read meanwhile; returns once the
#                           first audio has arrived (30 s at most); sets recordpid, parecpid
#   stoprecording           ends it; prints, and sets recordstart to, the CLOCK_MONOTONIC time
#                           in ns of the recording's first sample (call it in this shell, not
#                           in $(...), and read recordstart: a subshell's clean-up is lost)
#   recordingms <ns>        ms into the recording of a CLOCK_MONOTONIC time in ns (during or
#                           after the recording, with <wav>.t0 in place)
#   monotonicns             CLOCK_MONOTONIC now, in ns (what the X input helpers print too)
#   pulsecleanup            ends all of the above; for the caller's EXIT trap
#
# How the recording is placed in time: the null sink hands its monitor each 5 ms block as it
# mixes it, and the block reaches the recorder a fraction of a millisecond later;
# pulserecord.py keeps, over every read, the least of (time the read returned - duration of the
# frames before it): sample 0's time as the sink mixed it. The sink mixes up to a block ahead
# of the time it states a sample plays, so sounds are placed some 3 to 5 ms before the
# server's own play times (steady within a recording); pulseclick.py measures that, and
# bench/soundlatency.sh subtracts it. The sink, the recorder and the X helpers all read
# CLOCK_MONOTONIC. pulse_harness checks the placing with sounds played at known times.
pulselib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The private folders every client here uses. The daemon and its clients find nothing of the
# user's: no config (PULSE_CONFIG, PULSE_CLIENTCONFIG, HOME, XDG_CONFIG_HOME), no runtime
# folder, and autospawn is off, so a client never starts a server of its own.
pulseprivate() {
  pulsedir=${pulsedir:-$(mktemp -d)}
  mkdir -p "$pulsedir/home" "$pulsedir/config" "$pulsedir/runtime/pulse" "$pulsedir/state"
  chmod 700 "$pulsedir/runtime" "$pulsedir/runtime/pulse"
  # Audio goes over the socket, not shared memory: here PulseAudio 16's memfd blocks now and
  # then failed to register between a client and the server, and a server once aborted then.
  printf '%s\n' 'autospawn = no' 'enable-shm = no' 'enable-memfd = no' >"$pulsedir/client.conf"
  # A 48 kHz server: the sink and the recording then take a player's 48 kHz sound unchanged.
  printf '%s\n' 'default-sample-format = s16le' 'default-sample-rate = 48000' \
    'alternate-sample-rate = 48000' 'default-sample-channels = 2' 'realtime-scheduling = no' \
    'high-priority = no' 'flat-volumes = no' 'enable-shm = no' 'enable-memfd = no' \
    >"$pulsedir/daemon.conf"
  export PULSE_CONFIG=$pulsedir/daemon.conf PULSE_CLIENTCONFIG=$pulsedir/client.conf
  export PULSE_RUNTIME_PATH=$pulsedir/runtime/pulse PULSE_STATE_PATH=$pulsedir/state
  export PULSE_COOKIE=$pulsedir/cookie
  export HOME=$pulsedir/home XDG_CONFIG_HOME=$pulsedir/config XDG_RUNTIME_DIR=$pulsedir/runtime
}

startpulse() {
  pulseprivate
  pulsesink=quarnix pulsemonitor=quarnix.monitor
  rm -f "$pulsedir/native"
  # Root is allowed (with a warning) outside system mode. No D-Bus, no X: the daemon would
  # otherwise reach for the session bus, or start one for the X display. No rewinds: the
  # monitor keeps what the sink first mixed, so with rewinds a new stream's first block, mixed
  # again over the silence already handed on, would be missing from the recording. With
  # pulserewinds=1 the sink rewinds as PulseAudio's sinks do by default, for a player that
  # behaves differently then.
  local rewinds=" norewinds=1"
  [ "${pulserewinds:-0}" = 1 ] && rewinds=
  env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$pulsedir/nobus" \
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$pulsedir/nobus" \
    pulseaudio -n --daemonize=no --system=no --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --realtime=no --high-priority=no --no-cpu-limit --log-target=stderr \
    -L "module-null-sink sink_name=$pulsesink rate=48000 channels=2$rewinds" \
    -L "module-native-protocol-unix socket=$pulsedir/native auth-anonymous=1" \
    >"$pulsedir/server.log" 2>&1 &
  pulsepid=$!
  export PULSE_SERVER=unix:$pulsedir/native
  for _ in $(seq 300); do
    if ! kill -0 "$pulsepid" 2>/dev/null; then
      echo "FAIL: the private PulseAudio server ended at start:" >&2
      cat "$pulsedir/server.log" >&2
      return 1
    fi
    timeout 5 pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAIL: the private PulseAudio server did not answer in 30 s:" >&2
  cat "$pulsedir/server.log" >&2
  return 1
}

# waitgone <pid>: until the process has ended, 30 s at most.
waitgone() {
  for _ in $(seq 300); do
    kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  echo "FAIL: process $1 did not end in 30 s" >&2
  return 1
}

stoppulse() {
  ownjob "${pulsepid:-}" && kill "$pulsepid" 2>/dev/null && waitgone "$pulsepid"
  pulsepid=
}

killpulse() {
  # SIGKILL ends it at once; waited for quietly, so that the shell has nothing to say about it.
  ownjob "${pulsepid:-}" && kill -9 "$pulsepid" 2>/dev/null && { wait "$pulsepid" || true; } 2>/dev/null
  pulsepid=
}

startstuckpulse() {
  pulseprivate
  rm -f "$pulsedir/stuck"
  # Accepts every connection and reads what comes, answering nothing and closing nothing.
  python3 -c '
import socket, sys, selectors
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(16)
watch = selectors.DefaultSelector()
watch.register(server, selectors.EVENT_READ)
while True:
    for key, _ in watch.select():
        if key.fileobj is server:
            client, _ = server.accept()
            watch.register(client, selectors.EVENT_READ)
        elif not key.fileobj.recv(65536):
            watch.unregister(key.fileobj)
' "$pulsedir/stuck" &
  stuckpid=$!
  export PULSE_SERVER=unix:$pulsedir/stuck
  for _ in $(seq 300); do
    [ -S "$pulsedir/stuck" ] && return 0
    kill -0 "$stuckpid" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the stuck server did not start" >&2
  return 1
}

stopstuckpulse() {
  ownjob "${stuckpid:-}" && kill "$stuckpid" 2>/dev/null && waitgone "$stuckpid"
  stuckpid=
}

startrecording() {
  recordwav=$1
  rm -f "$recordwav" "$recordwav.live" "$recordwav.t0" "$pulsedir/recording"
  # Through a named pipe, so that both ends have a pid of their own to end them by.
  mkfifo "$pulsedir/recording"
  python3 "$pulselib/pulserecord.py" "$recordwav" 48000 2 <"$pulsedir/recording" &
  recordpid=$!
  # 5 ms blocks unless asked: the sink then mixes, and hands on, 5 ms at a time (it takes the
  # least latency any of its streams asks for).
  parec --raw --format=s16le --rate=48000 --channels=2 --latency-msec="${2:-5}" \
    --device="$pulsemonitor" >"$pulsedir/recording" 2>"$pulsedir/parec.log" &
  parecpid=$!
  for _ in $(seq 300); do
    [ -e "$recordwav.live" ] && [ -s "$recordwav.t0" ] && return 0
    kill -0 "$recordpid" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the recording did not start:" >&2
  cat "$pulsedir/parec.log" >&2
  return 1
}

# Ends parec; the recorder then reads to the end and finishes the file. Also after the server
# has gone, which has ended parec already.
stoprecording() {
  [ -n "${recordpid:-}" ] || return 0
  ownjob "$parecpid" && kill "$parecpid" 2>/dev/null && waitgone "$parecpid"
  ownjob "$recordpid" && waitgone "$recordpid"
  recordpid= parecpid=
  recordstart=$(cat "$recordwav.t0")
  echo "$recordstart"
}

recordingms() {
  awk -v at="$1" -v t0="$(cat "$recordwav.t0")" 'BEGIN { printf "%.2f\n", (at - t0) / 1e6 }'
}

monotonicns() {
  python3 -c 'import time; print(time.monotonic_ns())'
}

# ownjob <pid>: whether it is still a running job of this shell. A pid noted here may have been
# ended and reaped since (by a function run in a subshell, say), and then belong to anyone.
ownjob() {
  [ -n "$1" ] && jobs -p | grep -qx -- "$1"
}

pulsecleanup() {
  # Each on its own: one already gone must not keep the others running.
  ! ownjob "${parecpid:-}" || kill "$parecpid" 2>/dev/null || true
  ! ownjob "${recordpid:-}" || kill "$recordpid" 2>/dev/null || true
  ! ownjob "${stuckpid:-}" || kill "$stuckpid" 2>/dev/null || true
  # Waited for, so that the shell has nothing to say about it.
  ! ownjob "${pulsepid:-}" || { kill -9 "$pulsepid" && wait "$pulsepid"; } 2>/dev/null || true
  [ -z "${pulsedir:-}" ] || rm -rf "$pulsedir"
  parecpid= recordpid= stuckpid= pulsepid= pulsedir=
  return 0
}
