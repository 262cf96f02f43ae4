#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace engine {

class JsonFields;

/// Mono samples between -1 and 1.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;
};

/// Makes the game's sounds from short descriptions, so that no recordings need be shipped:
///
///     "coin": {"tracks": [{"wave": "Triangle", "notes": "B5 E6:3", "step": 0.06, "decay": 0.12}]}
namespace synth {

NAMED_ENUM(Wave, Sine, Triangle, Square, Saw, Noise);

/// One instrument playing one line. Times are in seconds.
struct Track {
    Wave wave = Wave::Sine;
    /// Separated by blanks: a note ("C4", "F#3", "Bb5"), a chord ("C4+E4+G4") or a rest ("-"). Each lasts one step,
    /// or as many as follow a colon ("C4:2").
    std::string notes = "A4";
    float step = 0.1f;
    float start = 0;
    int repeat = 1;
    float volume = 0.5f;
    float attack = 0.005f;
    float decay = 0;        // the time in which a note fades to about a third; 0 holds it level
    float release = 0.03f;  // the fade after a note's end
    float slide = 0;        // semitones by which the pitch moves during a note
    float lowpass = 0;      // cut-off in hertz; 0 for none
    float highpass = 0;     // cut-off in hertz below which it thins out, 6 dB an octave; 0 for none

    void Fields(JsonFields& f);
};

struct Description {
    std::vector<Track> tracks;
    /// What rings on past the end of the longest track is folded into the start, so that it repeats without a seam.
    bool loop = false;
    /// Seconds between the fading repeats that give it some room; 0 for none.
    float echo = 0;

    void Fields(JsonFields& f);
};

/// The same description always gives the same samples, turned down if they would clip. A sound that is not a loop
/// ends where it falls to 54 dB under its peak. Throws std::invalid_argument for notes that cannot be read. Any thread
/// may call it.
AudioClip Render(const Description& description);

}  // namespace synth
}  // namespace engine
