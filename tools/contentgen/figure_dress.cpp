// The roster characters' dress: the body in its clothes by outfit, and the
// headgear and glasses over the hair.
#include "figure_kit.h"

namespace contentgen {
namespace figures {

// Paints from the back forward on b.c: the body's outline filled in one colour, soft shading at
// its sides, then the pieces of one outfit laid over them. Places are figure units, with v growing
// downward, and go through b.X, b.Y and b.P to pixels; sw is the half width at the shoulders. A
// detail of 0 leaves out the shading and the small marks. The filled outline is kept in `body`,
// because the shrine and jester outfits use it again.
void DrawClothes(const Bust& b, const CharacterLook& k, float hx, float sw, float shoulderY, int detail, bool shadow) {
    Canvas& c = b.c;
    // The collar pieces start here, 0.03 below the outline's highest point (shoulderY - 0.09 at
    // the middle), so that they begin on the cloth and not above it.
    float collarY = shoulderY - 0.06f;
    std::vector<float> body;
    // How far the shoulders fall at their outer ends: at t = 0 and t = 1 the sine is 0 and the
    // cosine's size is 1, so the outline stands at shoulderY + slope there.
    float slope = k.female ? 0.09f : 0.05f;
    // Twenty-five points run from the left shoulder (a = 0, u = hx - sw) over the neck's foot (a =
    // half of kPi, v = shoulderY - 0.09) to the right one (u = hx + sw).
    for (int i = 0; i <= 24; ++i) {
        float t = float(i) / 24, a = kPi * t;
        float u = hx - sw * std::cos(a);
        float v = shoulderY + slope * std::pow(std::fabs(std::cos(a)), 1.5f) - 0.09f * std::sin(a);
        body.push_back(b.X(u));
        body.push_back(b.Y(v));
    }
    // Closes the outline by the lower right corner and then the lower left. The order matters: the
    // points go once round the body, and swapping the two corners would make the sides cross.
    body.insert(body.end(), {b.X(hx + sw + 0.03f), b.Y(1.02f), b.X(hx - sw - 0.03f), b.Y(1.02f)});
    // The base colour of the body, also used by the shading and the armour's plates. Pieces that
    // must stay cloth whatever the base is, such as the wrap and strap of OUT_BARE, take k.cloth
    // instead.
    Rgb clothCol = k.outfit == OUT_ARMOUR ? Mix(k.metal, k.cloth, 0.25f) : k.cloth;
    if (k.outfit == OUT_BARE) clothCol = Lighten(k.skin, -0.08f);
    c.FillPolygon(body, clothCol, 1);
    if (detail >= 1) {  // shading on the sides
        c.Ellipse(b.X(hx - sw * 0.85f), b.Y(0.95f), b.P(sw * 0.3f), b.P(0.2f), Lighten(clothCol, -0.35f), 0.35f);
        c.Ellipse(b.X(hx + sw * 0.85f), b.Y(0.95f), b.P(sw * 0.3f), b.P(0.2f), Lighten(clothCol, -0.35f), 0.35f);
    }
    switch (k.outfit) {
    case OUT_ROBE:
    case OUT_SHRINE: {  // wide collar crossing at the chest
        Rgb band = k.outfit == OUT_SHRINE ? Rgb{0.95f, 0.94f, 0.92f} : k.trim;
        // A shadow figure takes its bands from the look's trim, and the shrine body below from
        // clothCol, in place of the fixed near-whites, which would stand out as bright cloth.
        if (shadow) band = k.trim;
        // Repaints the whole body, so it has to come before the bands or it would cover them.
        if (k.outfit == OUT_SHRINE) c.FillPolygon(body, shadow ? clothCol : Rgb{0.93f, 0.92f, 0.90f}, 1);
        c.FillPolygon({b.X(hx - 0.12f), b.Y(collarY), b.X(hx - 0.06f), b.Y(collarY), b.X(hx + 0.04f), b.Y(1.02f),
                       b.X(hx - 0.04f), b.Y(1.02f)},
                      band, 1);
        // Drawn second, so this band from the right shoulder lies over the one from the left. It
        // also ends higher, at v 0.86 to 0.9, while the other runs on down to 1.02.
        c.FillPolygon({b.X(hx + 0.12f), b.Y(collarY), b.X(hx + 0.06f), b.Y(collarY), b.X(hx - 0.02f), b.Y(0.9f),
                       b.X(hx - 0.08f), b.Y(0.86f)},
                      band, 1);
        // The red lower garment goes on last and covers the foot of the long band. Its lower
        // corners are the body's own, 0.03 beyond sw, so no strip of the body shows beside it.
        if (k.outfit == OUT_SHRINE)
            c.FillPolygon({b.X(hx - sw), b.Y(0.92f), b.X(hx + sw), b.Y(0.92f), b.X(hx + sw + 0.03f), b.Y(1.02f),
                           b.X(hx - sw - 0.03f), b.Y(1.02f)},
                          shadow ? k.cloth : Hsl(355, 0.7f, 0.45f), 1);
        break;
    }
    case OUT_CLOAK:
        c.FillPolygon({b.X(hx - 0.16f), b.Y(collarY - 0.02f), b.X(hx + 0.16f), b.Y(collarY - 0.02f),
                       b.X(hx + 0.05f), b.Y(0.86f), b.X(hx - 0.05f), b.Y(0.86f)},
                      Lighten(k.cloth, -0.35f), 1);
        // The clasp lies over the lower end of the dark opening, which runs down to v 0.86, and so
        // has to follow it.
        c.Ellipse(b.X(hx), b.Y(0.83f), b.P(0.025f), b.P(0.025f), k.trim, 1);
        break;
    case OUT_ARMOUR:
        for (int side = -1; side <= 1; side += 2) {  // pauldrons
            float px = hx + side * (sw - 0.05f);
            // Two ellipses make one plate: a dark one, and a lighter one 0.02 higher and 0.01
            // nearer the middle. Both widen by the same bulk * 0.03, so the dark rim keeps its
            // width: at bulk 1 the half widths are 0.13 and 0.115, at bulk 0 they are 0.10 and
            // 0.085.
            c.Ellipse(b.X(px), b.Y(shoulderY + 0.02f), b.P(0.10f + k.bulk * 0.03f), b.P(0.07f), Lighten(clothCol, -0.2f), 1);
            c.Ellipse(b.X(px - side * 0.01f), b.Y(shoulderY + 0.0f), b.P(0.085f + k.bulk * 0.03f), b.P(0.055f),
                      Lighten(clothCol, 0.15f), 1);
            if (detail >= 1)
                c.Ellipse(b.X(px - side * 0.03f), b.Y(shoulderY - 0.015f), b.P(0.03f), b.P(0.015f), Rgb{1, 1, 1}, 0.5f);
        }
        // The breastplate follows the pauldrons and covers them where they meet. It narrows to a
        // point at v 1.0, and the two trim lines, its seam and crossbar, are drawn on it
        // afterwards.
        c.FillPolygon({b.X(hx - 0.1f), b.Y(collarY + 0.02f), b.X(hx + 0.1f), b.Y(collarY + 0.02f), b.X(hx + 0.07f),
                       b.Y(0.95f), b.X(hx), b.Y(1.0f), b.X(hx - 0.07f), b.Y(0.95f)},
                      Lighten(clothCol, 0.08f), 1);
        c.Line(b.X(hx), b.Y(collarY + 0.05f), b.X(hx), b.Y(0.97f), b.P(0.012f), k.trim, 0.9f);
        c.Line(b.X(hx - 0.06f), b.Y(0.84f), b.X(hx + 0.06f), b.Y(0.84f), b.P(0.012f), k.trim, 0.9f);
        break;
    case OUT_WORK:
        c.FillPolygon({b.X(hx - 0.11f), b.Y(0.8f), b.X(hx + 0.11f), b.Y(0.8f), b.X(hx + 0.13f), b.Y(1.02f),
                       b.X(hx - 0.13f), b.Y(1.02f)},
                      Lighten(k.accent, -0.2f), 1);
        // The straps start on the apron's upper edge at v 0.8, 0.01 inside its corners, and spread
        // to 0.16 either side at the collar.
        for (int side = -1; side <= 1; side += 2)
            c.Line(b.X(hx + side * 0.1f), b.Y(0.8f), b.X(hx + side * 0.16f), b.Y(collarY), b.P(0.012f),
                   Lighten(k.accent, -0.35f), 1);
        break;
    case OUT_JESTER: {
        Rgb half = Lighten(k.trim, -0.1f);  // motley: the trim's colour against the dark half
        std::vector<float> right;
        // `body` holds x and y in turn, hence the steps of two. The points at or right of the
        // middle keep their order: the arc's right half from the neck outward, then the lower
        // right corner.
        for (size_t i = 0; i < body.size(); i += 2)
            if (body[i] >= b.X(hx)) right.insert(right.end(), {body[i], body[i + 1]});
        // Closes the half along the middle line, up from the lower edge to the arc's highest
        // point. The 1.02 and 0.09 must match those that built `body`, or the coloured half would
        // leave its outline.
        right.insert(right.end(), {b.X(hx), b.Y(1.02f), b.X(hx), b.Y(shoulderY - 0.09f)});
        c.FillPolygon(right, half, 1);
        for (int i = 0; i < 5; ++i) {
            float u = hx - 0.15f + i * 0.075f;
            c.FillPolygon({b.X(u), b.Y(collarY), b.X(u + 0.075f), b.Y(collarY), b.X(u + 0.0375f), b.Y(collarY + 0.07f)},
                          i % 2 ? k.trim : Rgb{0.95f, 0.95f, 0.95f}, 1);
        }
        break;
    }
    case OUT_LEATHER:
        c.Line(b.X(hx - sw * 0.7f), b.Y(shoulderY - 0.02f), b.X(hx + sw * 0.5f), b.Y(1.02f), b.P(0.03f),
               Lighten(k.cloth, -0.45f), 1);
        if (detail >= 1)
            c.Ellipse(b.X(hx - sw * 0.1f), b.Y(0.85f), b.P(0.018f), b.P(0.018f), k.trim, 1);
        break;
    case OUT_COAT:
        c.FillPolygon({b.X(hx - 0.09f), b.Y(collarY - 0.01f), b.X(hx + 0.09f), b.Y(collarY - 0.01f), b.X(hx),
                       b.Y(0.88f)},
                      Rgb{0.92f, 0.9f, 0.86f}, 1);
        // The lapels come after the pale shirt front and cover its slanting sides, so that only a
        // narrow wedge of it shows.
        for (int side = -1; side <= 1; side += 2)
            c.FillPolygon({b.X(hx + side * 0.09f), b.Y(collarY - 0.03f), b.X(hx + side * 0.17f), b.Y(collarY + 0.02f),
                           b.X(hx + side * 0.02f), b.Y(0.93f)},
                          Lighten(k.cloth, -0.25f), 1);
        // The detail test stands in the loop's condition, so a small bust draws no buttons at all.
        // Otherwise there are three, at v 0.88, 0.925 and 0.97, set 0.05 to the right of the
        // middle.
        for (int i = 0; i < 3 && detail >= 1; ++i)
            c.Ellipse(b.X(hx + 0.05f), b.Y(0.88f + i * 0.045f), b.P(0.01f), b.P(0.01f), k.trim, 1);
        break;
    case OUT_BARE:
        for (int side = -1; side <= 1; side += 2)  // a strap across and the chest's shading
            c.Ellipse(b.X(hx + side * 0.1f), b.Y(0.84f), b.P(0.09f), b.P(0.05f), Lighten(k.skin, -0.18f), 0.35f);
        if (k.female)  // a fighter's wrap over the chest
            c.FillPolygon({b.X(hx - sw * 0.75f), b.Y(0.8f), b.X(hx + sw * 0.75f), b.Y(0.8f), b.X(hx + sw * 0.8f), b.Y(1.02f),
                           b.X(hx - sw * 0.8f), b.Y(1.02f)},
                          k.cloth, 1);
        // Drawn after the shading and the wrap, so that the strap crosses over both.
        c.Line(b.X(hx - sw * 0.8f), b.Y(shoulderY), b.X(hx + sw * 0.6f), b.Y(1.02f), b.P(0.04f), Lighten(k.cloth, -0.2f), 1);
        break;
    case OUT_DANCER:
        // Bares the shoulders by painting skin over the cloth already filled in; the cloth left
        // below v 0.82 is the garment. The trim line at 0.83 then covers the edge between the two.
        c.FillPolygon({b.X(hx - sw * 0.8f), b.Y(shoulderY + 0.02f), b.X(hx + sw * 0.8f), b.Y(shoulderY + 0.02f),
                       b.X(hx + sw * 0.6f), b.Y(0.82f), b.X(hx - sw * 0.6f), b.Y(0.82f)},
                      Lighten(k.skin, -0.05f), 1);
        c.Line(b.X(hx - sw * 0.8f), b.Y(0.83f), b.X(hx + sw * 0.8f), b.Y(0.83f), b.P(0.02f), k.trim, 1);
        break;
    default:  // tunic: a round neck with its trim
        // The trim shows only where the darker opening leaves it free. Both ellipses reach up to
        // collarY - 0.02, but the trim goes down to collarY + 0.08 and the opening to collarY +
        // 0.06: a band 0.02 wide at the bottom and sides that runs out at the top.
        c.Ellipse(b.X(hx), b.Y(collarY + 0.03f), b.P(0.11f), b.P(0.05f), k.trim, 1);
        c.Ellipse(b.X(hx), b.Y(collarY + 0.02f), b.P(0.09f), b.P(0.04f), Lighten(k.cloth, -0.2f), 1);
        break;
    }
}

// How much of a hat's crown, rising `full` above its foot at v, stands
// below the ceiling (the whole of it on an open canvas): a portrait whose
// card cuts it lower draws the crown lower, never cut through.
float CrownRise(const Head& h, float foot, float full) { return std::clamp((foot - h.ceiling) / full, 0.0f, 1.0f); }

// Draws the one piece k.headgear names, then the glasses, which go with any headgear. Hats and
// bands are placed from `top`, the head's upper end; hood, helm and bandana from its middle hy;
// mask and glasses from the eyes. What could leave the room given is held in by h.ceiling above,
// by h.edge on the right and by KeepToFace beside the face. `shadow` and eyeGlow matter to the
// mask alone.
void DrawHeadgear(const Bust& b, const CharacterLook& k, const Head& h, int detail, bool shadow, Rgb eyeGlow) {
    Canvas& c = b.c;
    const float hx = h.hx, hy = h.hy, headW = h.headW, headH = h.headH, ex = h.ex, ey = h.ey, er = h.er;
    const float ox = b.ox, oy = b.oy, s = b.s;
    float top = hy - headH;
    // What is worn to one side goes to the right, or to the left where the
    // right is bounded (side -1); a brim reaching farther than the bound on
    // the right is drawn that much farther on the left instead.
    const float aside = h.Edged() ? -1.0f : 1.0f;
    // The left side gains half of what the right loses. With half 0.40 and an edge of 0.30, right
    // is 0.30 and left 0.45: an ellipse of half width 0.375 whose middle lies 0.075 left of hx.
    // Without a bound both are `half` and the brim is centred.
    auto brim = [&](float half, float v, float thick, Rgb col) {
        const float right = std::min(half, h.edge), left = half + (half - right) * 0.5f;
        c.Ellipse(b.X(hx + (right - left) / 2), b.Y(v), b.P((right + left) / 2), b.P(thick), col, 1);
    };
    switch (k.headgear) {
    case HG_WITCH_HAT: {
        Rgb hat = Lighten(k.cloth, -0.2f);
        brim(headW * 2.1f, top + 0.04f, 0.035f, hat);
        // The share of the cone's 0.29 that fits. With its foot at v 0.20 and the ceiling at 0.05
        // it is 0.15 / 0.29, about 0.52, and the bent cone is drawn; on an open canvas it is 1.
        const float rise = CrownRise(h, top + kCrownFoot, kWitchConeRise);
        // w carries the sign of `aside`. The cone's foot reaches as far either way and does not
        // change with it, while the bends and the tip go over to the left when w is negative.
        const float w = headW * aside, foot = top + kCrownFoot;
        // The small tolerance keeps the upright cone when it lacks less than a hundredth of its
        // height. Its points are scaled by `rise` too, so the tip still keeps to the ceiling.
        if (rise > 0.99f) {
            c.FillPolygon({b.X(hx - w * 1.0f), b.Y(top + 0.04f), b.X(hx + w * 1.0f), b.Y(top + 0.04f),
                           b.X(hx + w * 0.3f), b.Y(top + 0.04f - 0.18f * rise), b.X(hx + w * 1.4f),
                           b.Y(foot - kWitchConeRise * rise), b.X(hx - w * 0.2f), b.Y(top + 0.04f - 0.2f * rise)},
                          hat, 1);
        } else {
            // (a cone with no room to stand bends over at the height there is,
            // its tip hanging out to the side: still a witch's hat; however
            // low, never above the ceiling)
            const float up = std::min(std::max(kWitchConeRise * rise, 0.07f), std::max(0.0f, foot - h.ceiling));
            // The bend's highest point is foot - up. For a foot at 0.20 and a ceiling at 0.16 the
            // least height of 0.07 is cut to the 0.04 there is, and with no room at all `up` is 0
            // and the cone lies flat on the brim. The hanging tip, at a quarter of `up`, stays
            // below the bend.
            c.FillPolygon({b.X(hx - w * 1.0f), b.Y(top + 0.04f), b.X(hx + w * 1.0f), b.Y(top + 0.04f),
                           b.X(hx + w * 0.55f), b.Y(foot - up * 0.7f), b.X(hx + w * 1.6f), b.Y(foot - up * 0.25f),
                           b.X(hx + w * 1.45f), b.Y(foot - up * 0.62f), b.X(hx + w * 0.55f), b.Y(foot - up),
                           b.X(hx - w * 0.3f), b.Y(foot - up * 0.85f)},
                          hat, 1);
        }
        c.Line(b.X(hx - headW * 0.95f), b.Y(top + 0.015f), b.X(hx + headW * 0.95f), b.Y(top + 0.015f), b.P(0.02f), k.trim, 1);
        break;
    }
    case HG_ORNAMENT:
        c.Ellipse(b.X(hx + headW * 0.8f), b.Y(top + 0.05f), b.P(0.035f), b.P(0.035f), Hsl(355, 0.7f, 0.5f), 1);
        // The cord starts 0.03 below the knob's middle, inside its radius of 0.035, so no gap
        // opens between them.
        c.Line(b.X(hx + headW * 0.8f), b.Y(top + 0.08f), b.X(hx + headW * 0.9f), b.Y(top + 0.18f), b.P(0.008f), kGold, 1);
        c.Ellipse(b.X(hx + headW * 0.9f), b.Y(top + 0.19f), b.P(0.012f), b.P(0.012f), kGold, 1);
        break;
    case HG_CIRCLET:
        c.Line(b.X(hx - headW * 1.02f), b.Y(top + 0.085f), b.X(hx + headW * 1.02f), b.Y(top + 0.085f), b.P(0.012f), kGold, 1);
        c.Ellipse(b.X(hx), b.Y(top + 0.082f), b.P(0.018f), b.P(0.022f), k.accent, 1);
        break;
    case HG_VEIL:
    case HG_HOOD: {
        Rgb hood = k.headgear == HG_VEIL ? Lighten(k.trim, 0.2f) : Lighten(k.cloth, -0.2f);
        // The hood's rim framing the face.
        Canvas rim(c.W(), c.H());
        // The hood is drawn on a canvas of its own, because the opening for the face is cut from
        // its alpha; cutting it on c would take the face away too. Beside other portraits the
        // outline gets twice the points, to follow the bends KeepToFace puts in it.
        rim.FillPolygon(Curve(b, h.besideOthers ? 96 : 48, [&](float t, float& u, float& v) {
                            float a = t * 2 * kPi;
                            u = hx + (headW * 1.45f) * std::sin(a);
                            v = hy - 0.01f - headH * 1.3f * std::cos(a);
                            KeepToFace(h, u, v);
                        }),
                        hood, 1);
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = rim.At(x, y);
                if (q[3] <= 0) continue;
                // Takes the pixel's middle back to figure units and measures it against the
                // opening, an ellipse a little larger than the head and 0.03 below its middle: d
                // is below 1 inside it, 1 on its edge and above 1 outside.
                float u = ((x + 0.5f - ox) / s - hx) / (headW * 1.05f), v = ((y + 0.5f - oy) / s - hy - 0.03f) / (headH * 1.05f);
                float d = std::sqrt(u * u + v * v);
                // Fades the hood in across the opening's edge: clear where (d - 1) * s is -5 or
                // less, half at the edge, whole from 5. With s = 200 that is d from 0.975 to
                // 1.025. As d is a share of the head's size, the factor s keeps the fade about as
                // many pixels wide on a bust of any size.
                q[3] *= Clamp01((d - 1) * s * 0.1f + 0.5f) ;
            }
        c.Over(rim);
        break;
    }
    case HG_HELM: {
        Rgb metal = k.metal;
        // Half an ellipse from the left side over the top to the right. The polygon closes itself
        // with a nearly level edge, and the rim line is drawn over that.
        c.FillPolygon(Curve(b, 40, [&](float t, float& u, float& v) {
                          float a = (t - 0.5f) * kPi;  // upper half only
                          u = hx + headW * 1.18f * std::sin(a);
                          v = hy - 0.03f - headH * 1.08f * std::cos(a);
                          KeepToFace(h, u, v);
                      }),
                      metal, 1);
        // The rim is a straight line that does not pass through KeepToFace, so beside other
        // portraits its half width is limited here, 0.01 inside the reach.
        const float rimW = h.besideOthers ? std::min(headW * 1.15f, SideReach(h) - 0.01f) : headW * 1.15f;
        c.Line(b.X(hx - rimW), b.Y(hy - 0.035f), b.X(hx + rimW), b.Y(hy - 0.035f), b.P(0.02f), Lighten(metal, -0.3f), 1);
        c.Line(b.X(hx), b.Y(top - 0.02f), b.X(hx), b.Y(hy - 0.04f), b.P(0.015f), k.trim, 1);
        if (k.plume)  // a crest sweeping back over the helmet
            c.FillPolygon({b.X(hx - 0.02f * aside), b.Y(top - 0.01f), b.X(hx + 0.16f * aside), b.Y(top - 0.07f),
                           b.X(hx + 0.2f * aside), b.Y(top + 0.06f), b.X(hx + 0.03f * aside), b.Y(top + 0.03f)},
                          Mix(k.trim, Hsl(355, 0.7f, 0.45f), 0.6f), 1);
        if (k.hornedHelm) {  // horns rising from the helmet's sides, above the faces' height
            // Both horns take the shortened tip, though only the right is bounded, so the helmet
            // stays even. With headW 0.2 the tip lies 0.33 out; an edge of 0.28 brings it to 0.27
            // on either side.
            const float tip = std::min(headW * 1.65f, h.edge - 0.01f);
            for (int side = -1; side <= 1; side += 2)
                c.FillPolygon({b.X(hx + side * headW * 0.85f), b.Y(hy - 0.17f), b.X(hx + side * headW * 1.0f), b.Y(hy - 0.1f),
                               b.X(hx + side * tip), b.Y(top - 0.12f)},
                              Rgb{0.93f, 0.9f, 0.8f}, 1);
        }
        if (detail >= 1)
            c.Ellipse(b.X(hx - headW * 0.5f), b.Y(top + 0.04f), b.P(0.04f), b.P(0.02f), Rgb{1, 1, 1}, 0.4f);
        break;
    }
    // Worn pushed up on the brow: the lenses are placed from the head's top and a fixed 0.055 from
    // the middle, not from ex and ey, and leave the eyes free.
    case HG_GOGGLES:
        for (int side = -1; side <= 1; side += 2) {
            c.Ellipse(b.X(hx + side * 0.055f), b.Y(top + 0.06f), b.P(0.04f), b.P(0.032f), Rgb{0.35f, 0.25f, 0.15f}, 1);
            c.Ellipse(b.X(hx + side * 0.055f), b.Y(top + 0.06f), b.P(0.03f), b.P(0.023f), Hsl(190, 0.6f, 0.6f), 1);
        }
        c.Line(b.X(hx - headW * 1.05f), b.Y(top + 0.07f), b.X(hx + headW * 1.05f), b.Y(top + 0.07f), b.P(0.01f),
               Rgb{0.3f, 0.22f, 0.14f}, 1);
        break;
    case HG_MASK:
        c.FillPolygon({b.X(hx - headW * 0.95f), b.Y(ey - 0.04f), b.X(hx + headW * 0.95f), b.Y(ey - 0.04f),
                       b.X(hx + headW * 0.8f), b.Y(ey + 0.035f), b.X(hx), b.Y(ey + 0.02f), b.X(hx - headW * 0.8f),
                       b.Y(ey + 0.035f)},
                      Mix(k.accent, Rgb{0.1f, 0.1f, 0.1f}, 0.3f), 0.92f);
        // The mask has just covered the eyes, so they are put back as small spots at the same
        // places, in the glow for a shadow figure.
        for (int side = -1; side <= 1; side += 2)
            c.Ellipse(b.X(hx + side * ex), b.Y(ey), b.P(0.02f), b.P(0.014f), shadow ? eyeGlow : k.eye, 1);
        break;
    case HG_JESTER:
        // The right horn shrinks as a whole until its bell, of radius 0.02, just touches the
        // bound. With headW 0.2 and an edge of 0.32 the factor is 0.30 / 0.40 = 0.75: w is 0.15,
        // the tip lies at 0.30 and the bell ends at 0.32. The left horn keeps its size.
        for (int side = -1; side <= 1; side += 2) {
            // (the right horn of the cap bends in to the bound)
            const float w = headW * (side > 0 ? std::min(1.0f, (h.edge - 0.02f) / (headW * 2.0f)) : 1.0f);
            c.FillPolygon({b.X(hx), b.Y(top + 0.03f), b.X(hx + side * w * 1.1f), b.Y(top + 0.07f),
                           b.X(hx + side * w * 2.0f), b.Y(top + 0.12f), b.X(hx + side * w * 0.9f), b.Y(top - 0.09f)},
                          side < 0 ? k.cloth : k.accent, 1);
            c.Ellipse(b.X(hx + side * w * 2.0f), b.Y(top + 0.12f), b.P(0.02f), b.P(0.02f), kGold, 1);
        }
        break;
    case HG_BANDANA:
        // Built like the helm's dome but closer to the head and with its lower edge 0.06 above hy,
        // which leaves the brow free. The points are doubled beside other portraits, as for the
        // hood.
        c.FillPolygon(Curve(b, h.besideOthers ? 60 : 30, [&](float t, float& u, float& v) {
                          float a = (t - 0.5f) * kPi;
                          u = hx + headW * 1.15f * std::sin(a);
                          v = hy - 0.06f - headH * 1.0f * std::cos(a);
                          KeepToFace(h, u, v);
                      }),
                      Lighten(k.accent, -0.15f), 1);
        // its knot's ends fly up and back, above the faces' height
        c.FillPolygon({b.X(hx + aside * headW * 1.0f), b.Y(hy - 0.13f), b.X(hx + aside * headW * 1.65f), b.Y(hy - 0.2f),
                       b.X(hx + aside * headW * 1.45f), b.Y(hy - 0.1f)},
                      Lighten(k.accent, -0.15f), 1);
        break;
    case HG_BRIM_HAT: {
        Rgb hat = Lighten(k.cloth, -0.3f);
        brim(headW * 1.75f, top + 0.035f, 0.03f, hat);
        // The crown's upper edge: 0.12 above its foot where there is room, else at the ceiling. A
        // foot at 0.20 under a ceiling of 0.14 gives half the rise, so 0.14. With no room it falls
        // to the foot, and brim and band alone make the hat.
        const float crown = top + kCrownFoot - kBrimCrownRise * CrownRise(h, top + kCrownFoot, kBrimCrownRise);
        c.FillPolygon({b.X(hx - headW * 0.95f), b.Y(top + 0.04f), b.X(hx + headW * 0.95f), b.Y(top + 0.04f),
                       b.X(hx + headW * 0.8f), b.Y(crown), b.X(hx - headW * 0.8f), b.Y(crown)},
                      hat, 1);
        c.Line(b.X(hx - headW * 0.92f), b.Y(top + 0.01f), b.X(hx + headW * 0.92f), b.Y(top + 0.01f), b.P(0.018f), k.trim, 1);
        break;
    }
    case HG_HEADBAND:
        // Only the hue comes from the element; saturation and lightness are fixed, so that the
        // band stays vivid for a dull or dark element too. The table is indexed directly, without
        // the clamp of ElementColour, so k.element must lie in 0 to 8.
        c.Line(b.X(hx - headW * 1.05f), b.Y(top + 0.075f), b.X(hx + headW * 1.05f), b.Y(top + 0.075f), b.P(0.022f),
               Hsl(kElementTones[k.element].hue, 0.7f, 0.45f), 1);
        c.Line(b.X(hx + aside * headW * 1.0f), b.Y(top + 0.075f), b.X(hx + aside * headW * 1.55f), b.Y(top + 0.02f),
               b.P(0.014f), Hsl(kElementTones[k.element].hue, 0.7f, 0.45f), 1);
        break;
    case HG_FLOWER:
        // Petals a fifth of a turn apart, their middles about 0.026 from one another and 0.018 in
        // radius, so neighbours overlap. The gap of 0.004 they leave at the centre is covered by
        // the gold dot drawn after them.
        for (int i = 0; i < 5; ++i) {
            float a = i * 2 * kPi / 5;
            c.Ellipse(b.X(hx - headW * 0.75f + 0.022f * std::cos(a)), b.Y(top + 0.06f + 0.022f * std::sin(a)), b.P(0.018f),
                      b.P(0.018f), Hsl(330, 0.6f, 0.78f), 1);
        }
        c.Ellipse(b.X(hx - headW * 0.75f), b.Y(top + 0.06f), b.P(0.012f), b.P(0.012f), kGold, 1);
        break;
    case HG_RIBBON:
        // Two triangles that meet in one point, the bow's knot; side turns the second into the
        // first's mirror image.
        for (int side = -1; side <= 1; side += 2)
            c.FillPolygon({b.X(hx + headW * 0.6f), b.Y(top + 0.02f), b.X(hx + headW * 0.6f + side * 0.07f), b.Y(top - 0.03f),
                           b.X(hx + headW * 0.6f + side * 0.07f), b.Y(top + 0.06f)},
                          k.accent, 1);
        break;
    // HG_NONE and HG_HOOD_DOWN come here: nothing is laid over the hair for them.
    default:
        break;
    }
    if (k.glasses && detail >= 1)
        for (int side = -1; side <= 1; side += 2) {
            float cx = b.X(hx + side * ex), cy = b.Y(ey);
            for (int i = 0; i < 32; ++i) {
                float a0 = i * 2 * kPi / 32, a1 = (i + 1) * 2 * kPi / 32;
                // er is in pixels already, unlike the head's other measures, so it is added to cx
                // and cy without b.P. At 1.7 radii the lens clears the eye's half width of 1.35
                // (kEyeHalfWidth).
                float rx = er * 1.7f, ry = er * 1.3f;
                // The ring is 32 short chords. Their width never falls below 0.8 pixel, which
                // would happen where s is under 160, so that the wire does not fade away on a
                // small bust.
                c.Line(cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1),
                       std::max(0.8f, b.P(0.005f)), kGold, 0.95f);
            }
            // The bridge is drawn once, on the left lens's turn, from that lens's inner edge to
            // the right one's.
            if (side < 0) c.Line(cx + er * 1.7f, cy, b.X(hx + ex) - er * 1.7f, cy, std::max(0.8f, b.P(0.004f)), kGold, 0.95f);
        }
}

}  // namespace figures
}  // namespace contentgen
