// The beasts and wolves a name tells apart (DrawWild): each a beast seen
// from the side in the posture and with the parts its name gives. A king of
// holy beasts lying on its dais and, risen, rearing; its attendant kneeling;
// a golden-maned beast with its wings raised; a beast of ivy creeping; a
// great boar of the forest low on its short legs, tusked; a beast of ice
// humped with shards of frost; a lion of flame leaping; a lion of the dawn
// sitting before the rising sun; an oni beast of diamond on its knuckles,
// plated in facets; a fanged oni beast stalking; one baring its fangs with
// its back arched; a beast of the marsh rising dripping out of its pool; the
// prison's beast of two heads; a beast of gears; a beast of stars running
// among them; a beast of bones; and the wolves: of frost howling, the silver
// wolf of the sky leaping, the river wolf running through the water, the
// will-o'-the-wisp wolf lying among its fires, the shadow wolf prowling.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "creature_things.h"

namespace contentgen {
namespace creatures {

namespace {

// How a beast of the side holds itself.
enum Posture { STAND, RUN, LIE, SIT, REAR, PROWL, LEAP, KNEEL, ARCH };

// A beast's build: the half length and half depth of its body, its legs'
// length and thickness, its head, its snout, its ears and tail (all in
// parts of H), the posture, and where the head sits from the chest.
struct Build {
    Posture pose = STAND;
    float len = 0.3f, depth = 0.12f, leg = 0.3f, legW = 0.045f;
    float head = 0.09f, snout = 1.0f, headX = -0.12f, headY = -0.14f;
    int ears = 0;          // 0 pointed, 1 round, 2 none
    int tail = 0;          // 0 brush, 1 thin with a tuft, 2 none, 3 short
    float jaw = 0;         // how far the mouth is open (0 shut)
    float haunch = 1.0f;   // the rear's size to the chest's
    float raise = 0;       // how far the snout is turned up (radians; a howl)
    Rgb hide, belly;
};

// A build of the posture, with its sizes (the body's half length and half
// depth, the legs' length and thickness, the head, the snout, where the
// head sits from the chest), its ears and tail, its hide and a belly of the
// hide lightened.
Build Built(Posture pose, std::array<float, 8> size, int ears, int tail, Rgb hide) {
    Build b;
    b.pose = pose, b.len = size[0], b.depth = size[1], b.leg = size[2], b.legW = size[3], b.head = size[4], b.snout = size[5];
    b.headX = size[6], b.headY = size[7], b.ears = ears, b.tail = tail, b.hide = hide, b.belly = Lighten(hide, 0.2f);
    return b;
}

// Where the beast's parts came to be, for the parts its name adds.
struct Drawn {
    float hx, hy, hr;   // the head
    float fx, fy;       // the chest
    float rx, ry;       // the rump
    float tx, ty;       // the tail's tip
    float nx, ny;       // the snout's tip
};

// One leg in two segments from (x, y) through the knee (kx, ky) to the foot.
void Leg(Canvas& L, float x, float y, float kx, float ky, float fx, float fy, float w, Rgb col) {
    Limb(L, x, y, kx, ky, w * 1.25f, w, col);
    Limb(L, kx, ky, fx, fy, w, w * 0.8f, col);
    Ball(L, fx - w * 0.3f, fy - w * 0.35f, w * 1.05f, w * 0.6f, Lighten(col, -0.2f));
}

// A beast seen from the side, facing left, standing on k.base; behind draws
// what lies between its neck and its head (a mane).
Drawn Beast(Ctx& k, const Build& b, const std::function<void(const Drawn&)>& behind = nullptr) {
    const float H = k.H, cx = k.cx, base = k.base;
    const float len = b.len * H, dep = b.depth * H, leg = b.leg * H, lw = b.legW * H;
    float tilt = 0, by = base - leg - dep * 0.6f;
    switch (b.pose) {
    case LIE: by = base - dep * 0.95f; break;
    case SIT: tilt = 0.75f; by = base - dep - len * 0.55f; break;
    case REAR: tilt = 1.05f; by = base - leg * 0.85f - len * 0.8f; break;
    case PROWL: tilt = -0.12f; by = base - leg * 0.72f - dep * 0.5f; break;
    case LEAP: tilt = 0.12f; by = base - leg * 1.3f - dep; break;
    case RUN: tilt = 0.05f; by = base - leg * 0.85f - dep * 0.7f; break;
    case KNEEL: tilt = -0.35f; by = base - leg * 0.7f - dep * 0.6f; break;
    case ARCH: by = base - leg - dep * 0.9f; break;
    default: break;
    }
    const float c = std::cos(tilt), s = std::sin(tilt);
    Drawn d;
    d.fx = cx - c * len * 0.55f, d.fy = by - s * len * 0.55f;  // chest
    d.rx = cx + c * len * 0.6f, d.ry = by + s * len * 0.6f;    // rump
    const Rgb far = Lighten(b.hide, -0.22f), near = Lighten(b.hide, -0.06f);
    // The legs: for each, shoulder or hip, knee and foot, far ones first.
    auto legs = [&](bool farSide) {
        const float o = farSide ? H * 0.035f : 0, col = 0;
        (void)col;
        const Rgb lc = farSide ? far : near;
        const float sx = d.fx + o, sy = d.fy + dep * 0.35f, hx = d.rx + o, hy = d.ry + dep * 0.25f;
        switch (b.pose) {
        case STAND: case ARCH:
            Leg(k.L, sx, sy, sx - H * 0.005f, base - leg * 0.5f, sx + (farSide ? H * 0.03f : 0), base, lw, lc);
            Leg(k.L, hx, hy, hx + leg * 0.22f, base - leg * 0.5f, hx + (farSide ? -H * 0.03f : 0), base, lw, lc);
            break;
        case RUN:
            Leg(k.L, sx, sy, sx - leg * (farSide ? 0.5f : 0.35f), base - leg * 0.55f, sx - leg * (farSide ? 0.85f : 0.5f),
                base - leg * (farSide ? 0.25f : 0.02f), lw, lc);
            Leg(k.L, hx, hy, hx + leg * 0.3f, base - leg * 0.45f, hx + leg * (farSide ? 0.85f : 0.6f),
                base - leg * (farSide ? 0.2f : 0.02f), lw, lc);
            break;
        case LEAP:
            Leg(k.L, sx, sy, sx - leg * 0.55f, sy + leg * 0.25f, sx - leg * (farSide ? 1.0f : 0.9f), sy + leg * (farSide ? 0.25f : 0.45f),
                lw, lc);
            Leg(k.L, hx, hy, hx + leg * 0.4f, hy + leg * 0.35f, hx + leg * (farSide ? 1.0f : 0.85f), hy + leg * (farSide ? 0.45f : 0.65f),
                lw, lc);
            break;
        case LIE:  // forelegs out before it on the ground, hind legs folded under
            Limb(k.L, sx, base - lw, sx - len * (farSide ? 0.55f : 0.65f), base - lw * 0.8f, lw * 1.2f, lw, lc);
            Ball(k.L, sx - len * (farSide ? 0.6f : 0.7f), base - lw * 0.8f, lw * 1.2f, lw * 0.8f, Lighten(lc, -0.2f));
            Ball(k.L, hx - len * 0.1f, base - dep * 0.7f, dep * 0.75f, dep * 0.7f, lc);
            Limb(k.L, hx - len * 0.1f, base - lw, hx - len * 0.55f, base - lw * 0.8f, lw * 1.1f, lw, lc);
            break;
        case SIT:  // forelegs straight down, the haunch on the ground, the hind paw before it
            Leg(k.L, sx, sy, sx - H * 0.01f, base - leg * 0.5f, sx + (farSide ? H * 0.04f : 0), base, lw, lc);
            Ball(k.L, d.rx - len * 0.05f, base - dep * 0.9f, dep * 1.05f * b.haunch, dep * 0.95f, lc);
            Limb(k.L, d.rx - len * 0.1f, base - lw, d.rx - len * 0.6f, base - lw * 0.9f, lw * 1.2f, lw, lc);
            break;
        case REAR:  // hind legs bent under it, forelegs raised and clawing
            Leg(k.L, hx, hy, hx - leg * 0.35f, base - leg * 0.45f, hx + leg * (farSide ? 0.25f : 0.05f), base, lw * 1.15f, lc);
            Leg(k.L, sx, sy, sx - leg * (farSide ? 0.55f : 0.45f), sy - leg * (farSide ? 0.1f : -0.15f),
                sx - leg * (farSide ? 0.75f : 0.8f), sy - leg * (farSide ? 0.5f : 0.25f), lw, lc);
            break;
        case PROWL:  // legs bent, one forefoot lifted
            Leg(k.L, sx, sy, sx + leg * 0.12f, base - leg * 0.45f, sx - leg * (farSide ? 0.05f : 0.35f), base - (farSide ? 0 : leg * 0.12f),
                lw, lc);
            Leg(k.L, hx, hy, hx + leg * 0.4f, base - leg * 0.5f, hx + leg * (farSide ? 0.1f : 0.2f), base, lw, lc);
            break;
        case KNEEL:  // forelegs folded on the ground, hind legs standing
            Limb(k.L, sx, sy, sx - leg * 0.05f, base - lw, lw * 1.2f, lw, lc);
            Limb(k.L, sx - leg * 0.05f, base - lw, sx - leg * 0.45f, base - lw * 0.8f, lw, lw * 0.9f, lc);
            Leg(k.L, hx, hy, hx + leg * 0.2f, base - leg * 0.5f, hx + (farSide ? -H * 0.03f : 0), base, lw, lc);
            break;
        }
    };
    legs(true);
    // The tail from the rump.
    const float tdir = b.pose == SIT || b.pose == LIE ? 0.3f : (b.pose == REAR ? 1.5f : -0.6f);
    d.tx = d.rx + std::cos(tdir) * H * 0.28f, d.ty = d.ry + std::sin(tdir) * H * 0.28f - H * 0.05f;
    if (b.pose == SIT || b.pose == LIE) d.tx = d.rx + H * 0.3f, d.ty = base - H * 0.04f;
    const float tsx = d.rx + c * len * 0.35f, tsy = d.ry + s * len * 0.35f - dep * 0.2f;
    if (b.tail == 0)
        Chain(k.L, {tsx, tsy, dep * 0.22f, (tsx + d.tx) / 2 + H * 0.03f, (tsy + d.ty) / 2 - H * 0.02f, dep * 0.35f, d.tx, d.ty, dep * 0.1f}, b.hide);
    else if (b.tail == 1) {
        Chain(k.L, {tsx, tsy, dep * 0.1f, (tsx + d.tx) / 2 + H * 0.02f, (tsy + d.ty) / 2 - H * 0.04f, dep * 0.08f, d.tx, d.ty, dep * 0.07f}, b.hide);
        Ball(k.L, d.tx, d.ty, dep * 0.22f, dep * 0.18f, Lighten(b.hide, -0.25f));
    } else if (b.tail == 3)
        Limb(k.L, tsx, tsy, tsx + H * 0.06f, tsy - H * 0.03f, dep * 0.15f, dep * 0.08f, b.hide);
    // The body: rump, chest and the barrel between.
    Ball(k.L, d.rx, d.ry, dep * 1.0f * b.haunch, dep * 1.0f * b.haunch, Lighten(b.hide, -0.04f));
    Limb(k.L, d.rx, d.ry, d.fx, d.fy, dep * 0.95f * b.haunch, dep * 1.02f, b.hide);
    Ball(k.L, d.fx, d.fy, dep * 1.05f, dep * 1.08f, b.hide);
    Limb(k.L, d.rx - c * len * 0.2f, d.ry + dep * 0.45f, d.fx + c * len * 0.1f, d.fy + dep * 0.5f, dep * 0.42f, dep * 0.45f, b.belly, 0.7f);
    legs(false);
    // The neck and head.
    d.hr = b.head * H;
    d.hx = d.fx + b.headX * H, d.hy = d.fy + b.headY * H;
    Limb(k.L, d.fx + c * dep * 0.2f, d.fy - dep * 0.2f, d.hx + d.hr * 0.3f, d.hy + d.hr * 0.2f, dep * 0.7f, d.hr * 0.8f, b.hide);
    const float hr = d.hr;
    if (behind) behind(d);
    if (b.ears == 0)
        for (int e = 0; e < 2; ++e)
            Shape(k.L, {d.hx + hr * (0.0f + 0.45f * e), d.hy - hr * 0.55f, d.hx + hr * (0.3f + 0.45f * e), d.hy - hr * 1.55f,
                        d.hx + hr * (0.6f + 0.45f * e), d.hy - hr * 0.35f},
                  e ? Lighten(b.hide, -0.15f) : b.hide);
    else if (b.ears == 1)
        Ball(k.L, d.hx + hr * 0.45f, d.hy - hr * 0.75f, hr * 0.35f, hr * 0.35f, Lighten(b.hide, -0.1f));
    Ball(k.L, d.hx, d.hy, hr * 1.05f, hr * 0.92f, b.hide);
    // The snout, pointed forward (left) and down a little; its jaw below when open.
    const float sl = hr * 1.1f * b.snout;
    d.nx = d.hx - (hr * 0.6f + sl) * std::cos(b.raise), d.ny = d.hy + hr * 0.3f - (hr * 0.6f + sl) * std::sin(b.raise);
    // The lower jaw hangs open below the snout: the mouth dark between, fangs
    // down from the snout and up from the jaw.
    const float jy = d.ny + hr * 0.25f + b.jaw * hr;
    if (b.jaw > 0) {
        Shape(k.L, {d.hx - hr * 0.2f, d.hy + hr * 0.2f, d.nx + sl * 0.1f, d.ny + hr * 0.2f, d.nx + sl * 0.15f, jy, d.hx - hr * 0.1f,
                    d.hy + hr * 0.75f},
              Rgb{0.35f, 0.06f, 0.08f});
        Limb(k.L, d.hx - hr * 0.15f, d.hy + hr * 0.6f, d.nx + sl * 0.15f, jy, hr * 0.3f, hr * 0.14f, Lighten(b.hide, -0.12f));
    }
    Limb(k.L, d.hx - hr * 0.3f, d.hy + hr * 0.1f, d.nx + hr * 0.15f, d.ny - hr * 0.05f, hr * 0.55f, hr * 0.28f, Lighten(b.hide, 0.04f));
    k.L.Ellipse(d.nx + hr * 0.05f, d.ny - hr * 0.15f, hr * 0.14f, hr * 0.1f, kInk, 1);
    if (b.jaw > 0)
        for (int i = 0; i < 3; ++i) {  // fangs above and below
            const float t = 0.25f + 0.25f * float(i), x = d.nx + (d.hx - d.nx) * t * 0.8f, f = hr * std::min(0.45f, 0.15f + 0.2f * b.jaw);
            const float top = d.ny + hr * (0.18f + 0.08f * t), low = jy + (d.hy + hr * 0.6f - jy) * t - hr * 0.12f;
            Shape(k.L, {x - hr * 0.08f, top, x + hr * 0.08f, top, x, top + f}, kTooth);
            Shape(k.L, {x - hr * 0.07f + hr * 0.1f, low, x + hr * 0.07f + hr * 0.1f, low, x + hr * 0.1f, low - f * 0.8f}, kTooth);
        }
    if (b.jaw > 0) {  // the open mouth, from the upper fangs to the lower jaw's lip
        const float x0 = d.nx + sl * 0.1f, x1 = d.hx - hr * 0.1f, y0 = d.ny + hr * 0.18f, y1 = std::max(jy, d.hy + hr * 0.75f) + hr * 0.14f;
        NoteFeature(k.L, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2);
    }
    Eyes(k.L, d.hx - hr * 0.25f, d.hy - hr * 0.2f, 0, hr * 0.17f, 1, k.pal.eye, 1);
    return d;
}

// A lion's mane round the head, its strands of radius r, nearer the back.
void Mane(Ctx& k, const Drawn& d, float r, Rgb col, int n = 16) {
    for (int i = 0; i < n; ++i) {
        const float a = kPi * (0.45f + 1.55f * float(i) / float(n - 1));
        const float x = d.hx + d.hr * 0.35f, y = d.hy + d.hr * 0.05f;
        Limb(k.L, x, y, x + std::cos(a) * r, y - std::sin(a) * r * 0.95f, d.hr * 0.42f, d.hr * 0.1f, Lighten(col, i % 2 ? -0.12f : 0));
    }
}

// A tongue of flame rising from (x, y), of radius r and length len, leaning.
void Fire(Canvas& L, float x, float y, float r, float len, float lean) {
    Shape(L, {x - r, y, x + lean * len * 0.5f - r * 0.4f, y - len * 0.55f, x + lean * len, y - len, x + lean * len * 0.4f + r * 0.5f,
              y - len * 0.5f, x + r, y},
          Hsl(14, 0.95f, 0.5f));
    Shape(L, {x - r * 0.5f, y, x + lean * len * 0.5f, y - len * 0.6f, x + r * 0.5f, y}, Hsl(45, 1.0f, 0.65f));
}

// A wheel of n teeth of radius r with its hub, in the stuff col.
void Gear(Canvas& L, float cx, float cy, float r, int n, Rgb col) {
    std::vector<float> p;
    for (int i = 0; i < n * 4; ++i) {
        const float a = 2 * kPi * float(i) / float(n * 4), rr = (i % 4 < 2) ? r : r * 0.8f;
        p.insert(p.end(), {cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    Shape(L, p, col);
    Ball(L, cx, cy, r * 0.62f, r * 0.62f, Lighten(col, 0.1f));
    L.Ellipse(cx, cy, r * 0.24f, r * 0.24f, Lighten(col, -0.5f), 1);
}

// A king of holy beasts lying on its dais, its head raised, the mane deep.
void KingLying(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb stone = Mix(Hsl(40, 0.25f, 0.62f), k.pal.body, 0.15f);
    // The dais: two steps of stone under it.
    Box(k.L, cx - H * 0.5f, k.base - H * 0.1f, cx + H * 0.5f, k.base, Lighten(stone, -0.15f));
    Box(k.L, cx - H * 0.42f, k.base - H * 0.2f, cx + H * 0.42f, k.base - H * 0.1f, stone);
    k.L.Line(cx - H * 0.42f, k.base - H * 0.2f, cx + H * 0.42f, k.base - H * 0.2f, H * 0.012f, kGold, 1);
    Ctx on = k;
    on.base = k.base - H * 0.2f;
    Build b = Built(LIE, {0.32f, 0.12f, 0.2f, 0.05f, 0.1f, 0.55f, -0.1f, -0.2f}, 1, 1, Mix(Hsl(36, 0.55f, 0.55f), k.pal.body, 0.3f));
    b.belly = Lighten(b.hide, 0.25f);
    const Drawn d = Beast(on, b, [&](const Drawn& at) { Mane(on, at, at.hr * 2.1f, Mix(Hsl(25, 0.6f, 0.38f), k.pal.accent, 0.3f), 20); });
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// The king risen: rearing on its hind legs, its mane flaring, wings of light.
void KingRearing(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(REAR, {0.24f, 0.11f, 0.26f, 0.05f, 0.1f, 0.55f, -0.07f, -0.17f}, 1, 1, Mix(Hsl(32, 0.6f, 0.5f), k.pal.body, 0.3f));
    b.jaw = 0.5f;
    b.belly = Lighten(b.hide, 0.25f);
    const float wy = k.base - H * 0.62f;
    for (int side = -1; side <= 1; side += 2)
        Wing(k.L, k.cx + H * 0.08f, wy, H * 0.4f, float(side), Mix(Hsl(50, 0.9f, 0.88f), k.pal.accent, 0.1f), false, 0.75f);
    const Drawn d = Beast(k, b, [&](const Drawn& at) { Mane(k, at, at.hr * 1.9f, Hsl(18, 0.75f, 0.45f), 22); });
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// The king's attendant: smaller, kneeling on its forelegs, its head bowed.
void Attendant(Ctx& k, float& hx, float& hy, float& hr) {
    Build b = Built(KNEEL, {0.28f, 0.11f, 0.3f, 0.04f, 0.085f, 0.8f, -0.13f, 0.02f}, 0, 0, Mix(Hsl(45, 0.35f, 0.7f), k.pal.body, 0.3f));
    Drawn d = Beast(k, b);
    // A cloth of the court over its back, fringed in gold.
    Shape(k.L, {d.fx + k.H * 0.02f, d.fy - k.H * 0.12f, d.rx - k.H * 0.02f, d.ry - k.H * 0.12f, d.rx, d.ry + k.H * 0.04f,
                d.fx, d.fy + k.H * 0.06f},
          Mix(Hsl(350, 0.55f, 0.4f), k.pal.accent, 0.2f));
    k.L.Line(d.fx, d.fy + k.H * 0.06f, d.rx, d.ry + k.H * 0.04f, k.H * 0.015f, kGold, 1);
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A holy beast of the golden mane, standing proud, its wings raised.
void GoldenMane(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(STAND, {0.3f, 0.11f, 0.3f, 0.04f, 0.085f, 0.7f, -0.1f, -0.22f}, 0, 1, Mix(Hsl(44, 0.7f, 0.6f), k.pal.body, 0.2f));
    for (int side = -1; side <= 1; side += 2)
        Wing(k.L, k.cx - H * 0.05f + side * H * 0.03f, k.base - H * 0.55f, H * 0.36f, 1.f, Lighten(Hsl(46, 0.8f, 0.72f), side * 0.08f),
             false, 0.9f);
    Drawn d = Beast(k, b);
    for (int i = 0; i < 9; ++i) {  // the mane flowing down its neck
        const float t = float(i) / 8;
        const float x = d.hx + (d.fx - d.hx) * t + H * 0.04f, y = d.hy + (d.fy - d.hy) * t;
        Limb(k.L, x, y - H * 0.02f, x + H * 0.09f, y + H * 0.06f, H * 0.03f, H * 0.008f, Hsl(40, 0.9f, 0.55f));
    }
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A beast of ivy: lean, creeping low, leaves along its back, vines trailing.
void IvyCreeper(Ctx& k, float& hx, float& hy, float& hr) {
    Build b = Built(PROWL, {0.3f, 0.11f, 0.3f, 0.042f, 0.09f, 0.9f, -0.14f, -0.02f}, 0, 1, Mix(Hsl(105, 0.4f, 0.33f), k.pal.body, 0.25f));
    b.belly = Hsl(80, 0.35f, 0.45f);
    Drawn d = Beast(k, b);
    const Rgb leaf = Hsl(115, 0.5f, 0.4f);
    for (int i = 0; i < 9; ++i) {  // leaves along its back
        const float t = float(i) / 8, x = d.fx + (d.rx - d.fx) * t, y = d.fy + (d.ry - d.fy) * t - k.H * 0.11f;
        for (int l = -1; l <= 1; ++l)  // three-lobed
            Ball(k.L, x + l * k.H * 0.025f, y - (l == 0 ? k.H * 0.025f : 0), k.H * 0.03f, k.H * 0.026f, Lighten(leaf, i % 2 ? -0.1f : 0.05f));
    }
    for (int v = 0; v < 3; ++v) {  // vines trailing from its belly
        std::vector<float> p;
        for (int j = 0; j <= 6; ++j) {
            const float t = j / 6.f;
            p.insert(p.end(), {d.fx + (d.rx - d.fx) * (0.2f + 0.3f * v) + std::sin(t * 5) * k.H * 0.02f, d.fy + k.H * (0.08f + 0.15f * t),
                               k.H * 0.01f});
        }
        Chain(k.L, p, Hsl(100, 0.4f, 0.28f));
    }
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A great boar of the forest: a deep body humped at the shoulder, short
// legs, its head low, tusks curving up, a ridge of bristles.
void Boar(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(STAND, {0.3f, 0.2f, 0.14f, 0.05f, 0.12f, 0.9f, -0.15f, 0.05f}, 0, 3, Mix(Hsl(22, 0.4f, 0.3f), k.pal.body, 0.25f));
    b.haunch = 0.85f;
    b.belly = Lighten(b.hide, 0.15f);
    Drawn d = Beast(k, b);
    for (int i = 0; i < 11; ++i) {  // the bristles along its back
        const float t = float(i) / 10, x = d.fx + (d.rx - d.fx) * t, y = d.fy - H * 0.2f + t * H * 0.04f;
        Shape(k.L, {x - H * 0.025f, y + H * 0.03f, x + H * 0.01f, y - H * 0.05f * (1.2f - t), x + H * 0.025f, y + H * 0.03f},
              Lighten(b.hide, -0.3f));
    }
    for (int e = 0; e < 2; ++e)  // the tusks
        Chain(k.L, {d.nx + d.hr * (0.5f + 0.3f * e), d.ny + d.hr * 0.2f, d.hr * 0.12f, d.nx - d.hr * 0.05f + e * d.hr * 0.3f,
                    d.ny - d.hr * 0.2f, d.hr * 0.09f, d.nx + d.hr * 0.05f + e * d.hr * 0.3f, d.ny - d.hr * 0.7f, d.hr * 0.04f},
              kTooth);
    NoteFeature(k.L, d.nx + d.hr * 0.45f, d.ny + d.hr * 0.05f, d.hr * 0.5f, d.hr * 0.27f);  // (its mouth, where the tusks leave it)
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A beast of ice hunched low, great shards of frost along its back.
void FrostBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(STAND, {0.26f, 0.13f, 0.2f, 0.055f, 0.1f, 0.6f, -0.14f, 0.02f}, 2, 3, Mix(Hsl(200, 0.35f, 0.72f), k.pal.body, 0.2f));
    b.haunch = 1.15f;
    b.belly = Lighten(b.hide, 0.15f);
    const Rgb ice = Hsl(195, 0.6f, 0.82f);
    Drawn d = Beast(k, b);
    for (int i = 0; i < 6; ++i) {  // the shards, the tallest over the shoulders
        const float t = float(i) / 5, x = d.fx + (d.rx - d.fx) * t, y = d.fy + (d.ry - d.fy) * t - H * 0.09f;
        const float tall = H * (0.32f - 0.035f * float(i)), w = H * 0.055f;
        Shape(k.L, {x - w, y + H * 0.05f, x - w * 0.2f + H * 0.04f, y - tall, x + w, y + H * 0.05f}, Lighten(ice, i % 2 ? -0.1f : 0.05f));
    }
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A lion of flame leaping, its mane and tail of fire.
void FlameLion(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(LEAP, {0.32f, 0.1f, 0.24f, 0.04f, 0.09f, 0.6f, -0.12f, -0.08f}, 1, 2, Mix(Hsl(20, 0.85f, 0.5f), k.pal.body, 0.15f));
    b.jaw = 0.4f;
    b.belly = Hsl(38, 0.9f, 0.62f);
    const Drawn d = Beast(k, b, [&](const Drawn& at) {
        Fire(k.L, at.rx + H * 0.05f, at.ry, H * 0.04f, H * 0.26f, 0.9f);  // the tail, a flame
        for (int i = 0; i < 16; ++i) {  // the mane of fire all round its head, streaming back and up
            const float a = kPi * (-0.2f + 1.5f * float(i) / 15);
            Fire(k.L, at.hx + at.hr * 0.4f + std::cos(a) * at.hr * 0.9f, at.hy - std::sin(a) * at.hr * 0.8f + at.hr * 0.3f, at.hr * 0.45f,
                 at.hr * (1.9f + 0.5f * float(i % 3)), 0.9f);
        }
    });
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A lion of the dawn sitting upright before the half-risen sun: a russet
// lion with a dark crimson mane, larger than the pale gold sun behind it, so
// that it reads as a lion, not as the sun.
void DawnLion(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, sx = k.cx + H * 0.05f, sy = k.base - H * 0.02f;
    for (int i = 0; i < 14; ++i) {  // the sun's rays
        const float a = kPi * (0.04f + 0.92f * float(i) / 13);
        Limb(k.L, sx, sy, sx + std::cos(a) * H * 0.5f, sy - std::sin(a) * H * 0.5f, H * 0.03f, H * 0.008f, Hsl(46, 0.9f, 0.72f), 0.8f);
    }
    std::vector<float> sun;  // the sun's upper half over the horizon
    for (int i = 0; i <= 24; ++i) sun.insert(sun.end(), {sx + std::cos(kPi * i / 24) * H * 0.34f, sy - std::sin(kPi * i / 24) * H * 0.34f});
    Shape(k.L, sun, Hsl(50, 0.95f, 0.76f));
    Build b = Built(SIT, {0.31f, 0.13f, 0.36f, 0.048f, 0.11f, 0.55f, -0.06f, -0.16f}, 1, 1, Hsl(16, 0.62f, 0.32f));
    b.belly = Hsl(24, 0.55f, 0.42f);
    k.plainCoat = true;  // (a coat pattern of the palette's would turn it toward the sun's hue)
    const Drawn d = Beast(k, b, [&](const Drawn& at) { Mane(k, at, at.hr * 1.9f, Hsl(350, 0.6f, 0.27f)); });
    hx = d.hx, hy = d.hy, hr = d.hr;
}


// An oni beast of diamond: a hulk on its knuckles, seen from the front, one
// fist raised to smash, broad shoulders plated in cut facets, a horn of crystal.
void DiamondOni(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, sy = k.base - H * 0.58f;
    const Rgb hide = Mix(Hsl(260, 0.2f, 0.35f), k.pal.body, 0.3f), gem = Hsl(190, 0.35f, 0.82f);
    for (int side = -1; side <= 1; side += 2) {  // short hind legs, long arms: the left down to the knuckles, the right raised to smash
        Limb(k.L, cx + side * H * 0.1f, k.base - H * 0.25f, cx + side * H * 0.14f, k.base - H * 0.02f, H * 0.06f, H * 0.05f, Lighten(hide, -0.2f));
        if (side > 0) {
            const float ex = cx + H * 0.42f, ey = sy - H * 0.12f, fx = cx + H * 0.36f, fy = sy - H * 0.34f;
            Limb(k.L, cx + H * 0.26f, sy, ex, ey, H * 0.09f, H * 0.07f, hide);
            Limb(k.L, ex, ey, fx, fy, H * 0.07f, H * 0.06f, hide);
            Ball(k.L, fx, fy, H * 0.075f, H * 0.07f, Lighten(hide, -0.25f));  // its fist, a diamond set in the knuckles
            Shape(k.L, {fx - H * 0.04f, fy - H * 0.05f, fx, fy - H * 0.1f, fx + H * 0.04f, fy - H * 0.05f, fx, fy}, gem);
            continue;
        }
        Limb(k.L, cx + side * H * 0.26f, sy, cx + side * H * 0.34f, k.base - H * 0.2f, H * 0.09f, H * 0.07f, hide);
        Limb(k.L, cx + side * H * 0.34f, k.base - H * 0.2f, cx + side * H * 0.32f, k.base - H * 0.03f, H * 0.07f, H * 0.06f, hide);
        Ball(k.L, cx + side * H * 0.32f, k.base - H * 0.03f, H * 0.075f, H * 0.045f, Lighten(hide, -0.25f));
    }
    Shape(k.L, {cx - H * 0.3f, sy - H * 0.08f, cx + H * 0.3f, sy - H * 0.08f, cx + H * 0.16f, k.base - H * 0.22f, cx - H * 0.16f,
                k.base - H * 0.22f},
          hide);  // the torso, broad above
    for (int side = -1; side <= 1; side += 2)  // the faceted plates of its shoulders
        for (int i = 0; i < 3; ++i) {
            const float x = cx + side * H * (0.18f + 0.08f * i), y = sy - H * (0.06f - 0.05f * i);
            Shape(k.L, {x, y - H * 0.12f, x + side * H * 0.08f, y - H * 0.02f, x + side * H * 0.04f, y + H * 0.08f, x - side * H * 0.06f,
                        y + H * 0.04f},
                  Lighten(gem, -0.1f * float(i)));
            k.L.Line(x, y - H * 0.12f, x + side * H * 0.01f, y + H * 0.06f, std::max(1.0f, H * 0.006f), Lighten(gem, 0.3f), 0.8f);
        }
    for (int i = 0; i < 3; ++i)  // facets down its chest
        Shape(k.L, {cx, sy + H * (0.0f + 0.08f * i), cx + H * 0.07f, sy + H * (0.05f + 0.08f * i), cx, sy + H * (0.1f + 0.08f * i),
                    cx - H * 0.07f, sy + H * (0.05f + 0.08f * i)},
              Lighten(gem, -0.05f * float(i)));
    hr = H * 0.1f;
    hx = cx, hy = sy - H * 0.16f;  // the head set low between its shoulders
    Ball(k.L, hx, hy, hr, hr * 0.9f, Lighten(hide, 0.05f));
    Shape(k.L, {hx - hr * 0.2f, hy - hr * 0.6f, hx, hy - hr * 2.2f, hx + hr * 0.2f, hy - hr * 0.6f}, gem);  // its horn of crystal
    Eyes(k.L, hx, hy - hr * 0.1f, hr * 0.8f, hr * 0.18f, 2, k.pal.eye, 2);
    for (int side = -1; side <= 1; side += 2)
        Shape(k.L, {hx + side * hr * 0.35f, hy + hr * 0.3f, hx + side * hr * 0.2f, hy + hr * 0.3f, hx + side * hr * 0.28f, hy + hr * 0.65f},
              kTooth);
    NoteFeature(k.L, hx, hy + hr * 0.475f, hr * 0.35f, hr * 0.175f);  // (its mouth, the fangs)
    hy -= hr * 1.2f;
}

// A fanged oni beast stalking: a sabre-tooth low on bent legs, its head
// lifted, its great fangs down past its chin, an oni's horns.
void FangStalker(Ctx& k, float& hx, float& hy, float& hr) {
    Build b = Built(PROWL, {0.3f, 0.13f, 0.26f, 0.05f, 0.1f, 0.6f, -0.13f, -0.15f}, 1, 1, Mix(Hsl(8, 0.45f, 0.35f), k.pal.body, 0.35f));
    b.haunch = 0.85f;
    Drawn d = Beast(k, b);
    for (int e = 0; e < 2; ++e)  // the sabre fangs
        Shape(k.L, {d.nx + d.hr * (0.3f + 0.35f * e), d.ny, d.nx + d.hr * (0.55f + 0.35f * e), d.ny, d.nx + d.hr * (0.35f + 0.3f * e),
                    d.ny + d.hr * 1.3f},
              kTooth);
    NoteFeature(k.L, d.nx + d.hr * 0.6f, d.ny + d.hr * 0.125f, d.hr * 0.3f, d.hr * 0.175f);  // (its mouth, where the fangs leave it)
    Horns(k.L, d.hx + d.hr * 0.2f, d.hy - d.hr * 0.6f, d.hr * 0.4f, d.hr * 1.1f, d.hr * 0.15f, k.pal.horn, 0);
    for (int i = 0; i < 5; ++i)  // stripes across its back
        k.L.Line(d.fx + (d.rx - d.fx) * (0.1f + 0.2f * i), d.fy - k.H * 0.12f, d.fx + (d.rx - d.fx) * (0.05f + 0.2f * i), d.fy,
                 k.H * 0.018f, Lighten(b.hide, -0.4f), 0.9f);
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// An oni beast baring its fangs: its back arched high, its hackles up, its
// jaws wide, one horn.
void FangBaring(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(ARCH, {0.26f, 0.1f, 0.3f, 0.045f, 0.1f, 0.7f, -0.1f, 0.06f}, 0, 0, Mix(Hsl(280, 0.3f, 0.3f), k.pal.body, 0.35f));
    b.jaw = 1.0f;
    b.belly = Lighten(b.hide, 0.15f);
    Drawn d = Beast(k, b);
    const float mx = (d.fx + d.rx) / 2, my = d.fy;
    Ball(k.L, mx, my - H * 0.08f, H * 0.2f, H * 0.13f, b.hide);  // the arch of its back
    for (int i = 0; i < 9; ++i) {  // its hackles standing
        const float a = kPi * (0.15f + 0.7f * float(i) / 8), x = mx + std::cos(a) * H * 0.18f, y = my - H * 0.08f - std::sin(a) * H * 0.12f;
        Shape(k.L, {x - H * 0.03f, y + H * 0.02f, x + std::cos(a) * H * 0.07f, y - std::sin(a) * H * 0.1f, x + H * 0.03f, y + H * 0.02f},
              Lighten(b.hide, -0.2f));
    }
    Horns(k.L, d.hx, d.hy - d.hr * 0.7f, 0, d.hr * 1.3f, d.hr * 0.2f, k.pal.horn, 0);
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A beast of the marsh rising out of its pool, mud dripping from it.
void MarshBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx;
    const Rgb mud = Mix(Hsl(75, 0.3f, 0.3f), k.pal.body, 0.3f), water = Hsl(150, 0.3f, 0.25f);
    Ball(k.L, cx, k.base - H * 0.06f, H * 0.5f, H * 0.08f, water);  // the pool
    // The hump of its back low in the water, its neck and head rising out of it.
    Ball(k.L, cx + H * 0.16f, k.base - H * 0.15f, H * 0.28f, H * 0.15f, mud);
    hr = H * 0.11f, hx = cx - H * 0.2f, hy = k.base - H * 0.55f;
    Limb(k.L, cx, k.base - H * 0.14f, hx + hr * 0.3f, hy + hr * 0.3f, H * 0.1f, hr * 0.85f, Lighten(mud, -0.05f));
    Ball(k.L, hx, hy, hr * 1.2f, hr, Lighten(mud, 0.05f));
    k.L.Ellipse(hx - hr * 0.3f, hy + hr * 0.45f, hr * 0.8f, hr * 0.14f, kInk, 1);
    NoteFeature(k.L, hx - hr * 0.3f, hy + hr * 0.45f, hr * 0.8f, hr * 0.14f);  // (its mouth)
    for (int side = -1; side <= 1; side += 2)  // eyes raised on knobs like a frog's
        Ball(k.L, hx + side * hr * 0.45f, hy - hr * 0.75f, hr * 0.3f, hr * 0.28f, mud);
    Eyes(k.L, hx, hy - hr * 0.78f, hr * 0.9f, hr * 0.16f, 2, k.pal.eye, 1);
    for (int i = 0; i < 4; ++i) {  // weed hanging from its jaw
        const float x = hx + hr * (-0.9f + 0.45f * float(i));
        Limb(k.L, x, hy + hr * 0.6f, x + hr * 0.1f, hy + hr * (1.3f + 0.3f * float(i % 2)), hr * 0.1f, hr * 0.04f, Hsl(95, 0.35f, 0.3f));
    }
    for (int i = 0; i < 7; ++i) {  // mud dripping from it
        const float x = cx + H * (-0.1f + 0.07f * float(i)), y = k.base - H * (0.16f + 0.04f * float(i % 3));
        Limb(k.L, x, y - H * 0.05f, x, y + H * 0.06f, H * 0.018f, H * 0.01f, Lighten(mud, -0.15f));
        Ball(k.L, x, y + H * 0.08f, H * 0.014f, H * 0.02f, Lighten(mud, -0.1f));
    }
    for (int i = 0; i < 3; ++i)  // reeds at the pool's edge
        Limb(k.L, cx + H * (0.4f + 0.04f * i), k.base - H * 0.05f, cx + H * (0.42f + 0.06f * i), k.base - H * (0.3f + 0.06f * i),
             H * 0.012f, H * 0.006f, Hsl(90, 0.4f, 0.35f));
    hy -= hr * 0.9f;
}

// The prison's beast of two heads: a heavy beast, two necks from its
// chest, a shackle on each neck and a broken chain.
void TwoHeadedBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(STAND, {0.28f, 0.14f, 0.24f, 0.05f, 0.085f, 0.8f, -0.02f, -0.3f}, 0, 0, Mix(Hsl(0, 0.3f, 0.3f), k.pal.body, 0.35f));
    b.jaw = 0.5f;
    b.belly = Lighten(b.hide, 0.15f);
    Drawn far = Beast(k, b);  // the far head high, the near one low and forward
    b.headX = -0.2f, b.headY = -0.06f;
    Drawn d = Beast(k, b);
    for (const Drawn* x : {&far, &d}) {
        const float cxn = (x->hx + x->fx) / 2, cyn = (x->hy + x->fy) / 2;
        Torus(k.L, cxn, cyn, H * 0.05f, H * 0.035f, H * 0.012f, Rgb{0.45f, 0.45f, 0.5f});
    }
    Chain(k.L, d.fx, d.fy + H * 0.02f, d.fx - H * 0.1f, k.base - H * 0.02f, H * 0.03f, H * 0.02f, Rgb{0.5f, 0.5f, 0.55f});
    hx = far.hx, hy = far.hy, hr = far.hr;
}

// A beast of gears: a body of wheels turning on a frame, legs of struts.
void GearBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.42f;
    const Rgb brass = Mix(Hsl(40, 0.55f, 0.5f), k.pal.body, 0.2f), iron = Hsl(220, 0.1f, 0.4f);
    for (int side = -1; side <= 1; side += 2) {  // legs of struts, jointed
        const float x = cx + side * H * 0.22f;
        Limb(k.L, x, by, x + side * H * 0.06f, k.base - H * 0.18f, H * 0.03f, H * 0.025f, iron);
        Limb(k.L, x + side * H * 0.06f, k.base - H * 0.18f, x, k.base, H * 0.025f, H * 0.02f, iron);
        Gear(k.L, x + side * H * 0.06f, k.base - H * 0.18f, H * 0.04f, 6, brass);
    }
    Box(k.L, cx - H * 0.34f, by - H * 0.04f, cx + H * 0.34f, by + H * 0.04f, iron);  // the frame
    Gear(k.L, cx + H * 0.12f, by - H * 0.08f, H * 0.2f, 12, brass);  // the great wheel of its body
    Gear(k.L, cx - H * 0.16f, by - H * 0.02f, H * 0.13f, 9, Lighten(brass, -0.12f));
    Gear(k.L, cx + H * 0.32f, by - H * 0.22f, H * 0.07f, 7, Lighten(brass, 0.1f));  // a tail of a small wheel
    hr = H * 0.09f, hx = cx - H * 0.36f, hy = by - H * 0.2f;
    Limb(k.L, cx - H * 0.22f, by - H * 0.05f, hx, hy, H * 0.035f, H * 0.03f, iron);
    Shape(k.L, {hx - hr * 1.6f, hy + hr * 0.2f, hx - hr * 0.2f, hy - hr, hx + hr, hy - hr * 0.5f, hx + hr * 0.8f, hy + hr * 0.8f, hx - hr,
                hy + hr * 0.7f},
          iron);  // a head of plates, a long jaw
    k.L.Ellipse(hx - hr * 0.1f, hy - hr * 0.2f, hr * 0.3f, hr * 0.3f, k.pal.eye, 1);
    NoteFeature(k.L, hx - hr * 0.1f, hy - hr * 0.2f, hr * 0.3f, hr * 0.3f);
    for (int e = 0; e < 2; ++e)  // ears of blades
        Shape(k.L, {hx + hr * (0.1f + 0.4f * e), hy - hr * 0.8f, hx + hr * (0.5f + 0.4f * e), hy - hr * 1.9f, hx + hr * (0.7f + 0.4f * e),
                    hy - hr * 0.6f},
              brass);
    hy -= hr * 0.6f;
}

// A beast of stars running among them: lithe, its hide the night sky,
// stars on it and trailing behind.
void StarBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(RUN, {0.3f, 0.085f, 0.28f, 0.035f, 0.08f, 0.9f, -0.12f, -0.1f}, 0, 0, Mix(Hsl(235, 0.5f, 0.28f), k.pal.body, 0.2f));
    b.belly = Hsl(240, 0.4f, 0.4f);
    Drawn d = Beast(k, b);
    for (int i = 0; i < 6; ++i)  // stars on its hide
        Star(k.L, d.fx + (d.rx - d.fx) * (0.1f + 0.16f * i), d.fy - H * 0.03f + H * 0.03f * float(i % 2), H * 0.022f, Hsl(55, 0.9f, 0.85f));
    for (int i = 0; i < 5; ++i)  // a trail of stars behind it
        Star(k.L, d.tx + H * 0.08f * float(i), d.ty - H * (0.05f + 0.07f * float(i)), H * (0.05f - 0.006f * float(i)), Hsl(50, 0.9f, 0.75f));
    Star(k.L, d.hx + d.hr * 0.4f, d.hy - d.hr * 1.4f, d.hr * 0.7f, kGold);  // a star on its brow
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A beast of bones: the skeleton of a great beast, a skull, a spine of
// knobs, its ribs and the bones of its legs.
void BoneBeast(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H, cx = k.cx, by = k.base - H * 0.42f;
    const Rgb bone = Mix(Rgb{0.88f, 0.85f, 0.76f}, k.pal.body, 0.15f), shade = Lighten(bone, -0.35f);
    const float fx = cx - H * 0.2f, rx = cx + H * 0.24f;
    for (int side = 0; side < 2; ++side) {  // legs of bone with knobbed joints
        const float o = side ? H * 0.03f : 0;
        const Rgb c = side ? shade : bone;
        Leg(k.L, fx + o, by, fx + o - H * 0.02f, k.base - H * 0.2f, fx + o + H * 0.02f, k.base, H * 0.02f, c);
        Leg(k.L, rx + o, by, rx + o + H * 0.07f, k.base - H * 0.2f, rx + o, k.base, H * 0.02f, c);
    }
    Ball(k.L, rx, by, H * 0.09f, H * 0.07f, bone);  // the pelvis
    for (int i = 0; i < 6; ++i) {  // the ribs curving down from the spine
        const float x = fx + H * 0.05f * float(i);
        std::vector<float> p;
        for (int j = 0; j <= 5; ++j) {
            const float t = j / 5.f;
            p.insert(p.end(), {x - std::sin(t * kPi) * H * 0.05f, by - H * 0.08f + t * H * (0.2f - 0.015f * float(i)), H * 0.013f});
        }
        Chain(k.L, p, bone);
    }
    for (int i = 0; i < 12; ++i)  // the spine of knobs
        Ball(k.L, fx - H * 0.03f + (rx - fx + H * 0.2f) * float(i) / 11, by - H * 0.08f - std::sin(float(i) / 11 * kPi) * H * 0.04f,
             H * 0.03f, H * 0.025f, bone);
    hr = H * 0.1f, hx = fx - H * 0.18f, hy = by + H * 0.02f;  // (its skull carried low before it)
    Limb(k.L, fx, by - H * 0.08f, hx + hr * 0.4f, hy, H * 0.025f, H * 0.02f, bone);
    Ball(k.L, hx, hy, hr * 1.1f, hr * 0.85f, bone);  // the skull, its long jaw open
    Shape(k.L, {hx - hr * 0.6f, hy - hr * 0.2f, hx - hr * 2.0f, hy + hr * 0.2f, hx - hr * 1.9f, hy + hr * 0.5f, hx - hr * 0.5f, hy + hr * 0.4f},
          bone);
    Shape(k.L, {hx - hr * 0.4f, hy + hr * 0.5f, hx - hr * 1.7f, hy + hr * 1.0f, hx - hr * 1.6f, hy + hr * 1.2f, hx - hr * 0.2f, hy + hr * 0.8f},
          shade);
    k.L.Ellipse(hx - hr * 0.1f, hy - hr * 0.1f, hr * 0.32f, hr * 0.3f, kInk, 1);
    k.L.Ellipse(hx - hr * 0.1f, hy - hr * 0.1f, hr * 0.12f, hr * 0.12f, k.pal.eye, 1);
    NoteFeature(k.L, hx - hr * 0.1f, hy - hr * 0.1f, hr * 0.32f, hr * 0.3f);             // (the eye hole)
    NoteFeature(k.L, hx - hr * 1.05f, hy + hr * 0.65f, hr * 0.75f, hr * 0.35f);          // (the open jaw between its bones)
    Horns(k.L, hx + hr * 0.2f, hy - hr * 0.6f, hr * 0.3f, hr * 1.2f, hr * 0.15f, bone, 0);
    hy -= hr * 0.9f;
}

// The wolves. Of frost: sitting, its head thrown back to howl, frost
// spines along its neck.
void FrostWolf(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(SIT, {0.24f, 0.09f, 0.3f, 0.035f, 0.075f, 1.0f, -0.02f, -0.22f}, 0, 0, Mix(Hsl(205, 0.35f, 0.75f), k.pal.body, 0.2f));
    b.raise = 1.0f;
    const Drawn d = Beast(k, b);
    const float m0x = d.nx + d.hr * 0.2f, m0y = d.ny + d.hr * 0.35f, m1x = d.hx - d.hr * 0.4f, m1y = d.hy + d.hr * 0.45f;
    const float mw = std::max(1.0f, d.hr * 0.12f);
    k.L.Line(m0x, m0y, m1x, m1y, mw, kInk, 1);
    NoteFeature(k.L, (m0x + m1x) / 2, (m0y + m1y) / 2, std::abs(m1x - m0x) / 2 + mw / 2, std::abs(m1y - m0y) / 2 + mw / 2);  // (its howling mouth)
    for (int i = 0; i < 5; ++i) {  // spines of frost down its neck
        const float t = float(i) / 4, x = d.hx + (d.fx - d.hx) * t + H * 0.06f, y = d.hy + (d.fy - d.hy) * t;
        Shape(k.L, {x - H * 0.02f, y, x + H * 0.08f, y - H * 0.04f, x + H * 0.02f, y + H * 0.03f}, Hsl(195, 0.6f, 0.85f));
    }
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// The silver wolf of the sky leaping high over the clouds.
void SkyWolf(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    const Rgb cloud = Hsl(220, 0.2f, 0.88f);
    for (int i = 0; i < 4; ++i)  // the clouds below it
        Ball(k.L, k.cx + H * (-0.3f + 0.2f * i), k.base - H * (0.06f + 0.03f * float(i % 2)), H * 0.13f, H * 0.07f, cloud);
    Build b = Built(LEAP, {0.34f, 0.08f, 0.26f, 0.032f, 0.075f, 1.1f, -0.14f, -0.1f}, 0, 0, Mix(Hsl(210, 0.1f, 0.82f), k.pal.body, 0.15f));
    b.belly = Lighten(b.hide, 0.15f);
    Drawn d = Beast(k, b);
    for (int i = 0; i < 3; ++i)  // the wind of its leap streaming back
        k.L.Line(d.rx + H * 0.05f, d.ry - H * 0.06f + H * 0.05f * i, d.rx + H * 0.3f, d.ry - H * 0.12f + H * 0.06f * i, H * 0.01f, cloud, 0.7f);
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// The river wolf running through the water, a spray about its legs.
void RiverWolf(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(RUN, {0.3f, 0.09f, 0.28f, 0.035f, 0.08f, 1.0f, -0.13f, -0.04f}, 0, 0, Mix(Hsl(190, 0.3f, 0.45f), k.pal.body, 0.3f));
    Drawn d = Beast(k, b);
    const Rgb water = Hsl(200, 0.55f, 0.6f);
    Ball(k.L, k.cx, k.base - H * 0.04f, H * 0.48f, H * 0.06f, water, 0.85f);  // the river over its feet
    for (int i = 0; i < 8; ++i) {  // the spray
        const float x = k.cx + H * (-0.4f + 0.11f * float(i)), y = k.base - H * (0.1f + 0.05f * float(i % 3));
        Ball(k.L, x, y, H * 0.018f, H * 0.022f, Lighten(water, 0.2f));
    }
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// The wolf of the will-o'-the-wisps lying, its head raised, its fires over its
// back.
void WispWolf(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(LIE, {0.3f, 0.1f, 0.22f, 0.035f, 0.08f, 1.1f, -0.08f, -0.24f}, 0, 0, Mix(Hsl(170, 0.35f, 0.35f), k.pal.body, 0.3f));
    Drawn d = Beast(k, b, [&](const Drawn& n) {  // the thick ruff of its raised neck
        const float rx = (n.fx + n.hx) / 2, ry = (n.fy + n.hy) / 2, r = b.depth * H;
        for (int i = 0; i < 5; ++i) {
            const float a = kPi * (0.3f + 0.35f * float(i)), x = rx + std::cos(a) * r * 0.8f, y = ry + std::sin(a) * r * 0.9f;
            Shape(k.L, {x - r * 0.3f, y, x + std::cos(a) * r * 0.6f, y + std::sin(a) * r * 0.6f, x + r * 0.3f, y}, Lighten(b.hide, -0.1f));
        }
        Ball(k.L, rx, ry, r * 0.85f, r * 1.0f, Lighten(b.hide, -0.05f));
    });
    for (int i = 0; i < 5; ++i) {  // the wisps hovering over its back, clear of its raised head
        const float x = k.cx + H * (-0.04f + 0.11f * float(i)), y = k.base - H * (0.3f + 0.1f * float(i % 2));
        k.L.Ellipse(x, y, H * 0.075f, H * 0.075f, Hsl(170, 0.8f, 0.7f), 0.25f);  // its glow
        Ball(k.L, x, y, H * 0.05f, H * 0.05f, Hsl(170, 0.8f, 0.7f), 0.5f);
        Shape(k.L, {x - H * 0.03f, y + H * 0.01f, x, y - H * 0.09f, x + H * 0.03f, y + H * 0.01f}, Hsl(165, 0.9f, 0.8f));
        Ball(k.L, x, y + H * 0.01f, H * 0.03f, H * 0.03f, Hsl(160, 0.7f, 0.85f));
    }
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// The shadow wolf prowling, long and low, its shadow stretched behind it.
void ShadowWolf(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(PROWL, {0.36f, 0.08f, 0.22f, 0.035f, 0.08f, 1.1f, -0.15f, 0.04f}, 0, 0, Mix(Hsl(270, 0.25f, 0.18f), k.pal.body, 0.2f));
    b.belly = Lighten(b.hide, 0.08f);
    Shape(k.L, {k.cx - H * 0.3f, k.base, k.cx + H * 0.55f, k.base - H * 0.06f, k.cx + H * 0.62f, k.base}, Hsl(270, 0.3f, 0.1f));
    Drawn d = Beast(k, b);
    for (int i = 0; i < 6; ++i)  // wisps of shadow rising off its back
        Limb(k.L, d.fx + (d.rx - d.fx) * (0.1f * i + 0.1f), d.fy - H * 0.06f, d.fx + (d.rx - d.fx) * (0.1f * i + 0.2f),
             d.fy - H * (0.16f + 0.03f * float(i % 2)), H * 0.025f, H * 0.005f, Lighten(b.hide, 0.1f), 0.8f);
    hx = d.hx, hy = d.hy, hr = d.hr;
}

// A beast that devours the stars: crouched low, its great head thrown up
// and its jaws agape for the stars falling into them, the night in its hide.
void StarEater(Ctx& k, float& hx, float& hy, float& hr) {
    const float H = k.H;
    Build b = Built(PROWL, {0.26f, 0.13f, 0.22f, 0.05f, 0.16f, 0.8f, -0.04f, -0.16f}, 1, 0, Mix(Hsl(275, 0.35f, 0.2f), k.pal.body, 0.2f));
    b.jaw = 1.0f, b.haunch = 0.8f, b.raise = 0.6f;
    const Drawn d = Beast(k, b);
    // The stars falling down into its maw, held open up before it.
    const float mx = d.nx + d.hr * 0.1f, my = d.ny + d.hr * 0.62f;
    for (int i = 0; i < 4; ++i)
        Star(k.L, mx - d.hr * (0.1f + 0.3f * float(i)), my - d.hr * (0.15f + 0.4f * float(i)), H * (0.02f + 0.005f * float(i)), Hsl(50, 0.9f, 0.8f));
    for (int i = 0; i < 7; ++i)  // stars glinting in its hide
        k.L.Ellipse(d.fx + (d.rx - d.fx) * (0.05f + 0.14f * float(i)), d.fy - H * 0.05f + H * 0.04f * float(i % 3), H * 0.01f, H * 0.01f,
                    Hsl(55, 0.8f, 0.85f), 1);
    Horns(k.L, d.hx + d.hr * 0.3f, d.hy - d.hr * 0.6f, d.hr * 0.4f, d.hr * 0.9f, d.hr * 0.14f, k.pal.horn, 0);
    hx = d.hx, hy = d.hy, hr = d.hr;
}

}  // namespace

void DrawWild(Ctx& k, Plan plan, float& hx, float& hy, float& hr) {
    hx = k.cx;
    switch (plan) {
    case WILD_KING: KingLying(k, hx, hy, hr); break;
    case WILD_KING_RISEN: KingRearing(k, hx, hy, hr); break;
    case WILD_ATTENDANT: Attendant(k, hx, hy, hr); break;
    case WILD_GOLDEN_MANE: GoldenMane(k, hx, hy, hr); break;
    case WILD_IVY: IvyCreeper(k, hx, hy, hr); break;
    case WILD_BOAR: Boar(k, hx, hy, hr); break;
    case WILD_FROST: FrostBeast(k, hx, hy, hr); break;
    case WILD_FLAME_LION: FlameLion(k, hx, hy, hr); break;
    case WILD_DAWN_LION: DawnLion(k, hx, hy, hr); break;
    case WILD_DIAMOND_ONI: DiamondOni(k, hx, hy, hr); break;
    case WILD_FANG_STALKER: FangStalker(k, hx, hy, hr); break;
    case WILD_FANG_BARING: FangBaring(k, hx, hy, hr); break;
    case WILD_MARSH: MarshBeast(k, hx, hy, hr); break;
    case WILD_TWO_HEADS: TwoHeadedBeast(k, hx, hy, hr); break;
    case WILD_GEARS: GearBeast(k, hx, hy, hr); break;
    case WILD_STARS: StarBeast(k, hx, hy, hr); break;
    case WILD_BONES: BoneBeast(k, hx, hy, hr); break;
    case WOLF_FROST: FrostWolf(k, hx, hy, hr); break;
    case WOLF_SKY: SkyWolf(k, hx, hy, hr); break;
    case WOLF_RIVER: RiverWolf(k, hx, hy, hr); break;
    case WOLF_WISP: WispWolf(k, hx, hy, hr); break;
    case WILD_STAR_EATER: StarEater(k, hx, hy, hr); break;
    default: ShadowWolf(k, hx, hy, hr); break;
    }
}

}  // namespace creatures
}  // namespace contentgen
