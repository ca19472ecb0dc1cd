#!/usr/bin/env bash
# The "First frame drawn, about N ms after the program started" line counts from the game's
# own start. Launch scripts exec the game from a shell that has been running for a while, and
# that shell's time must not be counted: here the shell waits a second before it execs, so N
# can be at most the whole run's wall time minus that second.
#
#   first_frame_clock.sh QUIBBLOX SCRATCH_DIR
set -euo pipefail
quibblox="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"

begin=$(date +%s%N)
log=$(sh -c 'sleep 1; exec "$0" --headless --frames 1 --data-dir "$1/home" --screenshot "$1/shot.png" 2>&1' "$quibblox" "$scratch")
end=$(date +%s%N)
wall_ms=$(((end - begin) / 1000000))

reported=$(printf '%s\n' "$log" | sed -n 's/.*First frame drawn, about \([0-9]*\) ms after the program started.*/\1/p')
if [[ -z "$reported" ]]; then
  printf 'no first-frame line in the log:\n%s\n' "$log" >&2
  exit 1
fi
if ((reported > wall_ms - 1000)); then
  echo "first frame reported $reported ms after the start, but the program ran for at most $((wall_ms - 1000)) ms" >&2
  exit 1
fi
echo "first frame after $reported ms (whole run $wall_ms ms, 1000 ms of it before the exec)"
