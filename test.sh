#!/usr/bin/env bash
# Installs what is missing and runs every test under the sanitizers. Arguments go to ctest: ./test.sh -R Battle
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh libgtest-dev libgmock-dev

# The tests of the worker threads, under ThreadSanitizer, in a program of the engine alone.
cmake --preset threads --log-level=WARNING
cmake --build build/threads --target qingya_thread_tests
build/threads/qingya_thread_tests --gtest_brief=1

cmake --preset check --log-level=WARNING
cmake --build build/check
ctest --test-dir build/check --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
