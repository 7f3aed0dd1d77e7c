// The oni of the dark and of shadows: an oni of shadows rising to the waist
// out of the pool of its own shadow spread wide over the ground, its long
// arms reaching out of it; an oni of the dark whose legs are lost in a
// column of darkness swirling down to the ground, wisps of it curling up
// about its shoulders. Each stands on y = base, centred on cx, of height
// about H, and gives the centre and radius of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

// The oni's body drawn on a layer of its own standing on base, faded out
// below the line y = fade (over a band of soft rows) so that it rises out
// of what is drawn there.
Canvas OniFadingBelow(Ctx& k, float base, float fade, float band) {
    Canvas body(k.L.W(), k.L.H());
    const LayerNoted noted(body);
    Ctx oni{body, k.rng, k.pal, k.cx, base, k.H, k.tier, k.boss, k.races, k.crest, k.held, k.marks};
    oni.element = k.element, oni.trait = k.trait, oni.person = k.person;
    DrawFighterWith(oni, true, NamedWeapon(k), false);
    for (int y = std::max(0, int(fade)); y < body.H(); ++y) {
        const float keep = 1 - Smooth(fade, fade + band, float(y));
        for (int x = 0; x < body.W(); ++x) body.At(x, y)[3] *= keep;
    }
    return body;
}

void DrawShadowOni(Ctx& k, float& hy, float& hr) {
    const float H = k.H, sunk = H * 0.3f, pool = k.base - H * 0.05f;
    const Rgb shade = Lighten(Mix(k.pal.body, Rgb{0.08f, 0.06f, 0.12f}, 0.7f), -0.1f);
    // The pool of shadow, wide and ragged, shadow reaching out of it over the ground.
    std::vector<float> p;
    for (int i = 0; i <= 48; ++i) {
        const float a = 2 * kPi * i / 48, rag = 1 + 0.12f * std::sin(a * 7 + 1.3f) + 0.08f * std::sin(a * 13);
        p.insert(p.end(), {k.cx + std::cos(a) * H * 0.5f * rag, pool + std::sin(a) * H * 0.07f * rag});
    }
    Shape(k.L, p, shade, 0.95f);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 2; ++i) {
            const float x0 = k.cx + side * H * (0.3f + 0.12f * i), x1 = x0 + side * H * (0.22f - 0.06f * i);
            Limb(k.L, x0, pool + H * 0.01f * i, x1, pool + H * (0.03f - 0.02f * i), H * 0.03f, H * 0.006f, shade);
        }
    // The oni rising out of it to the waist.
    k.L.Over(OniFadingBelow(k, k.base + sunk, pool - H * 0.06f, H * 0.06f));
    // The pool's near lip over the oni's waist.
    Shape(k.L, {k.cx - H * 0.36f, pool - H * 0.005f, k.cx, pool - H * 0.035f, k.cx + H * 0.36f, pool - H * 0.005f, k.cx + H * 0.3f,
                pool + H * 0.05f, k.cx - H * 0.3f, pool + H * 0.05f},
          Lighten(shade, 0.06f), 0.9f);
    hr = H * 0.1f;
    hy = k.base + sunk - H * 0.79f;
}

void DrawDarkOni(Ctx& k, float& hy, float& hr) {
    const float H = k.H, waist = k.base - H * 0.42f;
    const Rgb dark = Mix(k.pal.body, Rgb{0.04f, 0.03f, 0.07f}, 0.85f);
    // The column of darkness: a swirl of puffs, narrowing down from the
    // waist and spreading over the ground, curls leaving it on both sides.
    for (int i = 0; i < 24; ++i) {
        const float t = i / 23.f, y = waist + t * (k.base - waist - H * 0.04f);
        const float half = H * (0.12f - 0.06f * std::sin(t * kPi) + 0.14f * t * t);
        const float x = k.cx + half * 0.7f * std::sin(i * 2.4f) + H * 0.04f * std::sin(t * 5 + 0.7f);
        const float r = H * (0.045f + 0.025f * float(i % 3)) + half * 0.3f;
        Ball(k.L, x, y, r, r * 0.8f, Lighten(dark, 0.05f * float(i % 4) - 0.05f), 0.92f);
    }
    for (int side = -1; side <= 1; side += 2) {
        float px = k.cx + side * H * 0.18f, py = k.base - H * 0.04f;
        for (int i = 1; i <= 8; ++i) {  // a curl of darkness out over the ground
            const float t = i / 8.f, nx = k.cx + side * H * (0.18f + 0.26f * t), ny = k.base - H * (0.04f + 0.12f * std::sin(t * kPi));
            Limb(k.L, px, py, nx, ny, H * 0.03f * (1.2f - t), H * 0.03f * (1.1f - t), dark);
            px = nx, py = ny;
        }
    }
    // Wisps of it rising behind the shoulders.
    for (int side = -1; side <= 1; side += 2) {
        float px = k.cx + side * H * 0.2f, py = k.base - H * 0.68f;
        for (int i = 1; i <= 8; ++i) {
            const float t = i / 8.f, nx = px + side * H * 0.03f * std::cos(t * 6), ny = k.base - H * (0.68f + 0.3f * t);
            Limb(k.L, px, py, nx, ny, H * 0.035f * (1.1f - t), H * 0.035f * (1 - t), dark, 0.9f);
            px = nx, py = ny;
        }
    }
    k.L.Over(OniFadingBelow(k, k.base, waist, H * 0.08f));
    hr = H * 0.1f;
    hy = k.base - H * 0.79f;
}

}  // namespace

void DrawDarkOniOf(Ctx& k, Plan plan, float& hy, float& hr) {
    if (plan == SHADOW_ONI) DrawShadowOni(k, hy, hr);
    else DrawDarkOni(k, hy, hr);
}

}  // namespace creatures
}  // namespace contentgen
