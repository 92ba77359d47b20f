#!/bin/sh
# Checks of the fuzz harnesses themselves, run by CTest:
#   harness_test.sh hang TARGET [ARGS...]  every run of the command-line
#       target counts as a hang (a timeout of 0 ms): it must end with the
#       status of a crash, report once, and write its input to hang-HASH in
#       the -artifact_prefix folder.
#   harness_test.sh wait TARGET [ARGS...]  switches whose key script traces
#       into a WAI, with the hooks on and off, must end at once.
# In both, the scratch directories the targets make (in TMPDIR) must be gone
# once the target has ended. ARGS come before the input file (the count of
# mutated runs for the driver that stands in for libFuzzer).
set -u
mode=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp" "$work/artifacts"
fail() {
  echo "FAIL: $*"
  sed -n '1,40p' "$work/log" 2>/dev/null
  exit 1
}

# The scratch directories are removed by a process that sees the target end.
scratch_gone() {
  n=0
  while [ -n "$(ls -A "$work/tmp")" ]; do
    n=$((n + 1))
    [ $n -gt 50 ] && fail "scratch directory left behind: $(ls -A "$work/tmp")"
    sleep 0.1
  done
}

case $mode in
hang)
  # start-up 0, session 0 ("G 100"), then sixty listings of all memory:
  # long enough for several ticks of the target's 20 ms timer
  printf '\000\000\000' >"$work/input"
  i=0
  while [ $i -lt 60 ]; do
    printf 'D 0 FFFF\r' >>"$work/input"
    i=$((i + 1))
  done
  KORVAL_FUZZ_TIMEOUT_MS=0 TMPDIR="$work/tmp" "$@" -artifact_prefix="$work/artifacts/" \
    "$work/input" >"$work/log" 2>&1
  status=$?
  [ $status -eq 77 ] || fail "status $status, not 77"
  [ "$(grep -c '^==== korval fuzz: hang' "$work/log")" -eq 1 ] || fail "not one hang report"
  set -- "$work"/artifacts/hang-*
  [ $# -eq 1 ] && [ -f "$1" ] || fail "no hang-HASH file"
  cmp -s "$1" "$work/input" || fail "hang-HASH does not hold the input"
  scratch_gone
  ;;
wait)
  # "a" names no file, so the offset answer "F0-1-3E" is typed at the
  # prompt: it fills 0000-0001 with WAI, and "T 3" traces into it.
  for switches in '' '/I-\000'; do
    printf "${switches}a\\000F0-1-3E" >"$work/input"
    TMPDIR="$work/tmp" timeout 60 "$@" "$work/input" >"$work/log" 2>&1
    status=$?
    [ $status -eq 0 ] || fail "switches '$switches': status $status"
    scratch_gone
  done
  ;;
*)
  echo "usage: $0 hang|wait TARGET [ARGS...]" >&2
  exit 2
  ;;
esac
echo "harness $mode: ok"
