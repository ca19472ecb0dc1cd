#!/usr/bin/env bash
# Renders the art through SDL2_image (the game's own rasterizer) and composes contact sheets.
#
#   tools/art-preview/render.sh [SET...]      sets: default beach desert volcano chinese dark_castle goals trash ui backgrounds maps
#
# Builds qb_art_preview into build-art/ when needed, writes PNGs to build-art/art-preview/<set>/
# and sheets to build-art/art-preview/sheet-<set>.png. With --docs, also refreshes docs/monsters*.png.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="$ROOT/build-art"
OUT="$BUILD/art-preview"
TOOL="$BUILD/tools/art-preview/qb_art_preview"
DOCS=0
SETS=()
for a in "$@"; do
    if [[ "$a" == --docs ]]; then DOCS=1; else SETS+=("$a"); fi
done
[[ ${#SETS[@]} -eq 0 ]] && SETS=(default beach desert volcano chinese dark_castle goals trash ui backgrounds maps)

if [[ ! -x "$TOOL" ]]; then
    mkdir -p "$BUILD/tools/art-preview"
    # the tool is one file: build it directly so a half-configured project never blocks the art
    g++ -std=c++20 -O1 -Wall -Wextra -Wpedantic -Wshadow "$ROOT/tools/art-preview/main.cpp" \
        $(pkg-config --cflags --libs sdl2 SDL2_image) -o "$TOOL"
fi

monster_sheet() {  # folder size sheet
    local dir="$1" size="$2" sheet="$3" tmp
    tmp="$OUT/$(basename "$dir")-$size"
    mkdir -p "$tmp"
    "$TOOL" --size "$size" --out "$tmp" "$dir"/*.svg >/dev/null
    local args=()
    for v in 2 4 8 16 32 64 128 256 512 1024 2048 4096 8192 16384 32768 65536; do
        args+=(-label "$v" "$tmp/monster_$v.png")
    done
    args+=(-label "brick" "$tmp/brick.png")
    montage "${FONT[@]}" "${args[@]}" -tile 6x -geometry +10+10 -pointsize 22 -background "#FFF6E8" -depth 8 "$sheet"
}

plain_sheet() {  # size sheet files...
    local size="$1" sheet="$2" tmp="$OUT/$(basename "$2" .png)"
    shift 2
    mkdir -p "$tmp"
    "$TOOL" --size "$size" --out "$tmp" "$@" >/dev/null
    local args=()
    for f in "$@"; do
        local n; n="$(basename "$f" .svg)"
        args+=(-label "$n" "$tmp/$n.png")
    done
    montage "${FONT[@]}" "${args[@]}" -tile 8x -geometry +8+8 -pointsize 16 -background "#7FB2D8" -depth 8 "$sheet"
}

# montage's default font may be missing; label with whatever sans face fontconfig finds
FONT=()
if command -v fc-match >/dev/null; then FONT=(-font "$(fc-match -f '%{file}' sans)"); fi

mkdir -p "$OUT"
for set in "${SETS[@]}"; do
    case "$set" in
        default|beach|desert|volcano|chinese|dark_castle)
            monster_sheet "$ROOT/data/art/monsters/$set" 192 "$OUT/sheet-$set.png"
            monster_sheet "$ROOT/data/art/monsters/$set" 64 "$OUT/sheet-$set-64.png"
            if [[ $DOCS == 1 ]]; then
                # 256 colours keep the committed sheets light
                if [[ $set == default ]]; then doc="$ROOT/docs/monsters.png"; else doc="$ROOT/docs/monsters-$set.png"; fi
                convert "$OUT/sheet-$set.png" -colors 256 "PNG8:$doc"
            fi ;;
        goals) plain_sheet 128 "$OUT/sheet-goals.png" $(ls -v "$ROOT"/data/art/goals/*.svg) ;;
        trash) plain_sheet 128 "$OUT/sheet-trash.png" $(ls -v "$ROOT"/data/art/trash/*.svg) ;;
        ui) plain_sheet 128 "$OUT/sheet-ui.png" "$ROOT"/data/art/ui/*.svg ;;
        maps)
            # each map as one strip, top segment first, and all strips side by side
            strips=()
            for name in beach volcano desert china dark_castle candy ice jungle space; do  # in level order
                dir="$ROOT/data/art/maps/$name/"
                mkdir -p "$OUT/maps/$name"
                "$TOOL" --width 270 --height 480 --out "$OUT/maps/$name" "$dir"segment_*.svg >/dev/null
                convert $(ls -r "$OUT/maps/$name"/segment_*.png) -append "$OUT/map-$name.png"
                strips+=("$OUT/map-$name.png")
            done
            montage "${FONT[@]}" "${strips[@]}" -tile x1 -geometry +6+0 -background "#FFF6E8" "$OUT/sheet-maps.png" ;;
        backgrounds)
            mkdir -p "$OUT/backgrounds"
            "$TOOL" --width 540 --height 960 --out "$OUT/backgrounds" "$ROOT"/data/art/backgrounds/*.svg ;;
        *) echo "unknown set $set" >&2; exit 2 ;;
    esac
    echo "rendered $set"
done
