#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display and no sound card.
# With CI=true it also checks the format, takes warnings for errors and runs the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

# The levels' playthroughs and dead-end tests once more, under the address and undefined-behaviour sanitizers.
test_sanitized() {
  local folder=build/sanitized part
  build $folder levels_tests -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS='-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS'
  for part in modules solutions; do cp -r build/$part $folder; done
  ctest --test-dir $folder/tests/levels --parallel "$(nproc)" --output-on-failure --no-tests=error
}

install_missing_packages
if [[ ${CI:-} == true ]]; then
  git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
  build build all -DQUENMIRE_WERROR=ON
else
  build build all
fi
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
if [[ ${CI:-} == true ]]; then test_sanitized; fi
