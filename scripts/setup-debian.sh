#!/usr/bin/env bash
# Installs every system package the program, its tools and its tests need on Debian 12.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev qt6-qpa-plugins libgl1-mesa-dev libgl1-mesa-dri
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  xvfb xauth
  libsqlcipher-dev sqlcipher
  libzip-dev zipcmp zipmerge ziptool
  fontconfig fonts-dejavu fonts-liberation2 fonts-wine fonts-wqy-microhei
  poppler-utils python3-docx
  # The team database's client library, and the server the tests start for themselves (their own
  # cluster on a port of their own: the system cluster the package may set up is left as it is).
  postgresql-15 libpq-dev libssl-dev openssl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
