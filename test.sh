#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the content and runs every test.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/setup.sh"

install_missing_packages
build release
run_tests release
