// Picture recipes: each turns one manifest row into a canvas. The kit and
// the interface pictures (panels, bars, labels, icons, page parts) are
// here; light and effect sprites in picture_effects.cpp, backdrops, tiles
// and event objects in picture_scenery.cpp.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "canvas.h"
#include "party/stat_layout.h"
#include "generator.h"
#include "figures.h"
#include "picture_kit.h"
#include "places.h"
#include "text.h"

namespace contentgen {
namespace pictures {

std::vector<std::string> List(const AssetRow& r, const std::string& key) {
    std::string v = r.Param(key);
    if (v.empty()) return {};
    return SplitString(v, '|');
}
std::vector<float> Nums(const AssetRow& r, const std::string& key) {
    std::vector<float> out;
    for (auto& s : List(r, key)) out.push_back(std::strtof(s.c_str(), nullptr));
    return out;
}
Rgb Col(const AssetRow& r, const std::string& key, Rgb fallback) {
    return ParseColour(r.Param(key), fallback);
}
Align AlignOf(const AssetRow& r) {
    std::string a = r.Param("align", "centre");
    if (a == "left") return Align::Left;
    if (a == "right") return Align::Right;
    return Align::Centre;
}
// Base colour of panels: hue, saturation %, lightness %.
Rgb PanelColour(const AssetRow& r) {
    float sat = float(r.Num("sat", 35)) / 100.f;
    float light = float(r.Num("light", 20)) / 100.f;
    return Hsl(float(r.Num("hue", 230)), sat, light);
}

// Rounded panel: vertical gradient (12 % lighter at the top, 10 % darker at
// the bottom), 1 px dark outer and 1 px light inner border.
void Panel(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgb base, float alpha,
           bool borders, bool goldGlow, float tabW, float tabH) {
    int ix0 = std::max(0, int(x0)), iy0 = std::max(0, int(y0));
    int ix1 = std::min(c.W(), int(std::ceil(x1))), iy1 = std::min(c.H(), int(std::ceil(y1)));
    Rgb top = Lighten(base, 0.12f), bottom = Lighten(base, -0.10f);
    Rgb dark = Lighten(base, -0.6f), light = Lighten(base, 0.45f);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            float d = tabW > 0 ? std::min(RoundRectDistance(x + 0.5f, y + 0.5f, x0, y0 + tabH, x1, y1, radius),
                                          RoundRectDistance(x + 0.5f, y + 0.5f, x0, y0, x0 + tabW, y1, radius))
                               : RoundRectDistance(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius);
            float cov = Clamp01(0.5f - d);
            if (cov <= 0) continue;
            float t = (y + 0.5f - y0) / std::max(1.0f, y1 - y0);
            Rgb col = Mix(top, bottom, t);
            float a = alpha;
            if (borders) {
                if (d > -1.0f) {
                    col = dark;
                    a = std::max(alpha, 0.9f);
                } else if (d > -2.0f) {
                    col = goldGlow ? kGold : light;
                }
                if (goldGlow && d <= -2.0f) col = Mix(col, kGold, 0.5f * std::exp((d + 2.0f) / 3.0f));
            }
            c.Blend(x, y, col, a * cov);
        }
}

void Frame(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgb col, float alpha) {
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float d = RoundRectDistance(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius);
            float outer = Clamp01(0.5f - d) * Clamp01(d + 2.5f);
            if (outer <= 0) continue;
            Rgb cc = d > -1.0f ? Lighten(col, -0.55f) : col;
            c.Blend(x, y, cc, alpha * outer);
        }
}

void Label(Canvas& c, const AssetRow& r, float x, float y, float w, float h, Rgb def,
           const std::string& key) {
    std::string text = r.Param(key);
    if (text.empty()) return;
    int size = int(r.Num("size", std::max(10.0f, h * 0.7f)));
    float edge = size >= 24 ? 2.0f : (size >= 12 ? 1.5f : 1.0f);
    // bold=N: strokes thickened by N pixels on each side.
    DrawLabel(c, text, size, x, y, w, h, Col(r, "col", def), AlignOf(r), edge, Rgb{0.04f, 0.05f, 0.12f}, false,
              float(r.Num("bold", 0)));
}

// tags=A|B;tagys=Y|Y;tagx=X (or tagxs=X|X);tagh=H: small gold labels,
// left-aligned, each in a row of height H from its y: the captions of the
// values a page draws at those places.
void Tags(const AssetRow& r, Canvas& c) {
    auto tags = List(r, "tags");
    auto tagYs = Nums(r, "tagys");
    auto tagXs = Nums(r, "tagxs");
    const float tagX = float(r.Num("tagx", 12)), tagH = float(r.Num("tagh", 24));
    for (size_t i = 0; i < tags.size() && i < tagYs.size(); ++i) {
        const float x = i < tagXs.size() ? tagXs[i] : tagX;
        DrawLabel(c, tags[i], int(r.Num("tagsize", 16)), x, tagYs[i], c.W() - x, tagH, kGold, Align::Left, 1.5f);
    }
}

// ------------------------------------------------------------- recipes
void PanelRecipe(const AssetRow& r, Canvas& c) {
    float radius = float(r.Num("radius", 6));
    float alpha = float(r.Num("alpha", 230)) / 255.f;
    Rgb base = PanelColour(r);
    if (r.Param("empty") == "1") {
        Panel(c, 0, 0, c.W(), c.H(), radius, base, alpha * 0.5f);
        Frame(c, 3, 3, c.W() - 3, c.H() - 3, std::max(0.f, radius - 2), kCyan, 0.35f);
        return;
    }
    if (r.Param("band") == "1") {
        // Full-width band: gradient body with gold lines near the top and bottom.
        Panel(c, -8, 0, c.W() + 8, c.H(), 0, base, alpha, false);
        for (int x = 0; x < c.W(); ++x) {
            float fade = Smooth(0, 120, float(x)) * Smooth(0, 120, float(c.W() - x));
            c.Blend(x, 1, kGold, 0.8f * fade);
            c.Blend(x, c.H() - 2, kGold, 0.8f * fade);
            c.Blend(x, 0, kEdge, 0.9f);
            c.Blend(x, c.H() - 1, kEdge, 0.9f);
        }
    } else if (r.Param("tab") != "") {
        // tab=W;tabh=H: a strip from row H to the foot with a tab over its
        // left W pixels rising to the top (a plate under a count written
        // above the strip's left end).
        Panel(c, 0, 0, c.W(), c.H(), radius, base, alpha, true, false, float(r.Num("tab", 0)), float(r.Num("tabh", 0)));
    } else {
        Panel(c, 0, 0, c.W(), c.H(), radius, base, alpha, true, r.Param("glow") == "1");
    }
    Label(c, r, 0, 0, c.W(), c.H(), kWhite);
    Tags(r, c);
}

void BarRecipe(const AssetRow& r, Canvas& c) {
    float hue = float(r.Num("hue", 230));
    float sat = float(r.Num("sat", 30)) / 100.f;
    // light=L: the bar's lightness in %; rows whose unavailable entries are
    // written grey lie dark enough for that grey to read.
    Rgb base = Hsl(hue, sat, float(r.Num("light", 30)) / 100.f);
    float radius = float(r.Num("radius", 4));
    int w = c.W(), h = c.H();
    // sheen=S: how much lighter the top of the bar is (0.2 by default); the
    // bars of greyed rows keep it low so that no part of them nears the grey.
    Rgb top = Lighten(base, float(r.Num("sheen", 0.20))), bottom = Lighten(base, -0.15f);
    // rim=L: a light line of lightness L% two pixels wide all round inside
    // the dark rim, bottom too, for a dark bar that is lit as a highlight by
    // adding it over itself: the line grows bright while the body under the
    // text stays dark.
    const float rim = float(r.Num("rim", -1)) / 100.f;
    const Rgb rimColour = Hsl(hue, float(r.Num("rimsat", sat * 100)) / 100.f, std::max(0.f, rim));
    // end=A: the body's opacity at the right end (0.57 by default).
    const float fadeEnd = float(r.Num("end", 0.57));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = RoundRectDistance(x + 0.5f, y + 0.5f, 0, 0, w, h, radius);
            float cov = Clamp01(0.5f - d);
            if (cov <= 0) continue;
            float t = (y + 0.5f) / h;
            Rgb col = Mix(top, bottom, t);
            // Brighter at the left where the row's text starts.
            float fade = 0.92f - (0.92f - fadeEnd) * (float(x) / w);
            // A dark rim all round and a light line inside it along the top
            // and the ends: none along the bottom, where a row's text ends
            // on the bar's body.
            if (d > -1.0f) col = Lighten(base, -0.6f), fade = std::max(fade, 0.85f);
            else if (rim >= 0 && d > -3.0f) col = rimColour, fade = 1.f;
            else if (d > -2.0f && y < h - 2) col = Lighten(base, 0.5f);
            c.Blend(x, y, col, fade * cov);
        }
    Label(c, r, 0, 0, w, h, kWhite);
}

// A dark band over the columns [x0, x1), densest along the middle row and
// fading in over its first `fadeIn` columns.
void DarkBand(Canvas& c, int x0, int x1, float fadeIn) {
    for (int y = 0; y < c.H(); ++y)
        for (int x = std::max(0, x0); x < std::min(c.W(), x1); ++x) {
            float t = std::fabs((y + 0.5f) / c.H() - 0.5f) * 2;
            float in = fadeIn > 0 ? Clamp01((x - x0 + 0.5f) / fadeIn) : 1.f;
            c.Blend(x, y, kIndigoDeep, 0.75f * (1 - t * t) * in);
        }
}

void LabelRecipe(const AssetRow& r, Canvas& c) {
    if (r.Param("band") == "1") DarkBand(c, 0, c.W(), 0);
    // band=2: a dark backing that fades out towards the picture's ends, so
    // the word reads whole over a busy, bright backdrop (a word drawn dimmed
    // over sparks).
    if (r.Param("band") == "2") {
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                const float ty = std::fabs((y + 0.5f) / c.H() - 0.5f) * 2;
                const float tx = std::fabs((x + 0.5f) / c.W() - 0.5f) * 2;
                c.Blend(x, y, Rgb{0.01f, 0.01f, 0.03f}, 0.95f * (1 - Smooth(0.6f, 1.0f, ty)) * (1 - Smooth(0.5f, 0.8f, tx)));
            }
    }
    // band=3: an opaque dark plate with round ends under the whole word, so
    // the word reads where a light is added over it (the light lifts the
    // plate far less than the word).
    if (r.Param("band") == "3") {
        const float radius = c.H() / 2.f;
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                const float d = RoundRectDistance(x + 0.5f, y + 0.5f, 0, 0, float(c.W()), float(c.H()), radius);
                c.Blend(x, y, Rgb{0.02f, 0.02f, 0.05f}, Clamp01(0.5f - d));
            }
    }
    // box=X|Y|W|H puts the text into that part of the picture (a picture
    // drawn centred on the screen can so hold its word off-centre).
    auto box = Nums(r, "box");
    if (box.size() == 4) Label(c, r, box[0], box[1], box[2], box[3], kWhite);
    else Label(c, r, 0, 0, c.W(), c.H(), kWhite);
}

void LabelsRecipe(const AssetRow& r, Canvas& c) {
    auto labels = List(r, "labels");
    auto xs = Nums(r, "xs"), ys = Nums(r, "ys");
    int size = int(r.Num("size", 16));
    float y0 = float(r.Num("y", 0));
    // align=right: each x is where its label ends.
    bool right = r.Param("align") == "right";
    for (size_t i = 0; i < labels.size(); ++i) {
        float x = i < xs.size() ? xs[i] : 0;
        float y = i < ys.size() ? ys[i] : y0;
        float w = std::min(right ? x : float(c.W()) - x, float(size) * 14);
        if (right) x -= w;
        // band=1: a dark band from just left of the words to near the
        // picture's right end, under the words and the value drawn after them
        // (a line greyed to half brightness over a bright backdrop).
        if (r.Param("band") == "1") {
            const float words = float(RenderText(labels[i], size).w);
            const float left = right ? x + w - words : x;
            DarkBand(c, int(left) - 24, c.W() - 24, 40);
        }
        DrawLabel(c, labels[i], size, x, y, w, size + 6.0f, Col(r, "col", kGold),
                  right ? Align::Right : Align::Left, 1.5f);
    }
}

void DigitsRecipe(const AssetRow& r, Canvas& c) {
    int cols = std::max(1, r.cellCols), rows = std::max(1, r.cellRows);
    int cw = c.W() / cols, ch = c.H() / rows;
    auto extra = List(r, "extra");
    int size = int(r.Num("size", ch * 0.85));
    // pitch=P: the glyphs stand centred in the first P pixels of their
    // cells, about the step the game lays the digits of a number at, so that
    // what is drawn right after a number's last digit starts clear of it.
    const float box = float(r.Num("pitch", cw));
    // shift=X|Y moves every glyph in its cell (a number drawn from the
    // corner of a small tile then keeps on the tile).
    const auto shift = Nums(r, "shift");
    const float sx = shift.size() == 2 ? shift[0] : 0.0f, sy = shift.size() == 2 ? shift[1] : 0.0f;
    // narrow=F: the glyphs at that part of their width, as tall (digits that
    // must keep inside a narrower part of their cell).
    const float narrow = float(r.Num("narrow", 1));
    for (int i = 0; i < cols * rows; ++i) {
        std::string glyph;
        if (i < 10) glyph = std::string(1, char('0' + i));
        else if (size_t(i - 10) < extra.size()) glyph = extra[i - 10];
        if (glyph.empty()) continue;
        float x = float((i % cols) * cw), y = float((i / cols) * ch);
        // edge=E: the dark edge's width (2 px in cells 30 px tall or more).
        const float edge = float(r.Num("edge", ch >= 30 ? 2.0 : 1.0));
        DrawLabel(c, glyph, size, x + (box - float(cw)) / 2 + sx, y + sy, float(cw), float(ch), Rgb{1, 1, 1},
                  Align::Centre, edge, Rgb{0.04f, 0.05f, 0.12f}, false, 0.0f, narrow);
    }
}

// Small pictograms of the elements, drawn into a cell of size s at (x, y).
void Pictogram(Canvas& c, const std::string& kind, float x, float y, float s) {
    Rgb w{1, 1, 1};
    float cx = x + s / 2, cy = y + s / 2, k = s / 30.f;
    if (kind == "fire") {
        std::vector<float> p;
        for (int i = 0; i <= 24; ++i) {
            float t = float(i) / 24 * 2 * kPi;
            float rr = 7 * k * (1 - 0.25f * std::sin(t * 3) * 0.3f);
            float px = cx + rr * std::sin(t) * 0.9f;
            float py = cy + 3 * k - rr * std::cos(t) * (std::cos(t) > 0 ? 1.6f : 0.8f);
            p.push_back(px);
            p.push_back(py);
        }
        c.FillPolygon(p, w, 0.95f);
    } else if (kind == "cold") {
        for (int i = 0; i < 3; ++i) {
            float a = i * kPi / 3;
            c.Line(cx - 9 * k * std::cos(a), cy - 9 * k * std::sin(a), cx + 9 * k * std::cos(a),
                   cy + 9 * k * std::sin(a), 2.2f * k, w, 0.95f);
        }
    } else if (kind == "wind") {
        float px = cx, py = cy;
        for (int i = 1; i < 40; ++i) {
            float t = i * 0.4f, rr = t * 0.9f * k;
            float nx = cx + rr * std::cos(t), ny = cy + rr * std::sin(t);
            c.Line(px, py, nx, ny, 2.0f * k, w, 0.95f);
            px = nx;
            py = ny;
        }
    } else if (kind == "nature") {
        std::vector<float> p;
        for (int i = 0; i <= 24; ++i) {
            float t = float(i) / 24;
            p.push_back(cx - 8 * k + 16 * k * t);
            p.push_back(cy + 6 * k - 12 * k * t - 6 * k * std::sin(t * kPi));
        }
        for (int i = 24; i >= 0; --i) {
            float t = float(i) / 24;
            p.push_back(cx - 8 * k + 16 * k * t);
            p.push_back(cy + 6 * k - 12 * k * t + 5 * k * std::sin(t * kPi));
        }
        c.FillPolygon(p, w, 0.95f);
    } else if (kind == "mystic") {
        std::vector<float> p;
        for (int i = 0; i < 10; ++i) {
            float a = -kPi / 2 + i * kPi / 5, rr = (i % 2 ? 4.0f : 10.0f) * k;
            p.push_back(cx + rr * std::cos(a));
            p.push_back(cy + rr * std::sin(a));
        }
        c.FillPolygon(p, w, 0.95f);
    } else if (kind == "spirit") {
        for (int i = 0; i < 48; ++i) {
            float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48;
            c.Line(cx + 8 * k * std::cos(a0), cy + 8 * k * std::sin(a0), cx + 8 * k * std::cos(a1),
                   cy + 8 * k * std::sin(a1), 2.4f * k, w, 0.95f);
        }
        c.Ellipse(cx, cy, 2.5f * k, 2.5f * k, w, 0.95f);
    } else if (kind == "dark") {
        Canvas moon(c.W(), c.H());
        moon.Ellipse(cx, cy, 9 * k, 9 * k, w, 1);
        for (int yy = 0; yy < c.H(); ++yy)
            for (int xx = 0; xx < c.W(); ++xx) {
                float dx = xx + 0.5f - (cx + 5 * k), dy = yy + 0.5f - (cy - 3 * k);
                float d = std::sqrt(dx * dx + dy * dy) - 8 * k;
                float cut = Clamp01(0.5f + d);
                float* p = moon.At(xx, yy);
                p[3] *= cut;
            }
        c.Over(moon);
    } else if (kind == "physical") {
        c.Line(cx - 8 * k, cy + 8 * k, cx + 8 * k, cy - 8 * k, 3 * k, w, 0.95f);
        c.Line(cx - 8 * k, cy + 2 * k, cx - 2 * k, cy + 8 * k, 2 * k, w, 0.95f);
    } else if (kind == "void") {
        for (int i = 0; i < 48; ++i) {
            float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48;
            c.Line(cx + 9 * k * std::cos(a0), cy + 9 * k * std::sin(a0), cx + 9 * k * std::cos(a1),
                   cy + 9 * k * std::sin(a1), 1.5f * k, w, 0.95f);
        }
    }
}

void IconsRecipe(const AssetRow& r, Canvas& c) {
    int cols = std::max(1, r.cellCols), rows = std::max(1, r.cellRows);
    int cw = c.W() / cols, ch = c.H() / rows;
    auto glyphs = List(r, "glyphs");
    auto hues = Nums(r, "hues");
    // low= and up= list cell ranges ("7-12|19"): lowered statistics are
    // darker with a down mark, raised ones carry an up mark.
    auto inRanges = [&](const std::string& key, int i) {
        for (const auto& part : List(r, key)) {
            auto lr = SplitString(part, '-');
            int first = std::atoi(lr[0].c_str());
            int last = lr.size() > 1 ? std::atoi(lr[1].c_str()) : first;
            if (i >= first && i <= last) return true;
        }
        return false;
    };
    const char* picto[] = {"fire", "cold", "wind", "nature", "mystic", "spirit", "dark", "physical", "void"};
    for (int i = 0; i < cols * rows && i < int(glyphs.size()); ++i) {
        float x = float((i % cols) * cw), y = float((i / cols) * ch);
        // disc=N: a badge N pixels across in the middle of its cell, for icons
        // drawn in a row closer together than their cells are wide.
        float s = float(r.Num("disc", std::min(cw, ch)));
        float hue = hues.empty() ? i * 37.f : hues[i % hues.size()];
        bool low = inRanges("low", i);
        bool up = inRanges("up", i);
        Rgb disc = Hsl(hue, glyphs[i] == "physical" ? 0.0f : 0.65f, low ? 0.28f : 0.45f);
        float cx = x + cw / 2.f, cy = y + ch / 2.f, rad = s / 2 - 1;
        for (int yy = int(y); yy < int(y + ch); ++yy)
            for (int xx = int(x); xx < int(x + cw); ++xx) {
                float dx = xx + 0.5f - cx, dy = yy + 0.5f - cy;
                float d = std::sqrt(dx * dx + dy * dy);
                float cov = Clamp01(rad + 0.5f - d);
                if (cov <= 0) continue;
                float t = Clamp01((dy / rad + 1) / 2);
                Rgb col = Mix(Lighten(disc, 0.35f), Lighten(disc, -0.3f), t);
                if (d > rad - 1.2f) col = Lighten(disc, -0.65f);
                c.Blend(xx, yy, col, cov);
            }
        bool isPicto = std::find(std::begin(picto), std::end(picto), glyphs[i]) != std::end(picto);
        if (isPicto) {
            Pictogram(c, glyphs[i], x + (cw - s) / 2, y + (ch - s) / 2, s);
        } else {
            const float size = r.Param("disc").empty() ? s * 0.72f : s * 0.8f;
            DrawLabel(c, glyphs[i], int(size), x, y, float(cw), float(ch), Rgb{1, 1, 1}, Align::Centre, 1.0f);
        }
        // The marks sit at the badge's right edge (the cell's, for a full badge).
        const float right = std::min(float(cw), cw / 2.f + s / 2 + 1);
        if (low) {  // lowered statistics carry a small down mark
            c.FillPolygon({x + right - 8.f, y + ch - 8.f, x + right, y + ch - 8.f, x + right - 4.f, y + ch - 1.f},
                          kEdge, 1);
            c.FillPolygon({x + right - 7.f, y + ch - 7.f, x + right - 1.f, y + ch - 7.f, x + right - 4.f,
                           y + ch - 2.f},
                          Rgb{1, 0.48f, 0.42f}, 1);
        }
        if (up) {  // raised statistics carry a small up mark
            c.FillPolygon({x + right - 8.f, y + 8.f, x + right, y + 8.f, x + right - 4.f, y + 1.f}, kEdge, 1);
            c.FillPolygon({x + right - 7.f, y + 7.f, x + right - 1.f, y + 7.f, x + right - 4.f, y + 2.f},
                          Rgb{0.55f, 1, 0.75f}, 1);
        }
    }
}

void TriangleRecipe(const AssetRow& r, Canvas& c) {
    float w = c.W(), h = c.H();
    Rgb col = Col(r, "col", kWhite);
    std::string dir = r.Param("dir", "right");
    std::vector<float> p;
    // left=N keeps the first N pixels clear: a mark drawn from a point just
    // after a value then stands beside the value's last digit, not on it.
    const float l = float(r.Num("left", 0));
    float m = std::max(1.0f, std::min(w - l, h) * 0.08f);
    if (dir == "down") p = {l + m, m, w - m, m, (l + w) / 2, h - m};
    else if (dir == "up") p = {(l + w) / 2, m, w - m, h - m, l + m, h - m};
    else {
        // span=F: the arrow takes the middle F of the width (a slimmer arrow
        // in a square picture, so a page arrow beside a list leaves its
        // first letters free).
        const float x0 = std::max(m, w * (1 - float(r.Num("span", 1))) / 2);
        p = {x0, m, w - x0, h / 2, x0, h - m};
    }
    // Dark edge first, then the body a little smaller.
    c.FillPolygon(p, kEdge, 0.85f);
    std::vector<float> q = p;
    float cx = 0, cy = 0;
    for (size_t i = 0; i < q.size(); i += 2) cx += q[i] / 3, cy += q[i + 1] / 3;
    float shrink = 1 - 2.5f * m / std::min(w, h) * 0.5f;
    for (size_t i = 0; i < q.size(); i += 2) {
        q[i] = cx + (q[i] - cx) * shrink;
        q[i + 1] = cy + (q[i + 1] - cy) * shrink;
    }
    c.FillPolygon(q, col, 1.0f);
}

void ButtonRecipe(const AssetRow& r, Canvas& c) {
    Panel(c, 2, 2, c.W() - 2, c.H() - 2, 10, Hsl(230, 0.35f, 0.30f), 0.92f, true, true);
    Label(c, r, 0, 0, c.W(), c.H(), kWhite);
}

void FrameRecipe(const AssetRow& r, Canvas& c) {
    Frame(c, 0.5f, 0.5f, c.W() - 0.5f, c.H() - 0.5f, float(r.Num("radius", 6)), Col(r, "col", kGold), 0.95f);
    Label(c, r, 4, 0, c.W() - 8, c.H(), kGold);
}

void PlateRecipe(const AssetRow& r, Canvas& c) {
    Rgb base = PanelColour(r);
    std::string fade = r.Param("fade", "right");
    int w = c.W(), h = c.H();
    // start=X: nothing left of X (a strip drawn at the screen's left edge
    // that must only cover its right part).
    float start = float(r.Num("start", 0));
    // top=Y, bottom=Y: the plate fills only the rows from top to bottom (a
    // plate drawn above its place, or one that must leave rows below it free).
    int top = int(r.Num("top", 0)), bottom = int(r.Num("bottom", h));
    // hold=U: a plate fading right keeps its full strength over the first
    // U of its width (a line of text runs that far on it).
    const float hold = float(r.Num("hold", 0.65));
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f - start) / (w - start);
            if (u < 0) continue;
            float a = fade == "left" ? Smooth(0.0f, 0.35f, u) : Smooth(1.0f, hold, u);
            float t = (y - top + 0.5f) / (bottom - top);
            Rgb col = Mix(Lighten(base, 0.12f), Lighten(base, -0.10f), t);
            float alpha = 0.88f * a;
            if (y == bottom - 1 || y == top) col = Lighten(base, -0.6f), alpha = 0.9f * a;
            else if (y == bottom - 2) col = kGold, alpha = 0.7f * a;
            c.Blend(x, y, col, alpha);
        }
    Label(c, r, 8, top, w - 16, bottom - top, kWhite);
    Tags(r, c);
}

void CoverRecipe(const AssetRow& r, Canvas& c) {
    const Rgb veil{0.05f, 0.05f, 0.08f};
    const float alpha = float(r.Num("alpha", 160)) / 255.f;
    // tag=W: only a plate W pixels wide at the right end, holding the label;
    // the rest stays clear, so the row's name beneath reads as it stands.
    const float tag = float(r.Num("tag", 0));
    if (tag <= 0) {
        c.Fill(veil, alpha);
        Label(c, r, 6, 0, c.W() - 12, c.H(), Rgb{0.6f, 0.6f, 0.65f});
        return;
    }
    const float x0 = std::max(0.0f, c.W() - tag);
    Panel(c, x0, 1, c.W() - 1, c.H() - 1, 4, veil, alpha, false, false);
    Label(c, r, x0 + 4, 0, c.W() - x0 - 8, c.H(), Rgb{0.85f, 0.85f, 0.9f});
}

void LogoRecipe(const AssetRow& r, Canvas& c) {
    int size = int(r.Num("size", 64));
    int w = c.W(), h = c.H();
    DrawLabel(c, r.Param("label"), size, 0, 0, w, h * 0.72f, kGold, Align::Centre, 3.0f, kEdge, true);
    DrawLabel(c, r.Param("sub"), size / 3, 0, h * 0.68f, w, h * 0.3f, kCyan, Align::Centre, 1.5f);
}

void OverlayRecipe(const AssetRow& r, Canvas& c) {
    int w = c.W(), h = c.H();
    // foot=N: the height of the band along the bottom edge, kept below the
    // lowest row the page draws.
    const int foot = int(r.Num("foot", 30));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < w; ++x) c.Blend(x, y, kIndigoDeep, 0.85f * (1 - y / 60.f));
    for (int x = 0; x < w; ++x) {
        c.Blend(x, 47, kGold, 0.8f);
        c.Blend(x, h - foot, kGold, 0.5f);
    }
    for (int y = h - foot + 1; y < h; ++y)
        for (int x = 0; x < w; ++x) c.Blend(x, y, kIndigoDeep, 0.7f);
    DrawLabel(c, r.Param("label"), int(r.Num("size", 32)), 20, 4, 300, 40, kWhite, Align::Left, 2.0f);
}

void TabsRecipe(const AssetRow& r, Canvas& c) {
    int w = c.W(), h = c.H();
    Panel(c, -8, 0, w + 8, h, 0, Hsl(230, 0.35f, 0.16f), 0.9f, false);
    for (int x = 0; x < w; ++x) {
        c.Blend(x, 0, kEdge, 0.9f);
        c.Blend(x, h - 1, kEdge, 0.9f);
        c.Blend(x, h - 2, kGold, 0.6f);
    }
    auto labels = List(r, "labels");
    float x0 = float(r.Num("x0", 0)), y0 = float(r.Num("y0", 0));
    float cw = float(r.Num("cw", 135)), ch = float(r.Num("ch", 30));
    float dx = float(r.Num("dx", cw)), dy = float(r.Num("dy", ch));
    int cols = int(r.Num("cols", 4));
    for (size_t i = 0; i < labels.size(); ++i) {
        float x = x0 + dx * (i % cols), y = y0 + dy * (i / cols);
        Panel(c, x, y, x + cw, y + ch, 4, Hsl(230, 0.3f, 0.28f), 0.9f);
        DrawLabel(c, labels[i], 16, x, y, cw, ch, kWhite, Align::Centre, 1.5f);
    }
}

// A round emblem: a lit disc with a dark edge and a ring (gold unless
// rim=#RRGGBB), sat=% and light=% for the disc's colour; shape=tile makes it
// a rounded square (a grid cell that holds a number in its lower half);
// star=1 sets a small star in its upper half.
void EmblemRecipe(const AssetRow& r, Canvas& c) {
    int w = c.W(), h = c.H();
    Rgb base = Hsl(float(r.Num("hue", 45)), float(r.Num("sat", 55)) / 100.f, float(r.Num("light", 42)) / 100.f);
    const Rgb rim = Col(r, "rim", kGold);
    float cx = w / 2.f, cy = h / 2.f, rad = std::min(w, h) / 2.f - 1;
    const bool tile = r.Param("shape") == "tile";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // d - rad: the signed distance to the edge (negative inside).
            float d = tile ? rad + RoundRectDistance(x + 0.5f, y + 0.5f, 1, 1, w - 1.f, h - 1.f, rad * 0.35f)
                           : std::sqrt(dx * dx + dy * dy);
            float cov = Clamp01(rad + 0.5f - d);
            if (cov <= 0) continue;
            Rgb col = Mix(Lighten(base, 0.35f), Lighten(base, -0.35f), Clamp01((dy / rad + 1) / 2));
            if (d > rad - 1.2f) col = Lighten(base, -0.7f);
            else if (d > rad - 3.5f) col = rim;
            c.Blend(x, y, col, cov);
        }
    if (r.Param("star") == "1") {
        const float sx = cx, sy = cy - rad * 0.42f, outer = rad * 0.36f, inner = outer * 0.45f;
        std::vector<float> pts;
        for (int k = 0; k < 10; ++k) {
            const float a = -1.5707963f + k * 0.6283185f, rr = k % 2 ? inner : outer;
            pts.push_back(sx + rr * std::cos(a));
            pts.push_back(sy + rr * std::sin(a));
        }
        c.FillPolygon(pts, Rgb{1.0f, 0.95f, 0.7f}, 0.95f);
    }
    int size = int(r.Num("size", h * 0.4));
    // A second line (label2) splits a long word over two rows, each within
    // the chord of the disc inside its ring.
    if (!r.Param("label2").empty()) {
        float inset = w * 0.1f, rowH = size * 1.15f;
        DrawLabel(c, r.Param("label"), size, inset, h / 2.f - rowH, w - 2 * inset, rowH, kWhite, Align::Centre, 1.5f);
        DrawLabel(c, r.Param("label2"), size, inset, h / 2.f, w - 2 * inset, rowH, kWhite, Align::Centre, 1.5f);
        return;
    }
    DrawLabel(c, r.Param("label"), size, 0, 0, w, h, kWhite, Align::Centre, 1.5f);
}

void SheetRecipe(const AssetRow& r, Canvas& c) {
    int w = c.W(), h = c.H();
    Panel(c, 0, 0, w, h, 0, Hsl(230, 0.35f, 0.14f), 0.94f, false);
    DrawLabel(c, r.Param("title"), 32, 40, 30, w - 80, 48, kGold, Align::Left, 2.0f);
    auto lines = List(r, "lines");
    float y = 110;
    float step = std::max(40.0f, (h - 160.0f) / std::max<size_t>(1, lines.size()));
    for (const auto& l : lines) {
        Panel(c, 30, y - 6, w - 30, y + 34, 4, Hsl(230, 0.3f, 0.22f), 0.8f);
        DrawLabel(c, l, 20, 50, y, w - 100, 28, kWhite, Align::Left, 1.5f);
        y += step;
    }
}

void TopBandRecipe(const AssetRow& r, Canvas& c) {
    int w = c.W(), h = c.H();
    Rgb base = Hsl(float(r.Num("hue", 230)), 0.35f, 0.14f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float t = (y + 0.5f) / h;
            c.Blend(x, y, Mix(Lighten(base, 0.12f), Lighten(base, -0.1f), t), 0.9f * (1 - 0.3f * t));
        }
    for (int x = 0; x < w; ++x) {
        c.Blend(x, h - 1, kEdge, 0.9f);
        c.Blend(x, h - 2, kGold, 0.8f);
    }
    // Small diamonds at both ends.
    for (int side = 0; side < 2; ++side) {
        float x = side ? w - 14.f : 14.f, y = h - 2.f;
        c.FillPolygon({x - 6, y, x, y - 6, x + 6, y, x, y + 6}, kGold, 0.9f);
    }
    if (!r.Param("label").empty())
        DrawLabel(c, r.Param("label"), int(r.Num("size", 24)), 20, 0, w / 2.f, float(h), kWhite, Align::Left, 2.0f);
}

void GaugeRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kCyan);
    int w = c.W(), h = c.H();
    std::string cap = r.Param("cap");
    // sheen=K: how far its top edge goes toward white (0.45 unless given).
    const float sheen = float(r.Num("sheen", 0.45f));
    // dim=K;dimto=U: the bar's left part, to the fraction U of its length,
    // lies at K of its colour and brightens to the full colour by U + 0.25:
    // a count written over that end stays on a dark ground even when the
    // bar is added over itself.
    const float dim = float(r.Num("dim", 1)), dimTo = float(r.Num("dimto", 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float t = (y + 0.5f) / h;
            Rgb cc = Mix(Lighten(col, sheen), Lighten(col, -0.35f), t);
            if (dimTo > 0) cc = cc * (dim + (1 - dim) * Smooth(dimTo, dimTo + 0.25f, (x + 0.5f) / w));
            float a = 1;
            if (cap == "left" && x == 0 && (y == 0 || y == h - 1)) a = 0.3f;
            if (cap == "right" && x == w - 1 && (y == 0 || y == h - 1)) a = 0.3f;
            c.Set(x, y, cc, a);
        }
}

// The labels laid over a statistic block: each one on the left end of its
// own value's bar, from the same table the party draws the bars with.
void StatLabelsRecipe(const AssetRow& r, Canvas& c) {
    int size = int(r.Num("size", 13));
    auto label = [&](const stat_layout::StatCell& cell) {
        float x = float(cell.barX - stat_layout::ICON_X + 6);
        float y = float(cell.barY - stat_layout::ICON_Y);
        DrawLabel(c, cell.label, size, x, y, 40.f, float(stat_layout::BAR_HEIGHT), kGold, Align::Left, 1.5f);
    };
    if (r.Param("block") == "resist") {
        for (int k = 0; k < stat_layout::RESIST_CELL_COUNT; ++k) label(stat_layout::ResistCell(k));
    } else {
        for (const auto& cell : stat_layout::kMainCells) label(cell);
    }
}

// A dark bar with a bright line at its foot; the game tints it, and a text
// in the tint's colour stays readable on it.
void MarkBarRecipe(const AssetRow&, Canvas& c) {
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = std::fabs((x + 0.5f) / w - 0.5f) * 2;
            float fade = 1 - Smooth(0.8f, 1.0f, u);
            bool foot = y >= h - 3;
            Rgb col = foot ? Rgb{1, 1, 1} : Rgb{0.22f, 0.22f, 0.24f};
            c.Set(x, y, col, (foot ? 0.95f : 0.8f) * fade);
        }
}

// A soft dark ellipse filling the picture, or, with below=N, an ellipse of
// the picture's width and ellipse=ROWS high centred N rows below the
// picture's middle (a picture drawn centred on a place whose ground lies
// lower: an enemy's, whose figure stands on its name plate).
void ShadowRecipe(const AssetRow& r, Canvas& c) {
    const int w = c.W(), h = c.H();
    const float eh = float(r.Num("ellipse", h)), top = h / 2.f + float(r.Num("below", 0)) - eh / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f - top) / eh * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            c.Set(x, y, Rgb{0, 0, 0}, 0.7f * (1 - Smooth(0.3f, 1.0f, d)));
        }
}

void RowsRecipe(const AssetRow& r, Canvas& c) {
    int w = c.W(), h = c.H();
    Panel(c, -8, 0, w + 8, h, 0, Hsl(230, 0.35f, 0.14f), 0.88f, false);
    auto labels = List(r, "labels");
    auto ys = Nums(r, "ys");
    float rh = float(r.Num("rh", 40));
    // x0/x1: the row plates' span (the middle of the picture unless given).
    float x0 = float(r.Num("x0", 200)), x1 = float(r.Num("x1", w - 200));
    float pad = r.Param("align") == "left" ? 20.f : 0.f;
    for (size_t i = 0; i < labels.size(); ++i) {
        float y = i < ys.size() ? ys[i] : i * rh;
        Panel(c, x0, y, x1, y + rh, 6, Hsl(230, 0.3f, 0.26f), 0.9f);
        DrawLabel(c, labels[i], int(r.Num("size", 22)), x0 + pad, y, x1 - x0 - 2 * pad, rh, kWhite,
                  AlignOf(r), 2.0f);
    }
}

void CornerRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kGold);
    float s = std::min(c.W(), c.H());
    Canvas l(c.W(), c.H());
    l.Line(8, 8, s * 0.9f, 8, 2.0f, col, 1);
    l.Line(8, 8, 8, s * 0.9f, 2.0f, col, 1);
    l.Line(16, 16, s * 0.6f, 16, 1.2f, col, 0.8f);
    l.Line(16, 16, 16, s * 0.6f, 1.2f, col, 0.8f);
    for (int i = 0; i < 40; ++i) {
        float a0 = i * (kPi / 2) / 40, a1 = (i + 1) * (kPi / 2) / 40, rr = s * 0.32f;
        l.Line(8 + rr * std::cos(a0), 8 + rr * std::sin(a0), 8 + rr * std::cos(a1), 8 + rr * std::sin(a1), 1.5f, col, 0.9f);
    }
    l.FillPolygon({8, 0, 16, 8, 8, 16, 0, 8}, col, 1);
    l.FillPolygon({s * 0.9f, 3, s * 0.9f + 5, 8, s * 0.9f, 13, s * 0.9f - 5, 8}, col, 1);
    l.FillPolygon({3, s * 0.9f, 8, s * 0.9f - 5, 13, s * 0.9f, 8, s * 0.9f + 5}, col, 1);
    c.Over(l);
}

void LabelCellsRecipe(const AssetRow& r, Canvas& c) {
    int cols = std::max(1, r.cellCols), rows = std::max(1, r.cellRows);
    int cw = c.W() / cols, ch = c.H() / rows;
    // texth=H: the word stands in the top H rows of its cell (a label drawn
    // centred on a row whose bar runs under its lower half).
    const float th = std::min(float(ch), float(r.Num("texth", ch)));
    auto labels = List(r, "labels");
    for (int i = 0; i < cols * rows && i < int(labels.size()); ++i) {
        float x = float((i % cols) * cw), y = float((i / cols) * ch);
        DrawLabel(c, labels[i], int(r.Num("size", ch * 0.6)), x, y, float(cw), th, kWhite, Align::Centre, 2.0f);
    }
}

// One row of a command column: a panel that fades in from the left over
// fade=N pixels (the left part lies under the portrait beside it).
void CommandRowRecipe(const AssetRow& r, Canvas& c) {
    Panel(c, 0, 0, c.W(), c.H(), float(r.Num("radius", 6)), PanelColour(r), float(r.Num("alpha", 230)) / 255.f, true,
          r.Param("glow") == "1");
    const float fade = float(r.Num("fade", 0));
    if (fade <= 0) return;
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W() && x < fade; ++x) c.At(x, y)[3] *= Smooth(0, fade, x + 0.5f);
}

void SidesRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float e = float(std::min(x, w - 1 - x));
            float a = 0.55f * std::exp(-e / 10.f);
            if (e >= 14 && e < 16) a += 0.6f * (0.5f + 0.5f * std::sin(y * 0.05f));
            if (a > 0.003f) c.Blend(x, y, col, Clamp01(a));
        }
}

// Screen-sized frame overlay, drawn tinted over the pages after their menus:
// it keeps the middle clear and only grades the lower edge (behind the party
// panels) and draws thin lines under the top band and above the panels.
void GradeFrameRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    float top = float(r.Num("top", 44)), low = float(r.Num("low", 430));
    for (int y = int(low); y < h; ++y) {
        float t = (y - low) / (h - low);
        for (int x = 0; x < w; ++x) c.Blend(x, y, col, 0.32f * t * t);
    }
    for (int x = 0; x < w; ++x) {
        float fade = 1 - Smooth(w * 0.35f, w * 0.95f, float(x));
        c.Blend(x, int(top), col, 0.7f * fade);
        c.Blend(x, int(top) + 2, col, 0.3f * fade);
        float back = Smooth(w * 0.05f, w * 0.65f, float(x));
        c.Blend(x, int(low) + 56, col, 0.45f * back);
    }
}

}  // namespace pictures

using namespace pictures;

bool MakePicture(const AssetRow& r, Canvas& c, std::string& error) {
    const std::string& s = r.style;
    uint64_t seed = HashText(r.path) ^ uint64_t(r.Num("seed", 0));
    // A roster figure is drawn as the people table tells of the person.
    if (!r.Param("roster").empty() && !KnowsPerson(int(r.Num("roster", 0)))) {
        error = "roster " + r.Param("roster") + " has no row in the people table";
        return false;
    }
    if (s == "panel") PanelRecipe(r, c);
    else if (s == "bar") BarRecipe(r, c);
    else if (s == "label") LabelRecipe(r, c);
    else if (s == "labels") LabelsRecipe(r, c);
    else if (s == "digits") DigitsRecipe(r, c);
    else if (s == "icons") IconsRecipe(r, c);
    else if (s == "triangle") TriangleRecipe(r, c);
    else if (s == "button") ButtonRecipe(r, c);
    else if (s == "frame") FrameRecipe(r, c);
    else if (s == "plate") PlateRecipe(r, c);
    else if (s == "cover") CoverRecipe(r, c);
    else if (s == "hglow") HGlowRecipe(r, c);
    else if (s == "vgrad") VGradRecipe(r, c);
    else if (s == "glow") GlowRecipe(r, c);
    else if (s == "ring") RingRecipe(r, c);
    else if (s == "circle") CircleRecipe(r, c);
    else if (s == "spark") SparkRecipe(r, c);
    else if (s == "shard") ShardRecipe(r, c);
    else if (s == "burst") BurstRecipe(r, c);
    else if (s == "aura") AuraRecipe(r, c);
    else if (s == "gradient") GradientRecipe(r, c);
    else if (s == "backdrop") BackdropRecipe(r, c, seed);
    else if (s == "logo") LogoRecipe(r, c);
    else if (s == "overlay") OverlayRecipe(r, c);
    else if (s == "tabs") TabsRecipe(r, c);
    else if (s == "emblem") EmblemRecipe(r, c);
    else if (s == "sheet") SheetRecipe(r, c);
    else if (s == "topband") TopBandRecipe(r, c);
    else if (s == "gauge") GaugeRecipe(r, c);
    else if (s == "statlabels") StatLabelsRecipe(r, c);
    else if (s == "markbar") MarkBarRecipe(r, c);
    else if (s == "shadow") ShadowRecipe(r, c);
    else if (s == "rows") RowsRecipe(r, c);
    else if (s == "corner") CornerRecipe(r, c);
    else if (s == "labelcells") LabelCellsRecipe(r, c);
    else if (s == "commandrow") CommandRowRecipe(r, c);
    else if (s == "pool") PoolRecipe(r, c);
    else if (s == "chest") ChestRecipe(r, c);
    else if (s == "umbrella") UmbrellaRecipe(r, c);
    else if (s == "sides") SidesRecipe(r, c);
    else if (s == "gradeframe") GradeFrameRecipe(r, c);
    else if (s == "panorama") PanoramaRecipe(r, c, seed);
    else if (s == "portrait_l" && r.Param("frame") != "") EnemyPortraitRecipe(r, c);
    else if (s == "portrait_l") PortraitRecipe(r, c, 2);
    else if (s == "portrait_s") PortraitRecipe(r, c, 1);
    else if (s == "portrait_ss") PortraitRecipe(r, c, 0);
    else if (s == "enemy") EnemyRecipe(r, c);
    else if (s == "scene") SceneRecipe(r, c);
    else if (s == "face") FaceRecipe(r, c);
    else if (s == "tile") TileRecipe(r, c, seed);
    else if (s == "ground") GroundRecipe(r, c, seed);
    else if (s == "symbol") SymbolRecipe(r, c);
    else if (s == "bannerarc") BannerArcRecipe(r, c);
    else if (s == "tilesheet") TileSheetRecipe(r, c, seed);
    else if (s == "beam") BeamRecipe(r, c);
    else if (s == "bubble") BubbleRecipe(r, c);
    else if (s == "haze") HazeRecipe(r, c, seed);
    else if (s == "mapcell") MapCellRecipe(r, c);
    else if (s == "mapmark") MapMarkRecipe(r, c);
    else if (s == "mapplate") MapPlateRecipe(r, c);
    else if (s == "leaf") LeafRecipe(r, c);
    else if (s == "slash") SlashRecipe(r, c);
    else if (s == "smoke") SmokeRecipe(r, c, seed);
    else if (s == "sprites") SpritesRecipe(r, c);
    else if (s == "blank") {}  // fully transparent: the canvas as it starts
    else {
        error = "unknown picture style '" + s + "'";
        return false;
    }
    return true;
}

}  // namespace contentgen
