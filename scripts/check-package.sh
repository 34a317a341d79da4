#!/usr/bin/env bash
# Builds the Debian package and checks it:
#   scripts/check-package.sh            build, inspect, unpack, start, lintian
#   scripts/check-package.sh --install  also install it with apt, start every
#                                       program from its desktop entry, remove it
#                                       (needs root or sudo; changes the system)
# The package is unpacked into a scratch root; every program and data file
# must be there, and every program started from there (offscreen, with a
# scratch home) must find its sound and help page under the scratch root's
# share/quinova and keep running. lintian must report no error.
set -euo pipefail
cd "$(dirname "$0")/.."

install=no
case "${1:-}" in
  --install) install=yes ;;
  "") ;;
  *) echo "usage: $0 [--install]" >&2; exit 2 ;;
esac

programs=(zentarix hexavix pentavix ternavix tetravix)
tools=(quinova-sample-history quinova-wheel)
build=build/default

failures=0
fail() {
  echo "check-package: FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --preset default >/dev/null
cmake --build "$build" --target package -j "$(nproc 2>/dev/null || echo 2)"

# The command-line history tool is packaged where it is built.
if [ -n "$(find "$build" -name quinova-history -type f -perm -u+x -print -quit)" ]; then
  tools+=(quinova-history)
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb="$build/quinova_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "check-package: no $deb was built" >&2; exit 1; }
echo "== $deb"
dpkg-deb -I "$deb"

# The dependencies come from the programs (dpkg-shlibdeps), with versions.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libqt6multimedia6 libsqlite3-0; do
  grep -Eq "(^|, )$library \(>= " <<<"$depends" || fail "Depends names no versioned $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = quinova ] || fail "the package is not called quinova"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quinova-package-check.XXXXXX")
cleanup() {
  rm -rf "$scratch"
}
trap cleanup EXIT
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

# Every program and data file is in place.
need_file() { [ -f "$root$1" ] || fail "missing $1"; }
for program in "${programs[@]}"; do
  [ -x "$root/usr/bin/$program" ] || fail "missing program /usr/bin/$program"
  need_file "/usr/share/applications/$program.desktop"
  need_file "/usr/share/man/man1/$program.1.gz"
  need_file "/usr/share/quinova/icons/$program-48.png"
  for size in 16 24 32 48 64 128 256; do
    need_file "/usr/share/icons/hicolor/${size}x${size}/apps/$program.png"
  done
  grep -qx "Exec=\"/usr/bin/$program\"" "$root/usr/share/applications/$program.desktop" ||
    fail "$program.desktop does not start /usr/bin/$program"
done
for tool in "${tools[@]}"; do
  [ -x "$root/usr/bin/$tool" ] || fail "missing program /usr/bin/$tool"
  need_file "/usr/share/man/man1/$tool.1.gz"
done
for file in ballpop.wav quinova-help.html quinova-logo.png rozudud-logo.png quinova-wheels.txt; do
  need_file "/usr/share/quinova/$file"
done
# Every picture the help page shows.
while read -r picture; do
  need_file "/usr/share/quinova/$picture"
done < <(grep -o 'src="[^"]*"' "$root/usr/share/quinova/quinova-help.html" | sed 's/^src="//; s/"$//')
need_file /usr/share/doc/quinova/copyright
need_file /usr/share/doc/quinova/changelog.gz
# Nothing else lands in /usr/bin, and the programs are stripped.
for binary in "$root"/usr/bin/*; do
  name=$(basename "$binary")
  [[ " ${programs[*]} ${tools[*]} " == *" $name "* ]] || fail "unexpected /usr/bin/$name"
  file -b "$binary" | grep -q ', stripped' || fail "/usr/bin/$name is not stripped"
done

# Each program, started from the scratch root with a scratch home, finds
# the sound and the help page there, and opens and keeps running.
home="$scratch/home"
mkdir -p "$home"
run_here() {
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_DATA_DIRS -u QUINOVA_DATA \
    HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen "$@"
}
mkdir -m 700 "$scratch/runtime"
for program in "${programs[@]}"; do
  paths=$(cd "$home" && run_here timeout 20 "$root/usr/bin/$program" --paths) ||
    fail "$program --paths ended with an error: $paths"
  echo "-- $program --paths"
  echo "$paths"
  for line in "ball sound: $root/usr/share/quinova/ballpop.wav" \
              "help page: $root/usr/share/quinova/quinova-help.html" \
              "history folder: $home/.local/share/quinova/$program" \
              "settings file: $home/.config/quinova/quinova.ini"; do
    grep -qxF "$line" <<<"$paths" || fail "$program --paths does not say '$line'"
  done

  # The first start writes nothing but its (empty) history folder; it
  # must still be running after a few seconds.
  status=0
  (cd "$home" && run_here timeout 6 "$root/usr/bin/$program" >"$scratch/$program.log" 2>&1) || status=$?
  if [ "$status" -ne 124 ]; then
    fail "$program did not keep running (exit status $status): $(cat "$scratch/$program.log")"
  fi
  [ -d "$home/.local/share/quinova/$program" ] ||
    fail "$program made no history folder $home/.local/share/quinova/$program"
done

echo "== lintian"
lintian_flags=(--fail-on error --display-level ">=warning")
if [ "$(id -u)" -eq 0 ]; then lintian_flags+=(--allow-root); fi
lintian "${lintian_flags[@]}" "$deb" || fail "lintian reports errors"

if [ "$install" = yes ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "== apt install ./$deb"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y "./$deb"
  for program in "${programs[@]}"; do
    command=$(sed -n 's/^Exec=//p' "/usr/share/applications/$program.desktop")
    echo "-- $program: $command"
    status=0
    (cd "$home" && eval "run_here timeout 6 $command" >"$scratch/$program.installed.log" 2>&1) || status=$?
    [ "$status" -eq 124 ] ||
      fail "installed $program did not keep running (exit status $status): $(cat "$scratch/$program.installed.log")"
    paths=$(cd "$home" && run_here "/usr/bin/$program" --paths) || fail "installed $program --paths: $paths"
    grep -qxF "ball sound: /usr/share/quinova/ballpop.wav" <<<"$paths" || fail "installed $program: $paths"
    grep -qxF "help page: /usr/share/quinova/quinova-help.html" <<<"$paths" || fail "installed $program: $paths"
  done
  man -w zentarix >/dev/null || fail "man zentarix finds no page"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get remove -y quinova
fi

if [ "$failures" -ne 0 ]; then
  echo "check-package: $failures problem(s) with $deb" >&2
  exit 1
fi
echo "check-package: $deb is complete, its programs start and find their files, lintian reports no error"
