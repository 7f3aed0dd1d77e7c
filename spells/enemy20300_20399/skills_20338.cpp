// The form changes of the late bosses: the colours of the colour-changing
// boss, the invincibility and the two bursts of the boss of the stances,
// the change of the boss that levels up, and the forms of the boss of the
// five forms. All are white-outs with one sound; their effect lies in the hit.
#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"

using namespace enemy20300;

const char* const enemy20300::kColourBossName = "万華の魔晶";
const char* const enemy20300::kFiveFormBossName = "五行の覇王";

void enemy20300::ColourBossPicturePath(int colour, char* out, int size) {
    static const char* const kColours[3] = {"", "青", "赤"};
    const int c = colour >= 0 && colour <= 2 ? colour : 0;
    std::snprintf(out, (size_t)size, "img4/Enemy/28_%s%s.png", kColourBossName, kColours[c]);
}

void enemy20300::FiveFormPicturePath(int form, char* out, int size) {
    static const char* const kForms[5] = {"炎", "冷", "樹", "風", "最終"};
    const int k = form / 10 - 1;
    std::snprintf(out, (size_t)size, "img4/Enemy/29_%s%s.png", kFiveFormBossName, kForms[k >= 0 && k <= 4 ? k : 4]);
}

namespace skills_20338 {
namespace {

const BodyAssets kWhiteOut = {{}, {"bgm1/SE/Spell/00503.wav"}};

// The white-out: the screen turns white up to frame 59 and fades back by 119.
int WhiteOut(CSpell& s, int f, int hit, const BodyAssets& a) {
    if (!OpenFrame(s, f, {150, hit, 0, 0}, a)) return ANIM_DONE;
    if (f <= 59) Flash(5 * f);
    if (f >= 60 && f <= 119) Flash(300 - 5 * (f - 60));
    return CloseFrame(s, f);
}

// The caster's picture is replaced by the one at `path`.
void NewPicture(CUnit* u, const char* path) {
    DeleteImage(u->picture);
    u->picture = LoadImage(path, 0);
}

void Recolour(CSpell& s, int colour) {
    CUnit* c = s.Caster();
    if (c == nullptr) return;
    char path[256];
    ColourBossPicturePath(colour, path, (int)sizeof path);
    NewPicture(c, path);
}

// Half of the missing HP, straight into the unit's HP.
void HealHalfMissing(CUnit* u) {
    if (u->hp < u->stats[STAT_MAX_HP]) u->hp += (u->stats[STAT_MAX_HP] - u->hp) / 2;
}

// One form of the boss of the five forms: its statistics by level band,
// its eight affinities and its twelve resistances.
struct Form {
    int id;
    int form;                // 10 fire, 20 cold, 30 nature, 40 wind, 50 final
    int64_t low[5], high[5];  // ATK, DEF, MAG, MND, SPD below level 4000 and from it
    int64_t affinity[8];     // fire .. physical
    int64_t ailment[7];      // poison .. death
    int64_t debuff[5];       // ATK .. SPD
};
// clang-format off
#define FIRE_FORM(ID) {ID, 10, {2080000, 2560000, 1120000, 1120000, 12800}, \
    {48440000, 25880000, 58660000, 25880000, 895880}, {500, 40, 200, 200, 200, 200, 200, 200}, \
    {50, 0, 100, 100, 200, 100, 1000}, {100, 100, 100, 100, 100}}
#define COLD_FORM(ID) {ID, 20, {3990000, 6650000, 2080000, 940000, 29990}, \
    {89480000, 158498800, 48440000, 22267700, 645880}, {40, 500, 200, 200, 200, 200, 200, 200}, \
    {100, 100, 0, 100, 50, 50, 1000}, {0, 100, 0, 100, 100}}
#define WIND_FORM(ID) {ID, 40, {1880000, 1440000, 1880000, 7988000, 49900}, \
    {41188000, 33836600, 41188000, 188756600, 1082400}, {200, 200, 500, 40, 200, 200, 200, 200}, \
    {100, 100, 100, 100, 100, 100, 1000}, {100, 100, 100, 100, 100}}
const Form kForms[] = {
    FIRE_FORM(20384), COLD_FORM(20385),
    {20386, 30, {2080000, 1280000, 2320000, 1440000, 19999}, {42440000, 30286600, 42440000, 33886600, 435440},
     {200, 200, 40, 500, 200, 200, 200, 200}, {50, 100, 0, 100, 100, 0, 1000}, {100, 100, 0, 100, 100}},
    WIND_FORM(20387),
    {20388, 50, {1880000, 2000000, 1880000, 2000000, 25000}, {41188000, 47796600, 41188000, 47796600, 534400},
     {100, 100, 100, 100, 100, 100, 100, 100}, {0, 200, 0, 200, 0, 0, 1000}, {75, 0, 75, 0, 75}},
    FIRE_FORM(20393), COLD_FORM(20394),
    {20395, 30, {2080000, 1280000, 2320000, 1440000, 19999}, {48440000, 30286600, 48440000, 33886600, 435440},
     {200, 200, 40, 200, 200, 200, 200, 200}, {50, 100, 0, 100, 100, 0, 1000}, {100, 100, 0, 100, 100}},
    WIND_FORM(20396),
};
// clang-format on
#undef FIRE_FORM
#undef COLD_FORM
#undef WIND_FORM

void TakeForm(CSpell& s) {
    CUnit* u = s.Caster();
    if (u == nullptr) return;
    for (const Form& form : kForms) {
        if (form.id != s.id) continue;
        char path[256];
        FiveFormPicturePath(form.form, path, (int)sizeof path);
        NewPicture(u, path);
        u->stats[STAT_MAX_HP] = u->aiMemory[form.form + 1];
        const int64_t* band = u->level < 4000 ? form.low : form.high;
        for (int k = 0; k < 5; k++) u->stats[STAT_ATK + k] = band[k];
        for (int e = 0; e < 8; e++) u->stats[STAT_AFFINITY + e] = form.affinity[e];
        for (int a = 0; a < 7; a++) u->stats[STAT_AILMENT_RESIST + a] = form.ailment[a];
        for (int d = 0; d < 5; d++) u->stats[STAT_DEBUFF_RESIST + d] = form.debuff[d];
        return;
    }
}

}  // namespace
}  // namespace skills_20338

using namespace skills_20338;

int CSpell::Anim_20338(int f, const BodyAssets& assets) { return WhiteOut(*this, f, 90, assets); }
int CSpell::Anim_20359(int f, const BodyAssets& assets) { return WhiteOut(*this, f, 60, assets); }

// ---- the colours of the colour-changing boss

int CSpell_20338::Animate(int f) { return Anim_20338(f, kWhiteOut); }
void CSpell_20338::OnHit() { Recolour(*this, 0); }
int CSpell_20339::Animate(int f) { return Anim_20338(f, kWhiteOut); }
void CSpell_20339::OnHit() { Recolour(*this, 1); }
int CSpell_20340::Animate(int f) { return Anim_20338(f, kWhiteOut); }
void CSpell_20340::OnHit() { Recolour(*this, 2); }

// ---- the invincibility and the bursts of the boss of the stances

int CSpell_20359::Animate(int f) { return Anim_20359(f, kWhiteOut); }
void CSpell_20359::OnHit() {
    if (CUnit* c = Caster()) {
        c->stateValues[kStateInvincible].value = 1;
        c->aiMemory[60] = 3;
    }
}
int CSpell_20376::Animate(int f) { return Anim_20359(f, kWhiteOut); }
void CSpell_20376::OnHit() {
    if (CUnit* c = Caster()) {
        c->stateValues[STATE_ALL_PERMANENT].value += 20;
        HealHalfMissing(c);
    }
}
int CSpell_20377::Animate(int f) { return Anim_20359(f, kWhiteOut); }
void CSpell_20377::OnHit() {
    if (CUnit* c = Caster()) c->stateValues[STATE_ALL_PERMANENT].value += 10;
}

// ---- the change of the boss that levels up

int CSpell_20374::Animate(int f) { return Anim_20359(f, kWhiteOut); }
void CSpell_20374::OnHit() {
    if (CUnit* c = Caster()) {
        c->stateValues[STATE_ATK_PERMANENT].value += 15;
        c->stateValues[STATE_SPD_PERMANENT].value += 100;
        HealHalfMissing(c);
    }
}

// ---- the forms of the boss of the five forms

#define FORM_CLASS(ID)                                                  \
    int CSpell_##ID::Animate(int f) { return Anim_20359(f, kWhiteOut); } \
    void CSpell_##ID::OnHit() { TakeForm(*this); }
FORM_CLASS(20384)
FORM_CLASS(20385)
FORM_CLASS(20386)
FORM_CLASS(20387)
FORM_CLASS(20388)
FORM_CLASS(20393)
FORM_CLASS(20394)
FORM_CLASS(20395)
FORM_CLASS(20396)
#undef FORM_CLASS
