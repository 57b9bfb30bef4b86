#pragma once

#include <string>

#include "baker/synth.h"

// A recipe is a YAML file that lists what is played. Only `tracks` must be there:
//
//     peak: 0.4               # its loudest sample, 0..1
//     tempo: 120              # beats a minute; 60 if left out, so that beats are seconds
//     bar: 4                  # beats; every "|" is then checked to fall between two bars
//     loop: 32                # beats; what rings on past them is heard again at the start
//     reverb: 0.3
//     phrases: {call: "A3:1.5 E4:0.5 E4:2 |"}
//     tracks:
//       - use: guitar         # a track of Sounds/instruments.yaml to start from
//         notes: "call*2 -:4 | A2+E3+A3:4"
//         transpose: 12       # semitones
//         strum: 0.01         # seconds between the notes of a chord
//         echo: 0.75          # beats between repeats ...
//         feedback: 0.3       # ... and how much of each is left in the next
//         decay: 0.8          # and any other field of `Voice`
//
// A note is a name such as "C#4" or "Bb2", "x" for the voice's own pitch, or "-" for a rest; "+"
// joins a chord, and "~" in front makes it soft. ":2" gives its length in beats, which also holds
// for the notes after it. "*3" repeats a note or a phrase; a phrase may use those above it.

namespace engine {
class Data;
}

namespace baker {

/// Throws `engine::ContentError`, with the file and the line, for a fault in either file.
Samples RenderSound(const engine::Data& recipe, const engine::Data& instruments);

/// A mono, 16-bit WAV file.
std::string ToWav(const Samples& sound);

}  // namespace baker
