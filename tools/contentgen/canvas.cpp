/*
 * Draws antialiased shapes and noise on a float RGBA picture and saves it as an 8-bit PNG. Shapes
 * work out how much of a pixel they cover and hand that share, times their alpha, to Blend, which
 * checks the bounds and mixes with what is already there; the order of drawing therefore matters.
 * Colour is stored unmultiplied by alpha. The noise depends on nothing but coordinates and seed,
 * so the same calls give the same picture. Values are brought into the byte range when the PNG is
 * written.
 */
#include "canvas.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace contentgen {

// Any hue in degrees is accepted, as it is wrapped into 0 to 360; s and l run from 0 to 1.
// Example: h 120, s 1, l 0.5 gives c 1, hp 2, x 0 and m 0, so the third case returns pure green. A
// hue of -60 becomes 300 and gives magenta.
Rgb Hsl(float h, float s, float l) {
    h = std::fmod(h, 360.0f);
    if (h < 0) h += 360;
    float c = (1 - std::fabs(2 * l - 1)) * s;
    float hp = h / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    Rgb r;
    if (hp < 1) r = {c, x, 0};
    else if (hp < 2) r = {x, c, 0};
    else if (hp < 3) r = {0, c, x};
    else if (hp < 4) r = {0, x, c};
    else if (hp < 5) r = {x, 0, c};
    else r = {c, 0, x};
    float m = l - c / 2;
    return {r.r + m, r.g + m, r.b + m};
}

// Takes the form "#rrggbb": "#ff8000" gives 1, about 0.502 and 0. Another length, such as "#fff",
// returns the fallback.
Rgb ParseColour(const std::string& hex, Rgb fallback) {
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    unsigned v = unsigned(std::strtoul(hex.c_str() + 1, nullptr, 16));
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f};
}

Rgb Lighten(Rgb c, float k) {
    if (k >= 0) return Mix(c, Rgb{1, 1, 1}, k);
    // A negative k darkens by scaling: -0.25 keeps 75 percent of the colour, and -1 gives black.
    return c * (1 + k);
}

static float Hash2(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and large products give the
    // same hash on each run. The 24 bits kept below fit a float exactly.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / float(0xFFFFFF);
}

float ValueNoise(float x, float y, uint32_t seed) {
    // floor, unlike a cast, rounds down below zero: x -0.25 lies in cell -1 with fraction 0.75, so
    // the pattern continues across 0.
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - xi, fy = y - yi;
    // This curve is flat at 0 and 1, which hides the cell borders that a straight blend would show
    // as creases.
    float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    float a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed);
    float c = Hash2(xi, yi + 1, seed), d = Hash2(xi + 1, yi + 1, seed);
    return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

// Adds octaves of halving strength and divides by their sum, so the result stays within 0 to 1:
// three octaves weigh 0.5, 0.25 and 0.125 and are divided by 0.875. At least one octave is needed,
// or the division is 0 by 0.
float Fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Positions off the canvas are ignored, so the shapes may pass them freely. Dividing by the new
// alpha keeps the colour unmultiplied: alpha 0.5 over alpha 0.5 gives 0.75, with the new colour
// weighing two thirds and the old one third.
void Canvas::Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    a = Clamp01(a);
    float* p = At(x, y);
    float da = p[3];
    float oa = a + da * (1 - a);
    if (oa <= 0) return;
    p[0] = (c.r * a + p[0] * da * (1 - a)) / oa;
    p[1] = (c.g * a + p[1] * da * (1 - a)) / oa;
    p[2] = (c.b * a + p[2] * da * (1 - a)) / oa;
    p[3] = oa;
}

void Canvas::AddLight(int x, int y, Rgb c, float a) {
    // Light pictures store emitted light as colour (fading to black) and the
    // brightest channel as alpha, so additive and alpha drawing both fade out.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    float* p = At(x, y);
    p[0] = std::min(1.0f, p[0] + c.r * a);
    p[1] = std::min(1.0f, p[1] + c.g * a);
    p[2] = std::min(1.0f, p[2] + c.b * a);
    p[3] = std::min(1.0f, std::max({p[3], p[0], p[1], p[2]}));
}

// Replaces the pixel instead of mixing, so alpha 0 can clear it. Values are stored unclamped.
void Canvas::Set(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float* p = At(x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = a;
}

void Canvas::Fill(Rgb c, float a) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) Set(x, y, c, a);
}

void Canvas::Over(const Canvas& top, int ox, int oy) {
    for (int y = 0; y < top.H(); ++y)
        for (int x = 0; x < top.W(); ++x) {
            const float* p = top.At(x, y);
            if (p[3] > 0) Blend(x + ox, y + oy, Rgb{p[0], p[1], p[2]}, p[3]);
        }
}

void Canvas::FillPolygon(const std::vector<float>& xy, Rgb c, float a) {
    size_t n = xy.size() / 2;
    if (n < 3) return;
    float minx = xy[0], maxx = xy[0], miny = xy[1], maxy = xy[1];
    for (size_t i = 0; i < n; ++i) {
        minx = std::min(minx, xy[2 * i]);
        maxx = std::max(maxx, xy[2 * i]);
        miny = std::min(miny, xy[2 * i + 1]);
        maxy = std::max(maxy, xy[2 * i + 1]);
    }
    int x0 = std::max(0, int(std::floor(minx))), x1 = std::min(w_ - 1, int(std::ceil(maxx)));
    int y0 = std::max(0, int(std::floor(miny))), y1 = std::min(h_ - 1, int(std::ceil(maxy)));
    if (x1 < x0 || y1 < y0) return;  // wholly off the canvas
    // Scanlines of 4 sample rows per pixel row: the even-odd crossings of a
    // sample row, sorted, bound the runs of samples inside (4 per pixel).
    std::vector<int> count(size_t(x1 - x0 + 1));
    std::vector<float> cross;
    for (int y = y0; y <= y1; ++y) {
        std::fill(count.begin(), count.end(), 0);
        bool any = false;
        for (int sy = 0; sy < 4; ++sy) {
            // The four sample rows lie at 0.125, 0.375, 0.625 and 0.875 of the pixel.
            float py = y + (sy + 0.5f) / 4;
            cross.clear();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
                // An end point on the sample row counts as below it, so a corner shared by two
                // edges is not crossed twice by a line passing through it. A horizontal edge fails
                // the test, which keeps the divisor from being 0.
                if ((yi > py) != (yj > py)) cross.push_back((xj - xi) * (py - yi) / (yj - yi) + xi);
            }
            std::sort(cross.begin(), cross.end());
            for (size_t k = 0; k + 1 < cross.size(); k += 2) {
                float c0 = cross[k], c1 = cross[k + 1];
                // The range is one sample wider than the crossings to allow for rounding; the test
                // below decides. The limits keep the index into count valid. Sample 13 is column
                // 3, sample 1, at 3.375.
                int first = std::max(4 * x0, int(std::floor(c0 * 4)) - 1);
                int last = std::min(4 * x1 + 3, int(std::ceil(c1 * 4)) + 1);
                for (int q = first; q <= last; ++q) {
                    int x = q >> 2, sx = q & 3;
                    float px = x + (sx + 0.5f) / 4;
                    // The right end is left out, so two shapes meeting at an edge do not both take
                    // a sample lying on it.
                    if (c0 <= px && px < c1) {
                        ++count[size_t(x - x0)];
                        any = true;
                    }
                }
            }
        }
        if (!any) continue;
        for (int x = x0; x <= x1; ++x) {
            int inside = count[size_t(x - x0)];
            // 16 samples make a full pixel; 4 inside give a quarter of the alpha.
            if (inside) Blend(x, y, c, a * inside / 16.0f);
        }
    }
}

float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    // The nearest point is held between the two ends. A segment of length 0 uses its start, so a
    // line between equal points becomes a round dot.
    float t = len2 > 0 ? Clamp01(((px - x0) * dx + (py - y0) * dy) / len2) : 0;
    float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Rgb c, float a) {
    float r = width / 2;
    int bx0 = std::max(0, int(std::floor(std::min(x0, x1) - r - 1)));
    int bx1 = std::min(w_ - 1, int(std::ceil(std::max(x0, x1) + r + 1)));
    int by0 = std::max(0, int(std::floor(std::min(y0, y1) - r - 1)));
    int by1 = std::min(h_ - 1, int(std::ceil(std::max(y0, y1) + r + 1)));
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float d = SegmentDistance(x + 0.5f, y + 0.5f, x0, y0, x1, y1);
            // Coverage falls from 1 to 0 over one pixel around the edge. For width 3, r is 1.5:
            // distance 1 is full, 1.5 is half and 2 is nothing. The box above is a pixel wider on
            // each side to hold this ramp.
            float cov = Clamp01(r + 0.5f - d);
            if (cov > 0) Blend(x, y, c, a * cov);
        }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgb c, float a) {
    if (rx <= 0 || ry <= 0) return;
    int bx0 = std::max(0, int(cx - rx - 2)), bx1 = std::min(w_ - 1, int(cx + rx + 2));
    int by0 = std::max(0, int(cy - ry - 2)), by1 = std::min(h_ - 1, int(cy + ry + 2));
    float k = std::min(rx, ry);
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Scaling by the smaller radius turns the relative distance into pixels: exact for a
            // circle, an approximation for other ellipses.
            float d = (std::sqrt(dx * dx + dy * dy) - 1) * k;
            float cov = Clamp01(0.5f - d);
            if (cov > 0) Blend(x, y, c, a * cov);
        }
}

// The result is negative inside, 0 on the edge and positive outside; r must not exceed half the
// shorter side. For a square from 0 to 10 with r 2, the centre gives -5, and the corner point (0,
// 0) gives about 0.83, as rounding cuts it off.
float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

bool Canvas::WritePng(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        std::fclose(f);
        return false;
    }
    // Created before setjmp, so the error return below still destroys it properly.
    std::vector<png_byte> row(size_t(w_) * 4);
    // No error handlers were passed in, so libpng reports a failure by jumping back here with a
    // non-zero value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // Fixed settings (the bytes must not change between runs); fast enough
    // for the thousand pictures of a build.
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, w_, h_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const float* p = At(x, y);
            for (int k = 0; k < 4; ++k) {
                float v = Clamp01(p[k]);
                // Rounds to the nearest byte: 0.5 becomes 127.5 and then 128.
                row[size_t(x) * 4 + k] = png_byte(std::lround(v * 255.0f));
            }
            // The test uses the rounded alpha, so a pixel at 0.001 also loses its colour and
            // invisible leftovers do not affect the file.
            if (row[size_t(x) * 4 + 3] == 0) row[size_t(x) * 4] = row[size_t(x) * 4 + 1] = row[size_t(x) * 4 + 2] = 0;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing writes out what is still buffered, so a full disk may show up only here.
    return std::fclose(f) == 0;
}

}  // namespace contentgen
