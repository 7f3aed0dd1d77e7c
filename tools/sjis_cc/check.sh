#!/usr/bin/env bash
# Compiles the fixture as a unity build compiles it (one batch file that
# includes its sources by full path) through sjis_cc:
#   check.sh SJIS_CC COMPILER
# sjis_cc drops -fexec-charset, so the compiler keeps the texts it is given;
# the fixture's static_asserts fail on any literal that did not become
# Shift-JIS, and a header copied twice fails as a redefinition. The
# dependency file must name the originals, not the copies, or the build
# would not see them change.
set -euo pipefail
launcher="$1"
compiler="$2"
fixture="$(cd "$(dirname "$0")/fixture" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '#include "%s"\n' "$fixture/first.cpp" "$fixture/more/second.cpp" > "$work/batch.cpp"
cd "$work"
"$launcher" "$compiler" -std=c++20 -Wall -Wextra -Werror -fexec-charset=CP932 "-I$fixture" -MD -MF batch.d \
  -c batch.cpp -o batch.o
for f in "$work/batch.cpp" "$fixture"/{first.cpp,more/second.cpp,names.h,labels.h,more/fixture.h}; do
  grep -qF "$f" batch.d || { echo "batch.d does not name $f:"; cat batch.d; exit 1; }
done
if grep -qF batch.o.sjis batch.d; then
  echo "batch.d names a copy:"
  cat batch.d
  exit 1
fi
