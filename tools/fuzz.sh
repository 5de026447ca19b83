#!/usr/bin/env bash
# Runs every libFuzzer target (or those named) for a fixed time each, from its seeds in tests/fuzz/corpus, and
# prints what each did: executions, executions a second, inputs that reached new code, and findings. New
# inputs go to build/fuzz/corpus/<reader>, findings to build/fuzz/findings. Builds the fuzz preset (clang, every
# part of the core instrumented) first and installs clang's runtime where it is missing.
# Usage: tools/fuzz.sh [seconds per target, default 60] [reader...]; JOBS=2 runs two targets at a time.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 [seconds per target] [reader...]" >&2; exit 2; }
readers=("$@")
if ((${#readers[@]} == 0)); then
  mapfile -t readers < <(find tests/fuzz -maxdepth 1 -name '*_fuzz.cpp' -printf '%f\n' | sed 's/_fuzz\.cpp$//' | sort)
fi

tools/setup.sh clang libclang-rt-dev || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz --target "${readers[@]/%/_fuzzer}" || exit 1

out=build/fuzz
mkdir -p "$out/findings"

# run_target READER: the target for the given time; its log in build/fuzz/<reader>.log.
run_target() {
  local reader=$1 corpus="$out/corpus/$1"
  mkdir -p "$corpus"
  "$out/tests/fuzz/${reader}_fuzzer" "$corpus" "tests/fuzz/corpus/$reader" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$out/findings/$reader-" -rss_limit_mb=4096 >"$out/$reader.log" 2>&1
}
export -f run_target
export seconds out
printf '%s\n' "${readers[@]}" | xargs -P "${JOBS:-1}" -I{} bash -c 'run_target {}'

# final_stat NAME LOG: a figure of libFuzzer's final statistics.
final_stat() { awk -v name="stat::$1:" '$1 == name { print $2 }' "$2"; }

findings=0
printf '%-18s %8s %14s %10s %9s %8s\n' reader seconds executions "per second" "new units" findings
for reader in "${readers[@]}"; do
  log="$out/$reader.log"
  found=$(find "$out/findings" -name "$reader-*" | wc -l)
  findings=$((findings + found))
  printf '%-18s %8s %14s %10s %9s %8s\n' "$reader" "$seconds" "$(final_stat number_of_executed_units "$log")" \
    "$(final_stat average_exec_per_sec "$log")" "$(final_stat new_units_added "$log")" "$found"
  if ((found > 0)); then
    grep -E '^(==[0-9]+==ERROR|SUMMARY|[A-Z][a-z]+[A-Za-z ]*: )' "$log" | grep -v '^INFO:' | head -5 | sed 's/^/    /'
  fi
done
((findings == 0)) || { echo "$findings finding(s) in $out/findings" >&2; exit 1; }
