#!/usr/bin/env bash
# Builds the program and its benchmarks, then measures start-up, its peak
# memory and the table refill (and the archive export and import) side by side
# with their plain peers. Prints one line per ratio:
#   name: 1.23x (target <= 1.5x)
# Details (the medians behind each ratio, the machine load) go to stderr.
#   scripts/bench.sh [--runs N] [name ...]
set -euo pipefail
cd "$(dirname "$0")/.."

# The peers of the export and import use GNU tar and cp.
missing=()
for p in tar coreutils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

scripts/setup.sh >&2
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)" >&2
build/bench/t47bench "$@"
echo "machine: load average afterwards $(cut -d' ' -f1-3 /proc/loadavg)" >&2
