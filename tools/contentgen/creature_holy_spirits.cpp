// The holy spirits: one lamenting, one darkened, one wandering and one
// wreathed in crimson flame. Each draws into the layer a figure standing on
// y = base, centred on cx, of height about H, and gives the centre and radius
// of its head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_holy_spirits.h"

namespace contentgen {
namespace creatures {

namespace {

// A flame tongue rising from (x, y), r wide at its root, len tall.
void Flame(Canvas& L, float x, float y, float r, float len, float lean, Rgb outer, Rgb inner) {
    Shape(L, {x - r, y, x - r * 0.6f + lean * len * 0.3f, y - len * 0.5f, x + lean * len, y - len, x + r * 0.6f + lean * len * 0.3f,
              y - len * 0.5f, x + r, y},
          outer, 0.95f);
    Shape(L, {x - r * 0.5f, y, x + lean * len * 0.55f, y - len * 0.6f, x + r * 0.5f, y}, inner, 0.95f);
}

// A holy spirit's light: pale, tinged with its own colour (crimson, dark).
Rgb SpiritLight(const Ctx& k) { return Mix(Rgb{1.0f, 0.97f, 0.9f}, k.pal.body, k.pal.dark ? 0.55f : 0.3f); }

// A lamenting holy spirit: a veiled figure of light kneeling with its face
// in its hands, its wings drooping to the ground, tears of light falling.
void SpiritLament(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, shY = k.base - H * 0.5f;
    const Rgb light = SpiritLight(k), veil = Lighten(light, -0.12f);
    for (int i = 0; i < 8; ++i) k.L.Ellipse(cx, shY, H * (0.4f - 0.03f * i), H * (0.4f - 0.03f * i), Mix(light, k.light(), 0.3f), 0.04f);
    for (int side = -1; side <= 1; side += 2)  // wings drooping down to the ground
        Wing(k.L, cx + side * H * 0.06f, shY + H * 0.02f, H * 0.32f, float(side), Mix(light, k.pal.accent, 0.15f), false, -0.75f);
    // Kneeling: the robe spread in a low mound on the ground.
    Shape(k.L, {cx - H * 0.1f, shY, cx + H * 0.1f, shY, cx + H * 0.3f, k.base, cx - H * 0.3f, k.base}, light);
    hr = H * 0.075f;
    hy = shY - hr * 0.6f;  // the head bowed forward
    Ball(k.L, cx, hy, hr * 1.2f, hr * 1.25f, veil);  // the veil over the head
    Shape(k.L, {cx - hr * 1.2f, hy, cx + hr * 1.2f, hy, cx + H * 0.14f, shY + H * 0.2f, cx - H * 0.14f, shY + H * 0.2f}, veil);
    for (int side = -1; side <= 1; side += 2) {  // arms up to the face, the hands over it
        Limb(k.L, cx + side * H * 0.1f, shY + H * 0.04f, cx + side * hr * 0.5f, hy + hr * 0.4f, H * 0.025f, H * 0.02f, Lighten(light, -0.05f));
        Ball(k.L, cx + side * hr * 0.35f, hy + hr * 0.3f, hr * 0.4f, hr * 0.45f, Lighten(light, 0.08f));
    }
    NoteFeature(k.L, cx, hy + hr * 0.3f, hr * 0.75f, hr * 0.45f);  // the face, hidden in them
    for (int i = 0; i < 4; ++i)  // tears of light
        Ball(k.L, cx + (i - 1.5f) * hr * 0.5f, hy + hr * (1.6f + 0.8f * (i % 2)), hr * 0.1f, hr * 0.16f, Mix(Rgb{0.8f, 0.95f, 1}, k.light(), 0.3f));
    hy -= hr * 0.6f;
}

// A holy spirit of the dark: a tall narrow spirit wrapped in its own
// folded wings like a shroud, only its face and a dim halo showing, its
// light sunk to embers, tatters trailing below.
void SpiritDark(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, shY = k.base - H * 0.66f;
    const Rgb light = SpiritLight(k), wrap = Lighten(light, -0.3f);
    std::vector<float> p = {cx, shY - H * 0.12f, cx + H * 0.12f, shY - H * 0.12f, cx + H * 0.24f, shY - H * 0.3f, cx + H * 0.26f, shY - H * 0.08f, cx + H * 0.2f, shY + H * 0.4f};
    for (int i = 0; i <= 6; ++i) p.insert(p.end(), {cx + H * (0.15f - 0.05f * i), k.base - H * (i % 2 ? 0.1f : 0.0f)});
    p.insert(p.end(), {cx - H * 0.2f, shY + H * 0.4f, cx - H * 0.26f, shY - H * 0.08f, cx - H * 0.24f, shY - H * 0.3f, cx - H * 0.12f, shY - H * 0.12f});
    Shape(k.L, p, wrap);  // the wings folded round it, tattered below
    for (int side = -1; side <= 1; side += 2)  // the feathers of the folded wings
        for (int i = 0; i < 4; ++i)
            k.L.Line(cx + side * H * 0.22f, shY + i * H * 0.1f, cx + side * H * 0.03f, shY + H * 0.12f + i * H * 0.1f, H * 0.01f, Lighten(wrap, -0.3f), 0.8f);
    hr = H * 0.07f;
    hy = shY - H * 0.02f;
    k.L.Ellipse(cx, hy, hr * 0.9f, hr * 1.05f, kInk, 1);
    Ball(k.L, cx, hy + hr * 0.1f, hr * 0.7f, hr * 0.85f, light);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Line(cx + side * hr * 0.3f - hr * 0.15f, hy, cx + side * hr * 0.3f + hr * 0.15f, hy + hr * 0.05f, std::max(1.0f, hr * 0.1f), kInk, 1);
        NoteFeature(k.L, cx + side * hr * 0.3f, hy + hr * 0.025f, hr * 0.18f, hr * 0.025f + std::max(0.5f, hr * 0.05f));
    }
    for (int i = 0; i < 40; ++i) {  // a dim halo
        const float a0 = 2 * kPi * i / 40, a1 = 2 * kPi * (i + 1) / 40;
        k.L.Line(cx + std::cos(a0) * hr * 1.1f, hy - hr * 1.5f + std::sin(a0) * hr * 0.3f, cx + std::cos(a1) * hr * 1.1f,
                 hy - hr * 1.5f + std::sin(a1) * hr * 0.3f, std::max(1.5f, hr * 0.12f), Lighten(kGold, -0.35f), 1);
    }
    hy -= hr * 0.8f;
}

// A wandering holy spirit: a spirit of light drifting aside, leaning into
// its way with its arms reaching out before it, its small wings swept back
// and its long tail of light trailing far behind and curling up like a
// comet's.
void SpiritWander(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx - H * 0.15f, cy = k.base - H * 0.62f;
    const Rgb light = SpiritLight(k), glow = Mix(light, k.pal.eye, 0.35f);
    for (int i = 0; i < 8; ++i) k.L.Ellipse(cx, cy, H * (0.3f - 0.025f * i), H * (0.3f - 0.025f * i), glow, 0.05f);
    float px = cx, py = cy + H * 0.04f;  // the long tail trailing behind, sinking and curling up at its end
    for (int i = 1; i <= 28; ++i) {
        const float t = i / 28.f, x = cx + H * 0.56f * t, y = cy + H * (0.04f + 0.34f * std::sin(kPi * t * 0.85f) - 0.12f * t * t);
        Limb(k.L, px, py, x, y, H * (0.07f - 0.06f * t), H * (0.07f - 0.06f * t), Lighten(light, -0.05f), 0.9f - 0.4f * t);
        px = x, py = y;
    }
    for (int side = -1; side <= 1; side += 2)  // small wings swept back
        Wing(k.L, cx + H * 0.04f + side * H * 0.03f, cy, H * 0.2f, float(side) * 0.6f + 0.4f, Mix(light, k.pal.accent, 0.15f), false, 0.3f);
    for (int side = -1; side <= 1; side += 2)  // arms reaching out before it
        Limb(k.L, cx, cy + H * 0.05f, cx - H * 0.22f, cy + H * (0.02f + 0.06f * side), H * 0.025f, H * 0.015f, Lighten(light, -0.08f));
    hr = H * 0.1f;
    hy = cy - H * 0.04f;
    Ball(k.L, cx, hy, hr, hr, light);
    k.L.Ellipse(cx, hy, hr * 0.65f, hr * 0.65f, Rgb{1, 1, 0.96f}, 0.6f);
    for (int side = -1; side <= 1; side += 2) {  // eyes searching ahead
        k.L.Ellipse(cx - hr * 0.25f + side * hr * 0.3f, hy - hr * 0.05f, hr * 0.1f, hr * 0.13f, Lighten(k.pal.eye, -0.4f), 1);
        NoteFeature(k.L, cx - hr * 0.25f + side * hr * 0.3f, hy - hr * 0.05f, hr * 0.1f, hr * 0.13f);
    }
    hy -= hr * 0.5f;
}

// A holy spirit of crimson flame: a spirit standing in a lotus of flame,
// its wings of fire raised, flames rising from its shoulders and crown.
void SpiritFlame(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, cy = k.base - H * 0.55f;
    const Rgb light = SpiritLight(k), flame = Mix(Hsl(355, 0.8f, 0.5f), k.pal.body, 0.4f), core = Hsl(35, 0.9f, 0.7f);
    for (int side = -1; side <= 1; side += 2)  // wings of fire
        for (int f = 0; f < 4; ++f) {
            const float x = cx + side * H * (0.08f + 0.08f * f), y = cy + H * 0.02f * f;
            Flame(k.L, x, y, H * 0.05f, H * (0.42f - 0.07f * f), side * (0.5f + 0.12f * f), flame, core);
        }
    for (int i = 0; i < 8; ++i) {  // the lotus of flame it stands in: petals fanned
        const float a = kPi * (1.1f + 0.8f * i / 7), x = cx + std::cos(a) * H * 0.1f;
        Flame(k.L, x, k.base, H * 0.06f, H * 0.22f, std::cos(a) * 0.8f, Lighten(flame, -0.1f), core);
    }
    Shape(k.L, {cx - H * 0.06f, cy, cx + H * 0.06f, cy, cx + H * 0.1f, k.base - H * 0.12f, cx - H * 0.1f, k.base - H * 0.12f}, light);
    hr = H * 0.07f;
    hy = cy - hr * 1.1f;
    Flame(k.L, cx, hy - hr * 0.6f, hr * 0.8f, hr * 2.6f, 0, flame, core);  // its crown of fire
    Ball(k.L, cx, hy, hr, hr * 1.1f, light);
    for (int side = -1; side <= 1; side += 2) {
        k.L.Line(cx + side * hr * 0.35f - hr * 0.15f, hy, cx + side * hr * 0.35f + hr * 0.15f, hy - hr * 0.05f, std::max(1.0f, hr * 0.1f),
                 Lighten(k.pal.eye, -0.3f), 1);
        NoteFeature(k.L, cx + side * hr * 0.35f, hy - hr * 0.025f, hr * 0.18f, hr * 0.025f + std::max(0.5f, hr * 0.05f));
    }
    hy -= hr * 2.2f;
}

}  // namespace

void DrawHolySpirit(Ctx& k, Plan plan, float& hy, float& hr) {
    switch (plan) {
    case SPIRIT_LAMENT: SpiritLament(k, hy, hr); break;
    case SPIRIT_DARK: SpiritDark(k, hy, hr); break;
    case SPIRIT_WANDER: SpiritWander(k, hy, hr); break;
    default: SpiritFlame(k, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
