#!/usr/bin/env bash
# The soak's hang check with stand-in games: one that is slow (its heartbeats further apart
# than the hang time, its CPU time going on) passes; one stopped with SIGSTOP, one blocked and
# one spinning without heartbeats fail as hung. The stand-ins log as the random player does.
# With the modes as arguments ("tracer leak"), its reading of the sanitizer's lines at an exit:
# the leak checker's tracer crashing passes, told; a leak report fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/soak_hang_test.XXXXXX")
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT

# A build folder with a data builder that makes an empty game folder and a game that plays
# FAKE_MODE.
fake_build() {
  local build="$work/build-$1"
  mkdir -p "$build/app" "$build/tools"
  cat > "$build/tools/data_builder" <<'SCRIPT'
#!/usr/bin/env bash
mkdir -p "$2"
SCRIPT
  cat > "$build/app/game" <<SCRIPT
#!/usr/bin/env bash
mode=$1
SCRIPT
  cat >> "$build/app/game" <<'SCRIPT'
frames=${1##*:}
echo "The profile list at ./profiles.data is loaded" >&2
# CPU work for about that many seconds of wall time, however much of it the machine gives.
work_for() { local end=$((SECONDS + $1)); while ((SECONDS < end)); do :; done; }
if [[ $frames == 1 ]]; then echo "Random input: 1 frames ran" >&2; exit 0; fi
echo "Random input: frame 10" >&2
case $mode in
  slow)
    for beat in 20 30; do work_for 4; echo "Random input: frame $beat" >&2; done ;;
  stop) kill -STOP $$ ;;
  block) exec sleep 600 ;;
  spin) while :; do :; done ;;
esac
echo "Random input: $frames frames ran" >&2
case $mode in
  tracer)
    echo "Tracer caught signal 11: addr=0x1550 pc=0x7eff89ce80f0 sp=0x7eff76ce1d10" >&2
    echo "==$$==LeakSanitizer has encountered a fatal error." >&2
    echo "==$$==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)" >&2
    exit 1 ;;
  leak)
    echo "==$$==ERROR: LeakSanitizer: detected memory leaks" >&2
    exit 23 ;;
esac
SCRIPT
  chmod +x "$build/tools/data_builder" "$build/app/game"
  echo "$build"
}

# soak MODE: runs the soak on the stand-in, its output in $work/MODE.txt, its status echoed.
soak() {
  local status=0
  SOAK_BUILD=$(fake_build "$1") SOAK_HANG_SECONDS=2 SOAK_BUSY_SECONDS=6 SOAK_START_SECONDS=6 \
    TMPDIR="$work" bash "$root/scripts/soak.sh" 30 > "$work/$1.txt" 2>&1 || status=$?
  echo "$status"
}

modes=(slow stop block spin)
(($#)) && modes=("$@")
failed=0
for mode in "${modes[@]}"; do
  soak "$mode" > "$work/$mode.status" &
done
wait
for mode in "${modes[@]}"; do
  status=$(cat "$work/$mode.status")
  if [[ $mode == slow ]]; then
    expected="passed"
    [[ $status == 0 ]] && grep -q "soak: passed" "$work/$mode.txt" && continue
  elif [[ $mode == tracer ]]; then
    expected="passed, telling that process 1 had no leak check"
    [[ $status == 0 ]] && grep -q "soak: process 1: no leak check" "$work/$mode.txt" &&
      grep -q "soak: passed: 30 frames in 1 processes (1 without a leak check)" "$work/$mode.txt" &&
      continue
  elif [[ $mode == leak ]]; then
    expected="failed on the report"
    [[ $status == 1 ]] && grep -q "FAILED: a sanitizer report" "$work/$mode.txt" && continue
  else
    expected="hung"
    [[ $status == 1 ]] && grep -q "process 1 hung" "$work/$mode.txt" && continue
  fi
  echo "soak_hang_test: the $mode stand-in should have $expected; the soak said:" >&2
  cat "$work/$mode.txt" >&2
  failed=1
done
exit "$failed"
