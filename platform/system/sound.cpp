// Sound: an SDL audio device at 44.1 kHz stereo 16-bit and a small mixer.
//
// WAV effects are decoded once into 44.1 kHz stereo and cached. Ogg
// Vorbis is decoded through vorbisfile reading a StreamFile, so music comes
// straight out of the archives; in SOUND_STREAM_FILE mode it is decoded bit by
// bit on the game thread (once per frame while a device plays) into a queue
// that the mixer drains, otherwise decoded whole at load time. Every voice
// ramps its gain (a gain of 1 in 5 ms) on start, stop and volume changes so
// nothing clicks. The mixer state is shared with the device callback under
// SDL's audio lock. With no device every call still works, and MixAudioFrames
// renders the same mix (which a headless run records with --sound-out).
// Voices are summed and held under full scale by a peak limiter.
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/system/files.h"
#include "platform/system/sys_internal.h"

namespace {

constexpr int kRate = 44100;
constexpr float kRampStep = 1.0f / (kRate * 0.005f);  // a gain of 1 in 5 ms
constexpr size_t kQueueTarget = kRate * 3 / 4;         // frames kept decoded ahead
constexpr size_t kPrefill = kRate / 10;
// The most a frame's refill decodes (six frames' worth at 60 Hz), so that a
// piece that starts fills its queue over a few frames, not in one.
constexpr size_t kRefillMost = kRate / 10;
constexpr int kMaxVoices = 32;
constexpr size_t kCacheBudgetBytes = 64u << 20;

// Decoded sound: interleaved stereo 16-bit at 44.1 kHz.
struct Pcm {
    std::vector<int16_t> samples;
    size_t frames() const { return samples.size() / 2; }
};

// How a volume value (0-255) sounds. The music (the Ogg pieces) and the
// effects (the WAV sounds) each have a reference value, the game's default
// for the kind, at which they play at the level the mix is made for: the
// music 2 dB over its files' level, the effects 3.5 dB over theirs, which puts
// an effect at its default over the music at its default. Above the
// reference the level climbs to 4 dB more at 255; below it every step lowers
// it 1.5 dB, so a fade that steps the value once a frame falls evenly (the
// music at 1 is 46.5 dB under its 32); 0 is silent. Literal ratios, no
// library maths: every machine hears the same gains.
struct VolumeCurve {
    int reference;
    double referenceGain;
};
constexpr VolumeCurve kMusicCurve{32, 1.2589254117941673};   // +2 dB
constexpr VolumeCurve kEffectCurve{16, 1.4962356560944334};  // +3.5 dB
constexpr double kTopRatio = 1.5848931924611136;             // +4 dB
constexpr double kStepRatio = 0.8413951416451951;            // -1.5 dB

float VolumeToGain(int volume, bool music) {
    if (volume <= 0) return 0.0f;
    const VolumeCurve& curve = music ? kMusicCurve : kEffectCurve;
    volume = std::min(volume, 255);
    double gain = curve.referenceGain;
    if (volume >= curve.reference)
        gain *= 1.0 + (kTopRatio - 1.0) * (volume - curve.reference) / (255 - curve.reference);
    for (int v = volume; v < curve.reference; ++v) gain *= kStepRatio;
    return static_cast<float>(gain);
}

// The peak limiter of the mix: a frame that would pass the ceiling turns the
// gain down at once, both channels alike, just to reach it. The gain holds
// while the mix comes within 1 dB of the ceiling and 30 ms after, so a loud
// steady tone is turned down, not flattened each cycle; then it comes back
// with a 100 ms time constant (the cut shrinks by kLimiterKeep a frame) and
// is whole again once the cut is under a millionth.
constexpr float kLimiterCeiling = 29000.0f;  // -1.06 dBFS
constexpr float kLimiterHold = 25847.0f;     // 1 dB under it
constexpr int kLimiterHoldFrames = kRate * 3 / 100;
constexpr float kLimiterKeep = 0.99977326f;  // e^(-1 / (0.1 s * 44,100))

// ------------------------------------------------------------ resampling

// Linear resampler from any rate to 44.1 kHz, fed in pieces.
class Resampler {
public:
    void Reset(int sourceRate) {
        rate_ = sourceRate > 0 ? sourceRate : kRate;
        pending_.clear();
        phase_ = 0.0;
    }
    // Appends stereo source frames (floats -32768..32767); writes out 44.1 kHz frames.
    void Feed(const float* stereo, size_t frames, std::vector<int16_t>& out) {
        if (rate_ == kRate) {
            for (size_t i = 0; i < frames * 2; ++i) out.push_back(ToSample(stereo[i]));
            return;
        }
        pending_.insert(pending_.end(), stereo, stereo + frames * 2);
        const double step = static_cast<double>(rate_) / kRate;
        size_t available = pending_.size() / 2;
        while (phase_ + 1.0 < static_cast<double>(available)) {
            size_t i = static_cast<size_t>(phase_);
            float f = static_cast<float>(phase_ - static_cast<double>(i));
            for (int c = 0; c < 2; ++c) {
                float a = pending_[i * 2 + c], b = pending_[(i + 1) * 2 + c];
                out.push_back(ToSample(a + (b - a) * f));
            }
            phase_ += step;
        }
        size_t consumed = std::min(static_cast<size_t>(phase_), available);
        pending_.erase(pending_.begin(), pending_.begin() + consumed * 2);
        phase_ -= static_cast<double>(consumed);
    }
    // Pushes out the last frame of the source.
    void Flush(std::vector<int16_t>& out) {
        if (rate_ != kRate && pending_.size() >= 2) {
            out.push_back(ToSample(pending_[pending_.size() - 2]));
            out.push_back(ToSample(pending_[pending_.size() - 1]));
        }
        pending_.clear();
        phase_ = 0.0;
    }

private:
    static int16_t ToSample(float v) {
        long r = std::lround(v);
        return static_cast<int16_t>(std::clamp(r, -32768L, 32767L));
    }
    int rate_ = kRate;
    std::vector<float> pending_;
    double phase_ = 0.0;
};

// ------------------------------------------------------------------- WAV

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<Pcm> DecodeWav(const std::vector<uint8_t>& file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    int format = -1, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataBytes = 0;
    size_t pos = 12;
    while (pos + 8 <= file.size()) {
        const uint8_t* chunk = file.data() + pos;
        uint32_t size = Le32(chunk + 4);
        size_t body = pos + 8;
        if (size > file.size() - body) return nullptr;  // truncated chunk
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return nullptr;
            const uint8_t* f = file.data() + body;
            format = Le16(f);
            channels = Le16(f + 2);
            rate = Le32(f + 4);
            bits = Le16(f + 14);
            if (format == 0xFFFE && size >= 26) format = Le16(f + 24);  // extensible: sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = file.data() + body;
            dataBytes = size;
        }
        pos = body + size + (size & 1u);
    }
    if (format != 1 || !data || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < 1000 ||
        rate > 384000)
        return nullptr;
    size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
    size_t frames = dataBytes / frameBytes;
    if (frames == 0) return nullptr;

    std::vector<float> stereo(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            int ch = channels == 2 ? c : 0;
            const uint8_t* s = data + i * frameBytes + ch * (bits / 8);
            float v = bits == 8 ? static_cast<float>((static_cast<int>(s[0]) - 128) * 256)
                                : static_cast<float>(static_cast<int16_t>(Le16(s)));
            stereo[i * 2 + c] = v;
        }
    }
    auto pcm = std::make_shared<Pcm>();
    Resampler resampler;
    resampler.Reset(static_cast<int>(rate));
    resampler.Feed(stereo.data(), frames, pcm->samples);
    resampler.Flush(pcm->samples);
    return pcm;
}

// ------------------------------------------------------------- Ogg Vorbis

size_t OggRead(void* ptr, size_t size, size_t nmemb, void* source) {
    if (size == 0) return 0;
    return static_cast<StreamFile*>(source)->Read(ptr, size * nmemb) / size;
}
int OggSeek(void* source, ogg_int64_t offset, int whence) {
    return static_cast<StreamFile*>(source)->Seek(offset, whence) == 0 ? 0 : -1;
}
int OggClose(void* source) {
    delete static_cast<StreamFile*>(source);
    return 0;
}
long OggTell(void* source) { return static_cast<long>(static_cast<StreamFile*>(source)->Tell()); }

// One Ogg Vorbis decoder reading through a StreamFile.
class OggDecoder {
public:
    OggDecoder() = default;
    // vorbisfile's state points into itself: a decoder stays where it is.
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;
    ~OggDecoder() { Close(); }
    bool Open(const std::string& path) {
        auto* file = new StreamFile();
        if (!file->Open(path.c_str())) {
            delete file;
            return false;
        }
        return Open(file);
    }
    // Decodes the open file, which the decoder takes (it is deleted when the
    // decoder closes or fails to open).
    bool Open(StreamFile* file) {
        Close();
        if (file->Seek(0, 0) != 0) {
            delete file;
            return false;
        }
        ov_callbacks callbacks{OggRead, OggSeek, OggClose, OggTell};
        if (ov_open_callbacks(file, &vf_, nullptr, 0, callbacks) != 0) {
            delete file;  // vorbisfile leaves the source to the caller on failure
            return false;
        }
        open_ = true;
        vorbis_info* info = ov_info(&vf_, -1);
        if (!info || info->channels < 1 || info->rate < 1000) {
            Close();
            return false;
        }
        rate_ = static_cast<int>(info->rate);
        ogg_int64_t total = ov_pcm_total(&vf_, -1);
        totalFrames_ = total > 0 ? total : 0;
        resampler_.Reset(rate_);
        ended_ = false;
        return true;
    }
    void Close() {
        if (open_) ov_clear(&vf_);
        open_ = false;
    }
    bool IsOpen() const { return open_; }
    int Rate() const { return rate_; }
    int64_t TotalFrames() const { return totalFrames_; }
    bool Ended() const { return ended_; }

    // Seeks to a source frame (0 when outside the piece).
    void SeekFrame(int64_t frame) {
        seekBeforeDecoding_ = -1;
        if (!open_) return;
        if (frame < 0 || (totalFrames_ > 0 && frame >= totalFrames_)) frame = 0;
        if (ov_seekable(&vf_)) {
            if (ov_pcm_seek(&vf_, frame) != 0) ov_raw_seek(&vf_, 0);
        }
        resampler_.Reset(rate_);
        ended_ = false;
    }

    // Decodes up to about `frames` 44.1 kHz frames, appending to out. At the
    // end of the piece it loops to `loopFrame` when looping, else ends.
    // Seeks to a frame when it next decodes (a seek put off until needed).
    void SeekBeforeDecoding(int64_t frame) { seekBeforeDecoding_ = frame; }
    // The source frame the next decode starts at.
    int64_t NextFrame() { return seekBeforeDecoding_ >= 0 ? seekBeforeDecoding_ : open_ ? ov_pcm_tell(&vf_) : -1; }

    void Decode(size_t frames, bool loop, int64_t loopFrame, std::vector<int16_t>& out) {
        if (seekBeforeDecoding_ >= 0) SeekFrame(seekBeforeDecoding_);
        if (!open_ || ended_) return;
        size_t goal = out.size() + frames * 2;
        int emptyReads = 0;
        while (out.size() < goal) {
            float** pcm = nullptr;
            int bitstream = 0;
            long n = ov_read_float(&vf_, &pcm, 1024, &bitstream);
            if (n == OV_HOLE) continue;
            if (n < 0) n = 0;  // corrupt data: treat as the end
            if (n == 0) {
                if (loop && ++emptyReads < 3) {
                    resampler_.Flush(out);
                    SeekFrame(loopFrame);
                    continue;
                }
                resampler_.Flush(out);
                ended_ = true;
                return;
            }
            emptyReads = 0;
            vorbis_info* info = ov_info(&vf_, bitstream);
            int channels = info ? info->channels : 1;
            scratch_.resize(static_cast<size_t>(n) * 2);
            for (long i = 0; i < n; ++i) {
                float l = pcm[0][i];
                float r = channels >= 2 ? pcm[1][i] : l;
                scratch_[i * 2] = std::clamp(l, -1.0f, 1.0f) * 32767.0f;
                scratch_[i * 2 + 1] = std::clamp(r, -1.0f, 1.0f) * 32767.0f;
            }
            resampler_.Feed(scratch_.data(), static_cast<size_t>(n), out);
        }
    }

private:
    OggVorbis_File vf_{};
    bool open_ = false;
    bool ended_ = false;
    int rate_ = kRate;
    int64_t totalFrames_ = 0;
    int64_t seekBeforeDecoding_ = -1;
    Resampler resampler_;
    std::vector<float> scratch_;
};

// ------------------------------------------------------------------ mixer

struct Voice {
    bool active = false;    // producing sound (also while fading out)
    bool stopping = false;  // fading out to silence
    bool looping = false;
    float gain = 0.0f;
    uint64_t started = 0;
    // Sound held in memory.
    std::shared_ptr<const Pcm> pcm;
    size_t pos = 0;
    // Streamed sound: decoded frames waiting for the mixer.
    std::vector<int16_t> queue;
    size_t queueRead = 0;   // in samples
    bool streamDone = false;  // the decoder will add nothing more
    // Game thread only.
    std::unique_ptr<OggDecoder> decoder;
};

struct Sound {
    bool streamed = false;
    std::string path;
    std::string stamp;  // the file's stream stamp ("" when unknown)
    std::shared_ptr<const Pcm> pcm;
    int sourceRate = kRate;
    int64_t sourceFrames = 0;
    bool music = false;      // an Ogg piece, else a WAV effect: its volume curve
    float targetGain = 1.0f;  // the file's own level until a volume is set
    int loopStartMs = 0;
    std::vector<Voice> voices;
};

// A voice cut short by a restart, fading out over a few milliseconds.
struct Tail {
    std::shared_ptr<const Pcm> pcm;
    size_t pos = 0;
    bool looping = false;
    size_t loopFrame = 0;
    std::vector<int16_t> queue;  // streamed: the samples still queued
    size_t queueRead = 0;
    float gain = 0.0f;
};

struct Mixer {
    SDL_AudioDeviceID device = 0;
    std::map<int, std::unique_ptr<Sound>> sounds;
    std::list<Tail> tails;
    int nextHandle = 1;
    int storageMode = SOUND_MEMORY;
    uint64_t playCounter = 0;
    std::vector<float> mixBuffer;
    float limiterCut = 0.0f;  // the limiter's gain is 1 - limiterCut
    int limiterHold = 0;      // frames before its gain comes back
    // Decoded WAV effects by content, least recently used first.
    std::list<std::pair<std::string, std::shared_ptr<const Pcm>>> cache;
    size_t cacheBytes = 0;
    // The content key of the effects read before, by path and stream stamp:
    // an effect loaded again from the same unchanging file is not read again.
    std::map<std::string, std::string> contentOf;
    // Open decoders of streamed pieces deleted lately, by path and stamp,
    // the latest last: a piece loaded again plays through one of these
    // instead of a decoder set up afresh (game thread only).
    std::list<std::pair<std::string, std::unique_ptr<OggDecoder>>> idleDecoders;
    // What a stamped piece's start decodes ahead, by path, stamp and loop:
    // a start of the same piece takes these and seeks its decoder past them
    // when it next decodes (game thread only).
    struct Head {
        std::string key;
        std::vector<int16_t> samples;
        int64_t next = 0;  // the source frame after them
    };
    std::list<Head> heads;
};

constexpr size_t kContentKeysKept = 4096;
constexpr size_t kIdleDecoders = 4;
constexpr size_t kHeadsKept = 8;

Mixer& M() {
    static Mixer mixer;
    static const bool hooked = (plat::SetStreamsChangingHook(&plat::ForgetKeptStreams), true);
    (void)hooked;
    return mixer;
}

// ------------------------------------------------------------ recording

// The record of a headless run's mix (--sound-out): a 16-bit stereo WAV of
// every frame MixAudioFrames renders, whose sizes are written in when it
// ends (a file that cannot seek, a pipe, keeps the largest sizes).
struct SoundRecord {
    plat::OutputFile file;
    uint64_t frames = 0;
    bool lost = false;
};

SoundRecord& Record() {
    static SoundRecord record;
    return record;
}

void PutLe32(uint8_t* p, uint32_t v) {
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

// The 44-byte header of a record of `frames` frames.
void RecordHeader(uint8_t* h, uint64_t frames) {
    const uint64_t data = std::min<uint64_t>(frames * 4, 0xFFFFFFFFu - 36);
    std::memcpy(h, "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0", 24);
    PutLe32(h + 4, static_cast<uint32_t>(36 + data));
    PutLe32(h + 24, kRate);
    PutLe32(h + 28, kRate * 4);
    std::memcpy(h + 32, "\x04\0\x10\0data", 8);
    PutLe32(h + 40, static_cast<uint32_t>(data));
}

// Says once that the record cannot be written, why; it stops there, what
// stands under its name left as it was.
void RecordLost(const std::string& why) {
    SoundRecord& r = Record();
    if (r.lost) return;
    r.lost = true;
    r.file.Abandon();
    std::fprintf(stderr, "%s\n", CannotWriteOutput(RunOutputKind::SOUND, GetRunOptions().soundOut, why).c_str());
}

void OpenRecord() {
    SoundRecord& r = Record();
    const std::string& path = GetRunOptions().soundOut;
    if (path.empty() || r.file || r.lost) return;
    r = SoundRecord();
    r.file = plat::OpenOutputFile(path.c_str());
    uint8_t header[44];
    RecordHeader(header, UINT32_MAX);
    if (!r.file || !r.file.Write(header, sizeof header)) RecordLost(r.file.Why());
}

void RecordFrames(const int16_t* mix, int frames) {
    SoundRecord& r = Record();
    if (!r.file) return;
    // Little-endian host assumed for the samples (x86/arm Linux).
    if (!r.file.Write(mix, 4 * static_cast<size_t>(frames))) {
        RecordLost(r.file.Why());
        return;
    }
    r.frames += static_cast<uint64_t>(frames);
}

// Writes the sizes in and closes the record; false when it was lost.
bool CloseRecord() {
    SoundRecord& r = Record();
    if (r.file) {
        uint8_t header[44];
        RecordHeader(header, r.frames);
        std::FILE* f = r.file.get();
        // A file of the record's own takes the sizes; a pipe or a device,
        // which cannot seek back, keeps the largest.
        if (std::fflush(f) != 0 || std::ferror(f)) {
            r.file.Lost(errno);
        } else if (std::fseek(f, 0, SEEK_SET) == 0 && std::fwrite(header, 1, sizeof header, f) != sizeof header) {
            r.file.Lost(errno);
        }
        if (!r.file.Close()) RecordLost(r.file.Why());
    }
    const bool kept = !r.lost;
    r = SoundRecord();
    return kept;
}

struct AudioLock {
    AudioLock() {
        if (M().device) SDL_LockAudioDevice(M().device);
    }
    ~AudioLock() {
        if (M().device) SDL_UnlockAudioDevice(M().device);
    }
};

size_t LoopFrame(const Sound& s, size_t lengthFrames) {
    size_t frame = static_cast<size_t>(static_cast<int64_t>(s.loopStartMs) * kRate / 1000);
    return frame < lengthFrames ? frame : 0;
}

float StepGain(float gain, float target) {
    if (gain < target) return std::min(target, gain + kRampStep);
    if (gain > target) return std::max(target, gain - kRampStep);
    return gain;
}

// Mixes one voice into the float buffer; under the audio lock.
void MixVoice(Sound& sound, Voice& v, float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        float target = v.stopping ? 0.0f : sound.targetGain;
        v.gain = StepGain(v.gain, target);
        if (v.stopping && v.gain <= 0.0f) {
            v.active = false;
            return;
        }
        int16_t l = 0, r = 0;
        if (v.pcm) {
            size_t length = v.pcm->frames();
            if (v.pos >= length) {
                if (v.looping && length > 0) {
                    v.pos = LoopFrame(sound, length);
                } else {
                    v.active = false;
                    return;
                }
            }
            l = v.pcm->samples[v.pos * 2];
            r = v.pcm->samples[v.pos * 2 + 1];
            ++v.pos;
        } else {
            if (v.queueRead + 1 >= v.queue.size()) {
                if (v.streamDone) {
                    v.active = false;
                    return;
                }
                continue;  // the decoder is behind: a moment of silence
            }
            l = v.queue[v.queueRead];
            r = v.queue[v.queueRead + 1];
            v.queueRead += 2;
        }
        out[i * 2] += l * v.gain;
        out[i * 2 + 1] += r * v.gain;
    }
}

// Returns false once the tail has faded out or run out of sound.
bool MixTail(Tail& t, float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        t.gain = StepGain(t.gain, 0.0f);
        if (t.gain <= 0.0f) return false;
        int16_t l, r;
        if (t.pcm) {
            size_t length = t.pcm->frames();
            if (t.pos >= length) {
                if (!t.looping || length == 0) return false;
                t.pos = t.loopFrame;
            }
            l = t.pcm->samples[t.pos * 2];
            r = t.pcm->samples[t.pos * 2 + 1];
            ++t.pos;
        } else {
            if (t.queueRead + 1 >= t.queue.size()) return false;
            l = t.queue[t.queueRead];
            r = t.queue[t.queueRead + 1];
            t.queueRead += 2;
        }
        out[i * 2] += l * t.gain;
        out[i * 2 + 1] += r * t.gain;
    }
    return true;
}

// Renders frames of the mix; under the audio lock.
void MixLocked(int16_t* out, int frames) {
    Mixer& m = M();
    m.mixBuffer.assign(static_cast<size_t>(frames) * 2, 0.0f);
    float* buf = m.mixBuffer.data();
    bool sounding = !m.tails.empty();
    for (auto& [handle, sound] : m.sounds)
        for (Voice& v : sound->voices)
            if (v.active) {
                sounding = true;
                MixVoice(*sound, v, buf, frames);
            }
    // With nothing sounding the limiter lets go at once.
    if (!sounding) {
        m.limiterCut = 0.0f;
        m.limiterHold = 0;
    }
    for (auto it = m.tails.begin(); it != m.tails.end();) {
        if (MixTail(*it, buf, frames))
            ++it;
        else
            it = m.tails.erase(it);
    }
    float& cut = m.limiterCut;
    int& hold = m.limiterHold;
    for (int i = 0; i < frames; ++i) {
        const float l = buf[i * 2], r = buf[i * 2 + 1];
        if (hold > 0)
            --hold;
        else
            cut = cut < 1e-6f ? 0.0f : cut * kLimiterKeep;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        if (peak * (1.0f - cut) > kLimiterCeiling) cut = 1.0f - kLimiterCeiling / peak;
        const float gain = 1.0f - cut;
        if (cut > 0.0f && peak * gain >= kLimiterHold) hold = kLimiterHoldFrames;
        out[i * 2] = static_cast<int16_t>(std::lround(l * gain));
        out[i * 2 + 1] = static_cast<int16_t>(std::lround(r * gain));
    }
}

void AudioCallback(void*, Uint8* stream, int bytes) {
    MixLocked(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

Sound* FindSound(int handle) {
    if (handle <= 0) return nullptr;
    auto it = M().sounds.find(handle);
    return it == M().sounds.end() ? nullptr : it->second.get();
}

// Decoded effects are shared by content, so a file that changed on disk is
// decoded again and two copies of one effect share their samples.
std::string CacheKey(const std::vector<uint8_t>& file) {
    uint64_t hash = 1469598103934665603ULL;
    for (uint8_t b : file) {
        hash ^= b;
        hash *= 1099511628211ULL;
    }
    return std::to_string(file.size()) + ":" + std::to_string(hash);
}

std::shared_ptr<const Pcm> CachedWav(const std::string& key) {
    Mixer& m = M();
    for (auto it = m.cache.begin(); it != m.cache.end(); ++it) {
        if (it->first == key) {
            m.cache.splice(m.cache.end(), m.cache, it);  // most recently used
            return m.cache.back().second;
        }
    }
    return nullptr;
}

void CacheWav(const std::string& key, std::shared_ptr<const Pcm> pcm) {
    Mixer& m = M();
    m.cache.emplace_back(key, pcm);
    m.cacheBytes += pcm->samples.size() * sizeof(int16_t);
    while (m.cacheBytes > kCacheBudgetBytes && m.cache.size() > 1) {
        m.cacheBytes -= m.cache.front().second->samples.size() * sizeof(int16_t);
        m.cache.pop_front();
    }
}

std::shared_ptr<const Pcm> DecodeOggWhole(const std::string& path) {
    OggDecoder decoder;
    if (!decoder.Open(path)) return nullptr;
    auto pcm = std::make_shared<Pcm>();
    while (!decoder.Ended()) decoder.Decode(kRate, false, 0, pcm->samples);
    if (pcm->samples.empty()) return nullptr;
    return pcm;
}

// Keeps a streamed voice's queue filled, decoding at most `most` frames;
// game thread.
void RefillVoice(Sound& s, Voice& v, size_t target, size_t most) {
    if (!v.decoder || v.streamDone) return;
    size_t queued;
    {
        AudioLock lock;
        queued = (v.queue.size() - v.queueRead) / 2;
    }
    if (queued >= target) return;
    std::vector<int16_t> fresh;
    int64_t loopFrame = static_cast<int64_t>(s.loopStartMs) * v.decoder->Rate() / 1000;
    v.decoder->Decode(std::min(target - queued, most), v.looping, loopFrame, fresh);
    bool done = v.decoder->Ended();
    AudioLock lock;
    v.queue.erase(v.queue.begin(), v.queue.begin() + static_cast<std::ptrdiff_t>(v.queueRead));
    v.queueRead = 0;
    v.queue.insert(v.queue.end(), fresh.begin(), fresh.end());
    if (done) v.streamDone = true;
}

// Moves a sounding voice into the tails so it fades instead of being cut.
void RetireVoice(Sound& s, Voice& v) {
    if (!v.active || v.gain <= 0.0f) {
        v.active = false;
        return;
    }
    Tail t;
    t.pcm = v.pcm;
    t.pos = v.pos;
    t.looping = v.looping;
    if (v.pcm) t.loopFrame = LoopFrame(s, v.pcm->frames());
    t.queue = std::move(v.queue);
    t.queueRead = v.queueRead;
    t.gain = v.gain;
    M().tails.push_back(std::move(t));
    v.queue.clear();
    v.queueRead = 0;
    v.active = false;
}

}  // namespace

namespace plat {

void ForgetKeptStreams() {
    Mixer& m = M();
    m.contentOf.clear();
    m.heads.clear();
    auto idle = std::move(m.idleDecoders);
    m.idleDecoders.clear();
}

void AudioStartup(bool openDevice) {
    Mixer& m = M();
    OpenRecord();
    if (!openDevice || m.device) return;
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    m.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m.device) SDL_PauseAudioDevice(m.device, 0);
}

void AudioShutdown() {
    Mixer& m = M();
    CloseRecord();
    if (m.device) SDL_CloseAudioDevice(m.device);
    m.device = 0;
}

void AudioPump() {
    for (auto& [handle, sound] : M().sounds) {
        if (!sound->streamed) continue;
        for (Voice& v : sound->voices) {
            bool active;
            {
                AudioLock lock;
                active = v.active && !v.stopping;
            }
            if (active) RefillVoice(*sound, v, kQueueTarget, kRefillMost);
        }
    }
}

void AudioFrame() {
    if (M().device) {
        AudioPump();
    } else if (Record().file && GetRunOptions().frameHashes.empty()) {
        // A headless run mixes a frame's 1/60 s of sound for its record of
        // frame hashes, which the sound record then holds; without that
        // record the sound is mixed here.
        int16_t mix[735 * 2];  // 44,100 / 60 stereo frames
        MixAudioFrames(mix, 735);
    }
}

}  // namespace plat

int SetSoundStorageMode(int mode) {
    M().storageMode = mode;
    return 0;
}

int LoadSound(const char* path, int bufferCount, int) {
    if (!path || !*path) return -1;
    Mixer& m = M();
    auto sound = std::make_unique<Sound>();
    sound->path = path;
    int count = std::clamp(bufferCount, 1, kMaxVoices);

    // The file opened once: an Ogg piece streamed decodes from it.
    auto probe = std::make_unique<StreamFile>();
    if (!probe->Open(path)) return plat::NotFound(path, "sound", "played");
    uint8_t magic[4] = {};
    bool isOgg = probe->Read(magic, 4) == 4 && std::memcmp(magic, "OggS", 4) == 0;
    sound->music = isOgg;
    const std::string source = probe->Describe(path);
    sound->stamp = probe->Stamp();
    const std::string kept = sound->stamp.empty() ? std::string() : sound->path + '\n' + sound->stamp;
    if (!isOgg || m.storageMode != SOUND_STREAM_FILE) probe.reset();
    // A file that is there but gives no sound: the player is told which.
    auto undecodable = [&source] {
        std::fprintf(stderr, "warning: the sound %s could not be decoded; it is not played\n", source.c_str());
        return -1;
    };

    std::unique_ptr<OggDecoder> firstDecoder;
    if (isOgg) {
        if (m.storageMode == SOUND_STREAM_FILE) {
            auto idle = kept.empty() ? m.idleDecoders.end()
                                     : std::find_if(m.idleDecoders.begin(), m.idleDecoders.end(),
                                                    [&kept](const auto& d) { return d.first == kept; });
            if (idle != m.idleDecoders.end()) {
                // The same file played before: its decoder is ready (a start
                // seeks it back to the first frame, as it does a fresh one).
                firstDecoder = std::move(idle->second);
                m.idleDecoders.erase(idle);
                probe.reset();
            } else {
                // The first voice plays through the decoder opened here (its
                // start seeks back to the first frame).
                firstDecoder = std::make_unique<OggDecoder>();
                if (!firstDecoder->Open(probe.release())) return undecodable();
                std::vector<int16_t> first;
                firstDecoder->Decode(256, false, 0, first);
                if (first.empty()) return undecodable();
            }
            sound->streamed = true;
            sound->sourceRate = firstDecoder->Rate();
            sound->sourceFrames = firstDecoder->TotalFrames();
        } else {
            sound->pcm = DecodeOggWhole(path);
            if (!sound->pcm) return undecodable();
        }
    } else {
        auto known = kept.empty() ? m.contentOf.end() : m.contentOf.find(kept);
        if (known != m.contentOf.end()) sound->pcm = CachedWav(known->second);
        if (!sound->pcm) {
            std::vector<uint8_t> file;
            if (!ReadStreamFile(path, file)) return -1;
            std::string key = CacheKey(file);
            sound->pcm = CachedWav(key);
            if (!sound->pcm) {
                std::shared_ptr<Pcm> pcm = DecodeWav(file);
                if (!pcm) return undecodable();
                sound->pcm = pcm;
                CacheWav(key, sound->pcm);
            }
            if (!kept.empty()) {
                if (m.contentOf.size() >= kContentKeysKept) m.contentOf.clear();
                m.contentOf[kept] = key;
            }
        }
    }
    sound->voices.resize(count);
    sound->voices[0].decoder = std::move(firstDecoder);
    int handle = m.nextHandle++;
    AudioLock lock;
    m.sounds[handle] = std::move(sound);
    return handle;
}

int PlaySound(int soundHandle, int playMode, int fromStart) {
    Sound* s = FindSound(soundHandle);
    if (!s) return -1;
    Mixer& m = M();
    bool loop = playMode == PLAY_LOOP;
    if (!fromStart) {
        AudioLock lock;
        for (Voice& v : s->voices)
            if (v.active && !v.stopping) return 0;  // already sounding: carry on
    }
    // A free buffer, else the one started longest ago.
    Voice* voice = nullptr;
    {
        AudioLock lock;
        for (Voice& v : s->voices)
            if (!v.active) {
                voice = &v;
                break;
            }
        if (!voice) {
            voice = &s->voices[0];
            for (Voice& v : s->voices)
                if (v.started < voice->started) voice = &v;
        }
        RetireVoice(*s, *voice);
    }
    if (s->streamed) {
        if (!voice->decoder) voice->decoder = std::make_unique<OggDecoder>();
        if (!voice->decoder->IsOpen() && !voice->decoder->Open(s->path)) return -1;
        OggDecoder& decoder = *voice->decoder;
        // A start decodes the same frames every time: kept for a stamped
        // piece whose start plays straight on (no end, no resampling).
        const std::string headKey =
            s->stamp.empty() ? std::string()
                             : s->path + '\n' + s->stamp + '\n' + std::to_string(loop ? s->loopStartMs : -1);
        auto head = std::find_if(m.heads.begin(), m.heads.end(),
                                 [&headKey](const Mixer::Head& h) { return h.key == headKey; });
        if (headKey.empty() || head == m.heads.end()) {
            decoder.SeekFrame(0);
            {
                AudioLock lock;
                voice->queue.clear();
                voice->queueRead = 0;
                voice->streamDone = false;
                voice->looping = loop;
            }
            RefillVoice(*s, *voice, kPrefill, kPrefill);
            const int64_t decoded = static_cast<int64_t>(voice->queue.size() / 2);
            if (!headKey.empty() && !voice->streamDone && decoder.Rate() == kRate && decoded > 0 &&
                decoder.NextFrame() == decoded) {
                m.heads.push_back(Mixer::Head{headKey, voice->queue, decoded});
                if (m.heads.size() > kHeadsKept) m.heads.pop_front();
            }
        } else {
            m.heads.splice(m.heads.end(), m.heads, head);
            decoder.SeekBeforeDecoding(head->next);
            AudioLock lock;
            voice->queue = head->samples;
            voice->queueRead = 0;
            voice->streamDone = false;
            voice->looping = loop;
        }
    }
    AudioLock lock;
    voice->pcm = s->pcm;
    voice->pos = 0;
    voice->looping = loop;
    voice->stopping = false;
    voice->gain = 0.0f;
    voice->started = ++m.playCounter;
    voice->active = true;
    return 0;
}

int StopSound(int soundHandle) {
    Sound* s = FindSound(soundHandle);
    if (!s) return -1;
    AudioLock lock;
    for (Voice& v : s->voices)
        if (v.active) v.stopping = true;
    return 0;
}

int IsSoundPlaying(int soundHandle) {
    Sound* s = FindSound(soundHandle);
    if (!s) return -1;
    AudioLock lock;
    for (Voice& v : s->voices)
        if (v.active && !v.stopping) return 1;
    return 0;
}

int SetSoundVolume(int volume, int soundHandle) {
    Sound* s = FindSound(soundHandle);
    if (!s) return -1;
    AudioLock lock;
    s->targetGain = VolumeToGain(volume, s->music);
    return 0;
}

int SetSoundLoopStart(int milliseconds, int soundHandle) {
    Sound* s = FindSound(soundHandle);
    if (!s) return -1;
    AudioLock lock;
    int64_t ms = std::max(0, milliseconds);
    // A loop start at or past the end loops from the beginning.
    int64_t lengthMs = s->pcm ? static_cast<int64_t>(s->pcm->frames()) * 1000 / kRate
                              : s->sourceFrames * 1000 / std::max(1, s->sourceRate);
    if (ms >= lengthMs) ms = 0;
    s->loopStartMs = static_cast<int>(ms);
    return 0;
}

int DeleteSound(int soundHandle, int) {
    Sound* s = FindSound(soundHandle);
    if (!s) return -1;
    std::unique_ptr<Sound> owned;
    {
        AudioLock lock;
        for (Voice& v : s->voices) RetireVoice(*s, v);
        auto it = M().sounds.find(soundHandle);
        owned = std::move(it->second);
        M().sounds.erase(it);
    }
    // One open decoder of a stamped piece is kept for its next load; the
    // rest close here, outside the audio lock.
    std::list<std::pair<std::string, std::unique_ptr<OggDecoder>>> dropped;
    if (owned->streamed && !owned->stamp.empty()) {
        for (Voice& v : owned->voices) {
            if (v.decoder && v.decoder->IsOpen()) {
                auto& idle = M().idleDecoders;
                idle.emplace_back(owned->path + '\n' + owned->stamp, std::move(v.decoder));
                if (idle.size() > kIdleDecoders) dropped.splice(dropped.end(), idle, idle.begin());
                break;
            }
        }
    }
    return 0;
}

void MixAudioFrames(int16_t* out, int frameCount) {
    if (!out || frameCount <= 0) return;
    constexpr int kChunk = 1024;
    while (frameCount > 0) {
        int n = std::min(frameCount, kChunk);
        plat::AudioPump();
        {
            AudioLock lock;
            MixLocked(out, n);
        }
        RecordFrames(out, n);
        out += n * 2;
        frameCount -= n;
    }
}

bool EndSoundRecord() { return CloseRecord(); }
