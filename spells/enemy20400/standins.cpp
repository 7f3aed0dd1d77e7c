// The bodies of the enemy skills 20300-20399 that this set repeats, kept
// as their timing, darkening and assets until that set has them; and the
// small helpers the groups of the set share.
#include <cstdio>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400/enemy20400.h"

const BodyAssets enemy20400::kRisingStreaks = {{"img1/Spell/034.png", "img1/Spell/035.png"},
                                               {"bgm1/SE/Spell/00511.wav"}};

int enemy20400::Anim_20306Standin(CSpell& s, int f, const BodyAssets& assets) {
    return PlainBody(s, f, {60, 30, 128, 1}, assets);
}

int enemy20400::Anim_20318Standin(CSpell& s, int f, const BodyAssets& assets) {
    return PlainBody(s, f, {120, 60, 160, 0}, assets);
}

int enemy20400::Anim_20327Standin(CSpell& s, int f) {
    static const BodyAssets kBlast = {{"img3/Spell/408.png", "img3/Spell/408.png", "img3/Spell/409.png",
                                       "img2/Spell/318.png"},
                                      {"bgm3/SE/Spell/01451.wav"}};
    return PlainBody(s, f, {128, 60, 160, 1}, kBlast);
}

int enemy20400::Anim_20337Standin(CSpell& s, int f, const BodyAssets& assets) {
    return PlainBody(s, f, {120, 60, 160, 0}, assets);
}

int enemy20400::Anim_20359Standin(CSpell& s, int f) {
    static const BodyAssets kCall = {{}, {"bgm1/SE/Spell/00503.wav"}};
    return PlainBody(s, f, {150, 60, 0, 0}, kCall);
}

void enemy20400::RaiseCasterState(CSpell& s, int state, int amount) {
    if (CUnit* c = s.Caster()) c->stateValues[state].value += amount;
}

const char* const enemy20400::kTrioNames[3] = {"三星の剣", "三星の杖", "三星の盾"};

void enemy20400::AwakenedPicturePath(int member, char* out, int size) {
    std::snprintf(out, (size_t)size, "img4/Enemy/29_%s.png", kTrioNames[member]);
}
