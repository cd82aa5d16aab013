#!/usr/bin/env bash
# Prints the assertion messages of the failed tests of the last ctest run in a build folder, so that a
# failing run ends with what failed rather than with the log of whatever ran last.
set -u
log="${1:?usage: test-failures.sh BUILD_DIR}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
echo "---- what failed ----"
grep -a -A10 -E ': Failure$|^\[  FAILED  \]|[Tt]imeout|Segmentation|AddressSanitizer|runtime error' "$log" \
    | grep -a -v -E '^hallwise\.|^(qt|qml)\.' | tail -n 150
