// Fuzz target of the save-slot loader: the input is cut into the files of a
// slot (the ten fixed files, a few character files, the header) and the
// system file; loading them must neither crash nor leave a value that
// indexes an array out of its range.
//
// Input layout: for each file in kFiles order, a 2-byte big-endian length
// (taken modulo the file's largest useful size + 1) followed by that many
// bytes; a length of 0xFFFF leaves the file missing. Whatever is left over
// is ignored.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/save_paths.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

struct FileRow {
    const char* path;  // relative to the save root
    size_t maxSize;
};

constexpr FileRow kFiles[] = {
    {"save/save1/PEX01.ngd", 217},  {"save/save1/PCF01.ngd", 100},  {"save/save1/PPC01.ngd", 12},
    {"save/save1/FOE01.ngd", 1000}, {"save/save1/PKO01.ngd", 20000}, {"save/save1/EVF01.ngd", 10000},
    {"save/save1/EEN01.ngd", 4000}, {"save/save1/EEF01.ngd", 2000}, {"save/save1/PAM01.ngd", 200},
    {"save/save1/PAC01.ngd", 200},  {"save/save1/C01.ngd", 373},     {"save/save1/C05.ngd", 373},
    {"save/save1/C29.ngd", 373},    {"save/save1/C47.ngd", 373},     {"save/save1/C48.ngd", 373},
    {"save/save1/C56.ngd", 373},    {"save/save1/D01.txt", 16640},   {"save/save1/SHD01.ngd", 21},
    {"save/sys.ngd", 106},
};

struct Game {
    CSystem* system;
    CTown* town;
    CParty* party;
    CDungeon* dungeon;
    CEventList* eventList;
};

Game& TheGame() {
    static Game g = [] {
        Game x{};
        x.system = new CSystem();
        x.town = new CTown();
        x.party = new CParty();
        auto* classSkill = new CClassSkill();
        auto* equipList = new CEquipList();
        x.dungeon = new CDungeon();
        x.eventList = new CEventList();
        x.system->town = x.town;
        x.system->party = x.party;
        x.system->dungeon = x.dungeon;
        x.system->eventList = x.eventList;
        x.system->classSkill = classSkill;
        x.system->equipList = equipList;
        x.town->system = x.system;
        x.town->party = x.party;
        x.town->dungeon = x.dungeon;
        x.town->eventList = x.eventList;
        x.party->system = x.system;
        x.party->town = x.town;
        x.party->classSkill = classSkill;
        x.party->equipList = equipList;
        classSkill->party = x.party;
        equipList->party = x.party;
        x.dungeon->system = x.system;
        x.dungeon->party = x.party;
        x.dungeon->town = x.town;
        x.dungeon->eventList = x.eventList;
        x.eventList->system = x.system;
        x.eventList->town = x.town;
        x.eventList->party = x.party;
        x.eventList->dungeon = x.dungeon;
        // Every save file lives in memory: no disk traffic per input.
        UseMemorySaveFiles(true);
        SetSaveRoot("fuzz");
        return x;
    }();
    return g;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "value out of range: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Game& g = TheGame();
    size_t pos = 0;
    for (const FileRow& f : kFiles) {
        const std::string path = SavePath(f.path);
        if (pos + 2 > size) {
            PutSaveFile(path, nullptr);
            continue;
        }
        const size_t raw = (size_t{data[pos]} << 8) | data[pos + 1];
        pos += 2;
        if (raw == 0xFFFF) {
            PutSaveFile(path, nullptr);
            continue;
        }
        size_t len = raw % (f.maxSize + 1);
        if (len > size - pos) len = size - pos;
        const std::string bytes(reinterpret_cast<const char*>(data + pos), len);
        PutSaveFile(path, &bytes);
        pos += len;
    }

    g.system->LoadGame(1);
    g.system->LoadSlotHeader(1);
    g.system->LoadOptions();
    (void)ReadSlotUsed(1);

    CParty* p = g.party;
    for (int x : p->formation) Check(x >= 0 && x <= 56, "formation");
    for (auto& row : g.town->storedFormations)
        for (int x : row) Check(x >= 0 && x <= 56, "stored formation");
    Check(p->deepestFloor >= 0 && p->deepestFloor <= 50, "deepest floor");
    for (int x : p->enemyDefeats) Check(x >= 0 && x <= 9999, "defeat count");
    for (signed char x : g.dungeon->foeDefeated) Check(x >= 0 && x <= 13, "roaming countdown");
    for (int i = 0; i < 1000; ++i) Check(CEquipList::ownedCount[i] >= 0, "owned count");
    for (int n = 1; n <= 56; ++n) {
        const CCharacter* c = p->characters[n];
        Check(c->level >= 1 && c->level <= 9999999, "level");
        Check(c->exp >= 0, "exp");
        Check(c->subclass == 0 || (c->subclass >= 100 && c->subclass <= 122), "subclass");
        for (int id : c->equipment) Check(id >= 0 && id < 2000, "equipment");
    }
    CSystem* s = g.system;
    Check(s->screenEffect == 0 || s->screenEffect == 1, "screen effect");
    Check(s->blurStrength >= 0 && s->blurStrength <= 150, "blur");
    Check(s->glowStrength >= 0 && s->glowStrength <= 50, "glow");
    Check(s->textSpeed >= 1 && s->textSpeed <= 5, "text speed");
    Check(s->dungeonEffectOff == 0 || s->dungeonEffectOff == 1, "dungeon effect");

    // Saving what was loaded and loading it again works on the same state;
    // one input in eight (by its last byte) takes that longer way.
    if (size > 0 && data[size - 1] % 8 == 0) {
        g.system->SaveGame(2);
        g.system->LoadGame(2);
    }
    return 0;
}
