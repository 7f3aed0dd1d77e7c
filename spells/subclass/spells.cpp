// The 48 subclass skills: the assets each class runs its body with, and its
// effect when the hit lands.
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/subclass/subclass.h"

using namespace spell_kit;

namespace subclass_spells {
namespace {

// ---- 1300-1331: the shield, the thrusts, the cuts and the first spells
const BodyAssets kShieldBash = {{"img1/Spell/235.png", "img1/Spell/030.png", "img1/Spell/062.png", "img1/Spell/083.png"},
                                {"bgm1/SE/Spell/01300.wav"}};
// The first list holds pictures and the second the sound. A body picks its pictures by position,
// so the order in a list is part of its meaning.
const BodyAssets kShieldGuard = {{"img1/Spell/235.png", "img1/Spell/060.png", "img1/Spell/062.png"},
                                 {"bgm1/SE/Spell/20038.wav"}};
const BodyAssets kPiercingThrust = {{"img1/Spell/053.png", "img1/Spell/009.png", "img1/Spell/005.png", "img1/Spell/073.png"},
                                    {"bgm1/SE/Spell/01310.wav"}};
const BodyAssets kIronShoulder = {{"img1/Spell/228.png", "img1/Spell/146.png", "img1/Spell/229.png", "img1/Spell/145.png"},
                                  {"bgm1/SE/Spell/01311.wav"}};
const BodyAssets kFlashingCut = {{"img1/Spell/236.png", "img1/Spell/057.png", "img1/Spell/055.png", "img1/Spell/060.png",
                                  "img1/Spell/182.png"},
                                 {"bgm1/SE/Spell/20039.wav"}};
// The two nullptr entries keep the numbering: the next picture must stay in slot 3, and removing
// the gaps would shift the later pictures to slots where the body does not look for them.
const BodyAssets kBlazingSword = {{"img1/Spell/049.png", nullptr, nullptr, "img1/Spell/178.png", "img1/Spell/133.png",
                                   "img1/Spell/020.png", "img1/Spell/046.png"},
                                  {"bgm1/SE/Spell/01321.wav"}};
const BodyAssets kPenetrator = {{"img1/Spell/239.png", "img1/Spell/052.png", "img1/Spell/185.png"},
                                {"bgm1/SE/Spell/20049.wav"}};
// Slot 1 is left empty on purpose of numbering, as in the set above.
const BodyAssets kAspireSurge = {{"img1/Spell/217.png", nullptr, "img1/Spell/060.png", "img1/Spell/012.png",
                                  "img1/Spell/195.png", "img1/Spell/106.png", "img1/Spell/055.png", "img1/Spell/236.png"},
                                 {"bgm1/SE/Spell/01331.wav"}};

// ---- 1340-1351: prayers and enchantments
const BodyAssets kHealingPrayer = {{"img1/Spell/103.png", "img1/Spell/030.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kCuringPrayer = {{"img1/Spell/102.png", "img1/Spell/146.png"}, {"bgm1/SE/Spell/20045.wav"}};
// Both charms follow the slots of the settling sigil: 0 the sigil, 1 the light that appears from
// frame 20, 2 the sparks of the burst.
const BodyAssets kAttackCharm = {{"img1/Spell/002.png", "img1/Spell/133.png", "img1/Spell/043.png"},
                                 {"bgm1/SE/Spell/01350.wav"}};
const BodyAssets kGuardCharm = {{"img1/Spell/061.png", "img1/Spell/030.png", "img1/Spell/033.png"},
                                {"bgm1/SE/Spell/01351.wav"}};

// ---- 1360-1392: curses, incenses and support
const BodyAssets kRedCurse = {{"img1/Spell/020.png", "img1/Spell/244.png", "img1/Spell/016.png"}, {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kBlackCurse = {{"img1/Spell/245.png", "img1/Spell/244.png", "img1/Spell/159.png"},
                                {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kWhiteCurse = {{"img1/Spell/246.png", "img1/Spell/244.png", "img1/Spell/100.png"},
                                {"bgm1/SE/Spell/20107.wav"}};
const BodyAssets kPoisonIncense = {{"img1/Spell/084.png", "img1/Spell/176.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kParalysisIncense = {{"img1/Spell/009.png", "img1/Spell/020.png"}, {"bgm1/SE/Spell/20036.wav"}};
const BodyAssets kHeavyIncense = {{"img1/Spell/030.png", "img1/Spell/246.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kDeathIncense = {{"img1/Spell/025.png", "img1/Spell/247.png"}, {"bgm1/SE/Spell/20031.wav"}};
const BodyAssets kManaShare = {{"img1/Spell/025.png", "img1/Spell/247.png"}, {"bgm1/SE/Spell/01380.wav"}};
// Runs with Anim_01380, which goes through PlainBody, as do kManaShare and kDance; these three
// sets differ only in their sound. Four skills use this one: 1381, 1390, 1391 and 1392.
const BodyAssets kQuietSupport = {{"img1/Spell/025.png", "img1/Spell/247.png"}, {"bgm1/SE/Spell/01381.wav"}};

// ---- 1420-1452: dances, blades, stars and stances
const BodyAssets kDance = {{"img1/Spell/025.png", "img1/Spell/247.png"}, {"bgm1/SE/Spell/01420.wav"}};
const BodyAssets kMoonFlash = {{"img3/Spell/389.png", "img3/Spell/390.png", "img3/Spell/391.png", "img3/Spell/392.png",
                                "img3/Spell/393.png"},
                               {"bgm3/SE/Spell/01440.wav"}};
const BodyAssets kRainCut = {{"img3/Spell/394.png", "img3/Spell/395.png", "img3/Spell/396.png", "img3/Spell/397.png",
                              "img3/Spell/398.png", "img3/Spell/399.png"},
                             {"bgm3/SE/Spell/01441.wav"}};
// Shared by the two stances 1442 and 1452, so a change here alters both.
const BodyAssets kStance = {{"img1/Spell/016.png", "img1/Spell/101.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kSouthernCross = {{"img3/Spell/400.png", "img3/Spell/401.png", "img3/Spell/402.png", "img3/Spell/403.png",
                                    "img3/Spell/404.png", "img3/Spell/405.png", "img3/Spell/406.png"},
                                   {"bgm3/SE/Spell/01450.wav"}};
const BodyAssets kExecution = {{"img3/Spell/407.png", "img3/Spell/408.png", "img3/Spell/409.png"},
                               {"bgm3/SE/Spell/01451.wav"}};

// ---- 1470-1481: the four enchantments, the assassin's blade, the dash
const BodyAssets kSpinel = {{"img1/Spell/016.png", "img1/Spell/101.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kLazulite = {{"img1/Spell/057.png", "img1/Spell/033.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kPyrope = {{"img1/Spell/053.png", "img1/Spell/043.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kFluorite = {{"img1/Spell/014.png", "img1/Spell/044.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kAssassinBlade = {{"img1/Spell/113.png", "img1/Spell/012.png", "img1/Spell/058.png", "img1/Spell/112.png",
                                    "img1/Spell/025.png", "img1/Spell/169.png"},
                                   {"bgm1/SE/Spell/20100.wav"}};
const BodyAssets kDash = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};

// ---- 1485-1490: the skills of the item subclasses
const BodyAssets kManaStorm = {{"img2/Spell/326.png", "img1/Spell/014.png", nullptr, "img2/Spell/317.png",
                                "img2/Spell/327.png", "img1/Spell/014.png", "img2/Spell/328.png"},
                               {"bgm2/SE/Spell/20115.wav"}};
const BodyAssets kLightSword = {{"img2/Spell/338.png", "img1/Spell/052.png", "img1/Spell/009.png", "img1/Spell/005.png",
                                 "img1/Spell/043.png", "img2/Spell/338.png"},
                                {"bgm2/SE/Spell/00723.wav"}};
const BodyAssets kRuinStaff = {{"img1/Spell/139.png", "img1/Spell/140.png", "img1/Spell/114.png", "img1/Spell/084.png",
                                "img1/Spell/075.png", "img1/Spell/067.png"},
                               {"bgm1/SE/Spell/00552.wav"}};
const BodyAssets kRemedy = {{"img1/Spell/033.png", "img1/Spell/158.png"}, {"bgm1/SE/Spell/00658.wav"}};
const BodyAssets kOracleCard = {{"img1/Spell/038.png", "img1/Spell/009.png", "img1/Spell/004.png"},
                                {"bgm1/SE/Spell/01351.wav"}};

// ---- 1495-1498
const BodyAssets kCloudSword = {{"img1/Spell/055.png", "img1/Spell/012.png", "img1/Spell/058.png", "img1/Spell/059.png",
                                 "img1/Spell/060.png", "img1/Spell/053.png", "img1/Spell/062.png", "img1/Spell/214.png"},
                                {"bgm1/SE/Spell/00525.wav"}};
const BodyAssets kDedevov = {{"img1/Spell/151.png", "img2/Spell/370.png", "img1/Spell/005.png", "img1/Spell/009.png",
                              "img1/Spell/053.png", "img1/Spell/043.png"},
                             {"bgm1/SE/Spell/00552.wav"}};
const BodyAssets kZiruvar = {{"img1/Spell/184.png", "img1/Spell/034.png"}, {"bgm2/SE/Spell/20146.wav"}};
// The slot numbers are computed in DragonBreath from q = f / 25. At frame 60 q is 2, so bursts use
// slot 2, sparks 12, the swirl starts at 20 + 4 = 24 and a symbol spawned in that quarter would
// use 33. The nullptr runs keep these offsets true; adding or removing one entry shifts all later
// groups.
const BodyAssets kDragonBreath = {
    {// 0-3: the bursts of the four quarters
     "img4/Spell/Skill_291.png", "img4/Spell/Skill_288.png", "img4/Spell/Skill_289.png", "img4/Spell/Skill_300.png",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     // 10-13: the sparks of the four quarters
     "img4/Spell/Skill_188.png", "img4/Spell/Skill_004.png", "img4/Spell/Skill_011.png", "img4/Spell/Skill_043.png",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     // 20-27: two swirl pictures a quarter
     "img4/Spell/Skill_101.png", "img4/Spell/Skill_153.png", "img4/Spell/Skill_179.png", "img4/Spell/Skill_180.png",
     "img4/Spell/Skill_101.png", "img4/Spell/Skill_301.png", "img4/Spell/Skill_260.png", "img4/Spell/Skill_101.png",
     nullptr, nullptr,
     // 30-34: the symbols' ring and their four signs
     "img4/Spell/Skill_233.png", "img4/Spell/Skill_015.png", "img4/Spell/Skill_082.png", "img4/Spell/Skill_167.png",
     "img4/Spell/Skill_172.png"},
    {"bgm4/SE/Spell/01498.wav"}};

// The caster's modifier rises by `amount`, to 100 at most.
void RaiseCaster(CSpell& s, int state, int amount) {
    // Without a caster there is nothing to raise, so the call does nothing.
    CUnit* caster = s.Caster();
    if (caster == nullptr) return;
    // A reference, so that the sum and the limit below are written straight into the unit.
    int32_t& value = caster->stateValues[state].value;
    value += amount;
    // Only the top is limited: 95 raised by 12 gives 107 and is stored as 100, while a negative
    // modifier simply moves up by the amount.
    if (value > 100) value = 100;
}

// Every unit of the front row and of the enemy side: the dances' reach.
template <class F>
void ForTheField(CBattle* b, F&& change) {
    // Visits slots 0 to 3 and 12 upwards. Empty slots are dropped before the callback, which gets
    // the slot number and not the unit, because the gauges are kept per slot.
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) {
        if (slot >= 4 && slot <= 11) continue;
        if (b->At(slot) != nullptr) change(slot);
    }
}

}  // namespace
}  // namespace subclass_spells

using namespace subclass_spells;

int CSpell_01300::Animate(int f) { return subclass::ShieldBash(*this, f, kShieldBash); }
void CSpell_01300::OnHit() {
    // Nothing at level 1, then 15 at level 2 and 24 at level 5.
    if (level >= 2) RaiseCaster(*this, STATE_DEF, 3 * level + 9);
}
int CSpell_01301::Animate(int f) { return subclass::ShieldGuard(*this, f, kShieldGuard); }
// Empty because the guard's three modifiers, two up and one for speed down, are rows in kStatuses.
void CSpell_01301::OnHit() {}
int CSpell_01310::Animate(int f) { return Anim_01310(f, kPiercingThrust); }
void CSpell_01310::OnHit() {
    // From level 2 on, by 9, and by 12 at level 5.
    if (level >= 2) RaiseCaster(*this, STATE_SPD, level + 7);
}
// Runs the body numbered 631 with its own pictures and sound, so a change to that body also shows
// here.
int CSpell_01311::Animate(int f) { return Anim_00631(f, kIronShoulder); }
void CSpell_01311::OnHit() {}
int CSpell_01320::Animate(int f) { return Anim_01320(f, kFlashingCut); }
void CSpell_01320::OnHit() {}
int CSpell_01321::Animate(int f) { return subclass::BlazingComet(*this, f, kBlazingSword); }
void CSpell_01321::OnHit() {}
int CSpell_01330::Animate(int f) { return Anim_01330(f, kPenetrator); }
void CSpell_01330::OnHit() {}
int CSpell_01331::Animate(int f) { return subclass::AspireSurge(*this, f, kAspireSurge); }
void CSpell_01331::OnHit() {}

// The last argument is how often the glow layer is drawn in a frame. Two passes make it stronger
// here than in 1341, which runs the same body with one.
int CSpell_01340::Animate(int f) { return subclass::Prayer(*this, f, kHealingPrayer, 2); }
void CSpell_01340::OnHit() {}
int CSpell_01341::Animate(int f) { return subclass::Prayer(*this, f, kCuringPrayer, 1); }
void CSpell_01341::OnHit() {}
// The bodies of 1350 and 1351 are one function with a different count of light draws, one here and
// two for 1351.
int CSpell_01350::Animate(int f) { return Anim_01350(f, kAttackCharm); }
void CSpell_01350::OnHit() {}
int CSpell_01351::Animate(int f) { return Anim_01351(f, kGuardCharm); }
void CSpell_01351::OnHit() {}

int CSpell_01360::Animate(int f) { return Anim_01360(f, kRedCurse); }
void CSpell_01360::OnHit() {}
// Uses the body of 1360 as it is; only the pictures of wisps and sigil differ. The weakened state
// differs through kStatuses.
int CSpell_01361::Animate(int f) { return Anim_01360(f, kBlackCurse); }
void CSpell_01361::OnHit() {}
// Has its own entry because this sigil is drawn once and additively, on a separate ramp, instead
// of twice under the ring's alpha.
int CSpell_01362::Animate(int f) { return subclass::WhiteCurse(*this, f, kWhiteCurse); }
void CSpell_01362::OnHit() {}
// The one incense that does not run the smoke body of curses.cpp; 1371 to 1373 do, each with its
// own veil settings.
int CSpell_01370::Animate(int f) { return Anim_00653(f, kPoisonIncense); }
void CSpell_01370::OnHit() {}
int CSpell_01371::Animate(int f) { return Anim_01371(f, kParalysisIncense); }
void CSpell_01371::OnHit() {}
int CSpell_01372::Animate(int f) { return Anim_01372(f, kHeavyIncense); }
void CSpell_01372::OnHit() {}
int CSpell_01373::Animate(int f) { return Anim_01373(f, kDeathIncense); }
void CSpell_01373::OnHit() {}

int CSpell_01380::Animate(int f) { return Anim_01380(f, kManaShare); }
void CSpell_01380::OnHit() {
    // The front row except the acting unit, which gets nothing back. The 3 is the same at all
    // levels: a higher level shows in the lower cost set by AdjustValues. If the actor is not in
    // slots 0 to 3, all occupied ones gain.
    for (int slot = 0; slot <= 3; slot++) {
        CUnit* u = battle->At(slot);
        if (u != nullptr && slot != battle->actorSlot) GainMp(u, 3);
    }
}
int CSpell_01381::Animate(int f) { return Anim_01380(f, kQuietSupport); }
void CSpell_01381::OnHit() {}
int CSpell_01390::Animate(int f) { return Anim_01380(f, kQuietSupport); }
void CSpell_01390::OnHit() {
    // The target may be gone when the hit lands, so an empty slot ends the effect quietly.
    CUnit* t = battle->At(battle->targetSlot);
    if (t == nullptr) return;
    // Walks the modifiers by number, so it relies on STATE_ATK to STATE_EVA being one unbroken run
    // in the enum. A state inserted between them would be changed too.
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        int32_t& value = t->stateValues[state].value;
        // Only gains are strengthened; zero and negative modifiers stay as they are.
        if (value < 1) continue;
        // Multiplies before dividing, and the fraction is dropped. At level 2 the rate is 35, so
        // 10 gains 350 / 100 = 3 and becomes 13; a modifier of 1 gains nothing. At level 5 the
        // rate is 50, so 80 would reach 120 and is held at 100 below.
        value += (5 * level + 25) * value / 100;
        if (value > 100) value = 100;
    }
}
int CSpell_01391::Animate(int f) { return Anim_01380(f, kQuietSupport); }
void CSpell_01391::OnHit() {
    CUnit* t = battle->At(battle->targetSlot);
    if (t == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        int32_t& value = t->stateValues[state].value;
        // Turns a loss into a gain of the same size: -30 becomes 30. Positive values and zero are
        // untouched, and the level plays no part here, only in cost and gauge.
        if (value < 0) value = -value;
    }
}
int CSpell_01392::Animate(int f) { return Anim_01380(f, kQuietSupport); }
void CSpell_01392::OnHit() {}

int CSpell_01420::Animate(int f) { return Anim_01380(f, kDance); }
void CSpell_01420::OnHit() {
    // Adds 1500 at level 2, to friend and foe alike and to the dancer too when it stands in the
    // field's reach.
    ForTheField(battle, [&](int slot) { battle->actionGauge[slot] += 750 * level; });
}
int CSpell_01421::Animate(int f) { return Anim_01380(f, kDance); }
void CSpell_01421::OnHit() {
    ForTheField(battle, [&](int slot) {
        int32_t& gauge = battle->actionGauge[slot];
        gauge -= 750 * level;
        // Keeps the gauge from going below zero: at level 3 a gauge of 2000 loses 2250 and stops
        // at 0.
        if (gauge < 0) gauge = 0;
    });
}
int CSpell_01440::Animate(int f) { return subclass::MoonFlash(*this, f, kMoonFlash); }
void CSpell_01440::OnHit() {
    // The reward is for a user in the front row; cast from another slot, the hit gives no MP.
    if (battle->actorSlot < 0 || battle->actorSlot > 3) return;
    bool dealt = false;
    // One positive pending number in slots 12 upwards is enough. This reads pendingHp as it stands
    // at the hit, so it must run before those numbers are cleared. A blow that deals nothing gives
    // no reward.
    for (int slot = 12; slot < BATTLE_SLOT_COUNT; slot++) dealt = dealt || battle->pendingHp[slot] > 0;
    if (!dealt) return;
    // Unlike 1380, the acting unit is included, and each occupied slot gets 1 however many enemies
    // were struck.
    for (int slot = 0; slot <= 3; slot++) {
        if (CUnit* u = battle->At(slot)) GainMp(u, 1);
    }
}
int CSpell_01441::Animate(int f) { return subclass::RainCut(*this, f, kRainCut); }
void CSpell_01441::OnHit() {}
int CSpell_01442::Animate(int f) { return Anim_00598(f, kStance); }
void CSpell_01442::OnHit() {}
int CSpell_01450::Animate(int f) { return subclass::SouthernCross(*this, f, kSouthernCross); }
void CSpell_01450::OnHit() {}
int CSpell_01451::Animate(int f) { return subclass::Execution(*this, f, kExecution); }
void CSpell_01451::OnHit() {}
int CSpell_01452::Animate(int f) { return Anim_00598(f, kStance); }
void CSpell_01452::OnHit() {}

// The four enchantments run the same body as the stances and differ in pictures only; the state
// each one gives comes from its row in kStatuses.
int CSpell_01470::Animate(int f) { return Anim_00598(f, kSpinel); }
void CSpell_01470::OnHit() {}
int CSpell_01471::Animate(int f) { return Anim_00598(f, kLazulite); }
void CSpell_01471::OnHit() {}
int CSpell_01472::Animate(int f) { return Anim_00598(f, kPyrope); }
void CSpell_01472::OnHit() {}
int CSpell_01473::Animate(int f) { return Anim_00598(f, kFluorite); }
void CSpell_01473::OnHit() {}
int CSpell_01480::Animate(int f) { return Anim_01480(f, kAssassinBlade); }
void CSpell_01480::OnHit() {}
int CSpell_01481::Animate(int f) { return Anim_00508(f, kDash); }
void CSpell_01481::OnHit() {}

// Takes both the body and the assets of 1320, so editing kFlashingCut changes two skills.
int CSpell_01485::Animate(int f) { return Anim_01320(f, kFlashingCut); }
void CSpell_01485::OnHit() {}
int CSpell_01486::Animate(int f) { return Anim_01486(f, kManaStorm); }
void CSpell_01486::OnHit() {}
int CSpell_01487::Animate(int f) { return Anim_00723(f, kLightSword); }  // the pillar of light of 723
void CSpell_01487::OnHit() {}
// Shares its body with 1496, which passes other pictures in the same slots. Both lists must
// therefore keep the slot order that this body reads.
int CSpell_01488::Animate(int f) { return Anim_00552(f, kRuinStaff); }
void CSpell_01488::OnHit() {}
int CSpell_01489::Animate(int f) { return Anim_00657(f, kRemedy); }
void CSpell_01489::OnHit() {
    CUnit* caster = Caster();
    // Tested before anything is changed, so with fewer than 16 TP nothing is spent and nothing is
    // refilled. Exactly 16 is enough and leaves 0.
    if (caster == nullptr || caster->tp < 16) return;
    caster->tp -= 16;
    // Fills up only from below: a value already over the maximum is left alone and not cut down to
    // it. The same holds for MP on the next line.
    if (caster->hp < caster->stats[STAT_MAX_HP]) caster->hp = caster->stats[STAT_MAX_HP];
    if (caster->mp < caster->stats[STAT_MAX_MP]) caster->mp = caster->stats[STAT_MAX_MP];
}
int CSpell_01490::Animate(int f) { return subclass::OracleCard(*this, f, kOracleCard); }
void CSpell_01490::OnHit() {
    CUnit* t = battle->At(battle->targetSlot);
    if (t == nullptr) return;
    for (int state = STATE_ATK; state <= STATE_EVA; state++) {
        int32_t& value = t->stateValues[state].value;
        // Touches gains only, so a target's existing losses are not eased by the card.
        if (value <= 0) continue;
        // Each modifier gets its own roll, so one hit can wipe some and only weaken others. The
        // limit is 24 at level 1 and 36 at level 5. A modifier that escapes keeps 70 percent,
        // rounded down: 30 becomes 21, and 1 becomes 0 either way.
        if (RandomInt(99) < 3 * level + 21) value = 0;
        else value = value * 70 / 100;
    }
}

int CSpell_01495::Animate(int f) { return Anim_01495(f, kCloudSword); }
void CSpell_01495::OnHit() {}
// Same body as 1488, with the pictures of kDedevov; slots 0 to 5 are all filled in both sets.
int CSpell_01496::Animate(int f) { return Anim_00552(f, kDedevov); }
void CSpell_01496::OnHit() {}
// The rise of five modifiers comes from the rows of 1497 in kStatuses, so OnHit has nothing to
// add.
int CSpell_01497::Animate(int f) { return Anim_01497(f, kZiruvar); }
void CSpell_01497::OnHit() {}
// The frame number picks the pictures, so the asset list and the length of the body's quarters
// have to be changed together.
int CSpell_01498::Animate(int f) { return subclass::DragonBreath(*this, f, kDragonBreath); }
void CSpell_01498::OnHit() {}
