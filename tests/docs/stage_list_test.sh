#!/usr/bin/env bash
# The stages that docs/testing.md lists, each by title and short name and in order, are the stages
# that scripts/test.sh runs. Usage: stage_list_test.sh REPOSITORY_ROOT
set -euo pipefail
root="$1"
runs="$(bash "$root/scripts/test.sh" --list)"
listed="$(sed -n 's/^[0-9]\+\. \*\*\(.*\)\*\* (`\([a-z0-9]\+\)`):.*/\2\t\1/p' "$root/docs/testing.md")"
if [[ "$runs" != "$listed" ]]; then
  echo "docs/testing.md lists other stages than scripts/test.sh runs (< runs, > listed):"
  diff <(echo "$runs") <(echo "$listed") || true
  exit 1
fi
echo "docs/testing.md lists the $(wc -l <<<"$runs") stages of scripts/test.sh"
