// The peer figure of the benchmarks: a frame's recorded draw calls onto
// the screen replayed with bare pixman, so that a run can give this
// program's frame as a ratio against the same draws made by a plain 2D
// library on the same machine at the same time.
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "bench/frames.h"
#include "platform/platform.h"

namespace bench {

// The recorded draw calls of one frame onto the screen, replayed with bare
// pixman composites into an 800 x 600 buffer: each picture bilinear over the
// rectangle it lands on (turned and four-corner draws over their bounding
// box), added or put over with its blend parameter as a constant mask, and
// boxes as solid fills. Text, filters and screen copies are left out (and
// counted). The median of five replays, in ms.
inline double ReplayWithPixman(const std::vector<DrawCall>& calls, int& replayed, int& skipped) {
    std::vector<uint32_t> buffer(800 * 600, 0xFF000000u);
    pixman_image_t* dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, 800, 600, buffer.data(), 800 * 4);
    // The pictures drawn (copied, so handing out pixels changes nothing);
    // cells of split pictures, whose pixels are not handed out, are stood in
    // for by a translucent picture of their size.
    std::vector<std::vector<uint32_t>> store;
    std::vector<std::pair<int, pixman_image_t*>> pictures;
    auto pictureOf = [&](int handle) -> pixman_image_t* {
        for (auto& p : pictures)
            if (p.first == handle) return p.second;
        int w = 0, h = 0;
        const uint32_t* px = GetImagePixels(handle, &w, &h);
        if (px == nullptr && GetImageSize(handle, &w, &h) != 0) return nullptr;
        if (w <= 0 || h <= 0) return nullptr;
        store.emplace_back(px != nullptr ? std::vector<uint32_t>(px, px + static_cast<size_t>(w) * h)
                                         : std::vector<uint32_t>(static_cast<size_t>(w) * h, 0x80404040u));
        pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, store.back().data(), w * 4);
        pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pictures.push_back({handle, image});
        return image;
    };
    std::vector<const DrawCall*> draws;
    replayed = skipped = 0;
    for (const DrawCall& c : calls) {
        if (c.target != SCREEN_BACK) {
            ++skipped;
            continue;
        }
        const bool picture = c.kind == DRAW_CALL_IMAGE || c.kind == DRAW_CALL_MIRRORED ||
                             c.kind == DRAW_CALL_STRETCHED || c.kind == DRAW_CALL_ROTATED ||
                             c.kind == DRAW_CALL_WARPED;
        if ((picture && pictureOf(c.handle) != nullptr) || c.kind == DRAW_CALL_BOX || c.kind == DRAW_CALL_CLEAR) {
            draws.push_back(&c);
            ++replayed;
        } else {
            ++skipped;
        }
    }
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const double start = ThreadMs();
        for (const DrawCall* c : draws) {
            const int x0 = std::max(0, std::min(c->x1, c->x2)), y0 = std::max(0, std::min(c->y1, c->y2));
            const int x1 = std::min(800, std::max(c->x1, c->x2)), y1 = std::min(600, std::max(c->y1, c->y2));
            if (c->kind == DRAW_CALL_CLEAR) {
                pixman_color_t black{0, 0, 0, 0xFFFF};
                pixman_box32_t box{0, 0, 800, 600};
                pixman_image_fill_boxes(PIXMAN_OP_SRC, dest, &black, 1, &box);
                continue;
            }
            if (x0 >= x1 || y0 >= y1) continue;
            const int param = c->blendMode == BLEND_NONE ? 255 : std::clamp(c->blendParam, 0, 255);
            const pixman_op_t op = c->blendMode == BLEND_ADD ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
            if (c->kind == DRAW_CALL_BOX) {
                const uint16_t a = static_cast<uint16_t>(param * 257);
                pixman_color_t colour{static_cast<uint16_t>(((c->colour >> 16) & 255) * param),
                                      static_cast<uint16_t>(((c->colour >> 8) & 255) * param),
                                      static_cast<uint16_t>((c->colour & 255) * param), a};
                pixman_box32_t box{x0, y0, x1, y1};
                pixman_image_fill_boxes(op, dest, &colour, 1, &box);
                continue;
            }
            pixman_image_t* src = pictureOf(c->handle);
            int w = 0, h = 0;
            GetImageSize(c->handle, &w, &h);
            const double sx = static_cast<double>(w) / std::max(1, std::abs(c->x2 - c->x1));
            const double sy = static_cast<double>(h) / std::max(1, std::abs(c->y2 - c->y1));
            pixman_f_transform ft;
            pixman_f_transform_init_scale(&ft, sx, sy);
            pixman_f_transform_translate(&ft, nullptr, -std::min(c->x1, c->x2) * sx, -std::min(c->y1, c->y2) * sy);
            pixman_transform t;
            pixman_transform_from_pixman_f_transform(&t, &ft);
            pixman_image_set_transform(src, &t);
            pixman_color_t amount{0, 0, 0, static_cast<uint16_t>(param * 257)};
            pixman_image_t* mask = param == 255 ? nullptr : pixman_image_create_solid_fill(&amount);
            pixman_image_composite32(op, src, mask, dest, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
            if (mask != nullptr) pixman_image_unref(mask);
        }
        times.push_back(ThreadMs() - start);
    }
    for (auto& p : pictures) pixman_image_unref(p.second);
    pixman_image_unref(dest);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The first frame of the draw record (frame 0) replayed as above.
inline double ReplayRecordWithPixman(int& replayed, int& skipped) {
    std::vector<DrawCall> calls;
    for (const DrawCall& c : DrawRecord())
        if (c.frame == 0) calls.push_back(c);
    return ReplayWithPixman(calls, replayed, skipped);
}

}  // namespace bench
