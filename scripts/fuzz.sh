#!/bin/sh
# make fuzz: runs every fuzz target built in BUILD (default build/fuzz), all
# at once, for SECONDS (default 600) each, each from its seed corpus
# fuzz/corpus/NAME (when there is one) and a working corpus BUILD/corpus/NAME
# that keeps what the runs find (the zeb source target's also gets the example
# programs, examples/**/*.asm). Fails when any target crashes, hangs, leaks or
# runs out of memory (its input is then in BUILD/fuzz-run/NAME/). Prints the runs and the
# coverage of each target.
set -u
build=${1:-build/fuzz}
seconds=${2:-600}
root=$(pwd)
out=$root/$build/fuzz-run
rm -rf "$out"
mkdir -p "$out"
names=""
for bin in "$root/$build"/fuzz/fuzz_*; do
  [ -x "$bin" ] && [ -f "$bin" ] || continue
  name=$(basename "$bin")
  names="$names $name"
  corpus=$root/$build/corpus/$name
  mkdir -p "$corpus" "$out/$name/tmp"
  if [ "$name" = fuzz_zeb_source ]; then
    find "$root/examples" -name '*.asm' -exec cp {} "$corpus/" \;
  fi
  (
    cd "$out/$name" || exit 1
    # the scratch directories of the targets that run korval go here too
    seeds=$root/fuzz/corpus/$name
    [ -d "$seeds" ] || seeds=""
    TMPDIR="$out/$name/tmp" "$bin" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/$name/" "$corpus" ${seeds:+"$seeds"} \
      >log.txt 2>&1
    echo $? >status
  ) &
done
[ -n "$names" ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 2; }
echo "fuzzing$names for $seconds s each"
wait
failed=0
for name in $names; do
  dir=$out/$name
  status=$(cat "$dir/status" 2>/dev/null || echo "?")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log.txt" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$dir/log.txt" | tail -n 1)
  found=$(cd "$dir" && ls crash-* timeout-* leak-* oom-* hang-* slow-unit-* 2>/dev/null | tr '\n' ' ')
  left=$(ls -A "$dir/tmp" 2>/dev/null | wc -l)
  verdict=ok
  if [ "$status" != 0 ] || [ -n "$found" ]; then
    verdict="FAILED (status $status) $found"
    failed=1
  fi
  printf '%-22s runs %-10s %-22s %s\n' "$name" "${runs:-?}" "${cov:-cov: ?}" "$verdict"
  [ "$left" -eq 0 ] || echo "  $left scratch entries left in $dir/tmp"
done
[ $failed -eq 0 ] || echo "logs and failing inputs: $out/NAME/"
exit $failed
