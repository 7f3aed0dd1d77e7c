// The five save slots: the ten fixed files, then the character files and the
// explored maps; and the new game, which puts all of it in its first state.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/save_io.h"
#include "app/save_paths.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

constexpr int SAVE_VERSION = 37;
constexpr int kPexZeroBytes = 31;

bool Linked(const CSystem* s) {
    return s->party && s->dungeon && s->eventList && s->town && s->equipList;
}

int32_t Low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// A roster number from a file: anything outside 0-56 is an empty slot.
int RosterOrEmpty(int v) { return v >= 0 && v <= 56 ? v : 0; }


// Empties every slot of a formation read from a file that names a member who
// has not joined (a number past the roster among them), or one seated in an
// earlier slot: nobody seats a stranger or one member twice. Gives the
// party slots emptied (1-12), as "3, 7".
std::string SeatOnlyJoined(int (&formation)[12], const int* joined) {
    std::string emptied;
    bool seated[57] = {};
    for (int i = 0; i < 12; ++i) {
        int& member = formation[i];
        if (member == 0) continue;
        if (member >= 1 && member <= 56 && joined[member] >= 1 && !seated[member]) {
            seated[member] = true;
            continue;
        }
        member = 0;
        emptied += (emptied.empty() ? "" : ", ") + std::to_string(i + 1);
    }
    return emptied;
}

// Seats only joined members, once each, in a formation a slot's file gave;
// what it empties is said once on stderr, naming the file.
void KeepJoinedMembers(int (&formation)[12], const int* joined, const std::string& file, const char* which) {
    const std::string emptied = SeatOnlyJoined(formation, joined);
    if (!emptied.empty())
        std::fprintf(stderr,
                     "%s: %s names members who have not joined or are seated twice: its slots %s are left "
                     "empty\n",
                     file.c_str(), which, emptied.c_str());
}

// A formation read from a damaged file, made one the camp menu could have
// left: with nobody at all it is the new game's; with an empty front row
// (slots 0-3) the first back-row members are swapped into the front in order.
void MendFormation(int (&formation)[12]) {
    if (std::all_of(std::begin(formation), std::end(formation), [](int x) { return x == 0; })) {
        for (int& v : formation) v = 0;
        for (int i = 0; i < 4; ++i) formation[i] = i + 1;
        return;
    }
    if (std::any_of(formation, formation + 4, [](int x) { return x != 0; })) return;
    int front = 0;
    for (int i = 4; i < 12 && front < 4; ++i)
        if (formation[i] != 0) std::swap(formation[front++], formation[i]);
}

// Steps 1-6 of a new game: everything the ten fixed files hold.
void SetFixedNewGameState(CSystem* s) {
    CParty* p = s->party;
    for (int& v : p->joined) v = 0;
    p->joined[4] = p->joined[3] = p->joined[2] = p->joined[1] = 1;
    for (int& v : p->achievementState) v = 0;
    for (int& v : p->achievementNew) v = 0;
    for (int& v : p->enemyDefeats) v = 0;
    for (signed char& v : s->dungeon->foeDefeated) v = 0;
    // The new game's formation: roster numbers 1-4 in the front row.
    for (int& v : p->formation) v = 0;
    MendFormation(p->formation);

    p->totalExp = 0;
    p->totalBattleMoney = 0;
    p->money = 100;
    p->victories = 0;
    p->wipeOuts = 0;
    s->playSeconds = 0;
    p->chestsOpened = 0;
    p->itemsCrafted = 0;
    p->reservedCounter = 0;
    p->deepestFloor = 0;
    p->lockedChestsOpened = 0;
    p->escapes = 0;
    p->dungeonEntries = 0;
    p->dropsObtained = 0;
    p->foesDefeated = 0;
    p->cellsWalked = 0;
    p->shopSpending = 0;
    p->salesIncome = 0;
    p->bestTripExp = 0;
    p->bestTripMoney = 0;
    p->bestTripDrops = 0;
    p->libraryRaises = 0;
    p->bestTripVictories = 0;
    p->bestTripEscapes = 0;
    p->hardMode = 0;
    for (int& v : s->town->storedFormationUsed) v = 0;
    for (auto& row : s->town->storedFormations)
        for (int& v : row) v = 0;
    p->deepestCorridorLayer = 0;
    p->gemsOffered = 0;
    p->exchangeTokens = 0;

    for (int32_t& v : s->eventList->flags) v = 0;
    s->eventList->InitNewGameFlags();

    for (int i = 0; i < ITEM_ID_COUNT; ++i) {
        CEquipList::ownedCount[i] = 0;
        CEquipList::everObtained[i] = 0;
    }
}

// Visits the fields of PEX01.ngd in file order. The visitor has
// Int(bytes, int&), Long(bytes, int64_t&), Version() and Zeros(count).
template <class Visitor>
void VisitProgress(CSystem* s, Visitor& v) {
    CParty* p = s->party;
    CTown* t = s->town;
    v.Long(8, p->totalExp);
    v.Long(8, p->totalBattleMoney);
    v.Long(8, p->money);
    v.Int(8, p->victories);
    v.Int(4, p->wipeOuts);
    v.Int(4, s->playSeconds);
    v.Int(4, p->chestsOpened);
    v.Int(4, p->itemsCrafted);
    v.Int(4, p->reservedCounter);
    v.Int(1, p->deepestFloor);
    v.Int(4, p->lockedChestsOpened);
    v.Int(4, p->escapes);
    v.Int(4, p->dungeonEntries);
    v.Int(4, p->dropsObtained);
    v.Int(4, p->foesDefeated);
    v.Long(8, p->cellsWalked);
    v.Long(8, p->shopSpending);
    v.Long(8, p->salesIncome);
    v.Long(8, p->bestTripExp);
    v.Long(8, p->bestTripMoney);
    v.Int(4, p->bestTripDrops);
    v.Version();
    v.Long(8, p->libraryRaises);
    v.Int(4, p->bestTripVictories);
    v.Int(4, p->bestTripEscapes);
    v.Int(1, p->hardMode);
    for (int& x : t->storedFormationUsed) v.Int(1, x);
    for (auto& row : t->storedFormations)
        for (int& x : row) v.Int(1, x);
    v.Int(4, p->deepestCorridorLayer);
    v.Int(4, p->gemsOffered);
    v.Int(4, p->exchangeTokens);
    v.Zeros(kPexZeroBytes);
}

struct ProgressWriter {
    CSystem* s;
    FILE* f;
    void Int(int bytes, int& x) { s->WriteBE(x, bytes, f); }
    void Long(int bytes, int64_t& x) { s->WriteBE(x, bytes, f); }
    void Version() { s->WriteBE(SAVE_VERSION, 1, f); }
    void Zeros(int count) {
        for (int i = 0; i < count; ++i) s->WriteBE(0, 1, f);
    }
};

// Fields past the end of the file keep the new-game values they were given
// before the read.
struct ProgressReader {
    save_io::FieldReader& r;
    int version = SAVE_VERSION;
    void Int(int bytes, int& x) { x = Low32(r.Read(bytes, x)); }
    void Long(int bytes, int64_t& x) { x = r.Read(bytes, x); }
    void Version() { version = static_cast<int>(r.Read(1, SAVE_VERSION)); }
    void Zeros(int) {}
};

// Writes count elements of width bytes, element i being get(i).
template <class Get>
void WriteArray(CSystem* s, int slot, const char* name, int count, int bytes, Get get) {
    save_io::OutFile out(save_io::SlotWritePath(slot, name), true);
    if (!out) return;
    for (int i = 0; i < count; ++i) s->WriteBE(get(i), bytes, out.get());
    out.Close();
}

// Reads count elements of width bytes; set(i, value) stores element i. The
// elements past the end of the file are left as they are.
template <class Set>
void ReadArray(CSystem* s, int slot, const char* name, int count, int bytes, Set set) {
    save_io::FieldReader r(s, SlotFilePath(slot, name));
    for (int i = 0; i < count && !r.AtEnd(); ++i) {
        const int64_t v = r.Read(bytes, -1);
        if (!r.AtEnd()) set(i, v);
    }
}

}  // namespace

bool CSystem::SaveGame(int slot) {
    if (slot < 1 || slot > 5 || !Linked(this)) return false;
    if (!save_io::BeginSlotWrite(slot)) return false;
    CParty* p = party;
    WriteArray(this, slot, "PCF01.ngd", 100, 1, [p](int i) { return p->joined[i]; });
    WriteArray(this, slot, "PAM01.ngd", 200, 1, [p](int i) { return p->achievementState[i]; });
    WriteArray(this, slot, "PAC01.ngd", 200, 1, [p](int i) { return p->achievementNew[i]; });
    WriteArray(this, slot, "PKO01.ngd", 10000, 2, [p](int i) { return p->enemyDefeats[i]; });
    WriteArray(this, slot, "PPC01.ngd", 12, 1, [p](int i) { return p->formation[i]; });
    CDungeon* d = dungeon;
    WriteArray(this, slot, "FOE01.ngd", 1000, 1, [d](int i) { return d->foeDefeated[i]; });
    {
        save_io::OutFile out(save_io::SlotWritePath(slot, "PEX01.ngd"), true);
        if (out) {
            ProgressWriter w{this, out.get()};
            VisitProgress(this, w);
            out.Close();
        }
    }
    CEventList* e = eventList;
    WriteArray(this, slot, "EVF01.ngd", 10000, 1, [e](int i) { return e->flags[i]; });
    WriteArray(this, slot, "EEF01.ngd", ITEM_ID_COUNT, 1, [](int i) { return CEquipList::everObtained[i]; });
    WriteArray(this, slot, "EEN01.ngd", ITEM_ID_COUNT, 2, [](int i) { return CEquipList::ownedCount[i]; });
    for (int n = 1; n <= 56; ++n) SaveCharacter(slot, n);
    for (int f = 1; f <= 50; ++f) SaveFloorMap(slot, f);
    // The header goes last into the new slot: a slot folder holding a whole
    // header holds every other file too.
    SaveSlotHeader(slot);
    return save_io::EndSlotWrite(slot, true);
}

void CSystem::LoadGame(int slot) {
    if (slot < 0 || slot > 5 || !Linked(this)) return;
    // Everything starts from its new-game value: a file that is missing, or
    // the elements past the end of a short one, leave it so.
    SetFixedNewGameState(this);
    if (slot == 0) {
        for (int n = 1; n <= 56; ++n) LoadCharacter(0, n);
        for (int f = 1; f <= 50; ++f) LoadFloorMap(0, f);
        return;
    }
    RecoverSlot(slot);
    CParty* p = party;
    ReadArray(this, slot, "PCF01.ngd", 100, 1, [p](int i, int64_t v) { p->joined[i] = Low32(v); });
    ReadArray(this, slot, "PAM01.ngd", 200, 1, [p](int i, int64_t v) { p->achievementState[i] = Low32(v); });
    ReadArray(this, slot, "PAC01.ngd", 200, 1, [p](int i, int64_t v) { p->achievementNew[i] = Low32(v); });
    ReadArray(this, slot, "PKO01.ngd", 10000, 2, [p](int i, int64_t v) { p->enemyDefeats[i] = Low32(v); });
    ReadArray(this, slot, "PPC01.ngd", 12, 1, [p](int i, int64_t v) { p->formation[i] = Low32(v); });
    KeepJoinedMembers(p->formation, p->joined, SlotFilePath(slot, "PPC01.ngd"), "the formation");
    // A damaged formation without a front row would send nobody into battle.
    MendFormation(p->formation);
    CDungeon* d = dungeon;
    ReadArray(this, slot, "FOE01.ngd", 1000, 1, [d](int i, int64_t v) {
        // Countdowns run from 13 down to 0.
        d->foeDefeated[i] = static_cast<signed char>(v > 13 ? 13 : v);
    });
    int version = SAVE_VERSION;
    {
        save_io::FieldReader r(this, SlotFilePath(slot, "PEX01.ngd"));
        ProgressReader pr{r};
        VisitProgress(this, pr);
        version = pr.version;
    }
    if (p->deepestFloor < 0 || p->deepestFloor > 50) p->deepestFloor = 0;
    for (int k = 0; k < 3; ++k) {
        // A stored formation in use is recalled as the party's; one unused
        // keeps only numbers of the roster.
        if (town->storedFormationUsed[k] == 0) {
            for (int& x : town->storedFormations[k]) x = RosterOrEmpty(x);
            continue;
        }
        const std::string which = "stored formation " + std::to_string(k + 1);
        KeepJoinedMembers(town->storedFormations[k], p->joined, SlotFilePath(slot, "PEX01.ngd"), which.c_str());
        MendFormation(town->storedFormations[k]);
    }
    CEventList* e = eventList;
    ReadArray(this, slot, "EVF01.ngd", 10000, 1, [e](int i, int64_t v) { e->flags[i] = Low32(v); });
    ReadArray(this, slot, "EEF01.ngd", ITEM_ID_COUNT, 1,
              [](int i, int64_t v) { CEquipList::everObtained[i] = Low32(v); });
    ReadArray(this, slot, "EEN01.ngd", ITEM_ID_COUNT, 2,
              [](int i, int64_t v) { CEquipList::ownedCount[i] = Low32(v); });

    for (int n = 1; n <= 56; ++n) LoadCharacter(version < 20 && n >= 49 ? 0 : slot, n);
    for (int f = 1; f <= 50; ++f) LoadFloorMap(slot, f);

    for (int& v : p->enemyDefeats)
        if (v < 0 || v > 9999) v = 0;
    for (int i = 0; i < 1000; ++i)
        if (CEquipList::ownedCount[i] > 220 || CEquipList::ownedCount[i] < 0) CEquipList::ownedCount[i] = 0;

    MigrateLoadedSave(version);
    // The migrations of old versions set counters of their own (character
    // 48's EXP from the party total): they keep the loader's ranges too.
    for (int n = 1; n <= 56; ++n) save_io::KeepCharacterInRange(*p->characters[n]);
}
