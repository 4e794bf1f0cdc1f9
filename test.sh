#!/usr/bin/env bash
# Installs what is missing and runs every test under the sanitizers. Arguments go to ctest: ./test.sh -R Battle
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh libgtest-dev libgmock-dev
cmake --preset check --log-level=WARNING
cmake --build build/check
ctest --test-dir build/check --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
