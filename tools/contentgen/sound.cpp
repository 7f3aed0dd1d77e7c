// Sound recipes: synthesized effects (WAV) and procedurally composed music
// loops (Ogg Vorbis).
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "generator.h"
#include "loudness.h"

namespace contentgen {

namespace {

// Turns one asset row into a sound file: effects become 16-bit stereo WAV and music becomes Ogg
// Vorbis. MakeSound picks a recipe from the row's kind and style. The recipe adds voices into a
// zeroed float buffer at 44.1 kHz, Level scales the finished mix, and a writer encodes it. Sums
// may pass full scale while mixing, so Level has to come after the last change to the samples.
// Random generators are seeded from the row's path or its seed number, which ties the noise and
// the melody to the row.
constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

// Both channels must keep the same length, since size() looks at the left one alone. The zero fill
// matters because most recipes add into the buffer with +=.
struct Stereo {
    std::vector<float> l, r;
    explicit Stereo(size_t n = 0) : l(n, 0.0f), r(n, 0.0f) {}
    size_t size() const { return l.size(); }
};

// Empty pieces are dropped, so "440||660" gives two numbers. Text that does not parse as a number
// becomes 0 through strtod.
std::vector<double> Nums(const AssetRow& r, const std::string& key) {
    std::vector<double> out;
    for (auto& s : SplitString(r.Param(key), '|'))
        if (!s.empty()) out.push_back(std::strtod(s.c_str(), nullptr));
    return out;
}

// Sine by table (cycles in, linear interpolation): the music renders millions
// of oscillator samples and libm's sin dominated the run time.
class SineTable {
public:
    static constexpr int kSize = 8192;
    // The table holds kSize + 1 entries: the extra one closes the cycle, so interpolating from
    // entry 8191 can read its right-hand neighbour.
    SineTable() {
        for (int i = 0; i <= kSize; ++i) t_[i] = float(std::sin(kTau * i / kSize));
    }
    // Phase counts in cycles and floor wraps it, which also works below zero: -0.25 becomes 0.75,
    // entry 6144, value -1.
    float operator()(double cycles) const {
        double p = (cycles - std::floor(cycles)) * kSize;
        int i = int(p);
        float f = float(p - i);
        return t_[i] + (t_[i + 1] - t_[i]) * f;
    }

private:
    float t_[kSize + 1];
};
const SineTable kSine;

enum class Voice { Sine, Square, Saw, Tri, Bell, Pluck, Flute, Pad, Bass };

// An unknown name is not reported as an error; it plays as a sine.
Voice VoiceOf(const std::string& kind) {
    if (kind == "square") return Voice::Square;
    if (kind == "saw") return Voice::Saw;
    if (kind == "tri") return Voice::Tri;
    if (kind == "bell") return Voice::Bell;
    if (kind == "pluck") return Voice::Pluck;
    if (kind == "flute") return Voice::Flute;
    if (kind == "pad") return Voice::Pad;
    if (kind == "bass") return Voice::Bass;
    return Voice::Sine;
}

// Square, saw and triangle have a shape here; the remaining voices fall back to a plain sine, and
// their richer timbres are built in Music::Add. So an effect row asking for "bell" gets a sine.
// Saw and triangle start a cycle at -1, not at zero.
double Wave(Voice kind, double phase) {
    double p = phase - std::floor(phase);
    if (kind == Voice::Square) return p < 0.5 ? 0.6 : -0.6;
    if (kind == Voice::Saw) return 2 * p - 1;
    if (kind == Voice::Tri) return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    return kSine(p);
}

// Every sound is levelled by its loudness (EBU R128), not by its peak, so
// that two of a kind sound as loud whatever their crest. Music is levelled
// by its integrated loudness, an effect by its loudest 400 ms (the whole
// effect when shorter), to these levels in LUFS unless its row names its own
// `level` (the interface's blips at the hits' level, the error buzz under
// it). No piece peaks above -6.5 dBFS and no effect above -6 dBFS, so the
// loudest piece and effect together stay under full scale in the files; the
// mixer plays them louder and its limiter keeps the mix under full scale.
constexpr double kMusicLevel = -23;
constexpr double kHitLevel = -22;     // noise bursts
constexpr double kMagicLevel = -23;   // shimmers
constexpr double kToneLevel = -23;    // chimes and arpeggios
// What a levelled sound may peak at, at most: a sound whose crest would
// take it past is lowered to it (and falls short of its level).
constexpr double kPeakCeiling = 0.5;

void Level(Stereo& s, double lufs, bool integrated) {
    float peak = 0;
    for (size_t i = 0; i < s.size(); ++i) peak = std::max({peak, std::fabs(s.l[i]), std::fabs(s.r[i])});
    // Silence has no peak to divide by and is left as it is.
    if (peak <= 0) return;
    double k = kPeakCeiling / peak;
    Loudness m;
    if (MeasureLoudness(s.l.data(), s.r.data(), s.size(), kRate, m)) {
        const double measured = integrated ? m.integrated : m.loudest;
        // Without a finite loudness reading the peak gain alone applies, which puts the peak at
        // the ceiling.
        if (std::isfinite(measured)) k = std::min(k, std::pow(10.0, (lufs - measured) / 20));
    }
    for (size_t i = 0; i < s.size(); ++i) s.l[i] *= float(k), s.r[i] *= float(k);
}

bool WriteWav(const std::string& path, const Stereo& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t frames = uint32_t(s.size());
    // Four bytes a frame: two channels of 16 bits.
    uint32_t dataBytes = frames * 4;
    // Header numbers are written byte by byte, lowest first, so their order does not depend on the
    // host.
    auto u32 = [&](uint32_t v) { unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; std::fwrite(b, 1, 4, f); };
    auto u16 = [&](uint16_t v) { unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)}; std::fwrite(b, 1, 2, f); };
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk header make 36. For 8821 frames that is 35284 data bytes and a size of
    // 35320.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // The format chunk's fields must follow in this order: chunk size 16, format 1 (PCM),
    // channels, sample rate, bytes per second, bytes per frame, bits per sample.
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    std::vector<int16_t> buf(size_t(frames) * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        // Clamping comes before the conversion, so an overshoot saturates instead of leaving the
        // 16-bit range.
        buf[2 * i] = int16_t(std::lround(std::clamp(s.l[i], -1.0f, 1.0f) * 32767));
        buf[2 * i + 1] = int16_t(std::lround(std::clamp(s.r[i], -1.0f, 1.0f) * 32767));
    }
    // Little-endian host assumed for the sample data (x86/arm Linux).
    std::fwrite(buf.data(), 2, buf.size(), f);
    // fclose writes out what stdio still holds, so its result counts towards success.
    return std::fclose(f) == 0;
}

// Linear attack, then exponential decay counted from the end of the attack. With attack 0.005,
// decay 0.1 and length 0.2, the level at 0.105 s is exp(-1), about 0.37. Times outside the note
// give 0.
double Env(double t, double attack, double decay, double length) {
    if (t < 0 || t > length) return 0;
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The lower bound keeps a decay of 0 from dividing by zero.
    double d = std::exp(-std::max(0.0, t - attack) / std::max(1e-4, decay));
    // The last 10 ms ramp linearly to zero, so a note cut off before it has decayed does not
    // click.
    double tail = std::min(1.0, (length - t) / 0.01);
    return a * d * tail;
}

// Notes in sequence, each with its own envelope.
Stereo ToneSe(const AssetRow& r) {
    auto notes = Nums(r, "notes");
    double dur = r.Num("dur", 0.2), gap = r.Num("gap", 0.0);
    double attack = r.Num("attack", 0.005), decay = r.Num("decay", 0.1);
    Voice wave = VoiceOf(r.Param("wave", "sine"));
    // An empty note list must not divide by zero below; the note loop is then skipped and the
    // result is silence.
    size_t n = notes.empty() ? 1 : notes.size();
    double step = dur / n;
    Stereo s(size_t(dur * kRate) + 1);
    for (size_t k = 0; k < notes.size(); ++k) {
        // The notes share the duration equally and the gap is taken out of a note's slot: four
        // notes in 0.2 s get 0.05 s each, and a gap of 0.01 leaves 0.04 s sounding.
        double start = k * step, len = step - gap;
        double phase = 0;
        for (size_t i = size_t(start * kRate); i < s.size(); ++i) {
            double t = double(i) / kRate - start;
            if (t > len) break;
            phase += notes[k] / kRate;
            // The octave partial is derived from the same running phase, so it stays locked to the
            // fundamental.
            double v = Wave(wave, phase) * 0.8 + 0.2 * std::sin(kTau * phase * 2);
            v *= Env(t, attack, decay, len);
            s.l[i] += float(v);
            s.r[i] += float(v);
        }
    }
    Level(s, r.Num("level", kToneLevel), false);
    return s;
}

// Filtered noise with a sweeping cut-off, plus an optional falling tone.
Stereo NoiseSe(const AssetRow& r) {
    double dur = r.Num("dur", 0.4), f0 = r.Num("f0", 2000), f1 = r.Num("f1", 200);
    double tone = r.Num("tone", 0), attack = r.Num("attack", 0.002), decay = r.Num("decay", 0.2);
    Rng rng(uint64_t(r.Num("seed", 1)) * 977 + 5);
    Stereo s(size_t(dur * kRate) + 1);
    double lpL = 0, lpR = 0, lp2L = 0, lp2R = 0, phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate, u = t / dur;
        // The cut-off moves by equal ratios in equal times: from 2000 to 200 Hz it passes about
        // 632 Hz halfway. Both ends must be above zero for the ratio and power to work.
        double fc = f0 * std::pow(f1 / f0, u);
        // Coefficient of a one-pole low-pass at this cut-off, recomputed per sample because the
        // cut-off moves.
        double a = 1 - std::exp(-kTau * fc / kRate);
        double nl = rng.Range(-1, 1), nr = rng.Range(-1, 1);
        // Two one-pole stages in a row give a steeper slope than one. Left and right filter
        // separate noise, which makes the burst wide while the tone stays centred.
        lpL += a * (nl - lpL);
        lpR += a * (nr - lpR);
        lp2L += a * (lpL - lp2L);
        lp2R += a * (lpR - lp2R);
        double e = Env(t, attack, decay, dur);
        double v = 0;
        if (tone > 0) {
            // The tone falls to 0.4 of its pitch by the end. Its phase is accumulated because the
            // frequency changes; multiplying frequency by time would bend the pitch wrongly.
            phase += tone * std::pow(0.4, u) / kRate;
            // The tone has its own decay on top of the shared envelope, so it dies before the
            // noise: with decay 0.2 the two combine, after the attack, to a time constant of 0.075
            // s.
            v = std::sin(kTau * phase) * std::exp(-t / (decay * 0.6)) * 1.2;
        }
        // Level sets the final volume, so 2.5 matters for the balance of noise against tone.
        s.l[i] = float((lp2L * 2.5 + v) * e);
        s.r[i] = float((lp2R * 2.5 + v) * e);
    }
    Level(s, r.Num("level", kHitLevel), false);
    return s;
}

// Detuned sines over an arpeggio with a slow attack.
Stereo ShimmerSe(const AssetRow& r) {
    auto notes = Nums(r, "notes");
    double dur = r.Num("dur", 1.0), attack = r.Num("attack", 0.4), decay = r.Num("decay", 0.5);
    Stereo s(size_t(dur * kRate) + 1);
    for (size_t k = 0; k < notes.size(); ++k) {
        // Notes enter 12% of the duration apart and ring to the end. The ninth starts at 96%; a
        // tenth would start past the buffer and add nothing.
        double start = dur * 0.12 * k;
        for (int voice = 0; voice < 3; ++voice) {
            // Three copies at -0.4%, 0 and +0.4% beat slowly against each other: 440 Hz gets
            // neighbours at 438.24 and 441.76. They are panned to 0.15, 0.5 and 0.85.
            double f = notes[k] * (1 + (voice - 1) * 0.004);
            double pan = 0.5 + (voice - 1) * 0.35;
            for (size_t i = size_t(start * kRate); i < s.size(); ++i) {
                double t = double(i) / kRate - start;
                double e = Env(t, attack, decay, dur - start);
                // The last factor is a 6 Hz tremolo of 30% depth.
                double v = std::sin(kTau * f * t) * e * (1 + 0.3 * std::sin(kTau * 6 * t));
                s.l[i] += float(v * (1 - pan));
                s.r[i] += float(v * pan);
            }
        }
    }
    Level(s, r.Num("level", kMagicLevel), false);
    return s;
}

// ----------------------------------------------------------------- music
double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Chord {
    int degree;  // 0-6
    bool flat;   // bVII style borrowed chord
};

Chord ParseChord(const std::string& s) {
    static const char* roman[] = {"i", "ii", "iii", "iv", "v", "vi", "vii"};
    std::string t;
    bool flat = false;
    for (char c : s) {
        // The flat mark is stripped and the rest lower-cased, so "bVII" gives degree 6 with flat
        // set. Since case is lost, "VI" and "vi" are the same chord; the row's scale decides
        // whether it sounds major or minor.
        if (c == 'b') flat = true;
        else t += char(std::tolower(static_cast<unsigned char>(c)));
    }
    for (int i = 6; i >= 0; --i)
        if (t == roman[i]) return {i, flat};
    // An unreadable numeral becomes the plain tonic.
    return {0, false};
}

// Composes one piece from a row. Render is meant to run once per object, because Melody advances
// rng_ and a second run could pick other rhythms. The row is held by reference and must outlive
// the object.
class Music {
public:
    explicit Music(const AssetRow& r) : row_(r), rng_(HashText(r.path)) {
        root_ = int(r.Num("root", 60));
        minor_ = r.Param("minor") == "1";
        tempo_ = r.Num("tempo", 100);
        bars_ = int(r.Num("bars", 16));
        drums_ = int(r.Num("drums", 1));
        once_ = r.Param("once") == "1";
        lead_ = r.Param("lead", "flute");
        for (auto& c : SplitString(r.Param("prog", "I|V|vi|IV"), '|')) prog_.push_back(ParseChord(c));
        beat_ = 60.0 / tempo_;
        // Length in samples at four beats a bar: 16 bars at tempo 100 are 64 beats of 0.6 s, so
        // 38.4 s or 1693440 samples.
        length_ = size_t(std::lround(bars_ * 4 * beat_ * kRate));
        // Room for releases that ring past the last bar.
        tail_ = size_t(2.5 * kRate);
    }

    Stereo Render() {
        Stereo s(length_ + tail_);
        for (int bar = 0; bar < bars_; ++bar) {
            // The progression repeats until the bars run out; it must hold at least one chord for
            // the modulo.
            Chord ch = prog_[bar % prog_.size()];
            double t0 = bar * 4 * beat_;
            Pad(s, ch, t0);
            Bass(s, ch, t0, bar);
            Melody(s, ch, t0, bar);
            if (drums_) Drums(s, t0, bar);
        }
        // Echo has to run before the tail is faded or folded, as it relies on the buffer's full
        // layout.
        Echo(s);
        if (once_) {
            // Jingles keep their tail and end in silence.
            for (size_t i = 0; i < s.size(); ++i) {
                double fade = std::min(1.0, double(s.size() - i) / (0.5 * kRate));
                s.l[i] *= float(fade);
                s.r[i] *= float(fade);
            }
        } else {
            // Fold the tail into the start: the loop joins without a seam.
            for (size_t i = 0; i < tail_; ++i) {
                s.l[i] += s.l[length_ + i];
                s.r[i] += s.r[length_ + i];
            }
            s.l.resize(length_);
            s.r.resize(length_);
        }
        // Levelling follows the fold, which adds samples together and can raise the peak.
        Level(s, row_.Num("level", kMusicLevel), true);
        return s;
    }

private:
    // Maps a zero-based scale degree to a MIDI note, with octaves running both ways. In major with
    // root 60, degree 8 is octave 1, step 1, note 74; degree -1 is octave -1, step 6, note 59.
    int ScaleNote(int degree) const {
        static const int major[] = {0, 2, 4, 5, 7, 9, 11};
        static const int minorS[] = {0, 2, 3, 5, 7, 8, 10};
        int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        int d = degree - oct * 7;
        return root_ + oct * 12 + (minor_ ? minorS[d] : major[d]);
    }
    std::vector<int> ChordNotes(Chord c) const {
        std::vector<int> n = {ScaleNote(c.degree), ScaleNote(c.degree + 2), ScaleNote(c.degree + 4)};
        if (c.flat)
            for (int& x : n) x -= 1;
        return n;
    }
    // Mixes one note into the buffer, cutting it at the buffer's end. Pan runs from 0 (left) to 1
    // (right). Attack and release are divisors and must be above zero.
    void Add(Stereo& s, double t, double len, double hz, double gain, double pan,
             const std::string& kindName, double attack, double release) {
        const Voice kind = VoiceOf(kindName);
        size_t i0 = size_t(t * kRate);
        size_t n = size_t((len + release) * kRate);
        double phase = 0;
        for (size_t k = 0; k < n && i0 + k < s.size(); ++k) {
            double tt = double(k) / kRate;
            double e = std::min(1.0, tt / attack);
            // After the held part the level falls with a time constant of 30% of the release, so
            // about 4% is left where the note stops.
            if (tt > len) e *= std::exp(-(tt - len) / (release * 0.3));
            phase += hz / kRate;
            double v;
            if (kind == Voice::Bell) {
                // Phase modulation at 3.5 times the pitch gives inharmonic partials; its depth
                // decays, so the strike is bright and the ring turns into a pure sine.
                v = kSine(phase + 0.2387 * std::exp(-tt * 6) * kSine(phase * 3.5));
                e *= std::exp(-tt * 2.2);
            } else if (kind == Voice::Pluck) {
                // The saw part fades faster than the sine under it, so the note loses its edge as
                // it rings.
                v = Wave(Voice::Saw, phase) * std::exp(-tt * 7) + kSine(phase) * 0.5;
                e *= std::exp(-tt * 3);
            } else if (kind == Voice::Flute) {
                v = kSine(phase) + 0.12 * kSine(phase * 2) +
                    0.02 * kSine(phase * 3 + 0.05 * kSine(5 * tt));
            } else if (kind == Voice::Pad) {
                // The slightly mistuned partials drift against the fundamental and keep a long
                // chord moving.
                v = 0.6 * kSine(phase) + 0.25 * kSine(phase * 2.003) + 0.1 * Wave(Voice::Tri, phase * 0.998);
            } else if (kind == Voice::Bass) {
                v = kSine(phase) + 0.3 * Wave(Voice::Tri, phase * 2);
            } else {
                v = Wave(kind, phase) * 0.5;
            }
            float out = float(v * e * gain);
            s.l[i0 + k] += out * float(1 - pan);
            s.r[i0 + k] += out * float(pan);
        }
    }
    void Pad(Stereo& s, Chord c, double t0) {
        auto n = ChordNotes(c);
        double gain = (row_.Param("mood") == "battle" || row_.Param("mood") == "boss") ? 0.05 : 0.07;
        for (size_t k = 0; k < n.size(); ++k) {
            double pan = 0.3 + 0.2 * k;
            // The chord is held until 50 ms before the bar ends, and its 0.6 s release overlaps
            // the next chord. The second copy is sharper by 0.4%, quieter and panned to the
            // mirrored side.
            Add(s, t0, 4 * beat_ - 0.05, MidiHz(n[k]), gain, pan, "pad", 0.25, 0.6);
            Add(s, t0, 4 * beat_ - 0.05, MidiHz(n[k]) * 1.004, gain * 0.6, 1 - pan, "pad", 0.3, 0.6);
        }
    }
    void Bass(Stereo& s, Chord c, double t0, int bar) {
        int root = ChordNotes(c)[0] - 24;
        int fifth = ChordNotes(c)[2] - 24;
        bool driving = drums_ >= 2;
        int steps = driving ? 8 : 4;
        double step = 4 * beat_ / steps;
        for (int i = 0; i < steps; ++i) {
            // The calm pattern is root, root, fifth, root. The driving one plays eighths with the
            // odd ones an octave up, the fifth falling on the fourth and eighth.
            int note = (!driving && i == 2) ? fifth : ((driving && i % 4 == 3) ? fifth : root);
            if (driving && i % 2 == 1) note += 12;
            Add(s, t0 + i * step, step * 0.8, MidiHz(note), 0.22, 0.5, "bass", 0.005, 0.05);
        }
        (void)bar;
    }
    void Melody(Stereo& s, Chord c, double t0, int bar) {
        // A phrase of eighth notes walking on the scale, landing on chord tones
        // on strong beats; rests now and then. Every 4 bars it repeats with a
        // variation so the loop has a shape.
        auto chord = ChordNotes(c);
        int phraseBar = bar % 4;
        // Bars four apart within a block of eight share a seed, so bars 0 and 4 draw the same
        // numbers; bar 8 starts a new set. The chord and the step count can still make the repeats
        // differ.
        Rng local(HashText(row_.path) + uint64_t(phraseBar) * 31 + uint64_t(bar / 8) * 7);
        // Starts an octave above the chord's degree, and a third higher in odd bars.
        int degree = c.degree + 7 + (bar % 2 ? 2 : 0);
        bool fast = drums_ >= 2;
        int steps = fast ? 8 : (rng_.Unit() < 0.5 ? 4 : 8);
        double step = 4 * beat_ / steps;
        for (int i = 0; i < steps; ++i) {
            // The draw stands before the parity test so that even steps use up a number too;
            // swapping them would change the melody. Even steps never rest.
            if (local.Unit() < 0.18 && i % 2 == 1) continue;
            int move = local.Int(5) - 2;
            degree += move;
            // Keeps the walk in range: with root 60 in major, degrees 5 to 15 are notes 69 to 86.
            degree = std::clamp(degree, 5, 15);
            int note = ScaleNote(degree);
            // True on the first and third beats, whether the bar has 4 or 8 steps.
            if (i % (steps / 2) == 0) {
                // Snap to the nearest chord tone an octave up.
                int best = note, bd = 99;
                for (int cn : chord)
                    for (int o = 0; o <= 2; ++o) {
                        int cand = cn + 12 * o;
                        // On a tie the first candidate found stays: for chord 60, 64, 67 and note
                        // 74, both 72 and 76 are 2 away and 72 wins. The walk itself goes on from
                        // the unsnapped degree.
                        if (std::abs(cand - note) < bd) bd = std::abs(cand - note), best = cand;
                    }
                note = best;
            }
            // Notes of 1.8 steps overlap the following one; the others leave a small gap.
            double len = step * (local.Unit() < 0.3 ? 1.8 : 0.9);
            double gain = lead_ == "square" || lead_ == "saw" ? 0.12 : 0.17;
            Add(s, t0 + i * step, len, MidiHz(note), gain, 0.45 + 0.1 * (i % 2), lead_, 0.01, 0.15);
        }
    }
    void Drums(Stereo& s, double t0, int bar) {
        // Snare and hat draw from this one generator in turn, so a change to the length or order
        // of hits alters the later noise in the bar.
        Rng noise(HashText(row_.path) ^ uint64_t(bar) * 131);
        int eighths = 8;
        double step = 4 * beat_ / eighths;
        for (int i = 0; i < eighths; ++i) {
            double t = t0 + i * step;
            // Driving drums kick on every beat; the lighter pattern kicks on the first beat and on
            // the off-beat after the third. Snares fall on beats two and four.
            bool kick = drums_ >= 2 ? (i % 2 == 0) : (i == 0 || i == 5);
            bool snare = (i == 2 || i == 6);
            if (kick) Kick(s, t);
            if (snare) Snare(s, t, noise, drums_ >= 2 ? 0.16 : 0.09);
            Hat(s, t, noise, i % 2 ? 0.03 : 0.05);
        }
    }
    void Kick(Stereo& s, double t) {
        size_t i0 = size_t(t * kRate);
        double phase = 0;
        for (size_t k = 0; k < size_t(0.25 * kRate) && i0 + k < s.size(); ++k) {
            double tt = double(k) / kRate;
            // The pitch drops from 135 Hz towards 45 Hz and is near 49.5 Hz after 0.1 s.
            phase += (45 + 90 * std::exp(-tt * 30)) / kRate;
            float v = float(std::sin(kTau * phase) * std::exp(-tt * 14) * 0.45);
            s.l[i0 + k] += v;
            s.r[i0 + k] += v;
        }
    }
    void Snare(Stereo& s, double t, Rng& n, double gain) {
        size_t i0 = size_t(t * kRate);
        double hp = 0, prev = 0;
        for (size_t k = 0; k < size_t(0.18 * kRate) && i0 + k < s.size(); ++k) {
            double tt = double(k) / kRate;
            double x = n.Range(-1, 1);
            // One-pole high-pass: it takes the low end out of the noise, leaving the body to the
            // 190 Hz sine.
            hp = 0.7 * (hp + x - prev);
            prev = x;
            double v = (hp * 0.8 + 0.4 * std::sin(kTau * 190 * tt)) * std::exp(-tt * 22) * gain;
            s.l[i0 + k] += float(v * 0.55);
            s.r[i0 + k] += float(v * 0.45);
        }
    }
    void Hat(Stereo& s, double t, Rng& n, double gain) {
        size_t i0 = size_t(t * kRate);
        double prev = 0;
        for (size_t k = 0; k < size_t(0.05 * kRate) && i0 + k < s.size(); ++k) {
            double tt = double(k) / kRate;
            double x = n.Range(-1, 1);
            // The difference of neighbouring noise samples favours the highs, which gives the hat
            // its hiss.
            double v = (x - prev) * 0.5 * std::exp(-tt * 70) * gain;
            prev = x;
            s.l[i0 + k] += float(v * 0.35);
            s.r[i0 + k] += float(v * 0.65);
        }
    }
    void Echo(Stereo& s) {
        // Feedback delay of 3/4 beat with cross-feed; for loops the delay
        // line wraps around so the echo of the end sounds at the start.
        size_t d = size_t(0.75 * beat_ * kRate);
        size_t n = once_ ? s.size() : length_;
        if (d == 0 || d >= n) return;
        std::vector<float> dl(s.l), dr(s.r);
        // In a loop's first pass the opening samples read an end that has no echoes yet; the
        // second pass reads it with them. Both passes start from the dry signal in s, so nothing
        // is added twice.
        int passes = once_ ? 1 : 2;
        for (int p = 0; p < passes; ++p)
            for (size_t i = 0; i < n; ++i) {
                size_t j = (i + n - d) % n;
                // A one-shot piece has nothing before its start, so the first d samples stay dry
                // instead of wrapping round to the end.
                if (once_ && i < d) continue;
                // Feedback crosses over, so repeats swap sides and shrink to 0.28, then about 0.08
                // of the original.
                float el = dr[j] * 0.28f, er = dl[j] * 0.28f;
                dl[i] = s.l[i] + el;
                dr[i] = s.r[i] + er;
            }
        for (size_t i = 0; i < n; ++i) s.l[i] = dl[i], s.r[i] = dr[i];
    }

    const AssetRow& row_;
    Rng rng_;
    int root_;
    bool minor_;
    double tempo_, beat_;
    int bars_, drums_;
    bool once_;
    std::string lead_;
    std::vector<Chord> prog_;
    size_t length_, tail_;
};

bool WriteOgg(const std::string& path, const Stereo& s, double quality, int serial, std::string& error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kRate, float(quality)) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        error = "vorbis encoder set-up failed";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    ogg_packet h, hc, hcode;
    // The three Vorbis headers must enter the stream first and in this order.
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    ogg_page og;
    // Flushing forces the headers onto their own pages, as audio has to begin on a fresh page.
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, og.header_len, f);
        std::fwrite(og.body, 1, og.body_len, f);
    }
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        const size_t chunk = 4096;
        size_t n = std::min(chunk, s.size() - pos);
        if (n == 0) {
            // Writing zero samples tells the encoder that the input has ended, which lets it
            // release the last blocks and mark the end of the stream.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            std::memcpy(buf[0], s.l.data() + pos, n * sizeof(float));
            std::memcpy(buf[1], s.r.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        // The encoder looks ahead, so a chunk may yield no block or several.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og)) {
                    std::fwrite(og.header, 1, og.header_len, f);
                    std::fwrite(og.body, 1, og.body_len, f);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Drain whatever is left.
            while (ogg_stream_flush(&os, &og)) {
                std::fwrite(og.header, 1, og.header_len, f);
                std::fwrite(og.body, 1, og.body_len, f);
                if (ogg_page_eos(&og)) eos = true;
            }
            // Ends the loop even if no page carried the end mark.
            eos = true;
        }
    }
    // Cleared in reverse order of set-up, with the info last because the encoder state refers to
    // it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0;
}

}  // namespace

// Kind "ogg" accepts the music style alone; other kinds go to the WAV recipes. An unknown style is
// refused before the output file is opened.
bool MakeSound(const AssetRow& r, const std::string& path, std::string& error) {
    if (r.kind == "ogg") {
        if (r.style != "music") {
            error = "ogg rows need the music style";
            return false;
        }
        Music m(r);
        Stereo s = m.Render();
        // The stream serial comes from the path, so it stays the same between runs; the mask keeps
        // it non-negative.
        int serial = int(HashText(r.path) & 0x7FFFFFFF);
        return WriteOgg(path, s, r.Num("quality", 0.1), serial, error);
    }
    Stereo s;
    if (r.style == "tone_se") s = ToneSe(r);
    else if (r.style == "noise_se") s = NoiseSe(r);
    else if (r.style == "shimmer_se") s = ShimmerSe(r);
    else {
        error = "unknown sound style '" + r.style + "'";
        return false;
    }
    if (!WriteWav(path, s)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace contentgen
