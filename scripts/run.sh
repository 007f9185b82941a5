#!/usr/bin/env bash
# Builds the program and starts it from its start folder (build/, which holds data/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build
exec ./t47tool "$@"
