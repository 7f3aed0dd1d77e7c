// A fairy: a small slender person floating over a pool of its own light, two
// pairs of thin veined wings at its back, long hair, a dress flaring to a
// point below it, motes of its light about it. It floats over y = base,
// centred on cx, of height about H, and gives the centre and radius of its
// head for the ornaments.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

void DrawFairy(Ctx& k, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, head = k.base - H * 0.72f, r = H * 0.075f;
    const Rgb skin = Hsl(30, 0.35f, 0.78f);
    const Rgb hair = Lighten(k.pal.accent, 0.1f), dress = k.pal.body;
    const Rgb mote = Mix(k.pal.accent, Rgb{1, 1, 0.9f}, 0.55f);  // (its wings, motes, pool of light and the sparks in its hands, not its eyes' colour)
    for (int i = 0; i < 8; ++i)  // the pool of light it floats over
        k.L.Ellipse(cx, k.base - H * 0.04f, H * (0.28f - 0.03f * i), H * (0.05f - 0.005f * i), mote, 0.12f);
    // Two pairs of wings, the upper long and raised, the lower short, each
    // thin and veined.
    for (int side = -1; side <= 1; side += 2)
        for (int pair = 0; pair < 2; ++pair) {
            const float len = H * (pair ? 0.26f : 0.4f), a = pair ? 0.35f : -0.55f;
            const float bx = cx + side * H * 0.03f, by = head + H * (0.2f + 0.06f * pair);
            const float tx = bx + side * std::cos(a) * len, ty = by + std::sin(a) * len;
            std::vector<float> w;
            for (int i = 0; i <= 24; ++i) {
                const float t = i / 24.f * 2 * kPi, u = 0.5f - 0.5f * std::cos(t), v = std::sin(t) * 0.28f;
                w.insert(w.end(), {bx + (tx - bx) * u - (ty - by) * v * side * 0.9f, by + (ty - by) * u + (tx - bx) * v * side * 0.9f});
            }
            Shape(k.L, w, Mix(mote, Rgb{0.85f, 0.95f, 1.0f}, 0.4f), 0.55f);
            k.L.Line(bx, by, tx, ty, std::max(1.0f, H * 0.006f), Lighten(mote, -0.35f), 0.8f);
        }
    // The dress, flaring to a point below, and the slender body in it.
    Shape(k.L, {cx - H * 0.035f, head + r * 1.4f, cx + H * 0.035f, head + r * 1.4f, cx + H * 0.13f, head + H * 0.42f, cx,
                head + H * 0.55f, cx - H * 0.13f, head + H * 0.42f},
          dress);
    for (int side = -1; side <= 1; side += 2) {  // arms held out, a spark in each hand
        const float hx = cx + side * H * 0.21f, hyy = head + H * (side > 0 ? 0.12f : 0.24f);
        Limb(k.L, cx + side * H * 0.03f, head + r * 1.6f, hx, hyy, H * 0.016f, H * 0.012f, skin);
        Ball(k.L, hx, hyy, H * 0.026f, H * 0.026f, mote);
    }
    // The head, its long hair falling behind it in two locks to the shoulders.
    Ball(k.L, cx, head + r * 0.1f, r * 1.3f, r * 1.35f, hair);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, cx + side * r * 0.9f, head + r * 0.3f, cx + side * r * 1.3f, head + r * 2.3f, r * 0.45f, r * 0.2f, hair);
    Ball(k.L, cx, head + r * 0.1f, r, r * 1.05f, skin);
    Ball(k.L, cx, head - r * 0.55f, r * 0.95f, r * 0.45f, hair);
    Eyes(k.L, cx, head + r * 0.15f, r * 0.8f, r * 0.16f, 2, k.pal.eye, 1);
    for (int i = 0; i < 9; ++i) {  // motes of its light
        const float a = i * 2.3f, d = H * (0.2f + 0.03f * float(i % 4));
        Ball(k.L, cx + std::cos(a) * d, head + H * 0.2f + std::sin(a) * d * 0.9f, H * 0.012f, H * 0.012f, mote, 0.9f);
    }
    hr = r;
    hy = head;
}

}  // namespace creatures
}  // namespace contentgen
