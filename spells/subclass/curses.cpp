// The curses and incenses on one enemy row, and the quiet body of the
// support skills: the turning ring and sigil across the target row with
// rising wisps and motes (1360-1362), the incense smoke in three blends
// (1371-1373, also run by enemy skills) and the darkening alone (1380 and
// the skills that share it).
#include "platform/platform.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_curses {
namespace {

// How the sigil of a curse is drawn: twice under the ring's alpha (1360,
// 1361) or once, additive, on its own ramp (1362).
enum SigilForm { SIGIL_TWICE, SIGIL_ADDITIVE };

int Curse(CSpell& s, int f, const BodyAssets& a, SigilForm sigil) {
    if (!OpenFrame(s, f, {60, 30, 160, 0}, a)) return ANIM_DONE;
    const int* img = s.imageHandles;
    const int y = s.TargetY();
    const int ramp = f < 30 ? 12 * f : 600 - 10 * f;
    const double turn = f * DEGREE * 3;
    Alpha(ramp);
    Matrix(s, 400, y, 1.2, 0.4, turn, img[1]);
    Matrix(s, 400, y, 1.2, 0.4, turn, img[1]);
    Reset();
    if (sigil == SIGIL_TWICE) {
        Alpha(ramp);
        Matrix(s, 400, y - 60, 1.2, 1.2, turn, img[2]);
        Matrix(s, 400, y - 60, 1.2, 1.2, turn, img[2]);
    } else {
        Add(f < 30 ? 7 * f : 380 - 6 * f);
        Matrix(s, 400, y - 60, 1.2, 1.2, turn, img[2]);
    }
    Reset();
    if (f < 30) {
        if (int32_t* r = Spawn(s, 1000, 1499)) {
            r[1] = 40000;
            r[2] = y * 100;
            FillWisp(r, 300);
        }
    }
    DrawWisps(s, 1000, 1499, img[0], 3);
    CurseMotes(s, f, img[1], 1000.0);
    Shake(s, f <= 39 ? (40 - f) / 3 : 0);
    return CloseFrame(s, f);
}

// The incense smoke: a hundred puffs over the target row; the three bodies
// differ in which draw comes first and how strong the veil is.
constexpr BodyTiming kSmoke = {78, 34, 160, 1};
int Smoke(CSpell& s, int f, const BodyAssets& a, bool veilFirst, int veilTimes, int veilOver) {
    if (!OpenFrame(s, f, kSmoke, a)) return ANIM_DONE;
    PuffNumbers n = {0, 99, 4, 10, 60, false, 0, 1};
    n.fullGlow = true;
    n.veilFirst = veilFirst;
    n.veilTimes = veilTimes;
    n.veilOver = veilOver;
    Puffs(s, f, n);
    return CloseFrame(s, f);
}

}  // namespace
}  // namespace subclass_curses

int CSpell::Anim_01360(int f, const BodyAssets& assets) {
    return subclass_curses::Curse(*this, f, assets, subclass_curses::SIGIL_TWICE);
}
int subclass::WhiteCurse(CSpell& s, int f, const BodyAssets& a) {
    return subclass_curses::Curse(s, f, a, subclass_curses::SIGIL_ADDITIVE);
}

int CSpell::Anim_01371(int f, const BodyAssets& assets) { return subclass_curses::Smoke(*this, f, assets, false, 1, 2); }
int CSpell::Anim_01372(int f, const BodyAssets& assets) { return subclass_curses::Smoke(*this, f, assets, true, 1, 2); }
int CSpell::Anim_01373(int f, const BodyAssets& assets) { return subclass_curses::Smoke(*this, f, assets, true, 4, 5); }

// Only the darkening: the support skills keep their timing and sound.
int CSpell::Anim_01380(int f, const BodyAssets& assets) { return PlainBody(*this, f, {60, 30, 160, 1}, assets); }
