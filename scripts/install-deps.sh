#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake clang libclang-rt-dev
    qt6-base-dev libgl-dev qt6-translations-l10n
    libow-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2
    openssl libengine-gost-openssl
    poppler-utils
    xvfb xauth desktop-file-utils
    dpkg-dev lintian groff-base
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
