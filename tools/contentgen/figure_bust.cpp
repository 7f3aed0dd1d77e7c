// The roster characters' busts: the figure drawn from its look (the
// clothes and headgear are in figure_dress.cpp).
#include "figure_kit.h"

namespace contentgen {
namespace figures {

// The face outline: round above, narrowing to a jaw and a chin below.
void FaceCurve(const CharacterLook& k, float t, float cx, float cy, float rx, float ry, float& u, float& v) {
    float a = t * 2 * kPi;
    float sx = std::sin(a), cy0 = -std::cos(a);  // cy0 = -1 top, 1 chin
    float w = 1;
    if (cy0 > 0) {
        float low = std::pow(cy0, 1.4f + k.chin);
        w = 1 - (1 - 0.45f - 0.4f * k.jaw) * low;
    }
    u = cx + rx * sx * w;
    v = cy + ry * cy0 * (cy0 > 0 ? 1.08f : 1.0f);
}

Head HeadOf(const CharacterLook& k, float s) {
    Head h;
    h.headW = 0.155f * (k.female ? 0.96f : 1.04f) * (1 + k.bulk * 0.12f);
    h.headH = 0.185f * k.faceLength;
    h.hx = 0.5f, h.hy = 0.39f;
    h.er = 0.027f * k.eyeSize * s;
    h.ey = h.hy - 0.005f * s / s, h.ex = 0.062f * k.eyeGap * (h.headW / 0.155f);
    return h;
}

float SideReach(const Head& h) { return h.headW * 0.98f + 0.022f; }

void KeepToFace(const Head& h, float& u, float v) {
    u = std::min(u, h.hx + h.edge);
    if (!h.besideOthers) return;
    // (out of the band the limit grows by up to kWiden of the head's half
    // width over kEase, so that an outline leaves the face on a slant, not
    // on a shelf)
    constexpr float kEase = 0.1f, kWiden = 0.8f;
    const float limit = SideReach(h) + kWiden * h.headW *
                                           (Smooth(h.ey - kNeighbourAbove, h.ey - kNeighbourAbove - kEase, v) +
                                            Smooth(h.ey + kNeighbourBelow, h.ey + kNeighbourBelow + kEase, v));
    u = h.hx + std::clamp(u - h.hx, -limit, limit);
}

float EyeHalfHeight(const CharacterLook& k, float r) { return r * (k.eyeShape == 2 ? 0.55f : (k.eyeShape == 0 ? 1.0f : 0.78f)); }

FaceBoxes FaceBoxesOf(const CharacterLook& k, float ox, float oy, float s) {
    const Head h = HeadOf(k, s);
    const float ew = h.er * kEyeHalfWidth, eh = EyeHalfHeight(k, h.er);
    FaceBoxes out;
    for (int side = -1; side <= 1; side += 2) {
        const float cx = ox + (h.hx + side * h.ex) * s, cy = oy + h.ey * s;
        out.eyes[(side + 1) / 2] = EyeBox{cx - ew, cy - eh, cx + ew, cy + eh * 0.75f};
    }
    const float reach = SideReach(h);
    out.face = EyeBox{ox + (h.hx - reach) * s, oy + (h.ey - kNeighbourAbove) * s, ox + (h.hx + reach) * s,
                      oy + (h.ey + kNeighbourBelow) * s};
    // (the lips' line is up to 0.008 thick; an open smile hangs 0.014 below)
    const Mouth m = MouthOf(k, h);
    out.mouth = EyeBox{ox + (h.hx - m.halfWidth - 0.004f) * s, oy + (m.y - std::max(m.curve, 0.0f) - 0.005f) * s,
                       ox + (h.hx + m.halfWidth + 0.004f) * s, oy + (m.y + std::max(-m.curve, 0.0f) + 0.015f) * s};
    return out;
}

Mouth MouthOf(const CharacterLook& k, const Head& h) {
    return Mouth{h.hy + 0.105f * k.faceLength, 0.03f + (k.female ? 0 : 0.01f) + k.cheer * 0.012f,
                 (k.cheer - 0.38f) * 0.035f - (k.fierce - 0.5f) * 0.015f};
}

namespace {

// One eye in its own box: the white, iris, pupil, highlights and lids.
void Eye(const Bust& b, const CharacterLook& k, float cx, float cy, float side, float r, Rgb iris, int detail,
         bool shadow) {
    Canvas& c = b.c;
    float ew = r * kEyeHalfWidth, eh = EyeHalfHeight(k, r);
    float tilt = (k.eyeShape == 1 || k.eyeShape == 2 ? 0.22f : (k.eyeShape == 3 ? -0.22f : 0)) * side;
    if (detail == 0) {
        c.Ellipse(cx, cy, std::max(1.0f, ew * 0.55f), std::max(1.0f, eh * 0.9f), shadow ? iris : kInk, 1);
        return;
    }
    int x0 = std::max(0, int(cx - ew - 3)), x1 = std::min(c.W() - 1, int(cx + ew + 3));
    int y0 = std::max(0, int(cy - eh * 1.6f - 3)), y1 = std::min(c.H() - 1, int(cy + eh * 1.4f + 3));
    float ir = std::min(ew, eh * 1.25f) * 0.62f;
    float lid = std::max(1.0f, r * (k.female ? 0.22f : 0.15f));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / ew, dy = (y + 0.5f - cy);
            float q = 1 - dx * dx;
            if (q <= -0.05f) continue;
            float qs = std::max(0.0f, q);
            float upper = -eh * std::pow(qs, 0.6f) + tilt * dx * eh * 1.2f;
            float lower = eh * 0.75f * std::pow(qs, 0.8f) + tilt * dx * eh * 0.5f;
            float din = std::min(dy - upper, lower - dy);
            if (din > -1.5f && din < lid + 1.0f && dy < (upper + lower) / 2 + 0.01f && q > -0.05f) {
                // Upper lid line (lashes), thicker toward the outer corner.
                float thick = lid * (1 + 0.6f * std::max(0.0f, dx * side));
                float cov = Clamp01(thick + 0.5f - std::fabs(dy - upper + thick * 0.3f));
                if (cov > 0) c.Blend(x, y, shadow ? Rgb{0.1f, 0.0f, 0.15f} : kInk, cov * Clamp01(q * 6 + 0.3f));
            }
            float cov = Clamp01(din + 0.5f);
            if (cov <= 0) continue;
            float ix = x + 0.5f - cx, iy = y + 0.5f - (cy + eh * 0.05f);
            float id = std::sqrt(ix * ix + iy * iy);
            Rgb col = shadow ? Rgb{0.2f, 0.05f, 0.25f} : Rgb{0.97f, 0.96f, 0.95f};
            if (id < ir) {
                float t = id / ir;
                col = Mix(Lighten(iris, 0.25f), Lighten(iris, -0.35f), t);
                if (iy < 0) col = Lighten(col, -0.25f * (-iy / ir));
                if (id < ir * 0.45f) col = shadow ? Lighten(iris, 0.4f) : Rgb{0.05f, 0.04f, 0.07f};
            }
            c.Blend(x, y, col, cov);
        }
    // Lower lid line and highlights.
    c.Line(cx - ew * 0.8f, cy + eh * 0.62f + tilt * -0.8f * eh * 0.5f, cx + ew * 0.6f * side * side, cy + eh * 0.7f,
           std::max(0.6f, lid * 0.35f), Lighten(k.skin, -0.4f), 0.35f);
    if (!shadow && detail >= 1) {
        c.Ellipse(cx - ir * 0.35f, cy - ir * 0.3f, std::max(0.8f, ir * 0.28f), std::max(0.8f, ir * 0.28f),
                  Rgb{1, 1, 1}, 0.95f);
        if (detail >= 2) c.Ellipse(cx + ir * 0.3f, cy + ir * 0.35f, ir * 0.12f, ir * 0.12f, Rgb{1, 1, 1}, 0.7f);
    }
    if (k.age == 2 && detail >= 2) {  // lines under the eye and at its corner
        c.Line(cx - ew * 0.7f, cy + eh * 1.15f, cx + ew * 0.5f, cy + eh * 1.25f, r * 0.08f, Lighten(k.skin, -0.3f), 0.5f);
        c.Line(cx + side * ew * 1.05f, cy, cx + side * ew * 1.35f, cy - eh * 0.3f, r * 0.07f, Lighten(k.skin, -0.3f), 0.5f);
        c.Line(cx + side * ew * 1.05f, cy + eh * 0.2f, cx + side * ew * 1.35f, cy + eh * 0.4f, r * 0.07f,
               Lighten(k.skin, -0.3f), 0.5f);
    }
}

// Two tails of hair, one at each side: each runs from behind the side hair
// (v from hy - 0.06) past the jaw, where its tie holds it, and out over the
// shoulder to a point at the chest. Its middle line and half width are in
// units of the head's half width; from the root to the neck (t < 0.5) its
// outer edge stays inside the head's width. It is drawn in the hair's own
// colour, lit along its outer side and darker toward its inner edge and tip
// as the hair on the head is.
void DrawTwinTails(const Bust& b, const CharacterLook& k, float hx, float hy, float headW, int detail) {
    Canvas& c = b.c;
    const float v0 = hy - 0.06f, v1 = hy + 0.5f;
    auto middle = [](float t) { return 0.8f + 0.45f * Smooth(0.5f, 0.8f, t) - 0.1f * Smooth(0.8f, 1.0f, t); };
    auto half = [](float t) { return (0.2f + 0.06f * std::sin(kPi * t)) * (1 - Smooth(0.6f, 1.0f, t)) + 0.01f; };
    const Rgb hairDark = Lighten(k.hair, -0.3f), hairLight = Lighten(k.hair, 0.3f);
    for (int side = -1; side <= 1; side += 2) {
        constexpr int kSteps = 40;
        std::vector<float> outer, inner;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = float(i) / kSteps, v = v0 + (v1 - v0) * t;
            outer.insert(outer.end(), {b.X(hx + side * headW * (middle(t) + half(t))), b.Y(v)});
            inner.insert(inner.begin(), {b.X(hx + side * headW * (middle(t) - half(t))), b.Y(v)});
        }
        outer.insert(outer.end(), inner.begin(), inner.end());
        Canvas tail(c.W(), c.H());
        tail.FillPolygon(outer, k.hair, 1);
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = tail.At(x, y);
                if (q[3] <= 0) continue;
                const float u = ((x + 0.5f - b.ox) / b.s - hx) * side / headW, v = (y + 0.5f - b.oy) / b.s;
                const float t = Clamp01((v - v0) / (v1 - v0));
                const float across = (u - middle(t)) / half(t);  // -1 inner edge .. 1 outer edge
                Rgb hc = Mix(k.hair, hairLight, 0.3f * std::exp(-std::pow((across - 0.25f) / 0.4f, 2.0f)));
                if (detail >= 1) hc = Mix(hc, hairLight, Clampf(0.1f * std::sin(across * 9 + t * 4), 0, 1));
                hc = Mix(hc, hairDark, Clampf(0.45f * Smooth(0.2f, 1.0f, -across) + 0.2f * Smooth(0.7f, 1.0f, t), 0, 1));
                q[0] = hc.r, q[1] = hc.g, q[2] = hc.b;
            }
        c.Over(tail);
        // The tie where the tail leaves the side hair.
        const float tieT = 0.38f, tieV = v0 + (v1 - v0) * tieT;
        c.Ellipse(b.X(hx + side * headW * middle(tieT)), b.Y(tieV), b.P(headW * (half(tieT) + 0.04f)), b.P(0.018f), k.trim,
                  1);
    }
}

}  // namespace

void DrawBust(Canvas& c, const CharacterLook& look, float ox, float oy, float s, int detail, bool shadow, float ceiling,
              float edge) {
    Bust b{c, ox, oy, s};
    CharacterLook k = look;
    Rgb eyeGlow = Rgb{1.0f, 0.35f, 0.9f};
    if (shadow) {  // a dark violet copy of the character, eyes burning
        Rgb v{0.20f, 0.10f, 0.30f};
        // The person's own colours still show through the violet, so that
        // the shadows of two people differ as the people do.
        auto dark = [&](Rgb x) { return Lighten(Mix(x, v, 0.5f), -0.12f); };
        k.skin = Mix(dark(k.skin), Rgb{0.32f, 0.22f, 0.42f}, 0.4f);
        k.hair = Lighten(Mix(k.hair, v, 0.3f), -0.05f);  // the hair tells the person most
        k.cloth = dark(k.cloth);
        k.trim = dark(k.trim);
        k.accent = dark(k.accent);
        k.metal = dark(k.metal);
        k.eye = eyeGlow;
    }
    Head head = HeadOf(k, s);
    head.ceiling = (ceiling - oy) / s;
    if (edge < 1e8f) head.edge = edge / s;
    head.besideOthers = detail >= 2;
    const float headW = head.headW, headH = head.headH, hx = head.hx, hy = head.hy;
    float sw = (k.female ? 0.33f : 0.38f) + k.bulk * 0.14f;  // half the shoulders' width
    float neckW = 0.045f + k.bulk * 0.03f + (k.female ? -0.005f : 0.005f);
    float shoulderY = 0.70f - k.bulk * 0.02f;
    Rgb hairDark = Lighten(k.hair, -0.3f), hairLight = Lighten(k.hair, 0.3f);
    // ---- hair behind the head and body
    int hs = k.hairStyle;
    bool hooded = k.headgear == HG_HOOD || k.headgear == HG_VEIL;
    if (hooded) {
        Rgb hood = k.headgear == HG_VEIL ? Lighten(k.trim, 0.2f) : Lighten(k.cloth, -0.2f);
        c.FillPolygon(Curve(b, head.besideOthers ? 96 : 48, [&](float t, float& u, float& v) {
                          float a = t * 2 * kPi;
                          u = hx + (headW * 1.55f) * std::sin(a) * (std::cos(a) < 0 ? 1.15f : 1.0f);
                          v = hy - 0.02f - headH * 1.35f * std::cos(a) * (std::cos(a) < 0 ? 1.25f : 1.0f);
                          KeepToFace(head, u, v);
                      }),
                      Lighten(hood, -0.15f), 1);
    }
    if (!hooded && (hs == 0 || hs == 5 || hs == 3 || hs == 9)) {
        float len = hs == 3 || hs == 9 ? 0.0f : 0.32f;
        if (len > 0)
            c.FillPolygon(Curve(b, head.besideOthers ? 80 : 40, [&](float t, float& u, float& v) {
                              float a = t * 2 * kPi, cu = -std::cos(a);
                              float wave = hs == 5 ? 0.012f * std::sin(t * 40) : 0;
                              u = hx + (headW * 1.25f + wave + (cu > 0 ? 0.04f * cu : 0)) * std::sin(a);
                              v = hy - 0.02f + (cu < 0 ? headH * 1.1f : headH * 0.2f + len) * cu;
                              KeepToFace(head, u, v);
                          }),
                          hairDark, 1);
        else {  // ponytail or tied hair hanging behind one side, inside the head's width
            c.Ellipse(b.X(hx + headW * 0.78f), b.Y(hy + 0.10f), b.P(0.05f), b.P(0.16f), hairDark, 1);
            c.Ellipse(b.X(hx + headW * 0.85f), b.Y(hy - 0.08f), b.P(0.03f), b.P(0.03f), k.trim, 1);
        }
    }
    // ---- body and clothes
    DrawClothes(b, k, hx, sw, shoulderY, detail, shadow);
    float collarY = shoulderY - 0.06f;
    if (k.headgear == HG_HOOD_DOWN) {  // a hood thrown back, in folds round the neck: the hair shows
        const Rgb hood = Lighten(k.cloth, -0.2f);
        c.Ellipse(b.X(hx), b.Y(collarY + 0.005f), b.P(headW * 1.3f), b.P(0.05f), Lighten(hood, -0.15f), 1);
        c.Ellipse(b.X(hx), b.Y(collarY + 0.012f), b.P(headW * 1.05f), b.P(0.035f), hood, 1);
    }
    // ---- twin tails: tied low at the sides of the head, they come out of
    // the side hair below the jaw and hang over the shoulders, inside the
    // head's width down to the neck (where a neighbour's face stands beside
    // the figure in a scene) and inside the shoulders below it.
    if (!hooded && hs == 1) DrawTwinTails(b, k, hx, hy, headW, detail);
    // ---- neck and head
    c.FillPolygon({b.X(hx - neckW), b.Y(hy + 0.1f), b.X(hx + neckW), b.Y(hy + 0.1f), b.X(hx + neckW * 1.15f),
                   b.Y(collarY + 0.03f), b.X(hx - neckW * 1.15f), b.Y(collarY + 0.03f)},
                  Lighten(k.skin, -0.15f), 1);
    if (k.outfit == OUT_ROBE || k.outfit == OUT_COAT || k.outfit == OUT_CLOAK)  // collar over the neck
        c.FillPolygon({b.X(hx - neckW * 1.6f), b.Y(collarY - 0.02f), b.X(hx + neckW * 1.6f), b.Y(collarY - 0.02f),
                       b.X(hx + neckW * 1.2f), b.Y(collarY + 0.04f), b.X(hx - neckW * 1.2f), b.Y(collarY + 0.04f)},
                      k.outfit == OUT_CLOAK ? Lighten(k.cloth, -0.35f) : k.trim, 1);
    // Ears.
    for (int side = -1; side <= 1; side += 2)
        c.Ellipse(b.X(hx + side * headW * 0.98f), b.Y(hy + 0.01f), b.P(0.022f), b.P(0.04f), Lighten(k.skin, -0.08f), 1);
    std::vector<float> face = Curve(b, 64, [&](float t, float& u, float& v) { FaceCurve(k, t, hx, hy, headW, headH, u, v); });
    c.FillPolygon(face, k.skin, 1);
    if (detail >= 1) {  // soft shading below the cheekbones and at the side
        if (!shadow && (k.female || k.age == 0) && detail >= 1)
            for (int side = -1; side <= 1; side += 2)
                c.Ellipse(b.X(hx + side * headW * 0.5f), b.Y(hy + 0.065f), b.P(0.03f), b.P(0.015f),
                          Rgb{1, 0.45f, 0.45f}, 0.25f);
    }
    // ---- beard: sideburns down the jaw from the ears, the cheeks bare
    // above a line from the sideburns to below the nose, a moustache over
    // the lips and the beard round the chin, its hair in strands a shade
    // darker than the head's, the lips in a gap of skin.
    if (k.beard) {
        const Rgb beard = Lighten(k.hair, -0.12f), strand = Lighten(k.hair, -0.32f), sheen = Lighten(k.hair, 0.12f);
        const float longer = k.age == 2 ? 1.18f : 1.06f;
        const Mouth m = MouthOf(k, head);
        Canvas layer(c.W(), c.H());
        layer.FillPolygon(Curve(b, 48, [&](float t, float& u, float& v) {
                              FaceCurve(k, 0.25f + t * 0.5f, hx, hy, headW * 1.02f, headH * longer, u, v);
                          }),
                          beard, 1);
        const float nose = hy + 0.062f + (k.age == 2 ? 0.01f : 0);
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = layer.At(x, y);
                if (q[3] <= 0) continue;
                const float u = (x + 0.5f - ox) / s - hx, v = (y + 0.5f - oy) / s, au = std::fabs(u) / headW;
                // (the cheeks' line: at the ears for the sideburns, below the nose in the middle)
                const float cheek = hy + 0.02f + (nose + 0.012f - hy - 0.02f) * (1 - Smooth(0.55f, 0.88f, au));
                float cover = Clamp01((v - cheek) * s * 0.5f + 0.5f);
                // (the lips in their gap, a little wider than the mouth)
                const float du = u / (m.halfWidth + 0.012f), dv = (v - m.y - 0.003f) / 0.011f;
                cover *= Clamp01((std::sqrt(du * du + dv * dv) - 1) * 4);
                q[3] *= cover;
                if (detail >= 1) {
                    const float lines = 0.5f + 0.5f * std::sin(u * (detail >= 2 ? 420.0f : 160.0f) + v * 30);
                    Rgb hc = Mix(beard, strand, 0.45f * lines * lines);
                    hc = Mix(hc, sheen, 0.35f * Smooth(0.35f, 0.0f, au) * Smooth(m.y + 0.02f, m.y + 0.06f, v));
                    q[0] = hc.r, q[1] = hc.g, q[2] = hc.b;
                }
            }
        c.Over(layer);
    }
    // ---- features
    const float er = head.er, ey = head.ey, ex = head.ex;
    Rgb brow = shadow ? Lighten(k.hair, 0.1f) : Lighten(k.hair, -0.25f);
    if (k.age == 2) brow = Mix(brow, Rgb{0.8f, 0.8f, 0.8f}, 0.5f);
    float browW = b.P(0.006f + (k.female ? 0.0f : 0.006f) + k.bulk * 0.004f);
    for (int side = -1; side <= 1; side += 2) {
        float cx = b.X(hx + side * ex), cy = b.Y(ey);
        Eye(b, k, cx, cy, float(side), er, k.eye, detail, shadow);
        if (k.tears && !shadow)  // tears running from the eyes' outer corners
            c.Line(cx + side * er * 0.5f, cy + er * 0.7f, cx + side * er * 1.0f, b.Y(ey + 0.12f), std::max(1.5f, er * 0.5f),
                   Hsl(200, 0.85f, 0.8f), 0.95f);
        if (detail >= 1) {
            float inner = (k.fierce - 0.5f) * 0.05f;  // stern: the inner ends come down
            float lift = (k.cheer - 0.5f) * 0.02f;
            float by = ey - 0.05f - (k.eyeShape == 0 ? 0.01f : 0);
            c.Line(b.X(hx + side * (ex - 0.035f)), b.Y(by + inner - lift), b.X(hx + side * (ex + 0.04f)),
                   b.Y(by - 0.006f - inner * 0.3f), std::max(0.8f, browW), brow, 1);
        }
    }
    // Nose.
    float ny = hy + 0.055f + (k.age == 2 ? 0.01f : 0);
    if (detail >= 1) {
        float nl = (k.female ? 0.025f : 0.04f) + k.bulk * 0.01f;
        c.Line(b.X(hx + 0.004f), b.Y(ny - nl), b.X(hx + 0.012f), b.Y(ny), std::max(0.7f, b.P(0.004f)),
               Lighten(k.skin, -0.3f), 0.6f);
        c.Line(b.X(hx - 0.012f), b.Y(ny + 0.002f), b.X(hx + 0.012f), b.Y(ny + 0.002f), std::max(0.7f, b.P(0.005f)),
               Lighten(k.skin, -0.35f), 0.7f);
    }
    // Mouth: smiling, level or set hard by the character's manner.
    const Mouth mouth = MouthOf(k, head);
    const float my = mouth.y, mw = mouth.halfWidth, curve = mouth.curve;
    Rgb lip = shadow ? Lighten(k.skin, -0.4f) : (k.female ? Hsl(355, 0.5f, 0.5f) : Lighten(k.skin, -0.4f));
    if (detail == 0) {
        c.Line(b.X(hx - mw * 0.7f), b.Y(my), b.X(hx + mw * 0.7f), b.Y(my), std::max(0.6f, b.P(0.006f)), lip, 0.8f);
    } else {
        float px = b.X(hx - mw), py = b.Y(my - curve);
        for (int i = 1; i <= 12; ++i) {
            float t = float(i) / 12 * 2 - 1;
            float nx = b.X(hx + mw * t), nyy = b.Y(my - curve * t * t);
            c.Line(px, py, nx, nyy, std::max(0.8f, b.P(k.female ? 0.008f : 0.006f)), lip, 0.9f);
            px = nx;
            py = nyy;
        }
        if (k.cheer > 0.7f && detail >= 2)  // an open smile
            c.Ellipse(b.X(hx), b.Y(my + 0.006f), b.P(mw * 0.6f), b.P(0.008f), Hsl(355, 0.45f, 0.35f), 0.8f);
        if (k.age == 2 && detail >= 2)
            for (int side = -1; side <= 1; side += 2)
                c.Line(b.X(hx + side * 0.035f), b.Y(ny - 0.005f), b.X(hx + side * (mw + 0.012f)), b.Y(my + 0.01f),
                       b.P(0.003f), Lighten(k.skin, -0.3f), 0.55f);
    }
    if (k.scar && detail >= 1)
        c.Line(b.X(hx - ex - 0.03f), b.Y(ey - 0.06f), b.X(hx - ex + 0.015f), b.Y(ey + 0.06f), b.P(0.005f),
               Hsl(355, 0.4f, 0.55f), 0.85f);
    // ---- hair on top: a cap cut by the style's fringe
    if (!hooded) {
        Canvas cap(c.W(), c.H());
        float capW = headW * 1.14f, capH = headH * (hs == 10 ? 0.9f : 0.95f);
        std::vector<float> cp = Curve(b, head.besideOthers ? 112 : 56, [&](float t, float& u, float& v) {
            float a = t * 2 * kPi, ca = -std::cos(a);
            // (spikes on the crown and the upper sides only: beside the brows and eyes they
            // would stand out past the head's width, over a neighbour's face in a scene)
            float spike = hs == 7 && ca < -0.15f ? 0.035f * std::max(0.0f, std::sin(t * 2 * kPi * 7)) : 0;
            u = hx + (capW + spike) * std::sin(a);
            v = hy - 0.045f + (capH + spike) * ca * (ca < 0 ? 1.0f : 0.9f);
            KeepToFace(head, u, v);
        });
        cap.FillPolygon(cp, k.hair, 1);
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = cap.At(x, y);
                if (q[3] <= 0) continue;
                float u = (x + 0.5f - ox) / s - hx, v = (y + 0.5f - oy) / s;
                float fringe;
                switch (hs) {
                case 2: fringe = hy - 0.04f + 0.01f * std::sin(u * 90); break;            // bob: blunt fringe
                case 3: fringe = hy - 0.07f + u * 0.25f; break;                             // side part
                case 4: fringe = hy - 0.1f + std::fabs(u) * 0.5f; break;                    // bun: swept up
                case 6: fringe = hy - 0.085f + 0.008f * std::sin(u * 120); break;           // short crop
                case 7: fringe = hy - 0.07f + 0.02f * std::fabs(std::sin(u * 60)); break;   // spikes
                case 8: fringe = hy - 0.115f + std::fabs(u) * 0.15f; break;                 // swept back
                case 10: fringe = hy - 0.06f - 0.08f * (1 - std::fabs(u) / capW) ; break;   // receding
                default: fringe = hy - 0.05f + 0.015f * std::sin(u * 70) - std::fabs(u) * 0.05f; break;
                }
                // Hair at the sides always comes down past the temples.
                if (std::fabs(u) > headW * 0.8f && hs != 10) fringe = std::max(fringe, hy + 0.02f);
                if (hs == 0 || hs == 5 || hs == 1) {
                    if (std::fabs(u) > headW * 0.85f) fringe = hy + 0.14f;
                }
                float cov = Clamp01((fringe - v) * s + 0.5f);
                q[3] *= cov;
                if (detail >= 1) {  // strands: a lighter sheen on the crown
                    float sheen = std::exp(-std::pow((v - (hy - 0.13f)) / 0.025f, 2.0f)) * 0.35f;
                    float strand = 0.1f * std::sin(u * (detail >= 2 ? 300.0f : 120.0f));
                    Rgb hc = Mix(k.hair, hairLight, Clampf(sheen + strand, 0, 1));
                    if (v > fringe - 0.02f) hc = Mix(hc, hairDark, 0.3f);
                    q[0] = hc.r;
                    q[1] = hc.g;
                    q[2] = hc.b;
                }
            }
        c.Over(cap);
        if (hs == 4) {  // bun on the crown
            c.Ellipse(b.X(hx), b.Y(hy - headH - 0.03f), b.P(0.06f), b.P(0.05f), k.hair, 1);
            c.Line(b.X(hx - 0.07f), b.Y(hy - headH - 0.05f), b.X(hx + 0.07f), b.Y(hy - headH - 0.01f), b.P(0.008f), k.trim, 1);
        }
        if (hs == 9) c.Ellipse(b.X(hx), b.Y(hy - headH - 0.01f), b.P(0.035f), b.P(0.03f), k.hair, 1);
    }
    // ---- headgear and glasses
    DrawHeadgear(b, k, head, detail, shadow, eyeGlow);
    if (shadow) {  // a violet haze around the copy
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = c.At(x, y);
                if (q[3] <= 0.01f) continue;
                float v = ((y + 0.5f) - oy) / s;
                float glow = Clamp01((v - 0.75f) * 3);
                q[0] = q[0] * (1 - glow) + 0.35f * glow;
                q[1] = q[1] * (1 - glow) + 0.1f * glow;
                q[2] = q[2] * (1 - glow) + 0.45f * glow;
                q[3] *= 1 - 0.7f * glow * glow;
            }
    }
}

}  // namespace figures
}  // namespace contentgen
