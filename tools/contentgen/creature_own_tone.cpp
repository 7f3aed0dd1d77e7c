// What keeps its own tone under the coat's pattern and the glowing markings
// laid over a figure once it is drawn (OwnTone, creatures.h).
#include <cmath>
#include <functional>

#include "creatures.h"

namespace contentgen {
namespace creatures {

void OwnTone(Ctx& k, const std::function<void()>& draw, const Rgb* only) {
    if (!k.keep) return draw();
    const Canvas before = k.L;
    draw();
    for (int y = 0; y < k.L.H(); ++y)
        for (int x = 0; x < k.L.W(); ++x) {
            const float *q = k.L.At(x, y), *b = before.At(x, y);
            if (q[0] == b[0] && q[1] == b[1] && q[2] == b[2] && q[3] == b[3]) continue;
            if (only && (std::fabs(q[0] - only->r) > 1e-4f || std::fabs(q[1] - only->g) > 1e-4f || std::fabs(q[2] - only->b) > 1e-4f))
                continue;
            float* o = k.keep->At(x, y);
            o[0] = q[0], o[1] = q[1], o[2] = q[2], o[3] = q[3];
        }
}

void KeptOwnTone(const Canvas& sheet, Canvas& keep) {
    for (int y = 0; y < keep.H(); ++y)
        for (int x = 0; x < keep.W(); ++x) {
            const float* q = sheet.At(x, y);
            float* o = keep.At(x, y);
            o[3] = o[3] > 0 && q[0] == o[0] && q[1] == o[1] && q[2] == o[2] && q[3] == o[3] ? 1.f : 0.f;
        }
}

}  // namespace creatures
}  // namespace contentgen
