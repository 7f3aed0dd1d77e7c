// Drawing services: shaken, rotated and four-corner draws, numbers with the
// shared digit sheets, and the full-screen tile wipe.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "app/system.h"
#include "platform/platform.h"

// Adds shake, rotation or corner mapping to image draws, lays out numbers from digit images,
// narrows fonts to a width and covers the screen with black tiles. DrawNumberFitting only picks a
// size and leaves the drawing to DrawNumber; both rely on CountDigits to turn away values that
// cannot be shown. Derived fonts are made on first need and kept in static maps keyed by their
// base handle. DrawTileWipe changes at most one tile of wipeTile per call, so a wipe advances
// through repeated calls.
int CSystem::DrawImageShaken(int x, int y, int handle, int transparent, int shake) {
    if (shake) {
        x += shakeX;
        y += shakeY;
    }
    return DrawImage(x, y, handle, transparent);
}

int CSystem::DrawImageRotatedShaken(int x, int y, double scale, double angle, int handle,
                                    int transparent, int mirror, int shake) {
    if (shake) {
        x += shakeX;
        y += shakeY;
    }
    return DrawImageRotated(x, y, scale, angle, handle, transparent, mirror);
}

int CSystem::DrawImageTurned(int x, int y, double scaleX, double scaleY, double angle, int handle,
                             int shake) {
    int w = 0;
    int h = 0;
    GetImageSize(handle, &w, &h);
    // Hundredths of a pixel, in 64 bits with conversions that saturate: a
    // huge scale gives a corner far off the screen instead of overflowing.
    auto saturate = [](double v) -> int64_t {
        // Only NaN differs from itself. The clamp would let it through, and converting it to an
        // integer is undefined.
        if (!(v == v)) return 0;
        return static_cast<int64_t>(std::clamp(v, -4.0e15, 4.0e15));
    };
    // Half the width in hundredths: 64 pixels at scale 1 give 64 * 50 = 3200, or 32 pixels.
    const int64_t halfW = saturate(w * 50 * scaleX);
    const int64_t halfH = saturate(h * 50 * scaleY);
    const int64_t cx = 100 * static_cast<int64_t>(x);
    const int64_t cy = 100 * static_cast<int64_t>(y);
    double c = std::cos(angle);
    double s = std::sin(angle);
    // Upper left, upper right, lower right, lower left: the order in which the corners are handed
    // to DrawImageWarped.
    const int64_t offsets[4][2] = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
    int px[4];
    int py[4];
    for (int i = 0; i < 4; ++i) {
        double dx = static_cast<double>(offsets[i][0]);
        double dy = static_cast<double>(offsets[i][1]);
        int64_t X = cx + saturate(c * dx - s * dy);
        int64_t Y = cy + saturate(s * dx + c * dy);
        if (shake == 1) {
            X += 100 * static_cast<int64_t>(shakeX);
            Y += 100 * static_cast<int64_t>(shakeY);
        }
        // The division drops the fraction toward zero, and the clamp must come before the
        // narrowing to int.
        px[i] = static_cast<int>(std::clamp<int64_t>(X / 100, INT32_MIN, INT32_MAX));
        py[i] = static_cast<int>(std::clamp<int64_t>(Y / 100, INT32_MIN, INT32_MAX));
    }
    return DrawImageWarped(px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], handle, 1);
}

int CSystem::DrawImageByMatrix(int x, int y, double scaleX, double scaleY, double angle, int handle,
                               int unused) {
    int w = 0;
    int h = 0;
    GetImageSize(handle, &w, &h);
    // Whole-pixel halves: an odd width of 65 gives 32, so the corners span 64 pixels at scale 1.
    int hw = w / 2;
    int hh = h / 2;
    const float turn = static_cast<float>(angle);
    const float sx = static_cast<float>(scaleX), sy = static_cast<float>(scaleY);
    Matrix4 m{};
    if (std::isfinite(turn) && std::isfinite(sx) && std::isfinite(sy)) {
        // The product below written out: with finite factors its terms of
        // zero and one change no entry but in the sign of a zero, which no
        // corner shows.
        const float c = std::cos(turn), s = std::sin(turn);
        m.m[2][2] = 1.0f;
        m.m[3][3] = 1.0f;
        // The scale acts after the turn, along the screen's axes, whereas DrawImageTurned scales
        // first. A 40 x 10 image at a quarter turn with scaleX 2 comes out about 20 wide and 40
        // high here, but 10 wide and 80 high there.
        m.m[0][0] = c * sx;
        m.m[0][1] = s * sy;
        m.m[1][0] = -s * sx;
        m.m[1][1] = c * sy;
        m.m[3][0] = static_cast<float>(x);
        m.m[3][1] = static_cast<float>(y);
    } else {
        // With an infinite or NaN factor, the products with zero are no longer zero, so the full
        // multiplication is carried out to keep its result.
        m = MatrixIdentity();
        m = MatrixMultiply(m, MatrixRotationZ(turn));
        m = MatrixMultiply(m, MatrixScale(sx, sy, 1.0f));
        m = MatrixMultiply(m, MatrixTranslation(static_cast<float>(x), static_cast<float>(y), 0.0f));
    }
    const float corners[4][2] = {{static_cast<float>(-hw), static_cast<float>(-hh)},
                                 {static_cast<float>(hw), static_cast<float>(-hh)},
                                 {static_cast<float>(hw), static_cast<float>(hh)},
                                 {static_cast<float>(-hw), static_cast<float>(hh)}};
    int px[4];
    int py[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 v = TransformVector(Vector3{corners[i][0], corners[i][1], 0.0f}, m);
        px[i] = static_cast<int>(v.x);
        py[i] = static_cast<int>(v.y);
    }
    return DrawImageWarped(px[0], py[0], px[1], py[1], px[2], py[2], px[3], py[3], handle, 1);
}

int CSystem::CountDigits(int64_t value) {
    if (value < 0) return -1;
    int64_t limit = 10;
    // Zero has one digit, and 1234 passes the limits 10, 100 and 1000 and returns 4. The limit
    // stops at 10^18, as 10^19 would overflow; values from 10^18 up return 0.
    for (int digits = 1; digits <= 18; ++digits) {
        if (value < limit) return digits;
        if (digits < 18) limit *= 10;
    }
    return 0;
}

const CSystem::DigitCell& CSystem::DigitCellOf(int size) {
    static const DigitCell kCells[4] = {{7, 2, 11, 8}, {9, 3, 13, 10}, {24, 5, 28, 22}, {15, 5, 17, 15}};
    // The index is not checked here: DrawNumber and DrawNumberFitting both turn away sizes outside
    // 0 to 3 before they call.
    return kCells[size];
}

void CSystem::DrawNumber(int64_t value, int x, int y, int size, int alignment) {
    int n = CountDigits(value);
    const int* sheet = nullptr;
    switch (size) {
        case 0: sheet = digitSS; break;
        case 1: sheet = digitS; break;
        case 2: sheet = digitL; break;
        case 3: sheet = digitM; break;
        default: return;
    }
    const int pitch = DigitCellOf(size).pitch;
    if (n <= 0) return;
    int digits[18];
    int64_t rest = value;
    for (int i = n - 1; i >= 0; --i) {  // digits[0] is the most significant
        digits[i] = static_cast<int>(rest % 10);
        rest /= 10;
    }
    if (alignment == 0) {
        for (int i = 0; i < n; ++i) DrawImage(x + pitch * i, y, sheet[digits[i]], 1);
    } else if (alignment == 1) {
        // Here x is the place of the last digit and the rest run leftwards: 123 puts 3 at x, 2 one
        // pitch to the left and 1 two pitches.
        for (int i = 0; i < n; ++i) DrawImage(x - pitch * i, y, sheet[digits[n - 1 - i]], 1);
    }
}

void CSystem::DrawNumberFitting(int64_t value, int x, int y, int size, int alignment, int limit) {
    // The numbering does not follow the size: from 2 the steps are 3, 1, 0, and -1 ends them.
    static const int kSmaller[4] = {-1, 0, 3, 1};  // the next size down
    const int n = CountDigits(value);
    if (size < 0 || size > 3 || n <= 0) return;
    int s = size;
    for (;;) {
        const DigitCell& m = DigitCellOf(s);
        // For alignment 0 limit bounds the ink on the right, otherwise on the left.
        const bool fits = alignment == 0 ? x + m.pitch * (n - 1) + m.inkRight <= limit
                                         : x - m.pitch * (n - 1) + m.inkLeft >= limit;
        // The smallest size is used even when it does not fit.
        if (fits || kSmaller[s] < 0) break;
        s = kSmaller[s];
    }
    // The shift in y keeps the smaller digits' middle level with that of the size asked for.
    DrawNumber(value, x, y + DigitCellOf(size).middle - DigitCellOf(s).middle, s, alignment);
}

int CSystem::Font16Fitting(int width, const char* text) { return FontFitting(font16, width, text); }

int CSystem::FontFitting(int font, int width, const char* text) {
    // Widths in percent of the face's; below two thirds kana and kanji
    // start to run together.
    static constexpr int kWidths[] = {92, 84, 76, 70, 66};
    // The narrowed handles of every base handle, made once for the run.
    static std::map<std::pair<int, int>, int> narrowed;
    if (text == nullptr || GetFormattedTextWidthToHandle(font, "%s", text) <= width) return font;
    int chosen = font;
    for (int percent : kWidths) {
        // A failed creation stays in the map as -1 and is not tried again; the last width that
        // worked is then used.
        auto [it, made] = narrowed.try_emplace({font, percent}, -1);
        if (made) it->second = CreateNarrowedFontHandle(font, percent);
        if (it->second < 0) break;
        chosen = it->second;
        if (GetFormattedTextWidthToHandle(chosen, "%s", text) <= width) break;
    }
    // This may still be wider than asked when even the narrowest face does not fit.
    return chosen;
}

int CSystem::Font16Outlined() {
    static std::map<int, int> outlined;  // by the base handle, made once for the run
    auto [it, made] = outlined.try_emplace(font16, -1);
    if (made) it->second = CreateEdgedFontHandle(font16, 2);
    // Without an outlined font the plain one serves.
    return it->second >= 0 ? it->second : font16;
}

void CSystem::DrawNameRightAligned(int right, int y, unsigned int colour, int margin, const char* name) {
    if (name == nullptr) return;
    const int w = GetFormattedTextWidth("%s", name);
    // The start comes from the unnarrowed width. With right 700, w 120 and margin 20 the name
    // starts at 580 and, if a face fits, ends by 680.
    DrawFormattedText(right - w, y, colour, Font16Fitting(w - margin, name), "%s", name);
}

void CSystem::DrawTileWipe(int mode) {
    int black = 0;
    for (int tile : wipeTile) black += tile != 0 ? 1 : 0;
    if (mode == 1) {
        // Without a clear tile left the search below would never end; the test for mode 0 guards
        // its own search likewise.
        if (black < 60) {
            int i;
            do {
                i = RandomInt(59);
            } while (wipeTile[i] != 0);
            wipeTile[i] = 1;
        }
    } else if (mode == 0) {
        if (black >= 1) {
            int i;
            do {
                i = RandomInt(59);
            } while (wipeTile[i] == 0);
            wipeTile[i] = 0;
        }
    }
    unsigned int colour = MakeColour(0, 0, 0);
    for (int i = 0; i < 60; ++i) {
        if (wipeTile[i] == 0) continue;
        // Ten columns by six rows cover 800 x 600: tile 37 is column 7, row 3, the box from (560,
        // 300) to (640, 400).
        int column = i % 10;
        int row = i / 10;
        DrawBox(80 * column, 100 * row, 80 * column + 80, 100 * row + 100, colour, 1);
    }
}
