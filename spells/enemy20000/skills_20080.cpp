// Splitting, lulling, diving into sand, the rain of needles, the sandstorm,
// the ancient curse, the diving slash, the leap and the press, the heat gaze,
// the rock crush, mana seizure and mana light.
#include <string>

#include "app/system.h"
#include "battle/battle.h"
#include "platform/platform.h"
#include "spells/enemy20000/enemy_skills.h"

using namespace enemy_skill;

namespace {

// The enemy that the splitting skill puts in place of the first enemy.
constexpr int SPLIT_ENEMY_ID = 172;

// Where the enemies that leap and land find their own picture.
struct FlyerPicture {
    int enemyId;
    const char* prefix;  // folder and floor prefix; the display name and ".png" follow
};
const FlyerPicture kFlyerPictures[] = {
    {201, "img1/Enemy/10_"}, {356, "img3/Enemy/25_"}, {397, "img3/Enemy/29_"},
    {3306, "img3/Enemy/99_"}, {2054, "img3/Enemy/0C54_"},
};

const BodyAssets kAssets20080 = {{"img1/Spell/102.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20081 = {{"img1/Spell/103.png"}, {"bgm1/SE/Spell/20079.wav"}};
const BodyAssets kAssets20082 = {{"img1/Spell/034.png", "img1/Spell/035.png"}, {"bgm1/SE/Spell/00511.wav"}};
const BodyAssets kAssets20083 = {{"img1/Spell/031.png", "img1/Spell/249.png", "img1/Spell/250.png", "img1/Spell/142.png", "img1/Spell/251.png", "img1/Spell/009.png"}, {"bgm1/SE/Spell/20083.wav"}};
const BodyAssets kAssets20084 = {{"img1/Spell/108.png"}, {"bgm1/SE/Spell/20084.wav"}};
const BodyAssets kAssets20085 = {{"img1/Spell/139.png", "img1/Spell/025.png"}, {"bgm1/SE/Spell/20085.wav"}};
const BodyAssets kAssets20086 = {{nullptr, nullptr, nullptr, nullptr, "img1/Spell/165.png", "img1/Spell/055.png", "img1/Spell/039.png", "img1/Spell/182.png", "img1/Spell/062.png"}, {"bgm1/SE/Spell/00590.wav"}};
const BodyAssets kAssets20087 = {{"img1/Spell/201.png"}, {"bgm1/SE/Spell/20087.wav"}};
const BodyAssets kAssets20088 = {{"img1/Spell/009.png", "img1/Spell/052.png", "img1/Spell/053.png", "img1/Spell/005.png"}, {"bgm1/SE/Spell/20088.wav"}};
const BodyAssets kAssets20089 = {{"img1/Spell/087.png", nullptr, "img1/Spell/253.png"}, {"bgm2/SE/Spell/20158.wav"}};
const BodyAssets kAssets20090 = {{"img1/Spell/073.png", nullptr, nullptr, nullptr, "img1/Spell/009.png", "img1/Spell/185.png", "img1/Spell/005.png"}, {"bgm1/SE/Spell/20090.wav"}};
const BodyAssets kAssets20091 = {{"img1/Spell/139.png", "img1/Spell/027.png"}, {"bgm1/SE/Spell/20091.wav"}};
const BodyAssets kAssets20092 = {{"img1/Spell/114.png", "img1/Spell/113.png", "img1/Spell/084.png", "img1/Spell/075.png"}, {"bgm1/SE/Spell/20092.wav"}};

}  // namespace

int CSpell::Anim_20087(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {90, 60, 160, 0}, assets);
}

int CSpell::Anim_20090(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {60, 20, 160, 1}, assets);
}

int CSpell::Anim_20091(int f, const BodyAssets& assets) {
    return PlainBody(*this, f, {60, 30, 160, 0}, assets);
}

int CSpell_20080::Animate(int f) { return PlainBody(*this, f, {70, 30, 160, 0}, kAssets20080); }
// The first enemy in slots 12-16, the caster itself included, becomes a fresh
// split-off enemy.
void CSpell_20080::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 12; slot <= 16; slot++) {
        if (battle->At(slot) == nullptr) continue;
        battle->SpawnEnemy(slot, SPLIT_ENEMY_ID, 1);
        return;
    }
}

int CSpell_20081::Animate(int f) { return PlainBody(*this, f, {70, 30, 160, 0}, kAssets20081); }
// The party's front row waits the whole way up again, hit or not.
void CSpell_20081::OnHit() {
    if (battle == nullptr) return;
    for (int slot = 0; slot <= 3; slot++) {
        if (battle->At(slot) != nullptr) battle->actionGauge[slot] = 0;
    }
}

int CSpell_20082::Animate(int f) { return RunBorrowedBody(*this, f, BODY_00508, kAssets20082); }
void CSpell_20082::OnHit() {}

int CSpell_20083::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20083); }
void CSpell_20083::OnHit() {}

int CSpell_20084::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20084); }
void CSpell_20084::OnHit() {}

int CSpell_20085::Animate(int f) { return PlainBody(*this, f, {100, 40, 160, 0}, kAssets20085); }
void CSpell_20085::OnHit() {}

int CSpell_20086::Animate(int f) { return RunBorrowedBody(*this, f, BODY_00590, kAssets20086); }
void CSpell_20086::OnHit() {}

int CSpell_20087::Animate(int f) { return Anim_20087(f, kAssets20087); }
// The caster flies out of sight: its picture becomes a blank one.
void CSpell_20087::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    if (caster->picture != 0) DeleteImage(caster->picture);
    caster->picture = LoadImage("img1/Enemy/99_空白.png", 0);
}

int CSpell_20088::Animate(int f) { return PlainBody(*this, f, {70, 30, 160, 0}, kAssets20088); }
// The caster lands and shows its own picture again: the file its constructor
// loads, the folder and floor prefix of its id followed by its display name.
void CSpell_20088::OnHit() {
    CUnit* caster = Caster();
    if (caster == nullptr) return;
    const char* prefix = nullptr;
    for (const FlyerPicture& p : kFlyerPictures) {
        if (p.enemyId == caster->id) prefix = p.prefix;
    }
    // Another caster has no known picture file: it keeps the picture it has.
    if (prefix == nullptr) return;
    const std::string path = std::string(prefix) + caster->name + ".png";
    if (caster->picture != 0) DeleteImage(caster->picture);
    caster->picture = LoadImage(path.c_str(), 0);
}

int CSpell_20089::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20089); }
void CSpell_20089::OnHit() {}

int CSpell_20090::Animate(int f) { return Anim_20090(f, kAssets20090); }
void CSpell_20090::OnHit() {}

int CSpell_20091::Animate(int f) { return Anim_20091(f, kAssets20091); }
// A hit target loses half of its MP.
void CSpell_20091::OnHit() {
    if (battle == nullptr) return;
    CUnit* target = battle->At(battle->targetSlot);
    if (target == nullptr || battle->targetFlags[battle->targetSlot] < 1) return;
    target->mp /= 2;
}

int CSpell_20092::Animate(int f) { return PlainBody(*this, f, {60, 30, 160, 0}, kAssets20092); }
void CSpell_20092::OnHit() {}
