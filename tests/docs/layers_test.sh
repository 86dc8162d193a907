#!/usr/bin/env bash
# Checks that no source of the program includes a file of a folder in its own layer or above it,
# nor one of a folder that the layer list in CONTRIBUTING.md does not name: the layers stay as the contributors'
# guide draws them, and a circle between folders cannot form. Tests, fuzzers, benchmarks and the
# end-to-end drivers sit above every layer and are not checked.
# Usage: bash tests/docs/layers_test.sh REPOSITORY
set -euo pipefail
cd "$1"

# The line reads "Layers: a | b c | d": b and c are one layer, above a and below d.
read -r -a words < <(sed -n 's/^Layers: //p' CONTRIBUTING.md)
if ((${#words[@]} == 0)); then
  echo "CONTRIBUTING.md has no line 'Layers: ...'" >&2
  exit 1
fi
declare -A rank
layer=0
for word in "${words[@]}"; do
  if [[ "$word" == "|" ]]; then
    layer=$((layer + 1))
  else
    rank[$word]=$layer
  fi
done

faults=0
while IFS= read -r source; do
  folder="$(dirname "$source")"
  if [[ -z "${rank[$folder]+set}" ]]; then
    echo "$source: its folder $folder is not in the layer list of CONTRIBUTING.md"
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r included; do
    target="$(dirname "$included")"
    [[ "$target" == "." || "$target" == "$folder" ]] && continue
    if [[ -z "${rank[$target]+set}" ]]; then
      echo "$source includes $included, from $target, which is not in the layer list"
      faults=$((faults + 1))
    elif ((rank[$target] >= rank[$folder])); then
      echo "$source includes $included: $target is not in a layer below $folder"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$source")
done < <(git ls-files '*.cpp' '*.h' | grep -v -E '^(tests|fuzz|bench|e2e|tools)/|^web/tests/')

if ((faults > 0)); then
  echo "$faults includes against the layers"
  exit 1
fi
echo "every include goes down the layers"
