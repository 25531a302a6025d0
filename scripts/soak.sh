#!/usr/bin/env bash
# A long run of the sample game with a random player, headless, in the sanitizer build:
#   bash scripts/soak.sh [frames]          (default 100000)
# The frames are played by several game processes, one after another over one data folder.
# Most of them are killed with SIGKILL, right after the game has written a player's file and
# is replacing the old one, or at a random frame; the next start must load the player list and
# the player's saved game again. The random player logs a heartbeat every 10 frames. Fails on
# a sanitizer report, a leak at a clean exit, an exit code other than 0, a hang or a player's
# file that no longer loads; a crash of the leak checker's own tracer at an exit is told and
# counted instead.
# A hang is told from slowness by the process's CPU time (all its threads): a process that
# waits for a heartbeat while its CPU time stands still (less than a twentieth of a second per
# second over SOAK_HANG_SECONDS: stopped, blocked, deadlocked) has hung, and so has one that
# spends SOAK_BUSY_SECONDS of CPU time without a heartbeat (spinning); a process slowed by a
# loaded machine goes on, however long its frames take.
# Environment: SOAK_SEED (default 1, the same run every time; any other number, or "random",
# for another run), SOAK_BUILD (the build folder, default build/test), SOAK_HANG_SECONDS
# (default 10), SOAK_BUSY_SECONDS (default 60; SOAK_START_SECONDS, default 120, before the
# first heartbeat of a start), SOAK_KEEP=1 keeps the run's folder also when it passes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-100000}
seed=${SOAK_SEED:-1}
[[ $seed == random ]] && seed=$(( $(date +%s) % 1000000 ))
build=${SOAK_BUILD:-$root/build/test}
hang=${SOAK_HANG_SECONDS:-10}
busy=${SOAK_BUSY_SECONDS:-60}
start_allowance=${SOAK_START_SECONDS:-120}
game="$build/app/game"
builder="$build/tools/data_builder"
for program in "$game" "$builder"; do
  [[ -x $program ]] || { echo "soak: $program is missing; build $build first" >&2; exit 2; }
done

run=$(mktemp -d "${TMPDIR:-/tmp}/soak.XXXXXX")
players="$run/data/Quenby's games/lk4"
"$builder" "$root/demo" "$run/game" > "$run/data_builder.txt"
# A copy of the game plays, so that a rebuild during a long run does not change it.
cp "$game" "$run/game/game"
game="$run/game/game"
export XDG_DATA_HOME="$run/data" XDG_RUNTIME_DIR="$run" HOME="$run"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2}
# UBSan already stops at its first report (the build does not let it recover); LeakSanitizer
# runs at every clean exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
source "$root/scripts/sanitizer_options.sh"

# The random player logs a heartbeat every this many frames.
beat_frames=10

# The driver's own generator, apart from the game's and the player's.
RANDOM=$seed
echo "soak: seed $seed, $frames frames, in $run"

fail() {
  echo "soak: FAILED: $1" >&2
  [[ -n ${2:-} && -f $2 ]] && { echo "--- the end of $2:" >&2; tail -n 60 "$2" >&2; }
  echo "soak: the run's folder is kept: $run" >&2
  exit 1
}

count() { grep -c -- "$1" "$2" || true; }

# LeakSanitizer's own tracer now and then crashes at a clean exit, also with the option of
# scripts/sanitizer_options.sh that makes it rare: the process ends with the runtime's error code
# and its leak check was never made. That is no fault of the game: it is counted and told, not
# failed. Any other sanitizer line still fails the run.
tracer_lines='^Tracer caught signal|^==[0-9]+==(LeakSanitizer has encountered a fatal error|HINT: )'
unchecked=0
# check_reports LOG WHO: fails on a sanitizer report in LOG; true when the tracer crashed instead.
check_reports() {
  if grep -q "^Tracer caught signal" "$1" &&
    ! grep -vE "$tracer_lines" "$1" | grep -qE "Sanitizer|runtime error:"; then
    unchecked=$((unchecked + 1))
    echo "soak: $2: no leak check, as LeakSanitizer's own tracer crashed at the exit"
    return 0
  fi
  if grep -qE "Sanitizer|runtime error:" "$1"; then fail "a sanitizer report" "$1"; fi
  return 1
}

# The CPU time of a process and all its threads, in clock ticks (utime + stime of
# /proc/<pid>/stat, whose fields after the name in brackets start with the third).
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() {
  local stat fields
  # A process that has just ended has no file left to read: that is no error.
  { stat=$(< "/proc/$1/stat"); } 2> /dev/null || { echo 0; return; }
  read -ra fields <<< "${stat##*) }"
  echo $((fields[11] + fields[12]))
}
# Wall time in microseconds.
now_us() { echo "${EPOCHREALTIME/./}"; }

# Checks what a start said about the player's files it found on the disk: the game's own
# loading code is the judge, and it keeps a damaged file aside with a warning.
check_loaded() {
  local log=$1 had_list=$2
  if grep -q "is damaged" "$log"; then fail "a player's file no longer loads" "$log"; fi
  if [[ $had_list == 1 ]] && ! grep -q "The profile list .* is loaded" "$log"; then
    fail "the player list was not loaded" "$log"
  fi
}

done_frames=0
segment=0
started=$SECONDS
while (( done_frames < frames )); do
  segment=$((segment + 1))
  left=$((frames - done_frames))
  length=$((1500 + RANDOM % 2500))
  (( length > left )) && length=$left
  # The last process ends by itself, so the run ends with a leak check.
  kill_mode=none
  if (( length < left )); then
    case $((RANDOM % 10)) in
      0 | 1 | 2 | 3 | 4) kill_mode=save ;;
      5 | 6 | 7) kill_mode=frame ;;
    esac
  fi
  saves_before_kill=$((1 + RANDOM % 4))
  kill_heartbeat=$((1 + RANDOM % (length / beat_frames + 1)))
  had_list=0
  [[ -f $players/profiles.data ]] && had_list=1
  log="$run/segment-$segment.txt"
  (cd "$run/game" && exec "$game" "--random-input=$((seed * 1000 + segment)):$length") \
    2> "$log" &
  pid=$!
  last_beat=0
  beat_time=$(now_us)
  # The CPU time spent since the last heartbeat, and since the latest moment it moved on by a
  # twentieth of the hang time: a process that has not done that within the hang time stands
  # still.
  beat_cpu=0
  moved_cpu=0
  moved_time=$beat_time
  budget=$start_allowance
  killed=0
  while kill -0 "$pid" 2> /dev/null; do
    sleep 0.05
    cpu=$(cpu_ticks "$pid")
    time=$(now_us)
    beats=$(count "Random input: frame " "$log")
    beat=0
    if (( beats != last_beat )); then
      beat=1
      last_beat=$beats
      beat_time=$time
      beat_cpu=$cpu
      budget=$busy
    fi
    if (( beat || (cpu - moved_cpu) * 20 >= hang * ticks_per_second )); then
      moved_cpu=$cpu
      moved_time=$time
    fi
    if (( killed == 0 )); then
      if [[ $kill_mode == save ]] &&
        (( $(count "Random input: saving" "$log") >= saves_before_kill )); then
        kill -KILL "$pid" 2> /dev/null || true
        killed=1
      elif [[ $kill_mode == frame ]] && (( beats >= kill_heartbeat )); then
        sleep "0.$((RANDOM % 10))"
        kill -KILL "$pid" 2> /dev/null || true
        killed=1
      fi
    fi
    waited=$(( (time - beat_time) / 1000000 ))
    how=
    if (( time - moved_time >= hang * 1000000 )); then
      how="its CPU time stood still for $hang seconds"
    elif (( cpu - beat_cpu >= budget * ticks_per_second )); then
      how="it spent $(( (cpu - beat_cpu) / ticks_per_second )) seconds of CPU time"
    fi
    if [[ -n $how ]] && kill -0 "$pid" 2> /dev/null; then
      # Where every thread stands tells a stall from a deadlock.
      if command -v gdb > /dev/null; then
        gdb -p "$pid" -batch -ex "thread apply all bt 30" > "$run/hang-$segment.txt" 2>&1 || true
        echo "soak: the threads of the hung process are in $run/hang-$segment.txt" >&2
      fi
      kill -KILL "$pid" 2> /dev/null || true
      wait "$pid" 2> /dev/null || true
      fail "process $segment hung: no heartbeat for $waited seconds after $((beats * beat_frames)) frames, and $how" "$log"
    fi
  done
  status=0
  wait "$pid" 2> /dev/null || status=$?
  if check_reports "$log" "process $segment"; then status=0; fi
  check_loaded "$log" "$had_list"
  ran=$(sed -n 's/.*Random input: \([0-9]*\) frames ran.*/\1/p' "$log" | tail -n 1)
  # A process that ended by itself just before its kill went out gives its own exit code.
  if (( killed == 1 && status == 137 )); then
    ran=$(( $(count "Random input: frame " "$log") * beat_frames ))
    how="killed ($kill_mode)"
  else
    (( status == 0 )) || fail "process $segment ended with exit code $status" "$log"
    [[ -n $ran ]] || fail "process $segment did not say how many frames ran" "$log"
    how="ended"
  fi
  done_frames=$((done_frames + ran))
  echo "soak: process $segment: $ran of $length frames, $how; $done_frames frames in $((SECONDS - started)) s"
done

# The files the last process left load once more.
log="$run/final-start.txt"
status=0
(cd "$run/game" && exec "$game" "--random-input=$seed:1") 2> "$log" || status=$?
if check_reports "$log" "the last start"; then status=0; fi
(( status == 0 )) || fail "the last start ended with an error" "$log"
check_loaded "$log" 1
unchecked_note=
(( unchecked == 0 )) || unchecked_note=" ($unchecked without a leak check)"
echo "soak: passed: $done_frames frames in $segment processes$unchecked_note," \
  "$((SECONDS - started)) s"
[[ ${SOAK_KEEP:-0} == 1 ]] || rm -rf "$run"
