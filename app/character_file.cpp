// Character files "save/saveN/Cnn.ngd": the 373 bytes of counters that make
// one roster character what it has become.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/save_io.h"
#include "app/save_paths.h"
#include "app/system.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

std::string CharacterFileName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "C%02d.ngd", number);
    return name;
}

int32_t Low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

CCharacter* Record(CSystem* system, int number) {
    if (!system->party || number < 1 || number > 56) return nullptr;
    return system->party->characters[number];
}

// The counters of a character that has nothing stored.
void ResetToNewGame(CCharacter* c) {
    c->level = 1;
    c->exp = 0;
    for (int32_t& v : c->statRaises) v = 0;
    for (int32_t& v : c->levelBonus) v = 0;
    c->subclass = 0;
    for (SkillSlot& s : c->skills) s.level = 0;
    for (int32_t& v : c->boostUnlocks) v = 0;
    c->skillPoints = 3;
    c->levelBonusStock = 0;
    for (int32_t& v : c->boostUses) v = 0;
    c->skillItemUses = 0;
    c->battlePoints = 0;
    for (int32_t& v : c->equipment) v = 0;
}

}  // namespace

void CSystem::LoadCharacter(int slot, int number) {
    CCharacter* c = Record(this, number);
    if (!c || slot < 0 || slot > 5) return;
    // Every counter starts at its new-game value and keeps it when its field
    // lies wholly or partly past the end of the file, or the file is missing.
    ResetToNewGame(c);
    if (slot == 0) return;
    const std::string name = CharacterFileName(number);
    save_io::FieldReader r(this, SlotFilePath(slot, name.c_str()));
    auto field = [&r](int bytes, int32_t& v) { v = Low32(r.Read(bytes, v)); };
    // A sign byte (1: negative) and the absolute value.
    auto signedField = [&r](int bytes, int32_t& v) {
        const int64_t sign = r.Read(1, -1);
        const int64_t magnitude = r.Read(bytes, -1);
        if (sign < 0 || magnitude < 0) return;
        v = static_cast<int32_t>(std::clamp<int64_t>(sign == 1 ? -magnitude : magnitude, INT32_MIN, INT32_MAX));
    };
    field(4, c->level);
    c->exp = r.Read(8, c->exp);
    for (int32_t& v : c->statRaises) field(4, v);
    for (int32_t& v : c->levelBonus) field(4, v);
    field(4, c->subclass);
    for (SkillSlot& s : c->skills) field(2, s.level);
    for (int32_t& v : c->boostUnlocks) field(1, v);
    signedField(2, c->skillPoints);
    signedField(4, c->levelBonusStock);
    for (int32_t& v : c->boostUses) field(2, v);
    field(1, c->skillItemUses);
    field(4, c->battlePoints);
    for (int32_t& v : c->equipment) field(2, v);
    save_io::KeepCharacterInRange(*c);
}

void CSystem::SaveCharacter(int slot, int number) {
    CCharacter* c = Record(this, number);
    if (!c || slot < 1 || slot > 5) return;
    const std::string name = CharacterFileName(number);
    save_io::OutFile out(save_io::SlotWritePath(slot, name.c_str()), save_io::WritingSlot(slot));
    FILE* f = out.get();
    if (!f) return;
    WriteBE(c->level, 4, f);
    WriteBE(c->exp, 8, f);
    for (int32_t v : c->statRaises) WriteBE(v, 4, f);
    for (int32_t v : c->levelBonus) WriteBE(v, 4, f);
    WriteBE(c->subclass, 4, f);
    for (const SkillSlot& s : c->skills) WriteBE(s.level, 2, f);
    for (int32_t v : c->boostUnlocks) WriteBE(v, 1, f);
    // A magnitude too large for its field is stored as the field's largest
    // value rather than wrapped.
    int64_t v = c->skillPoints;
    WriteBE(v < 0 ? 1 : 0, 1, f);
    v = v < 0 ? -v : v;
    WriteBE(v > save_io::FieldMax(2) ? save_io::FieldMax(2) : v, 2, f);
    v = c->levelBonusStock;
    WriteBE(v < 0 ? 1 : 0, 1, f);
    WriteBE(v < 0 ? -v : v, 4, f);
    for (int32_t u : c->boostUses) WriteBE(u, 2, f);
    WriteBE(c->skillItemUses, 1, f);
    WriteBE(c->battlePoints, 4, f);
    for (int32_t id : c->equipment) WriteBE(id, 2, f);
    for (int i = 0; i < 100; ++i) WriteBE(0, 1, f);
    out.Close();
}

namespace save_io {

namespace {

constexpr int32_t kLevelCap = 9999999;
constexpr int64_t kExpCap = 9000000000000000000LL;
// Raises of max HP and the five main statistics: the library sells no more.
constexpr int32_t kMainRaiseCap = 99999999;
// Raises of a resistance: the price list holds up to this many (the library
// sells 100).
constexpr int32_t kResistanceRaiseCap = 228;
// Bonus points allocated or in stock come one per level.
constexpr int32_t kBonusCap = kLevelCap;
constexpr int32_t kBoostStageCap = 3;
constexpr int32_t kBoostUseCap = 20;
constexpr int32_t kSkillItemUseCap = 200;

int32_t Clamp(int32_t v, int32_t low, int32_t high) { return std::clamp(v, low, high); }

}  // namespace

void KeepCharacterInRange(CCharacter& c) {
    c.level = Clamp(c.level, 1, kLevelCap);
    c.exp = std::clamp<int64_t>(c.exp, 0, kExpCap);
    for (int k = 0; k < 14; ++k) c.statRaises[k] = Clamp(c.statRaises[k], 0, k <= 5 ? kMainRaiseCap : kResistanceRaiseCap);
    for (int32_t& v : c.levelBonus) v = Clamp(v, 0, kBonusCap);
    if (c.subclass != 0 && (c.subclass < 100 || c.subclass > 122)) c.subclass = 0;
    for (SkillSlot& s : c.skills) s.level = Clamp(s.level, 0, static_cast<int32_t>(FieldMax(2)));
    for (int32_t& v : c.boostUnlocks) v = Clamp(v, 0, kBoostStageCap);
    c.skillPoints = Clamp(c.skillPoints, -static_cast<int32_t>(FieldMax(2)), static_cast<int32_t>(FieldMax(2)));
    c.levelBonusStock = Clamp(c.levelBonusStock, -kBonusCap, kBonusCap);
    for (int32_t& v : c.boostUses) v = Clamp(v, 0, kBoostUseCap);
    c.skillItemUses = Clamp(c.skillItemUses, 0, kSkillItemUseCap);
    c.battlePoints = std::max(c.battlePoints, 0);
    // No item lies behind an id outside the item table: the slot is empty.
    for (int32_t& id : c.equipment)
        if (id < 0 || id >= ITEM_ID_COUNT) id = 0;
}

}  // namespace save_io
