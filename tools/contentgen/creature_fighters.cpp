// The standing figures of the body plans: a fighter or a brute with its
// weapon (a sword, a staff, an axe, a bow, great fists, a lute), a golem of
// stone or metal, an angel. Each draws into the layer a figure standing on
// y = base, centred on cx, of height about H.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_plans.h"

namespace contentgen {
namespace creatures {

namespace {

// Moss on the head (its centre at hy, of radius hh), down the shoulders
// (their line at shY, half sw wide) and the arms, tufts hanging from it.
void Moss(Ctx& k, float hy, float hh, float shY, float sw) {
    // Clumps are placed straight from the figure's own measures, so the caller passes the head and
    // shoulder values it has just drawn with. It must run after the body, head and shoulder
    // guards, since the clumps lie over them.
    const float H = k.H;
    // Fourteen clumps go down as seven mirrored pairs, even i on the left and odd i on the right.
    // Pairs 0 to 5 follow the arms and the last pair, i = 12 and 13, sits on the crown.
    for (int i = 0; i < 14; ++i) {
        const float side = i % 2 ? 1.f : -1.f, t = float(i / 2) / 6.f;
        const float x = i >= 12 ? k.cx + side * hh * 0.4f : k.cx + side * sw * (0.5f + 0.8f * t);
        // The square makes the clumps fall away slowly at the neck and faster down the arm: i = 0
        // gives t = 0 and a drop of 0.02H, while i = 10 gives t = 5/6 and a drop of about 0.19H.
        const float y = i >= 12 ? hy - hh : shY + H * (0.02f + 0.25f * t * t);
        // The hue cycles by three and the lightness by four, so no two of the first twelve clumps
        // share both.
        const Rgb moss = Hsl(95 + 10 * float(i % 3), 0.5f, 0.3f + 0.04f * float(i % 4));
        Ball(k.L, x, y, sw * 0.28f, sw * 0.15f, moss, 0.95f);
        Limb(k.L, x, y, x + side * sw * 0.05f, y + sw * 0.3f, sw * 0.06f, sw * 0.02f, moss, 0.9f);
    }
}

}  // namespace

// Paints from back to front: legs, cape, robe, torso, arms with the weapon, head, then what lies
// over them. A forcedWeapon below zero leaves the choice to the draw, or to a club for a brute.
// Draws from k.rng are taken in a fixed order, so adding, dropping or moving one changes what the
// later choices get for the same seed.
void DrawFighterWith(Ctx& k, bool brute, int forcedWeapon, bool headless) {
    float H = k.H;
    // Half the width of the shoulders. Nearly all sideways measures below are multiples of it, so
    // this one number makes the brute broad and the fighter slender.
    float sw = H * (brute ? 0.22f : 0.15f);
    // A brute's hide is its colour drawn toward flesh, an icy or blue one's stays blue.
    Rgb skin = brute ? (k.marked(MARK_ICE) || k.marked(MARK_BLUE) ? k.pal.body : Mix(k.pal.body, Hsl(20, 0.4f, 0.5f), 0.3f)) : Hsl(25, 0.35f, 0.62f);
    // The palette's body colour goes to the hide of a brute but to the clothes of a fighter, whose
    // skin has a fixed tone. The brute's cloth takes the accent instead.
    Rgb cloth = brute ? Lighten(k.pal.accent, -0.25f) : k.pal.body;
    // y grows downward, so heights are subtracted from base: the hips stand 0.38H and the
    // shoulders 0.7H above the ground.
    float hipY = k.base - H * 0.38f, shY = k.base - H * 0.7f;
    for (int side = -1; side <= 1; side += 2)  // legs
        Limb(k.L, k.cx + side * sw * 0.45f, hipY, k.cx + side * sw * 0.6f, k.base - H * 0.02f, sw * 0.28f, sw * 0.22f,
             Lighten(cloth, -0.3f));
    // A fighter of its own gear wears a cape falling from its shoulders.
    if (!brute && (((k.trait >> 6) & 1u) || k.marked(MARK_CAPE)) && !k.marked(MARK_BONES))
        Shape(k.L, {k.cx - sw * 0.9f, shY - H * 0.02f, k.cx + sw * 0.9f, shY - H * 0.02f, k.cx + sw * 2.1f, k.base - H * 0.04f,
                    k.cx - sw * 2.1f, k.base - H * 0.04f},
              Lighten(k.pal.accent, -0.3f));
    // The test on brute comes first and cuts the draw short, so a brute spends no random number
    // here and a fighter spends one.
    bool robe = !brute && k.rng.Unit() < 0.5;
    if (robe)
        Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * 1.3f, k.base, k.cx - sw * 1.3f, k.base}, cloth);
    // The hips and shoulders are 0.32H apart, so the upright radius is about 0.2H where half the
    // gap is 0.16H. The torso thus runs past both lines and covers the joints of the limbs.
    Ball(k.L, k.cx, (hipY + shY) / 2, sw, (hipY - shY) * 0.62f, brute ? skin : cloth);
    // A brute gets a loincloth over its bare torso, a fighter a belt. Both follow the torso
    // because they lie on top of it.
    if (brute) {
        Shape(k.L, {k.cx - sw * 0.9f, hipY - H * 0.04f, k.cx + sw * 0.9f, hipY - H * 0.04f, k.cx + sw, hipY + H * 0.12f,
                    k.cx - sw, hipY + H * 0.12f},
              cloth);
    } else {
        k.L.Line(k.cx - sw * 0.9f, hipY - H * 0.03f, k.cx + sw * 0.9f, hipY - H * 0.03f, sw * 0.15f, k.pal.horn, 1);
    }
    // Arms and the weapon in the right hand.
    int weapon = k.rng.Int(3);
    // The draw above is spent even when its result is replaced, so a fighter's hat comes out the
    // same for a given seed with or without a forced weapon. Below, 0 is the sword, 1 the staff, 3
    // the bow, 4 the fists, 5 the lute, and any other value the axe.
    if (forcedWeapon >= 0) weapon = forcedWeapon;
    // A brute of its own stance may raise its free fist to its shoulder.
    const bool fistUp = brute && ((k.trait >> 5) & 1u);
    // The left arm is drawn first, the right one last with what it holds, so the weapon lies over
    // everything drawn so far.
    for (int side = -1; side <= 1; side += 2) {
        float hx = k.cx + side * sw * 1.5f, hy = hipY - H * 0.02f;
        // Only the left hand is lifted, to 0.16H above the shoulder line, because the right one is
        // the weapon's anchor.
        if (fistUp && side < 0) hx = k.cx - sw * 1.9f, hy = shY - H * 0.16f;
        const bool fists = weapon == 4;
        Limb(k.L, k.cx + side * sw * 0.9f, shY + H * 0.03f, hx, hy, sw * (fists ? 0.46f : (brute ? 0.35f : 0.22f)),
             sw * (fists ? 0.3f : 0.2f), brute ? skin : Lighten(cloth, -0.1f));
        if (fists) {  // great fists, of iron when the name says so, the knuckles ridged
            const Rgb fist = k.marked(MARK_IRON) ? Rgb{0.5f, 0.53f, 0.6f} : Lighten(skin, -0.08f);
            // The fist's centre sits 0.3 of its radius below the wrist, so the ball swallows the
            // end of the arm.
            const float r = sw * 0.5f, fy = hy + r * 0.3f;
            Ball(k.L, hx + side * sw * 0.1f, fy, r, r * 0.9f, fist);
            for (int i = -1; i <= 1; ++i)
                k.L.Line(hx + side * sw * 0.1f + i * r * 0.35f, fy - r * 0.75f, hx + side * sw * 0.1f + i * r * 0.35f,
                         fy - r * 0.2f, std::max(1.0f, r * 0.08f), Lighten(fist, -0.4f), 0.9f);
            // Both arms end here when fists are chosen. Without this the plain hand would be
            // painted over the great fist, and 4 would fall through to the axe at the end of the
            // chain.
            continue;
        }
        Ball(k.L, hx, hy, sw * 0.22f, sw * 0.22f, skin);
        if (side == 1) {
            Rgb metal{0.78f, 0.8f, 0.86f};
            if (weapon == 5) {  // a lute held across the body, its neck up to the left
                const Rgb wood = Hsl(30, 0.55f, 0.42f);
                // The body lies inward of the hand and the neck runs across the chest: with the
                // hand at 1.5sw right of centre, the body is at 0.95sw right and the neck's end at
                // 0.95sw left, 0.3H higher.
                const float bx = hx - sw * 0.55f, by = hy - H * 0.06f, nx = bx - sw * 1.9f, ny = by - H * 0.3f;
                Limb(k.L, bx, by, nx, ny, sw * 0.12f, sw * 0.1f, Lighten(wood, -0.25f));
                Limb(k.L, nx, ny, nx - sw * 0.25f, ny - sw * 0.1f, sw * 0.13f, sw * 0.1f, Lighten(wood, -0.4f));  // the pegbox
                Ball(k.L, bx, by, sw * 0.7f, sw * 0.58f, wood);
                k.L.Ellipse(bx - sw * 0.15f, by - sw * 0.1f, sw * 0.18f, sw * 0.18f, Rgb{0.08f, 0.04f, 0.03f}, 1);
                for (int i = -1; i <= 1; ++i)  // the strings
                    k.L.Line(bx + sw * 0.4f + i * sw * 0.05f, by + sw * 0.25f + i * sw * 0.05f, nx + i * sw * 0.04f,
                             ny + i * sw * 0.04f, std::max(1.0f, sw * 0.025f), Rgb{0.92f, 0.9f, 0.8f}, 0.9f);
                // The lute's body overlaps the hand painted before it, so the hand is painted a
                // second time on top.
                Ball(k.L, hx, hy, sw * 0.22f, sw * 0.22f, skin);  // the hand over the strings
            } else if (brute && forcedWeapon < 0) {  // club: raised, resting on the ground or swung up over the head
                // Tip offsets from the hand, x in units of sw and y in units of H. The hand is
                // 0.4H above the ground, so the second pose, 0.36H down, ends 0.04H above base and
                // its thick end meets the ground, while the third, 0.62H up, ends at about 1.02H.
                static const float kTipX[3] = {0.5f, 1.6f, -1.2f}, kTipY[3] = {-0.45f, 0.36f, -0.62f};
                const int pose = int((k.trait >> 3) % 3);
                // The far radius is the larger, 0.32sw against 0.12sw at the hand, which gives the
                // club its heavy end.
                Limb(k.L, hx, hy + sw * 0.1f, hx + sw * kTipX[pose], hy + H * kTipY[pose], sw * 0.12f, sw * 0.32f, Hsl(28, 0.4f, 0.3f));
            }
            else if (weapon == 3) {  // a bow held out, an arrow on the string
                // The bow is 0.6H long and reaches further up than down, so its middle, where the
                // arrow lies, is 0.12H above the hand.
                const float top = hy - H * 0.42f, bottom = hy + H * 0.18f, bulge = sw * 0.9f;
                std::vector<float> arc;
                for (int i = 0; i <= 12; ++i) {
                    const float t = i / 12.f;
                    // Half a sine wave bends the bow away from the figure: both ends stand 0.15sw
                    // beyond the hand and the middle 1.05sw beyond it.
                    arc.insert(arc.end(), {hx + sw * 0.15f + bulge * std::sin(t * kPi), top + (bottom - top) * t});
                }
                // The points are stored flat as x, y pairs. Starting at 2 keeps arc[i - 2] in
                // range, and the 13 points give 12 joined pieces.
                for (size_t i = 2; i < arc.size(); i += 2)
                    Limb(k.L, arc[i - 2], arc[i - 1], arc[i], arc[i + 1], sw * 0.08f, sw * 0.08f, Hsl(30, 0.55f, 0.35f));
                // The string joins the first stored point to the last, so it stays attached to the
                // bow's ends if the curve is changed.
                k.L.Line(arc[0], arc[1], arc[arc.size() - 2], arc.back(), std::max(1.0f, sw * 0.03f), Rgb{0.92f, 0.9f, 0.85f}, 1);
                const float ay = (top + bottom) / 2;
                k.L.Line(hx - sw * 0.6f, ay, hx + sw * 1.4f, ay, std::max(1.0f, sw * 0.05f), Hsl(35, 0.35f, 0.6f), 1);
                Shape(k.L, {hx + sw * 1.4f, ay - sw * 0.14f, hx + sw * 1.75f, ay, hx + sw * 1.4f, ay + sw * 0.14f}, metal);
                for (int f = -1; f <= 1; f += 2)  // the fletching
                    k.L.Line(hx - sw * 0.6f, ay, hx - sw * 0.8f, ay + f * sw * 0.15f, std::max(1.0f, sw * 0.05f), k.pal.accent, 1);
            }
            else if (weapon == 0) {  // sword
                Limb(k.L, hx, hy, hx + sw * 0.2f, hy - H * 0.5f, sw * 0.09f, sw * 0.03f, metal);
                k.L.Line(hx - sw * 0.25f, hy - sw * 0.15f, hx + sw * 0.3f, hy - sw * 0.2f, sw * 0.08f, k.pal.horn, 1);
            } else if (weapon == 1) {  // staff with a gem
                Limb(k.L, hx, hy + H * 0.2f, hx + sw * 0.15f, hy - H * 0.45f, sw * 0.05f, sw * 0.05f, Hsl(28, 0.4f, 0.35f));
                Ball(k.L, hx + sw * 0.15f, hy - H * 0.48f, sw * 0.18f, sw * 0.18f, k.light());
            } else {  // axe
                Limb(k.L, hx, hy + H * 0.1f, hx + sw * 0.1f, hy - H * 0.4f, sw * 0.05f, sw * 0.05f, Hsl(28, 0.4f, 0.35f));
                // The blade's inner edge lies on the shaft, 0.1sw beyond the hand, and starts at
                // the shaft's top. Moving the shaft means moving these points too.
                Shape(k.L, {hx + sw * 0.1f, hy - H * 0.4f, hx + sw * 0.7f, hy - H * 0.45f, hx + sw * 0.6f, hy - H * 0.28f,
                            hx + sw * 0.1f, hy - H * 0.32f},
                      metal);
            }
        }
    }
    // Head.
    float hr = H * (brute ? 0.1f : 0.085f), hy = shY - hr * 0.9f;
    // This branch is complete in itself and stands in for all that follows, head and trimmings
    // alike.
    if (headless) {  // the cut neck between the shoulders, a cold flame rising from it
        Ball(k.L, k.cx, shY + hr * 0.1f, hr * 0.55f, hr * 0.3f, Lighten(cloth, -0.2f));
        k.L.Ellipse(k.cx, shY, hr * 0.4f, hr * 0.16f, Rgb{0.25f, 0.03f, 0.05f}, 1);
        // Three nested tongues, each painted over the one before: heights of 1.6, 1.25 and 0.9 hr,
        // half widths of 0.35, 0.25 and 0.15 hr, and 0, 25 and 50 percent of white mixed in, so
        // the flame is palest at its core.
        for (int i = 0; i < 3; ++i)
            Shape(k.L, {k.cx - hr * (0.35f - 0.1f * i), shY, k.cx + hr * (0.15f * (i - 1)), shY - hr * (1.6f - 0.35f * i),
                        k.cx + hr * (0.35f - 0.1f * i), shY},
                  Mix(k.pal.eye, Rgb{1, 1, 1}, 0.25f * i), 0.75f);
        if (k.tier >= 2)
            for (int side = -1; side <= 1; side += 2)
                Ball(k.L, k.cx + side * sw * 0.95f, shY + H * 0.02f, sw * 0.35f, sw * 0.25f, k.pal.horn);
        // Leaving here skips the hat and its draw, the moss, ribs, strings and shield. The
        // shoulder guards are drawn just above for that reason, so a change to them has to be made
        // in both places.
        return;
    }
    Ball(k.L, k.cx, hy, hr, hr * 1.05f, skin);
    // A brute takes the last branch without a draw. It spends its random numbers there instead,
    // one on the count of its eyes and one on its horns.
    int hat = brute ? 3 : k.rng.Int(3);
    if (hat == 0) {  // hood
        Shape(k.L, {k.cx - hr * 1.3f, hy + hr * 0.9f, k.cx - hr * 1.2f, hy - hr * 0.8f, k.cx, hy - hr * 1.6f,
                    k.cx + hr * 1.2f, hy - hr * 0.8f, k.cx + hr * 1.3f, hy + hr * 0.9f, k.cx + hr * 0.8f, hy + hr * 0.2f,
                    k.cx, hy - hr * 0.7f, k.cx - hr * 0.8f, hy + hr * 0.2f},
              Lighten(cloth, -0.15f));
        // The shadow fills the opening of the hood and must come before the eyes, which then shine
        // out of it.
        k.L.Ellipse(k.cx, hy + hr * 0.1f, hr * 0.75f, hr * 0.75f, Rgb{0.06f, 0.04f, 0.08f}, 0.85f);
        Eyes(k.L, k.cx, hy, hr * 0.7f, hr * 0.14f, 2, k.pal.eye, 2);
    } else if (hat == 1) {  // helmet
        Ball(k.L, k.cx, hy - hr * 0.2f, hr * 1.1f, hr * 0.95f, Rgb{0.6f, 0.62f, 0.68f});
        // The slot runs from 0.05hr above the head's centre to 0.15hr below it, so the eyes, set
        // 0.05hr below, fall in its middle.
        k.L.FillPolygon({k.cx - hr * 0.8f, hy - hr * 0.05f, k.cx + hr * 0.8f, hy - hr * 0.05f, k.cx + hr * 0.7f, hy + hr * 0.15f,
                         k.cx - hr * 0.7f, hy + hr * 0.15f},
                        Rgb{0.05f, 0.04f, 0.06f}, 1);
        Eyes(k.L, k.cx, hy + hr * 0.05f, hr * 0.7f, hr * 0.12f, 2, k.pal.eye, 2);
        Limb(k.L, k.cx, hy - hr * 1.1f, k.cx, hy - hr * 1.8f, hr * 0.12f, hr * 0.05f, k.pal.horn);
    } else if (hat == 2) {  // bare head, hair and a face
        Ball(k.L, k.cx, hy - hr * 0.5f, hr * 1.05f, hr * 0.6f, Lighten(k.pal.accent, -0.3f));
        Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.8f, hr * 0.18f, 2, k.pal.eye, 1);
        k.L.Line(k.cx - hr * 0.3f, hy + hr * 0.55f, k.cx + hr * 0.3f, hy + hr * 0.5f, hr * 0.08f, Lighten(skin, -0.45f), 1);
        // The noted extent follows the stroke: the centre is midway between its ends at 0.55 and
        // 0.5 hr, and the half width is its 0.3hr plus half its 0.08hr thickness. Change the two
        // together.
        NoteFeature(k.L, k.cx, hy + hr * 0.525f, hr * 0.34f, hr * 0.07f);  // (its mouth)
    } else {  // a brute's horned brow and fangs
        Eyes(k.L, k.cx, hy, hr * 0.9f, hr * 0.2f, k.rng.Unit() < 0.25 ? 1 : 2, k.pal.eye, 2);
        k.L.Line(k.cx - hr * 0.45f, hy + hr * 0.55f, k.cx + hr * 0.45f, hy + hr * 0.55f, hr * 0.12f, Rgb{0.1f, 0.03f, 0.03f}, 1);
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.5f, k.cx + side * hr * 0.35f, hy + hr * 0.25f, hr * 0.08f,
                 hr * 0.02f, Rgb{0.96f, 0.94f, 0.9f});
        // The half height of 0.2hr spans 0.25 to 0.65 hr below the head's centre, from the tips of
        // the fangs to just under the mouth line.
        NoteFeature(k.L, k.cx, hy + hr * 0.45f, hr * 0.5f, hr * 0.2f);  // (its mouth, the fangs)
        Horns(k.L, k.cx, hy - hr * 0.7f, hr * 0.5f, hr * 1.2f, hr * 0.18f, k.pal.horn, k.rng.Int(2));
    }
    if (k.tier >= 2)  // shoulder guards
        for (int side = -1; side <= 1; side += 2) Ball(k.L, k.cx + side * sw * 0.95f, shY + H * 0.02f, sw * 0.35f, sw * 0.25f, k.pal.horn);
    if (brute && k.marked(MARK_MOSS)) Moss(k, hy, hr, shY, sw);  // an oni of moss
    if (k.marked(MARK_BONES))  // bare ribs across the chest
        for (int i = 0; i < 4; ++i) {
            // The ribs sit at 0.18, 0.35, 0.52 and 0.69 of the way from shoulders to hips and
            // narrow from 0.85sw to 0.55sw on each side, following the chest inward.
            const float ry = shY + (hipY - shY) * (0.18f + 0.17f * i), half = sw * (0.85f - 0.1f * i);
            k.L.Line(k.cx - half, ry, k.cx + half, ry, std::max(1.0f, sw * 0.1f), Rgb{0.92f, 0.9f, 0.84f}, 1);
            k.L.Line(k.cx - half, ry + sw * 0.1f, k.cx + half, ry + sw * 0.1f, std::max(1.0f, sw * 0.05f), kInk, 0.8f);
        }
    if (k.marked(MARK_STRINGS)) {  // a puppet hangs by strings from its cross of wood
        // This puts the cross above the nominal height: for a fighter the head's centre is at
        // about 0.78H and 3.2hr adds 0.27H, so it hangs at about 1.05H and the layer needs room
        // there.
        const float cy = hy - hr * 3.2f;
        k.L.Line(k.cx - sw * 1.8f, cy, k.cx + sw * 1.8f, cy, std::max(1.0f, sw * 0.16f), Hsl(30, 0.45f, 0.35f), 1);
        k.L.Line(k.cx, cy - sw * 0.5f, k.cx, cy + sw * 0.5f, std::max(1.0f, sw * 0.16f), Hsl(30, 0.45f, 0.35f), 1);
        for (int side = -1; side <= 1; side += 2) {
            // The lower end repeats the resting hand's place, 1.5sw out and 0.02H above the hips,
            // so it has to follow if the arms are moved.
            k.L.Line(k.cx + side * sw * 1.7f, cy, k.cx + side * sw * 1.5f, hipY - H * 0.02f, std::max(1.0f, sw * 0.04f),
                     Rgb{0.9f, 0.88f, 0.8f}, 0.9f);
            k.L.Line(k.cx + side * sw * 0.9f, cy, k.cx + side * hr * 0.6f, hy - hr * 0.6f, std::max(1.0f, sw * 0.04f),
                     Rgb{0.9f, 0.88f, 0.8f}, 0.9f);
        }
    }
    // The lute is left out because its neck crosses to the left side, where the shield would cover
    // it. The same trait bit raises a brute's fist, but the two uses exclude each other.
    if (!brute && ((k.trait >> 5) & 1u) && forcedWeapon != 5) {  // a round shield on the left arm
        const float bx = k.cx - sw * 1.6f, by = hipY - H * 0.08f, r = sw * 0.95f;
        Ball(k.L, bx, by, r, r, Lighten(k.pal.accent, -0.1f));
        k.L.Ellipse(bx, by, r * 0.3f, r * 0.3f, k.pal.horn, 1);
        for (int i = 0; i < 24; ++i) {
            // Each piece starts at the angle where the last one ended, and the 24th ends at a full
            // turn, so the rim closes.
            const float a0 = i * 2 * kPi / 24, a1 = (i + 1) * 2 * kPi / 24;
            k.L.Line(bx + std::cos(a0) * r * 0.9f, by + std::sin(a0) * r * 0.9f, bx + std::cos(a1) * r * 0.9f, by + std::sin(a1) * r * 0.9f,
                     std::max(1.0f, r * 0.08f), k.pal.horn, 1);
        }
    }
}

// Draws are spent in the order material, shoulder width, face. The material then decides the
// chest, a gem or a cog, and the marks on the shoulders, cracks or rivets.
void DrawGolem(Ctx& k) {
    float H = k.H;
    // The draw stands before the mark, so it is spent for a marked golem as well. Swapping the two
    // would shift the later draws of marked golems.
    bool stone = k.rng.Unit() < 0.5 || k.marked(MARK_STONE);
    Rgb mat = stone ? Mix(Hsl(35, 0.12f, 0.5f), k.pal.body, 0.3f) : Mix(Rgb{0.55f, 0.58f, 0.64f}, k.pal.body, 0.3f);
    float sw = H * float(k.rng.Range(0.2, 0.26));
    float hipY = k.base - H * 0.3f, shY = k.base - H * 0.72f;
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, k.cx + side * sw * 0.55f, hipY, k.cx + side * sw * 0.6f, k.base - H * 0.04f, sw * 0.3f, sw * 0.32f,
             Lighten(mat, -0.2f));
        k.L.FillPolygon({k.cx + side * sw * 0.6f - sw * 0.4f, k.base - H * 0.06f, k.cx + side * sw * 0.6f + sw * 0.4f,
                         k.base - H * 0.06f, k.cx + side * sw * 0.6f + sw * 0.45f, k.base, k.cx + side * sw * 0.6f - sw * 0.45f,
                         k.base},
                        Lighten(mat, -0.35f), 1);
    }
    // Blocky torso.
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 0.8f, hipY + H * 0.04f, k.cx - sw * 0.8f, hipY + H * 0.04f}, mat);
    // Laid at 0.6 opacity in the torso's own colour, this gives the flat block some roundness
    // without hiding its edges.
    Ball(k.L, k.cx, (shY + hipY) / 2, sw * 0.7f, (hipY - shY) * 0.4f, mat, 0.6f);
    // Core gem or gears.
    if (stone) Ball(k.L, k.cx, (shY + hipY) / 2, sw * 0.2f, sw * 0.2f, k.light());
    else
        for (int i = 0; i < 10; ++i) {
            // Ten short spokes at equal steps of 36 degrees from the chest's centre read as a cog.
            float a = i * 2 * kPi / 10;
            Limb(k.L, k.cx, (shY + hipY) / 2, k.cx + std::cos(a) * sw * 0.32f, (shY + hipY) / 2 + std::sin(a) * sw * 0.32f,
                 sw * 0.06f, sw * 0.06f, Lighten(k.pal.horn, -0.1f));
        }
    // Each its own stance: arms hanging to big fists, fists raised over its
    // shoulders, or great boulder shoulders with arms down to the ground.
    const int stance = int((k.trait >> 3) % 3);
    for (int side = -1; side <= 1; side += 2) {
        float ax = k.cx + side * sw * 1.15f;
        const float fx = ax + side * sw * (stance == 1 ? 0.5f : 0.15f);
        // For stance 2 the fist's centre is 0.08H above base. With sw between 0.2H and 0.26H its
        // radius of 0.3sw is 0.06H to 0.078H, so it comes down almost to the ground without
        // passing it.
        const float fy = stance == 1 ? shY - H * 0.2f : stance == 2 ? k.base - H * 0.08f : hipY + H * 0.03f;
        const float shoulder = stance == 2 ? 1.6f : 1.f;
        // The shoulder comes first, then the arm, then the fist, so each covers the end of the
        // part before it.
        Ball(k.L, ax, shY + H * 0.03f, sw * 0.38f * shoulder, sw * 0.32f * shoulder, Lighten(mat, 0.05f));
        Limb(k.L, ax, shY + H * 0.05f, fx, fy - H * 0.03f, sw * 0.22f, sw * 0.25f, Lighten(mat, -0.1f));
        Ball(k.L, fx, fy, sw * 0.32f, sw * 0.3f, Lighten(mat, -0.05f));
        // Rivets or cracks.
        if (stone) k.L.Line(ax - sw * 0.1f, shY, ax + sw * 0.05f, shY + sw * 0.3f, sw * 0.03f, Lighten(mat, -0.5f), 0.8f);
        else k.L.Ellipse(ax, shY + sw * 0.05f, sw * 0.05f, sw * 0.05f, Lighten(mat, 0.4f), 1);
    }
    // Head with a visor slot or one eye.
    float hh = H * 0.1f, hy = shY - hh * 0.8f;
    Shape(k.L, {k.cx - hh * 0.9f, hy - hh, k.cx + hh * 0.9f, hy - hh, k.cx + hh, hy + hh * 0.7f, k.cx - hh, hy + hh * 0.7f},
          Lighten(mat, 0.05f));
    if (k.rng.Unit() < 0.5) {
        k.L.FillPolygon({k.cx - hh * 0.7f, hy - hh * 0.2f, k.cx + hh * 0.7f, hy - hh * 0.2f, k.cx + hh * 0.7f, hy + hh * 0.15f,
                         k.cx - hh * 0.7f, hy + hh * 0.15f},
                        Rgb{0.03f, 0.03f, 0.05f}, 1);
        k.L.FillPolygon({k.cx - hh * 0.6f, hy - hh * 0.08f, k.cx + hh * 0.6f, hy - hh * 0.08f, k.cx + hh * 0.6f, hy + hh * 0.04f,
                         k.cx - hh * 0.6f, hy + hh * 0.04f},
                        k.pal.eye, 1);
        // The slit spans 0.08hh above to 0.04hh below the head's centre, hence a middle of -0.02hh
        // and a half height of 0.06hh.
        NoteFeature(k.L, k.cx, hy - hh * 0.02f, hh * 0.6f, hh * 0.06f);  // (its eye, the visor's glowing slit)
    } else {
        Eyes(k.L, k.cx, hy - hh * 0.05f, 0, hh * 0.35f, 1, k.pal.eye, 1);
    }
    // The mark is tested before the tier, so such a golem has its stone horns at any tier and
    // never gets the palette's pair as well.
    if (k.marked(MARK_ONI))  // an oni of rock: great horns of its own stone
        Horns(k.L, k.cx, hy - hh * 0.8f, hh * 0.65f, hh * 1.6f, hh * 0.24f, Lighten(mat, 0.2f), 0);
    else if (k.tier >= 2) Horns(k.L, k.cx, hy - hh * 0.8f, hh * 0.6f, hh * 1.3f, hh * 0.18f, k.pal.horn, 1);
    if (k.marked(MARK_MOSS)) Moss(k, hy, hh, shY, sw);
}

// Takes a bare canvas and the hand's place rather than a Ctx, so it needs nothing else from the
// figure holding it. The beam is 0.12H above the hand and the pans' undersides come 0.01H below
// it.
void HeldBalance(Canvas& L, float hx, float hy, float H, float grip) {
    const float by = hy - H * 0.12f, half = H * 0.16f;
    Limb(L, hx, hy, hx, by - H * 0.03f, grip, grip, kGold);
    L.Line(hx - half, by, hx + half, by, std::max(1.0f, H * 0.01f), kGold, 1);
    for (int side = -1; side <= 1; side += 2) {
        const float px = hx + side * half;
        // The floor of 1 keeps the cords visible on a small figure: at H = 100 they would be only
        // half a pixel wide.
        L.Line(px, by, px - H * 0.04f, by + H * 0.1f, std::max(1.0f, H * 0.005f), kGold, 1);
        L.Line(px, by, px + H * 0.04f, by + H * 0.1f, std::max(1.0f, H * 0.005f), kGold, 1);
        Shape(L, {px - H * 0.05f, by + H * 0.1f, px + H * 0.05f, by + H * 0.1f, px + H * 0.03f, by + H * 0.13f, px - H * 0.03f,
                  by + H * 0.13f},
              kGold);
    }
}

// The wings go down first so that robe, arms and head cover their roots. Random numbers are spent
// on the robe's width, the held thing and the face, in that order, whichever marks are set.
void DrawAngel(Ctx& k) {
    float H = k.H;
    bool statue = k.has(INORGANIC);
    Rgb robe = statue ? Mix(Hsl(35, 0.08f, 0.7f), k.pal.body, 0.5f) : Mix(k.pal.body, Rgb{1, 1, 1}, 0.35f);
    Rgb feathers = statue ? Mix(Lighten(robe, 0.15f), k.pal.accent, 0.35f) : Mix(k.pal.accent, Rgb{1, 1, 1}, 0.55f);
    // Each comparison adds 0 or 1: tiers below 2 have one pair, 2 and 3 have two, and 4 upward has
    // three.
    int pairs = 1 + (k.tier >= 2) + (k.tier >= 4);
    // Each its own wings: spread level, raised high or lowered and wide.
    static const float kLift[3] = {0.2f, 0.75f, -0.3f}, kSpan[3] = {1.0f, 0.9f, 1.2f};
    const int wings = int((k.trait >> 5) % 3);
    // Counting down paints the lowest and smallest pair first, so the main pair lies on top. Each
    // further pair starts 0.12H lower, is shorter and is lifted 0.25 less: raised wings go 0.75,
    // 0.5, 0.25.
    for (int p = pairs - 1; p >= 0; --p)
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * H * 0.06f, k.base - H * (0.62f - 0.12f * p), H * (0.45f - 0.08f * p) * kSpan[wings], float(side),
                 Lighten(feathers, -0.08f * p), false, kLift[wings] - 0.25f * p);
    float sw = H * float(k.rng.Range(0.11, 0.15));
    Shape(k.L, {k.cx - sw * 0.7f, k.base - H * 0.7f, k.cx + sw * 0.7f, k.base - H * 0.7f, k.cx + sw * 1.5f, k.base,
                k.cx - sw * 1.5f, k.base},
          robe);
    k.L.Line(k.cx, k.base - H * 0.66f, k.cx, k.base, sw * 0.12f, statue ? Lighten(robe, -0.3f) : kGold, 0.9f);
    // Arms, one holding a spear, a sword or a lamp (scales when the name
    // says so).
    int held = k.rng.Int(3);
    // The trait turns the drawn number round the three choices: a draw of 2 with trait 8 gives (2
    // + 1) % 3 = 0, the spear.
    held = int((uint32_t(held) + (k.trait >> 3)) % 3);  // the name's own of the three
    if (k.marked(MARK_HELM)) held = 0;                   // a valkyrie's spear
    // Coming after the helm's mark, this wins when both are set. The value 3 lies outside the
    // drawn range and leads to the last branch below.
    if (k.marked(MARK_SCALES)) held = 3;
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * sw * 0.6f, k.base - H * 0.64f, k.cx + side * sw * 1.2f, k.base - H * 0.42f, sw * 0.18f,
             sw * 0.14f, Lighten(robe, -0.1f));
    // This is the end point of the right arm just drawn, and the things held all start from it, so
    // the two must stay equal.
    float hx = k.cx + sw * 1.2f, hyy = k.base - H * 0.42f;
    if (held == 0) {
        // The hand is 0.42H above the ground, so the shaft runs from 0.12H to 0.87H and the point
        // ends at 0.97H.
        Limb(k.L, hx, hyy + H * 0.3f, hx, hyy - H * 0.45f, sw * 0.05f, sw * 0.05f, kGold);
        Shape(k.L, {hx - sw * 0.15f, hyy - H * 0.45f, hx + sw * 0.15f, hyy - H * 0.45f, hx, hyy - H * 0.55f}, Rgb{0.85f, 0.87f, 0.92f});
    } else if (held == 1) {
        Limb(k.L, hx, hyy, hx + sw * 0.3f, hyy - H * 0.35f, sw * 0.08f, sw * 0.03f, Rgb{0.85f, 0.87f, 0.92f});
    } else if (held == 2) {
        Limb(k.L, hx, hyy, hx, hyy + H * 0.08f, sw * 0.02f, sw * 0.02f, kGold);
        Ball(k.L, hx, hyy + H * 0.12f, sw * 0.22f, sw * 0.26f, k.light());
    } else {
        HeldBalance(k.L, hx, hyy, H, sw * 0.04f);
    }
    float hr = H * 0.075f, hy = k.base - H * 0.78f;
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, statue ? robe : Hsl(35, 0.3f, 0.8f));
    int face = k.rng.Int(3);
    // The mask is painted in place of eyes, so this face has none.
    if (face == 0)
        k.L.FillPolygon({k.cx - hr * 0.8f, hy - hr * 0.1f, k.cx + hr * 0.8f, hy - hr * 0.1f, k.cx + hr * 0.5f, hy + hr * 0.2f,
                         k.cx - hr * 0.5f, hy + hr * 0.2f},
                        kGold, 1);  // a mask over the eyes
    else if (face == 1)
        Eyes(k.L, k.cx, hy, hr * 0.8f, hr * 0.16f, 2, k.pal.eye, 1);
    else {  // hair falling to the shoulders
        Ball(k.L, k.cx, hy - hr * 0.4f, hr * 1.1f, hr * 0.7f, statue ? robe : Hsl(45, 0.6f, 0.65f));
        Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.8f, hr * 0.14f, 2, k.pal.eye, 0);
    }
    // The helm's wings take up the space over the head, so this branch returns before the halo.
    if (((k.trait >> 7) & 1u) || k.marked(MARK_HELM)) {  // a winged helm in place of a halo
        Ball(k.L, k.cx, hy - hr * 0.45f, hr * 1.1f, hr * 0.75f, Rgb{0.78f, 0.8f, 0.86f});
        for (int side = -1; side <= 1; side += 2)
            Shape(k.L, {k.cx + side * hr * 0.8f, hy - hr * 0.5f, k.cx + side * hr * 2.2f, hy - hr * 1.9f, k.cx + side * hr * 1.9f,
                        hy - hr * 0.9f, k.cx + side * hr * 1.0f, hy - hr * 0.1f},
                  Rgb{0.94f, 0.94f, 0.96f});
        return;
    }
    for (int i = 0; i < 48; ++i) {  // halo
        float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48;
        // A flat ring, 1.3hr wide and 0.35hr high to each side of its centre. Its lowest point is
        // 1.25hr above the head's centre and the head's top is at 1.1hr, so it floats just clear.
        k.L.Line(k.cx + std::cos(a0) * hr * 1.3f, hy - hr * 1.6f + std::sin(a0) * hr * 0.35f, k.cx + std::cos(a1) * hr * 1.3f,
                 hy - hr * 1.6f + std::sin(a1) * hr * 0.35f, hr * 0.15f, kGold, 1);
    }
}

}  // namespace creatures
}  // namespace contentgen
