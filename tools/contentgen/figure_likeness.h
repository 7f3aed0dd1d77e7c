// How alike two enemy pictures look at the size the battle field draws
// them, whatever their colours and sizes: the look-alike test and the
// lookalikes tool measure the enemy pictures with these.
//
// A figure is the whole picture framed by its opaque outline in a square
// standing on the outline's lower edge, centred across, and cut into
// kGrid x kGrid cells; each cell keeps how much of it the figure covers and
// how strongly its edges run each of four ways (across, down and the two
// diagonals) in the lightness over the plate.
//
// A body is the picture without what it holds or wears that is thin: what
// a disc of a few hundredths of the figure's size cannot pass through (a
// staff, a scythe's shaft, a spear, a chain, a crown's spikes, a halo, a
// lantern on its cord, an hourglass beside it) is cut away, and the pieces
// left that are not small beside the largest are kept. Bodies are compared
// at a glance (a few cells, softened), stretched over their frames, either
// way they face, so that one body holding other things, drawn in other
// colours, broader or leaner or facing the other way, is still one body.
//
// Header-only: the pixels are the platform's (0xAARRGGBB, premultiplied).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace figure_likeness {

// The plate the battle field lays its pictures over.
constexpr double kPlate[3] = {0.11, 0.125, 0.25};
constexpr int kGrid = 16;
// The half width of what a body holds that counts as thin, as a share of
// the square root of the picture's opaque area.
constexpr double kThinShare = 0.07;

// The bounds the look-alike test holds the enemy pictures to. Two enemies
// of different kinds (and two kin that are bosses or met on one floor) no
// more alike in figure than kFigureBound: a wolf drawn for a cat or a
// leopard, a spider for a beetle and a centipede, one oni with one club for
// three oni of different names came to 0.76 - 0.98; one clockwork figure
// for four machines, one tree for a forest god and three trees, one grass
// tuft for a seed, a water weed and a puff of seeds, one wolf for a hound,
// a fox and a weasel, to 0.61 - 0.96; one purple bird for an eagle and a
// swallow (a halo added), a mushroom for an oni and a mushroom, one winged
// man for an oni and a berserker, to 0.52 - 0.53. Any two different enemies no more
// alike in body than kBodyBound: one hooded ghost with a crown of spikes
// holding a scythe, a lantern, an hourglass or nothing for thirteen names
// came to 0.75 - 0.97 (each to its closest), one statue for a sun and a
// moon guardian to 1.00, one shell, one dragon, one bird, one beast, one
// archer, one witch and one holy spirit for two names or more to 0.75 -
// 0.98.
constexpr double kFigureBound = 0.50;
constexpr double kBodyBound = 0.75;

struct Figure {
    std::vector<double> cover;  // kGrid^2
    std::vector<double> edges;  // kGrid^2 * 4
};

inline double Alpha(uint32_t q) { return (q >> 24) / 255.0; }

// The lightness of a pixel laid over the plate.
inline double LightOverPlate(uint32_t q) {
    const double a = Alpha(q), r = ((q >> 16) & 255) / 255.0, g = ((q >> 8) & 255) / 255.0, b = (q & 255) / 255.0;
    return 0.3 * (kPlate[0] * (1 - a) + r * a) + 0.59 * (kPlate[1] * (1 - a) + g * a) + 0.11 * (kPlate[2] * (1 - a) + b * a);
}

inline Figure FigureOf(const uint32_t* px, int w, int h) {
    Figure f;
    f.cover.assign(kGrid * kGrid, 0);
    f.edges.assign(kGrid * kGrid * 4, 0);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[size_t(y) * w + x] >> 24) >= 128) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) x0 = 0, y0 = 0, x1 = w - 1, y1 = h - 1;
    const double plate = 0.3 * kPlate[0] + 0.59 * kPlate[1] + 0.11 * kPlate[2];
    std::vector<double> light(size_t(w) * h), alpha(size_t(w) * h);
    for (size_t i = 0; i < light.size(); ++i) alpha[i] = Alpha(px[i]), light[i] = LightOverPlate(px[i]);
    auto at = [&](const std::vector<double>& v, int x, int y, double outside) {
        return x < 0 || y < 0 || x >= w || y >= h ? outside : v[size_t(y) * w + x];
    };
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1, side = std::max(bw, bh);
    const int fx0 = x0 + bw / 2 - side / 2, fy0 = y1 + 1 - side;
    std::vector<int> count(kGrid * kGrid, 0);
    for (int y = fy0; y < fy0 + side; ++y)
        for (int x = fx0; x < fx0 + side; ++x) {
            const int c = ((y - fy0) * kGrid / side) * kGrid + (x - fx0) * kGrid / side;
            f.cover[c] += at(alpha, x, y, 0);
            ++count[c];
            const double gx = at(light, x + 1, y, plate) - at(light, x - 1, y, plate);
            const double gy = at(light, x, y + 1, plate) - at(light, x, y - 1, plate);
            double angle = std::atan2(gy, gx);
            if (angle < 0) angle += M_PI;
            f.edges[c * 4 + std::min(3, int(angle / (M_PI / 4)))] += std::sqrt(gx * gx + gy * gy);
        }
    for (int c = 0; c < kGrid * kGrid; ++c) {
        const double n = std::max(1, count[c]);
        f.cover[c] /= n;
        for (int b = 0; b < 4; ++b) f.edges[c * 4 + b] /= n;
    }
    return f;
}

// How alike two figures are, 0 .. 1: the share of their outlines they have
// in common (covered area of both over area of either) times how alike the
// ways their edges run are, cell by cell (the cosine of the two).
inline double Likeness(const Figure& a, const Figure& b) {
    double both = 0, either = 0;
    for (size_t c = 0; c < a.cover.size(); ++c) both += std::min(a.cover[c], b.cover[c]), either += std::max(a.cover[c], b.cover[c]);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.edges.size(); ++i) ab += a.edges[i] * b.edges[i], aa += a.edges[i] * a.edges[i], bb += b.edges[i] * b.edges[i];
    return (either > 0 ? both / either : 1) * ab / std::sqrt(aa * bb + 1e-12);
}

// The opaque part of a picture, cut to its outline with a border of one
// transparent pixel.
struct Cut {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<uint8_t> solid;
    size_t area = 0;
    std::vector<int> inside;  // how far each pixel lies from the nearest transparent one
};

// The chamfer distance (3 across, 4 diagonally, over 3) of every pixel of
// the cut to the nearest `target` one (the border's pixels are measured
// from inside only).
inline std::vector<int> DistanceTo(const std::vector<uint8_t>& target, int w, int h) {
    const int far = 1 << 28;
    std::vector<int> out(target.size());
    int* d = out.data();
    for (size_t i = 0; i < target.size(); ++i) d[i] = target[i] ? 0 : far;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            int* p = d + size_t(y) * w + x;
            if (*p) *p = std::min(std::min(std::min(*p, p[-1] + 3), std::min(p[-w] + 3, p[-w - 1] + 4)), p[-w + 1] + 4);
        }
    for (int y = h - 2; y >= 1; --y)
        for (int x = w - 2; x >= 1; --x) {
            int* p = d + size_t(y) * w + x;
            if (*p) *p = std::min(std::min(std::min(*p, p[1] + 3), std::min(p[w] + 3, p[w + 1] + 4)), p[w - 1] + 4);
        }
    return out;
}

inline Cut CutOf(const uint32_t* px, int w, int h) {
    Cut c;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[size_t(y) * w + x] >> 24) >= 128) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return c;
    c.x0 = x0 - 1, c.y0 = y0 - 1, c.w = x1 - x0 + 3, c.h = y1 - y0 + 3;
    c.solid.assign(size_t(c.w) * c.h, 0);
    std::vector<uint8_t> outside(c.solid.size(), 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const size_t i = size_t(y - c.y0) * c.w + (x - c.x0);
            c.solid[i] = (px[size_t(y) * w + x] >> 24) >= 128;
            outside[i] = !c.solid[i];
            c.area += c.solid[i];
        }
    c.inside = DistanceTo(outside, c.w, c.h);
    return c;
}

// The cut without what is thinner than twice `thinShare` of the square
// root of its area, the pieces of what is left that are at least a quarter
// of the largest; where that leaves less than two thirds of it (a figure of
// vines or of thin limbs), the same with half that reach, down to a few
// pixels (and else the whole).
inline std::vector<uint8_t> Opened(const Cut& c, double thinShare) {
    const size_t n = c.solid.size();
    const uint8_t* solid = c.solid.data();
    const int* inside = c.inside.data();
    std::vector<uint8_t> body(n), core(n), opened(n);
    std::vector<int> piece(n);
    std::vector<size_t> sizes, stack;
    const ptrdiff_t steps[8] = {-c.w - 1, -c.w, -c.w + 1, -1, 1, c.w - 1, c.w, c.w + 1};
    for (int reach = std::max(2, int(std::lround(thinShare * std::sqrt(double(c.area))))); ; reach /= 2) {
        // The pixels a disc of the reach fits over, grown back by it.
        const int r = reach * 3;
        for (size_t i = 0; i < n; ++i) core[i] = inside[i] > r;
        const std::vector<int> out = DistanceTo(core, c.w, c.h);
        const int* o = out.data();
        uint8_t* op = opened.data();
        for (size_t i = 0; i < n; ++i) op[i] = solid[i] && o[i] <= r;
        // Its pieces (pixels joined across and diagonally; the border is
        // never opened).
        int* pc = piece.data();
        std::fill(piece.begin(), piece.end(), -1);
        sizes.clear();
        for (size_t start = 0; start < n; ++start) {
            if (!op[start] || pc[start] >= 0) continue;
            const int id = int(sizes.size());
            size_t size = 0;
            stack.assign(1, start);
            pc[start] = id;
            while (!stack.empty()) {
                const size_t i = stack.back();
                stack.pop_back();
                ++size;
                for (const ptrdiff_t step : steps) {
                    const size_t j = size_t(ptrdiff_t(i) + step);
                    if (op[j] && pc[j] < 0) pc[j] = id, stack.push_back(j);
                }
            }
            sizes.push_back(size);
        }
        const size_t largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
        size_t kept = 0;
        uint8_t* b = body.data();
        for (size_t i = 0; i < n; ++i) b[i] = pc[i] >= 0 && sizes[size_t(pc[i])] * 4 >= largest, kept += b[i];
        if (kept * 3 >= c.area * 2) return body;
        if (reach <= 2) return c.solid;
    }
}

// A mask of the cut laid back over the whole picture.
inline std::vector<uint8_t> Uncut(const Cut& c, const std::vector<uint8_t>& mask, int w, int h) {
    std::vector<uint8_t> full(size_t(w) * h, 0);
    uint8_t* f = full.data();
    const uint8_t* m = mask.data();
    for (int y = std::max(0, c.y0); y < std::min(h, c.y0 + c.h); ++y)
        for (int x = std::max(0, c.x0); x < std::min(w, c.x0 + c.w); ++x) f[size_t(y) * w + x] = m[size_t(y - c.y0) * c.w + (x - c.x0)];
    return full;
}

// The body of a picture (its set pixels).
inline std::vector<uint8_t> BodyMask(const uint32_t* px, int w, int h) {
    const Cut c = CutOf(px, w, h);
    return Uncut(c, Opened(c, kThinShare), w, h);
}

// A body at a glance: a frame (the outline of the body, or of its trunk)
// stretched over kShapeGrid x kShapeGrid cells, each keeping how much of it
// the body covers and how light it is over the plate, softened with its
// neighbours; a broad and a lean build of one body fill the cells alike.
constexpr int kShapeGrid = 12;
// The trunk: the body without what is thinner than twice this share of the
// square root of its area (limbs, necks, tails, wings' tips).
constexpr double kTrunkShare = 0.15;
struct Shape {
    std::vector<double> cover, light;
    double aspect = 1;  // the frame's width over its height
};

// The shape of the `keep` pixels, framed by the outline of the `frame` ones.
inline Shape ShapeOf(const uint32_t* px, int w, int h, const std::vector<uint8_t>& keep, const std::vector<uint8_t>& frame) {
    const int g = kShapeGrid;
    Shape s;
    s.cover.assign(g * g, 0);
    s.light.assign(g * g, 0);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    const uint8_t* framing = frame.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (framing[size_t(y) * w + x]) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) x0 = 0, y0 = 0, x1 = w - 1, y1 = h - 1;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    s.aspect = double(bw) / bh;
    const uint8_t* kept = keep.data();
    const double plate = 0.3 * kPlate[0] + 0.59 * kPlate[1] + 0.11 * kPlate[2];
    std::vector<int> count(g * g, 0);
    std::vector<double> cover(g * g, 0), light(g * g, 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int c = ((y - y0) * g / bh) * g + (x - x0) * g / bw;
            ++count[c];
            const size_t i = size_t(y) * w + x;
            cover[c] += kept[i] ? Alpha(px[i]) : 0;
            light[c] += kept[i] ? LightOverPlate(px[i]) : plate;
        }
    for (int c = 0; c < g * g; ++c) cover[c] /= std::max(1, count[c]), light[c] /= std::max(1, count[c]);
    for (int y = 0; y < g; ++y)
        for (int x = 0; x < g; ++x) {
            double cs = 0, ls = 0, ws = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= g || ny >= g) continue;
                    const double wt = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
                    cs += wt * cover[ny * g + nx], ls += wt * light[ny * g + nx], ws += wt;
                }
            s.cover[y * g + x] = cs / ws, s.light[y * g + x] = ls / ws;
        }
    return s;
}

inline Shape Mirrored(const Shape& s) {
    Shape m = s;
    const int g = kShapeGrid;
    for (int y = 0; y < g; ++y)
        for (int x = 0; x < g; ++x) m.cover[y * g + x] = s.cover[y * g + g - 1 - x], m.light[y * g + x] = s.light[y * g + g - 1 - x];
    return m;
}

// The outline two shapes share: covered by both over covered by either.
inline double SharedOutline(const Shape& a, const Shape& b) {
    const double *ca = a.cover.data(), *cb = b.cover.data();
    double both = 0, either = 0;
    for (size_t c = 0, n = a.cover.size(); c < n; ++c) {
        const bool aMore = ca[c] > cb[c];
        both += aMore ? cb[c] : ca[c], either += aMore ? ca[c] : cb[c];
    }
    return either > 0 ? both / either : 1;
}

// How alike two shapes are, 0 .. 1: their shared outline times the mean of
// one and how alike their light and dark run over the cells either covers
// (the correlation of the two, 0 where they run against each other).
inline double ShapeLikeness(const Shape& a, const Shape& b, double outline) {
    const double *ca = a.cover.data(), *cb = b.cover.data(), *la = a.light.data(), *lb = b.light.data();
    const size_t n = a.cover.size();
    double ma = 0, mb = 0, wsum = 0;
    for (size_t c = 0; c < n; ++c) {
        const double wt = ca[c] > cb[c] ? ca[c] : cb[c];
        ma += wt * la[c], mb += wt * lb[c], wsum += wt;
    }
    if (wsum <= 0) return outline;
    ma /= wsum, mb /= wsum;
    double ab = 0, aa = 0, bb = 0;
    for (size_t c = 0; c < n; ++c) {
        const double wt = ca[c] > cb[c] ? ca[c] : cb[c], da = la[c] - ma, db = lb[c] - mb;
        ab += wt * da * db, aa += wt * da * da, bb += wt * db * db;
    }
    const double shading = ab / std::sqrt(aa * bb + 1e-12);
    return outline * (0.5 + 0.5 * (shading > 0 ? shading : 0));
}

// A body's main masses at a glance, in grey and hue, beside its outline:
// the body framed by its own outline (wherever it stands in its picture,
// whatever the picture's size) in kMassGrid x kMassGrid cells, each
// keeping how much of it the body covers and how light that is over the
// plate, and the mean colour of the whole body (its lightness and two hue
// axes, red against green and yellow against blue). Two bodies of the
// same few masses, light and dark in the same places, in one colour read
// as one enemy at a glance, however they differ in small parts (a shield
// for an axe, a crest); kin of one body in another colour, or with
// another large part, do not.
constexpr int kMassGrid = 5;
struct Masses {
    std::vector<double> cover, light;
    double colour[3] = {0, 0, 0};  // lightness, red - green, (red + green) / 2 - blue
    double aspect = 1;             // the frame's width over its height
};

inline Masses MassesOf(const uint32_t* px, int w, int h, const std::vector<uint8_t>& body) {
    const int g = kMassGrid;
    Masses m;
    m.cover.assign(g * g, 0), m.light.assign(g * g, 0);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (body[size_t(y) * w + x]) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return m;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    m.aspect = double(bw) / bh;
    std::vector<int> count(g * g, 0);
    double total = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int c = ((y - y0) * g / bh) * g + (x - x0) * g / bw;
            ++count[c];
            const size_t i = size_t(y) * w + x;
            if (!body[i]) continue;
            const uint32_t q = px[i];
            const double a = Alpha(q);
            const double r = kPlate[0] * (1 - a) + ((q >> 16) & 255) / 255.0, gr = kPlate[1] * (1 - a) + ((q >> 8) & 255) / 255.0,
                         b = kPlate[2] * (1 - a) + (q & 255) / 255.0, light = 0.3 * r + 0.59 * gr + 0.11 * b;
            m.cover[c] += a, m.light[c] += a * light, total += a;
            m.colour[0] += a * light, m.colour[1] += a * (r - gr), m.colour[2] += a * ((r + gr) / 2 - b);
        }
    // A cell's lightness is that of what it covers, its empty share dark.
    for (int c = 0; c < g * g; ++c) m.light[c] /= std::max(1, count[c]), m.cover[c] /= std::max(1, count[c]);
    for (double& v : m.colour) v /= std::max(1e-9, total);
    return m;
}

// How far apart the mean colours of two bodies' masses are (lightness and
// the hue axes) where the likeness of their masses has halved: two pale
// blue knights came to 0.03 apart, two yellow demon trees to 0.02, a green
// oni and a grey one of one fight to 0.19.
constexpr double kMassColourSpread = 0.1;
// The bound: two enemies' masses no more alike than this. One pale blue
// knight kneeling on one knee drawn for an oni general (an axe) and a
// knight (a shield) came to 0.71; different enemies of one dark colour and
// a like build (a robed priest and a lump of obsidian) to 0.55 - 0.63.
constexpr double kMassBound = 0.64;

// How alike two bodies' masses are, 0 .. 1, either way the second faces:
// the share of their cells' cover they have in common times the mean of
// one and how alike their light and dark run over those cells (the
// correlation of the two, 0 where they run against each other), times the
// fourth root of how near their frames' proportions are (as BodyLikeness),
// times how near their colours are (1 for one colour, a half at
// kMassColourSpread apart).
inline double MassLikeness(const Masses& a, const Masses& b) {
    const int g = kMassGrid;
    double dColour = 0;
    for (int i = 0; i < 3; ++i) dColour += (a.colour[i] - b.colour[i]) * (a.colour[i] - b.colour[i]);
    const double d = std::sqrt(dColour) / kMassColourSpread, colour = 1 / (1 + d * d);
    const double near = std::sqrt(std::sqrt(std::min(a.aspect, b.aspect) / std::max(a.aspect, b.aspect)));
    double best = 0;
    for (const bool mirrored : {false, true}) {
        auto at = [&](int y, int x) { return y * g + (mirrored ? g - 1 - x : x); };
        double both = 0, either = 0, ma = 0, mb = 0, ws = 0;
        for (int y = 0; y < g; ++y)
            for (int x = 0; x < g; ++x) {
                const double ca = a.cover[y * g + x], cb = b.cover[at(y, x)];
                both += std::min(ca, cb), either += std::max(ca, cb);
                ma += std::max(ca, cb) * a.light[y * g + x], mb += std::max(ca, cb) * b.light[at(y, x)], ws += std::max(ca, cb);
            }
        if (ws <= 0) continue;
        ma /= ws, mb /= ws;
        double ab = 0, aa = 0, bb = 0;
        for (int y = 0; y < g; ++y)
            for (int x = 0; x < g; ++x) {
                const double wt = std::max(a.cover[y * g + x], b.cover[at(y, x)]);
                const double da = a.light[y * g + x] - ma, db = b.light[at(y, x)] - mb;
                ab += wt * da * db, aa += wt * da * da, bb += wt * db * db;
            }
        const double shading = ab / std::sqrt(aa * bb + 1e-12);
        best = std::max(best, (either > 0 ? both / either : 1) * (0.5 + 0.5 * std::max(0.0, shading)));
    }
    return best * near * colour;
}

// A body as the likeness of bodies compares it: framed by its outline and
// by its trunk's, each also mirrored (the same body facing the other way);
// and its main masses in grey and hue.
struct Body {
    std::vector<Shape> framed, mirrored;
    Masses masses;
};

// The body of a picture; `mask`, when given, gets its pixels.
inline Body BodyOf(const uint32_t* px, int w, int h, std::vector<uint8_t>* mask = nullptr) {
    const Cut c = CutOf(px, w, h);
    const std::vector<uint8_t> body = Uncut(c, Opened(c, kThinShare), w, h);
    Body b;
    b.framed.push_back(ShapeOf(px, w, h, body, body));
    b.framed.push_back(ShapeOf(px, w, h, body, Uncut(c, Opened(c, kTrunkShare), w, h)));
    for (const Shape& f : b.framed) b.mirrored.push_back(Mirrored(f));
    b.masses = MassesOf(px, w, h, body);
    if (mask) *mask = body;
    return b;
}

// How alike two bodies are, 0 .. 1: the closest of their framings, either
// way the second faces, each times the fourth root of how near the two
// frames' proportions are (a broad and a lean build of one body stay
// alike, a coiled snake and a standing statue do not). Where that is no
// more than `floor`, what is returned is too, but may be less than it.
inline double BodyLikeness(const Body& a, const Body& b, double floor = 0) {
    double best = 0;
    for (size_t k = 0; k < a.framed.size() && k < b.framed.size(); ++k) {
        const double p = a.framed[k].aspect, q = b.framed[k].aspect;
        const double near = std::sqrt(std::sqrt(std::min(p, q) / std::max(p, q)));
        for (const Shape* other : {&b.framed[k], &b.mirrored[k]}) {
            // The shading halves the outline at the most.
            const double outline = SharedOutline(a.framed[k], *other);
            if (near * outline > std::max(best, floor)) best = std::max(best, near * ShapeLikeness(a.framed[k], *other, outline));
            else best = std::max(best, near * outline / 2);
        }
    }
    return best;
}

}  // namespace figure_likeness
