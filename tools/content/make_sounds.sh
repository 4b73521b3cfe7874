#!/usr/bin/env bash
# Synthesises the game's nine sound effects with sox into DEST_DIR:
#   make_sounds.sh DEST_DIR
# 44.1 kHz mono 16-bit WAV, each normalised to -3 dBFS peak (never clipped),
# with short fades so that no effect starts or ends with a click.
set -euo pipefail
dest="${1:?usage: make_sounds.sh DEST_DIR}"
mkdir -p "$dest"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
format=(-r 44100 -c 1 -b 16)

# note NAME SECONDS SYNTH-ARGS...: one tone with a quick attack and a soft release.
note() {
  local name="$1" seconds="$2"
  shift 2
  sox -R -n "${format[@]}" "$work/$name.wav" synth "$seconds" "$@" fade q 0.004 "$seconds" "$(awk -v s="$seconds" 'BEGIN { print s * 0.7 }')"
}
# finish NAME PARTS...: joins the parts, normalises and writes DEST_DIR/NAME.wav.
finish() {
  local name="$1"
  shift
  local parts=()
  for part in "$@"; do parts+=("$work/$part.wav"); done
  sox -R "${parts[@]}" "${format[@]}" "$dest/$name.wav" norm -3
}

# Found: a bright rising two-note chime.
note f1 0.09 pluck E6
note f2 0.22 pluck B6
finish found f1 f2

# Not found: a soft low double knock, falling.
note n1 0.10 sine 330 sine 165 remix 1-2
note n2 0.16 sine 262 sine 131 remix 1-2
finish not_found n1 n2

# Wrong (the blinking target found late): a short falling buzz.
note w1 0.12 triangle 392
note w2 0.22 triangle 294
finish wrong w1 w2

# Button clicks: a short tick and a rounder pop.
note button_click 0.035 sine 1800
finish button_click button_click
note button_click2 0.06 sine 900 sine 1350 remix 1-2
finish button_click2 button_click2

# Panels: a soft upward and a downward swoosh.
note window_show 0.18 sine 420-980
finish window_show window_show
note window_hide 0.18 sine 980-420
finish window_hide window_hide

# Game over: a rising major arpeggio with a held top note.
note g1 0.12 pluck C5
note g2 0.12 pluck E5
note g3 0.12 pluck G5
note g4 0.55 pluck C6
finish gameover g1 g2 g3 g4

# No stars: a gentle falling minor third, then the tonic.
note z1 0.22 sine 392
note z2 0.22 sine 311
note z3 0.45 sine 262
finish zero_stars z1 z2 z3
