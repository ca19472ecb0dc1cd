#!/usr/bin/env bash
# Rebuilds every shipped sound in data/sounds from the synthesiser.
#   tools/make-sounds/regenerate.sh [BUILD_DIR]      (default: build-sound)
# Needs oggenc (Debian: vorbis-tools). The music is encoded to OGG Vorbis and its WAV removed.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-sound}"
out="$root/data/sounds"

cmake --build "$build" --target make-sounds
"$build/tools/make-sounds/make-sounds" "$out"
for loop in music_menu music_game; do
  oggenc --quiet -q 3 -o "$out/$loop.ogg" "$out/$loop.wav"
  rm "$out/$loop.wav"
done
