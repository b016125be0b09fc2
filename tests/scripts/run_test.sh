#!/usr/bin/env bash
# Tries scripts/run in a checkout of its own whose setup, cmake and vexo are stand-ins: the build's
# output (progress and errors) is shown, a failed build stops the script, and relative --session,
# --data and --assets paths are taken from the caller's folder.
set -uo pipefail
script=$1
work=$(mktemp -d -t vexo-run-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
checkout=$work/checkout
mkdir -p "$checkout/scripts" "$checkout/build/default/app" "$work/bin" "$work/caller/sessions"
cp "$script" "$checkout/scripts/run"
printf '#!/usr/bin/env bash\nexit 0\n' >"$checkout/scripts/setup"
# cmake: the configure and the build say what they do; VEXO_TEST_BUILD_FAILS breaks the build.
cat >"$work/bin/cmake" <<'STAND_IN'
#!/usr/bin/env bash
if [ "$1" = "--build" ]; then
  echo "[1/2] Building CXX object app/main.cpp.o"
  if [ -n "${VEXO_TEST_BUILD_FAILS:-}" ]; then echo "app/main.cpp:1:1: error: expected ';'"; exit 1; fi
  echo "[2/2] Linking CXX executable app/vexo"
else
  echo "-- Configuring done"
fi
STAND_IN
# vexo: names its folder and each argument, one a line.
cat >"$checkout/build/default/app/vexo" <<'STAND_IN'
#!/usr/bin/env bash
echo "vexo ran"
for a in "$@"; do echo "arg $a"; done
STAND_IN
chmod +x "$checkout/scripts/run" "$checkout/scripts/setup" "$work/bin/cmake" "$checkout/build/default/app/vexo"
export PATH="$work/bin:$PATH"
fail=0
expect() {  # FILE TEXT
  grep -qxF -- "$2" "$1" || { echo "missing in $(basename "$1"): $2"; fail=1; }
}

cd "$work/caller" || exit 1
"$checkout/scripts/run" --session sessions/my.vxs --data data --assets /abs/assets --platform desktop \
  >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || { echo "exit code $code"; fail=1; }
expect "$work/err" "[1/2] Building CXX object app/main.cpp.o"
expect "$work/err" "-- Configuring done"
expect "$work/out" "vexo ran"
expect "$work/out" "arg $work/caller/sessions/my.vxs"
expect "$work/out" "arg $work/caller/data"
expect "$work/out" "arg /abs/assets"
expect "$work/out" "arg desktop"
if grep -q "Building" "$work/out"; then echo "the build's output is mixed into the app's"; fail=1; fi

# Without --session the tour plays, with --data a fresh folder.
"$checkout/scripts/run" >"$work/out" 2>"$work/err"
expect "$work/out" "arg $checkout/assets/sessions/tour.vxs"
expect "$work/out" "arg --stub"
expect "$work/out" "arg --data"

VEXO_TEST_BUILD_FAILS=1 "$checkout/scripts/run" --session sessions/my.vxs >"$work/out" 2>"$work/err"
code=$?
[ $code -ne 0 ] || { echo "a failed build exits 0"; fail=1; }
expect "$work/err" "app/main.cpp:1:1: error: expected ';'"
if grep -q "vexo ran" "$work/out"; then echo "vexo ran after a failed build"; fail=1; fi

if [ $fail -ne 0 ]; then
  echo "---- stdout"; cat "$work/out"; echo "---- stderr"; cat "$work/err"
fi
exit $fail
