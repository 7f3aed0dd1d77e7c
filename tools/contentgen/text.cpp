/*
 * Turns UTF-8 strings into float coverage masks with FreeType and blends them onto a canvas.
 * InitFont stores the path that a thread's face is opened from at its first render, so it has to
 * succeed before that render; a thread that came earlier keeps a null face and gets empty masks.
 * DrawLabel drives the rest: FitTextSize picks a size by rendering trial masks, RenderText makes
 * the final one, which may be narrowed and thickened, and the edge is blended before the fill.
 */
#include "text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {
// Written by InitFont and read without a lock when a thread opens its face, so the write must be
// over before other threads render.
std::string g_fontPath;

// The top bits of the lead byte give the length, and later bytes add six bits each: E3 81 82
// starts as 3, becomes 0xC1, then 0x3042. A byte that cannot lead a sequence is skipped alone.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        char32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
        else { ++i; continue; }
        // A sequence cut off by the end of the string ends the decoding; the characters before it
        // are kept.
        if (i + n > s.size()) break;
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// One FreeType library and face per thread: FreeType objects are not shared.
struct ThreadFace {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    // If either call fails, face stays null, which RenderText answers with an empty mask.
    ThreadFace() {
        if (FT_Init_FreeType(&lib) == 0) {
            if (FT_New_Face(lib, g_fontPath.c_str(), 0, &face) != 0) face = nullptr;
        }
    }
    ~ThreadFace() {
        // The face belongs to the library, which frees its faces when it closes, so the face has
        // to go first.
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

// The face is built on a thread's first call and kept until that thread ends; a later change of
// the path does not reach it.
FT_Face Face() {
    thread_local ThreadFace tf;
    return tf.face;
}
}  // namespace

bool InitFont(std::string& error) {
    if (!FcInit()) {
        error = "fontconfig failed to start";
        return false;
    }
    const char* names[] = {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "sans-serif:lang=ja"};
    for (const char* name : names) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        // FcFontMatch expects a pattern that has been through both substitutions.
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcPatternDestroy(pat);
        if (!match) continue;
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The string is owned by match, so it is copied before match is destroyed.
            g_fontPath = reinterpret_cast<const char*>(file);
        }
        FcChar8* family = nullptr;
        bool japanese = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch;
        FcPatternDestroy(match);
        if (!g_fontPath.empty() && japanese) break;
    }
    // Only the file name is needed from here on.
    FcFini();
    if (!g_fontPath.empty()) return true;
    if (g_fontPath.empty()) error = "no Japanese font found (install fonts-ipafont-gothic)";
    return !g_fontPath.empty();
}

const std::string& FontPath() { return g_fontPath; }

TextMask RenderText(const std::string& utf8, int pixelSize) {
    TextMask m;
    FT_Face face = Face();
    if (!face || pixelSize <= 0) return m;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    std::u32string text = DecodeUtf8(utf8);
    // FreeType metrics are in 64ths of a pixel: an ascender of 896 gives 14. The descender is
    // negative below the baseline, so -192 gives 3.
    int ascent = int(std::ceil(face->size->metrics.ascender / 64.0));
    int descent = int(std::ceil(-face->size->metrics.descender / 64.0));
    struct Glyph {
        int x, y, w, h;
        std::vector<unsigned char> bits;
    };
    // The glyphs are held back until the loop ends, because the mask's width and left shift depend
    // on all of them.
    std::vector<Glyph> glyphs;
    int penX = 0, maxX = 0, minX = 0;
    for (char32_t cp : text) {
        // A character that fails to load is dropped and does not move the pen. The next load
        // reuses the face's glyph slot, so the pixels are copied out below.
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) continue;
        FT_GlyphSlot g = face->glyph;
        Glyph gl;
        gl.x = penX + g->bitmap_left;
        // bitmap_top counts up from the baseline: with an ascent of 14 and a top of 11, the glyph
        // starts at row 3.
        gl.y = ascent - g->bitmap_top;
        gl.w = int(g->bitmap.width);
        gl.h = int(g->bitmap.rows);
        gl.bits.resize(size_t(gl.w) * gl.h);
        for (int r = 0; r < gl.h; ++r)
            for (int col = 0; col < gl.w; ++col)
                gl.bits[size_t(r) * gl.w + col] = g->bitmap.buffer[r * g->bitmap.pitch + col];
        // Goes below 0 when a glyph reaches left of the starting pen; subtracting it later puts
        // that glyph at column 0.
        minX = std::min(minX, gl.x);
        maxX = std::max(maxX, gl.x + gl.w);
        penX += int(g->advance.x >> 6);
        // Counting the advance as well gives a trailing space its width.
        maxX = std::max(maxX, penX);
        glyphs.push_back(std::move(gl));
    }
    m.w = maxX - minX;
    m.h = ascent + descent;
    m.ascent = ascent;
    if (m.w <= 0 || m.h <= 0) {
        m.w = m.h = 0;
        return m;
    }
    m.a.assign(size_t(m.w) * m.h, 0.0f);
    for (const Glyph& gl : glyphs)
        for (int r = 0; r < gl.h; ++r)
            for (int col = 0; col < gl.w; ++col) {
                int x = gl.x - minX + col, y = gl.y + r;
                // Ink above the ascent or below the descent is clipped, since the height comes
                // from the font's metrics and not from the glyphs.
                if (x < 0 || y < 0 || x >= m.w || y >= m.h) continue;
                float v = gl.bits[size_t(r) * gl.w + col] / 255.0f;
                float& d = m.a[size_t(y) * m.w + x];
                // Where glyphs overlap the stronger coverage wins, so a value stays within 1.
                d = std::max(d, v);
            }
    return m;
}

// Steps down one pixel at a time with a full render per try. Size 6 is the floor and is returned
// unmeasured, so the text can still be wider than maxW there.
int FitTextSize(const std::string& utf8, int pixelSize, int maxW) {
    for (int s = pixelSize; s > 6; --s) {
        if (RenderText(utf8, s).w <= maxW) return s;
    }
    return 6;
}

namespace {

// The coverage of a disc of `radius` pixels around each pixel of the mask,
// which grows by the radius on every side.
TextMask Thickened(const TextMask& m, float radius) {
    const int r = int(std::ceil(radius));
    TextMask out;
    out.w = m.w + 2 * r;
    out.h = m.h + 2 * r;
    // The rows added on top move the baseline down by as much.
    out.ascent = m.ascent + r;
    out.a.assign(size_t(out.w) * out.h, 0.0f);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    // Whole within the radius, fading out over the pixel beyond.
                    const float dist = std::sqrt(float(dx * dx + dy * dy));
                    // With a radius of 1.5, r is 2: a source pixel at distance 1 counts whole, one
                    // at 2 counts half. At gives 0 outside the mask, so the border needs no
                    // special case.
                    best = std::max(best, m.At(x - r + dx, y - r + dy) * Clamp01(radius + 1.0f - dist));
                }
            out.a[size_t(y) * out.w + x] = best;
        }
    return out;
}

}  // namespace

void DrawLabel(Canvas& c, const std::string& utf8, int pixelSize, float x, float y, float bw,
               float bh, Rgb colour, Align align, float edge, Rgb edgeColour, bool gradient, float bold,
               float narrow) {
    // Leaves room on both sides for the edge, the thickening and one spare pixel: a box of 100
    // with edge 2 and bold 1 leaves 92. The size is chosen before narrowing, so `narrow` does not
    // let larger text in.
    int size = FitTextSize(utf8, pixelSize, std::max(1, int(bw - 2 * edge - 2 * bold - 2)));
    TextMask m = RenderText(utf8, size);
    if (m.w == 0) return;
    if (narrow > 0 && narrow < 1) {
        // Each column of the narrowed mask averages the source columns it covers.
        TextMask n;
        n.w = std::max(1, int(std::ceil(m.w * narrow)));
        n.h = m.h;
        n.ascent = m.ascent;
        n.a.assign(size_t(n.w) * n.h, 0.0f);
        for (int yy = 0; yy < m.h; ++yy)
            for (int xx = 0; xx < m.w; ++xx) {
                const float from = xx * narrow, to = (xx + 1) * narrow;
                // A source column is now less than one pixel wide and is shared out by overlap. At
                // 0.5, columns 0 and 1 both land in target column 0 with weight 0.5.
                for (int k = int(from); k < n.w && k < to; ++k) {
                    const float part = std::min(to, float(k + 1)) - std::max(from, float(k));
                    if (part > 0) n.a[size_t(yy) * n.w + k] += m.At(xx, yy) * part;
                }
            }
        for (float& v : n.a) v = std::min(1.0f, v);
        m = std::move(n);
    }
    // Comes after the narrowing, so the added stroke width is not squeezed with the glyphs.
    if (bold > 0) m = Thickened(m, bold);
    // Vertical placement by the font's em box: the ink of Japanese text sits
    // centred with ascent ~0.88 em.
    float ox;
    if (align == Align::Left) ox = x + edge + 1;
    else if (align == Align::Right) ox = x + bw - m.w - edge - 1;
    else ox = x + (bw - m.w) / 2;
    float oy = y + (bh - m.h) / 2;
    int ix = int(std::lround(ox)), iy = int(std::lround(oy));
    int e = int(std::ceil(edge));
    // The edge goes down first so that the fill covers its inner part. The loops run e pixels past
    // the mask, where the outline lies.
    if (edge > 0) {
        for (int yy = -e; yy < m.h + e; ++yy)
            for (int xx = -e; xx < m.w + e; ++xx) {
                float best = 0;
                for (int dy = -e; dy <= e; ++dy)
                    for (int dx = -e; dx <= e; ++dx) {
                        float dist = std::sqrt(float(dx * dx + dy * dy));
                        if (dist > edge + 0.5f) continue;
                        // For an edge of 2, mask pixels up to 1.5 away count whole and those at 2
                        // count half.
                        float w = Clamp01(edge + 0.5f - dist);
                        best = std::max(best, m.At(xx + dx, yy + dy) * w);
                    }
                if (best > 0) c.Blend(ix + xx, iy + yy, edgeColour, best * 0.9f);
            }
    }
    for (int yy = 0; yy < m.h; ++yy)
        for (int xx = 0; xx < m.w; ++xx) {
            float v = m.At(xx, yy);
            if (v <= 0) continue;
            Rgb col = colour;
            // The fraction is 0 on the top row and stays just under 1 on the last.
            if (gradient) col = Mix(Lighten(colour, 0.45f), Lighten(colour, -0.25f), float(yy) / m.h);
            c.Blend(ix + xx, iy + yy, col, v);
        }
}

}  // namespace contentgen
