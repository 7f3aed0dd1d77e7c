// The pictures of the explored map: the cell the map view and the HUD's
// minimap lay down for every explored cell, the event marks and pin heads
// over them, and the HUD's plate the minimap reads on.
#include <algorithm>
#include <cmath>

#include "picture_kit.h"

namespace contentgen {
namespace pictures {

// A filled diamond corner to corner in the picture, near white so that the
// map's tints (the frontier's red) show as they are and a cell stands out
// on the darkened screen; a thin darker rim lets neighbouring cells be told
// apart where they overlap.
void MapCellRecipe(const AssetRow& r, Canvas& c) {
    const Rgb fill = Col(r, "col", Rgb{0.90f, 0.95f, 1.0f});
    const Rgb rim = Mix(fill, Rgb{0.25f, 0.3f, 0.38f}, 0.45f);
    const float w = float(c.W()), h = float(c.H());
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            // 4 x 4 samples a pixel: the share inside the diamond and inside its core.
            float inside = 0, core = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
                    const float d = std::fabs(px - w / 2) / (w / 2) + std::fabs(py - h / 2) / (h / 2);
                    inside += d <= 1.0f ? 1.f / 16 : 0.f;
                    core += d <= 0.62f ? 1.f / 16 : 0.f;
                }
            if (inside <= 0) continue;
            c.Set(x, y, Mix(rim, fill, core / inside), inside);
        }
}

// A mark the map tints: a white disc with a dark outline (kind=disc), or a
// pin's round head with a highlight (kind=pin), so that every tint reads as
// its own colour on the white cells and on the dark screen alike; the
// party's mark (kind=ring) a gold ring between two dark ones.
void MapMarkRecipe(const AssetRow& r, Canvas& c) {
    const float w = float(c.W()), h = float(c.H());
    const float cx = w / 2, cy = h / 2, rad = std::min(w, h) / 2;
    if (r.Param("kind") == "ring") {
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                const float gold = Clamp01(1.6f - std::fabs(d - rad * 0.66f) / 0.9f);
                const float dark = Clamp01(3.2f - std::fabs(d - rad * 0.66f) / 0.9f);
                if (dark > 0) c.Set(x, y, Mix(kEdge, kGold, gold), std::min(1.0f, dark));
            }
        return;
    }
    const bool pin = r.Param("kind") == "pin";
    c.Ellipse(cx, cy, rad, rad, kEdge, 0.95f);
    c.Ellipse(cx, cy, rad - 1.2f, rad - 1.2f, Rgb{1, 1, 1}, 1.0f);
    if (pin) c.Ellipse(cx - rad * 0.3f, cy - rad * 0.3f, rad * 0.28f, rad * 0.28f, Rgb{0.55f, 0.6f, 0.7f}, 0.8f);
}

// The HUD's plate, a screen-sized picture clear but for the panel behind
// the minimap's window (the diamond at centre=X|Y, half-size=W|H) and the
// boxes=X0|Y0|X1|Y1|... behind the floor number and the encounter value,
// so that the map around them stays in view. part=plate: the dark panel
// with a light rim, tinted by the kind of floor; part=glow: a faint light
// over the minimap's window, tinted by the floor's colour.
void MapPlateRecipe(const AssetRow& r, Canvas& c) {
    const auto centre = Nums(r, "centre"), half = Nums(r, "half"), boxes = Nums(r, "boxes");
    if (centre.size() != 2 || half.size() != 2) return;
    const bool glow = r.Param("part") == "glow";
    const float slope = half[0] * half[1] / std::hypot(half[0], half[1]);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float k = std::fabs(px - centre[0]) / half[0] + std::fabs(py - centre[1]) / half[1];
            float d = (k - 1) * slope;  // about the distance to the diamond's edge
            for (size_t b = 0; b + 3 < boxes.size(); b += 4)
                d = std::min(d, RoundRectDistance(px, py, boxes[b], boxes[b + 1], boxes[b + 2], boxes[b + 3], 8));
            if (d > 1) continue;
            const float cover = Clamp01(1 - d);
            if (!glow) {
                // Darkest inside, the rim a light line 1.5 px wide.
                const float rim = Clamp01(1.0f - std::fabs(d + 1.5f) / 1.2f);
                const float shade = 0.78f + 0.08f * Clamp01(-d / 20);
                c.Set(x, y, Mix(kIndigoDeep, kWhite, rim * 0.85f), cover * std::max(shade, rim));
                continue;
            }
            const float light = 0.16f * (1 - Smooth(0.7f, 1.0f, k));
            if (light > 0) c.Set(x, y, kWhite, light * cover);
        }
}

}  // namespace pictures
}  // namespace contentgen
