// Sound decoding through the file streams and the mixer's behaviour, heard
// through MixAudioFrames (no audio device is needed).
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// Every sound file of these tests gets the prefix "sound_" in the build folder, so "cached.wav"
// becomes sound_cached.wav. Two calls with one name mean one file.
std::string FixturePath(const std::string& name) { return std::string(TEST_BINARY_DIR "/sound_") + name; }

// Appends the low byte first, as WAV fields are stored, whatever the byte order of the machine.
// Bits above the sixteenth are dropped.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// The low half goes first, then the high one: 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A PCM WAV whose samples come from `sample(frame, channel)` (16-bit range).
template <typename F>
std::vector<uint8_t> MakeWav(int bits, int channels, int rate, int frames, F sample, int format = 1) {
    // The samples are built before the header, because both the RIFF size and the data chunk's
    // size depend on how many bytes they take.
    std::vector<uint8_t> data;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            // A 16-bit sample is stored as it is. An 8-bit one is unsigned with silence at 128, so
            // 8192 becomes 8192 / 256 + 128 = 160, and a decoder turns it back into 32 * 256 =
            // 8192 without loss.
            int v = sample(i, c);
            if (bits == 8)
                data.push_back(static_cast<uint8_t>((v >> 8) + 128));
            else
                Put16(data, static_cast<uint16_t>(static_cast<int16_t>(v)));
        }
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    // The RIFF size counts all that follows this field: "WAVE" (4), the fmt chunk (8 + 16), the
    // data chunk (8 + its bytes) and the LIST chunk (8 + 4). That is the data size plus 48, and it
    // must change with any chunk added here.
    Put32(b, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size() + 8 + 4));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    // An unknown chunk first: readers must skip it.
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    Put32(b, 4);
    b.insert(b.end(), {'a', 'b', 'c', 'd'});
    b.insert(b.end(), {'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, static_cast<uint32_t>(format));
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // Bytes a second, then bytes a frame: 44100 Hz, 2 channels and 16 bits give 176400 and 4.
    Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<uint32_t>(channels * bits / 8));
    Put16(b, static_cast<uint32_t>(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Replaces any file of that name. The stream is closed when the function returns, so the bytes are
// on disk before the caller hands the path to LoadSound.
std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = FixturePath(name);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// An Ogg Vorbis file of a sine tone, encoded with libvorbisenc.
std::vector<uint8_t> MakeOgg(int channels, int rate, int frames, double hz, float amplitude = 0.5f) {
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Settings the encoder refuses give an empty vector, which a caller can tell from a real file.
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) return out;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial number ties the pages of one logical stream together. The file holds a single
    // stream, so any fixed value does, and a fixed one adds no variation between runs.
    ogg_stream_init(&os, 1234);
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    // A page's header and body lie in buffers owned by the stream state, which later calls reuse,
    // so they are copied out at once. The flush loop after this forces the three header packets
    // out, so that the first audio packet starts a new page.
    auto append = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    while (ogg_stream_flush(&os, &page)) append(page);
    int written = 0;
    bool eos = false;
    // Each turn feeds up to 1024 frames and drains what the encoder has ready. For 4410 frames the
    // turns take four times 1024, then 314, then none; the empty turn marks the end, and the last
    // page it brings out carries the flag that ends the loop.
    while (!eos) {
        int n = std::min(1024, frames - written);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            // The phase is counted from the start of the file, not of the piece, so the sine runs
            // on without a click where two pieces meet.
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = amplitude * static_cast<float>(std::sin(2 * 3.14159265 * hz * (written + i) / rate));
            vorbis_analysis_wrote(&vd, n);
            written += n;
        } else {
            // Writing zero frames tells the encoder that the input is over. Without it no page
            // would be marked as the last and the outer loop would not end.
            vorbis_analysis_wrote(&vd, 0);
        }
        // One write can complete several blocks, or none, so blocks, packets and pages are each
        // drained in a loop of their own.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &page)) {
                    append(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // Torn down in the reverse order of use: the block and the analysis state refer to the
    // vorbis_info, which therefore goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// Renders the next frames of everything that sounds and so moves playback on by that much. The
// result is interleaved stereo: frame f has its left sample at f * 2 and its right one at f * 2 +
// 1, hence the "* 2" in the indexes of the tests.
std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    MixAudioFrames(out.data(), frames);
    return out;
}

// The largest distance from zero over both channels. `from` counts samples, not frames: 600 * 2
// skips 600 frames. A start at or past the end gives 0, the same as silence.
int Peak(const std::vector<int16_t>& s, size_t from = 0) {
    int peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

// Keeps the tests apart although they share one mixer: each starts and ends in memory mode with
// 4096 frames (93 ms) rendered and thrown away, and handles taken through Load are deleted at the
// end even when an assertion leaves the test early.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSoundStorageMode(SOUND_MEMORY);
        Mix(4096);  // let anything left from another test fade away
    }
    void TearDown() override {
        // Some of these handles were already deleted by their test. Deleting one again only
        // returns -1, so the list need not be kept in step.
        for (int h : handles_) DeleteSound(h);
        SetSoundStorageMode(SOUND_MEMORY);
        Mix(4096);
    }
    // Passes LoadSound's result on unchanged, and remembers only real handles, so a test still
    // sees a failure. `buffers` is how many voices of the sound may overlap.
    int Load(const std::string& path, int buffers = 1) {
        int h = LoadSound(path.c_str(), buffers);
        if (h > 0) handles_.push_back(h);
        return h;
    }
    std::vector<int> handles_;
};

// A constant level makes the mix easy to read.
auto Constant(int level) {
    // Gives every frame and channel the same value, so a sample of the mix can be compared with a
    // number whatever the playback position.
    return [level](int, int) { return level; };
}

TEST_F(SoundTest, WavFormatsDecodeAndPlayForTheirLength) {
    struct Case {
        int bits, channels, rate;
    };
    const Case cases[] = {{16, 1, 44100}, {16, 2, 44100}, {8, 1, 44100}, {8, 2, 22050}, {16, 1, 11025}, {16, 2, 48000}};
    for (const Case& c : cases) {
        // 0.1 s of sound at any rate is 4410 frames at 44.1 kHz.
        std::string path = WriteFile("fmt" + std::to_string(&c - cases) + ".wav", MakeWav(c.bits, c.channels, c.rate, c.rate / 10, Constant(8192)));
        int h = Load(path);
        ASSERT_GT(h, 0) << c.bits << "-bit " << c.channels << "ch " << c.rate;
        ASSERT_EQ(PlaySound(h, PLAY_BACK), 0);
        // The sound lasts about 4410 output frames: 4000 leave it playing, and the 600 after them
        // carry it past its end. At 11025 Hz it has 1102 frames, which become 4408.
        std::vector<int16_t> heard = Mix(4000);
        EXPECT_EQ(IsSoundPlaying(h), 1);
        // Frame 2000 lies far from the ramp at the start and from the end. The margin of 40 leaves
        // room for rounding when the rate is converted.
        EXPECT_NEAR(heard[2000 * 2], 8192, 40);
        EXPECT_NEAR(heard[2000 * 2 + 1], 8192, 40);
        Mix(600);
        EXPECT_EQ(IsSoundPlaying(h), 0) << c.bits << "-bit " << c.channels << "ch " << c.rate;
        EXPECT_EQ(Peak(Mix(1000)), 0);
        DeleteSound(h);
    }
}

TEST_F(SoundTest, CachedEffectsFollowTheFileContents) {
    std::string path = WriteFile("cached.wav", MakeWav(16, 1, 44100, 4410, Constant(1000)));
    // Both handles come from the same path with the same contents. Played together from the same
    // moment they add up, 1000 + 1000, which shows that each has a voice of its own.
    int a = Load(path), b = Load(path);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    PlaySound(a, PLAY_BACK);
    PlaySound(b, PLAY_BACK);
    EXPECT_EQ(Mix(1000)[900 * 2], 2000);  // two handles, one decoded effect
    // Same path, new contents. A cache that went by the name alone would still give 1000 below.
    WriteFile("cached.wav", MakeWav(16, 1, 44100, 4410, Constant(3000)));
    int c = Load(path);
    ASSERT_GT(c, 0);
    StopSound(a);
    StopSound(b);
    // Lets the fades of the two stopped voices run out, so that only the new sound is in the next
    // mix.
    Mix(4096);
    PlaySound(c, PLAY_BACK);
    EXPECT_EQ(Mix(1000)[900 * 2], 3000);
}

TEST_F(SoundTest, StereoChannelsStaySeparate) {
    int h = Load(WriteFile("lr.wav", MakeWav(16, 2, 44100, 4410, [](int, int c) { return c == 0 ? 1000 : -3000; })));
    ASSERT_GT(h, 0);
    PlaySound(h, PLAY_BACK);
    // Read at frame 900, after the start ramp. Different sizes and signs make swapped, averaged or
    // mirrored channels show up.
    std::vector<int16_t> heard = Mix(1000);
    EXPECT_EQ(heard[900 * 2], 1000);
    EXPECT_EQ(heard[900 * 2 + 1], -3000);
}

TEST_F(SoundTest, BadWavFilesGiveMinusOne) {
    std::vector<uint8_t> good = MakeWav(16, 1, 44100, 100, Constant(100));
    // The data chunk still announces 200 bytes, but only 150 are left.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 50);
    // Twenty bytes hold the 12-byte RIFF header and the LIST chunk's own header, and stop before
    // any of its contents.
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);
    std::vector<uint8_t> notRiff = good;
    notRiff[0] = 'X';
    // Format tag 3 means floating-point samples. Everything else in the file is as in the good
    // one, so the tag alone must cause the refusal.
    std::vector<uint8_t> floatFormat = MakeWav(16, 1, 44100, 100, Constant(100), 3);
    std::vector<uint8_t> sixChannels = MakeWav(16, 6, 44100, 100, Constant(100));
    std::vector<uint8_t> bits24 = MakeWav(16, 1, 44100, 100, Constant(100));
    // The offset adds up the RIFF header (12), the LIST chunk (12), the fmt chunk's header (8) and
    // the place of the field within it (14), which is byte 46. It moves if MakeWav writes its
    // chunks differently.
    bits24[12 + 12 + 8 + 14] = 24;  // bits per sample of the fmt chunk
    const std::vector<std::vector<uint8_t>> bad = {{}, headerOnly, truncated, notRiff, floatFormat, sixChannels, bits24};
    // All cases go through one file name, so each is also read right after other contents under
    // that name.
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(LoadSound(WriteFile("bad.wav", bad[i]).c_str(), 1), -1) << "case " << i;
    EXPECT_EQ(LoadSound(FixturePath("does_not_exist.wav").c_str(), 1), -1);
    EXPECT_EQ(LoadSound(nullptr, 1), -1);
}

TEST_F(SoundTest, HandlesZeroMinusOneAndDeleted) {
    for (int h : {0, -1, 999999}) {
        EXPECT_EQ(PlaySound(h, PLAY_BACK), -1);
        EXPECT_EQ(StopSound(h), -1);
        EXPECT_EQ(SetSoundVolume(100, h), -1);
        EXPECT_EQ(SetSoundLoopStart(10, h), -1);
        EXPECT_EQ(DeleteSound(h), -1);
    }
    std::string path = WriteFile("h.wav", MakeWav(16, 1, 44100, 100, Constant(100)));
    // Loaded without the fixture's Load, because the test deletes this handle itself.
    int a = LoadSound(path.c_str(), 1);
    ASSERT_GT(a, 0);
    EXPECT_EQ(DeleteSound(a), 0);
    EXPECT_EQ(PlaySound(a, PLAY_BACK), -1);
    int b = Load(path);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);  // a deleted handle is never handed out again
}

TEST_F(SoundTest, LoopedSoundKeepsPlaying) {
    int h = Load(WriteFile("loop.wav", MakeWav(16, 1, 44100, 441, Constant(5000))));
    ASSERT_GT(h, 0);
    PlaySound(h, PLAY_LOOP);
    // The file is 441 frames long, so one second is a hundred passes. Frame 44000 is frame 341 of
    // the last one.
    std::vector<int16_t> heard = Mix(44100);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    EXPECT_EQ(heard[44000 * 2], 5000);
    StopSound(h);
    // A stopped sound counts as not playing at once, although its fade is still to be heard in the
    // next mix.
    EXPECT_EQ(IsSoundPlaying(h), 0);
    std::vector<int16_t> after = Mix(2000);
    EXPECT_GT(std::abs(after[0]), 0);   // fades out over a few milliseconds...
    EXPECT_LT(std::abs(after[0]), 5000);
    EXPECT_EQ(Peak(after, 600 * 2), 0);  // ...then silent
}

TEST_F(SoundTest, StartRampsUpInsteadOfJumping) {
    int h = Load(WriteFile("ramp.wav", MakeWav(16, 1, 44100, 4410, Constant(10000))));
    ASSERT_GT(h, 0);
    PlaySound(h, PLAY_BACK);
    std::vector<int16_t> heard = Mix(1000);
    // The first frames are scaled by a gain rising from near zero, since a jump straight to 10000
    // would click. Other tests therefore read their levels several hundred frames after a start.
    EXPECT_LT(std::abs(heard[0]), 200);
    EXPECT_GT(heard[100 * 2], 0);
    EXPECT_LT(heard[100 * 2], 10000);
    EXPECT_EQ(heard[400 * 2], 10000);  // full level within 5 ms (221 frames)
}

// The root mean square over samples [from, to), both channels together. `to` must be greater than
// `from` and within the vector. The squares are taken as doubles, so they cannot overflow.
double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// For ratios of amplitude, not of power: twice the level is about 6 dB. A ratio of 0 gives minus
// infinity.
double Db(double ratio) { return 20 * std::log10(ratio); }

// Every volume value of an effect (a WAV) and of a piece of music (an Ogg),
// heard as the level of one stretch of the file: 0 is silent, each value is
// louder than the one under it, 255 is at least 3 dB over the kind's default
// (effects 16, music 32), an effect at its default plays over a piece at its
// default, and a fade of the music, one value a frame from its default or
// from 255, never drops more than 2 dB a step until it is 40 dB down.
TEST_F(SoundTest, VolumeCurve) {
    struct Kind {
        const char* name;
        std::string path;
        int defaultVolume;
        bool faded;  // the game fades the music, never an effect
    };
    // Quiet enough that the loudest volume leaves the limiter alone.
    const Kind kinds[] = {
        {"effect", WriteFile("vol.wav", MakeWav(16, 1, 44100, 44100, Constant(5000))), 16, false},
        {"music", WriteFile("vol.ogg", MakeOgg(2, 44100, 44100, 440.0, 0.2f)), 32, true},
    };
    // Gains at the default volumes, the effect's first and the music's second, in the order of
    // `kinds`.
    double defaultGain[2] = {};
    for (const Kind& k : kinds) {
        int h = Load(k.path, 1);
        ASSERT_GT(h, 0) << k.name;
        // The level of the same stretch, at a volume, or at the file's own level.
        auto levelAt = [&](int volume) {
            // A negative volume leaves the handle as it was loaded. That works as a reference only
            // before the first SetSoundVolume on it, so the file's own level is measured before
            // the others.
            if (volume >= 0) SetSoundVolume(volume, h);
            PlaySound(h, PLAY_BACK);
            // The measured stretch is frames 3000 to 3999, the same part of the file each time
            // because every play starts over. The 2000 frames after the stop let the fade end
            // before the next volume is tried.
            std::vector<int16_t> heard = Mix(4000);
            StopSound(h);
            Mix(2000);
            return Rms(heard, 3000 * 2, 4000 * 2);
        };
        const double own = levelAt(-1);
        // A reference this far above zero keeps the rounding to whole samples small beside the
        // ratios taken from it.
        ASSERT_GT(own, 1000) << k.name;
        std::vector<double> level(256);
        for (int v = 0; v <= 255; ++v) level[v] = levelAt(v);
        EXPECT_EQ(level[0], 0) << k.name;
        for (int v = 1; v <= 255; ++v) EXPECT_GT(level[v], level[v - 1]) << k.name << " at " << v;
        EXPECT_GE(Db(level[255] / level[k.defaultVolume]), 3.0) << k.name;
        // The two can be compared exactly because the same stretch at the same gain gives the same
        // integer samples.
        EXPECT_EQ(levelAt(300), level[255]) << k.name << ": held to 255";
        // Dividing by the file's own level removes the difference between a constant and a sine,
        // so the two kinds can be compared as gains.
        defaultGain[&k - kinds] = level[k.defaultVolume] / own;
        // The effect's handle is left to the fixture. It is already stopped and silent, so it does
        // not disturb the music measured next.
        if (!k.faded) continue;
        // Walks down one volume at a time and stops 40 dB under the start. It has to stop before
        // 1, because level[0] is 0 and the step from 1 to 0 would be infinite in dB.
        for (int start : {k.defaultVolume, 255})
            for (int v = start; v > 0 && Db(level[v] / level[start]) > -40; --v)
                EXPECT_LE(Db(level[v] / level[v - 1]), 2.0)
                    << k.name << " fading from " << start << ", " << v << " to " << v - 1;
        DeleteSound(h);
    }
    EXPECT_GT(defaultGain[0], defaultGain[1]) << "effects over the music at the defaults";
}

TEST_F(SoundTest, VolumeChangesAndDeletesAreRamped) {
    int h = LoadSound(WriteFile("change.wav", MakeWav(16, 1, 44100, 44100, Constant(5000))).c_str(), 1);
    ASSERT_GT(h, 0);
    SetSoundVolume(200, h);
    PlaySound(h, PLAY_LOOP);
    // The level at volume 200 is measured instead of written down, so this test does not depend on
    // the shape of the volume curve.
    const int level = Mix(1000)[999 * 2];
    ASSERT_GT(level, 1000);
    SetSoundVolume(0, h);
    // The new volume is reached by a ramp that begins at the old gain, so the first frame is still
    // near the old level. Frame 700 is 15.9 ms later.
    std::vector<int16_t> heard = Mix(1000);
    EXPECT_GT(heard[0], level * 9 / 10);  // no jump to silence...
    EXPECT_EQ(Peak(heard, 700 * 2), 0);   // ...but silent within 16 ms
    EXPECT_EQ(IsSoundPlaying(h), 1);      // still playing, silently
    SetSoundVolume(200, h);
    heard = Mix(1000);
    EXPECT_LT(heard[0], level / 10);
    EXPECT_EQ(heard[700 * 2], level);
    // The handle is gone at once, but its voice goes on through the fade, so the sound's samples
    // must stay available until that has ended.
    EXPECT_EQ(DeleteSound(h), 0);  // deleting a sounding handle fades it out
    heard = Mix(1000);
    EXPECT_GT(heard[0], level * 9 / 10);
    EXPECT_EQ(Peak(heard, 700 * 2), 0);
}

// A mix that would pass full scale is held under -1 dBFS by turning its gain
// down, not by flattening its peaks; a quiet sound under a loud burst comes
// back to its level in well under a second, not at once; and the mix is the
// same whether it is rendered in one piece or in small ones.
TEST_F(SoundTest, LimiterHoldsTheMixUnderFullScale) {
    const int quiet = 3000;
    // Two seconds of bed outlast the 53410 frames rendered, so its level can be read before,
    // during and after the burst.
    const std::string bed = WriteFile("bed.wav", MakeWav(16, 1, 44100, 88200, Constant(quiet)));
    const std::string burst = WriteFile("burst.wav", MakeWav(16, 1, 44100, 4410, [](int i, int) {
        return static_cast<int>(30000 * std::sin(2 * 3.14159265 * 220 * i / 44100.0));
    }));
    // Plays the whole scene with handles of its own, and clears up and lets the fades end, so that
    // every call starts from the same state and the results can be compared sample by sample.
    auto render = [&](int piece) {
        int b = Load(bed), l = Load(burst, 3);
        PlaySound(b, PLAY_BACK);
        std::vector<int16_t> heard;
        auto mix = [&](int frames) {
            // The last piece is cut to what remains: 1000 frames in pieces of 735 are 735 and 265.
            // The burst thus starts at frame 1000 whatever the piece size.
            for (int done = 0; done < frames; done += piece) {
                std::vector<int16_t> part = Mix(std::min(piece, frames - done));
                heard.insert(heard.end(), part.begin(), part.end());
            }
        };
        mix(1000);
        SetSoundVolume(255, l);
        // Three buffers let all three plays sound together. They are in phase, so their peaks add
        // up to 90000 even before the volume is applied.
        for (int i = 0; i < 3; ++i) PlaySound(l, PLAY_BACK);  // three at once, far past full scale
        mix(4410 + 48000);
        DeleteSound(b);
        DeleteSound(l);
        Mix(4096);
        return heard;
    };
    const std::vector<int16_t> heard = render(44100 * 2);
    ASSERT_EQ(heard.size(), (1000u + 4410 + 48000) * 2);
    EXPECT_EQ(heard[900 * 2], quiet);
    EXPECT_LE(Peak(heard), 29204) << "-1 dBFS";
    // Over the burst's last 50 ms: a limited sine, seldom at its top (a clamp
    // would hold it there most of each cycle).
    int atTop = 0;
    // Looks at the left channel only, over the last 2205 frames of the burst. Fewer than a tenth
    // of them may be near the ceiling, while the peak must still pass 26000, so neither flattening
    // nor turning down too far gets by.
    for (size_t i = (1000 + 2205) * 2; i < (1000 + 4410) * 2; i += 2) atTop += std::abs(heard[i]) >= 28500;
    EXPECT_GT(Peak(heard, (1000 + 2205) * 2), 26000);
    EXPECT_LT(atTop, 2205 / 10);
    // The left sample that many milliseconds after the burst's end at frame 5410: 20 ms is frame
    // 6292, and 1000 ms is frame 49510, still inside what was rendered.
    auto after = [&](int ms) { return heard[(1000 + 4410 + 44100 * ms / 1000) * 2]; };
    EXPECT_LT(after(20), quiet * 9 / 10) << "the gain comes back, not at once";
    EXPECT_EQ(after(1000), quiet) << "the gain comes back";
    // The limiter's gain must carry over from one call to the next. State that started afresh with
    // each call would make these renders differ.
    EXPECT_EQ(render(100), heard);
    EXPECT_EQ(render(735), heard);
}

TEST_F(SoundTest, PlayingWithoutFromStartLeavesASoundingVoice) {
    // Each sample equals its frame number, so the output tells the position: after 1000 frames the
    // next value is 1000. The 20000 frames stay within 16 bits.
    auto ramp = [](int i, int) { return i; };
    int h = Load(WriteFile("resume.wav", MakeWav(16, 1, 44100, 20000, ramp)), 2);
    ASSERT_GT(h, 0);
    PlaySound(h, PLAY_BACK);
    Mix(1000);
    // The last argument, 0, asks not to start over. The second buffer is free, yet no new voice is
    // expected.
    PlaySound(h, PLAY_BACK, 0);
    std::vector<int16_t> heard = Mix(10);
    EXPECT_EQ(heard[0], 1000);  // one voice, carrying on
}

TEST_F(SoundTest, LoopStartInsideAndPastTheEnd) {
    // Frame i holds the value i, so the output shows where playback is.
    auto ramp = [](int i, int) { return i; };
    int h = Load(WriteFile("loopstart.wav", MakeWav(16, 1, 44100, 4410, ramp)));
    ASSERT_GT(h, 0);

    // Loop starts are given in milliseconds: 50 * 44.1 = 2205. The first pass plays the whole
    // file, and frame 4410 of the output is then frame 2205 of the file.
    SetSoundLoopStart(50, h);  // frame 2205
    PlaySound(h, PLAY_LOOP);
    std::vector<int16_t> heard = Mix(4410 + 100);
    EXPECT_EQ(heard[4409 * 2], 4409);
    EXPECT_EQ(heard[4410 * 2], 2205);
    EXPECT_EQ(heard[4411 * 2], 2206);
    StopSound(h);
    Mix(4096);

    SetSoundLoopStart(100, h);  // exactly the end: loops from the beginning
    PlaySound(h, PLAY_LOOP);
    heard = Mix(4410 + 100);
    EXPECT_EQ(heard[4410 * 2 + 50 * 2], 50);
    StopSound(h);
    Mix(4096);

    // 5000 ms would be frame 220500 of a file of 4410. As with a start exactly at the end, the
    // loop goes back to frame 0.
    SetSoundLoopStart(5000, h);  // far past the end
    PlaySound(h, PLAY_LOOP);
    heard = Mix(4410 + 100);
    EXPECT_EQ(heard[4410 * 2 + 60 * 2], 60);
}

TEST_F(SoundTest, OverlappingVoicesUpToBufferCount) {
    std::string path = WriteFile("overlap.wav", MakeWav(16, 1, 44100, 44100, Constant(1000)));
    struct Case {
        int buffers, plays, level;
    };
    // Each voice adds 1000, so the level counts the voices. With 2 buffers and 3 plays the third
    // play takes the place of an earlier voice, and the level stays at 2000.
    const Case cases[] = {{1, 3, 1000}, {2, 3, 2000}, {3, 3, 3000}, {3, 2, 2000}};
    for (const Case& c : cases) {
        int h = Load(path, c.buffers);
        ASSERT_GT(h, 0);
        for (int i = 0; i < c.plays; ++i) {
            PlaySound(h, PLAY_BACK);
            Mix(500);
        }
        // The plays are 500 frames apart and the sound lasts a second, so none has ended by
        // itself. Reading 900 frames later leaves out the fade of a replaced voice.
        std::vector<int16_t> heard = Mix(1000);
        EXPECT_EQ(heard[900 * 2], c.level) << c.buffers << " buffers, " << c.plays << " plays";
        EXPECT_EQ(IsSoundPlaying(h), 1);
        StopSound(h);
        Mix(4096);
    }
}

TEST_F(SoundTest, OggDecodesThroughTheStreamInBothModes) {
    struct Case {
        int mode, channels, rate;
    };
    const Case cases[] = {{SOUND_MEMORY, 2, 44100}, {SOUND_STREAM_FILE, 2, 44100}, {SOUND_STREAM_FILE, 1, 22050},
                          {SOUND_MEMORY, 1, 48000}};
    for (const Case& c : cases) {
        // 0.25 s of tone.
        std::vector<uint8_t> ogg = MakeOgg(c.channels, c.rate, c.rate / 4, 440.0);
        ASSERT_FALSE(ogg.empty());
        std::string path = WriteFile("tone.ogg", ogg);
        SetSoundStorageMode(c.mode);
        int h = Load(path, 3);
        ASSERT_GT(h, 0) << "mode " << c.mode << " rate " << c.rate;
        PlaySound(h, PLAY_BACK);
        // A quarter of a second is about 11025 output frames at every rate here, so the sound
        // still plays after 10000 frames and has ended after 12000.
        std::vector<int16_t> heard = Mix(10000);
        // The tone's amplitude of 0.5 is about 16384. The wide bounds allow for the lossy encoding
        // and the rate conversion, and the first 1000 frames are left out for the ramp.
        EXPECT_GT(Peak(heard, 2000), 12000) << "mode " << c.mode << " rate " << c.rate;
        EXPECT_LT(Peak(heard), 20000);
        EXPECT_EQ(IsSoundPlaying(h), 1);
        Mix(2000);  // 12000 frames = 0.27 s
        EXPECT_EQ(IsSoundPlaying(h), 0) << "mode " << c.mode << " rate " << c.rate;
        DeleteSound(h);
    }
}

TEST_F(SoundTest, StreamedOggLoopsFromItsLoopStart) {
    std::string path = WriteFile("music.ogg", MakeOgg(2, 44100, 11025, 220.0));
    SetSoundStorageMode(SOUND_STREAM_FILE);
    int h = Load(path, 3);
    ASSERT_GT(h, 0);
    SetSoundLoopStart(100, h);
    PlaySound(h, PLAY_LOOP);
    // After the first 250 ms each pass runs from 100 ms to the end, 150 ms long, so two seconds
    // take the decoder back to its loop start about eleven times.
    std::vector<int16_t> heard = Mix(44100 * 2);  // 2 s of a 0.25 s piece
    EXPECT_EQ(IsSoundPlaying(h), 1);
    EXPECT_GT(Peak(heard, static_cast<size_t>(44100) * 2 * 3 / 2), 12000);  // still sounding late on
}

// A stream table serving one file from memory, as an archive would.
struct MemoryStreams {
    // All state is static because the table holds plain function pointers, with no object to pass
    // along. Tests set `file` before loading; a stream still open over a replaced `file` keeps its
    // old position.
    static std::vector<uint8_t> file;
    // One entry for each open stream, so its size tells the tests how many are open.
    static std::map<uint32_t, int64_t> positions;
    // Starts at 1 because Open returns 0 for failure. Numbers are not reused, so a closed handle
    // stays unknown.
    static uint32_t nextHandle;
    static int reads, seeks;
    static uint32_t Open(const char16_t* path, int, int, int) {
        if (std::u16string(path) != u"mem/music.ogg") return 0;
        positions[nextHandle] = 0;
        return nextHandle++;
    }
    static int Close(uint32_t h) { return positions.erase(h) ? 0 : -1; }
    static int64_t Tell(uint32_t h) { return positions.count(h) ? positions[h] : -1; }
    // Any position from 0 to the end itself is accepted; others return -1 and leave the stream
    // where it was. The counter goes up for refused seeks as well.
    static int Seek(uint32_t h, int64_t offset, int origin) {
        if (!positions.count(h)) return -1;
        ++seeks;
        int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? positions[h] : static_cast<int64_t>(file.size());
        if (base + offset < 0 || base + offset > static_cast<int64_t>(file.size())) return -1;
        positions[h] = base + offset;
        return 0;
    }
    static size_t Read(void* buffer, size_t size, size_t count, uint32_t h) {
        if (!positions.count(h) || size == 0) return 0;
        ++reads;
        int64_t& pos = positions[h];
        // Counts whole items, as fread does: with 10 bytes left and items of 4, it returns 2 and
        // moves on by 8. The check for a size of 0 above keeps this from dividing by zero.
        size_t n = std::min(size * count, file.size() - static_cast<size_t>(pos)) / size;
        std::memcpy(buffer, file.data() + pos, n * size);
        pos += static_cast<int64_t>(n * size);
        return n;
    }
    // True as soon as the position reaches the end, without a read having to fail first as with
    // feof. An unknown handle gives 0.
    static int Eof(uint32_t h) { return positions.count(h) && positions[h] >= static_cast<int64_t>(file.size()); }
    static int Idle(uint32_t) { return 0; }
    // The folder functions only fill their places in the table: changing folder and searching
    // fail, and the current folder is an empty string.
    static int ChangeDir(const char16_t*) { return -1; }
    static int GetDir(char16_t* b) { b[0] = 0; return 0; }
    static int GetDirBounded(char16_t* b, size_t) { b[0] = 0; return 0; }
    static intptr_t FindFirst(const char16_t*, StreamFileInfo*) { return -1; }
    static int FindNext(intptr_t, StreamFileInfo*) { return -1; }
    static int FindClose(intptr_t) { return 0; }
};
std::vector<uint8_t> MemoryStreams::file;
std::map<uint32_t, int64_t> MemoryStreams::positions;
uint32_t MemoryStreams::nextHandle = 1;
int MemoryStreams::reads = 0;
int MemoryStreams::seeks = 0;
// Filled by position, so the entries must stay in the order of StreamTable's members.
const StreamTable kMemoryTable = {
    MemoryStreams::Open,   MemoryStreams::Close,         MemoryStreams::Tell,      MemoryStreams::Seek,
    MemoryStreams::Read,   MemoryStreams::Eof,           MemoryStreams::Idle,      MemoryStreams::ChangeDir,
    MemoryStreams::GetDir, MemoryStreams::GetDirBounded, MemoryStreams::FindFirst, MemoryStreams::FindNext,
    MemoryStreams::FindClose,
};

TEST_F(SoundTest, MusicStreamsThroughTheInstalledTable) {
    MemoryStreams::file = MakeOgg(2, 44100, 44100, 330.0);  // 1 s
    // The counters are shared by all tests that use this table, so they are cleared before being
    // read.
    MemoryStreams::reads = MemoryStreams::seeks = 0;
    InstallStreamTable(&kMemoryTable);
    SetSoundStorageMode(SOUND_STREAM_FILE);
    // Loaded without the fixture's Load: the handle has to be deleted while the table is still
    // installed, so that its stream closes through MemoryStreams.
    int h = LoadSound("mem/music.ogg", 3);
    ASSERT_GT(h, 0);
    EXPECT_EQ(LoadSound("mem/other.ogg", 3), -1);
    PlaySound(h, PLAY_LOOP);
    int readsAtStart = MemoryStreams::reads;
    // Three seconds of a piece of one second. The peak is taken from 2.5 s on, which is reached
    // only by looping.
    std::vector<int16_t> heard = Mix(44100 * 3);
    EXPECT_GT(Peak(heard, static_cast<size_t>(44100) * 2 * 5 / 2), 12000);  // looped past its end
    EXPECT_GT(MemoryStreams::reads, readsAtStart);  // decoded as it played
    EXPECT_GT(MemoryStreams::seeks, 0);
    DeleteSound(h);
    // The deleted voice still fades and may need its stream, so the count of open streams is
    // checked only after this.
    Mix(4096);
    EXPECT_TRUE(MemoryStreams::positions.empty()) << "every stream is closed";
    InstallStreamTable(nullptr);
}

// A stamper for MemoryStreams: the stamp the test sets.
std::string g_stamp;
// Ignores the handle and returns what the test last set, so a test decides whether the same file
// looks unchanged or new.
std::string StampOf(uint32_t) { return g_stamp; }

// A piece loaded again under the stamp it had plays through the decoder kept
// from its last load, and sounds as it did; another stamp, or none, decodes
// the file afresh; at most four decoders are kept, and they close when the
// table changes.
TEST_F(SoundTest, MusicLoadedAgainUnderItsStampSoundsTheSame) {
    // Two pitches, so that playing the wrong decoder's audio gives different samples.
    const std::vector<uint8_t> low = MakeOgg(2, 44100, 11025, 330.0), high = MakeOgg(2, 44100, 11025, 550.0);
    InstallStreamTable(&kMemoryTable);
    InstallStreamStamper(&StampOf);
    SetSoundStorageMode(SOUND_STREAM_FILE);
    // Plays the piece from its start: what is heard over 0.6 s (looping past its end).
    auto hear = [](const std::string& stamp) {
        g_stamp = stamp;
        const int h = LoadSound("mem/music.ogg", 3);
        EXPECT_GT(h, 0) << stamp;
        PlaySound(h, PLAY_LOOP);
        std::vector<int16_t> heard = Mix(26460);
        DeleteSound(h);
        // Ends the fade before returning, so nothing of this play is in the next one's samples and
        // the open streams can be counted.
        Mix(4096);
        return heard;
    };
    MemoryStreams::file = low;
    const std::vector<int16_t> fresh = hear("low");
    EXPECT_GT(Peak(fresh), 12000);
    EXPECT_EQ(MemoryStreams::positions.size(), 1u) << "its decoder is kept";
    // Equality of every sample shows that a kept decoder starts again from the beginning, with
    // nothing left over from its last play.
    EXPECT_EQ(hear("low"), fresh);
    EXPECT_EQ(hear("low"), fresh);
    EXPECT_EQ(MemoryStreams::positions.size(), 1u);
    // Another file under another stamp is heard as it is.
    MemoryStreams::file = high;
    const std::vector<int16_t> other = hear("high");
    EXPECT_NE(other, fresh);
    EXPECT_EQ(hear(""), other) << "unstamped: decoded afresh";
    // The two are the decoders kept for "low" and "high".
    EXPECT_EQ(MemoryStreams::positions.size(), 2u) << "an unstamped piece's decoder closes";
    // With "low" and "high" these make seven stamps, more than are kept, so earlier decoders must
    // have been closed to stay at four.
    for (const char* stamp : {"a", "b", "c", "d", "e"}) hear(stamp);
    EXPECT_EQ(MemoryStreams::positions.size(), 4u) << "four kept at most";
    // Removed before the table, so the check that follows sees the effect of the stamper alone.
    InstallStreamStamper(nullptr);
    EXPECT_TRUE(MemoryStreams::positions.empty()) << "a new stamper closes the kept decoders";
    InstallStreamTable(nullptr);
    g_stamp.clear();
}

TEST_F(SoundTest, BadOggFilesGiveMinusOne) {
    std::vector<uint8_t> ogg = MakeOgg(2, 44100, 4410, 440.0);
    // The cut below takes the first 60 bytes, so the file must be longer than that. The first Ogg
    // page, with Vorbis's identification header, takes 58 of them, and the other two headers are
    // missing.
    ASSERT_GT(ogg.size(), 200u);
    std::vector<uint8_t> cut(ogg.begin(), ogg.begin() + 60);
    // Begins with the mark of a real Ogg page and goes on with a fixed pattern, so a reader that
    // looks only at the first four bytes would accept it.
    std::vector<uint8_t> garbage = {'O', 'g', 'g', 'S'};
    for (int i = 0; i < 500; ++i) garbage.push_back(static_cast<uint8_t>(i * 37));
    // In streaming mode too the fault must be reported by LoadSound, not put off until the sound
    // is played.
    for (int mode : {SOUND_MEMORY, SOUND_STREAM_FILE}) {
        SetSoundStorageMode(mode);
        EXPECT_EQ(LoadSound(WriteFile("cut.ogg", cut).c_str(), 1), -1) << mode;
        EXPECT_EQ(LoadSound(WriteFile("garbage.ogg", garbage).c_str(), 1), -1) << mode;
    }
}

}  // namespace

namespace {

TEST_F(SoundTest, DamagedFilesNeverCrash) {
    const std::vector<uint8_t> wav = MakeWav(16, 2, 22050, 2000, [](int i, int c) { return (i * 37 + c * 1000) % 30000; });
    const std::vector<uint8_t> ogg = MakeOgg(2, 44100, 8000, 500.0);
    // A fixed seed makes every run damage the files in the same way, so a failure can be repeated.
    // It must not be 0, from which these shifts and xors never get away. One more or one fewer
    // call to `next` changes all the damage after it.
    uint32_t state = 12345;
    auto next = [&]() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int mode : {SOUND_MEMORY, SOUND_STREAM_FILE}) {
        SetSoundStorageMode(mode);
        for (int round = 0; round < 60; ++round) {
            for (const std::vector<uint8_t>* original : {&wav, &ogg}) {
                std::vector<uint8_t> damaged = *original;
                // Even rounds keep a random part from the start, possibly nothing at all, which is
                // why the overwriting below checks for an empty file. Odd rounds keep the full
                // length.
                if (round % 2 == 0) damaged.resize(next() % damaged.size());  // cut short
                // Overwrites one to five bytes, depending on the round.
                for (int k = 0; k < 1 + round % 5; ++k)
                    if (!damaged.empty()) damaged[next() % damaged.size()] = static_cast<uint8_t>(next());
                std::string path = WriteFile(original == &wav ? "damaged.wav" : "damaged.ogg", damaged);
                int h = LoadSound(path.c_str(), 2);
                // Either outcome of the load is accepted. A file that still loads is played,
                // because damage further in may be met only while decoding.
                if (h > 0) {
                    PlaySound(h, PLAY_LOOP);
                    // Set while the sound plays, from 0 to 299 ms. The undamaged WAV lasts about
                    // 91 ms and the Ogg 181 ms, so starts both inside and past the end occur.
                    SetSoundLoopStart(static_cast<int>(next() % 300), h);
                    Mix(3000);
                    DeleteSound(h);
                }
            }
        }
    }
    // Renders the last fades too, so that voices of deleted damaged sounds are mixed to their end
    // within this test.
    Mix(4096);
    SUCCEED();
}

}  // namespace
