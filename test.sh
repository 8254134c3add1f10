#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_missing_packages
if [[ ${CI:-} == true ]]; then
  git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
  build build all -DQUENMIRE_WERROR=ON
else
  build build all
fi
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
