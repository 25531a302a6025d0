#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build/fuzz, makes their seed corpora from the sample game's
# data and the tests' fixtures, and runs every target for FUZZ_SECONDS from its corpus. Any
# crash, sanitizer report, hang (an input taking over FUZZ_TIMEOUT seconds) or allocation over
# FUZZ_RSS_MB fails the run; the inputs that did it are kept in build/fuzz/findings.
#
#   scripts/fuzz.sh                  every target, 20 s each
#   FUZZ_SECONDS=3600 FUZZ_SEED=0 scripts/fuzz.sh fuzz_model fuzz_ogg
#                                    the named targets only, an hour each, each run with a
#                                    seed of its own (the default seed 1 repeats the run)
#   FUZZ_WORKERS=4 ...               four processes a target, sharing its corpus (a slow
#                                    target's long run on several processors)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-20}
timeout=${FUZZ_TIMEOUT:-10}
rss_mb=${FUZZ_RSS_MB:-256}
# A fixed seed makes the short run repeat itself, so CI fails on the inputs a developer's run of
# the same commit meets too; a long run picks its own.
fuzz_seed=${FUZZ_SEED:-1}
workers=${FUZZ_WORKERS:-1}
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
build="$root/build/fuzz"
test_build="$root/build/test"

"$root/scripts/install-deps.sh"
# The fuzz build's own compilers: Debian's clang with its sanitizer and libFuzzer runtimes.
"$root/scripts/install-deps.sh" "$root/scripts/fuzz-packages.txt"

source "$root/scripts/compiler_cache.sh"
# -O1 with line tables: fast enough to fuzz, quick to build, and every report names its line.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
  -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF "${launcher[@]}" > /dev/null
nice -n 10 cmake --build "$build" --target fuzz_all -j "$jobs"

# The sample game's data, as folders and as packs, as the test build makes them (its demo_data
# target; scripts/test.sh has built it already in CI); the packs' entries are taken out here.
if [[ ! -f "$test_build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$test_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
    "${launcher[@]}" > /dev/null
fi
nice -n 10 cmake --build "$test_build" --target demo_data -j "$jobs"
game_data="$test_build/game"
packs="$test_build/packs"
entries="$build/sample_entries"
rm -rf "$entries"
for pack in "$packs"/*; do
  [[ -f "$pack" ]] || continue
  case "$pack" in *.txt | *.xml) continue ;; esac
  "$build/fuzz/fuzz_pack_seeds" "$pack" "$entries"
done

seeds="$build/seeds"
rm -rf "$seeds"
# seed TARGET FIND-ARGUMENTS...: copies the matching files below the sample data, the test
# fixtures and fuzz/seeds/<TARGET without fuzz_> into the target's seed folder.
seed() {
  local target=$1
  shift
  mkdir -p "$seeds/$target"
  find "$game_data" "$packs" "$entries" "$root/tests" "$root/demo" -type f \( "$@" \) \
    -size -1024k \
    -exec cp -t "$seeds/$target" --backup=numbered {} + 2> /dev/null || true
  local own="$root/fuzz/seeds/${target#fuzz_}"
  if [[ -d "$own" ]]; then
    cp -t "$seeds/$target" "$own"/*
  fi
}
seed fuzz_xml_document -name '*.xml' -o -name '*.resource'
seed fuzz_resource_list -name '*.resource'
seed fuzz_scene_xml -name '*.resource'
seed fuzz_font_xml -name 'font*.resource'
seed fuzz_text_xml -name 'strings*.xml' -o -path '*/localization/*.xml'
seed fuzz_pack_index -path "$packs/*" ! -name '*.txt' ! -name '*.xml'
seed fuzz_zlib_blob -path "$entries/method_*"
seed fuzz_text_table -path "$entries/text_resource/*"
seed fuzz_compiled_scene -path "$entries/scene_resource/*"
seed fuzz_font -path "$entries/font/*"
seed fuzz_motion_keys -name '*.motion'
seed fuzz_model -name '*.model'
seed fuzz_particle -name '*.psys'
seed fuzz_wav -name '*.wav'
seed fuzz_ogg -name '*.ogg'
seed fuzz_image -name '*.png' -o -name '*.jpg' -o -name '*.tga' -o -name '*.bmp' -o -name '*.dds'
seed fuzz_dds -name '*.dds'
seed fuzz_alpha_image -name '*.aimg'
seed fuzz_cursor -name '*.cur'
seed fuzz_profile_list -false
seed fuzz_progress_body -false
seed fuzz_skull_config -name 'skull_config*.xml'
# The courtyard's command trees as the location saves them, in the tree the target loads into.
seed fuzz_command_state -false
"$build/fuzz/fuzz_command_state_seeds" "$root/demo/data/locations/location1.xml" \
  "$seeds/fuzz_command_state"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for program in "$build"/fuzz/fuzz_*; do
    name=$(basename "$program")
    [[ -x "$program" && "$name" != *_seeds ]] && targets+=("$name")
  done
fi

# Freed memory waits in AddressSanitizer's quarantine, which counts towards the memory limit;
# a small one keeps the limit about what the readers hold.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
findings="$build/findings"
mkdir -p "$findings" "$build/logs"
# The targets that read a file write each input to a temporary folder first; in memory that
# costs no disk writes.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi
# max_len TARGET: the longest input the target's mutations make. The seeds taken whole from
# the sample game are far longer than the structures their readers parse, and every mutation
# of a long input costs its whole length; a seed beyond the limit is cut to it. Each limit
# holds a whole header with room for data after it: a picture's headers, tables and palette;
# an Ogg file's three header pages and its first audio page; a font table of 170 glyphs; a
# resource list or scene of a few dozen elements; a pack's table with entries in the file.
max_len() {
  case "$1" in
    fuzz_font | fuzz_font_xml | fuzz_image | fuzz_zlib_blob) echo 4096 ;;
    fuzz_ogg | fuzz_resource_list | fuzz_scene_xml | fuzz_xml_document | fuzz_text_xml) echo 8192 ;;
    fuzz_compiled_scene | fuzz_alpha_image) echo 8192 ;;
    fuzz_pack_index) echo 16384 ;;
    *) echo 0 ;;
  esac
}
# log_of TARGET WORKER: where that process of the target logs (the first: <target>.log).
log_of() {
  if (($2 == 1)); then echo "$build/logs/$1.log"; else echo "$build/logs/$1.$2.log"; fi
}
# fuzz_one TARGET WORKER: one process's timed run of the target from its corpus; its log tells
# how it ended. The processes of a target share the corpus folder, and each takes in what the
# others add to it; each has a seed of its own.
fuzz_one() {
  local target=$1 worker=$2 corpus="$build/corpus/$1" log
  log=$(log_of "$1" "$2")
  local seed=0
  ((fuzz_seed == 0)) || seed=$((fuzz_seed + worker - 1))
  mkdir -p "$corpus" "$seeds/$target"
  local limit=()
  if (($(max_len "$target") > 0)); then limit=(-max_len="$(max_len "$target")"); fi
  # The first folder takes the new inputs the run finds; the seeds are read only. A picture
  # that decodes to a large one takes a thousand times as long as a small one; weighting the
  # inputs by their time keeps the run on the many quick ones without leaving the large out.
  local status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout="$timeout" "${limit[@]}" \
    -entropic_scale_per_exec_time=1 \
    -rss_limit_mb="$rss_mb" -malloc_limit_mb="$rss_mb" -seed="$seed" -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$corpus" "$seeds/$target" > "$log" 2>&1 || status=$?
  echo "$status" > "$log.status"
}
# The targets run side by side, one process per processor, so the step takes the time of a few.
slots=${FUZZ_JOBS:-$(nproc)}
for target in "${targets[@]}"; do
  for ((worker = 1; worker <= workers; ++worker)); do
    while (($(jobs -rp | wc -l) >= slots)); do wait -n || true; done
    rm -f "$(log_of "$target" "$worker").status"
    fuzz_one "$target" "$worker" &
  done
done
wait
failed=()
for target in "${targets[@]}"; do
  runs=0
  bad=()
  for ((worker = 1; worker <= workers; ++worker)); do
    log=$(log_of "$target" "$worker")
    if [[ "$(cat "$log.status" 2> /dev/null)" == 0 ]]; then
      counted=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
      runs=$((runs + ${counted:-0}))
    else
      bad+=("$log")
    fi
  done
  if ((${#bad[@]} == 0)); then
    echo "fuzz: $target: $runs runs, no finding"
    continue
  fi
  for log in "${bad[@]}"; do
    echo "fuzz: $target FAILED (log: $log, inputs: $findings/$target-*)" >&2
    grep -m 5 -E 'ERROR|runtime error|SUMMARY|timeout|out-of-memory' "$log" >&2 || tail -20 "$log" >&2
  done
  failed+=("$target")
done
if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]}" >&2
  exit 1
fi
