#!/bin/sh
# The trainer in a real terminal plays the date tune at its date prompt;
# with KESTRAVE_SOUND=wav:FILE the tune lands in the WAV file, whose first
# notes must have the tune's pitches, and the file stays valid after the
# program has ended.
# Usage: wav_pitch_test.sh KVTRAIN WAV_NOTES DISK_A
set -eu
kvtrain=$1
wav_notes=$2
disk_a=$3
harness="$(cd "$(dirname "$0")" && pwd)/tmux_harness.py"
name="wav-pitch-$$"
tmp=$(mktemp -d)
cleanup() {
  "$harness" kill "$name" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/b" "$tmp/home"
wav="$tmp/out.wav"
# C, D, low C, G, C: the notes of the date tune.
pitches="261.63 293.66 65.41 196.00 261.63"

"$harness" start "$name" --size 80x25 \
  --env HOME="$tmp/home" --env XDG_DATA_HOME="$tmp/home/data" --env XDG_STATE_HOME="$tmp/home/state" \
  --env KESTRAVE_DRIVE_A="$disk_a" --env KESTRAVE_DRIVE_B="$tmp/b" --env KESTRAVE_DRIVES=2 \
  --env KESTRAVE_DISPLAY=color --env KESTRAVE_MACHINE=pc --env KESTRAVE_PRINTER="$tmp/lpt1.txt" \
  --env KESTRAVE_SUPPORT_PHONE=1-800-555-0134 --env KESTRAVE_SOUND="wav:$wav" \
  -- "$kvtrain"
"$harness" wait "$name" "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)" --timeout 20

# The tune starts right after the prompt is shown; give it a moment.
tries=0
until "$wav_notes" "$wav" $pitches >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -ge 100 ]; then
    echo "the date tune's pitches are not in $wav:" >&2
    "$wav_notes" "$wav" $pitches >&2 || true
    exit 1
  fi
  sleep 0.1
done

"$harness" keys "$name" C-c
"$harness" wait-exit "$name" --timeout 10 >/dev/null
"$harness" restored "$name"
"$wav_notes" "$wav" $pitches
echo "date tune in the WAV file: ok"
