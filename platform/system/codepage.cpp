// Shift-JIS (CP932) <-> Unicode conversions. Malformed input never fails:
// a byte that does not start a valid character becomes U+FFFD and the
// conversion goes on with the next byte.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/platform.h"

namespace {

// Owns one iconv descriptor, which keeps conversion state between calls, so a caller holds `lock`
// from the reset to the last iconv call. The mutex member also makes the type non-copyable, so a
// descriptor is closed only once.
struct Converter {
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    std::mutex lock;
    Converter(const char* to, const char* from) { cd = iconv_open(to, from); }
    ~Converter() {
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
    // iconv_open reports failure as (iconv_t)-1, not null. Callers test this before taking the
    // lock and use a simpler conversion when it is false.
    bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

// Opened on first use and kept until exit; the language makes that first call thread-safe. The LE
// form is named so that iconv writes no byte order mark, and its units are read directly as
// char32_t, which relies on a little-endian host.
Converter& SjisToUcs4() {
    static Converter c("UTF-32LE", "CP932");
    return c;
}

Converter& Utf32ToSjis() {
    static Converter c("CP932", "UTF-32LE");
    return c;
}

// Fallback when iconv has no CP932 table: ASCII and half-width katakana only.
char32_t DecodeSingleByte(unsigned char b) {
    if (b < 0x80) return b;
    // The half-width block keeps the same order in both sets, so an offset is enough: 0xB1 gives
    // 0xFF61 + 0x10 = U+FF71.
    if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);
    return 0xFFFD;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values above U+10FFFF have no valid UTF-8 form, so they are replaced before
    // the length is chosen.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits: U+3042 becomes E3 81 82.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // The offset leaves 20 bits, ten for each surrogate: U+1F600 gives 0xF600, then D83D and
        // DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned char b = p[i];
        int len = 0;
        char32_t c = 0;
        if (b < 0x80) {
            out += b;
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            c = b & 0x07;
        } else {
            out += 0xFFFD;
            ++i;
            continue;
        }
        // A sequence cut off by the end of the string costs only its lead byte here; the bytes
        // left are then judged one by one. This check also keeps the loop below inside the string.
        if (i + len > n) {
            out += 0xFFFD;
            ++i;
            continue;
        }
        bool good = true;
        for (int k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                good = false;
                break;
            }
            c = (c << 6) | (p[i + k] & 0x3F);
        }
        // Smallest value allowed for each length, indexed by `len`; it rejects overlong forms. C0
        // 80 decodes to 0, below 0x80, so it yields two U+FFFD, one for each byte.
        static const char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!good || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += 0xFFFD;
            ++i;
            continue;
        }
        out += c;
        i += len;
    }
    return out;
}

}  // namespace

// Null gives an empty string. The SJIS to UTF-8 and UTF-16 functions both go through here, so they
// share its handling of null and of malformed bytes.
std::u32string SjisToUtf32(const char* sjis) {
    std::u32string out;
    if (!sjis) return out;
    size_t length = std::strlen(sjis);
    // Bytes below 0x80 are ASCII, one character each, in CP932 as in the
    // fallback: most texts (numbers, labels) need no converter.
    if (std::all_of(sjis, sjis + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::u32string(sjis, sjis + length);
    Converter& conv = SjisToUcs4();
    if (!conv.ok()) {
        for (size_t i = 0; i < length; ++i) out += DecodeSingleByte(static_cast<unsigned char>(sjis[i]));
        return out;
    }
    std::lock_guard<std::mutex> guard(conv.lock);
    // Calling iconv with null buffers returns the descriptor to its initial state, so nothing left
    // by an earlier text affects this one.
    iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(sjis);
    size_t inLeft = length;
    std::vector<char32_t> buffer(length + 4);
    while (inLeft > 0) {
        char* outPtr = reinterpret_cast<char*>(buffer.data());
        size_t outLeft = buffer.size() * sizeof(char32_t);
        size_t r = iconv(conv.cd, &in, &inLeft, &outPtr, &outLeft);
        size_t produced = (buffer.size() * sizeof(char32_t) - outLeft) / sizeof(char32_t);
        // Appended before the result is tested, because iconv may have converted many characters
        // before it stopped at a bad one.
        out.append(buffer.data(), produced);
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: replace one byte (a lead byte with a bad trail
        // keeps the trail, which may be a character of its own).
        out += 0xFFFD;
        ++in;
        --inLeft;
        // Drops any state left by the failed sequence before resuming at the next byte.
        iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::string SjisToUtf8(const char* sjis) {
    std::string out;
    for (char32_t c : SjisToUtf32(sjis)) AppendUtf8(out, c);
    return out;
}

std::u16string SjisToUtf16(const char* sjis) {
    std::u16string out;
    for (char32_t c : SjisToUtf32(sjis)) AppendUtf16(out, c);
    return out;
}

std::string Utf8ToSjis(const std::string& utf8) {
    std::u32string text = DecodeUtf8(utf8);
    std::string out;
    Converter& conv = Utf32ToSjis();
    if (!conv.ok()) {
        // Without a converter only ASCII survives; each other character becomes one '?'.
        for (char32_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
        return out;
    }
    std::lock_guard<std::mutex> guard(conv.lock);
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // Characters are converted one at a time, so one that CP932 lacks costs a single '?' and
        // leaves its neighbours intact.
        iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
        char32_t unit = c;
        char* in = reinterpret_cast<char*>(&unit);
        size_t inLeft = sizeof(unit);
        char buf[8];
        char* outPtr = buf;
        size_t outLeft = sizeof(buf);
        size_t r = iconv(conv.cd, &in, &inLeft, &outPtr, &outLeft);
        // A call that succeeds but writes no bytes is also treated as unconvertible, so the
        // character is not silently lost.
        if (r == static_cast<size_t>(-1) || outPtr == buf) {
            out += '?';
        } else {
            out.append(buf, outPtr - buf);
        }
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& utf16) {
    std::string out;
    size_t n = utf16.size();
    for (size_t i = 0; i < n; ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 < n && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
                // Reverses the split in AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
                // U+1F600. The extra ++i skips the low half just used.
                c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
                ++i;
            } else {
                // Only the lone high surrogate is replaced; the unit after it is read on its own
                // in the next pass.
                c = 0xFFFD;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    for (char32_t c : DecodeUtf8(utf8)) AppendUtf16(out, c);
    return out;
}
