#!/bin/sh
# The command line of both programs: --help and --version, anything else a
# usage error with status 2, an unknown setting stopping them with a
# message that names it, and standard input that is not a terminal.
# Usage: cli_test.sh KVTRAIN KVREPT
set -u
kvtrain=$1
kvrept=$2
failures=0

expect() {  # expect STATUS PATTERN -- COMMAND...
  want_status=$1 pattern=$2
  shift 3
  out=$("$@" 2>&1 </dev/null)
  status=$?
  if [ "$status" -ne "$want_status" ] || ! printf '%s' "$out" | grep -q -- "$pattern"; then
    echo "FAILED: $* gave status $status (wanted $want_status), output:"
    printf '%s\n' "$out"
    failures=$((failures + 1))
  fi
}

expect 0 "Usage: kvtrain" -- "$kvtrain" --help
expect 0 "KESTRAVE_DRIVES" -- "$kvtrain" --help
expect 0 "kvrept (Kestrave)" -- "$kvrept" --version
expect 0 "kvtrain (Kestrave)" -- "$kvtrain" --version
# A usage error: one line naming the argument, and the hint, on standard
# error alone.
exactly() {  # exactly STATUS STDERR -- COMMAND...
  want_status=$1 want_err=$2
  shift 3
  out=$("$@" 2>/dev/null </dev/null)
  err=$("$@" 2>&1 >/dev/null </dev/null)
  status=$?
  if [ "$status" -ne "$want_status" ] || [ "$err" != "$want_err" ] || [ -n "$out" ]; then
    echo "FAILED: $* gave status $status (wanted $want_status), standard output:"
    printf '%s\n' "$out"
    echo "standard error:"
    printf '%s\n' "$err"
    failures=$((failures + 1))
  fi
}
hint="Try 'kvtrain --help' for more information."
exactly 2 "kvtrain: unrecognized option '--bogus'
$hint" -- "$kvtrain" --bogus
exactly 2 "kvtrain: invalid option -- 'x'
$hint" -- "$kvtrain" -x
exactly 2 "kvtrain: extra operand 'now'
$hint" -- "$kvtrain" --version now
exactly 2 "kvrept: extra operand 'a'
Try 'kvrept --help' for more information." -- "$kvrept" a b
exactly 2 "kvrept: unrecognized option '--help=all'
Try 'kvrept --help' for more information." -- "$kvrept" --help=all
expect 0 "Usage: kvrept" -- "$kvrept" -h
expect 2 "KESTRAVE_DRIVES=7 .*1, 2, 3 or 4" -- env KESTRAVE_DRIVES=7 "$kvtrain"
expect 2 "KESTRAVE_DISPLAY=cga .*color or mono" -- env KESTRAVE_DISPLAY=cga "$kvrept"
expect 2 "must be a terminal" -- env HOME="${TMPDIR:-/tmp}" "$kvtrain"

[ "$failures" -eq 0 ] && echo "command line: ok"
[ "$failures" -eq 0 ]
