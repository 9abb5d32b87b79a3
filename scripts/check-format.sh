#!/usr/bin/env bash
# Lists the C++ files of the repository that clang-format (with .clang-format) would change, one
# a line; exits 1 if there is any. With --diff, shows the changes instead of the names.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing; install it with: sudo apt-get install -y clang-format" >&2
  exit 2
fi

show_diff=0
[ "${1:-}" = "--diff" ] && show_diff=1

unformatted=0
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then
    unformatted=$((unformatted + 1))
    if [ "$show_diff" -eq 1 ]; then
      clang-format --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - || true
    else
      echo "$file"
    fi
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ "$unformatted" -gt 0 ]; then
  echo "check-format: $unformatted file(s) not formatted; clang-format -i FILE formats one" >&2
  exit 1
fi
