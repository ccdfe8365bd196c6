#!/usr/bin/env bash
# Resident memory before and after 1,000 open/solve/close cycles of each
# exercise form, 10,000 number-catch ticks and 10,000 memory clicks (the test
# widgets_longrun runs a tenth of it and only checks that memory stays flat).
#
# Usage: bench/longrun.sh [scale]          (build first: cmake --build build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
run="$root/build/tests/widgets/widgets_longrun"
[[ -x "$run" ]] || { echo "build first: cmake --build build" >&2; exit 1; }
SM_LONGRUN_SCALE=${1:-10} QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$run" 2>&1 | sed -n 's/^QINFO *: LongRunTest::memoryStaysFlat() //p'
