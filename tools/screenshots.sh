#!/usr/bin/env bash
# Plays each level with the automatic player and puts one moment of each, with the home screen and the map,
# on the sheet that the README shows.
#
#   screenshots.sh PLAYER OUT.jpg
set -euo pipefail

player=$1
out=$2
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# The moment of each level that the sheet shows: the last shot whose name holds this step.
moments=(
  "1:after-bring-product-7"
  "2:after-pay-1-of-1"
  "3:after-pour-the-bucket"
  "4:turn-nail-1"
  "5:after-take-the-photo"
  "6:after-stir-the-flowers"
  "7:after-carry-tool-perfume"
  "8:serve-a-wrong-food"
)

for level in {1..8}; do
  "$player" "level$level" --shots "$shots/$level" >/dev/null &
done
wait

last() { find "$shots/$1" -name "*$2*.png" | sort | tail -n 1; }

pictures=("$(last 1 after-launch)" "$(last 1 won)")
for moment in "${moments[@]}"; do
  picture=$(last "${moment%%:*}" "${moment#*:}")
  [[ -n $picture ]] || { echo "No shot of level ${moment%%:*} is named ${moment#*:}." >&2; exit 1; }
  pictures+=("$picture")
done

montage "${pictures[@]}" -tile 5x2 -geometry 256x384+6+6 -background "#fff4ec" -quality 88 "$out"
echo "$out"
