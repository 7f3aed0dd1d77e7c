// The assets of the bodies of other sets that several classes of this set
// repeat unchanged, and the small helpers the groups of the set share.
#include <cstdio>

#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20400_20499/enemy20400.h"

const spell_kit::BodyAssets enemy20400::kRisingStreaks = {{"img1/Spell/034.png", "img1/Spell/035.png"},
                                               {"bgm1/SE/Spell/00511.wav"}};
const spell_kit::BodyAssets enemy20400::kSummonWhiteOut = {{}, {"bgm1/SE/Spell/00503.wav"}};

void enemy20400::RaiseCasterState(CSpell& s, int state, int amount) {
    if (CUnit* c = s.Caster()) c->stateValues[state].value += amount;
}

const char* const enemy20400::kTrioNames[3] = {"三星の剣", "三星の杖", "三星の盾"};

void enemy20400::AwakenedPicturePath(int member, char* out, int size) {
    std::snprintf(out, (size_t)size, "img4/Enemy/29_%s.png", kTrioNames[member]);
}
