#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and builds the program and
# its tests into ./build. Safe to run again: installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# qttranslations5-l10n: the toolkit's own texts (file dialogs, context menus)
# in the system's language, which the program loads at start-up.
packages=(build-essential cmake qtbase5-dev qttools5-dev-tools qttools5-dev libqt5svg5-dev
          libboost-dev libarchive-dev fonts-liberation fonts-wqy-microhei qttranslations5-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "setup.sh: these packages are missing: ${missing[*]}" >&2
      echo "setup.sh: installing them needs root or sudo, and sudo is not installed." >&2
      echo "setup.sh: run this script as root once, or install sudo first (as root: apt-get install sudo)." >&2
      exit 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
