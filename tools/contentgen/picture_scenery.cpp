// Scenery pictures: the layered backdrops and round views of places, the
// floor tiles, and the objects an event shows on their own (pool, chest,
// umbrella).
#include <algorithm>
#include <cmath>

#include "picture_kit.h"
#include "places.h"

namespace contentgen {
namespace pictures {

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

// ------------------------------------------------------------- objects
// Things an event shows on their own, drawn where the script puts them.

// Behind an item: a wide dark pool centred at centre=X|Y, so the item (and a
// chest on the floor's circle) stands out from the dungeon or shop behind.
// With clear=ROW it thins out over the 80 rows above ROW and leaves the rows
// from ROW down clear: a scene that draws it over its message box keeps the
// box's text as bright as it is elsewhere.
void PoolRecipe(const AssetRow& r, Canvas& c) {
    auto centre = Nums(r, "centre");
    const float cx = centre.size() == 2 ? centre[0] : c.W() / 2.f, cy = centre.size() == 2 ? centre[1] : c.H() / 2.f;
    const float radius = float(r.Num("radius", 600)), peak = float(r.Num("alpha", 150)) / 255.f;
    const float clear = float(r.Num("clear", c.H() + 80.0));
    for (int y = 0; y < c.H(); ++y) {
        const float thin = 1 - Smooth(clear - 80, clear, y + 0.5f);
        if (thin <= 0) continue;
        for (int x = 0; x < c.W(); ++x) {
            const float d = std::hypot(x + 0.5f - cx, (y + 0.5f - cy) * 1.25f) / radius;
            if (d >= 1) continue;
            c.Blend(x, y, kIndigoDeep, peak * thin * (1 - Smooth(0.25f, 1.0f, d)));
        }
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
// The scenes show it between the speakers: its canopy keeps 36 pixels off
// the picture's sides and the sparkle on its left 76 off the left side,
// clear of their faces as it slides in from the left.
void UmbrellaRecipe(const AssetRow& r, Canvas& c) {
    const float cx = c.W() / 2.f, s = c.W() / 256.f;
    const std::string state = r.Param("state", "whole");
    const Rgb cloth = Hsl(float(r.Num("hue", 335)), 0.55f, 0.58f), ribs = Hsl(30, 0.3f, 0.25f);
    const bool held = state == "held", broken = state == "broken";
    const float top = (held ? 30 : 44) * s, rimY = top + 70 * s, rx = 92 * s;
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
        Sparkle(c, cx - 44 * s, top + 6 * s, 8 * s, kWhite);
        Sparkle(c, cx + 80 * s, top + 40 * s, 6 * s, kWhite);
    }
}

}  // namespace pictures
}  // namespace contentgen
