#!/usr/bin/env bash
# render-sound.sh SCORE.abc OUT.ogg: plays a score on a General MIDI sound font. The score bgSound becomes a loop.
set -euo pipefail
score=$1 out=$2
font=/usr/share/sounds/sf2/TimGM6mb.sf2
export SOX_OPTS=-V1
rate=44100
loopSeconds=80
# Root mean square levels. Cues are played at 0.4 of theirs, and must still stand above the music.
musicLevel=0.03 cueLevel=0.15

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A closing rest lets the last note ring out.
{ cat "$score"; echo 'z12 z12 |'; } >score.abc
abc2midi score.abc -o score.mid -silent >/dev/null
fluidsynth -n -i -q -g 0.8 -r $rate -O float -F played.wav "$font" score.mid

if [[ $(basename "$score") == bgSound.abc ]]; then
  # What rings on after the last bar is laid over the first, so the end runs into the start as it would if played on.
  sox played.wav body.wav trim 0 $loopSeconds
  sox played.wav tail.wav trim $loopSeconds
  sox -m -v 1 body.wav -v 1 tail.wav cut.wav
  level=$musicLevel measured=$loopSeconds
else
  sox played.wav cut.wav norm -1 silence 1 0.001 0.5% reverse silence 1 0.01 1% fade 0.02 reverse
  # The ear judges a short sound by its first moment.
  level=$cueLevel measured=0.2
fi
gain=$(sox cut.wav -n trim 0 $measured stat 2>&1 |
  awk -v level=$level '/RMS +amplitude/ { gain = level / $3 } /Volume adjustment/ { most = 0.9 * $3 }
                       END { print gain < most ? gain : most }')
sox -D -v "$gain" cut.wav -b 16 levelled.wav
oggenc -Q -q 3 --serial 1 -o "$out" levelled.wav
