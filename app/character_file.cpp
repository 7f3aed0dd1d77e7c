// Character files "save/saveN/Cnn.ngd": the 373 bytes of counters that make
// one roster character what it has become.
#include <cstdio>
#include <string>

#include "app/save_io.h"
#include "app/save_paths.h"
#include "app/system.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

constexpr int32_t kLevelCap = 9999999;
constexpr int64_t kExpCap = 9000000000000000000LL;
// Bought points and allocated bonus points never come near this; a damaged
// file can hold any 32-bit value, which the statistics would overflow on.
constexpr int32_t kCounterLimit = 99999999;

int32_t Limited(int32_t v) { return v > kCounterLimit ? kCounterLimit : v < -kCounterLimit ? -kCounterLimit : v; }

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
    if (slot == 0) {
        ResetToNewGame(c);
        return;
    }
    const std::string name = CharacterFileName(number);
    FILE* f = std::fopen(SlotFilePath(slot, name.c_str()).c_str(), "rb");
    if (!f) {
        ResetToNewGame(c);
        return;
    }
    // Bytes past the end of a cut file read as the end-of-file values of
    // ReadBE; the caps and floors below keep the record usable.
    c->level = Low32(ReadBE(4, f));
    if (c->level > kLevelCap) c->level = kLevelCap;
    if (c->level < 1) c->level = 1;
    c->exp = ReadBE(8, f);
    if (c->exp > kExpCap) c->exp = kExpCap;
    if (c->exp < 0) c->exp = 0;
    for (int32_t& v : c->statRaises) v = Limited(Low32(ReadBE(4, f)));
    for (int32_t& v : c->levelBonus) v = Limited(Low32(ReadBE(4, f)));
    c->subclass = Low32(ReadBE(4, f));
    if (c->subclass != 0 && (c->subclass < 100 || c->subclass > 122)) c->subclass = 0;
    for (SkillSlot& s : c->skills) s.level = static_cast<int32_t>(ReadBE(2, f));
    for (int32_t& v : c->boostUnlocks) v = static_cast<int32_t>(ReadBE(1, f));
    int64_t sign = ReadBE(1, f);
    int64_t magnitude = ReadBE(2, f);
    c->skillPoints = static_cast<int32_t>(sign == 1 ? -magnitude : magnitude);
    sign = ReadBE(1, f);
    magnitude = ReadBE(4, f);
    c->levelBonusStock = Low32(sign == 1 ? -magnitude : magnitude);
    for (int32_t& v : c->boostUses) v = static_cast<int32_t>(ReadBE(2, f));
    c->skillItemUses = static_cast<int32_t>(ReadBE(1, f));
    c->battlePoints = Low32(ReadBE(4, f));
    for (int32_t& v : c->equipment) {
        v = static_cast<int32_t>(ReadBE(2, f));
        // No item lies behind an id outside the item table: the slot is empty.
        if (v < 0 || v >= ITEM_ID_COUNT) v = 0;
    }
    std::fclose(f);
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
