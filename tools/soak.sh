#!/usr/bin/env bash
# Plays every target of the automatic player with chaos, on fresh seeds and over the shapes of frame from 3:4
# to 9:21, and prints the command that repeats each failure.
#
#   soak.sh PLAYER [JOBS]      LEVEL_SEEDS and POPUP_SEEDS say how many seeds; FIRST_SEED fixes them.
set -euo pipefail

player=$1
jobs=${2:-$(nproc)}
first_seed=${FIRST_SEED:-$((RANDOM * 1000 + 1))}
sizes=(768x1024 700x1000 640x960 600x960 540x960 540x1080 540x1170 540x1260)

runs() {
  local target seeds seed
  for target in $("$player" --list); do
    case $target in
      level*) seeds=${LEVEL_SEEDS:-50} ;;
      *) seeds=${POPUP_SEEDS:-10} ;;
    esac
    for ((seed = first_seed; seed < first_seed + seeds; ++seed)); do
      echo "$player $target --chaos 100 --seed $seed --size ${sizes[seed % ${#sizes[@]}]}"
    done
  done
}

play() {
  local output
  output=$(timeout 3600 "$@" 2>&1) && return
  printf '%s\nFAILED: %s\n' "$(tail -n 30 <<<"$output")" "$*"
  return 1
}
export -f play

echo "Soaking $(runs | wc -l) runs from seed $first_seed."
runs | xargs -P "$jobs" -L 1 bash -c 'play "$@"' play
echo "The soak ended clean."
