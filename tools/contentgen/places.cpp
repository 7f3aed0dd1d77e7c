// Scenery of the game's places, drawn over a backdrop's gradient.
#include "places.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace contentgen {

namespace places {
namespace {

constexpr float kPi = 3.14159265f;
const Rgb kGold{0xe8 / 255.f, 0xc7 / 255.f, 0x7a / 255.f};

// Takes two opposite corners, not a corner and a size as Window and Banner do, so pass x + w
// rather than w.
void Rect(Canvas& c, float x0, float y0, float x1, float y1, Rgb col, float a = 1) {
    c.FillPolygon({x0, y0, x1, y0, x1, y1, x0, y1}, col, a);
}
// The range is clipped to the canvas before the blend is worked out, so the colours spread over
// the visible rows. The bottom colour is approached but not reached: over 4 rows the mix is 0,
// 0.25, 0.5, 0.75. That lets a second gradient start on the next row with its own top colour, as
// in Room.
void VGrad(Canvas& c, int y0, int y1, Rgb top, Rgb bottom) {
    y0 = std::max(0, y0);
    y1 = std::min(c.H(), y1);
    for (int y = y0; y < y1; ++y) {
        Rgb col = Mix(top, bottom, float(y - y0) / std::max(1, y1 - y0));
        for (int x = 0; x < c.W(); ++x) c.Set(x, y, col, 1);
    }
}
// Warm light pooling around a point.
void Glow(Canvas& c, float cx, float cy, float r, Rgb col, float a) {
    // Limits the work to the square around the circle, cut to the canvas. A centre far outside
    // leaves an empty range and nothing is drawn. r must not be zero, since the offsets are
    // divided by it.
    int x0 = std::max(0, int(cx - r)), x1 = std::min(c.W() - 1, int(cx + r));
    int y0 = std::max(0, int(cy - r)), y1 = std::min(c.H() - 1, int(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
            float d2 = dx * dx + dy * dy;
            // The squared falloff brings the light smoothly to zero at the radius, so no rim
            // shows. Half way out d2 is 0.25 and the strength is 0.75 * 0.75, about 0.56 of a.
            if (d2 < 1) c.AddLight(x, y, col, a * (1 - d2) * (1 - d2));
        }
}
// A room: back wall down to the horizon, then a floor of boards running to
// the vanishing point.
void Room(Canvas& c, Rgb wall, Rgb floor, float horizon) {
    int w = c.W(), h = c.H();
    // The two gradients meet at int(horizon) and together cover the canvas opaquely, so whatever
    // was drawn before is lost. Callers therefore call Room first and add their furniture
    // afterwards. A negative amount to Lighten darkens, which puts the darkest wall at the
    // ceiling.
    VGrad(c, 0, int(horizon), Lighten(wall, -0.25f), wall);
    VGrad(c, int(horizon), h, Lighten(floor, 0.05f), Lighten(floor, -0.35f));
    // Board seams stand 14 px apart at the horizon and 140 px apart at the bottom edge, which
    // makes them converge. The outermost, i = 8, lands 1120 px from the middle at the bottom, well
    // past the side of an 800 px canvas, so the floor's corners get seams too.
    for (int i = -8; i <= 8; ++i)
        c.Line(w / 2.f + i * 14, horizon, w / 2.f + i * 140, float(h), 1.5f, Lighten(floor, -0.4f), 0.6f);
    for (int i = 1; i < 6; ++i) {
        // The power crowds the cross seams toward the horizon for perspective: the first lies
        // about 6% of the way down the floor and the fifth about 75%.
        float y = horizon + (h - horizon) * std::pow(i / 6.f, 1.6f);
        c.Line(0, y, float(w), y, 1.2f, Lighten(floor, -0.35f), 0.4f);
    }
    // Drawn last so that it hides the place where the wall, the floor and the upper ends of the
    // seams meet.
    c.Line(0, horizon, float(w), horizon, 3, Lighten(wall, -0.5f), 0.9f);
}
// x, y, w and h describe the opening; the frame reaches 6 px beyond it on each side. Anything
// meant to be seen through the window has to be drawn after this call, which also means over the
// crossbars.
void Window(Canvas& c, float x, float y, float w, float h, Rgb sky) {
    Rect(c, x - 6, y - 6, x + w + 6, y + h + 6, Hsl(28, 0.35f, 0.22f));
    // The sky is built from strips one pixel high. h is a float, so k / h is a true fraction
    // running from 0 at the top to just under 1.
    for (int k = 0; k < int(h); ++k) {
        Rgb col = Mix(Lighten(sky, -0.2f), Lighten(sky, 0.15f), k / h);
        Rect(c, x, y + k, x + w, y + k + 1, col);
    }
    c.Ellipse(x + w * 0.7f, y + h * 0.3f, w * 0.08f, w * 0.08f, Rgb{1, 0.97f, 0.85f}, 0.9f);
    c.Line(x + w / 2, y, x + w / 2, y + h, 5, Hsl(28, 0.35f, 0.22f), 1);
    c.Line(x, y + h / 2, x + w, y + h / 2, 5, Hsl(28, 0.35f, 0.22f), 1);
}
void Bookshelf(Canvas& c, Rng& rng, float x0, float y0, float x1, float y1, int shelves) {
    Rgb wood = Hsl(25, 0.4f, 0.22f);
    Rect(c, x0, y0, x1, y1, Lighten(wood, -0.3f));
    float sh = (y1 - y0) / shelves;
    for (int s = 0; s < shelves; ++s) {
        // The line the books stand on is the top of a 6 px plank at the bottom of the compartment.
        // With y0 = 30, y1 = 432 and 5 shelves, sh is 80.4 and the first row of books stands at
        // 104.4.
        float by = y0 + (s + 1) * sh - 6;
        float x = x0 + 6;
        // Books have random widths, so their number per shelf varies, and so does the number of
        // values taken from rng. Changing a width or a margin here therefore alters the shelves
        // that follow, and the second bookcase in Library as well.
        while (x < x1 - 12) {
            float bw = float(rng.Range(7, 16)), bh = sh * float(rng.Range(0.55, 0.85));
            if (x + bw > x1 - 6) break;
            Rgb col = Hsl(float(rng.Range(0, 360)), 0.45f, float(rng.Range(0.22, 0.42)));
            if (rng.Unit() < 0.12) {  // a leaning book
                c.FillPolygon({x, by, x + bw, by, x + bw + bh * 0.3f, by - bh, x + bh * 0.3f, by - bh}, col, 1);
                // The top of a leaning book is shifted right by 0.3 of its height, so x moves on
                // by that amount too; otherwise the next book would be drawn over it.
                x += bw + bh * 0.3f + 2;
                continue;
            }
            Rect(c, x, by - bh, x + bw, by, col);
            c.Line(x + 2, by - bh * 0.8f, x + bw - 2, by - bh * 0.8f, 1.5f, kGold, 0.6f);
            x += bw + 1;
        }
        Rect(c, x0, by, x1, by + 6, wood);
    }
    // The side boards come after the books and planks so that they cover the plank ends.
    Rect(c, x0, y0, x0 + 6, y1, wood);
    Rect(c, x1 - 6, y0, x1, y1, wood);
}
// x and y give the middle of the lamp, and the cord runs up from it to the top of the canvas. The
// glow is added last so that it also lights the lamp's own body.
void Lantern(Canvas& c, float x, float y) {
    c.Line(x, 0, x, y - 14, 2, Rgb{0.15f, 0.12f, 0.1f}, 1);
    Rect(c, x - 9, y - 14, x + 9, y + 12, Rgb{0.2f, 0.15f, 0.1f});
    Rect(c, x - 6, y - 10, x + 6, y + 8, Hsl(40, 0.95f, 0.65f));
    Glow(c, x, y, 110, Hsl(35, 0.9f, 0.5f), 0.35f);
}
// x and y are the centre of the table top and r its half width. The leg is drawn first so the top
// covers its upper end, and the lighter ellipse sits 2 px higher so a darker edge remains in
// front.
void Table(Canvas& c, float x, float y, float r) {
    Rgb wood = Hsl(28, 0.45f, 0.3f);
    c.Line(x, y, x, y + r * 0.9f, r * 0.15f, Lighten(wood, -0.3f), 1);
    c.Ellipse(x, y, r, r * 0.3f, wood, 1);
    c.Ellipse(x, y - 2, r * 0.95f, r * 0.26f, Lighten(wood, 0.12f), 1);
}
// x and y are the centre of the round body and s its radius. The cork ends 2.1 s above the centre,
// so the whole bottle is 3.1 s tall.
void Bottle(Canvas& c, float x, float y, float s, Rgb col) {
    c.Ellipse(x, y, s, s, Lighten(col, -0.2f), 1);
    c.Ellipse(x - s * 0.3f, y - s * 0.3f, s * 0.3f, s * 0.3f, Lighten(col, 0.5f), 0.8f);
    Rect(c, x - s * 0.25f, y - s * 1.8f, x + s * 0.25f, y - s * 0.8f, Lighten(col, -0.1f));
    Rect(c, x - s * 0.3f, y - s * 2.1f, x + s * 0.3f, y - s * 1.8f, Hsl(28, 0.4f, 0.3f));
}
void Banner(Canvas& c, float x, float y, float w, float h, Rgb col) {
    // The middle point of the lower edge stops at 0.85 of the height, which cuts the notch between
    // the two tails.
    c.FillPolygon({x, y, x + w, y, x + w, y + h, x + w / 2, y + h * 0.85f, x, y + h}, col, 1);
    c.Line(x - 4, y, x + w + 4, y, 4, kGold, 1);
    c.Ellipse(x + w / 2, y + h * 0.4f, w * 0.22f, w * 0.22f, kGold, 0.9f);
}

// ---------------------------------------------------------------- town
void Square(Canvas& c, Rng& rng) {
    int w = c.W(), h = c.H();
    // Cobbles in front, a fountain in the middle, stalls and lamps.
    for (int y = int(h * 0.8f); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // t goes from 0 at the upper edge of the paving to 1 at the bottom and raises the
            // opacity from 0.6 to 1, so the backdrop shows through faintly where the cobbles
            // begin. The rest of the backdrop stays visible, since this place does not call Room.
            float t = (y - h * 0.8f) / (h * 0.2f);
            // Dividing x by 14 but y by 7 makes the noise twice as wide as it is tall, which
            // flattens the cobbles as if seen at a low angle. rng takes no part, so the paving
            // does not change with the seed.
            float n = Fbm(x / 14.f, y / 7.f, 91, 2);
            c.Blend(x, y, Mix(Hsl(30, 0.2f, 0.28f), Hsl(30, 0.2f, 0.4f), n), 0.6f + 0.4f * t);
        }
    float fx = w / 2.f, fy = h * 0.86f;
    c.Ellipse(fx, fy, 150, 34, Hsl(30, 0.12f, 0.5f), 1);
    c.Ellipse(fx, fy - 4, 136, 26, Hsl(200, 0.5f, 0.45f), 1);
    Rect(c, fx - 14, fy - 90, fx + 14, fy - 6, Hsl(30, 0.12f, 0.55f));
    c.Ellipse(fx, fy - 90, 48, 12, Hsl(30, 0.12f, 0.5f), 1);
    for (int i = -3; i <= 3; ++i)  // water arcs
        for (int k = 0; k < 12; ++k) {
            float t0 = k / 12.f, t1 = (k + 1) / 12.f;
            // The arcs fan out in proportion to i. At t = 1 the outermost is 3 * 16 * 2.4, about
            // 115 px from the centre, inside the water's half width of 136. Twelve short lines
            // stand in for each curve.
            auto px = [&](float t) { return fx + i * 16 * t * 2.4f; };
            auto py = [&](float t) { return fy - 96 - 40 * std::sin(t * kPi * 0.9f) + t * 70; };
            c.Line(px(t0), py(t0), px(t1), py(t1), 2.5f, Hsl(195, 0.7f, 0.8f), 0.7f);
        }
    for (int side = -1; side <= 1; side += 2) {
        float sx = fx + side * 290;  // a market stall with a striped awning
        Rect(c, sx - 60, h * 0.72f, sx + 60, h * 0.86f, Hsl(28, 0.4f, 0.28f));
        // Six stripes of 23.3 px span about 140 px, so the awning overhangs the 120 px counter by
        // 10 px on either side. The conditional evaluates one colour only, so a hue is taken from
        // rng for the three even stripes and none for the cream ones.
        for (int s = 0; s < 6; ++s)
            c.FillPolygon({sx - 70 + s * 23.3f, h * 0.62f, sx - 70 + (s + 1) * 23.3f, h * 0.62f, sx - 70 + (s + 1) * 23.3f,
                           h * 0.69f, sx - 70 + s * 23.3f, h * 0.69f},
                          s % 2 ? Rgb{0.95f, 0.92f, 0.85f} : Hsl(float(rng.Range(0, 360)), 0.6f, 0.45f), 1);
        for (int k = 0; k < 5; ++k)
            c.Ellipse(sx - 40 + k * 20, h * 0.715f, 8, 7, Hsl(float(rng.Range(0, 60)), 0.8f, 0.5f), 1);
        float lx = fx + side * 170;  // lamp posts
        c.Line(lx, h * 0.55f, lx, h * 0.88f, 5, Rgb{0.1f, 0.1f, 0.12f}, 1);
        c.Ellipse(lx, h * 0.55f, 10, 12, Hsl(42, 0.95f, 0.7f), 1);
        Glow(c, lx, h * 0.55f, 90, Hsl(38, 0.9f, 0.55f), 0.35f);
    }
}

// The generator is unnamed and unused, so the hall looks the same for any seed.
void Hall(Canvas& c, Rng&) {
    int w = c.W(), h = c.H();
    Room(c, Hsl(220, 0.12f, 0.38f), Hsl(220, 0.1f, 0.3f), h * 0.66f);
    // Carpet to a dais with a glowing crystal.
    c.FillPolygon({w / 2.f - 60, h * 0.66f, w / 2.f + 60, h * 0.66f, w / 2.f + 220, float(h), w / 2.f - 220, float(h)},
                  Hsl(355, 0.55f, 0.32f), 1);
    Rect(c, w / 2.f - 130, h * 0.6f, w / 2.f + 130, h * 0.67f, Hsl(220, 0.1f, 0.45f));
    c.FillPolygon({w / 2.f, h * 0.3f, w / 2.f + 30, h * 0.45f, w / 2.f, h * 0.6f, w / 2.f - 30, h * 0.45f},
                  Hsl(190, 0.7f, 0.7f), 1);
    Glow(c, w / 2.f, h * 0.45f, 160, Hsl(190, 0.8f, 0.5f), 0.45f);
    for (int i = 0; i < 4; ++i) {  // pillars and banners
        // Even spacing gives 80, 293, 506 and 719. The inner two are moved 40 px outward, to 253
        // and 546, to leave the crystal and the carpet free in the middle.
        float x = 80 + i * 213.f;
        if (i == 1 || i == 2) x += (i == 1 ? -40 : 40);
        Rect(c, x - 26, 20, x + 26, h * 0.68f, Hsl(220, 0.08f, 0.55f));
        Rect(c, x - 18, 20, x - 8, h * 0.68f, Hsl(220, 0.08f, 0.65f), 0.7f);
        Rect(c, x - 36, 10, x + 36, 34, Hsl(220, 0.08f, 0.5f));
        Rect(c, x - 36, h * 0.66f, x + 36, h * 0.7f, Hsl(220, 0.08f, 0.45f));
    }
    Banner(c, 150, 40, 70, 180, Hsl(355, 0.6f, 0.4f));
    // Mirrors the first banner: on an 800 px canvas it covers 580 to 650, which leaves the same
    // 150 px margin on the right.
    Banner(c, w - 220.f, 40, 70, 180, Hsl(355, 0.6f, 0.4f));
}

void Library(Canvas& c, Rng& rng) {
    int w = c.W(), h = c.H();
    Room(c, Hsl(25, 0.3f, 0.25f), Hsl(25, 0.35f, 0.22f), h * 0.7f);
    Bookshelf(c, rng, 10, 30, 300, h * 0.72f, 5);
    Bookshelf(c, rng, w - 300.f, 30, w - 10.f, h * 0.72f, 5);
    // Arched window between the shelves, moonlit.
    c.Ellipse(w / 2.f, 150, 80, 80, Hsl(28, 0.35f, 0.22f), 1);
    // Window fills an opaque rectangle, so it covers the lower half of the round frame just drawn
    // and leaves its upper half standing as the arch.
    Window(c, w / 2.f - 70, 150, 140, 200, Hsl(225, 0.5f, 0.35f));
    // Must follow Window, because it paints over the straight top of the frame to join arch and
    // opening. Its radius of 70 is half the opening's 140 px width, which leaves 10 px of the
    // frame's ellipse showing at the sides.
    c.Ellipse(w / 2.f, 152, 70, 70, Hsl(225, 0.5f, 0.3f), 1);
    // Reading desk with a candle and an open book.
    Rect(c, w / 2.f - 120, h * 0.78f, w / 2.f + 120, h * 0.82f, Hsl(28, 0.45f, 0.3f));
    Rect(c, w / 2.f - 105, h * 0.82f, w / 2.f - 90, h * 0.95f, Hsl(28, 0.45f, 0.22f));
    Rect(c, w / 2.f + 90, h * 0.82f, w / 2.f + 105, h * 0.95f, Hsl(28, 0.45f, 0.22f));
    c.FillPolygon({w / 2.f - 50, h * 0.775f, w / 2.f, h * 0.765f, w / 2.f + 50, h * 0.775f, w / 2.f, h * 0.785f},
                  Rgb{0.95f, 0.92f, 0.82f}, 1);
    Rect(c, w / 2.f + 70, h * 0.72f, w / 2.f + 78, h * 0.78f, Rgb{0.95f, 0.93f, 0.85f});
    c.Ellipse(w / 2.f + 74, h * 0.71f, 4, 7, Hsl(40, 1, 0.7f), 1);
    Glow(c, w / 2.f + 74, h * 0.71f, 140, Hsl(35, 0.9f, 0.5f), 0.4f);
}

void Office(Canvas& c, Rng& rng) {
    int w = c.W(), h = c.H();
    Room(c, Hsl(28, 0.4f, 0.3f), Hsl(28, 0.4f, 0.25f), h * 0.64f);
    for (int x = 0; x < w; x += 48) c.Line(float(x), 0, float(x), h * 0.64f, 2, Hsl(28, 0.4f, 0.18f), 0.8f);
    // Notice board with pinned papers.
    Rect(c, 200, 90, 500, 290, Hsl(30, 0.45f, 0.22f));
    Rect(c, 212, 102, 488, 278, Hsl(32, 0.35f, 0.45f));
    for (int i = 0; i < 9; ++i) {
        // Papers form a 3 by 3 grid: i = 7 is column 1, row 2, at 313, 222 before the jitter. The
        // gaps are 18 px across and 9 px down, while two neighbours can close them by at most 12
        // and 8, so the papers do not overlap or leave the board.
        float x = 225 + (i % 3) * 88 + float(rng.Range(-6, 6)), y = 112 + (i / 3) * 55 + float(rng.Range(-4, 4));
        Rect(c, x, y, x + 70, y + 46, Rgb{0.94f, 0.9f, 0.8f});
        for (int l = 0; l < 3; ++l) c.Line(x + 8, y + 12 + l * 10, x + 60, y + 12 + l * 10, 1.5f, Rgb{0.4f, 0.35f, 0.3f}, 0.6f);
        c.Ellipse(x + 35, y + 4, 3, 3, Hsl(355, 0.8f, 0.5f), 1);
    }
    // A window on the town and the great tree beyond it.
    Window(c, 600, 70, 150, 190, Hsl(30, 0.6f, 0.5f));
    Rgb tree = Hsl(140, 0.25f, 0.2f);
    c.FillPolygon({668, 260, 672, 150, 678, 150, 684, 260}, tree, 1);
    c.Ellipse(676, 135, 50, 30, tree, 1);
    c.Ellipse(650, 150, 30, 18, tree, 1);
    c.Ellipse(702, 150, 30, 18, tree, 1);
    // The roofs begin at 600 and step by 30, so the last ends at 748, just inside the opening's
    // right edge at 750.
    for (int i = 0; i < 5; ++i) c.FillPolygon({600.f + i * 30, 262, 600.f + i * 30 + 14, 235, 600.f + i * 30 + 28, 262}, Hsl(20, 0.3f, 0.2f), 1);
    // The tree and roofs have been painted over the crossbars Window drew, so both bars are drawn
    // again here. Their positions repeat Window's midpoints, 600 + 150 / 2 and 70 + 190 / 2, and
    // must be changed along with that call.
    c.Line(675, 70, 675, 260, 5, Hsl(28, 0.35f, 0.22f), 1);
    c.Line(600, 165, 750, 165, 5, Hsl(28, 0.35f, 0.22f), 1);
    Table(c, 150, h * 0.8f, 80);
    Table(c, w - 150.f, h * 0.82f, 90);
    for (int i = 0; i < 3; ++i) {  // mugs
        float x = 120 + i * 30.f;
        Rect(c, x, h * 0.8f - 22, x + 14, h * 0.8f - 4, Hsl(35, 0.3f, 0.55f));
    }
    Lantern(c, 120, 120);
    Lantern(c, 550, 110);
}

void Shop(Canvas& c, Rng& rng) {
    int w = c.W(), h = c.H();
    Room(c, Hsl(35, 0.35f, 0.32f), Hsl(28, 0.4f, 0.25f), h * 0.7f);
    Rgb wood = Hsl(28, 0.45f, 0.28f);
    for (int s = 0; s < 3; ++s) {  // shelves of bottles and jars
        float y = 120 + s * 110.f;
        Rect(c, 40, y, w - 40.f, y + 10, wood);
        for (int i = 0; i < 16; ++i) {
            // The spacing of 44 px less 10 px of jitter leaves at least 34 px between centres,
            // while the widest body is 26 px, so bottles on a shelf do not touch.
            float x = 70 + i * 44.f + float(rng.Range(-5, 5));
            Bottle(c, x, y - 14, float(rng.Range(8, 13)), Hsl(float(rng.Range(0, 360)), 0.7f, 0.5f));
        }
    }
    // Hanging herbs and a sword on the wall.
    for (int i = 0; i < 6; ++i) {
        float x = 90 + i * 125.f;
        c.Line(x, 0, x, 40, 2, Rgb{0.2f, 0.15f, 0.1f}, 1);
        c.Ellipse(x, 52, 12, 18, Hsl(float(rng.Range(80, 130)), 0.45f, 0.35f), 1);
    }
    // The counter in front.
    Rect(c, 0, h * 0.74f, float(w), h * 0.8f, Lighten(wood, 0.15f));
    // The counter and its front are opaque and cover the canvas from 0.74 of the height down, so
    // just a narrow strip of Room's floor remains visible behind them.
    Rect(c, 0, h * 0.8f, float(w), float(h), Lighten(wood, -0.1f));
    for (int x = 0; x < w; x += 100) Rect(c, float(x) + 10, h * 0.83f, float(x) + 90, h * 0.97f, Lighten(wood, -0.25f));
    c.Ellipse(w * 0.3f, h * 0.73f, 26, 10, kGold, 1);  // coins and scales
    c.Ellipse(w * 0.3f + 12, h * 0.72f, 12, 5, Lighten(kGold, 0.2f), 1);
    Lantern(c, w / 2.f, 90);
}

void Archive(Canvas& c, Rng& rng) {
    int w = c.W(), h = c.H();
    Room(c, Hsl(260, 0.2f, 0.25f), Hsl(260, 0.15f, 0.22f), h * 0.68f);
    // Framed drawings of creatures in rows.
    for (int i = 0; i < 10; ++i) {
        // Five frames to a row: i = 7 is column 2, row 1, at 340, 200. The last column ends at
        // 730.
        float x = 60 + (i % 5) * 140.f, y = 50 + (i / 5) * 150.f;
        Rect(c, x, y, x + 110, y + 120, kGold);
        Rect(c, x + 6, y + 6, x + 104, y + 114, Rgb{0.9f, 0.86f, 0.76f});
        Rgb ink{0.35f, 0.3f, 0.28f};
        // One value is drawn for each frame and picks one of three simple figures: a body with a
        // head, a winged shape, or a stalk with a cap.
        int kind = rng.Int(3);
        if (kind == 0) {
            c.Ellipse(x + 55, y + 75, 30, 24, ink, 0.8f);
            c.Ellipse(x + 55, y + 42, 16, 14, ink, 0.8f);
        } else if (kind == 1) {
            c.FillPolygon({x + 20, y + 50, x + 55, y + 70, x + 90, y + 50, x + 55, y + 95}, ink, 0.8f);
        } else {
            c.Line(x + 55, y + 100, x + 55, y + 45, 12, ink, 0.8f);
            c.Ellipse(x + 55, y + 40, 28, 18, ink, 0.8f);
        }
    }
    // A glass case with a glowing specimen.
    Rect(c, w / 2.f - 90, h * 0.7f, w / 2.f + 90, h * 0.92f, Hsl(28, 0.4f, 0.22f));
    // The glass is translucent and is drawn before the specimen, so it tints the wall behind while
    // the specimen keeps its full colour.
    Rect(c, w / 2.f - 80, h * 0.56f, w / 2.f + 80, h * 0.7f, Hsl(190, 0.3f, 0.6f), 0.35f);
    c.Ellipse(w / 2.f, h * 0.64f, 18, 22, Hsl(290, 0.7f, 0.6f), 1);
    Glow(c, w / 2.f, h * 0.64f, 120, Hsl(290, 0.7f, 0.5f), 0.4f);
}

void Gate(Canvas& c, Rng& rng) {
    int w = c.W(), h = c.H();
    Rgb bark = Hsl(28, 0.35f, 0.2f);
    // The great tree's trunk fills the middle, its door glowing.
    c.FillPolygon({w * 0.22f, float(h), w * 0.3f, 0, w * 0.7f, 0, w * 0.78f, float(h)}, bark, 1);
    for (int i = 0; i < 14; ++i) {
        float x = w * float(rng.Range(0.26, 0.74));
        c.Line(x, 0, x + float(rng.Range(-20, 20)), float(h), float(rng.Range(3, 8)), Lighten(bark, -0.4f), 0.7f);
    }
    // The roots get thinner outward, 26, 20 and 14 px, and spread as they descend: the innermost
    // goes from 120 to 260 px off centre, the outermost from 200 to 400.
    for (int side = -1; side <= 1; side += 2)  // roots
        for (int k = 0; k < 3; ++k)
            c.Line(w / 2.f + side * (120 + k * 40.f), h * 0.8f, w / 2.f + side * (260 + k * 70.f), float(h), 26 - k * 6.f,
                   Lighten(bark, 0.05f), 1);
    // dw is both the radius of the door's arch and half its width, so the circle and the rectangle
    // below it join without a step.
    float dw = 110, dy = h * 0.42f;
    c.Ellipse(w / 2.f, dy, dw, dw, Hsl(40, 0.9f, 0.6f), 1);
    Rect(c, w / 2.f - dw, dy, w / 2.f + dw, h * 0.84f, Hsl(40, 0.9f, 0.6f));
    // A brighter copy, 14 px narrower on each side and 8 px lower, leaves the first shape visible
    // as a border around the doorway.
    c.Ellipse(w / 2.f, dy + 8, dw - 14, dw - 14, Hsl(45, 0.9f, 0.82f), 1);
    Rect(c, w / 2.f - dw + 14, dy + 8, w / 2.f + dw - 14, h * 0.84f, Hsl(45, 0.9f, 0.82f));
    Glow(c, w / 2.f, h * 0.62f, 280, Hsl(40, 0.9f, 0.5f), 0.4f);
    // Going down, the steps widen by 22 px a side, drop by 24 px and darken by 0.04. The fourth
    // reaches 196 px from the middle, and on a 600 px canvas it ends exactly at the bottom edge.
    for (int s = 0; s < 4; ++s)  // steps
        Rect(c, w / 2.f - dw - 20 - s * 22, h * 0.84f + s * 24, w / 2.f + dw + 20 + s * 22, h * 0.84f + (s + 1) * 24,
             Hsl(30, 0.1f, 0.45f - s * 0.04f));
    for (int side = -1; side <= 1; side += 2) {  // torches
        float x = w / 2.f + side * 190;
        c.Line(x, h * 0.5f, x, h * 0.8f, 7, Rgb{0.15f, 0.1f, 0.08f}, 1);
        c.Ellipse(x, h * 0.48f, 10, 18, Hsl(25, 1, 0.6f), 1);
        Glow(c, x, h * 0.48f, 100, Hsl(25, 0.9f, 0.5f), 0.45f);
    }
}

void SaveRoom(Canvas& c, Rng&) {
    int w = c.W(), h = c.H();
    Room(c, Hsl(30, 0.35f, 0.33f), Hsl(25, 0.4f, 0.25f), h * 0.66f);
    Window(c, 80, 90, 160, 180, Hsl(230, 0.5f, 0.22f));
    // Fireplace with its fire.
    Rect(c, w - 330.f, 180, w - 90.f, h * 0.68f, Hsl(15, 0.2f, 0.42f));
    Rect(c, w - 350.f, 165, w - 70.f, 190, Hsl(15, 0.2f, 0.35f));
    Rect(c, w - 290.f, 260, w - 130.f, h * 0.68f, Rgb{0.08f, 0.05f, 0.04f});
    // The remainder is taken before the multiplication, so the flames with k = 1 and k = 3 stand
    // 12 px higher than the others. The hue rises from 20 to 44 across the row.
    for (int k = 0; k < 5; ++k) c.Ellipse(w - 210.f + (k - 2) * 22, h * 0.62f - k % 2 * 12, 16, 34, Hsl(20 + k * 6, 1, 0.55f), 0.9f);
    // Light is added to what is already there, and its radius reaches past the fireplace to the
    // wall and floor. The bed and rug are drawn afterwards and so are not tinted by it.
    Glow(c, w - 210.f, h * 0.6f, 260, Hsl(25, 0.95f, 0.5f), 0.5f);
    // A bed with its blanket, and a rug.
    Rect(c, 60, h * 0.7f, 360, h * 0.86f, Hsl(28, 0.45f, 0.28f));
    Rect(c, 70, h * 0.66f, 350, h * 0.76f, Hsl(210, 0.45f, 0.45f));
    c.Ellipse(110, h * 0.67f, 40, 18, Rgb{0.93f, 0.92f, 0.88f}, 1);
    c.Ellipse(w / 2.f + 100, h * 0.9f, 200, 40, Hsl(355, 0.45f, 0.35f), 1);
    c.Ellipse(w / 2.f + 100, h * 0.9f, 170, 30, Hsl(40, 0.5f, 0.45f), 1);
}

// ---------------------------------------------------------------- floors
void Trunks(Canvas& c, Rng& rng, Rgb col, int count, float wMin, float wMax, float a) {
    for (int i = 0; i < count; ++i) {
        // Positions may lie 40 px outside the canvas so that some trunks are cut off by its edges.
        // tw is half the width at the foot.
        float x = float(rng.Range(-40, c.W() + 40)), tw = float(rng.Range(wMin, wMax));
        float lean = float(rng.Range(-50, 50));
        // The top is 0.7 as wide as the foot and moved sideways by lean. With x = 100, tw = 20 and
        // lean = 30, the foot spans 80 to 120 and the top 116 to 144.
        c.FillPolygon({x - tw, float(c.H()), x + tw, float(c.H()), x + tw * 0.7f + lean, -10, x - tw * 0.7f + lean, -10}, col, a);
        for (int k = 0; k < 4; ++k) {
            // Streaks start within 0.6 of the half width and shift with the same lean. The trunk
            // narrows to 0.7, so they stay on the bark all the way up.
            float bx = x + float(rng.Range(-tw * 0.6, tw * 0.6));
            c.Line(bx, float(c.H()), bx + lean, 0, 2, Lighten(col, -0.35f), 0.5f * a);
        }
    }
}

void Forest(Canvas& c, Rng& rng, float hue) {
    int w = c.W(), h = c.H();
    Rgb far = Hsl(hue, 0.3f, 0.2f), near = Hsl(hue - 10, 0.35f, 0.1f);
    // The layers are painted from back to front: pale far trunks, light shafts, then dark near
    // trunks at full opacity. The order makes the shafts fall behind the near trunks.
    Trunks(c, rng, far, 6, 20, 40, 0.7f);
    for (int i = 0; i < 5; ++i) {  // light shafts through the canopy
        float x = float(rng.Range(0, w));
        c.FillPolygon({x, 0, x + 40, 0, x + 140, float(h), x + 60, float(h)}, Hsl(hue + 20, 0.6f, 0.75f), 0.08f);
    }
    Trunks(c, rng, near, 3, 50, 80, 1);
    for (int i = 0; i < 10; ++i) {  // hanging vines
        float x = float(rng.Range(0, w)), len = float(rng.Range(80, 260));
        // The end of one segment uses the same formula as the start of the next, with k + 1 for k,
        // so the vine has no breaks. A length of 200 gives ten pieces, each 20 px down, swaying up
        // to 6 px either way.
        for (int k = 0; k < 10; ++k)
            c.Line(x + 6 * std::sin(k * 0.8f), len * k / 10, x + 6 * std::sin((k + 1) * 0.8f), len * (k + 1) / 10, 3,
                   Hsl(hue, 0.45f, 0.25f), 0.8f);
    }
    for (int i = 0; i < 40; ++i) {  // ferns along the ground
        float x = float(rng.Range(0, w)), y = h * float(rng.Range(0.85, 1.0));
        // Five fronds leave one point. The middle one rises 40 px, and the outermost reach 36 px
        // sideways but rise just 24.
        for (int f = -2; f <= 2; ++f) c.Line(x, y, x + f * 18, y - 40 + std::abs(f) * 8, 4, Hsl(hue + 5, 0.5f, 0.22f), 0.9f);
    }
}

void Branches(Canvas& c, Rng& rng, float hue) {
    int w = c.W(), h = c.H();
    for (int i = 0; i < 6; ++i) {  // clouds in the gaps
        float x = float(rng.Range(0, w)), y = float(rng.Range(40, h * 0.5));
        for (int k = 0; k < 4; ++k) c.Ellipse(x + k * 40, y + (k % 2) * 10, 60, 24, Hsl(hue + 30, 0.25f, 0.75f), 0.25f);
    }
    Rgb bark = Hsl(hue - 60, 0.3f, 0.18f);
    // Great branches crossing the view, one a walkway in front.
    c.FillPolygon({-20, h * 0.3f, float(w), h * 0.12f, float(w), h * 0.2f, -20, h * 0.42f}, Lighten(bark, 0.05f), 0.85f);
    c.FillPolygon({-20, h * 0.78f, float(w) + 20, h * 0.7f, float(w) + 20, float(h), -20, float(h)}, bark, 1);
    // Follows the upper edge of the walkway above; the two heights, 0.78 and 0.7, have to match
    // those of the polygon.
    c.Line(-20, h * 0.78f, w + 20.f, h * 0.7f, 5, Lighten(bark, 0.25f), 0.8f);
    for (int i = 0; i < 30; ++i) {  // leaf clusters
        // Centres stay above 0.6 of the height and clusters are at most 40 px tall from the
        // centre, so on a 600 px canvas they end by 400, above the walkway, whose edge is at 420
        // or lower.
        float x = float(rng.Range(-20, w + 20)), y = float(rng.Range(-20, h * 0.6));
        c.Ellipse(x, y, float(rng.Range(30, 70)), float(rng.Range(20, 40)), Hsl(hue + float(rng.Range(-15, 15)), 0.5f, 0.28f), 0.85f);
    }
}

void Crown(Canvas& c, Rng& rng, float hue) {
    int w = c.W(), h = c.H();
    // Dawn sun low on the horizon, clouds below the crown.
    Glow(c, w * 0.7f, h * 0.55f, 320, Hsl(hue + 10, 0.9f, 0.6f), 0.45f);
    c.Ellipse(w * 0.7f, h * 0.55f, 48, 48, Hsl(hue + 15, 1, 0.85f), 0.9f);
    for (int i = 0; i < 14; ++i) {
        float x = float(rng.Range(-60, w)), y = h * float(rng.Range(0.6, 0.85));
        // The clouds are half transparent and drawn after the sun, so the higher ones can veil its
        // lower part.
        for (int k = 0; k < 5; ++k) c.Ellipse(x + k * 45, y - (k % 2) * 12, 70, 26, Hsl(hue + 30, 0.3f, 0.85f), 0.5f);
    }
    // Leaf platforms and the trunk rising at one side.
    c.FillPolygon({w * 0.05f, float(h), w * 0.12f, 0, w * 0.25f, 0, w * 0.3f, float(h)}, Hsl(hue - 30, 0.3f, 0.2f), 1);
    for (int i = 0; i < 5; ++i) {
        float x = float(rng.Range(100, w - 50)), y = h * float(rng.Range(0.3, 0.95));
        // The platforms use fixed greens instead of hue, so they stay leafy whatever colour the
        // sky is given.
        c.Ellipse(x, y, float(rng.Range(70, 130)), 18, Hsl(105, 0.45f, 0.3f), 0.95f);
        c.Ellipse(x, y - 6, float(rng.Range(50, 100)), 10, Hsl(100, 0.5f, 0.42f), 0.9f);
    }
}

void Roots(Canvas& c, Rng& rng, float hue) {
    int w = c.W(), h = c.H();
    Rgb rock = Hsl(hue, 0.25f, 0.1f);
    for (int i = 0; i < 16; ++i) {  // stalactites and roots from the ceiling
        float x = float(rng.Range(0, w)), len = float(rng.Range(60, 240)), tw = float(rng.Range(10, 30));
        c.FillPolygon({x - tw, -5, x + tw, -5, x + float(rng.Range(-10, 10)), len}, rock, 1);
        float px = x, py = 0;
        for (int k = 1; k <= 8; ++k) {
            // The sideways step is measured from x, not from the previous point, so the root
            // zigzags around its stalactite without drifting away. It ends at 1.2 times len: for a
            // length of 100 the rock stops at 100 and the root at 120.
            float nx = x + float(rng.Range(-30, 30)), ny = len * 1.2f * k / 8;
            c.Line(px, py, nx, ny, 6 - k * 0.5f, Hsl(hue - 20, 0.3f, 0.18f), 0.9f);
            px = nx;
            py = ny;
        }
    }
    for (int i = 0; i < 9; ++i) {  // stalagmites
        float x = float(rng.Range(0, w)), hh = float(rng.Range(60, 180)), tw = float(rng.Range(20, 45));
        c.FillPolygon({x - tw, float(h), x + tw, float(h), x + float(rng.Range(-8, 8)), h - hh}, Lighten(rock, 0.05f), 1);
    }
    for (int i = 0; i < 7; ++i) {  // glowing crystals
        float x = float(rng.Range(30, w - 30)), y = h * float(rng.Range(0.75, 0.98));
        // The middle shard is 40 px tall and the outer two 28. Their tips are offset by 14 px
        // against 10 for their bases, so the side shards lean outward.
        for (int k = -1; k <= 1; ++k)
            c.FillPolygon({x + k * 10 - 6, y, x + k * 10 + 6, y, x + k * 14, y - 40 + std::abs(k) * 12}, Hsl(hue + 20, 0.8f, 0.6f), 0.95f);
        Glow(c, x, y - 20, 90, Hsl(hue + 20, 0.8f, 0.5f), 0.35f);
    }
}

void Corridor(Canvas& c, Rng&, float hue) {
    int w = c.W(), h = c.H();
    float vx = w / 2.f, vy = h * 0.45f;
    Rgb line = Hsl(hue, 0.7f, 0.55f);
    // Floor and ceiling lines to the vanishing point, rings of the corridor.
    for (int i = -10; i <= 10; ++i) {
        c.Line(vx, vy, vx + i * 90, float(h), 1.5f, line, 0.5f);
        c.Line(vx, vy, vx + i * 90, 0, 1.5f, line, 0.35f);
    }
    for (int k = 1; k <= 9; ++k) {
        // The power bunches the rings near the vanishing point: t is about 0.02 for the first and
        // 1 for the last. The last ring is 1.5 canvas widths across, so its sides fall outside the
        // picture.
        float t = std::pow(k / 9.f, 1.8f);
        float x0 = vx - t * w * 0.75f, x1 = vx + t * w * 0.75f, y0 = vy - t * h * 0.6f, y1 = vy + t * h * 0.75f;
        c.Line(x0, y0, x1, y0, 2, line, 0.6f);
        c.Line(x0, y1, x1, y1, 2, line, 0.7f);
        c.Line(x0, y0, x0, y1, 3, line, 0.7f);
        c.Line(x1, y0, x1, y1, 3, line, 0.7f);
    }
    Glow(c, vx, vy, 180, Hsl(hue, 0.8f, 0.6f), 0.5f);
}


// The great hole in the tree's basement: a cavern of dark rock, roots
// hanging from its roof, and in its floor a wide pit whose walls fall away
// in rings into a teal glow far below.
void Hole(Canvas& c, Rng& rng, float hue) {
    int w = c.W(), h = c.H();
    // Sets each pixel at full opacity, so nothing of the backdrop remains, just as with Room.
    for (int y = 0; y < h; ++y)  // the cavern's rock
        for (int x = 0; x < w; ++x) {
            float n = Fbm(x / 90.f, y / 70.f, 41, 4);
            c.Set(x, y, Lighten(Hsl(hue, 0.22f, 0.09f + 0.07f * y / h), (n - 0.5f) * 0.3f), 1);
        }
    // The centre and half axes that the rim, rings, glow, motes and roots are all placed by. On
    // 800 x 600 they are 432, 360, 336 and 120.
    const float cx = w * 0.54f, cy = h * 0.6f, rx = w * 0.42f, ry = h * 0.2f;
    // The rim: a lip of lighter stone, lit from the pit.
    c.Ellipse(cx, cy + 6, rx + 26, ry + 18, Hsl(hue, 0.18f, 0.22f), 1);
    c.Ellipse(cx, cy, rx + 12, ry + 8, Hsl(hue, 0.2f, 0.3f), 1);
    for (int i = 0; i < 40; ++i) {  // broken stones along the lip
        float a = float(rng.Range(0, 2 * kPi));
        float sx = cx + std::cos(a) * (rx + 14), sy = cy + std::sin(a) * (ry + 10);
        float sr = float(rng.Range(6, 16));
        c.Ellipse(sx, sy, sr, sr * 0.6f, Hsl(hue, 0.15f, float(rng.Range(0.16, 0.3))), 1);
    }
    // The walls falling away: rings ever smaller, darker and lower.
    const int rings = 14;
    // The rings must go from large to small, since each is painted over the inside of the one
    // before; the other way round the largest would hide the rest.
    for (int k = 0; k < rings; ++k) {
        float t = k / float(rings - 1);
        // The scale falls from 1 to 0.18, fastest in the first rings. Together with the sinking
        // centre, the last ring is about 60 px in half width and lies 66 px lower than the first
        // on an 800 x 600 canvas.
        float s = 1 - 0.82f * std::pow(t, 0.7f);
        // Each ring shows its far wall, lit from below, above a darker ledge.
        Rgb wall = Mix(Hsl(hue, 0.25f, 0.34f), Hsl(175, 0.6f, 0.06f), std::pow(t, 0.6f));
        c.Ellipse(cx, cy + ry * 0.55f * t, rx * s, ry * s, wall, 1);
        // The ledge is 0.88 as tall and moved down by 0.12, so it touches the ring's lower edge
        // and leaves a crescent of wall at the far side. That crescent gives the pit its depth.
        c.Ellipse(cx, cy + ry * 0.55f * t + ry * s * 0.12f, rx * s * 0.97f, ry * s * 0.88f, Lighten(wall, -0.45f), 1);
    }
    // The teal light of the corridor deep below, and motes rising from it.
    Glow(c, cx, cy + ry * 0.55f, rx * 0.35f, Hsl(175, 0.8f, 0.45f), 0.7f);
    Glow(c, cx, cy + ry * 0.55f, rx * 0.12f, Hsl(170, 0.6f, 0.8f), 0.6f);
    for (int i = 0; i < 60; ++i) {
        // The square root spreads the motes evenly over the area; using the plain value as the
        // distance would crowd them at the centre.
        float a = float(rng.Range(0, 2 * kPi)), d = float(std::sqrt(rng.Unit()));
        float mx = cx + std::cos(a) * d * rx * 0.8f, my = cy + std::sin(a) * d * ry - float(rng.Range(0, h * 0.35));
        c.Ellipse(mx, my, 1.4f, 1.4f, Hsl(170, 0.8f, 0.75f), float(rng.Range(0.3, 0.9)));
    }
    // Roots of the great tree hanging from the roof, some reaching into the pit.
    Rgb bark = Hsl(28, 0.3f, 0.16f);
    for (int i = 0; i < 12; ++i) {
        float x = float(rng.Range(-20, w + 20)), len = float(rng.Range(h * 0.15, h * 0.6));
        float px = x, py = -5, width = float(rng.Range(10, 26));
        float sway = float(rng.Range(8, 22)), phase = float(rng.Range(0, 2 * kPi));
        for (int k = 1; k <= 24; ++k) {  // a slow sway, tapering, leaning toward the pit
            float t = k / 24.f;
            // Sway is multiplied by t, so a root stays fixed at the roof and swings most at its
            // tip. The pull toward the pit grows with t squared: a root at x = 0 has its tip drawn
            // about 52 px toward a centre at 432.
            float nx = x + std::sin(phase + t * 5) * sway * t + (cx - x) * 0.12f * t * t, ny = len * t;
            c.Line(px, py, nx, ny, width * (1 - 0.8f * t), Mix(bark, Lighten(bark, 0.1f), 0.5f + 0.5f * std::sin(t * 9)), 1);
            px = nx;
            py = ny;
        }
    }
}
}  // namespace
}  // namespace places

// Returns the place name that DrawPlace understands, or an empty string when the picture has none.
// A given parameter wins whatever the path is. The path itself can yield just the five dungeon
// settings, so the town places and the hole have to be named by the parameter.
std::string PlaceOf(const std::string& path, const std::string& placeParam, bool floor) {
    if (!placeParam.empty()) return placeParam;
    // Floor backdrops (BG, and the floor's full-screen scenery P1) live in
    // Dungeon/F<number>/.
    bool scenery = path.size() > 7 && path.compare(path.size() - 7, 7, "/P1.png") == 0;
    if (!floor && !scenery) return "";
    size_t at = path.find("/Dungeon/F");
    if (at == std::string::npos) return "";
    // The search text is 10 characters long, so this starts at the number. atoi stops at the first
    // non-digit, so /Dungeon/F12/BG.png gives 12. Without digits it gives 0, which matches no
    // range below.
    int n = std::atoi(path.c_str() + at + 10);
    if (n >= 1 && n <= 10) return "forest";
    if (n >= 11 && n <= 20) return "branches";
    if (n >= 21 && n <= 30) return "crown";
    // Numbers from 31 to 39 and from 51 to 98 belong to no range and end in the empty result.
    if (n >= 40 && n <= 50) return "roots";
    if (n == 99) return "corridor";
    return "";
}

// These are exactly the places whose drawing covers the whole canvas, the first six through Room
// and the hole through its own rock fill. The others let the backdrop show. A new place that
// covers everything needs its name added here as well as in DrawPlace.
bool IsInterior(const std::string& place) {
    return place == "hall" || place == "library" || place == "office" || place == "shop" || place == "archive" ||
           place == "save" || place == "hole";
}

namespace places {
namespace {

// Bilinear sample of a canvas at (x, y) in its own pixels.
void Sample(const Canvas& c, float x, float y, float out[4]) {
    // Pixel centres lie at half coordinates, hence the shift: x = 2.0 becomes 1.5 and takes half
    // each of pixels 1 and 2. The clamp repeats the border pixels outside the canvas, which must
    // be at least 1 x 1.
    x = std::clamp(x - 0.5f, 0.0f, float(c.W() - 1));
    y = std::clamp(y - 0.5f, 0.0f, float(c.H() - 1));
    int x0 = int(x), y0 = int(y), x1 = std::min(x0 + 1, c.W() - 1), y1 = std::min(y0 + 1, c.H() - 1);
    float fx = x - x0, fy = y - y0;
    for (int k = 0; k < 4; ++k)
        out[k] = (c.At(x0, y0)[k] * (1 - fx) + c.At(x1, y0)[k] * fx) * (1 - fy) +
                 (c.At(x0, y1)[k] * (1 - fx) + c.At(x1, y1)[k] * fx) * fy;
}
// Copies `from` over the whole of `to`, resampled.
void Resample(const Canvas& from, Canvas& to) {
    float sx = float(from.W()) / to.W(), sy = float(from.H()) / to.H();
    // When shrinking, single samples would skip source pixels, so an n by n grid is averaged.
    // Going from 800 to 320 wide the step is 2.5 and n is at least 3; when enlarging n is 1 and
    // the pixel's centre is sampled.
    int n = std::max(1, int(std::ceil(std::max(sx, sy))));  // box of samples when shrinking
    for (int y = 0; y < to.H(); ++y)
        for (int x = 0; x < to.W(); ++x) {
            float acc[4] = {0, 0, 0, 0}, s[4];
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    Sample(from, (x + (i + 0.5f) / n) * sx, (y + (j + 0.5f) / n) * sy, s);
                    for (int k = 0; k < 4; ++k) acc[k] += s[k];
                }
            // Writes all four channels directly, replacing what was there instead of blending. The
            // two canvases must be different objects, because neighbouring pixels of the source
            // are still read after this write.
            float* p = to.At(x, y);
            for (int k = 0; k < 4; ++k) p[k] = acc[k] / float(n * n);
        }
}

}  // namespace
}  // namespace places

// Draws over the picture already in c, so the backdrop has to be painted first. A name that
// matches no branch adds no scenery. hue reaches the five dungeon settings and the hole; the town
// places use fixed colours.
void DrawPlace(Canvas& c, const std::string& place, float hue, uint64_t seed) {
    using namespace places;
    // The places are laid out on the screen's 800 x 600; a picture of another
    // size gets the same view scaled.
    if (c.W() != 800 || c.H() != 600) {
        // The existing picture is copied in first because several places leave parts of it
        // visible, and the result then replaces all of c. The inner call gets an 800 x 600 canvas,
        // so it recurses once at most. Width and height are scaled separately, so other
        // proportions stretch the view.
        Canvas screen(800, 600);
        Resample(c, screen);
        DrawPlace(screen, place, hue, seed);
        Resample(screen, c);
        return;
    }
    // A fresh generator for each call keeps a picture independent of those drawn earlier. Values
    // are used up in drawing order, so adding or removing a draw inside a place changes everything
    // random that comes after it there. The product is unsigned and simply wraps for large seeds.
    Rng rng(seed * 31 + 5);
    if (place == "square") Square(c, rng);
    else if (place == "hall") Hall(c, rng);
    else if (place == "library") Library(c, rng);
    else if (place == "office") Office(c, rng);
    else if (place == "shop") Shop(c, rng);
    else if (place == "archive") Archive(c, rng);
    else if (place == "gate") Gate(c, rng);
    else if (place == "save") SaveRoom(c, rng);
    else if (place == "forest") Forest(c, rng, hue);
    else if (place == "branches") Branches(c, rng, hue);
    else if (place == "crown") Crown(c, rng, hue);
    else if (place == "roots") Roots(c, rng, hue);
    else if (place == "corridor") Corridor(c, rng, hue);
    else if (place == "hole") Hole(c, rng, hue);
}

}  // namespace contentgen
