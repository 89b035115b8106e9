#!/usr/bin/env bash
# Checks the Debian package as a maintainer would, by hand (it builds the program twice and, with
# --chroot, installs into a fresh Debian 12; too slow for every CI run):
#   1. builds the packaged programs twice, in two build folders, with SOURCE_DATE_EPOCH set to the
#      last commit's time, packs each with cpack and compares the two .deb files byte for byte;
#   2. runs lintian --pedantic on the package: no error and no warning may remain;
#   3. with --chroot: makes a minimal Debian 12 with debootstrap, installs the package there with
#      --no-install-recommends, starts it under Xvfb as a new user and finds the main window.
# Usage: scripts/package-check.sh [--chroot]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup-debian.sh"
missing=()
for p in lintian desktop-file-utils debootstrap dpkg-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

export SOURCE_DATE_EPOCH="$(git -C "$here" log -1 --format=%ct)"
work="${KARDVAL_PACKAGE_WORK:-/tmp/kardval-package-check}"
mkdir -p "$work"
debs=()
for side in a b; do
  b="$work/build-$side"
  # From scratch: a folder built at another commit keeps that commit's time in its resources (rcc
  # dates them by SOURCE_DATE_EPOCH) and would differ for that alone.
  rm -rf "$b"
  # Only the packaged programs are built; the package is made without building the tests first.
  cmake -S "$here" -B "$b" -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
  cmake --build "$b" -j"$(nproc)" --target kardval kardval-makedb kardval-password kardval-calc kardval-db runtime-pictures packaging-docs
  (cd "$b" && rm -f ./*.deb && cpack -G DEB >/dev/null)
  debs+=("$(ls "$b"/*.deb)")
done
if cmp -s "${debs[0]}" "${debs[1]}"; then
  echo "reproducible: the two builds' packages are byte-identical ($(basename "${debs[0]}"))"
else
  echo "NOT reproducible: ${debs[0]} and ${debs[1]} differ" >&2
  exit 1
fi

desktop-file-validate "$here/packaging/kardval.desktop"
lint="$(lintian --pedantic --info "${debs[0]}" || true)"
printf '%s\n' "$lint"
if printf '%s\n' "$lint" | grep -qE '^(E|W): '; then
  echo "lintian reports errors or warnings" >&2
  exit 1
fi
echo "lintian: no error, no warning"

if [ "${1:-}" != "--chroot" ]; then
  exit 0
fi
root="$work/chroot"
if [ ! -x "$root/usr/bin/apt-get" ]; then
  rm -rf "$root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
cp "${debs[0]}" "$root/tmp/kardval.deb"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc" || true' EXIT
chroot "$root" /bin/sh -c '
  set -e
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/kardval.deb xvfb xauth x11-utils
  id tester >/dev/null 2>&1 || useradd -m tester
  runuser -u tester -- xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "
    kardval >/tmp/kardval.out 2>&1 &
    for i in \$(seq 1 60); do
      # The main window: 1242 pixels wide (the splash is 477).
      if xwininfo -root -tree | grep -q \" 1242x\"; then echo main window shown; exit 0; fi
      sleep 1
    done
    cat /tmp/kardval.out; exit 1"'
echo "chroot: installed without recommended packages, started as a new user, main window found"
