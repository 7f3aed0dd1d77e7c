// Text rendered with the game's Japanese font (FreeType, found by fontconfig).
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace contentgen {

// Resolves the font file once (main thread). Returns false when no font is found.
bool InitFont(std::string& error);
const std::string& FontPath();

struct TextMask {
    int w = 0, h = 0;
    int ascent = 0;  // pixels from the top of the mask to the baseline
    std::vector<float> a;
    float At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : a[size_t(y) * w + x]; }
};

// Renders UTF-8 text at the given pixel size into a coverage mask.
TextMask RenderText(const std::string& utf8, int pixelSize);

enum class Align { Left, Centre, Right };

// Draws text with a dark edge of `edge` pixels. (x, y) is the box's top-left
// and (bw, bh) its size; the text is centred vertically and aligned as asked.
// A `bold` above 0 thickens every stroke by that many pixels on each side
// (a word drawn squeezed or dimmed keeps strokes of its full colour). A
// `narrow` below 1 draws the glyphs at that part of their width, as tall.
void DrawLabel(Canvas& c, const std::string& utf8, int pixelSize, float x, float y, float bw,
               float bh, Rgb colour, Align align = Align::Centre, float edge = 2.0f,
               Rgb edgeColour = Rgb{0.04f, 0.05f, 0.12f}, bool gradient = false, float bold = 0.0f,
               float narrow = 1.0f);

// Largest size <= pixelSize whose text fits into width maxW.
int FitTextSize(const std::string& utf8, int pixelSize, int maxW);

}  // namespace contentgen
