// desktop_icon: draws the installed game's icon, the great tree over the
// night with the door at its roots, into a PNG of the size asked for. The
// same size gives the same bytes on every run.
//
//   desktop_icon SIZE FILE
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas.h"

using namespace contentgen;

namespace {

void Draw(Canvas& c) {
    const float s = static_cast<float>(c.W());
    const Rgb nightTop = ParseColour("#232a4d", {}), nightBottom = ParseColour("#10142a", {});
    const Rgb gold = ParseColour("#e8c77a", {}), cyan = ParseColour("#9fe3ff", {});
    // The night: a rounded square, lighter at the top, with a gold edge.
    const float r = s * 0.18f, inset = s * 0.03f;
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = RoundRectDistance(px, py, inset, inset, s - inset, s - inset, r);
            const float inside = Clamp01(0.5f - d);
            if (inside <= 0) continue;
            c.Blend(x, y, Mix(nightTop, nightBottom, py / s), inside);
            const float edge = Clamp01(1.0f - std::fabs(d + s * 0.012f) / (s * 0.01f));
            if (edge > 0) c.Blend(x, y, gold, edge * 0.9f);
        }
    // A few stars.
    Rng rng(20261230);
    for (int k = 0; k < 14; ++k) {
        const float x = static_cast<float>(rng.Range(0.12, 0.88)) * s, y = static_cast<float>(rng.Range(0.1, 0.4)) * s;
        c.Ellipse(x, y, s * 0.006f, s * 0.006f, cyan, static_cast<float>(rng.Range(0.4, 0.9)));
    }
    // The ground and the trunk with its roots.
    c.Ellipse(s * 0.5f, s * 0.9f, s * 0.36f, s * 0.06f, ParseColour("#2b3a2a", {}), 0.95f);
    const Rgb bark = ParseColour("#5a4030", {});
    c.FillPolygon({s * 0.43f, s * 0.88f, s * 0.46f, s * 0.52f, s * 0.54f, s * 0.52f, s * 0.57f, s * 0.88f}, bark, 1);
    c.Line(s * 0.45f, s * 0.86f, s * 0.32f, s * 0.9f, s * 0.03f, bark, 1);
    c.Line(s * 0.55f, s * 0.86f, s * 0.68f, s * 0.9f, s * 0.03f, bark, 1);
    // The canopy: layers from dark green below to gold at the crown.
    struct Leaf {
        float x, y, rx, ry;
        const char* colour;
    };
    const Leaf leaves[] = {
        {0.30f, 0.52f, 0.16f, 0.11f, "#2f6b3a"}, {0.70f, 0.52f, 0.16f, 0.11f, "#2f6b3a"},
        {0.50f, 0.48f, 0.22f, 0.13f, "#3d8043"}, {0.36f, 0.38f, 0.15f, 0.11f, "#5a9a45"},
        {0.64f, 0.38f, 0.15f, 0.11f, "#5a9a45"}, {0.50f, 0.30f, 0.17f, 0.12f, "#8db34c"},
        {0.50f, 0.20f, 0.11f, 0.08f, "#e8c77a"},
    };
    for (const Leaf& l : leaves) {
        const Rgb colour = ParseColour(l.colour, {});
        c.Ellipse(l.x * s, l.y * s, l.rx * s, l.ry * s, colour, 1);
        c.Ellipse(l.x * s, (l.y - l.ry * 0.35f) * s, l.rx * 0.7f * s, l.ry * 0.45f * s, Lighten(colour, 0.18f), 0.6f);
    }
    // The door at the roots, lit from within.
    c.Ellipse(s * 0.5f, s * 0.75f, s * 0.045f, s * 0.05f, gold, 1);
    c.FillPolygon({s * 0.455f, s * 0.75f, s * 0.545f, s * 0.75f, s * 0.545f, s * 0.86f, s * 0.455f, s * 0.86f}, gold, 1);
    c.Ellipse(s * 0.5f, s * 0.76f, s * 0.03f, s * 0.035f, Lighten(gold, 0.5f), 1);
    c.FillPolygon({s * 0.47f, s * 0.76f, s * 0.53f, s * 0.76f, s * 0.53f, s * 0.86f, s * 0.47f, s * 0.86f},
                  Lighten(gold, 0.5f), 1);
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: desktop_icon SIZE FILE (SIZE 16-1024)\n");
        return 2;
    }
    Canvas canvas(size, size);
    Draw(canvas);
    if (!canvas.WritePng(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
