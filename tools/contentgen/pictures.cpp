// Picture recipes: each turns one manifest row into a canvas.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "canvas.h"
#include "party/stat_layout.h"
#include "generator.h"
#include "figures.h"
#include "places.h"
#include "text.h"

namespace contentgen {

namespace {

const Rgb kIndigoDeep{0x10 / 255.f, 0x14 / 255.f, 0x2a / 255.f};
const Rgb kIndigo{0x23 / 255.f, 0x2a / 255.f, 0x4d / 255.f};
const Rgb kGold{0xe8 / 255.f, 0xc7 / 255.f, 0x7a / 255.f};
const Rgb kCyan{0x9f / 255.f, 0xe3 / 255.f, 0xff / 255.f};
const Rgb kWhite{0xf4 / 255.f, 0xf1 / 255.f, 0xea / 255.f};
const Rgb kEdge{0.04f, 0.05f, 0.12f};
constexpr float kPi = 3.14159265f;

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
           bool borders = true, bool goldGlow = false) {
    int ix0 = std::max(0, int(x0)), iy0 = std::max(0, int(y0));
    int ix1 = std::min(c.W(), int(std::ceil(x1))), iy1 = std::min(c.H(), int(std::ceil(y1)));
    Rgb top = Lighten(base, 0.12f), bottom = Lighten(base, -0.10f);
    Rgb dark = Lighten(base, -0.6f), light = Lighten(base, 0.45f);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            float d = RoundRectDistance(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius);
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
           const std::string& key = "label") {
    std::string text = r.Param(key);
    if (text.empty()) return;
    int size = int(r.Num("size", std::max(10.0f, h * 0.7f)));
    float edge = size >= 24 ? 2.0f : (size >= 12 ? 1.5f : 1.0f);
    DrawLabel(c, text, size, x, y, w, h, Col(r, "col", def), AlignOf(r), edge);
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
    } else {
        Panel(c, 0, 0, c.W(), c.H(), radius, base, alpha, true, r.Param("glow") == "1");
    }
    Label(c, r, 0, 0, c.W(), c.H(), kWhite);
    Tags(r, c);
}

void BarRecipe(const AssetRow& r, Canvas& c) {
    float hue = float(r.Num("hue", 230));
    float sat = float(r.Num("sat", 30)) / 100.f;
    Rgb base = Hsl(hue, sat, 0.30f);
    float radius = float(r.Num("radius", 4));
    int w = c.W(), h = c.H();
    Rgb top = Lighten(base, 0.20f), bottom = Lighten(base, -0.15f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = RoundRectDistance(x + 0.5f, y + 0.5f, 0, 0, w, h, radius);
            float cov = Clamp01(0.5f - d);
            if (cov <= 0) continue;
            float t = (y + 0.5f) / h;
            Rgb col = Mix(top, bottom, t);
            // Brighter at the left where the row's text starts.
            float fade = 0.92f - 0.35f * (float(x) / w);
            if (d > -1.0f) col = Lighten(base, -0.6f), fade = std::max(fade, 0.85f);
            else if (d > -2.0f) col = Lighten(base, 0.5f);
            c.Blend(x, y, col, fade * cov);
        }
    Label(c, r, 0, 0, w, h, kWhite);
}

void LabelRecipe(const AssetRow& r, Canvas& c) {
    if (r.Param("band") == "1") {
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float t = std::fabs((y + 0.5f) / c.H() - 0.5f) * 2;
                c.Blend(x, y, kIndigoDeep, 0.75f * (1 - t * t));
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
        DrawLabel(c, labels[i], size, x, y, w, size + 6.0f, Col(r, "col", kGold),
                  right ? Align::Right : Align::Left, 1.5f);
    }
}

void DigitsRecipe(const AssetRow& r, Canvas& c) {
    int cols = std::max(1, r.cellCols), rows = std::max(1, r.cellRows);
    int cw = c.W() / cols, ch = c.H() / rows;
    auto extra = List(r, "extra");
    int size = int(r.Num("size", ch * 0.85));
    for (int i = 0; i < cols * rows; ++i) {
        std::string glyph;
        if (i < 10) glyph = std::string(1, char('0' + i));
        else if (size_t(i - 10) < extra.size()) glyph = extra[i - 10];
        if (glyph.empty()) continue;
        float x = float((i % cols) * cw), y = float((i / cols) * ch);
        float edge = ch >= 30 ? 2.0f : 1.0f;
        DrawLabel(c, glyph, size, x, y, float(cw), float(ch), Rgb{1, 1, 1}, Align::Centre, edge);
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
    float m = std::max(1.0f, std::min(w, h) * 0.08f);
    if (dir == "down") p = {m, m, w - m, m, w / 2, h - m};
    else if (dir == "up") p = {w / 2, m, w - m, h - m, m, h - m};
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
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f - start) / (w - start);
            if (u < 0) continue;
            float a = fade == "left" ? Smooth(0.0f, 0.35f, u) : Smooth(1.0f, 0.65f, u);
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
    c.Fill(Rgb{0.05f, 0.05f, 0.08f}, float(r.Num("alpha", 160)) / 255.f);
    Label(c, r, 0, 0, c.W(), c.H(), Rgb{0.6f, 0.6f, 0.65f});
}

// Soft horizontal glow bar (additive): bright centre line fading out.
void HGlowRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    bool box = r.Param("box") == "1";
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = std::fabs((y + 0.5f) / h - 0.5f) * 2;
            float u = std::fabs((x + 0.5f) / w - 0.5f) * 2;
            float iy = box ? (1 - Smooth(0.6f, 1.0f, v)) : std::exp(-v * v * 4.5f) * (1 - Smooth(0.8f, 1.0f, v));
            float ix = 1 - Smooth(box ? 0.85f : 0.55f, 1.0f, u);
            c.AddLight(x, y, col, iy * ix);
        }
}

void VGradRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    float edge = float(r.Num("edge", 0.3));
    float peak = float(r.Num("alpha", 255)) / 255.f;
    for (int y = 0; y < c.H(); ++y) {
        float v = std::fabs((y + 0.5f) / c.H() - 0.5f) * 2;
        float a = (1 - Smooth(1 - edge, 1.0f, v)) * peak;
        for (int x = 0; x < c.W(); ++x) c.Blend(x, y, Mix(col, Lighten(col, -0.4f), v), a);
    }
}

void GlowRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    bool flat = r.Param("flat") == "1";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d2 = dx * dx + dy * dy;
            float i;
            if (flat) i = 1 - 0.45f * d2;
            else i = (std::exp(-d2 * 5.0f) * 0.75f + std::exp(-d2 * 30.0f) * 0.5f) * (1 - Smooth(0.7f, 1.0f, std::sqrt(d2)));
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(i - 0.6f)), Clamp01(i));
        }
}

void RingRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kCyan);
    float rad = float(r.Num("radius", 0.8)), width = float(r.Num("width", 0.06));
    int ticks = int(r.Num("ticks", 0));
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float t = (d - rad) / width;
            float i = std::exp(-t * t * 2.0f) + 0.25f * std::exp(-t * t * 0.15f);
            if (ticks > 0) {
                float a = std::atan2(dy, dx);
                float tk = 0.5f + 0.5f * std::cos(a * ticks);
                float band = std::exp(-std::pow((d - rad + width * 2.2f) / (width * 0.6f), 2.0f));
                i += band * std::pow(tk, 8.0f) * 0.8f;
            }
            i *= 1 - Smooth(0.9f, 1.0f, d);
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(i - 0.8f)), Clamp01(i));
        }
}

// Magic circle: rings, tick marks and rune strokes; additive.
void CircleRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Hsl(float(r.Num("hue", 190)), float(r.Num("sat", 50)) / 100.f, 0.7f);
    int rings = int(r.Num("rings", 3));
    int ticks = int(r.Num("ticks", 36));
    Rng rng(uint64_t(r.Num("seed", 1)) * 7919u + 13u);
    int w = c.W(), h = c.H();
    float s = std::min(w, h) / 2.f;
    float cx = w / 2.f, cy = h / 2.f;
    Canvas lines(w, h);
    std::vector<float> radii;
    // outer=R: the outermost ring's radius against the half side (the rings
    // inside keep their spacing in proportion).
    const float outer = float(r.Num("outer", 0.95));
    for (int k = 0; k < rings; ++k) radii.push_back(outer / 0.95f * (0.95f - k * (0.55f / std::max(1, rings))));
    for (float rr : radii) {
        int seg = 160;
        for (int i = 0; i < seg; ++i) {
            float a0 = i * 2 * kPi / seg, a1 = (i + 1) * 2 * kPi / seg;
            lines.Line(cx + rr * s * std::cos(a0), cy + rr * s * std::sin(a0), cx + rr * s * std::cos(a1),
                       cy + rr * s * std::sin(a1), 1.6f, Rgb{1, 1, 1}, 1);
        }
    }
    for (int i = 0; i < ticks; ++i) {
        float a = i * 2 * kPi / ticks;
        float r0 = radii[0] - 0.07f, r1 = radii[0] - (i % 3 == 0 ? 0.16f : 0.1f);
        lines.Line(cx + r0 * s * std::cos(a), cy + r0 * s * std::sin(a), cx + r1 * s * std::cos(a),
                   cy + r1 * s * std::sin(a), 1.4f, Rgb{1, 1, 1}, 1);
    }
    // Rune strokes between the outer two rings.
    if (radii.size() >= 2) {
        float mid = (radii[0] + radii[1]) / 2, span = (radii[0] - radii[1]) * 0.3f;
        int runes = 12 + rng.Int(8);
        for (int i = 0; i < runes; ++i) {
            float a = (i + 0.5f) * 2 * kPi / runes;
            for (int st = 0; st < 3; ++st) {
                float a0 = a + float(rng.Range(-0.06, 0.06)), a1 = a + float(rng.Range(-0.06, 0.06));
                float q0 = mid + float(rng.Range(-span, span)), q1 = mid + float(rng.Range(-span, span));
                lines.Line(cx + q0 * s * std::cos(a0), cy + q0 * s * std::sin(a0),
                           cx + q1 * s * std::cos(a1), cy + q1 * s * std::sin(a1), 1.3f, Rgb{1, 1, 1}, 1);
            }
        }
    }
    // Inner star polygon.
    int pts = 5 + rng.Int(4);
    float ir = radii.back() * 0.95f;
    for (int i = 0; i < pts; ++i) {
        float a0 = -kPi / 2 + i * 2 * kPi / pts, a1 = -kPi / 2 + (i + 2) * 2 * kPi / pts;
        lines.Line(cx + ir * s * std::cos(a0), cy + ir * s * std::sin(a0), cx + ir * s * std::cos(a1),
                   cy + ir * s * std::sin(a1), 1.3f, Rgb{1, 1, 1}, 1);
    }
    bool glowing = r.Param("glowing") == "1";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = lines.At(x, y)[3];
            float dx = (x + 0.5f - cx) / s, dy = (y + 0.5f - cy) / s;
            float d = std::sqrt(dx * dx + dy * dy);
            float halo = glowing ? 0.18f * std::exp(-std::pow((d - radii[0]) / 0.05f, 2.0f)) : 0;
            float fade = 1 - Smooth(0.97f, 1.0f, d);
            float i = (a * 0.9f + halo) * fade;
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, a * 0.3f), Clamp01(i));
        }
}

void SparkRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d2 = dx * dx + dy * dy;
            float core = std::exp(-d2 * 40.f);
            float halo = std::exp(-d2 * 8.f) * 0.35f;
            float streak = std::exp(-dy * dy * 900.f) * std::pow(Clamp01(1 - std::fabs(dx)), 2.0f) +
                           std::exp(-dx * dx * 900.f) * std::pow(Clamp01(1 - std::fabs(dy)), 2.0f);
            float i = (core + halo + streak * 0.8f) * (1 - Smooth(0.85f, 1.0f, std::sqrt(d2)));
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(core)), Clamp01(i));
        }
}

// Impact burst: core glow, rays and a ring.
void BurstRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int rays = int(r.Num("rays", 12));
    Rng rng(uint64_t(r.Num("seed", 1)));
    std::vector<float> rayA, rayL, rayW;
    for (int i = 0; i < rays; ++i) {
        rayA.push_back(float(i * 2 * kPi / rays + rng.Range(-0.15, 0.15)));
        rayL.push_back(float(rng.Range(0.55, 0.95)));
        rayW.push_back(float(rng.Range(0.04, 0.09)));
    }
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            float i = std::exp(-d * d * 18.f) + 0.3f * std::exp(-std::pow((d - 0.55f) / 0.06f, 2.0f));
            for (int k = 0; k < rays; ++k) {
                float da = std::remainder(a - rayA[k], 2 * kPi);
                float width = rayW[k] * (1 - d / rayL[k]);
                if (width <= 0) continue;
                float along = Clamp01(1 - d / rayL[k]);
                i += std::exp(-std::pow(da / width, 2.0f)) * along * 0.8f;
            }
            i *= 1 - Smooth(0.85f, 1.0f, d);
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(i - 0.7f)), Clamp01(i));
        }
}

// Aura of gathering power: a soft column of rising light with wisps.
void AuraRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kGold);
    uint32_t seed = uint32_t(r.Num("seed", 1));
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float n = Fbm(dx * 3.0f, dy * 1.2f + 5, seed, 4);
            float body = std::exp(-(dx * dx * 3.5f + (dy - 0.15f) * (dy - 0.15f) * 1.6f));
            float wisps = Smooth(0.45f, 0.8f, n) * std::exp(-dx * dx * 6.f);
            float core = std::exp(-(dx * dx + (dy - 0.3f) * (dy - 0.3f)) * 14.f);
            float i = (body * 0.55f + wisps * 0.6f * body + core * 0.5f);
            float d = std::sqrt(dx * dx + dy * dy);
            i *= 1 - Smooth(0.8f, 1.0f, d);
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(core)), Clamp01(i));
        }
}

void GradientRecipe(const AssetRow& r, Canvas& c) {
    Rgb top = Col(r, "top", kIndigo), bottom = Col(r, "bottom", kIndigoDeep);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float t = (y + 0.5f) / c.H();
            float u = (x + 0.5f) / c.W() - 0.5f;
            c.Set(x, y, Lighten(Mix(top, bottom, t), -0.25f * u * u * 4), 1);
        }
}

// Layered gradient backdrop with noise, optional stars and silhouettes.
void BackdropRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    float hue = float(r.Num("hue", 230)), hue2 = float(r.Num("hue2", hue));
    float sat = float(r.Num("sat", 45)) / 100.f;
    bool grey = r.Param("grey") == "1";
    bool floor = r.Param("floor") == "1";
    uint32_t s = uint32_t(seed);
    int w = c.W(), h = c.H();
    Rgb top = Hsl(hue, sat, grey ? 0.55f : 0.26f), mid = Hsl((hue + hue2) / 2, sat * 0.9f, grey ? 0.5f : 0.16f),
        bottom = Hsl(hue2, sat * 0.8f, grey ? 0.42f : 0.07f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float t = (y + 0.5f) / h;
            Rgb col = t < 0.5f ? Mix(top, mid, t * 2) : Mix(mid, bottom, (t - 0.5f) * 2);
            float n = Fbm(x / 160.f, y / 120.f, s, 5);
            float n2 = Fbm(x / 23.f, y / 23.f, s + 77, 2);
            col = Lighten(col, (n - 0.5f) * 0.35f + (n2 - 0.5f) * 0.06f);
            c.Set(x, y, col, 1);
        }
    Rng rng(seed);
    if (r.Param("stars") == "1") {
        for (int i = 0; i < 220; ++i) {
            float x = float(rng.Range(0, w)), y = float(rng.Range(0, h * 0.75));
            float b = float(rng.Range(0.2, 0.9));
            c.Ellipse(x, y, 0.9f, 0.9f, Mix(kCyan, Rgb{1, 1, 1}, 0.5f), b);
        }
    }
    std::string place = PlaceOf(r.path, r.Param("place"), floor);
    if (!place.empty()) floor = false;  // the place's own scenery instead
    bool interior = IsInterior(place);
    if (floor) {
        // Distant trunks and branches, then a near ground band.
        for (int layer = 0; layer < 3; ++layer) {
            float depth = 0.35f + 0.25f * layer;
            Rgb lc = Lighten(Mix(mid, bottom, depth), -0.2f * layer);
            int trunks = 4 + rng.Int(4);
            for (int i = 0; i < trunks; ++i) {
                float x = float(rng.Range(-40, w + 40));
                float tw = float(rng.Range(18, 46)) * (1 + layer * 0.5f);
                c.Line(x, -10, x + float(rng.Range(-60, 60)), float(h + 10), tw, lc, 0.55f + 0.15f * layer);
                int branches = 2 + rng.Int(3);
                for (int b = 0; b < branches; ++b) {
                    float by = float(rng.Range(40, h * 0.7));
                    float len = float(rng.Range(80, 220)) * (rng.Unit() < 0.5 ? -1 : 1);
                    c.Line(x, by, x + len, by - float(rng.Range(20, 90)), tw * 0.35f, lc, 0.5f + 0.15f * layer);
                }
            }
        }
        for (int y = int(h * 0.78f); y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float t = (y - h * 0.78f) / (h * 0.22f);
                c.Blend(x, y, Lighten(bottom, -0.4f), 0.6f * t);
            }
    }
    if (r.Param("town") == "1" && !interior) {
        // Warm evening: a glow low on the sky, the great tree on the horizon,
        // then roofs with lit windows.
        Rgb warm = Hsl(float(r.Num("warm", 28)), 0.8f, 0.6f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float t = (y + 0.5f) / h;
                c.Blend(x, y, warm, 0.55f * std::exp(-std::pow((t - 0.62f) / 0.22f, 2.0f)));
            }
        Rgb far = Lighten(Mix(mid, warm, 0.2f), -0.55f);
        float tx = w * float(rng.Range(0.35, 0.65));
        c.FillPolygon({tx - 26, h * 0.7f, tx - 12, h * 0.32f, tx + 12, h * 0.32f, tx + 30, h * 0.7f}, far, 1);
        for (int k = 0; k < 14; ++k) {
            float a = float(rng.Range(0, 2 * kPi)), d = float(rng.Range(0, 1));
            c.Ellipse(tx + std::cos(a) * d * 150, h * 0.24f + std::sin(a) * d * 60, float(rng.Range(50, 95)),
                      float(rng.Range(30, 55)), far, 1);
        }
        Rgb roof = Lighten(bottom, -0.5f);
        float x = -20;
        while (x < w) {
            float bw = float(rng.Range(60, 130)), top = h * float(rng.Range(0.62, 0.74));
            float peak = top - float(rng.Range(20, 55));
            c.FillPolygon({x, float(h), x, top, x + bw / 2, peak, x + bw, top, x + bw, float(h)}, roof, 1);
            for (int k = 0; k < 3; ++k)
                if (rng.Unit() < 0.6) {
                    float wx = x + bw * float(rng.Range(0.2, 0.75)), wy = top + float(rng.Range(12, 60));
                    c.FillPolygon({wx, wy, wx + 8, wy, wx + 8, wy + 10, wx, wy + 10}, Hsl(40, 0.9f, 0.7f), 0.9f);
                }
            x += bw * 0.85f;
        }
    }
    if (!place.empty()) DrawPlace(c, place, hue, seed);
    // Vignette.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            c.Blend(x, y, Rgb{0, 0, 0}, Clamp01((dx * dx + dy * dy) * 1.3f - 0.05f));
        }
    if (!r.Param("label").empty()) {
        int size = int(r.Num("size", 48));
        DrawLabel(c, r.Param("label"), size, 0, h * 0.42f, w, size * 1.4f, kGold, Align::Centre, 2.0f, kEdge, true);
    }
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

void EmblemRecipe(const AssetRow& r, Canvas& c) {
    int w = c.W(), h = c.H();
    Rgb base = Hsl(float(r.Num("hue", 45)), 0.55f, 0.42f);
    float cx = w / 2.f, cy = h / 2.f, rad = std::min(w, h) / 2.f - 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            float cov = Clamp01(rad + 0.5f - d);
            if (cov <= 0) continue;
            Rgb col = Mix(Lighten(base, 0.35f), Lighten(base, -0.35f), Clamp01((dy / rad + 1) / 2));
            if (d > rad - 1.2f) col = Lighten(base, -0.7f);
            else if (d > rad - 3.5f) col = kGold;
            c.Blend(x, y, col, cov);
        }
    int size = int(r.Num("size", h * 0.4));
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
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float t = (y + 0.5f) / h;
            Rgb cc = Mix(Lighten(col, 0.45f), Lighten(col, -0.35f), t);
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

void ShadowRecipe(const AssetRow&, Canvas& c) {
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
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

// Round view of a place: the backdrop of the row's parameters inside a soft
// circle with a gold rim, transparent around it.
void PanoramaRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    int w = c.W(), h = c.H();
    Canvas view(w, h);
    BackdropRecipe(r, view, seed);
    float cx = w / 2.f, cy = h / 2.f, rad = std::min(w, h) / 2.f - 4;
    float dim = float(r.Num("dim", 35)) / 100.f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            float inside = Clamp01(rad - d);
            if (inside <= 0) continue;
            const float* p = view.At(x, y);
            // Darker towards the rim, so it sinks into the page around it.
            float k = dim + (1 - dim) * (1 - Smooth(rad * 0.45f, rad, d)) * 0.8f;
            Rgb col{p[0] * k, p[1] * k, p[2] * k};
            float a = Smooth(0, 18, rad - d);
            if (d > rad - 2.5f) col = kGold, a = 0.75f * inside;
            c.Blend(x, y, col, a);
        }
}

// Isometric diamond with a slight bevel and a noise texture; `open` is the
// mask of open sides (1 up-right, 2 down-right, 4 down-left, 8 up-left):
// closed sides get an edge line.
void Diamond(Canvas& c, float x0, float y0, float w, float h, Rgb col, int open, uint32_t seed, bool edges) {
    float cx = x0 + w / 2, cy = y0 + h / 2;
    for (int y = int(y0); y < int(y0 + h); ++y)
        for (int x = int(x0); x < int(x0 + w); ++x) {
            float u = std::fabs(x + 0.5f - cx) / (w / 2), v = std::fabs(y + 0.5f - cy) / (h / 2);
            float d = u + v;  // 1 at the diamond's edge
            float cov = Clamp01((1 - d) * h / 2 + 0.5f);
            if (cov <= 0) continue;
            float n = Fbm((x - x0) / 9.f, (y - y0) / 9.f, seed, 3);
            Rgb cc = Lighten(col, (n - 0.5f) * 0.3f);
            if (d > 0.86f) cc = Lighten(cc, (y + 0.5f < cy) ? 0.25f : -0.3f);  // bevel
            c.Blend(x, y, cc, cov);
        }
    if (!edges) return;
    Rgb e = Lighten(col, -0.55f);
    float L[4][4] = {{cx, y0, x0 + w, cy}, {x0 + w, cy, cx, y0 + h}, {cx, y0 + h, x0, cy}, {x0, cy, cx, y0}};
    int bits[4] = {1, 2, 4, 8};
    for (int k = 0; k < 4; ++k)
        if (!(open & bits[k])) c.Line(L[k][0], L[k][1], L[k][2], L[k][3], 2.0f, e, 0.9f);
}

void TileRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    Rgb col = Col(r, "col", Hsl(120, 0.3f, 0.45f));
    col = Mix(col, Rgb{0.5f, 0.5f, 0.5f}, 0.35f);
    Diamond(c, 0, 0, float(c.W()), float(c.H()), col, 15, uint32_t(seed), false);
}

void TileSheetRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    int cols = std::max(1, r.cellCols), rows = std::max(1, r.cellRows);
    int cw = c.W() / cols, ch = c.H() / rows;
    Rgb col = Mix(Col(r, "col", kWhite), Rgb{0.55f, 0.55f, 0.6f}, 0.45f);
    for (int i = 0; i < cols * rows; ++i)
        Diamond(c, float((i % cols) * cw), float((i / cols) * ch), float(cw), float(ch), col, i, uint32_t(seed), true);
}

// Vertical shaft of light hanging from the top (additive).
void BeamRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h;
            float width = 0.35f + 0.4f * v;
            float i = std::exp(-u * u / (width * width) * 3.0f) * (1 - Smooth(0.5f, 1.0f, v)) * Smooth(0.0f, 0.08f, v);
            i *= 1 - Smooth(0.85f, 1.0f, std::fabs(u));
            c.AddLight(x, y, col, Clamp01(i * 0.9f));
        }
}

// Soft drifting light or haze over the whole picture (additive).
void HazeRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float n = Fbm(x / 140.f, y / 110.f, uint32_t(seed), 4);
            float i = Smooth(0.35f, 0.85f, n) * 0.55f;
            float ex = std::min(x, w - 1 - x) / 40.f, ey = std::min(y, h - 1 - y) / 40.f;
            i *= Clamp01(std::min(ex, ey));
            c.AddLight(x, y, col, i);
        }
}

void LeafRecipe(const AssetRow& r, Canvas& c) {
    Canvas leaf(c.W(), c.H());
    Pictogram(leaf, "nature", 0, 0, float(std::min(c.W(), c.H())));
    Rgb col = Col(r, "col", kWhite);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float a = leaf.At(x, y)[3];
            if (a > 0) c.Set(x, y, Lighten(col, -0.15f * y / c.H()), a);
        }
}

// Party walk sheet: 8 x 4 cells of a small figure; rows 0/2 face the viewer,
// 1/3 face away; rows 2 and 3 walk (bobbing and stepping).
void SpritesRecipe(const AssetRow& r, Canvas& c) {
    int cols = std::max(1, r.cellCols), rows = std::max(1, r.cellRows);
    int cw = c.W() / cols, ch = c.H() / rows;
    CharacterLook p = LookOf(int(r.Num("roster", 1)));
    for (int row = 0; row < rows; ++row)
        for (int f = 0; f < cols; ++f) {
            float x0 = float(f * cw), y0 = float(row * ch);
            bool away = row % 2 == 1, walking = row >= 2;
            float ph = walking ? std::sin(f * kPi / 2) : 0;
            float bob = walking ? std::fabs(ph) * 2 : 0;
            float cx = x0 + cw / 2.f, top = y0 + 6 - bob;
            // Legs.
            c.Line(cx - 5, top + 40, cx - 5 + ph * 4, top + 56, 5, Lighten(p.cloth, -0.4f), 1);
            c.Line(cx + 5, top + 40, cx + 5 - ph * 4, top + 56, 5, Lighten(p.cloth, -0.4f), 1);
            // Body and arms.
            c.Ellipse(cx, top + 32, 11, 13, p.cloth, 1);
            c.Line(cx - 11, top + 26, cx - 13 - ph * 3, top + 42, 4, Lighten(p.cloth, -0.2f), 1);
            c.Line(cx + 11, top + 26, cx + 13 + ph * 3, top + 42, 4, Lighten(p.cloth, -0.2f), 1);
            // Head and hair.
            c.Ellipse(cx, top + 12, 10, 11, p.skin, 1);
            if (away) c.Ellipse(cx, top + 11, 11, 12, p.hair, 1);
            else {
                c.Ellipse(cx, top + 6, 11, 7, p.hair, 1);
                c.Ellipse(cx - 4, top + 13, 1.5f, 2, Rgb{0.1f, 0.1f, 0.15f}, 1);
                c.Ellipse(cx + 4, top + 13, 1.5f, 2, Rgb{0.1f, 0.1f, 0.15f}, 1);
            }
        }
}

// Slash arc: a crescent stroke, sharp on its inner edge, with a soft glow.
void SlashRecipe(const AssetRow& r, Canvas& c) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);  // the arc spans the upper right
            float along = Clamp01(1 - std::fabs(a + kPi / 4) / (kPi * 0.55f));
            float thick = 0.09f * along * along;
            float t = (d - 0.72f) / std::max(0.004f, thick);
            float core = t > -1 && t < 1 ? (1 - t * t) : 0;
            float glow = std::exp(-std::pow((d - 0.72f) / 0.12f, 2.0f)) * along * 0.35f;
            float i = (core * along + glow) * (1 - Smooth(0.92f, 1.0f, d));
            c.AddLight(x, y, Mix(col, Rgb{1, 1, 1}, Clamp01(core)), Clamp01(i));
        }
}

// Smoke puff with a real alpha channel (drawn blended as well as added).
void SmokeRecipe(const AssetRow& r, Canvas& c, uint64_t seed) {
    Rgb col = Col(r, "col", kWhite);
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float n = Fbm(dx * 2.5f + 3, dy * 2.5f + 3, uint32_t(seed), 4);
            float i = Smooth(0.95f, 0.2f, d + (n - 0.5f) * 0.6f) * (1 - Smooth(0.85f, 1.0f, d));
            c.Set(x, y, col * (0.55f + 0.45f * n), Clamp01(i * 0.85f));
        }
}


// ------------------------------------------------------------- objects
// Things an event shows on their own, drawn where the script puts them.

// Behind an item: a wide dark pool centred at centre=X|Y, so the item (and a
// chest on the floor's circle) stands out from the dungeon or shop behind.
void PoolRecipe(const AssetRow& r, Canvas& c) {
    auto centre = Nums(r, "centre");
    const float cx = centre.size() == 2 ? centre[0] : c.W() / 2.f, cy = centre.size() == 2 ? centre[1] : c.H() / 2.f;
    const float radius = float(r.Num("radius", 600)), peak = float(r.Num("alpha", 150)) / 255.f;
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const float d = std::hypot(x + 0.5f - cx, (y + 0.5f - cy) * 1.25f) / radius;
            if (d >= 1) continue;
            c.Blend(x, y, kIndigoDeep, peak * (1 - Smooth(0.25f, 1.0f, d)));
        }
}

void Sparkle(Canvas& c, float x, float y, float size, Rgb col) {
    c.Line(x - size, y, x + size, y, 1.6f, col, 0.9f);
    c.Line(x, y - size, x, y + size, 1.6f, col, 0.9f);
    c.Ellipse(x, y, size * 0.25f, size * 0.25f, Rgb{1, 1, 1}, 0.9f);
}

// A treasure chest centred at centre=X|Y, width size=W: state=closed,
// locked (a padlock and chain) or open (lid up, gold light from inside).
void ChestRecipe(const AssetRow& r, Canvas& c) {
    auto centre = Nums(r, "centre");
    const float cx = centre.size() == 2 ? centre[0] : c.W() / 2.f, cy = centre.size() == 2 ? centre[1] : c.H() / 2.f;
    const float w = float(r.Num("size", 200)), u = w / 200.f;
    const std::string state = r.Param("state", "closed");
    const bool open = state == "open";
    const Rgb wood = Hsl(28, 0.55f, 0.32f), woodDark = Hsl(25, 0.55f, 0.16f), steel = Hsl(220, 0.12f, 0.55f);
    const float x0 = cx - 100 * u, x1 = cx + 100 * u;
    const float bodyTop = cy - 8 * u, bodyBottom = cy + 62 * u;
    c.Ellipse(cx, bodyBottom + 4 * u, 118 * u, 16 * u, kEdge, 0.55f);
    if (open) {
        // The lid stands open behind the body; the inside glows.
        c.FillPolygon({x0 + 4 * u, bodyTop, x0 + 14 * u, cy - 92 * u, x1 - 14 * u, cy - 92 * u, x1 - 4 * u, bodyTop},
                      woodDark, 1.0f);
        Panel(c, x0 + 10 * u, cy - 100 * u, x1 - 10 * u, cy - 84 * u, 6 * u, wood, 1.0f);
        for (float bx : {-70.f, 70.f})
            c.FillPolygon({cx + (bx - 9) * u, bodyTop, cx + (bx * 0.9f - 8) * u, cy - 92 * u, cx + (bx * 0.9f + 8) * u,
                           cy - 92 * u, cx + (bx + 9) * u, bodyTop},
                          Lighten(kGold, -0.25f), 1.0f);
    }
    Panel(c, x0, bodyTop, x1, bodyBottom, 6 * u, wood, 1.0f);
    for (int i = 1; i < 4; ++i) {
        const float y = bodyTop + (bodyBottom - bodyTop) * i / 4.f;
        c.Line(x0 + 6 * u, y, x1 - 6 * u, y, 1.2f * u, woodDark, 0.7f);
    }
    if (open) {
        c.Ellipse(cx, bodyTop + 2 * u, 92 * u, 12 * u, Hsl(40, 0.8f, 0.55f), 1.0f);
        for (int i = 0; i < 9; ++i)
            c.Ellipse(cx + (i - 4) * 19 * u, bodyTop - 2 * u - (i % 3) * 3 * u, 9 * u, 5 * u, Lighten(kGold, 0.1f * (i % 3)),
                      1.0f);
    } else {
        Panel(c, x0 - 4 * u, cy - 64 * u, x1 + 4 * u, bodyTop + 4 * u, 26 * u, Lighten(wood, 0.06f), 1.0f);
    }
    // Gold bands and corner fittings.
    const float bandTop = open ? bodyTop : cy - 64 * u;
    for (float bx : {-70.f, 70.f}) Panel(c, cx + (bx - 9) * u, bandTop, cx + (bx + 9) * u, bodyBottom, 3 * u, kGold, 1.0f);
    Panel(c, x0, bodyBottom - 10 * u, x1, bodyBottom, 4 * u, Lighten(kGold, -0.2f), 1.0f);
    if (!open) {
        Panel(c, cx - 16 * u, cy - 24 * u, cx + 16 * u, cy + 14 * u, 5 * u, kGold, 1.0f);
        c.Ellipse(cx, cy - 8 * u, 4.5f * u, 4.5f * u, kEdge, 1.0f);
        c.FillPolygon({cx - 3 * u, cy - 6 * u, cx + 3 * u, cy - 6 * u, cx + 5 * u, cy + 6 * u, cx - 5 * u, cy + 6 * u}, kEdge,
                      1.0f);
    }
    if (state == "locked") {
        // A chain across the lid and a padlock over the latch.
        for (int i = 0; i < 11; ++i) {
            const float x = x0 + 8 * u + i * 18.5f * u, y = cy - 30 * u + std::sin(i * 0.55f) * 3 * u;
            c.Ellipse(x, y, 8 * u, 5 * u, Lighten(steel, -0.45f), 1.0f);
            c.Ellipse(x, y, 6 * u, 3 * u, i % 2 ? steel : Lighten(steel, 0.2f), 1.0f);
        }
        for (float a = 0; a < kPi; a += 0.05f)
            c.Ellipse(cx + std::cos(a) * 15 * u, cy + 2 * u - std::sin(a) * 18 * u, 4 * u, 4 * u, Lighten(steel, 0.15f), 1.0f);
        Panel(c, cx - 22 * u, cy + 2 * u, cx + 22 * u, cy + 40 * u, 6 * u, steel, 1.0f);
        c.Ellipse(cx, cy + 16 * u, 4 * u, 4 * u, kEdge, 1.0f);
        c.Line(cx, cy + 18 * u, cx, cy + 28 * u, 3 * u, kEdge, 1.0f);
    }
    if (open) {
        const bool found = r.Param("found") == "1";
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                const float d = std::hypot((x + 0.5f - cx) / (130 * u), (y + 0.5f - (bodyTop - 20 * u)) / (90 * u));
                if (d < 1) c.AddLight(x, y, Hsl(45, 0.9f, 0.7f), (found ? 0.55f : 0.4f) * (1 - Smooth(0.0f, 1.0f, d)));
            }
        Sparkle(c, cx - 52 * u, bodyTop - 30 * u, 9 * u, kWhite);
        Sparkle(c, cx + 38 * u, bodyTop - 48 * u, 12 * u, kWhite);
        if (found) Sparkle(c, cx + 4 * u, bodyTop - 70 * u, 14 * u, kWhite);
    }
}

// An umbrella centred in the picture: state=whole (the repaired one),
// broken (torn cloth, bent ribs) or held (carried off by a small creature).
void UmbrellaRecipe(const AssetRow& r, Canvas& c) {
    const float cx = c.W() / 2.f, s = c.W() / 256.f;
    const std::string state = r.Param("state", "whole");
    const Rgb cloth = Hsl(float(r.Num("hue", 335)), 0.55f, 0.58f), ribs = Hsl(30, 0.3f, 0.25f);
    const bool held = state == "held", broken = state == "broken";
    const float top = (held ? 30 : 44) * s, rimY = top + 70 * s, rx = 104 * s;
    const float tilt = broken ? 0.35f : 0.0f;
    auto rot = [&](float x, float y) {  // turn about the canopy's centre
        const float dx = x - cx, dy = y - rimY;
        return std::pair<float, float>{cx + dx * std::cos(tilt) - dy * std::sin(tilt), rimY + dx * std::sin(tilt) + dy * std::cos(tilt)};
    };
    // Canopy: a dome of eight panels, scalloped along the rim.
    const int panels = 8;
    for (int i = 0; i < panels; ++i) {
        if (broken && (i == 2 || i == 5)) continue;  // torn away
        std::vector<float> poly;
        auto add = [&](float x, float y) {
            auto [px, py] = rot(x, y);
            poly.push_back(px);
            poly.push_back(py);
        };
        const float a0 = -rx + 2 * rx * i / panels, a1 = -rx + 2 * rx * (i + 1) / panels;
        add(cx, top);
        for (int k = 0; k <= 6; ++k) {
            const float x = a0 + (a1 - a0) * k / 6.f;
            const float sag = 10 * s * std::sin(kPi * k / 6.f);
            add(cx + x, rimY - 8 * s * (1 - std::pow(x / rx, 2.f)) + sag);
        }
        c.FillPolygon(poly, i % 2 ? cloth : Lighten(cloth, 0.18f), 1.0f);
    }
    for (int i = 0; i <= panels; ++i) {
        auto [px, py] = rot(cx - rx + 2 * rx * i / panels, rimY + (i == 3 && broken ? 22 * s : 0));
        auto [tx, ty] = rot(cx, top);
        c.Line(tx, ty, px, py, 2.2f * s, ribs, 1.0f);
    }
    auto [tipX, tipY] = rot(cx, top - 14 * s);
    auto [hubX, hubY] = rot(cx, top);
    c.Line(tipX, tipY, hubX, hubY, 4 * s, ribs, 1.0f);
    // Shaft and hooked handle (bent when broken).
    const float shaftEnd = top + 170 * s;
    const float bend = broken ? 26 * s : 0;
    c.Line(cx, rimY - 40 * s, cx + bend * 0.4f, top + 120 * s, 4 * s, ribs, 1.0f);
    c.Line(cx + bend * 0.4f, top + 120 * s, cx + bend, shaftEnd, 4 * s, ribs, 1.0f);
    for (float a = 0; a <= kPi; a += 0.08f)
        c.Ellipse(cx + bend - 12 * s + std::cos(a) * 12 * s, shaftEnd + std::sin(a) * 12 * s, 3 * s, 3 * s, Hsl(20, 0.5f, 0.35f), 1.0f);
    if (held) {
        // A round little creature clutching the shaft.
        const Rgb body = Hsl(270, 0.35f, 0.3f);
        const float by = top + 150 * s;
        c.Ellipse(cx + 6 * s, by + 40 * s, 50 * s, 8 * s, kEdge, 0.5f);
        c.Ellipse(cx + 6 * s, by, 44 * s, 38 * s, Lighten(body, -0.4f), 1.0f);
        c.Ellipse(cx + 6 * s, by - 2 * s, 41 * s, 35 * s, body, 1.0f);
        c.Ellipse(cx + 6 * s, by - 12 * s, 28 * s, 18 * s, Lighten(body, 0.12f), 1.0f);
        for (float ex : {-10.f, 18.f}) {
            c.Ellipse(cx + ex * s, by - 8 * s, 7 * s, 8 * s, kWhite, 1.0f);
            c.Ellipse(cx + (ex + 1.5f) * s, by - 7 * s, 3.5f * s, 4.5f * s, kEdge, 1.0f);
        }
        c.Line(cx - 8 * s, by + 8 * s, cx + 20 * s, by + 10 * s, 2.5f * s, kEdge, 0.9f);
        c.Line(cx - 30 * s, by - 2 * s, cx - 2 * s, by - 18 * s, 7 * s, body, 1.0f);  // the arm round the shaft
        c.Line(cx + 40 * s, by + 4 * s, cx + 54 * s, by - 10 * s, 7 * s, body, 1.0f);
        for (float fx : {-16.f, 26.f}) c.Ellipse(cx + fx * s, by + 34 * s, 11 * s, 6 * s, Lighten(body, -0.2f), 1.0f);
    }
    if (state == "whole") {
        Sparkle(c, cx - 70 * s, top + 10 * s, 8 * s, kWhite);
        Sparkle(c, cx + 80 * s, top + 40 * s, 6 * s, kWhite);
    }
}
}  // namespace

bool MakePicture(const AssetRow& r, Canvas& c, std::string& error) {
    const std::string& s = r.style;
    uint64_t seed = HashText(r.path) ^ uint64_t(r.Num("seed", 0));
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
    else if (s == "portrait_l") PortraitRecipe(r, c, 2);
    else if (s == "portrait_s") PortraitRecipe(r, c, 1);
    else if (s == "portrait_ss") PortraitRecipe(r, c, 0);
    else if (s == "enemy") EnemyRecipe(r, c);
    else if (s == "tile") TileRecipe(r, c, seed);
    else if (s == "tilesheet") TileSheetRecipe(r, c, seed);
    else if (s == "beam") BeamRecipe(r, c);
    else if (s == "haze") HazeRecipe(r, c, seed);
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
