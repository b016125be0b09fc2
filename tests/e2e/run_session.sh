#!/usr/bin/env bash
# Runs one console session against vexo on a fresh data folder and checks its output.
# The session states what it expects in comment lines:
#   # expect: TEXT        a line of the output contains TEXT (in the order given)
#   # expect-not: TEXT    no line of the output contains TEXT
#   # exit: N             the exit code (0 when not given)
#   # args: ...           extra vexo arguments
#   # prefs: FILE         (optional) a prefs.json to place in the data folder first, from tests/e2e/data
#   # file-lacks: FILE TEXT   after the run, FILE in the data folder does not contain TEXT
#   # file-exists: FILE       after the run, FILE exists in the data folder
#   # server-copy: FILE NAME  after the run, `server files` printed NAME with FILE's (in the data
#                             folder) size and SHA-256: the stand-in holds a byte-for-byte copy
set -uo pipefail
vexo=$1
session=$2
assets=$3
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d -t vexo-e2e.XXXXXX)
trap 'rm -rf "$data"' EXIT

args=$(sed -n 's/^# args: //p' "$session" | tr '\n' ' ')
prefs=$(sed -n 's/^# prefs: //p' "$session" | head -n1)
[ -n "$prefs" ] && cp "$here/data/$prefs" "$data/prefs.json"
want_exit=$(sed -n 's/^# exit: //p' "$session" | head -n1)
want_exit=${want_exit:-0}

# Relative paths in the session (screenshots) land in the data folder.
cd "$data" || exit 1
# shellcheck disable=SC2086
"$vexo" --assets "$assets" --data "$data" --session "$session" $args >"$data/out.txt" 2>"$data/err.txt"
code=$?
fail=0
if [ "$code" != "$want_exit" ]; then
  echo "exit code $code, expected $want_exit"
  fail=1
fi
line=0
while IFS= read -r text; do
  # search stdout in order; stderr anywhere
  n=$(tail -n +$((line + 1)) "$data/out.txt" | grep -nF -m1 -- "$text" | cut -d: -f1)
  if [ -n "$n" ]; then
    line=$((line + n))
  elif grep -qF -- "$text" "$data/err.txt"; then
    :
  else
    echo "missing (after output line $line): $text"
    fail=1
  fi
done < <(sed -n 's/^# expect: //p' "$session")
while IFS= read -r text; do
  if grep -qF -- "$text" "$data/out.txt" "$data/err.txt"; then
    echo "unexpected: $text"
    fail=1
  fi
done < <(sed -n 's/^# expect-not: //p' "$session")
while read -r file text; do
  [ -n "$file" ] || continue
  if grep -qF -- "$text" "$data/$file" 2>/dev/null; then
    echo "$file contains: $text"
    fail=1
  fi
done < <(sed -n 's/^# file-lacks: //p' "$session")
while read -r file; do
  [ -n "$file" ] || continue
  if [ ! -e "$data/$file" ]; then
    echo "missing file: $file"
    fail=1
  fi
done < <(sed -n 's/^# file-exists: //p' "$session")
while read -r file name; do
  [ -n "$file" ] || continue
  if [ ! -f "$data/$file" ]; then
    echo "missing file: $file"
    fail=1
    continue
  fi
  size=$(stat -c %s "$data/$file")
  sum=$(sha256sum "$data/$file" | cut -d' ' -f1)
  if ! grep -qF -- "$name $size $sum" "$data/out.txt"; then
    echo "the stand-in holds no copy of $file as $name ($size bytes, $sum)"
    fail=1
  fi
done < <(sed -n 's/^# server-copy: //p' "$session")
if [ $fail -ne 0 ]; then
  echo "---- stdout"; cat "$data/out.txt"; echo "---- stderr"; cat "$data/err.txt"
fi
exit $fail
