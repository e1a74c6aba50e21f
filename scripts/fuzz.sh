#!/usr/bin/env bash
# Builds the fuzz harnesses (fuzz/) with clang, libFuzzer and the sanitizers
# in ./build-fuzz, then runs each for a given time:
#
#     bash scripts/fuzz.sh [seconds per harness, 600] [harness...]
#
# Harnesses run in fork mode with -rss_limit_mb=1024 -timeout=5, two at a
# time (FUZZ_PARALLEL=n) at normal priority (libFuzzer's -timeout counts wall
# time, so a lowered priority on a busy machine reports false timeouts; set
# FUZZ_NICE to lower it anyway), each on its own working
# corpus (build-fuzz/corpus/<name>, seeded from fuzz/corpus/<name> and the
# kept bad inputs); findings go to build-fuzz/findings/<name>/ and each
# harness's log to build-fuzz/logs/<name>.log. The summary gives every
# harness's executions and its crashes, timeouts and out-of-memory runs;
# the script fails when there is any. A finding is replayed with
# `build-fuzz/fuzz/fuzz_<name> <file>`; once mended, the file joins
# tests/fixtures/bad-inputs/ so that CI replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
bash scripts/fuzz-build.sh

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in build-fuzz/fuzz/fuzz_*; do
    name=$(basename "$f")
    [ "$name" = fuzz_replay ] || harnesses+=("${name#fuzz_}")
  done
fi

run() {
  local name=$1
  local corpus=build-fuzz/corpus/$name findings=build-fuzz/findings/$name
  mkdir -p "$corpus" "$findings" build-fuzz/logs
  cp -n fuzz/corpus/"$name"/* tests/fixtures/bad-inputs/* "$corpus"/ 2>/dev/null || true
  nice -n "${FUZZ_NICE:-0}" build-fuzz/fuzz/fuzz_"$name" -fork=1 -print_funcs=0 -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=5 \
    -artifact_prefix="$findings/" "$corpus" >build-fuzz/logs/"$name".log 2>&1 || true
}

# Each run is one worker process under one parent: FUZZ_PARALLEL runs at once.
parallel=${FUZZ_PARALLEL:-2}
for name in "${harnesses[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run "$name" &
done
wait

failed=0
printf '%-18s %14s %s\n' harness executions "oom/timeout/crash"
for name in "${harnesses[@]}"; do
  # Fork mode's progress lines: "#<executions>: cov: ... oom/timeout/crash: a/b/c ...".
  last=$(grep -E '^#[0-9]+: cov:' build-fuzz/logs/"$name".log | tail -n 1 || true)
  execs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
  faults=$(sed -E 's/.*oom\/timeout\/crash: ([0-9]+\/[0-9]+\/[0-9]+).*/\1/' <<<"$last")
  printf '%-18s %14s %s\n' "$name" "${execs:-?}" "${faults:-?}"
  if [ -z "$last" ] || [ "$faults" != 0/0/0 ] || ls build-fuzz/findings/"$name"/* >/dev/null 2>&1; then
    failed=1
  fi
done
exit $failed
