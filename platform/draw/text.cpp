// Text: FreeType renders, fontconfig finds the font file for a face name.
// A line of text is rendered into a picture of its own (coverage, the dark
// edge, the colour) and drawn like any picture, so it follows the blend mode,
// the brightness and the clipping of every other draw. (x, y) is the top-left
// corner of the text; '\n' starts a new line.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw/draw_queue.h"
#include "platform/draw/internal.h"
#include "platform/platform.h"

namespace {

// One rasterised character as FontData::glyphs keeps it. A default-made Glyph is a valid blank:
// width 0 means there is nothing to place, though advance may still move the pen, as for a space.
struct Glyph {
    int width = 0, height = 0;
    int left = 0, top = 0;  // bitmap offset from the pen on the baseline
    int advance = 0;
    // Row by row without padding, width * height bytes of 0 to 255; empty for a blank glyph.
    std::vector<uint8_t> coverage;
};

// One font file opened at one size and style. OpenFontFile fills it once; after that only the
// glyph map grows, so handles of equal style can share it.
struct FontData {
    // Stays open after a successful OpenFontFile, since TextState::fonts keeps every font it is
    // given and GetGlyph loads from the face at any later time.
    FT_Face face = nullptr;
    int size = 16;
    bool antialias = true;
    int edge = 0;  // edge width in pixels, 0 for none
    int widthPercent = 100;  // the glyphs' width against the face's own
    std::string file;
    int ascent = 0;
    int lineHeight = 0;
    // Drawn in place of characters the face lacks; OpenFontFile picks a better one than '?' when
    // the face has it.
    char32_t replacement = U'?';
    std::unordered_map<char32_t, Glyph> glyphs;
};

// The state shared by all the text functions. A face name leads to a file through resolvedFiles, a
// file and style to a font through fonts, and a handle to that same font through handles.
struct TextState {
    FT_Library library = nullptr;
    bool libraryFailed = false;
    std::map<std::string, std::string> resolvedFiles;  // face name -> file
    std::map<std::string, std::shared_ptr<FontData>> fonts;  // by file and style
    std::map<int, std::shared_ptr<FontData>> handles;
    // Starts at 1 and only rises, so a handle is not given out twice and does not meet -1, which
    // stands for the default font.
    int nextHandle = 1;
    int defaultSize = 16;
    // The font of handle -1 at defaultFontSize (the one OpenFont gives).
    std::shared_ptr<FontData> defaultFont;
    int defaultFontSize = 0;
};

TextState& T() {
    static TextState state;
    return state;
}

// Folds case byte by byte, so letters outside ASCII in a UTF-8 name generally have to match
// exactly.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The font file fontconfig matches for a family; empty when `exact` and the
// match is another family.
std::string MatchFamily(const std::string& family, bool exact) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Asking for Japanese steers the match towards a font that covers it, which matters most when
    // no family is given.
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // fontconfig answers with the nearest font it has, not only with the family asked for, so
    // `exact` needs the comparison of names below.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return {};
    std::string file;
    bool familyOk = !exact;
    FcChar8* value = nullptr;
    // A font can carry several family names, for instance one per language, so each is compared
    // and one equal name is enough.
    for (int i = 0; exact && FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (EqualsNoCase(reinterpret_cast<const char*>(value), family)) familyOk = true;
    // The strings fontconfig hands out belong to `match`, so the path is copied into `file` before
    // the pattern is destroyed.
    if (familyOk && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
        file = reinterpret_cast<const char*>(value);
    FcPatternDestroy(match);
    return file;
}

// Every font file fontconfig knows, for the last fallback.
std::vector<std::string> AllFontFiles() {
    std::vector<std::string> files;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.emplace_back(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(set);
    }
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    // Sorted so that the fallback taken from this list does not depend on the order in which
    // fontconfig lists the fonts.
    std::sort(files.begin(), files.end());
    return files;
}

// Tries a file by opening its first face, the same one OpenFontFile uses. It must be scalable,
// because GetGlyph refuses embedded bitmaps, and must have an 'A', which rules out fonts of
// symbols only. EnsureLibrary has to have succeeded before.
bool Loadable(const std::string& file) {
    if (file.empty()) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(T().library, file.c_str(), 0, &face) != 0) return false;
    bool ok = FT_IS_SCALABLE(face) && FT_Get_Char_Index(face, 'A') != 0;
    FT_Done_Face(face);
    return ok;
}

// Resolves a face name to a loadable font file: the face itself when it is
// installed, else an installed Japanese gothic, else anything there is.
std::string ResolveFontFile(const std::string& faceUtf8) {
    TextState& t = T();
    auto it = t.resolvedFiles.find(faceUtf8);
    if (it != t.resolvedFiles.end()) return it->second;
    std::string file;
    // Without fontconfig the result stays empty, and OpenFontFile turns an empty file into a null
    // font.
    if (FcInit()) {
        const char* fallbacks[] = {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "Droid Sans Fallback"};
        if (!faceUtf8.empty()) file = MatchFamily(faceUtf8, true);
        for (const char* f : fallbacks) {
            // The test comes before each new match, so the first pass judges the face asked for
            // and each later pass the fallback before it. The last fallback is judged by the test
            // after the loop.
            if (Loadable(file)) break;
            file = MatchFamily(f, true);
        }
        if (!Loadable(file)) file = MatchFamily("", false);
        if (!Loadable(file)) {
            file.clear();
            for (const std::string& f : AllFontFiles())
                if (Loadable(f)) {
                    file = f;
                    break;
                }
        }
    }
    // An empty result is stored too, so a name that led nowhere does not repeat the search. The
    // answer holds for the life of the process, even if fonts are installed meanwhile.
    t.resolvedFiles[faceUtf8] = file;
    return file;
}

// Starts FreeType on first use. A failure is remembered, so later calls return false at once
// instead of trying again.
bool EnsureLibrary() {
    TextState& t = T();
    if (t.library) return true;
    if (t.libraryFailed) return false;
    if (FT_Init_FreeType(&t.library) != 0) {
        t.library = nullptr;
        t.libraryFailed = true;
        return false;
    }
    return true;
}

// The font of a file at a size and style, its glyphs narrowed to
// widthPercent of their width (the height and the line stay the face's).
std::shared_ptr<FontData> OpenFontFile(const std::string& file, int size, bool antialias, int edge,
                                       int widthPercent) {
    if (file.empty() || !EnsureLibrary()) return nullptr;
    // Everything that changes the glyphs is in the key, for example "a.ttf|16|a1|100" for size 16,
    // antialiased, edge 1, full width. A style setting added to FontData must be added here as
    // well, or fonts that differ in it would be shared.
    std::string key = file + "|" + std::to_string(size) + "|" + (antialias ? "a" : "n") + std::to_string(edge) +
                      "|" + std::to_string(widthPercent);
    TextState& t = T();
    auto it = t.fonts.find(key);
    if (it != t.fonts.end()) return it->second;

    auto font = std::make_shared<FontData>();
    if (FT_New_Face(t.library, file.c_str(), 0, &font->face) != 0) return nullptr;
    // A width of 0 tells FreeType to use the height for both. On failure the face is closed here,
    // as FontData has no destructor to do it.
    if (FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(size)) != 0) {
        FT_Done_Face(font->face);
        return nullptr;
    }
    // The matrix is in 16.16 fixed point: 75 percent gives 65536 * 75 / 100 = 49152, or 0.75.
    // FreeType applies it to the outline and the advance whenever a glyph is loaded, so measured
    // widths shrink with the pictures.
    if (widthPercent != 100) {
        FT_Matrix narrow{static_cast<FT_Fixed>(0x10000L * widthPercent / 100), 0, 0, 0x10000L};
        FT_Set_Transform(font->face, &narrow, nullptr);
    }
    font->size = size;
    font->antialias = antialias;
    font->edge = edge;
    font->widthPercent = widthPercent;
    font->file = file;
    const FT_Size_Metrics& metrics = font->face->size->metrics;
    // FreeType's metrics are in 1/64 pixel; adding 32 before the shift rounds to the nearest
    // pixel, so 850 (13.28) gives 13. The descender is negative below the baseline, hence the
    // changed sign in the next line.
    font->ascent = static_cast<int>((metrics.ascender + 32) >> 6);
    int descent = static_cast<int>((-metrics.descender + 32) >> 6);
    // Never less than the pixel size, so a face with small metrics does not crowd its lines.
    font->lineHeight = std::max(size, font->ascent + descent);
    if (FT_Get_Char_Index(font->face, 0xFFFD))
        font->replacement = 0xFFFD;
    else if (FT_Get_Char_Index(font->face, 0x3013))
        font->replacement = 0x3013;  // the geta mark
    // Stored only once everything has succeeded, so a failed open leaves no half-made font behind
    // and is tried again on the next request.
    t.fonts[key] = font;
    return font;
}

// Turns the public font type and sizes into the values OpenFontFile takes. Clamping here, before
// the key is built, makes sizes 300 and 256 share one font.
std::shared_ptr<FontData> OpenFont(const std::string& faceUtf8, int size, int fontType, int edgeSize) {
    // Must come before ResolveFontFile, whose Loadable opens faces with the library.
    if (!EnsureLibrary()) return nullptr;
    size = std::clamp(size, 4, 256);
    bool antialias = fontType == FONT_ANTIALIAS || fontType == FONT_ANTIALIAS_EDGE;
    bool edged = fontType == FONT_EDGE || fontType == FONT_ANTIALIAS_EDGE;
    // With an edged type a negative size means 1 and the rest is held to 1 to 4, so 0 gives 1 and
    // 9 gives 4. The other types get no edge whatever edgeSize says.
    int edge = edged ? std::clamp(edgeSize < 0 ? 1 : edgeSize, 1, 4) : 0;
    return OpenFontFile(ResolveFontFile(faceUtf8), size, antialias, edge, 100);
}

// Renders a character on first use and keeps it. The reference stays good while more glyphs are
// added, because an unordered_map does not move its elements when it grows; RenderText relies on
// this.
const Glyph& GetGlyph(FontData& font, char32_t c) {
    auto it = font.glyphs.find(c);
    if (it != font.glyphs.end()) return it->second;
    // The entry is made before loading, so each early return below leaves a blank glyph in the map
    // and the load is not tried again.
    Glyph& g = font.glyphs[c];
    FT_UInt index = FT_Get_Char_Index(font.face, c);
    // Index 0 means the face lacks the character. Space and anything below it are not replaced, so
    // no visible mark appears for them, and the replacement itself is not looked up a second time.
    if (index == 0 && c != font.replacement && c > 0x20) index = FT_Get_Char_Index(font.face, font.replacement);
    // Embedded bitmaps are refused so that the glyph always comes from its outline, which the
    // narrowing matrix can transform.
    if (FT_Load_Glyph(font.face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return g;
    FT_GlyphSlot slot = font.face->glyph;
    // Set before rendering, so a glyph with no pixels, such as a space, still moves the pen. The
    // advance is in 1/64 pixel: 544 (8.5) becomes (544 + 32) >> 6 = 9.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return g;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
        // FreeType's rows lie `pitch` bytes apart, which may differ from the width and may be
        // negative, so the offset is worked out signed.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            uint8_t v = row[x];
            // Without antialiasing each pixel is all or nothing: 127 becomes 0 and 128 becomes
            // 255.
            if (!font.antialias) v = v >= 128 ? 255 : 0;
            g.coverage[static_cast<size_t>(y) * g.width + x] = v;
        }
    }
    return g;
}

std::u32string Decode(const std::string& sjis) { return SjisToUtf32(sjis.c_str()); }

// Control characters neither draw nor move the pen, so a tab or '\r' takes no room. Callers test
// for '\n' first, as it would be dropped here.
bool Printable(char32_t c) { return c >= 0x20 && c != 0x7F; }

// The width of the widest line as the sum of its advances, the same pen steps RenderText takes.
// Spaces at a line's end count, while the edge and any part of a glyph reaching past its advance
// do not.
int MeasureLines(FontData& font, const std::u32string& text) {
    int widest = 0, pen = 0;
    for (char32_t c : text) {
        if (c == U'\n') {
            widest = std::max(widest, pen);
            pen = 0;
            continue;
        }
        if (!Printable(c)) continue;
        pen += GetGlyph(font, c).advance;
    }
    return std::max(widest, pen);
}

std::string Format(const char* format, va_list args) {
    if (!format) return {};
    char small[512];
    va_list copy;
    // vsnprintf uses up the list it is given, so each of the two passes works on its own copy and
    // `args` stays with the caller.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof(small), format, copy);
    va_end(copy);
    if (n < 0) return {};
    // n leaves out the terminator: 511 characters fit in the buffer, while 512 would lose the last
    // one and take the longer way below, which makes room for n + 1 and then trims the terminator
    // off.
    if (static_cast<size_t>(n) < sizeof(small)) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    big.resize(static_cast<size_t>(n));
    return big;
}

// Handle -1 is the default font, reopened here when defaultSize has changed since the last use. An
// unknown handle gives null, which callers must check.
std::shared_ptr<FontData> FontForHandle(int handle) {
    TextState& t = T();
    if (handle == -1) {
        if (!t.defaultFont || t.defaultFontSize != t.defaultSize) {
            t.defaultFont = OpenFont("", t.defaultSize, FONT_ANTIALIAS, -1);
            t.defaultFontSize = t.defaultSize;
        }
        return t.defaultFont;
    }
    auto it = t.handles.find(handle);
    return it == t.handles.end() ? nullptr : it->second;
}

// The picture of a text: its coverage, dark edge and colour, with the
// corner it is drawn at relative to the text's position; null when the text
// shows nothing.
struct TextPicture {
    std::shared_ptr<plat::Image> image;
    int x = 0, y = 0;
};

TextPicture RenderText(unsigned int colour, FontData& font, const std::u32string& text) {
    // Place the glyphs and find the rectangle they cover.
    struct Placed {
        const Glyph* glyph;
        int x, y;
    };
    // Holds pointers into font.glyphs, which stay good while the loop below adds further glyphs.
    std::vector<Placed> placed;
    int pen = 0, baseline = font.ascent;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (char32_t c : text) {
        if (c == U'\n') {
            pen = 0;
            baseline += font.lineHeight;
            continue;
        }
        if (!Printable(c)) continue;
        const Glyph& g = GetGlyph(font, c);
        if (g.width > 0) {
            int gx = pen + g.left, gy = baseline - g.top;
            placed.push_back({&g, gx, gy});
            // The first glyph sets the rectangle instead of widening the zero one, which would
            // otherwise always take in the text's origin and add blank pixels.
            if (!any) {
                minX = gx, minY = gy, maxX = gx + g.width, maxY = gy + g.height;
                any = true;
            } else {
                minX = std::min(minX, gx), minY = std::min(minY, gy);
                maxX = std::max(maxX, gx + g.width), maxY = std::max(maxY, gy + g.height);
            }
        }
        pen += g.advance;
    }
    if (!any) return {};
    const int e = font.edge;
    // Growing the rectangle by the edge on all sides leaves room for it, and keeps every glyph at
    // least e pixels from the border. The corner may thus be negative, relative to the text's
    // position.
    minX -= e, minY -= e, maxX += e, maxY += e;
    const int w = maxX - minX, h = maxY - minY;
    // The product is taken in 64 bits so that it cannot overflow. 4096 by 4096 is exactly 1 << 24
    // and still passes; anything larger draws nothing.
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > (1 << 24)) return {};

    std::vector<uint8_t> cover(static_cast<size_t>(w) * h, 0);
    for (const Placed& p : placed) {
        const Glyph& g = *p.glyph;
        for (int gy = 0; gy < g.height; ++gy) {
            uint8_t* row = cover.data() + static_cast<size_t>(p.y - minY + gy) * w + (p.x - minX);
            const uint8_t* src = g.coverage.data() + static_cast<size_t>(gy) * g.width;
            // The larger value wins where glyphs overlap; a sum could pass 255 and wrap.
            for (int gx = 0; gx < g.width; ++gx) row[gx] = std::max(row[gx], src[gx]);
        }
    }
    std::vector<uint8_t> edge;
    if (e > 0) {
        // The edge: the coverage grown by e pixels in every direction.
        std::vector<uint8_t> horizontal(cover.size(), 0);
        // Growing along the rows first and then down the columns gives the same square as one pass
        // over it, with fewer reads: for e = 2 up to 5 + 5 per pixel instead of 25.
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) {
                uint8_t m = 0;
                for (int d = std::max(0, xx - e); d <= std::min(w - 1, xx + e); ++d)
                    m = std::max(m, cover[static_cast<size_t>(yy) * w + d]);
                horizontal[static_cast<size_t>(yy) * w + xx] = m;
            }
        edge.assign(cover.size(), 0);
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) {
                uint8_t m = 0;
                for (int d = std::max(0, yy - e); d <= std::min(h - 1, yy + e); ++d)
                    m = std::max(m, horizontal[static_cast<size_t>(d) * w + xx]);
                edge[static_cast<size_t>(yy) * w + xx] = m;
            }
    }

    const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    auto held = std::make_shared<plat::Image>();
    plat::Image& image = *held;
    image.width = w;
    image.height = h;
    image.hasAlpha = true;
    image.pixels.assign(static_cast<size_t>(w) * h, 0);
    for (size_t i = 0; i < cover.size(); ++i) {
        uint32_t c = cover[i];
        uint32_t a = c;
        // The edge shows through only where the glyph leaves room. With c = 100 and a full edge of
        // 255, 155 is added and a is 255; with c = 0 the edge's own value is left.
        if (e > 0) a = c + (edge[i] * (255 - c) + 127) / 255;  // the glyph over its black edge
        if (a == 0) continue;
        // The colour is multiplied by the glyph's coverage alone, not by a, so the edge adds
        // opacity but no colour and comes out black. Adding 127 rounds the division to the nearest
        // value.
        uint32_t pr = (r * c + 127) / 255, pg = (g * c + 127) / 255, pb = (b * c + 127) / 255;
        image.pixels[i] = (a << 24) | (pr << 16) | (pg << 8) | pb;
    }
    return {held, minX, minY};
}

// The pictures of the texts drawn lately, by font, colour and text: a frame
// mostly draws the lines of the frame before. A picture is never changed
// once made, so a queued draw may read it while the cache lets it go.
struct TextCache {
    struct Entry {
        std::shared_ptr<FontData> font;  // keeps the font, whose address is in the key
        TextPicture picture;
    };
    std::unordered_map<std::string, Entry> entries;
    size_t pixels = 0;
};
// Past either bound the cache starts afresh.
constexpr size_t kMostCachedTexts = 512;
// Counted in pixels, 2097152 in all. A single larger picture is still kept: it empties the cache
// and stands alone until the next new text empties it again.
constexpr size_t kMostCachedTextPixels = size_t{1} << 21;

TextCache& Texts() {
    static TextCache cache;
    return cache;
}

// Looks a text up and renders it when it is new. The reference points into the cache and is good
// only until a later call empties it, so it must be used at once or copied.
const TextPicture& CachedText(unsigned int colour, const std::shared_ptr<FontData>& font,
                              const std::u32string& text) {
    const FontData* address = font.get();
    // The font's address and the colour have fixed lengths and come first, so different
    // combinations cannot give the same bytes. The key may hold zero bytes, which std::string
    // compares like any others.
    std::string key(sizeof address + sizeof colour + text.size() * sizeof(char32_t), '\0');
    std::memcpy(key.data(), &address, sizeof address);
    std::memcpy(key.data() + sizeof address, &colour, sizeof colour);
    std::memcpy(key.data() + sizeof address + sizeof colour, text.data(), text.size() * sizeof(char32_t));
    TextCache& cache = Texts();
    auto found = cache.entries.find(key);
    if (found != cache.entries.end()) return found->second.picture;
    TextPicture picture = RenderText(colour, *font, text);
    // A text that shows nothing is cached too, as a null image of size 0, so it is not laid out
    // again each time.
    const size_t size = picture.image ? picture.image->pixels.size() : 0;
    if (cache.entries.size() >= kMostCachedTexts || cache.pixels + size > kMostCachedTextPixels) {
        cache.entries.clear();
        cache.pixels = 0;
    }
    cache.pixels += size;
    return cache.entries.emplace(std::move(key), TextCache::Entry{font, std::move(picture)}).first->second.picture;
}

// Draws the cached picture at the text's position plus the picture's own offset. A text without
// visible pixels counts as drawn and returns 0.
int DrawText(int x, int y, unsigned int colour, const std::shared_ptr<FontData>& font, const std::u32string& text) {
    const TextPicture& picture = CachedText(colour, font, text);
    if (!picture.image) return 0;
    plat::DrawImageObject(*picture.image, x + picture.x, y + picture.y, 1);
    // Kept alive while its draw is queued.
    plat::HoldWhileQueued(picture.image);
    return 0;
}

// Gives a handle to an opened font, or -1 when it did not open.
int HandleOf(std::shared_ptr<FontData> font) {
    // Takes the null that the opening functions return on failure, so callers can pass their
    // result straight on.
    if (!font) return -1;
    TextState& t = T();
    const int h = t.nextHandle++;
    t.handles[h] = std::move(font);
    return h;
}

}  // namespace

int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet, int edgeSize,
                       int italic, int handle) {
    std::string faceUtf8 = face ? SjisToUtf8(face) : std::string();
    // The default is read now, at creation: a later SetDefaultFontSize does not change fonts that
    // already have a handle.
    if (size <= 0) size = T().defaultSize;
    return HandleOf(OpenFont(faceUtf8, size, fontType, edgeSize));
}

// Opens the base font's file again in a narrower style and leaves the base untouched. Percentages
// multiply: 50 on a font already at 80 gives 40. Handle -1 works as a base too.
int CreateNarrowedFontHandle(int fontHandle, int widthPercent) {
    std::shared_ptr<FontData> base = FontForHandle(fontHandle);
    if (!base || widthPercent < 25 || widthPercent > 100) return -1;
    return HandleOf(OpenFontFile(base->file, base->size, base->antialias, base->edge,
                                 base->widthPercent * widthPercent / 100));
}

// The new edge replaces the base's instead of adding to it, and 0 takes the edge away, unlike in
// CreateFontToHandle, where an edged type turns 0 into 1.
int CreateEdgedFontHandle(int fontHandle, int edgeSize) {
    std::shared_ptr<FontData> base = FontForHandle(fontHandle);
    if (!base || edgeSize < 0 || edgeSize > 4) return -1;
    return HandleOf(OpenFontFile(base->file, base->size, base->antialias, edgeSize, base->widthPercent));
}

// Only the handle goes; other handles sharing the font keep working. The default font has no entry
// in the map, so -1 is refused here.
int DeleteFontHandle(int fontHandle) {
    auto& handles = T().handles;
    auto it = handles.find(fontHandle);
    if (it == handles.end()) return -1;
    handles.erase(it);  // the glyphs stay cached with the font for later handles
    return 0;
}

int SetDefaultFontSize(int size) {
    if (size <= 0) return -1;
    // Only the number changes; FontForHandle notices the difference and opens the new font when -1
    // is next used.
    T().defaultSize = std::clamp(size, 4, 256);
    return 0;
}

// Formats and decodes the text once, then records it, rasterises it or does both, as the two modes
// ask. A bad handle or null format gives -1.
int DrawFormattedText(int x, int y, unsigned int colour, int fontHandle, const char* format, ...) {
    std::shared_ptr<FontData> font = FontForHandle(fontHandle);
    if (!font || !format) return -1;
    // Leaves before the formatting and decoding when there is neither a target to write to nor a
    // recording to add to.
    if (!plat::WritePixelsQueued(plat::DrawTarget(), nullptr) && !plat::Recording()) return 0;
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    const std::u32string decoded = Decode(text);
    if (plat::Recording()) {
        // Each '\n' adds a line, even at the end: "a\nb" and "a\n" both count as 2.
        int lines = 1;
        for (char32_t c : decoded) lines += c == U'\n';
        // The recorded rectangle comes from advances and line heights, not from the pixels of the
        // rendered picture. Its far corner is added up in 64 bits so that large coordinates do not
        // overflow.
        DrawCall& call = plat::RecordPicture(DRAW_CALL_TEXT, fontHandle, 1, x, y,
                                             int64_t{x} + MeasureLines(*font, decoded),
                                             int64_t{y} + int64_t{lines} * font->lineHeight);
        call.colour = colour;
        // The bytes can be moved out here because the drawing below uses only `decoded`.
        call.text = std::move(text);
    }
    if (plat::Rasterising()) DrawText(x, y, colour, font, decoded);
    return 0;
}

// Measures with the default font at its current size. Without a font or format it returns 0, where
// the variant with a handle returns -1.
int GetFormattedTextWidth(const char* format, ...) {
    std::shared_ptr<FontData> font = FontForHandle(-1);
    if (!font || !format) return 0;
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    return MeasureLines(*font, Decode(text));
}

int GetFormattedTextWidthToHandle(int fontHandle, const char* format, ...) {
    std::shared_ptr<FontData> font = FontForHandle(fontHandle);
    if (!font || !format) return -1;
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    return MeasureLines(*font, Decode(text));
}
