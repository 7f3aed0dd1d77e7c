// The humanoid kit's parts: the heads, what the hands hold and what rises
// behind the body (creature_humanoid.h).
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "creature_humanoid.h"
#include "creature_people.h"

namespace contentgen {
namespace creatures {

namespace {

// An oni's face: wild hair, horns, fangs.
void OniFace(Ctx& k, float x, float y, float r, Rgb skin) {
    Face(k, x, y, r, skin, Lighten(k.pal.accent, -0.45f), true, false);
}

void Skull(Ctx& k, float x, float y, float r, Rgb bone) {
    Ball(k.L, x, y - r * 0.1f, r, r * 0.95f, bone);
    Ball(k.L, x, y + r * 0.6f, r * 0.6f, r * 0.35f, Lighten(bone, -0.1f));
    for (int s = -1; s <= 1; s += 2) {
        k.L.Ellipse(x + s * r * 0.38f, y, r * 0.28f, r * 0.25f, kInk, 1);
        NoteFeature(k.L, x + s * r * 0.38f, y, r * 0.28f, r * 0.25f);
        k.L.Ellipse(x + s * r * 0.38f, y, r * 0.09f, r * 0.09f, k.pal.eye, 1);
    }
    for (int i = -2; i <= 2; ++i)
        k.L.Line(x + i * r * 0.14f, y + r * 0.5f, x + i * r * 0.14f, y + r * 0.8f, std::max(1.0f, r * 0.05f), kInk, 0.9f);
    NoteFeature(k.L, x, y + r * 0.65f, r * 0.32f, r * 0.15f);  // (its teeth)
}

// One's own head held on the palm at (x, y), of radius r: pale, its eyes
// shut and its hair hanging, blood dripping from its cut.
void HeldHead(Ctx& k, float x, float y, float r) {
    const Rgb hair = Hsl(30, 0.3f, 0.14f), blood = Hsl(355, 0.8f, 0.38f);
    y -= r * 0.95f;
    OwnTone(k, [&] {
        Limb(k.L, x - r * 0.7f, y - r * 0.3f, x - r * 0.9f, y + r * 1.7f, r * 0.4f, r * 0.15f, hair);
        Ball(k.L, x, y, r, r * 1.05f, Hsl(30, 0.22f, 0.74f));
        Ball(k.L, x, y - r * 0.55f, r * 1.08f, r * 0.6f, hair);
        for (int s = -1; s <= 1; s += 2) {  // its brows, its eyes shut
            k.L.Line(x + s * r * 0.2f, y - r * 0.05f, x + s * r * 0.7f, y - r * 0.12f, std::max(1.0f, r * 0.14f), hair, 1);
            k.L.Line(x + s * r * 0.22f, y + r * 0.16f, x + s * r * 0.62f, y + r * 0.2f, std::max(1.0f, r * 0.1f), kInk, 1);
            NoteFeature(k.L, x + s * r * 0.42f, y + r * 0.18f, r * 0.25f, r * 0.02f + std::max(0.5f, r * 0.05f));
        }
        k.L.Line(x - r * 0.25f, y + r * 0.62f, x + r * 0.25f, y + r * 0.6f, std::max(1.0f, r * 0.1f), Hsl(355, 0.4f, 0.3f), 1);
        NoteFeature(k.L, x, y + r * 0.61f, r * 0.3f, r * 0.01f + std::max(0.5f, r * 0.05f));
        k.L.Ellipse(x, y + r * 0.98f, r * 0.62f, r * 0.2f, blood, 1);
        Ball(k.L, x + r * 0.15f, y + r * 1.45f, r * 0.12f, r * 0.2f, blood);
        Ball(k.L, x - r * 0.25f, y + r * 1.85f, r * 0.09f, r * 0.14f, blood);
    });
}

// An old sage's face bowed over his book: a bald pate fringed with white,
// bushy brows over downcast eyes, a long white beard.
void SageFace(Ctx& k, float x, float y, float r, Rgb skin) {
    const Rgb white = Hsl(40, 0.06f, 0.9f);
    Ball(k.L, x, y, r, r * 1.05f, skin);
    for (int s = -1; s <= 1; s += 2) {
        Ball(k.L, x + s * r * 0.82f, y + r * 0.05f, r * 0.32f, r * 0.5f, white);
        k.L.Line(x + s * r * 0.12f, y - r * 0.02f, x + s * r * 0.62f, y + r * 0.04f, std::max(1.0f, r * 0.2f), white, 1);
        k.L.Line(x + s * r * 0.2f, y + r * 0.26f, x + s * r * 0.5f, y + r * 0.28f, std::max(1.0f, r * 0.09f), kInk, 1);
        NoteFeature(k.L, x + s * r * 0.35f, y + r * 0.27f, r * 0.2f, r * 0.01f + std::max(0.5f, r * 0.045f));
    }
    Shape(k.L, {x - r * 0.8f, y + r * 0.4f, x + r * 0.8f, y + r * 0.4f, x + r * 0.5f, y + r * 1.5f, x + r * 0.1f, y + r * 2.3f,
                x - r * 0.35f, y + r * 1.6f},
          white);
    Ball(k.L, x, y + r * 0.45f, r * 0.45f, r * 0.18f, white);  // the moustache
    Ball(k.L, x, y + r * 0.33f, r * 0.14f, r * 0.14f, Lighten(skin, -0.08f));  // the nose
}

}  // namespace

void HumanoidHead(Ctx& k, const Humanoid& h, float x, float y, float r, Rgb skin) {
    const Rgb metal = k.marked(MARK_ICE)          ? Lighten(k.pal.body, 0.05f)
                      : h.cover == COVER_LACQUER ? Mix(Hsl(355, 0.5f, 0.25f), k.pal.accent, 0.3f)
                                                 : Mix(Rgb{0.5f, 0.52f, 0.58f}, k.pal.body, 0.3f);
    switch (h.head) {
    case HEAD_BARE:
        OwnTone(k, [&] {
            const bool sage = h.held == HOLD_BOOK, wild = h.held == HOLD_AXE;
            const bool maiden = h.held == HOLD_BELL, dancer = BladeDancer(h);  // a shrine maiden's long black hair, a dancer's
            const Rgb hair = sage ? Hsl(40, 0.05f, 0.85f) : wild ? Hsl(20, 0.5f, 0.2f) : maiden || dancer ? Hsl(250, 0.2f, 0.08f) : Hsl(35, 0.45f, 0.3f);
            if (sage) return SageFace(k, x, y, r, skin);
            if (dancer) {  // her hair drawn up high in a knot, a long tail of it streaming out behind as she turns
                Chain(k.L, {x + r * 0.3f, y - r * 1.1f, r * 0.4f, x + r * 1.6f, y - r * 0.6f, r * 0.35f, x + r * 2.4f, y + r * 0.6f,
                            r * 0.25f, x + r * 3.2f, y + r * 1.2f, r * 0.08f},
                      hair);
                Ball(k.L, x + r * 0.2f, y - r * 1.15f, r * 0.55f, r * 0.45f, hair);
            }
            if (maiden)  // locks falling before the shoulders (the rest hangs down its back, DrawHumanoid)
                for (int s = -1; s <= 1; s += 2) Limb(k.L, x + s * r * 0.8f, y - r * 0.2f, x + s * r * 0.95f, y + r * 2.3f, r * 0.38f, r * 0.25f, hair);
            if (wild)  // a mane blown back
                Shape(k.L, {x - r * 1.4f, y - r * 0.8f, x + r * 1.2f, y - r * 1.1f, x + r * 0.6f, y + r * 0.4f, x - r * 2.4f, y + r * 1.4f},
                      hair);
            Face(k, x, y, r, skin, hair, false, sage || wild, !maiden);
            if (maiden) Ball(k.L, x, y - r * 0.72f, r * 1.05f, r * 0.4f, hair);  // its fringe cut straight over the brow
            if (maiden)  // a ghost's white triangle of cloth on the brow
                Shape(k.L, {x - r * 0.4f, y - r * 0.85f, x + r * 0.4f, y - r * 0.85f, x, y - r * 0.4f}, Hsl(0, 0, 0.97f));
            if (h.cover == COVER_DOLL)  // a doll's painted cheeks and its joint of a neck
                for (int s = -1; s <= 1; s += 2) k.L.Ellipse(x + s * r * 0.5f, y + r * 0.4f, r * 0.16f, r * 0.1f, Hsl(350, 0.7f, 0.6f), 0.8f);
        });
        break;
    // (A helm's eyes keep their glow, the metal taking the body's colours.)
    case HEAD_HELM: OwnTone(k, [&] { Helm(k, x, y, r, metal, h.wings ? 1 : 4); }, &k.pal.eye); break;
    case HEAD_HORNED_HELM: OwnTone(k, [&] { Helm(k, x, y, r, metal, 2); }, &k.pal.eye); break;
    case HEAD_CREST_HELM: {  // a war helm with a broad neck guard and a golden crescent
        Shape(k.L, {x - r * 1.7f, y + r * 0.2f, x + r * 1.7f, y + r * 0.2f, x + r * 1.3f, y - r * 0.5f, x - r * 1.3f, y - r * 0.5f}, metal);
        OwnTone(k, [&] { Helm(k, x, y, r, metal, 3); }, &k.pal.eye);
        break;
    }
    case HEAD_HOOD: {  // a pointed hood, the face in its shadow, eyes glowing
        const Rgb hood = Lighten(h.cover == COVER_ROBE ? k.pal.body : k.pal.accent, -0.15f);
        Shape(k.L, {x - r * 1.35f, y + r * 1.3f, x - r * 1.2f, y - r * 0.4f, x + r * 0.2f, y - r * 2.2f, x + r * 1.2f, y - r * 0.4f,
                    x + r * 1.35f, y + r * 1.3f},
              hood);
        OwnTone(k, [&] {
            k.L.Ellipse(x, y + r * 0.2f, r * 0.75f, r * 0.85f, kInk, 1);
            Eyes(k.L, x, y + r * 0.1f, r * 0.7f, r * 0.14f, 2, k.pal.eye, 2);
        });
        break;
    }
    case HEAD_MASK: {  // a red oni mask: horns, a wide snarling mouth, gilded eyes
        const Rgb mask = Hsl(355, 0.7f, 0.42f);
        if (h.cover == COVER_LACQUER) Helm(k, x, y - r * 0.25f, r * 1.05f, metal, 0);
        OwnTone(k, [&] {
            Ball(k.L, x, y + r * 0.1f, r * 0.95f, r * 1.0f, mask);
            Horns(k.L, x, y - r * 0.6f, r * 0.45f, r * 1.2f, r * 0.18f, kGold, 0);
            for (int s = -1; s <= 1; s += 2) {
                k.L.Ellipse(x + s * r * 0.38f, y - r * 0.05f, r * 0.22f, r * 0.15f, kGold, 1);
                NoteFeature(k.L, x + s * r * 0.38f, y - r * 0.05f, r * 0.22f, r * 0.15f);
            }
            k.L.Ellipse(x, y + r * 0.55f, r * 0.55f, r * 0.2f, kInk, 1);
            NoteFeature(k.L, x, y + r * 0.55f, r * 0.55f, r * 0.2f);
            for (int s = -1; s <= 1; s += 2)
                Limb(k.L, x + s * r * 0.35f, y + r * 0.4f, x + s * r * 0.4f, y + r * 0.75f, r * 0.09f, r * 0.02f, kTooth);
        });
        break;
    }
    case HEAD_SKULL:
        if (h.cover == COVER_ROBE)  // hooded
            Shape(k.L, {x - r * 1.35f, y + r * 1.3f, x - r * 1.25f, y - r * 0.5f, x, y - r * 1.9f, x + r * 1.25f, y - r * 0.5f,
                        x + r * 1.35f, y + r * 1.3f},
                  Lighten(k.pal.body, -0.25f));
        if (h.cover == COVER_LACQUER || h.cover == COVER_RAGS) Helm(k, x, y - r * 0.35f, r * 1.0f, Lighten(metal, -0.15f), 2);
        OwnTone(k, [&] { Skull(k, x, y, r, skin); });
        break;
    case HEAD_CROWN: {  // the hair behind the head and under the crown, the face (and the crown on it) clear of it
        OwnTone(k, [&] {
            Ball(k.L, x, y - r * 0.25f, r * 1.2f, r * 1.05f, Lighten(k.pal.accent, -0.4f));
            Face(k, x, y, r, skin, skin, h.cover != COVER_ROBE, false, false);
            std::vector<float> p = {x - r, y - r * 0.6f};
            for (int i = 0; i <= 6; ++i) p.insert(p.end(), {x - r + i * r / 3, y - r * (i % 2 ? 1.0f : 1.6f)});
            p.insert(p.end(), {x + r, y - r * 0.6f});
            Shape(k.L, p, kGold);
        });
        break;
    }
    case HEAD_NONE:  // a high gorget round the neck's stump, nothing above it but its cut
        Shape(k.L, {x - r * 1.3f, y + r * 1.2f, x - r * 0.9f, y + r * 0.3f, x + r * 0.9f, y + r * 0.3f, x + r * 1.3f, y + r * 1.2f},
              Lighten(metal, 0.1f));
        OwnTone(k, [&] { k.L.Ellipse(x, y + r * 0.32f, r * 0.8f, r * 0.25f, Hsl(350, 0.75f, 0.32f), 1); });
        break;
    case HEAD_TWO:
        for (int s = -1; s <= 1; s += 2) {
            Limb(k.L, x, y + r * 0.9f, x + s * r * 1.0f, y, r * 0.45f, r * 0.4f, skin);
            OwnTone(k, [&] { OniFace(k, x + s * r * 1.05f, y - r * 0.1f * float(s), r * 0.9f, s < 0 ? Lighten(skin, -0.08f) : skin); });
        }
        break;
    case HEAD_TENGU: {  // a red face, a long nose, a small black cap, white hair
        const Rgb hair = Hsl(40, 0.05f, 0.88f);
        OwnTone(k, [&] {
            Shape(k.L, {x - r * 1.3f, y - r * 0.4f, x + r * 1.1f, y - r * 0.4f, x + r * 1.0f, y + r * 1.3f, x - r * 1.6f, y + r * 1.6f}, hair);
            Ball(k.L, x, y, r, r * 1.05f, skin);
            Limb(k.L, x + r * 0.3f, y + r * 0.15f, x + r * 2.0f, y + r * 0.05f, r * 0.24f, r * 0.13f, Lighten(skin, 0.05f));
            Shape(k.L, {x - r * 0.5f, y + r * 0.5f, x + r * 0.5f, y + r * 0.5f, x + r * 0.2f, y + r * 1.5f, x - r * 0.2f, y + r * 1.5f},
                  hair);
            k.L.Line(x - r * 0.6f, y - r * 0.3f, x + r * 0.5f, y - r * 0.2f, std::max(1.0f, r * 0.18f), hair, 1);  // brows
            Eyes(k.L, x + r * 0.05f, y + r * 0.02f, r * 0.7f, r * 0.12f, 2, k.pal.eye, 2);
        });
        Shape(k.L, {x - r * 0.4f, y - r * 0.8f, x + r * 0.4f, y - r * 0.8f, x + r * 0.3f, y - r * 1.4f, x - r * 0.3f, y - r * 1.4f},
              Hsl(0, 0, 0.1f));  // the cap
        break;
    }
    case HEAD_VAMPIRE: {  // a pale face under slicked black hair, a high collar rising behind it, red eyes, fangs
        const Rgb collar = Hsl(350, 0.6f, 0.3f);
        for (int s = -1; s <= 1; s += 2)
            Shape(k.L, {x + s * r * 0.5f, y + r * 1.4f, x + s * r * 2.0f, y - r * 0.9f, x + s * r * 1.0f, y + r * 0.2f}, collar);
        OwnTone(k, [&] {
            Ball(k.L, x, y + r * 0.1f, r * 0.9f, r * 1.1f, skin);
            Shape(k.L, {x - r * 0.95f, y + r * 0.1f, x - r * 0.9f, y - r * 0.8f, x, y - r * 1.15f, x + r * 0.9f, y - r * 0.8f,
                        x + r * 0.95f, y + r * 0.1f, x + r * 0.6f, y - r * 0.5f, x, y - r * 0.2f, x - r * 0.6f, y - r * 0.5f},
                  Hsl(260, 0.1f, 0.08f));
            for (int s = -1; s <= 1; s += 2) {
                k.L.Ellipse(x + s * r * 0.35f, y + r * 0.05f, r * 0.15f, r * 0.09f, Hsl(355, 0.9f, 0.5f), 1);
                NoteFeature(k.L, x + s * r * 0.35f, y + r * 0.05f, r * 0.15f, r * 0.09f);
                Limb(k.L, x + s * r * 0.15f, y + r * 0.6f, x + s * r * 0.17f, y + r * 0.85f, r * 0.07f, r * 0.02f, kTooth);
            }
            NoteFeature(k.L, x, y + r * 0.72f, r * 0.24f, r * 0.16f);  // (its fangs)
        });
        break;
    }
    case HEAD_HAT: {  // a wide brim and a tall pointed crown bent at its tip (a plume for a bard)
        // (A mage of the orbs bearded, an old man's grey; another's hair of its colours.)
        const bool mage = h.held == HOLD_ORBS;
        OwnTone(k, [&] { Face(k, x, y, r, skin, mage ? Hsl(40, 0.06f, 0.8f) : Lighten(k.pal.accent, -0.2f), false, mage); });
        const Rgb hat = Lighten(k.pal.body, -0.2f);
        k.L.Ellipse(x, y - r * 0.6f, r * 1.9f, r * 0.35f, hat, 1);
        if (h.held == HOLD_LUTE) {
            Ball(k.L, x, y - r * 0.9f, r * 0.9f, r * 0.5f, hat);
            Limb(k.L, x + r * 0.3f, y - r * 1.1f, x - r * 1.6f, y - r * 2.2f, r * 0.3f, r * 0.08f, Hsl(0, 0.7f, 0.5f));
        } else {
            Shape(k.L, {x - r * 0.8f, y - r * 0.7f, x + r * 0.8f, y - r * 0.7f, x + r * 0.3f, y - r * 2.4f, x + r * 1.2f, y - r * 2.9f,
                        x - r * 0.1f, y - r * 2.6f},
                  hat);
        }
        break;
    }
    default: OwnTone(k, [&] { OniFace(k, x, y, r, skin); }); break;
    }
}

void HumanoidHeld(Ctx& k, const Humanoid& h, float rx, float ry, float lx, float ly, float sw) {
    const float H = k.H;
    const Rgb iron{0.38f, 0.38f, 0.42f};
    switch (h.held) {
    case HOLD_CLUB: {  // an iron club over the shoulder, studded
        const float tx = rx - sw * 0.8f, ty = ry - H * 0.36f;
        Limb(k.L, rx + sw * 0.1f, ry + H * 0.05f, tx, ty, sw * 0.12f, sw * 0.3f, Lighten(iron, 0.05f));
        for (int i = 1; i <= 4; ++i) {
            const float t = 0.35f + 0.15f * i, x = rx + (tx - rx) * t, y = ry + (ty - ry) * t;
            for (int s = -1; s <= 1; s += 2) Ball(k.L, x + s * sw * 0.2f, y, sw * 0.07f, sw * 0.07f, kGold);
        }
        break;
    }
    case HOLD_SWORD:
        if (h.head == HEAD_NONE) {  // its own head held out on its palm, a sword raised
            HeldHead(k, lx, ly, H * 0.11f);
            Limb(k.L, rx, ry, rx + sw * 0.6f, ry - H * 0.45f, sw * 0.16f, sw * 0.06f, kBlade);
        } else if (h.arms == 4) {  // a blade out and down from each lower hand
            for (const auto& [x, y, s] : {std::tuple{rx, ry, 1.f}, std::tuple{lx, ly, -1.f}})
                Limb(k.L, x, y, x + s * sw * 1.1f, y + H * 0.2f, sw * 0.12f, sw * 0.04f, kBlade);
        } else {
            Limb(k.L, rx, ry, rx + sw * 1.2f, ry - H * 0.32f, sw * 0.12f, sw * 0.04f, kBlade);
        }
        k.L.Line(rx - sw * 0.25f, ry + sw * 0.08f, rx + sw * 0.25f, ry - sw * 0.08f, sw * 0.12f, kGold, 1);
        break;
    case HOLD_TWO_SWORDS:
        if (BladeDancer(h)) {  // two curved blades: one swept up over her head, the other out and down from her side
            // (each a tapering curve from the hand through (mx, my) to its point)
            const auto blade = [&](float x0, float y0, float mx, float my, float x1, float y1) {
                std::vector<float> p;
                for (int i = 0; i <= 10; ++i) {
                    const float t = i / 10.f, u = 1 - t;
                    p.insert(p.end(), {u * u * x0 + 2 * u * t * mx + t * t * x1, u * u * y0 + 2 * u * t * my + t * t * y1,
                                       sw * (0.16f - 0.14f * t * t)});
                }
                Chain(k.L, p, kBlade);
            };
            blade(rx, ry, rx - sw * 0.6f, ry - H * 0.22f, rx - sw * 2.6f, ry - H * 0.12f);
            blade(lx, ly, lx - sw * 1.8f, ly - H * 0.04f, lx - sw * 2.2f, ly + H * 0.2f);
            break;
        }
        Limb(k.L, rx, ry, rx + sw * 1.4f, ry - H * 0.3f, sw * 0.12f, sw * 0.04f, kBlade);
        Limb(k.L, lx, ly, lx - sw * 1.6f, ly + H * 0.12f, sw * 0.12f, sw * 0.04f, kBlade);
        break;
    case HOLD_SPEAR:  // a spear or glaive upright beside it
        k.L.Line(rx, k.base - H * 0.04f, rx + sw * 0.2f, ry - H * 0.5f, std::max(1.0f, sw * 0.1f), kWood, 1);
        Shape(k.L, {rx + sw * 0.2f, ry - H * 0.5f, rx + sw * 0.45f, ry - H * 0.62f, rx + sw * 0.25f, ry - H * 0.75f, rx + sw * 0.1f,
                    ry - H * 0.55f},
              kBlade);
        break;
    case HOLD_STAFF:  // a crooked staff, a light at its head
        k.L.Line(rx, k.base - H * 0.04f, rx + sw * 0.1f, ry - H * 0.32f, std::max(1.0f, sw * 0.1f), kWood, 1);
        Ball(k.L, rx + sw * 0.1f, ry - H * 0.36f, sw * 0.22f, sw * 0.22f, k.light());
        break;
    case HOLD_SHIELD: {  // a great tower shield on the left arm, a mace in the right
        Shape(k.L, {lx - sw * 0.9f, ly - H * 0.2f, lx + sw * 0.7f, ly - H * 0.2f, lx + sw * 0.7f, ly + H * 0.16f, lx - sw * 0.1f,
                    ly + H * 0.26f, lx - sw * 0.9f, ly + H * 0.16f},
              Mix(k.pal.accent, Rgb{0.5f, 0.5f, 0.55f}, 0.4f));
        k.L.Line(lx - sw * 0.1f, ly - H * 0.18f, lx - sw * 0.1f, ly + H * 0.22f, sw * 0.12f, kGold, 1);
        Limb(k.L, rx, ry, rx + sw * 0.3f, ry - H * 0.22f, sw * 0.08f, sw * 0.08f, kWood);
        Ball(k.L, rx + sw * 0.3f, ry - H * 0.24f, sw * 0.25f, sw * 0.25f, iron);
        break;
    }
    case HOLD_MIRROR:  // a round mirror of a shield, bright, a sword upright
        Ball(k.L, lx, ly, sw * 1.0f, sw * 1.05f, Lighten(kGold, -0.2f));
        Ball(k.L, lx, ly, sw * 0.85f, sw * 0.9f, Rgb{0.8f, 0.9f, 0.97f});
        k.L.Line(lx - sw * 0.4f, ly - sw * 0.3f, lx + sw * 0.1f, ly - sw * 0.6f, sw * 0.12f, Rgb{1, 1, 1}, 0.9f);
        Limb(k.L, rx, ry, rx + sw * 0.15f, ry - H * 0.36f, sw * 0.12f, sw * 0.04f, kBlade);
        break;
    case HOLD_SCALES: HeldBalance(k.L, rx, ry, H, sw * 0.1f); break;
    case HOLD_AXE: {  // a great axe swung up
        const float tx = rx - sw * 0.2f, ty = ry - H * 0.34f;
        k.L.Line(rx, ry + H * 0.06f, tx, ty, std::max(1.0f, sw * 0.13f), kWood, 1);
        Shape(k.L, {tx, ty, tx + sw * 1.1f, ty - H * 0.06f, tx + sw * 1.2f, ty + H * 0.08f, tx + sw * 1.0f, ty + H * 0.14f, tx,
                    ty + H * 0.08f},
              kBlade);
        break;
    }
    case HOLD_FISTS:
        if (h.stance == STANCE_STRIDE) {  // two great iron fists, each bigger than the head: a cuff, four knuckles facing out
            const Rgb iron = Rgb{0.45f, 0.47f, 0.52f}, dark = Lighten(iron, -0.3f);
            for (const float x : {lx, rx}) {
                const float y = x == rx ? ry : ly, r = std::max(sw * 1.1f, H * 0.12f) * (x == rx ? 1.f : 0.8f), s = x == rx ? 1.f : -1.f;
                Limb(k.L, x - s * r * 1.15f, y, x - s * r * 0.5f, y, r * 0.5f, r * 0.55f, dark);
                Ball(k.L, x, y, r * 0.9f, r * 0.85f, iron);
                for (int i = 0; i < 4; ++i)
                    Ball(k.L, x + s * r * 0.72f, y + r * (-0.6f + 0.4f * i), r * 0.26f, r * 0.2f, Lighten(iron, 0.1f));
                Ball(k.L, x - s * r * 0.1f, y - r * 0.7f, r * 0.45f, r * 0.22f, Lighten(iron, -0.1f));  // the thumb over the fingers
            }
            break;
        }
        for (const float x : {rx, lx}) {
            const float y = x == rx ? ry : ly;
            Ball(k.L, x, y, sw * 0.42f, sw * 0.38f, Rgb{0.45f, 0.47f, 0.52f});
        }
        break;
    case HOLD_LUTE: {  // a lute across the body
        Ball(k.L, rx, ry + H * 0.02f, sw * 0.8f, sw * 0.7f, Hsl(30, 0.55f, 0.4f));
        k.L.Ellipse(rx, ry + H * 0.02f, sw * 0.2f, sw * 0.2f, kInk, 1);
        Limb(k.L, rx - sw * 0.3f, ry - sw * 0.3f, lx, ly - sw * 0.3f, sw * 0.15f, sw * 0.12f, kWood);
        break;
    }
    case HOLD_FAN: {  // a fan of feathers (or of a war leader's paper strips)
        const bool war = h.cover == COVER_LACQUER;
        for (int i = 0; i < 7; ++i) {
            const float a = -kPi / 2 + (i - 3) * 0.22f;
            const float ex = rx + std::cos(a) * H * 0.2f, ey = ry - H * 0.04f + std::sin(a) * H * 0.2f;
            Limb(k.L, rx, ry - H * 0.04f, ex, ey, sw * 0.05f, sw * (war ? 0.08f : 0.2f), war ? Hsl(0, 0, 0.92f) : Hsl(30, 0.25f, 0.3f));
        }
        k.L.Line(rx, ry, rx, ry - H * 0.05f, sw * 0.12f, kWood, 1);
        break;
    }
    case HOLD_STRINGS: {  // the control bar, strings to a small puppet dangling
        const float bx = rx + sw * 0.4f, by = ry - H * 0.05f, px = bx + sw * 0.1f, py = k.base - H * 0.2f;
        k.L.Line(bx - sw * 0.6f, by, bx + sw * 0.6f, by, sw * 0.12f, kWood, 1);
        for (int s = -1; s <= 1; s += 2)
            k.L.Line(bx + s * sw * 0.55f, by, px + s * sw * 0.4f, py - H * 0.04f, 1.0f, Rgb{0.9f, 0.9f, 0.85f}, 0.8f);
        Ball(k.L, px, py - H * 0.08f, sw * 0.22f, sw * 0.22f, Hsl(35, 0.25f, 0.8f));
        Shape(k.L, {px - sw * 0.25f, py - H * 0.05f, px + sw * 0.25f, py - H * 0.05f, px + sw * 0.45f, py + H * 0.07f, px - sw * 0.45f,
                    py + H * 0.07f},
              Hsl(0, 0.6f, 0.45f));
        break;
    }
    case HOLD_BOOK: {  // a great open book in both hands: a dark leather cover, two leaves written over
        const float cx = (rx + lx) / 2, hw = (rx - lx) / 2 + sw * 0.2f, ph = H * 0.1f, y = ry - ph * 0.3f;
        Shape(k.L, {cx - hw * 1.05f, y - ph * 0.45f, cx, y - ph * 0.1f, cx + hw * 1.05f, y - ph * 0.45f, cx + hw * 1.05f, y + ph * 0.6f,
                    cx, y + ph * 0.95f, cx - hw * 1.05f, y + ph * 0.6f},
              Hsl(8, 0.55f, 0.26f));
        OwnTone(k, [&] {  // the leaves keep their paper's tone
            for (int s = -1; s <= 1; s += 2) {
                Shape(k.L, {cx, y - ph * 0.15f, cx + s * hw * 0.5f, y - ph * 0.55f, cx + s * hw, y - ph * 0.4f, cx + s * hw, y + ph * 0.5f,
                            cx + s * hw * 0.5f, y + ph * 0.4f, cx, y + ph * 0.8f},
                      Hsl(45, 0.35f, 0.9f));
                for (int i = 0; i < 4; ++i) {  // its lines of writing, following the leaf's curve
                    const float t = 0.15f + 0.2f * i;
                    k.L.Line(cx + s * hw * 0.15f, y - ph * 0.05f + ph * 0.8f * t, cx + s * hw * 0.85f, y - ph * 0.3f + ph * 0.75f * t,
                             std::max(1.0f, ph * 0.05f), kInk, 0.55f);
                }
            }
        });
        break;
    }
    case HOLD_ORBS:  // an orb in each hand and two more floating high beside its head, of four hues (of the
                     // five elements, a fifth high over its head)
        for (int i = 0, n = k.marked(MARK_FIVE) ? 5 : 4; i < n; ++i) {
            const float x = i < 2 ? (i ? rx : lx) : (rx + lx) / 2 + (i == 2 ? -1.f : i == 3 ? 1.f : 0.f) * (rx - lx) * 0.42f;
            const float y = i < 2 ? ry - sw * 0.4f : std::min(ry, ly) - H * (i == 4 ? 0.36f : 0.26f);
            Ball(k.L, x, y, sw * 0.4f, sw * 0.4f, Hsl(float(i) * 360 / n + 10, 0.75f, 0.55f));
        }
        break;
    case HOLD_FLAME: {  // a great ball of blue fire held up over the head in both hands
        const float fx = (rx + lx) / 2, fy = (ry + ly) / 2 - H * 0.08f;
        Shape(k.L, {fx - sw * 1.1f, fy + H * 0.04f, fx - sw * 0.8f, fy - H * 0.12f, fx - sw * 0.2f, fy - H * 0.08f, fx, fy - H * 0.26f,
                    fx + sw * 0.3f, fy - H * 0.1f, fx + sw * 0.9f, fy - H * 0.14f, fx + sw * 1.1f, fy + H * 0.04f, fx, fy + H * 0.1f},
              Hsl(205, 0.85f, 0.6f), 0.95f);
        Ball(k.L, fx, fy, sw * 0.55f, sw * 0.5f, Hsl(195, 0.6f, 0.85f));
        break;
    }
    case HOLD_LANTERN:  // a lantern on a chain
        k.L.Line(rx, ry, rx, ry + H * 0.1f, 1.0f, Rgb{0.3f, 0.3f, 0.32f}, 1);
        Shape(k.L, {rx - sw * 0.3f, ry + H * 0.1f, rx + sw * 0.3f, ry + H * 0.1f, rx + sw * 0.25f, ry + H * 0.22f, rx - sw * 0.25f,
                    ry + H * 0.22f},
              Rgb{0.2f, 0.2f, 0.22f});
        Ball(k.L, rx, ry + H * 0.16f, sw * 0.17f, sw * 0.2f, Hsl(45, 0.9f, 0.65f));
        break;
    case HOLD_BELL: {  // a wand of paper streamers raised (a shrine maiden's taller, its strips cut and folded in steps)
        if (!ShrineMaiden(h)) {
            k.L.Line(rx, ry, rx + sw * 0.2f, ry - H * 0.2f, sw * 0.08f, kWood, 1);
            for (int s = -1; s <= 1; s += 2)
                k.L.Line(rx + sw * 0.2f, ry - H * 0.2f, rx + sw * 0.2f + s * sw * 0.4f, ry - H * 0.06f, sw * 0.2f, Hsl(0, 0, 0.95f), 1);
            break;
        }
        const float tx = rx + sw * 0.2f, ty = ry - H * 0.3f, step = H * 0.05f, w = std::max(sw * 0.35f, H * 0.03f);
        k.L.Line(rx, ry + H * 0.03f, tx, ty, std::max(1.0f, sw * 0.1f), kWood, 1);
        for (int s = -1; s <= 1; s += 2)  // each strip stepping down and out
            for (int i = 0; i < 3; ++i) {
                const float x0 = tx + s * w * (0.15f + 0.45f * i), x1 = x0 + s * w, y0 = ty + step * i * 0.9f, y1 = y0 + step;
                Shape(k.L, {x0, y0, x1, y0, x1, y1, x0, y1}, Hsl(0, 0, 0.97f));
            }
        break;
    }
    case HOLD_CHAINED:  // shackles on the wrists, chains down to the ground on both sides
        for (const float x : {rx, lx}) {
            const float side = x > k.cx ? 1.f : -1.f;
            Ball(k.L, x, ry, sw * 0.3f, sw * 0.22f, iron);
            Chain(k.L, x, ry, x + side * sw * 0.8f, k.base - H * 0.03f, H * 0.02f, sw * 0.22f, Rgb{0.55f, 0.56f, 0.6f});
        }
        break;
    default: break;
    }
}

void HumanoidBackdrop(Ctx& k, const Humanoid& h, float x, float y, float sw, float hr) {
    const float H = k.H;
    switch (h.back) {
    case BACK_CAPE: {
        if (h.head == HEAD_VAMPIRE) break;  // spread from its hands (DrawHumanoid)
        const Rgb c = h.head == HEAD_VAMPIRE ? Hsl(350, 0.65f, 0.28f) : Lighten(k.pal.accent, -0.3f);
        const float spread = h.head == HEAD_VAMPIRE ? 3.0f : 2.0f;
        Shape(k.L, {x - sw * 0.9f, y - H * 0.02f, x + sw * 0.9f, y - H * 0.02f, k.cx + sw * spread, k.base - H * 0.04f,
                    k.cx + sw * spread * 0.4f, k.base - H * 0.1f, k.cx - sw * spread * 0.4f, k.base - H * 0.04f,
                    k.cx - sw * spread, k.base - H * 0.1f},
              c);
        break;
    }
    case BACK_FLAMES: {  // an aureole of flame tongues in a ring about the head and shoulders
        const float cy = y - hr * 0.5f, R = H * 0.34f;
        for (int i = 0; i < 13; ++i) {
            const float a = kPi * (0.8f + 1.4f * i / 12.f), ca = std::cos(a), sa = std::sin(a);
            const float bx = x + ca * R * 0.85f, by = cy + sa * R * 0.85f, w = R * 0.16f;
            Shape(k.L, {bx - sa * w, by + ca * w, x + ca * R * 1.3f - sa * w * 0.6f, cy + sa * R * 1.3f + ca * w * 0.6f,
                        x + ca * R * 1.45f, cy + sa * R * 1.45f, bx + sa * w, by - ca * w},
                  Hsl(12 + 4 * float(i % 3), 0.9f, 0.5f), 0.95f);
        }
        break;
    }
    case BACK_DRUMS: {  // a ring of drums on a hoop over the shoulders
        const float cy = y - H * 0.05f, R = H * 0.36f;
        for (int i = 0; i < 40; ++i) {
            const float a0 = i * 2 * kPi / 40, a1 = (i + 1) * 2 * kPi / 40;
            k.L.Line(x + std::cos(a0) * R, cy + std::sin(a0) * R * 0.85f, x + std::cos(a1) * R, cy + std::sin(a1) * R * 0.85f,
                     std::max(1.0f, H * 0.012f), kGold, 1);
        }
        for (int i = 0; i < 8; ++i) {
            const float a = kPi * (0.85f + 1.3f * i / 7.f), dx = x + std::cos(a) * R, dy = cy + std::sin(a) * R * 0.85f;
            Ball(k.L, dx, dy, H * 0.055f, H * 0.055f, Hsl(10, 0.6f, 0.4f));
            Ball(k.L, dx, dy, H * 0.03f, H * 0.03f, Hsl(40, 0.4f, 0.8f));
        }
        break;
    }
    case BACK_WIND_BAG: {  // a great bag of wind arched over the head, held at both ends
        std::vector<float> p;
        const float cy = y - hr * 1.2f;
        for (int i = 0; i <= 12; ++i) {
            const float a = kPi * (1 + i / 12.f);
            p.insert(p.end(), {x + std::cos(a) * sw * 2.6f, cy + std::sin(a) * H * 0.3f});
        }
        for (int i = 12; i >= 0; --i) {
            const float a = kPi * (1 + i / 12.f);
            p.insert(p.end(), {x + std::cos(a) * sw * 1.8f, cy + std::sin(a) * H * 0.18f});
        }
        Shape(k.L, p, Mix(Hsl(150, 0.4f, 0.5f), k.pal.accent, 0.3f));
        break;
    }
    case BACK_HALO: Halo(k, x, y - hr * 1.1f, hr * 1.7f, kGold, std::max(1.5f, hr * 0.2f)); break;
    case BACK_MOON: {  // a great pale full moon risen behind one shoulder, its glow about it, a few dark seas on it
        const float mx = x - sw * 1.9f, my = y - H * 0.2f, r = std::max(sw * 1.3f, H * 0.14f);
        for (int i = 3; i >= 1; --i) k.L.Ellipse(mx, my, r * (1 + 0.18f * i), r * (1 + 0.18f * i), Hsl(52, 0.6f, 0.8f), 0.1f);
        k.L.Ellipse(mx, my, r, r, Hsl(50, 0.55f, 0.86f), 1);
        for (const auto& [dx, dy, s] : {std::tuple{-0.3f, -0.2f, 0.28f}, std::tuple{0.25f, 0.15f, 0.22f}, std::tuple{-0.05f, 0.45f, 0.16f}})
            k.L.Ellipse(mx + dx * r, my + dy * r, s * r, s * r * 0.8f, Hsl(45, 0.25f, 0.72f), 0.9f);
        break;
    }
    case BACK_THRONE:  // a tall throne, its seat high, its back peaked just over the crown
        Shape(k.L, {x - sw * 1.3f, k.base - H * 0.02f, x - sw * 1.3f, y - H * 0.14f, x, y - H * 0.24f, x + sw * 1.3f, y - H * 0.14f,
                    x + sw * 1.3f, k.base - H * 0.02f},
              Mix(Hsl(280, 0.3f, 0.2f), k.pal.accent, 0.3f));
        break;
    default: break;
    }
    // A seat for one seated without a throne (not the lotus of many arms).
    if (h.stance == STANCE_SEATED && h.back != BACK_THRONE && (!CrossLegged(h) || h.held == HOLD_LUTE))  // (a bard's stone)
        Shape(k.L, {x - sw * 1.1f, k.base - H * 0.02f, x - sw * 1.0f, k.base - H * 0.3f, x + sw * 1.4f, k.base - H * 0.3f,
                    x + sw * 1.5f, k.base - H * 0.02f},
              Mix(Hsl(30, 0.15f, 0.35f), k.pal.accent, 0.2f));
    if (h.head == HEAD_TENGU) {  // the cloud it stands on
        for (int i = -2; i <= 2; ++i)
            Ball(k.L, k.cx + i * sw * 0.9f, k.base - H * 0.06f - (i % 2 ? H * 0.03f : 0.f), sw * 0.9f, H * 0.06f, Hsl(210, 0.15f, 0.92f));
    }
}

}  // namespace creatures
}  // namespace contentgen
