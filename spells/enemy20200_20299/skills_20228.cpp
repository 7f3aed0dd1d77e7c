// Enemy skills 20228-20258 of the dragon bosses: the two form changes of the
// three-form dragon, the coil, the trembling soul, the two hellfires, the
// slash of evil metal and the summons of the element spirits.
#include <cstdio>
#include <cstring>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20200_20299/enemy20200.h"

using namespace enemy20200;

const char* const enemy20200::kThreeFormDragonName = "界竜・三相";

void enemy20200::ThreeFormDragonPicturePath(int n, char* out, int size) {
    // The picture word is the name without its middle dot (two bytes in
    // Shift-JIS: 0x81 0x45).
    char word[128];
    int w = 0;
    const char* name = kThreeFormDragonName;
    for (int i = 0; name[i] != '\0' && w < (int)sizeof word - 1; i++) {
        const unsigned char c = (unsigned char)name[i];
        if (c == 0x81 && (unsigned char)name[i + 1] == 0x45) {
            i++;
            continue;
        }
        word[w++] = name[i];
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (lead && name[i + 1] != '\0' && w < (int)sizeof word - 1) word[w++] = name[++i];
    }
    word[w] = '\0';
    std::snprintf(out, (size_t)size, "img3/Enemy/25_%s%d.png", word, n);
}

namespace skills_20228 {
namespace {

const BodyAssets kAssets20242 = {{"img1/Spell/248.png"}, {"bgm1/SE/Spell/20076.wav"}};
const BodyAssets kAssets20243 = {{}, {"bgm1/SE/Spell/00557.wav"}};
const BodyAssets kHellfire = {{nullptr, "img1/Spell/159.png", "img1/Spell/184.png", "img1/Spell/192.png",
                               "img2/Spell/321.png"},
                              {"bgm2/SE/Spell/20132.wav", "bgm1/SE/Spell/00557.wav"}};
const BodyAssets kAssets20246 = {{"img1/Spell/055.png", "img1/Spell/078.png", "img1/Spell/118.png",
                                  "img1/Spell/112.png", "img1/Spell/025.png", "img1/Spell/053.png",
                                  "img1/Spell/114.png", "img1/Spell/214.png"},
                                 {"bgm1/SE/Spell/00525.wav"}};
const BodyAssets kSpiritSummon = {{}, {"bgm1/SE/Spell/20007.wav"}};

// One change of form of the three-form dragon, made on frame 90.
struct DragonForm {
    int picture;  // the number its picture ends in
    int form;     // its aiMemory entry 10
    int affinities[3][2];  // element and value, written in this order; element -1 ends
};
constexpr DragonForm kSecondForm = {3, 1, {{ELEMENT_MYSTIC, 150}, {ELEMENT_DARK, 500}, {ELEMENT_SPIRIT, 66}}};
constexpr DragonForm kThirdForm = {2, 2, {{ELEMENT_DARK, 66}, {ELEMENT_SPIRIT, 500}, {-1, 0}}};

// The slow white wash under which the dragon changes at its peak.
int FormChangeFrame(CSpell& s, int f, const DragonForm& form) {
    if (!OpenFrame(s, f, {180, 120, 60, 0}, {})) return ANIM_DONE;
    Flash(f <= 89 ? 3 * f : 540 - 3 * f);
    Reset();
    CUnit* u = s.Caster();
    if (f == 90 && u != nullptr) {
        char path[256];
        ThreeFormDragonPicturePath(form.picture, path, (int)sizeof path);
        DeleteImage(u->picture);
        u->picture = LoadImage(path, 0);
        u->hp = u->stats[STAT_MAX_HP];
        u->aiMemory[10] = form.form;
        u->aiMemory[99] = 0;
        for (const auto& a : form.affinities) {
            if (a[0] >= 0) u->stats[STAT_AFFINITY + a[0]] = a[1];
        }
    }
    return CloseFrame(s, f);
}

// The spirits of the hollow dragon: one of 9442 and 9444 into slot 12, one
// of 9441, 9443 and 9445 into slot 14, where empty, with empty gauges.
void SummonSpirits(CSpell& s, int variant) {
    CBattle* b = s.battle;
    if (b->units[12] == nullptr) {
        b->SpawnEnemy(12, 9442 + 2 * RandomInt(1), variant);
        b->actionGauge[12] = 0;
    }
    if (b->units[14] == nullptr) {
        b->SpawnEnemy(14, 9441 + 2 * RandomInt(2), variant);
        b->actionGauge[14] = 0;
    }
}

}  // namespace
}  // namespace skills_20228

using namespace skills_20228;

// ---- the form changes

int CSpell_20228::Animate(int f) { return FormChangeFrame(*this, f, kSecondForm); }
void CSpell_20228::OnHit() {}
int CSpell_20229::Animate(int f) { return FormChangeFrame(*this, f, kThirdForm); }
void CSpell_20229::OnHit() {}

// ---- the coil: nine flattened rings down the middle of the screen

int CSpell_20242::Animate(int f) {
    if (!OpenFrame(*this, f, {72, 40, 160, 0}, kAssets20242)) return ANIM_DONE;
    if (f <= 24 && f % 3 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            const int index = RecordIndex(*this, r);
            r[1] = 400;
            r[2] = 180 + 45 * index;
            r[3] = 5600;
            r[4] = RandomInt(359);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(600 - 20 * r[0]);
        Matrix(*this, r[1], r[2], r[3] / 1000.0, r[3] / 3000.0, r[4] * DEGREE, imageHandles[0]);
        Reset();
        r[0] += 1;
        r[3] = r[3] * 100 / 110;
        r[4] += 8;
        if (r[3] < 1) r[0] = 0;
    }
    return CloseFrame(*this, f);
}
void CSpell_20242::OnHit() {}

// ---- the trembling soul: the darkening and a sound

int CSpell_20243::Animate(int f) { return PlainBody(*this, f, {90, 60, 160, 1}, kAssets20243); }
void CSpell_20243::OnHit() {}

// ---- the hellfire

int CSpell::Anim_20244(int f, const BodyAssets& assets) {
    if (!OpenFrame(*this, f, {70, 30, 140, 1}, assets)) return ANIM_DONE;
    const int32_t* img = imageHandles;
    // Rings: 1 x, 2 y, 3 scale (hundredths), 4 growth, 5 angle, 6 spin, 7 alpha.
    if (f <= 38 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 2000, 2099)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 1;
            r[4] = 30 + RandomInt(15);
            r[5] = RandomInt(359);
            r[6] = 0;
            r[7] = 80 + RandomInt(40);
        }
    }
    for (int k = 2000; k <= 2099; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(r[1], r[2], r[3] / 100.0, r[5] * DEGREE, img[4]);
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[7] -= 8;
    }
    // Flames: the same words, 8 the picture slot (2 or 3).
    if (f <= 38 && f % 2 == 0) {
        if (int32_t* r = Spawn(*this, 0, 99)) {
            r[1] = 400;
            r[2] = 300;
            r[3] = 1;
            r[4] = 30 + RandomInt(20);
            r[5] = RandomInt(359);
            r[6] = 4 - RandomInt(8);
            r[7] = RandomInt(32);
            r[8] = 2 + RandomInt(1);
        }
    }
    for (int k = 0; k <= 99; k++) {
        int32_t* r = Record(*this, k);
        if (r[0] <= 0) continue;
        Add(r[7]);
        Plain(r[1], r[2], r[3] / 100.0, r[5] * DEGREE, img[r[8]]);
        r[0] += 1;
        r[3] += r[4];
        r[5] += r[6];
        r[7] += 3;
    }
    // The embers: the flares of 20132 and the shards of 20552, under alpha.
    BurstShards(*this, f, img[1], true);
    Shake(*this, f <= 19 ? f : f <= 64 ? 20 - (f - 20) / 3 : 0);
    const int result = CloseFrame(*this, f);
    if (f == 1 && system != nullptr) system->PlaySe(soundHandles[1]);
    return result;
}

int CSpell_20244::Animate(int f) { return Anim_20244(f, kHellfire); }
void CSpell_20244::OnHit() {}
int CSpell_20245::Animate(int f) { return Anim_20244(f, kHellfire); }
void CSpell_20245::OnHit() {}

// ---- the slash of evil metal: the scarlet blade's body

int CSpell_20246::Animate(int f) { return Anim_20127(f, kAssets20246); }
void CSpell_20246::OnHit() {}

// ---- the summons of the spirits

int CSpell_20257::Animate(int f) { return Anim_20007(f, kSpiritSummon); }
void CSpell_20257::OnHit() { SummonSpirits(*this, level); }
int CSpell_20258::Animate(int f) { return Anim_20007(f, kSpiritSummon); }
void CSpell_20258::OnHit() { SummonSpirits(*this, 1); }
