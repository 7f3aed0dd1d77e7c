// The generated sounds as the archives hold them, measured by EBU R128:
// the music at one integrated loudness, the effects levelled by kind with
// the interface's blips no louder than the hits, no file at full scale, room in
// the loudest piece and the loudest effect together, and every loop joining
// its end to its start without a click.
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "archive/archive_fs.h"
#include "platform/platform.h"
#include "tools/contentgen/loudness.h"
#include "tests/content/manifest_rows.h"
#include "tests/support/wav16.h"
#include "tools/contentgen/manifest.h"

namespace {

using contentgen::AssetRow;
using contentgen::Loudness;

struct Decoded {
    std::vector<float> l, r;
    bool fullScale = false;  // a sample at the end of the 16-bit scale, or past 1 once decoded
};

// The generator's WAV.
bool DecodeWav(const std::vector<uint8_t>& b, Decoded& d) {
    std::vector<int16_t> s;
    if (!test_support::ReadWav16({reinterpret_cast<const char*>(b.data()), b.size()}, s)) return false;
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        d.fullScale = d.fullScale || s[i] == 32767 || s[i] == -32768 || s[i + 1] == 32767 || s[i + 1] == -32768;
        d.l.push_back(s[i] / 32768.0f);
        d.r.push_back(s[i + 1] / 32768.0f);
    }
    return !d.l.empty();
}

struct Memory {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    Memory& m = *static_cast<Memory*>(source);
    const size_t n = std::min(size * count, m.bytes->size() - m.at);
    std::memcpy(out, m.bytes->data() + m.at, n);
    m.at += n;
    return size ? n / size : 0;
}

bool DecodeOgg(const std::vector<uint8_t>& b, Decoded& d) {
    Memory m{&b};
    OggVorbis_File vf;
    if (ov_open_callbacks(&m, &vf, nullptr, 0, ov_callbacks{ReadMemory, nullptr, nullptr, nullptr}) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    bool ok = info && info->channels == 2 && info->rate == 44100;
    float** pcm = nullptr;
    int section = 0;
    long n = 0;
    while (ok && (n = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        for (long i = 0; i < n; ++i) d.fullScale = d.fullScale || std::fabs(pcm[0][i]) >= 1 || std::fabs(pcm[1][i]) >= 1;
        d.l.insert(d.l.end(), pcm[0], pcm[0] + n);
        d.r.insert(d.r.end(), pcm[1], pcm[1] + n);
    }
    ov_clear(&vf);
    return ok && n == 0 && !d.l.empty();
}

// What the levels are judged by: the music by its integrated loudness, an
// effect by its loudest 400 ms.
struct Measured {
    std::string path, kind;
    double lufs = 0, peak = 0;
    bool fullScale = false;
    double seam = 0, step = 0;  // loops: the jump from the end to the start, and the piece's 99.9th percentile step
};

// The kinds the effects are levelled by: the interface's blips, its error
// buzz, then by recipe (noise-burst hits, shimmers of magic, chimes).
std::string KindOf(const AssetRow& r) {
    if (r.kind == "ogg") return r.Param("once") == "1" ? "jingle" : "music";
    for (const char* blip : {"System_Select", "System_Decide", "System_Cancel"})
        if (r.path.find(blip) != std::string::npos) return "blip";
    if (r.path.find("System_Error") != std::string::npos) return "error";
    if (r.style == "noise_se") return "hit";
    if (r.style == "shimmer_se") return "magic";
    return "chime";
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
}

class SoundLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        InitArchiveFileSystem();
        const auto rows = content_test::ManifestRows();
        for (const AssetRow& r : rows) {
            if (r.kind != "wav" && r.kind != "ogg") continue;
            std::vector<uint8_t> bytes;
            Decoded d;
            const bool read = ReadStreamFile(Utf8ToSjis(r.path).c_str(), bytes) &&
                              (r.kind == "wav" ? DecodeWav(bytes, d) : DecodeOgg(bytes, d));
            Loudness l;
            if (!read || !contentgen::MeasureLoudness(d.l.data(), d.r.data(), d.l.size(), 44100, l)) {
                ADD_FAILURE() << r.path << ": cannot be read or measured";
                continue;
            }
            Measured m{r.path, KindOf(r), r.kind == "ogg" ? l.integrated : l.loudest, l.peak, d.fullScale};
            if (m.kind == "music") {
                std::vector<float> steps;
                for (size_t i = 1; i < d.l.size(); ++i)
                    steps.push_back(std::max(std::fabs(d.l[i] - d.l[i - 1]), std::fabs(d.r[i] - d.r[i - 1])));
                std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
                m.step = steps[steps.size() * 999 / 1000];
                m.seam = std::max(std::fabs(d.l.back() - d.l.front()), std::fabs(d.r.back() - d.r.front()));
            }
            sounds().push_back(m);
        }
        TermArchiveFileSystem();
    }
    static std::vector<Measured>& sounds() {
        static std::vector<Measured> list;
        return list;
    }
    static std::vector<double> LevelsOf(const std::string& kind) {
        std::vector<double> v;
        for (const Measured& m : sounds())
            if (m.kind == kind) v.push_back(m.lufs);
        return v;
    }
};

TEST_F(SoundLevels, MusicLiesWithinALoudnessUnitOfOneLevel) {
    const std::vector<double> music = LevelsOf("music");
    ASSERT_GE(music.size(), 30u);
    const double level = Median(music);
    for (const Measured& m : sounds()) {
        if (m.kind != "music" && m.kind != "jingle") continue;
        EXPECT_NEAR(m.lufs, level, 1.0) << m.path;
    }
}

TEST_F(SoundLevels, EffectsAreLevelledByKindWithTheBlipsNoLouderThanTheHits) {
    const std::map<std::string, size_t> least = {{"blip", 3}, {"error", 1}, {"hit", 100}, {"magic", 100}, {"chime", 1}};
    for (const auto& [kind, count] : least) {
        const std::vector<double> levels = LevelsOf(kind);
        ASSERT_GE(levels.size(), count) << kind;
        const double level = Median(levels);
        for (const Measured& m : sounds()) {
            if (m.kind != kind) continue;
            EXPECT_NEAR(m.lufs, level, 1.0) << m.path;
        }
    }
    // A blip, short, is levelled no louder than the hits over its length
    // (within the 1 LU each kind is held to), so it is heard over the music.
    const std::vector<double> hits = LevelsOf("hit");
    for (const Measured& m : sounds()) {
        if (m.kind != "blip") continue;
        EXPECT_LE(m.lufs, Median(hits) + 1.0) << m.path;
    }
}

TEST_F(SoundLevels, NoFileReachesFullScaleAndAPieceAndAnEffectFitTogether) {
    double music = 0, effect = 0;
    for (const Measured& m : sounds()) {
        EXPECT_FALSE(m.fullScale) << m.path;
        double& loudest = m.kind == "music" || m.kind == "jingle" ? music : effect;
        loudest = std::max(loudest, m.peak);
    }
    EXPECT_GT(music, 0.1);
    EXPECT_GT(effect, 0.1);
    EXPECT_LT(music + effect, 1.0) << "the loudest piece peaks at " << music << ", the loudest effect at " << effect;
}

TEST_F(SoundLevels, EveryLoopJoinsWithoutAClick) {
    int loops = 0;
    for (const Measured& m : sounds()) {
        if (m.kind != "music") continue;
        ++loops;
        EXPECT_LE(m.seam, m.step) << m.path << ": the end jumps to the start by " << m.seam;
    }
    EXPECT_GE(loops, 30);
}

}  // namespace
