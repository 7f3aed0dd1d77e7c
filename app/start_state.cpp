// The state summary of a run, written as JSON at its end.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "app/entry.h"
#include "app/start.h"
#include "app/system.h"
#include "app/title.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/platform.h"
#include "platform/system/files.h"
#include "tables/character.h"
#include "town/town.h"

namespace {

// These words go into the JSON as they are, so whoever reads the summary depends on their
// spelling.
const char* SceneName(int scene) {
    switch (scene) {
        case SCENE_TITLE: return "title";
        case SCENE_TOWN: return "town";
        case SCENE_DUNGEON: return "dungeon";
        case SCENE_BATTLE: return "battle";
        case SCENE_EVENT: return "event";
        case SCENE_MENU: return "menu";
        case SCENE_QUIT: return "quit";
        default: return "unknown";
    }
}

const char* DungeonModeName(int mode) {
    switch (mode) {
        case DUNGEON_MODE_TREE: return "tree";
        case DUNGEON_MODE_CORRIDOR: return "corridor";
        case DUNGEON_MODE_CORRIDOR_BASE: return "corridor_base";
        default: return "unknown";
    }
}

// The state machine value of the scene being run.
int SubState(const GameObjects& g) {
    switch (g.system->scene) {
        case SCENE_TITLE: return g.title->state;
        case SCENE_TOWN: return g.town->facility;
        case SCENE_DUNGEON: return g.dungeon->state;
        case SCENE_BATTLE: return g.battle->state;
        // The event scene can be without a current event; -1 is reported then instead of reading
        // through a null pointer.
        case SCENE_EVENT: return g.eventList->currentEvent != nullptr ? g.eventList->currentEvent->step : -1;
        case SCENE_MENU: return static_cast<int>(g.menu->mainState);
        default: return 0;
    }
}

// One member's figures in a common form, whether they come from a battle unit or a party record.
// StateJson fills it with brace lists, so the order of the fields matters.
struct Gauges {
    int roster;
    int64_t hp, maxHp, mp, maxMp, tp, maxTp;
};

// The comma goes in front of every entry but the first, so the caller needs no look ahead to know
// which slot is the last one filled.
void AppendMember(std::string& out, int slot, const Gauges& m, bool first) {
    // The fixed text takes 88 characters, six 64-bit numbers up to 20 each and two ints up to 11
    // each: 230 in all, which fits with room to spare.
    char line[320];
    std::snprintf(line, sizeof line,
                  "%s\n    {\"slot\": %d, \"roster\": %d, \"hp\": %" PRId64 ", \"max_hp\": %" PRId64 ", \"mp\": %" PRId64
                  ", \"max_mp\": %" PRId64 ", \"tp\": %" PRId64 ", \"max_tp\": %" PRId64 "}",
                  first ? "" : ",", slot, m.roster, m.hp, m.maxHp, m.mp, m.maxMp, m.tp, m.maxTp);
    out += line;
}

}  // namespace

// A state that is not one of the three endings gives an empty string.
const char* BattleResultName(int battleState) {
    switch (battleState) {
        case BATTLE_VICTORY: return "victory";
        case BATTLE_GAME_OVER: return "defeat";
        case BATTLE_ESCAPED: return "escape";
        default: return "";
    }
}

// Builds the JSON by hand, piece by piece. Each piece brings its own comma and line break, and
// flags_changed must stay last because it closes the object without a comma.
std::string StartSession::StateJson(const GameObjects& g) const {
    const CSystem& sys = *g.system;
    const CDungeon& d = *g.dungeon;
    std::string out = "{\n";
    char text[160];
    std::snprintf(text, sizeof text, "  \"scene\": \"%s\",\n  \"sub_state\": %d,\n", SceneName(sys.scene), SubState(g));
    out += text;
    // The "event" key is left out altogether when no event is running, so a reader must not expect
    // it.
    if (sys.scene == SCENE_EVENT && g.eventList->currentEvent != nullptr) {
        std::snprintf(text, sizeof text, "  \"event\": %d,\n", g.eventList->currentEvent->number);
        out += text;
    }
    std::snprintf(text, sizeof text,
                  "  \"dungeon\": \"%s\",\n  \"floor\": %d,\n  \"x\": %d,\n  \"y\": %d,\n  \"party\": [",
                  DungeonModeName(d.mode), d.Floor, d.PosX, d.PosY);
    out += text;

    // In a battle the units hold the gauges; elsewhere the records do.
    bool first = true;
    for (int slot = 0; slot < 12; ++slot) {
        Gauges m{};
        if (sys.scene == SCENE_BATTLE) {
            const CUnit* u = g.battle->At(slot);
            // Empty slots are skipped, not written as null; the "slot" number in each entry shows
            // where the gaps are.
            if (u == nullptr) continue;
            m = {u->id, u->hp, u->stats[STAT_MAX_HP], u->mp, u->stats[STAT_MAX_MP], u->tp, u->stats[STAT_MAX_TP]};
        } else {
            const int n = g.party->formation[slot];
            // The formation entry is checked against the record range before it is used as an
            // index; 0 or less means an empty slot.
            const CCharacter* c = n > 0 && n < CHARACTER_RECORD_COUNT ? g.party->characters[n] : nullptr;
            if (c == nullptr) continue;
            m = {n,      c->hp, c->statEffective[STAT_MAX_HP], c->mp, c->statEffective[STAT_MAX_MP],
                 c->tp, c->statEffective[STAT_MAX_TP]};
        }
        AppendMember(out, slot, m, first);
        first = false;
    }
    // With no member written the bracket closes at once as "[]"; otherwise it goes on a line of
    // its own.
    out += first ? "],\n" : "\n  ],\n";

    // The "cast" key appears only when the plan names an action.
    if (plan_.cast >= 0) {
        std::snprintf(text, sizeof text, "  \"cast\": {\"id\": %d, \"cast\": %s, \"ended\": %s},\n", plan_.cast,
                      castPlayed_ ? "true" : "false", castEnded_ ? "true" : "false");
        out += text;
    }
    if (battleResult_.empty()) {
        out += "  \"battle_result\": null,\n";
    } else {
        out += "  \"battle_result\": \"" + battleResult_ + "\",\n";
    }
    std::snprintf(text, sizeof text, "  \"frames\": %d,\n  \"flags_changed\": [", GetFrameCount());
    out += text;
    first = true;
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n) {
        // A flag beyond the end of the starting copy counts as 0. If no copy was taken, every flag
        // that is not 0 is therefore listed as changed.
        const int32_t before = n < static_cast<int>(flagsAtStart_.size()) ? flagsAtStart_[n] : 0;
        const int32_t now = g.eventList->flags[n];
        if (before == now) continue;
        std::snprintf(text, sizeof text, "%s\n    {\"flag\": %d, \"from\": %d, \"to\": %d}", first ? "" : ",", n,
                      static_cast<int>(before), static_cast<int>(now));
        out += text;
        first = false;
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

bool StartSession::WriteState(const GameObjects& g, std::string& error) const {
    // No path means no summary was asked for, which counts as success.
    if (plan_.stateOut.empty()) return true;
    const std::string text = StateJson(g);
    // Opened without waiting: a FIFO that nothing reads is named, not
    // waited on; a file is replaced only by the whole new one.
    std::string why;
    const bool ok = plat::WriteWholeOutput(plan_.stateOut.c_str(), text, why);
    if (!ok) error = CannotWriteOutput(RunOutputKind::STATE, plan_.stateOut, why);
    return ok;
}
