#!/usr/bin/env bash
# Builds the test suite a second time, with AddressSanitizer and
# UndefinedBehaviorSanitizer, into ./build-asan and runs it headless. Any
# sanitizer report fails the run (undefined behaviour included). Leak
# detection stays on; only the few allocations that Qt's offscreen platform
# plugin keeps until exit are suppressed (scripts/lsan.supp).
# Only the tests and what they need are built (not the program itself).
# Expects the build dependencies to be installed (scripts/setup.sh).
# JOBS sets the number of parallel build and test jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="${JOBS:-$(nproc)}"

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# The image and manual drawing steps of the build run instrumented too.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1 $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DT47_TEST_TIMEOUT=900

cmake --build build-asan --parallel "$jobs" --target all_tests

cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" "$@"
