/*
 * Renders a written recipe to samples and packs samples as a WAV file. The Renderer first reads
 * the sheet's settings and phrases, then builds each track from its instrument and its own
 * entries. The track's notes are expanded into words, which are struck one after another on a
 * running count of beats. The mixed tracks are finished as a loop or a trimmed sound and scaled to
 * the wanted peak. Errors are raised on the Data entry that caused them.
 */
#include "baker/sound_recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/data.h"
#include "engine/support/names.h"
#include "engine/support/text.h"

namespace baker {
namespace {

using engine::Data;

// The gain of a chord written with a leading "~".
constexpr float kSoftGain = 0.55f;
// No note may end later than this, which also bounds the memory that a mistyped length can take.
constexpr float kLongestSeconds = 600;
// Applies to one word, so a mistyped repeat fails instead of filling memory.
constexpr int kMostRepeats = 1000;
/// A sound ends where it has sunk to this share of its peak.
constexpr float kInaudible = 0.002f;

// `echo` is a delay in beats, while `strum` is in seconds. `notes` points into the parsed recipe
// or instruments, which must outlive the track.
struct Track : Voice {
    const Data* notes = nullptr;
    float transpose = 0;
    float strum = 0;
    float echo = 0;
    float feedback = 0.3f;
};

// `bar` and `loop` are in beats, and 0 turns off the check of bar lines, the loop or the reverb.
// `tempo` is in beats per minute.
struct Sheet {
    float peak = 0.5f;
    float tempo = 60;
    float bar = 0;
    float loop = 0;
    float reverb = 0;
};

// Ties a key in a recipe to the field it sets and to the range it may have, both ends included. A
// new setting needs only a row in a table below.
template <class Owner>
struct Setting {
    std::string_view name;
    float Owner::*field;
    float low, high;
};

constexpr float kAny = 20000;
constexpr Setting<Sheet> kSheetSettings[] = {
    {"peak", &Sheet::peak, 0, 1},     {"tempo", &Sheet::tempo, 20, 2000},
    {"bar", &Sheet::bar, 0, 64},      {"loop", &Sheet::loop, 0, 1000},
    {"reverb", &Sheet::reverb, 0, 2},
};
constexpr Setting<Track> kTrackSettings[] = {
    {"pitch", &Track::pitch, 20, kAny},
    {"gain", &Track::gain, 0, 10},
    {"attack", &Track::attack, 0, 10},
    {"decay", &Track::decay, 0, 10},
    {"release", &Track::release, 0, 10},
    {"slide", &Track::slide, -60, 60},
    {"slideTime", &Track::slideTime, 0, 10},
    {"vibrato", &Track::vibrato, 0, 12},
    {"vibratoRate", &Track::vibratoRate, 0, 100},
    {"lowpass", &Track::lowpass, 0, kAny},
    {"sweep", &Track::sweep, -10, 10},
    {"sweepTime", &Track::sweepTime, 0, 10},
    {"drift", &Track::drift, 0, 5},
    {"resonance", &Track::resonance, 0.5f, 50},
    {"highpass", &Track::highpass, 0, kAny},
    {"drive", &Track::drive, 0, 50},
    {"transpose", &Track::transpose, -48, 48},
    {"strum", &Track::strum, 0, 1},
    {"echo", &Track::echo, 0, 4},
    {"feedback", &Track::feedback, 0.01f, 0.9f},
};

// Relies on Fail not returning, since the setting and the value are dereferenced right after it.
template <class Owner, std::size_t N>
void ReadSetting(Owner& owner, const Setting<Owner> (&settings)[N], const Data& entry) {
    const auto* setting = std::ranges::find(settings, entry.key(), &Setting<Owner>::name);
    if (setting == std::end(settings)) entry.Fail("there is no setting \"" + entry.key() + '"');
    const auto value = engine::ParseFloat(entry.text());
    if (!value || *value < setting->low || *value > setting->high) {
        entry.Fail(fmt::format("expected a number from {} to {}", setting->low, setting->high));
    }
    owner.*setting->field = *value;
}

// Entries that are absent leave their fields alone, so a second call on the same track overrides
// only what it names.
void ReadTrack(Track& track, const Data& data) {
    for (const Data& entry : data.entries()) {
        if (entry.key() == "notes") {
            track.notes = &entry;
        } else if (entry.key() == "wave") {
            const auto names = engine::EnumNames<Voice::Wave>();
            // A wave's place in the list of names is its enum value. Empty names stand for no wave
            // and are refused.
            const auto name = std::ranges::find(names, entry.text());
            if (name == names.end() || name->empty()) entry.Fail("there is no such wave");
            track.wave = static_cast<Voice::Wave>(name - names.begin());
        } else if (entry.key() != "use") {
            ReadSetting(track, kTrackSettings, entry);
        }
    }
}

// A letter's place in kScale is its semitone above C, with dots for the black keys. A4 is 4 * 12 +
// 9 = 57 and gives 440 Hz; C4 is 48, nine semitones lower, or about 261.6 Hz. Accidentals may
// cross the octave: Cb4 is 47, the same as B3.
std::optional<float> HertzOf(std::string_view note) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;
    if (note.size() < 2 || note[0] == '.' || kScale.find(note[0]) == kScale.npos) return {};
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave = engine::ParseInt(note.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > 9) return {};
    const int semitone = *octave * 12 + static_cast<int>(kScale.find(note[0])) + accidental;
    return 440 * std::exp2((semitone - kConcertA) / 12.f);
}

/// Cuts "<separator><rest>" off the end of `word`, and returns the rest.
std::optional<std::string> TakeSuffix(std::string& word, char separator) {
    // Without the separator `word` stays whole. For "C4:2*3" and "*" the word becomes "C4:2" and
    // the result is "3".
    const std::size_t at = word.rfind(separator);
    if (at == word.npos) return std::nullopt;
    std::string rest = word.substr(at + 1);
    word.resize(at);
    return rest;
}

float PeakOf(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Adds what rings on past the end to the start, where it is heard when the loop comes round: with
// a length of 100, sample 250 is added to sample 50. A shorter sound is filled up with silence.
// `length` must not be 0.
void FoldIntoLoop(Samples& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

void TrimSilence(Samples& sound) {
    // Needs a sound that is not silent: its loudest sample lies above the floor, and so stops the
    // loop before the sound runs empty.
    const float floor = PeakOf(sound) * kInaudible;
    while (std::abs(sound.back()) < floor) sound.pop_back();
}

class Renderer {
public:
    Renderer(const Data& recipe, const Data& instruments)
        : recipe_(recipe), instruments_(instruments) {
        // A phrase is expanded as it is read, so it can use only phrases listed above it. Tracks
        // wait for Render, because the settings and phrases they need may stand below them.
        for (const Data& entry : recipe.entries()) {
            if (entry.key() == "phrases") {
                for (const Data& phrase : entry.entries()) phrases_[phrase.key()] = Words(phrase);
            } else if (entry.key() != "tracks") {
                ReadSetting(sheet_, kSheetSettings, entry);
            }
        }
    }

    Samples Render() {
        Samples mix;
        for (const Data& track : recipe_["tracks"].items()) MixInto(mix, Play(TrackOf(track)), 0);
        // Silence has to be refused here, as the gain below divides by the peak.
        if (PeakOf(mix) == 0) recipe_.Fail("the sound is silent");
        // Reverb comes before the ending is dealt with, so that its tail is folded into the loop
        // or trimmed too. The gain comes last, because each step before it can change the peak.
        if (sheet_.reverb > 0) AddReverb(mix, sheet_.reverb);
        RemoveRumble(mix);
        // With no loop set the length is 0 and the sound is trimmed. A loop of 8 beats at tempo
        // 120 lasts 4 seconds.
        if (const std::size_t length = std::lround(Seconds(sheet_.loop) * kSampleRate)) {
            FoldIntoLoop(mix, length);
        } else {
            TrimSilence(mix);
        }
        const float gain = sheet_.peak / PeakOf(mix);
        for (float& sample : mix) sample *= gain;
        return mix;
    }

private:
    float Seconds(double beats) const { return static_cast<float>(beats * 60 / sheet_.tempo); }

    Track TrackOf(const Data& data) const {
        Track track;
        if (const Data* use = data.Find("use")) {
            const Data* instrument = instruments_.Find(use->text());
            if (!instrument) use->Fail("there is no instrument \"" + use->text() + '"');
            // The instrument is read first, so the track's own entries win. The check for notes
            // follows both, as either may supply them.
            ReadTrack(track, *instrument);
        }
        ReadTrack(track, data);
        if (!track.notes) data.Fail("the track has no notes");
        return track;
    }

    /// The notes and bar lines of a text, with its phrases and repeats written out.
    std::vector<std::string> Words(const Data& notes) const {
        std::vector<std::string> words;
        std::istringstream text(notes.text());
        for (std::string word; text >> word;) {
            // "C4*3" gives C4 three times. No suffix counts as 1, and one that is not a number
            // becomes 0 and fails below.
            const int times = engine::ParseInt(TakeSuffix(word, '*').value_or("1")).value_or(0);
            if (times < 1 || times > kMostRepeats) notes.Fail("a bad repeat of \"" + word + '"');
            const auto phrase = phrases_.find(word);
            // Looked up after the repeat is cut off, so a whole phrase can be repeated. A word
            // that names no phrase stands for itself.
            const auto once = phrase == phrases_.end() ? std::vector{word} : phrase->second;
            for (int i = 0; i < times; ++i) words.insert(words.end(), once.begin(), once.end());
        }
        return words;
    }

    Samples Play(const Track& track) {
        Samples sound;
        double beat = 0;
        // A length holds until another is given: in "C4:2 D4 E4:1" both C4 and D4 last 2 beats.
        // Until then it is 1 beat.
        float length = 1;
        for (std::string& word : Words(*track.notes)) {
            if (word == "|") {
                CheckBarLine(*track.notes, beat);
                continue;
            }
            if (const auto given = TakeSuffix(word, ':')) {
                length = engine::ParseFloat(*given).value_or(0);
            }
            if (length <= 0 || Seconds(beat + length) > kLongestSeconds) {
                track.notes->Fail("a bad length of \"" + word + '"');
            }
            // "-" is a rest: it moves the beat on and plays nothing.
            if (word != "-") Strike(sound, track, word, Seconds(beat), Seconds(length));
            beat += length;
        }
        if (track.echo > 0) AddEcho(sound, Seconds(track.echo), track.feedback);
        return sound;
    }

    void CheckBarLine(const Data& notes, double beat) const {
        // The remainder is taken to the nearest bar line, so a sum slightly short of it passes as
        // well: with bars of 4, beat 7.995 is off by only 0.005. The margin allows for lengths
        // such as thirds.
        if (sheet_.bar > 0 && std::abs(std::remainder(beat, sheet_.bar)) > 0.01) {
            notes.Fail(fmt::format("a bar line stands inside a bar, after {} beats", beat));
        }
    }

    // In "~C4+E4" the mark counts as one character to skip, and both notes sound at the soft gain.
    // `strum` delays each note after the one before it.
    void Strike(Samples& sound, const Track& track, std::string_view chord, float at, float hold) {
        const bool soft = chord.starts_with('~');
        for (const std::string& note : engine::Split(chord.substr(soft), '+')) {
            // "x" plays the track's own pitch, for sounds that need no named note. It is
            // transposed like the others.
            const auto hertz = note == "x" ? track.pitch : HertzOf(note);
            if (!hertz) track.notes->Fail("there is no note or phrase \"" + note + '"');
            const float pitch = *hertz * std::exp2(track.transpose / 12);
            // The running number differs for each note of the sound but is the same on each render
            // of the same recipe.
            MixInto(sound, PlayNote(track, pitch, hold, ++notesPlayed_), at, soft ? kSoftGain : 1);
            at += track.strum;
        }
    }

    const Data& recipe_;
    const Data& instruments_;
    Sheet sheet_;
    std::map<std::string, std::vector<std::string>> phrases_;
    std::uint32_t notesPlayed_ = 0;
};

std::string LittleEndian(std::uint32_t value, int width) {
    std::string bytes;
    // Keeps the lowest `width` bytes. A negative sample arrives as its two's complement, so -1 in
    // two bytes is FF FF, as 16-bit PCM needs.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string Chunk(std::string_view tag, const std::string& body) {
    // RIFF pads chunks of odd size, which is not done here. The bodies that ToWav passes are even:
    // 16 bytes of format and 2 for each sample.
    return std::string(tag) + LittleEndian(body.size(), 4) + body;
}

}  // namespace

Samples RenderSound(const Data& recipe, const Data& instruments) {
    return Renderer(recipe, instruments).Render();
}

std::string ToWav(const Samples& sound) {
    constexpr int kPcm = 1, kChannels = 1, kWidth = 2;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                               LittleEndian(kSampleRate, 4) +
                               LittleEndian(kSampleRate * kWidth, 4) + LittleEndian(kWidth, 2) +
                               LittleEndian(kWidth * 8, 2);
    std::string data;
    for (const float sample : sound) {
        // Clamped before scaling, since a value beyond 16 bits would wrap round to the other sign.
        // 1 becomes 32767 and -1 becomes -32767.
        data += LittleEndian(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX), kWidth);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace baker
