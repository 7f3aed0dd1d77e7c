// The three discs at a fixed point of the field with their rising drift, a
// coloured tint and the white-out: ice, flame and crystal.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/chara700_899/forms.h"
#include "spells/spell_kit.h"

using namespace spell_kit;

namespace chara700_anim_00766 {
namespace {
constexpr int P54_DISC_TURN = 99000;

// The three share their frame: the action aims at slot 0 from frame 0, the
// drift rises from (400, driftY) on frames 0-79 at size / scaleDivisor, the
// tint of frames 20-79 has its colour and a white-out closes it. `discs`
// draws the disc layer of frame f.
int Discs(CSpell& s, int f, const BodyAssets& assets, int driftY, double scaleDivisor, unsigned tint,
          void (*discs)(CSpell& s, int f)) {
    if (f == 0 && s.battle != nullptr) s.battle->targetSlot = 0;
    if (!OpenFrame(s, f, {100, 70, 160, 0}, assets)) return ANIM_DONE;
    discs(s, f);
    chara700_forms::RisingDrift(s, f, 400, driftY, s.imageHandles[1], 80, scaleDivisor);
    if (f >= 20 && f <= 79) {
        Add(5 * (f - 20) / 2);
        DrawBox(0, 0, 800, 600, tint, 1);
    }
    if (f >= 80) Flash(1500 - 15 * f);
    Reset();
    return CloseFrame(s, f);
}
}  // namespace
}  // namespace chara700_anim_00766

using namespace chara700_anim_00766;

// Pictures: 0 disc, 1 drift.
int CSpell::Anim_00766(int f, const BodyAssets& assets) {
    return Discs(*this, f, assets, 400, 1000.0, MakeColour(50, 128, 255), [](CSpell& s, int frame) {
        chara700_forms::TurningDisc(s, frame, 400, 400, s.imageHandles[0], P54_DISC_TURN, 79);
    });
}

// Pictures: 0 wide disc, 1 drift, 2 inner disc turning the other way.
int CSpell::Anim_00767(int f, const BodyAssets& assets) {
    return Discs(*this, f, assets, 380, 3000.0, MakeColour(255, 32, 0), [](CSpell& s, int frame) {
        int32_t& turn = s.animScratch[P54_DISC_TURN];
        if (frame == 0) turn = 0;
        if (frame > 79) return;
        Add(10 * frame);
        const double scale = 0.6 + 0.01 * frame;
        Matrix(s, 400, 400, 3 * scale, scale, turn * TENTH, s.imageHandles[0]);
        Matrix(s, 400, 380, 1.5 * scale, scale / 2, -turn * TENTH, s.imageHandles[2]);
        Reset();
        turn += frame + 10;
    });
}

// Pictures: 0 disc, 1 drift.
int CSpell::Anim_00768(int f, const BodyAssets& assets) {
    return Discs(*this, f, assets, 500, 400.0, MakeColour(192, 32, 255), [](CSpell& s, int frame) {
        chara700_forms::TurningDisc(s, frame, 400, 500, s.imageHandles[0], P54_DISC_TURN, 79);
    });
}
