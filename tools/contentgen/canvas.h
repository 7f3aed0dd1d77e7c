// Float RGBA canvas with the few drawing primitives the picture recipes use.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

struct Rgb {
    float r = 0, g = 0, b = 0;
};
inline Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Smooth(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
Rgb Hsl(float hueDeg, float sat, float light);  // sat, light 0..1
Rgb ParseColour(const std::string& hex, Rgb fallback);  // "#rrggbb"
Rgb Lighten(Rgb c, float k);                             // k>0 toward white, k<0 toward black

// Deterministic generator (splitmix64).
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Unit() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
    double Range(double a, double b) { return a + (b - a) * Unit(); }
    int Int(int n) { return int(Next() % uint64_t(n)); }  // 0..n-1

private:
    uint64_t s_;
};

// Smooth value noise in [0,1] and a few octaves of it.
float ValueNoise(float x, float y, uint32_t seed);
float Fbm(float x, float y, uint32_t seed, int octaves);

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0.0f) {}
    int W() const { return w_; }
    int H() const { return h_; }
    float* At(int x, int y) { return &px_[(size_t(y) * w_ + x) * 4]; }
    const float* At(int x, int y) const { return &px_[(size_t(y) * w_ + x) * 4]; }

    // Source-over with straight alpha; `a` is the source coverage * opacity.
    void Blend(int x, int y, Rgb c, float a);
    // Adds light: colour and alpha both grow (for glow pictures).
    void AddLight(int x, int y, Rgb c, float a);
    void Set(int x, int y, Rgb c, float a);
    void Fill(Rgb c, float a);

    // Composites another canvas (same size) over this one.
    void Over(const Canvas& top, int ox = 0, int oy = 0);

    // Filled polygon (anti-aliased by 4x4 sampling per pixel).
    void FillPolygon(const std::vector<float>& xy, Rgb c, float a);
    // Line with round caps, anti-aliased.
    void Line(float x0, float y0, float x1, float y1, float width, Rgb c, float a);
    // Filled ellipse, anti-aliased.
    void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float a);

    bool WritePng(const std::string& path) const;

private:
    int w_, h_;
    std::vector<float> px_;
};

// Signed distance from (px,py) to a rounded rectangle (x0,y0)-(x1,y1), radius r.
float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r);
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1);

}  // namespace contentgen
