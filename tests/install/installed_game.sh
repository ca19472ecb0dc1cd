#!/usr/bin/env bash
# Installs the game into a scratch folder and plays it from there, headless.
#
#   installed_game.sh prefix BUILD_DIR SCRATCH   cmake --install --prefix, then the whole
#                                                prefix moved elsewhere before it runs
#   installed_game.sh deb    BUILD_DIR SCRATCH   cpack's .deb: its Depends checked against
#                                                the libraries the binary needs, then
#                                                unpacked with dpkg-deb -x
#
# Either way the installed tree must hold the binary, every shipped data file, the desktop
# entry and the icons; the binary must name its own share/quibblox as the data it reads (not
# the source tree it was built from), start headless and draw a full screen.
set -euo pipefail
mode="$1"
build="$(realpath "$2")"
scratch="$3"
source_data="$(realpath "$(dirname "$0")/../../data")"
cmake="${CMAKE_COMMAND:-cmake}"
cpack="${CPACK_COMMAND:-cpack}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
scratch="$(realpath "$scratch")"

case "$mode" in
  prefix)
    "$cmake" --install "$build" --prefix "$scratch/staged" >"$scratch/install.log"
    mv "$scratch/staged" "$scratch/moved"
    root="$scratch/moved"
    ;;
  deb)
    "$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
      fail "cpack failed: $(cat "$scratch/cpack.log")"
    deb=$(ls "$scratch"/cpack/quibblox_*.deb)
    depends="$(dpkg-deb -f "$deb" Depends)"
    echo "Depends: $depends"
    # Every package named in Depends, without versions or alternatives' bars.
    named=" $(printf '%s' "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | tr '\n' ' ') "
    [[ "$named" == *" fonts-comfortaa "* ]] || fail "no font in Depends"
    [[ "$(dpkg-deb -f "$deb" Package)" == quibblox ]] || fail "package name"
    if dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -q .; then
      fail "files outside /usr: $(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/')"
    fi
    dpkg-deb -x "$deb" "$scratch/root"
    root="$scratch/root/usr"
    # A clean machine gets the libraries only through Depends: each one the binary links
    # must belong to a package named there.
    for soname in $(readelf -d "$root/bin/quibblox" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
      owners=$(dpkg -S "*/$soname" 2>/dev/null | cut -d: -f1 | tr ', ' '\n\n' | sort -u)
      found=0
      for owner in $owners; do
        [[ "$named" == *" $owner "* ]] && found=1
      done
      ((found)) || fail "$soname (from ${owners:-no package}) is not in Depends"
    done
    ;;
  *)
    fail "mode is prefix or deb, not $mode"
    ;;
esac

# The layout desktops and the binary expect.
[[ -x "$root/bin/quibblox" ]] || fail "no bin/quibblox"
diff -r "$source_data" "$root/share/quibblox" >"$scratch/data.diff" ||
  fail "share/quibblox differs from data/: $(head -5 "$scratch/data.diff")"
desktop="$root/share/applications/quibblox.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop entry does not validate"
fi
grep -qx 'Exec=quibblox' "$desktop" && grep -qx 'Icon=quibblox' "$desktop" || fail "desktop entry's Exec or Icon"
icons="$root/share/icons/hicolor"
[[ -f "$icons/scalable/apps/quibblox.svg" ]] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/quibblox.png"
  [[ -f "$png" ]] || fail "no ${size} px icon"
  [[ "$(identify -format '%wx%h' "$png")" == "${size}x${size}" ]] || fail "$png is not ${size} px"
done

# Run it from elsewhere, with a home of its own.
cd "$scratch"
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" XDG_CACHE_HOME="$scratch/home/cache"
version="$("$root/bin/quibblox" --version)"
[[ "$version" == *"shipped data: $root/share/quibblox"* ]] || fail "reads the wrong data: $version"

status=0
"$root/bin/quibblox" --headless --frames 5 --data-dir "$scratch/home/game" --screenshot "$scratch/shot.png" \
  >"$scratch/run.log" 2>&1 || status=$?
((status == 0)) || fail "the run exited with $status: $(cat "$scratch/run.log")"
grep -q "First frame drawn" "$scratch/run.log" || fail "nothing drawn: $(cat "$scratch/run.log")"
if grep -iE "placeholder|cannot load|missing|no such" "$scratch/run.log"; then
  fail "the installed game misses some of its files"
fi
read -r width height colours < <(identify -format '%w %h %k\n' "$scratch/shot.png")
((width >= 540 && height >= 960)) || fail "screenshot is ${width}x${height}"
# The level screen has art, text and a board: thousands of colours. A blank or placeholder
# screen has a handful.
((colours > 1000)) || fail "screenshot has only $colours colours"
echo "installed ($mode) into $root: runs and draws ${width}x${height} with $colours colours"
