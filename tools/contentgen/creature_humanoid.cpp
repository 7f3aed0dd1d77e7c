// The humanoid kit's body: the frame, legs, covering and arms of a body of
// the traits its name's words give (creature_humanoid.h).
#include "creature_humanoid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "creature_people.h"

namespace contentgen {
namespace creatures {

namespace {

// Where the body's joints stand: shoulders, hips, knees, feet, head.
struct Frame {
    float sw;         // half the shoulders' width
    float shY, hipY;  // the shoulders' and the hips' height
    float lean;       // the shoulders' shift forward (+x) over the hips
    float hr;         // the head's radius
    float limb;       // an arm's or leg's thickness
};

Frame FrameOf(const Ctx& k, const Humanoid& h) {
    const float H = k.H;
    Frame f{H * 0.16f, k.base - H * 0.7f, k.base - H * 0.38f, 0, H * 0.085f, H * 0.05f};
    switch (h.build) {
    case BUILD_GIANT: f = {H * 0.25f, k.base - H * 0.66f, k.base - H * 0.3f, 0, H * 0.07f, H * 0.075f}; break;
    case BUILD_SLENDER: f = {H * 0.11f, k.base - H * 0.74f, k.base - H * 0.44f, 0, H * 0.075f, H * 0.035f}; break;
    case BUILD_HUNCHED: f = {H * 0.2f, k.base - H * 0.52f, k.base - H * 0.32f, H * 0.16f, H * 0.085f, H * 0.06f}; break;
    case BUILD_CHILD: f = {H * 0.15f, k.base - H * 0.5f, k.base - H * 0.26f, 0, H * 0.15f, H * 0.05f}; break;
    default: break;
    }
    // An old sage stooped over his book: less bent than a brute, his head large.
    if (h.build == BUILD_HUNCHED && h.held == HOLD_BOOK) f.shY -= H * 0.08f, f.hipY -= H * 0.03f, f.lean = H * 0.1f, f.hr = H * 0.105f;
    // A stance moves the hips: lower in a stride, on the heel in a kneel,
    // on the seat, raised off the ground in a float; a rearing body leans
    // back.
    const float drop = (h.stance == STANCE_STRIDE ? 0.06f : h.stance == STANCE_KNEEL ? 0.16f : h.stance == STANCE_SEATED ? 0.2f : 0.f) * H;
    f.shY += drop, f.hipY += drop;
    if (h.stance == STANCE_STRIDE) f.lean += H * 0.06f;
    if (h.stance == STANCE_REAR) f.lean -= H * 0.06f;
    if (h.stance == STANCE_FLOAT) f.shY -= H * 0.04f, f.hipY -= H * 0.04f;
    // A king sits high on his throne, his head over the heads about him.
    if (h.stance == STANCE_SEATED && h.back == BACK_THRONE) f.shY -= H * 0.14f, f.hipY -= H * 0.14f;
    // A dancer rises on her toes, upright, her neck long.
    if (BladeDancer(h)) f.shY -= H * 0.1f, f.hipY -= H * 0.1f, f.lean = 0;
    return f;
}

// Whether the body is of an oni's flesh, of the body's colours (OniSkin);
// any other skin keeps its own tone (OwnTone): a man's, a vampire's pallor,
// a tengu's red, a doll's, bone.
bool OniFlesh(const Humanoid& h) {
    return h.head != HEAD_VAMPIRE && h.head != HEAD_TENGU && h.cover != COVER_DOLL && h.cover != COVER_BONES && h.head != HEAD_SKULL &&
           (h.head == HEAD_HORNED || h.head == HEAD_TWO || h.head == HEAD_MASK || h.head == HEAD_HORNED_HELM);
}

Rgb SkinOf(const Ctx& k, const Humanoid& h) {
    if (h.head == HEAD_VAMPIRE) return Hsl(220, 0.12f, 0.86f);
    if (h.head == HEAD_TENGU) return Hsl(4, 0.7f, 0.48f);
    if (h.cover == COVER_DOLL) return Hsl(35, 0.25f, 0.85f);
    if (ShrineMaiden(h)) return Hsl(210, 0.1f, 0.96f);  // a ghost's pallor
    if (h.cover == COVER_BONES || h.head == HEAD_SKULL) return Hsl(45, 0.2f, 0.82f);
    return OniFlesh(h) ? OniSkin(k) : Hsl(25, 0.35f, 0.64f);
}

// Draws what the body shows of its skin: keeping its own tone but for an
// oni's flesh.
void SkinPart(Ctx& k, const Humanoid& h, const std::function<void()>& draw) {
    if (OniFlesh(h)) draw();
    else OwnTone(k, draw);
}

// The covering's colours: the cloth or metal of the body and of the limbs.
Rgb ClothOf(const Ctx& k, const Humanoid& h) {
    // Of ice when the name says so (its palette is), whatever the covering.
    if (k.marked(MARK_ICE) && h.cover != COVER_SKIN && h.cover != COVER_CHAINS) return Lighten(k.pal.body, -0.05f);
    switch (h.cover) {
    case COVER_PLATE: return Mix(Rgb{0.52f, 0.54f, 0.6f}, k.pal.body, 0.3f);
    case COVER_LACQUER: return Mix(Hsl(355, 0.55f, 0.32f), k.pal.accent, 0.35f);
    case COVER_RAGS: return Mix(Hsl(30, 0.15f, 0.3f), k.pal.accent, 0.3f);
    case COVER_FUR: return Mix(Hsl(28, 0.35f, 0.34f), k.pal.accent, 0.2f);
    case COVER_COAT: return Mix(Hsl(270, 0.2f, 0.12f), k.pal.body, 0.15f);
    case COVER_ROBE: return ShrineMaiden(h) ? Hsl(215, 0.12f, 0.74f) : k.pal.body;  // a shrine maiden's white kimono, gone grey
    default: return Lighten(k.pal.accent, -0.25f);
    }
}

// The legs (or what stands for them) from the hips to the ground.
void LegsOf(Ctx& k, const Humanoid& h, const Frame& frame, Rgb col, Rgb foot) {
    Frame f = frame;
    f.sw = std::min(f.sw, k.H * 0.17f);  // a giant's legs stand no wider than a man's stride
    const float H = k.H, hx = k.cx, r = f.limb * (h.cover == COVER_BONES ? 0.55f : 1.0f);
    const float g = k.base - H * 0.02f;
    auto leg = [&](float x0, float kx, float ky, float fx, float fy, float dir) {
        Limb(k.L, x0, f.hipY, kx, ky, r * 1.15f, r, col);
        Limb(k.L, kx, ky, fx, fy, r, r * 0.8f, col);
        if (h.cover == COVER_DOLL) Ball(k.L, kx, ky, r * 0.8f, r * 0.8f, Lighten(col, -0.2f));
        Ball(k.L, fx + dir * r * 0.4f, fy + r * 0.2f, r * 1.1f, r * 0.5f, foot);
    };
    if (BladeDancer(h)) {  // on the toes of one leg, the other kicked up behind her, bent at the knee
        leg(hx + f.sw * 0.2f, hx + f.sw * 0.35f, f.hipY + (g - f.hipY) * 0.5f, hx + f.sw * 0.3f, g, 1);
        leg(hx - f.sw * 0.2f, hx - f.sw * 1.7f, f.hipY + (g - f.hipY) * 0.45f, hx - f.sw * 3.0f, f.hipY + (g - f.hipY) * 0.2f, -1);
        return;
    }
    switch (h.stance) {
    case STANCE_STRIDE:
        leg(hx + f.sw * 0.3f, hx + f.sw * 1.4f, f.hipY + (g - f.hipY) * 0.45f, hx + f.sw * 1.5f, g, 1);
        leg(hx - f.sw * 0.3f, hx - f.sw * 0.8f, f.hipY + (g - f.hipY) * 0.55f, hx - f.sw * 1.9f, g, -1);
        break;
    case STANCE_KNEEL:  // the front knee up, the back knee on the ground
        leg(hx + f.sw * 0.3f, hx + f.sw * 1.5f, f.hipY - H * 0.01f, hx + f.sw * 1.5f, g, 1);
        leg(hx - f.sw * 0.3f, hx - f.sw * 0.2f, g - r, hx - f.sw * 1.6f, g - r * 0.2f, -1);
        break;
    case STANCE_SEATED:
        if (CrossLegged(h)) {  // cross-legged (on a lotus for one of many arms)
            for (int s = -1; s <= 1; s += 2)
                Limb(k.L, hx + s * f.sw * 0.2f, f.hipY + H * 0.02f, hx - s * f.sw * 1.5f, g - H * 0.05f, r * 1.4f, r * 1.2f, col);
            if (h.arms < 6) break;
            std::vector<float> lotus;
            for (int i = 0; i <= 8; ++i) {
                const float x = hx + f.sw * (-1.9f + 3.8f * i / 8.f);
                lotus.insert(lotus.end(), {x, g - H * (i % 2 ? 0.05f : 0.13f)});
            }
            lotus.insert(lotus.end(), {hx + f.sw * 1.5f, g, hx - f.sw * 1.5f, g});
            Shape(k.L, lotus, Hsl(340, 0.45f, 0.7f));
        } else {  // on a seat, the thighs forward, the shins down
            for (int s = -1; s <= 1; s += 2)
                leg(hx + s * f.sw * 0.4f, hx + s * f.sw * 0.5f + f.sw * 1.1f, f.hipY + r * 0.3f, hx + s * f.sw * 0.5f + f.sw * 1.2f, g, 1);
        }
        break;
    case STANCE_FLOAT: {
        // No feet: the covering hangs in tongues (a flame for a body of
        // fire, a whirlwind for one of storms) above the ground.
        const bool fire = h.held == HOLD_FLAME, wind = h.held == HOLD_NONE && h.back == BACK_NONE && h.cover == COVER_SKIN;
        const Rgb c = fire ? Mix(Hsl(210, 0.8f, 0.6f), k.pal.body, 0.3f) : col;
        std::vector<float> p = {hx - f.sw * 0.9f, f.hipY - H * 0.03f, hx + f.sw * 0.9f, f.hipY - H * 0.03f};
        const int n = 5;
        for (int i = 0; i <= n; ++i) {
            const float t = float(i) / n, x = hx + f.sw * (0.9f - 1.8f * t) * (wind ? 0.6f : 1.f) + (wind ? f.sw * 0.5f * std::sin(t * 6) : 0.f);
            p.insert(p.end(), {x + f.sw * 0.3f * (i % 2 ? 1.f : -1.f), g - H * (i % 2 ? 0.14f : 0.05f)});
        }
        Shape(k.L, p, c, 0.95f);
        if (wind)
            for (int i = 0; i < 4; ++i) {
                const float y = f.hipY + (g - f.hipY) * (0.2f + 0.2f * i), w = f.sw * (1.6f - 0.3f * i);
                k.L.Ellipse(hx, y, w, H * 0.025f, Lighten(c, 0.25f), 0.6f);
            }
        break;
    }
    case STANCE_REAR:
        leg(hx + f.sw * 0.4f, hx + f.sw * 1.3f, f.hipY + (g - f.hipY) * 0.5f, hx + f.sw * 1.6f, g, 1);
        leg(hx - f.sw * 0.4f, hx - f.sw * 0.9f, f.hipY + (g - f.hipY) * 0.5f, hx - f.sw * 1.3f, g, -1);
        break;
    default:
        for (int s = -1; s <= 1; s += 2)
            leg(hx + s * f.sw * 0.4f, hx + s * f.sw * 0.65f, f.hipY + (g - f.hipY) * 0.5f, hx + s * f.sw * 0.75f, g, float(s));
    }
}

// The trunk in its covering, the shoulders at (sx, f.shY).
void TrunkOf(Ctx& k, const Humanoid& h, const Frame& f, float sx, Rgb skin, Rgb cloth) {
    const float H = k.H, sw = f.sw, top = f.shY, hip = f.hipY, hx = k.cx;
    const float g = k.base - H * 0.02f;
    const bool floating = h.stance == STANCE_FLOAT;
    auto torso = [&](Rgb c) {
        Shape(k.L, {sx - sw, top, sx + sw, top, hx + sw * 0.7f, hip + H * 0.03f, hx - sw * 0.7f, hip + H * 0.03f}, c);
    };
    switch (h.cover) {
    case COVER_ROBE: {  // to the feet, widening (a robe of one kneeling or seated spreads over its legs)
        if (BladeDancer(h)) {  // a close bodice, a sash, and a short skirt flaring out as she turns, its hem in points
            const float hem = hip + (g - hip) * 0.55f;
            std::vector<float> skirt = {hx - sw * 0.6f, hip - H * 0.03f, hx + sw * 0.6f, hip - H * 0.03f};
            for (int i = 0; i <= 8; ++i) {
                const float t = float(i) / 8, x = hx + sw * (3.3f - 6.4f * t);
                skirt.insert(skirt.end(), {x, hem + H * (i % 2 ? -0.05f : 0.02f) - H * 0.06f * t});
            }
            Shape(k.L, skirt, cloth);
            for (int i = -2; i <= 2; ++i)  // its folds
                k.L.Line(hx + sw * 0.2f * i, hip, hx + sw * 1.1f * i, hem - H * 0.04f, std::max(1.0f, sw * 0.08f), Lighten(cloth, -0.18f), 0.8f);
            Shape(k.L, {sx - sw * 0.8f, top, sx + sw * 0.8f, top, hx + sw * 0.5f, hip, hx - sw * 0.5f, hip}, Lighten(cloth, 0.06f));
            k.L.Line(hx - sw * 0.6f, hip - H * 0.02f, hx + sw * 0.6f, hip - H * 0.02f, sw * 0.22f, k.pal.accent, 1);
            break;
        }
        if (ShrineMaiden(h)) {  // a white kimono top tucked into the skirts, its collar crossed over a red one
            Shape(k.L, {sx - sw * 0.9f, top, sx + sw * 0.9f, top, hx + sw * 0.85f, hip + H * 0.02f, hx - sw * 0.85f, hip + H * 0.02f},
                  cloth);
            for (int s = -1; s <= 1; s += 2)
                k.L.Line(sx + s * sw * 0.45f, top - H * 0.01f, sx - s * sw * 0.1f, top + H * 0.12f, std::max(1.0f, sw * 0.16f),
                         s < 0 ? Hsl(355, 0.6f, 0.5f) : Lighten(cloth, -0.2f), 1);
            break;
        }
        const float hem = floating ? hip + (g - hip) * 0.5f : CrossLegged(h) ? hip + H * 0.05f : g;
        const float wide = CrossLegged(h) ? 2.1f : h.stance == STANCE_SEATED || h.stance == STANCE_KNEEL ? 1.55f : 1.35f;
        if (h.build == BUILD_HUNCHED)  // the bent back's hump behind the shoulders
            Ball(k.L, sx - sw * 0.55f, top + H * 0.03f, sw * 0.85f, H * 0.09f, Lighten(cloth, 0.04f));
        Shape(k.L, {sx - sw * 0.85f, top, sx + sw * 0.85f, top, hx + sw * wide, hem, hx + sw * 0.3f, hem - H * 0.02f,
                    hx - sw * wide, hem},
              cloth);
        k.L.Line(sx, top + H * 0.02f, hx, hem - H * 0.03f, std::max(1.0f, sw * 0.12f), Lighten(k.pal.accent, 0.1f), 0.9f);
        k.L.Line(hx - sw * 0.75f, hip - H * 0.04f, hx + sw * 0.75f, hip - H * 0.04f, sw * 0.16f, k.pal.accent, 1);
        break;
    }
    case COVER_PLATE: {
        torso(cloth);
        Shape(k.L, {hx - sw * 0.8f, hip, hx + sw * 0.8f, hip, hx + sw * 1.0f, hip + H * 0.12f, hx - sw * 1.0f, hip + H * 0.12f},
              Lighten(cloth, -0.12f));
        k.L.Line(sx - sw * 0.6f, top + H * 0.1f, sx + sw * 0.6f, top + H * 0.1f, std::max(1.0f, sw * 0.08f), Lighten(cloth, 0.25f), 1);
        for (int s = -1; s <= 1; s += 2)
            Ball(k.L, sx + s * sw * 1.0f, top + H * 0.01f, sw * 0.5f, sw * 0.34f, Lighten(cloth, 0.12f));
        break;
    }
    case COVER_LACQUER: {  // laced bands, great square shoulder guards, a skirt of plates splayed
        torso(cloth);
        for (int i = 1; i <= 4; ++i) {
            const float y = top + (hip - top) * i / 5.f;
            k.L.Line(hx - sw * 0.8f, y, hx + sw * 0.8f, y, std::max(1.0f, sw * 0.07f), kGold, 0.9f);
        }
        for (int i = -2; i <= 2; ++i)
            Shape(k.L, {hx + sw * 0.4f * i - sw * 0.22f, hip, hx + sw * 0.4f * i + sw * 0.22f, hip,
                        hx + sw * 0.55f * i + sw * 0.28f, hip + H * 0.14f, hx + sw * 0.55f * i - sw * 0.28f, hip + H * 0.14f},
                  Lighten(cloth, i % 2 ? -0.1f : 0.f));
        for (int s = -1; s <= 1; s += 2)
            Shape(k.L, {sx + s * sw * 0.7f, top - H * 0.02f, sx + s * sw * 1.55f, top + H * 0.01f, sx + s * sw * 1.6f, top + H * 0.14f,
                        sx + s * sw * 0.85f, top + H * 0.12f},
                  Lighten(cloth, 0.08f));
        break;
    }
    case COVER_RAGS: {
        torso(Mix(skin, cloth, 0.3f));
        std::vector<float> p = {sx - sw * 1.05f, top};
        for (int i = 0; i <= 7; ++i)
            p.insert(p.end(), {sx + sw * (-1.1f + 2.2f * i / 7.f) - (sx - hx) * 0.5f, hip + H * (i % 2 ? 0.05f : 0.17f)});
        p.insert(p.end(), {sx + sw * 1.05f, top});
        Shape(k.L, p, cloth, 0.95f);
        break;
    }
    case COVER_FUR: {  // bare below, a shaggy mantle over the shoulders
        SkinPart(k, h, [&] { torso(skin); });
        Shape(k.L, {hx - sw * 0.85f, hip - H * 0.03f, hx + sw * 0.85f, hip - H * 0.03f, hx + sw * 0.95f, hip + H * 0.1f,
                    hx - sw * 0.95f, hip + H * 0.1f},
              Lighten(cloth, -0.1f));
        std::vector<float> p = {sx - sw * 1.4f, top + H * 0.1f};
        for (int i = 0; i <= 10; ++i) {
            const float a = kPi * (1 + i / 10.f);
            p.insert(p.end(), {sx + std::cos(a) * sw * (i % 2 ? 1.55f : 1.3f), top + H * 0.03f + std::sin(a) * H * (i % 2 ? 0.09f : 0.06f)});
        }
        for (int i = 0; i <= 8; ++i)
            p.insert(p.end(), {sx + sw * (1.4f - 2.8f * i / 8.f), top + H * (i % 2 ? 0.1f : 0.16f)});
        Shape(k.L, p, cloth);
        break;
    }
    case COVER_CHAINS:
        SkinPart(k, h, [&] { torso(skin); });
        Shape(k.L, {hx - sw * 0.85f, hip - H * 0.03f, hx + sw * 0.85f, hip - H * 0.03f, hx + sw * 0.95f, hip + H * 0.12f,
                    hx - sw * 0.95f, hip + H * 0.12f},
              Lighten(k.pal.accent, -0.3f));
        Chain(k.L, sx - sw * 0.9f, top + H * 0.02f, hx + sw * 0.8f, hip - H * 0.02f, H * 0.02f, sw * 0.2f, Rgb{0.5f, 0.5f, 0.55f});
        Chain(k.L, sx + sw * 0.9f, top + H * 0.02f, hx - sw * 0.8f, hip - H * 0.02f, H * 0.02f, sw * 0.2f, Rgb{0.5f, 0.5f, 0.55f});
        break;
    case COVER_BONES:  // a spine and ribs over the dark of the body
        SkinPart(k, h, [&] {
            const Rgb bone = skin;
            Limb(k.L, sx, top, hx, hip, sw * 0.12f, sw * 0.1f, bone);
            for (int i = 0; i < 5; ++i) {
                const float t = (i + 0.5f) / 6.f, y = top + (hip - top) * t * 0.8f, x = sx + (hx - sx) * t, w = sw * (0.85f - 0.08f * i);
                for (int s = -1; s <= 1; s += 2)
                    Limb(k.L, x, y, x + s * w, y + H * 0.03f, sw * 0.09f, sw * 0.06f, bone);
            }
            Ball(k.L, hx, hip, sw * 0.6f, sw * 0.25f, bone);
            k.L.Line(sx - sw, top, sx + sw, top, sw * 0.16f, bone, 1);
        });
        break;
    case COVER_COAT: {  // a long coat, open below, to the shins
        Shape(k.L, {sx - sw * 0.9f, top, sx + sw * 0.9f, top, hx + sw * 1.2f, g - H * 0.1f, hx + sw * 0.2f, g - H * 0.16f,
                    hx - sw * 0.2f, g - H * 0.16f, hx - sw * 1.2f, g - H * 0.1f},
              cloth);
        Shape(k.L, {sx - sw * 0.3f, top, sx + sw * 0.3f, top, hx + sw * 0.2f, hip, hx - sw * 0.2f, hip}, Hsl(0, 0, 0.9f));
        k.L.Line(sx, top + H * 0.02f, hx, hip, std::max(1.0f, sw * 0.12f), Hsl(350, 0.7f, 0.4f), 1);
        break;
    }
    case COVER_DOLL: {  // a jointed body: a round chest and a round pelvis on a stick
        Limb(k.L, sx, top + H * 0.04f, hx, hip, sw * 0.2f, sw * 0.2f, Lighten(cloth, -0.2f));
        Ball(k.L, sx, top + (hip - top) * 0.3f, sw * 0.85f, (hip - top) * 0.38f, cloth);
        Ball(k.L, hx, hip, sw * 0.6f, sw * 0.35f, cloth);
        Ball(k.L, sx, top + (hip - top) * 0.3f, sw * 0.22f, sw * 0.22f, Lighten(k.pal.accent, 0.25f));  // the magic stone
        break;
    }
    default: {  // bare, muscled, a loincloth of tiger's hide
        SkinPart(k, h, [&] {
            torso(skin);
            for (int s = -1; s <= 1; s += 2)
                k.L.Ellipse(sx + s * sw * 0.4f, top + H * 0.07f, sw * 0.33f, sw * 0.18f, Lighten(skin, -0.12f), 0.6f);
        });
        const Rgb hide = Hsl(40, 0.7f, 0.55f);
        Shape(k.L, {hx - sw * 0.85f, hip - H * 0.03f, hx + sw * 0.85f, hip - H * 0.03f, hx + sw * 0.95f, hip + H * 0.11f,
                    hx - sw * 0.95f, hip + H * 0.11f},
              hide);
        for (int i = -2; i <= 2; ++i)
            k.L.Line(hx + sw * 0.35f * i, hip - H * 0.02f, hx + sw * 0.4f * i + sw * 0.08f, hip + H * 0.1f, std::max(1.0f, sw * 0.1f),
                     kInk, 0.9f);
    }
    }
}

// The hands' places for what they hold and the stance.
void HandsOf(const Ctx& k, const Humanoid& h, const Frame& f, float sx, float& rx, float& ry, float& lx, float& ly) {
    const float H = k.H, sw = f.sw;
    rx = sx + sw * 1.5f, ry = f.hipY - H * 0.02f, lx = sx - sw * 1.5f, ly = f.hipY - H * 0.02f;
    if (h.head == HEAD_VAMPIRE) {  // one arm raising its cape before its face, the other's claws at its side
        rx = sx + sw * 1.3f, ry = f.hipY - H * 0.02f, lx = sx - sw * 2.4f, ly = f.shY - H * 0.1f;
        return;
    }
    if (BladeDancer(h)) {  // one hand raised high over her head, the other held out level at her side
        rx = sx + sw * 0.9f, ry = f.shY - H * 0.27f, lx = sx - sw * 2.8f, ly = f.shY + H * 0.02f;
        return;
    }
    if (h.stance == STANCE_REAR) {  // both hands high
        rx = sx + sw * 1.3f, ry = f.shY - H * 0.28f, lx = sx - sw * 1.3f, ly = f.shY - H * 0.26f;
        return;
    }
    switch (h.held) {
    case HOLD_CLUB: rx = sx + sw * 1.5f, ry = f.shY - H * 0.06f; break;  // raised to the shoulder
    case HOLD_SPEAR: rx = sx + sw * 1.6f, ry = f.shY + H * 0.08f; break;
    case HOLD_STAFF: rx = sx + sw * 1.7f, ry = f.shY + H * 0.04f; break;
    case HOLD_SCALES: rx = sx + sw * 1.6f, ry = f.shY - H * 0.08f; break;
    case HOLD_SWORD: case HOLD_AXE: rx = sx + sw * 1.6f, ry = f.shY + H * 0.02f; break;
    case HOLD_TWO_SWORDS: rx = sx + sw * 1.8f, ry = f.shY, lx = sx - sw * 1.8f, ly = f.shY + H * 0.06f; break;
    case HOLD_SHIELD: lx = sx - sw * 1.3f, ly = f.shY + H * 0.16f, ry = f.shY + H * 0.1f; break;
    case HOLD_LUTE: rx = sx + sw * 0.6f, ry = f.shY + H * 0.2f, lx = sx - sw * 1.4f, ly = f.shY + H * 0.06f; break;
    case HOLD_FAN: rx = sx + std::max(sw * 1.5f, H * 0.24f), ry = f.shY - H * 0.02f; break;
    case HOLD_STRINGS: rx = sx + sw * 1.6f, ry = f.shY - H * 0.1f; break;
    case HOLD_BOOK: rx = sx + sw * 1.5f, ry = f.shY + H * 0.15f, lx = sx - sw * 0.5f, ly = ry; break;  // under the bowed head
    case HOLD_ORBS: rx = sx + sw * 1.7f, ry = f.shY - H * 0.04f, lx = sx - sw * 1.7f, ly = f.shY - H * 0.04f; break;
    case HOLD_FLAME: rx = sx + sw * 0.7f, ry = f.shY - H * 0.3f, lx = sx - sw * 0.7f, ly = f.shY - H * 0.3f; break;  // held up over the head
    case HOLD_MIRROR: lx = sx - sw * 1.4f, ly = f.shY - H * 0.04f, ry = f.shY + H * 0.1f; break;  // raised, turned on its foe
    case HOLD_LANTERN: case HOLD_BELL: rx = sx + sw * 1.4f, ry = f.shY + H * 0.1f; break;
    case HOLD_CHAINED: rx = sx + std::max(sw * 2.4f, H * 0.36f), ry = f.shY - H * 0.02f, lx = 2 * sx - rx, ly = ry; break;  // spread, bound
    case HOLD_FISTS:
        if (h.stance == STANCE_STRIDE)  // a lunging punch: the front fist thrown out level with the shoulder, the other drawn back
            rx = sx + std::max(sw * 3.4f, H * 0.4f), ry = f.shY + H * 0.02f, lx = sx - sw * 2.0f, ly = f.hipY - H * 0.02f;
        else
            rx = sx + sw * 1.7f, ry = f.hipY + H * 0.12f, lx = sx - sw * 1.7f, ly = f.hipY + H * 0.12f;
        break;
    default: break;
    }
    if (h.arms == 4)  // four arms: the lower pair held out low at the sides, clear of the raised pair and the body
        rx = sx + sw * 2.0f, ry = f.hipY + H * 0.02f, lx = sx - sw * 2.0f, ly = ry;
    if (h.stance == STANCE_KNEEL && h.held == HOLD_NONE)  // the hands joined in prayer
        rx = sx + sw * 0.15f, lx = sx - sw * 0.15f, ry = ly = f.shY + H * 0.1f;
    if (h.head == HEAD_NONE) lx = sx - std::max(sw * 2.6f, H * 0.28f), ly = f.shY + H * 0.02f;  // its own head held out at its side
    if (h.stance == STANCE_KNEEL && h.held == HOLD_BELL) lx = sx - sw * 0.2f, ly = f.shY + H * 0.12f;  // praying
    if (h.stance == STANCE_SEATED && h.held == HOLD_NONE) ry = ly = f.hipY - H * 0.02f, rx = sx + sw * 0.6f, lx = sx - sw * 0.6f;
}

// The arms a name counts beyond two: pairs spread out from the shoulders,
// or a fan of a thousand behind the body.
void ExtraArms(Ctx& k, const Humanoid& h, const Frame& f, float sx, Rgb skin) {
    const float H = k.H, sw = f.sw;
    if (h.arms >= 1000) {
        const int n = 26;
        const float cy = f.shY + H * 0.04f, R = H * 0.5f;
        for (int i = 0; i < n; ++i) {
            const float a = kPi * (1.05f + 0.9f * i / (n - 1));
            const float ex = sx + std::cos(a) * R, ey = cy + std::sin(a) * R * 0.85f;
            const float mx = sx + std::cos(a) * R * 0.55f, my = cy + std::sin(a) * R * 0.47f;
            Limb(k.L, sx, cy, mx, my, f.limb * 0.55f, f.limb * 0.45f, Lighten(skin, -0.1f));
            Limb(k.L, mx, my, ex, ey, f.limb * 0.45f, f.limb * 0.35f, Lighten(skin, -0.05f));
            Ball(k.L, ex, ey, f.limb * 0.55f, f.limb * 0.55f, skin);
        }
        // A ring joining the hands, gold.
        for (int i = 0; i < 40; ++i) {
            const float a0 = kPi * (1.05f + 0.9f * i / 40.f), a1 = kPi * (1.05f + 0.9f * (i + 1) / 40.f);
            k.L.Line(sx + std::cos(a0) * R * 1.06f, cy + std::sin(a0) * R * 0.9f, sx + std::cos(a1) * R * 1.06f,
                     cy + std::sin(a1) * R * 0.9f, std::max(1.0f, H * 0.008f), kGold, 0.9f);
        }
        return;
    }
    const int pairs = h.arms / 2 - 1;
    for (int p = 0; p < pairs; ++p)
        for (int s = -1; s <= 1; s += 2) {
            const float y0 = f.shY + H * (0.06f + 0.05f * p);
            const float ex = sx + s * sw * (2.1f + 0.2f * p), ey = f.shY - H * (0.22f - 0.16f * p) - (h.arms == 4 ? H * 0.06f : 0.f);
            Arm(k, sx + s * sw * 0.8f, y0, ex, ey, f.limb * 0.8f, skin, skin, s * sw * 0.4f);
            if (h.held == HOLD_SWORD) Limb(k.L, ex, ey, ex + s * sw * 0.4f, ey - H * 0.22f, f.limb * 0.35f, f.limb * 0.12f, kBlade);
            else if (h.arms == 6) Ball(k.L, ex, ey - f.limb, f.limb * 0.8f, f.limb * 0.8f, kGold);  // a jewel in each hand
        }
}

}  // namespace

void DrawHumanoid(Ctx& k, const Humanoid& h, float& hx, float& hy, float& hr) {
    const Frame f = FrameOf(k, h);
    const float H = k.H, sx = k.cx + f.lean;
    const Rgb skin = SkinOf(k, h), cloth = ClothOf(k, h);
    const bool armoured = h.cover == COVER_PLATE || h.cover == COVER_LACQUER;
    const bool sleeved = armoured || h.cover == COVER_ROBE || h.cover == COVER_COAT;
    const Rgb sleeve = sleeved ? Lighten(cloth, -0.08f) : skin;
    hr = f.hr;
    hx = sx + (h.build == BUILD_HUNCHED ? f.sw * 0.5f : 0.f);
    // A little winged one rearing up thrusts its big head out forward over its raised hand.
    if (h.build == BUILD_CHILD && h.wings && h.stance == STANCE_REAR) hx += f.sw * 1.2f;
    // An oni's horned head rides high on a thick neck, its fangs over its shoulders (but in a lacquered
    // collar, or ducked under the fire it holds up).
    const bool oniNeck = (h.head == HEAD_HORNED || (h.head == HEAD_CROWN && h.cover != COVER_ROBE)) && h.build != BUILD_HUNCHED &&
                         h.build != BUILD_CHILD && h.cover != COVER_LACQUER && h.held != HOLD_FLAME;
    hy = h.build == BUILD_HUNCHED ? f.shY + hr * 0.1f : f.shY - hr * 0.9f;
    if (oniNeck) hy -= hr * 0.35f;
    float rx, ry, lx, ly;
    HandsOf(k, h, f, sx, rx, ry, lx, ly);
    // Behind the body: what rises behind it, wings, a tail, more arms.
    HumanoidBackdrop(k, h, sx, f.shY, f.sw, hr);
    if (h.head == HEAD_VAMPIRE && h.back == BACK_CAPE)  // the cape spread wide from the raised hands
        Shape(k.L, {lx, ly, sx - f.sw * 0.8f, f.shY - H * 0.02f, sx + f.sw * 0.9f, f.shY - H * 0.03f, k.cx + f.sw * 1.6f,
                    k.base - H * 0.05f, k.cx, k.base - H * 0.02f, k.cx - f.sw * 1.6f, k.base - H * 0.06f, lx - f.sw * 0.8f,
                    (ly + k.base) / 2},
              Hsl(350, 0.65f, 0.26f));
    if (h.wings)
        for (int s = -1; s <= 1; s += 2)
            Wing(k.L, sx + s * f.sw * 0.4f, f.shY + H * 0.04f, H * (h.build == BUILD_CHILD ? 0.36f : 0.42f), float(s),
                 h.head == HEAD_TENGU ? Hsl(25, 0.25f, 0.2f)  // a crow's dark feathers
                 : h.wings == 1       ? Lighten(k.pal.accent, -0.3f)
                                      : Mix(k.pal.accent, Rgb{0.9f, 0.88f, 0.85f}, 0.5f),
                 h.wings == 1,
                 h.stance == STANCE_REAR ? 0.6f : 0.25f);
    if (BladeDancer(h)) {  // a long silk scarf from the outheld hand, looping down behind her and fluttering out at her other side
        const float pts[4][2] = {{lx, ly}, {sx - f.sw * 0.6f, f.hipY + H * 0.16f}, {sx + f.sw * 2.6f, f.hipY + H * 0.02f},
                                 {sx + f.sw * 3.6f, f.shY - H * 0.04f}};
        std::vector<float> upper, lower;
        for (int i = 0; i <= 16; ++i) {
            const float t = i / 16.f, u = 1 - t;
            const float b[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
            float x = 0, y = 0;
            for (int j = 0; j < 4; ++j) x += b[j] * pts[j][0], y += b[j] * pts[j][1];
            const float half = f.limb * (0.4f + 0.7f * std::sin(t * kPi)) * (1 + 0.25f * std::sin(t * 5 * kPi));
            upper.insert(upper.end(), {x, y - half});
            lower.insert(lower.begin(), {x, y + half});
        }
        upper.insert(upper.end(), lower.begin(), lower.end());
        Shape(k.L, upper, Mix(k.pal.accent, Rgb{0.95f, 0.9f, 0.95f}, 0.4f), 0.85f);
    }
    SkinPart(k, h, [&] {
        if (h.tail)
            Chain(k.L, {k.cx - f.sw * 0.3f, f.hipY, f.limb * 0.6f, k.cx - f.sw * 1.6f, f.hipY + H * 0.1f, f.limb * 0.4f,
                        k.cx - f.sw * 2.2f, f.hipY - H * 0.08f, f.limb * 0.2f},
                  Lighten(skin, -0.15f));
        if (h.arms > 2) ExtraArms(k, h, f, sx, skin);
    });
    const bool bareLegs = !armoured && h.cover != COVER_ROBE && h.cover != COVER_COAT && h.cover != COVER_DOLL;
    const Rgb legCol = armoured ? Lighten(cloth, -0.1f) : h.cover == COVER_ROBE ? Lighten(cloth, -0.35f)
                       : h.cover == COVER_COAT ? Hsl(0, 0, 0.1f) : h.cover == COVER_DOLL ? cloth : Lighten(skin, -0.12f);
    if (h.cover != COVER_ROBE || h.stance != STANCE_FLOAT) {
        const auto legs = [&] { LegsOf(k, h, f, legCol, Lighten(legCol, -0.25f)); };
        if (bareLegs) SkinPart(k, h, legs);
        else legs();
    }
    if (ShrineMaiden(h)) {  // long straight black hair down its back to the waist, and wide white sleeves hanging
        OwnTone(k, [&] {
            Shape(k.L, {hx - hr * 1.05f, hy - hr * 0.6f, hx + hr * 1.05f, hy - hr * 0.6f, hx + hr * 1.5f, f.hipY + H * 0.02f,
                        hx - hr * 1.5f, f.hipY + H * 0.02f},
                  Hsl(250, 0.2f, 0.07f));
        });
        for (int s = -1; s <= 1; s += 2)
            Shape(k.L, {sx + s * f.sw * 0.9f, f.shY, sx + s * f.sw * 2.0f, f.shY + H * 0.08f, sx + s * f.sw * 2.1f, f.shY + H * 0.3f,
                        sx + s * f.sw * 1.3f, f.shY + H * 0.27f},
                  Lighten(cloth, -0.06f));
    }
    TrunkOf(k, h, f, sx, skin, cloth);
    if (ShrineMaiden(h)) {  // its red skirts gone pale, trailing off in a ghost's tail where its feet would be
        const float top = f.hipY - H * 0.03f, hem = f.hipY + (k.base - f.hipY) * (h.stance == STANCE_FLOAT ? 0.5f : 0.95f);
        const Rgb red = Hsl(355, 0.5f, 0.6f);
        Shape(k.L, {k.cx - f.sw * 0.85f, top, k.cx + f.sw * 0.85f, top, k.cx + f.sw * 1.5f, hem, k.cx - f.sw * 1.5f, hem}, red);
        for (int i = -1; i <= 1; ++i)  // the pleats
            k.L.Line(k.cx + f.sw * 0.4f * i, top + H * 0.03f, k.cx + f.sw * 0.75f * i, hem, std::max(1.0f, f.sw * 0.08f), Lighten(red, -0.2f), 1);
        if (h.stance == STANCE_FLOAT)
            Shape(k.L, {k.cx - f.sw * 1.5f, hem, k.cx + f.sw * 1.5f, hem, k.cx + f.sw * 0.6f, hem + (k.base - hem) * 0.5f,
                        k.cx - f.sw * 0.8f, k.base - H * 0.04f, k.cx - f.sw * 0.1f, hem + (k.base - hem) * 0.45f},
                  Mix(red, Hsl(210, 0.2f, 0.9f), 0.5f), 0.75f);
    }
    if (h.head == HEAD_TENGU)  // a mountain monk's tufts of wool down the front of its robe
        for (int i = 0; i < 3; ++i)
            Ball(k.L, sx + (k.cx - sx) * i / 3.f, f.shY + H * (0.06f + 0.07f * i), f.sw * 0.32f, f.sw * 0.32f, Hsl(350, 0.1f, 0.95f));
    const float ar = f.limb * (h.held == HOLD_FISTS ? 1.35f : 0.95f) * (h.cover == COVER_BONES ? 0.55f : 1.f);
    // The hands keep their own tone (and bare arms, but of an oni's flesh).
    const auto arms = [&] {
        Arm(k, sx - f.sw * 0.95f, f.shY + H * 0.03f, lx, ly, ar, sleeve, skin, -f.sw * 0.35f, !OniFlesh(h));
        Arm(k, sx + f.sw * 0.95f, f.shY + H * 0.03f, rx, ry, ar, sleeve, skin, f.sw * 0.35f, !OniFlesh(h));
    };
    if (!sleeved) SkinPart(k, h, arms);
    else arms();
    HumanoidHeld(k, h, rx, ry, lx, ly, f.sw);
    if (oniNeck) SkinPart(k, h, [&] { Limb(k.L, hx, f.shY + H * 0.01f, hx, hy + hr * 0.5f, hr * 0.55f, hr * 0.5f, Lighten(skin, -0.08f)); });
    HumanoidHead(k, h, hx, hy, hr, skin);
    if (h.back == BACK_POOL) {  // standing in a pool to the shins, rings spreading about it
        const float y = k.base - H * 0.08f, w = std::max(f.sw * 3.2f, H * 0.4f);
        Ball(k.L, k.cx, y, w, H * 0.07f, Mix(Hsl(200, 0.55f, 0.45f), k.pal.accent, 0.2f), 0.95f);
        for (int i = 1; i <= 2; ++i)
            k.L.Ellipse(k.cx, y - H * 0.01f, w * 0.35f * i, H * 0.02f * i, Hsl(195, 0.5f, 0.8f), 0.5f);
    }
    if (h.cover == COVER_DOLL && h.stance == STANCE_FLOAT) {  // a marionette hanging from its bar on strings
        const float by = hy - hr * 3.2f;
        k.L.Line(hx - f.sw * 1.6f, by, hx + f.sw * 1.6f, by, std::max(1.5f, f.sw * 0.14f), kWood, 1);
        k.L.Line(hx, by - f.sw * 0.6f, hx, by + f.sw * 0.6f, std::max(1.5f, f.sw * 0.14f), kWood, 1);
        for (const auto& [x, y] : {std::pair{lx, ly}, std::pair{rx, ry}, std::pair{hx, hy - hr}})
            k.L.Line(x == hx ? hx : (x < hx ? hx - f.sw * 1.5f : hx + f.sw * 1.5f), by, x, y, 1.0f, Rgb{0.92f, 0.9f, 0.8f}, 0.85f);
    }
    if (h.head == HEAD_NONE) hy = f.shY - hr * 0.2f;
}

}  // namespace creatures
}  // namespace contentgen
