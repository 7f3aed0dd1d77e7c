// Which two enemy pictures must look apart, and how far: the look-alike
// test and the lookalikes tool hold the pairs of enemy pictures to the same
// rules, from the manifest's rows and the game's own tables (where an enemy
// is met, whether it is a boss).
//
// Pictures of one name, or of one enemy class (its forms), are one enemy.
// Kin, names ending in the word for what they are (亡霊狼 and 氷結の魔狼
// are wolves, see KindOf), may share a body plan and differ in build, parts
// and colour; but two bosses, and two enemies met on one floor, are held
// apart as any two enemies are, kin or not. A person's shadows are that
// person's figure: they are told apart as the people are.
//
// Header-only; the tables are those of the game's core library.
#pragma once

#include <set>
#include <string>

#include "battle/encounter_tables.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "enemies/enemy_factory.h"
#include "tools/contentgen/manifest.h"

namespace enemy_pairs {

// The name an enemy picture shows: its file name without the folder's
// prefix, without the number of its form (木の首1, 木の首2) and without the
// mark of its colourless form.
inline std::string EnemyName(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    name = name.substr(name.find('_') + 1);
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
    const std::string colourless = reinterpret_cast<const char*>(u8"無色");
    if (name.size() > colourless.size() && name.compare(name.size() - colourless.size(), colourless.size(), colourless) == 0)
        name.erase(name.size() - colourless.size());
    return name;
}

// The word of a name that says what the thing is: its last character (亡霊狼,
// 氷結の魔狼: a wolf; 冥府の番犬: a dog), or its last two where the last
// only says a soldier, a man, a god or a spirit of some kind (機械兵 and 機兵,
// 騎士 and 剣士, 鬼神 and 守護神, 巫女霊 and 聖霊 are different things).
inline std::string KindOf(const std::string& name) {
    auto start = [&](size_t end) {
        size_t i = end;
        while (i > 0 && (static_cast<unsigned char>(name[i - 1]) & 0xC0) == 0x80) --i;
        return i > 0 ? i - 1 : 0;
    };
    const size_t last = start(name.size());
    static const std::string kOfSomeKind = reinterpret_cast<const char*>(u8"兵士者霊人神");
    const std::string lastChar = name.substr(last);
    if (last > 0 && lastChar.size() == 3 && kOfSomeKind.find(lastChar) != std::string::npos) return name.substr(start(last));
    return lastChar;
}

// Where an enemy class is met: the floors whose encounter tables or roaming
// enemies hold it, the corridor when its lottery does; else (a boss or an
// enemy of the story, met where its event stands) the floor its file name
// starts with ("12" of 12_機巧の神像, "99_10" of the corridor's deepest).
inline std::set<std::string> PlacesMet(int id, const std::string& path) {
    std::set<std::string> places;
    if (id > 0) {
        for (int i = 0; i < kEncounterRowCount; ++i)
            if (kEncounterRows[i].enemyId == id) places.insert(std::to_string(kEncounterRows[i].floor));
        for (int floor = 1; floor <= 60; ++floor) {
            int count = 0;
            const FoePlacement* foes = FloorFoeList(floor, &count);
            for (int k = 0; k < count; ++k)
                if (foes[k].enemyId == id) places.insert(std::to_string(floor));
        }
        for (const CorridorTier& tier : kCorridorTiers)
            if (id >= tier.firstId && id < tier.firstId + tier.idCount) places.insert("corridor");
    }
    if (places.empty()) {
        const std::string file = path.substr(path.rfind('/') + 1);
        std::string prefix = file.substr(0, file.rfind('_') == std::string::npos ? 0 : file.rfind('_'));
        prefix.erase(std::remove(prefix.begin(), prefix.end(), '+'), prefix.end());
        while (prefix.size() > 1 && prefix[0] == '0' && prefix[1] >= '0' && prefix[1] <= '9') prefix.erase(0, 1);
        places.insert(prefix);
    }
    return places;
}

// Whether an enemy class is a boss (as its class says).
inline bool ClassIsBoss(int id) {
    if (id <= 0) return false;
    CUnit* u = CreateEnemy(nullptr, 12, id, 0);
    if (u == nullptr) return false;
    const bool boss = u->isBoss != 0;
    DeleteUnit(u);
    return boss;
}

struct Enemy {
    std::string path, name, kind;
    std::string id;      // the enemy class shown, whose pictures are its forms
    std::string roster;  // the person whose shadow it is
    bool boss = false;
    std::set<std::string> places;
};

inline Enemy EnemyOf(const contentgen::AssetRow& r) {
    Enemy e;
    e.path = r.path;
    e.name = EnemyName(r.path);
    e.id = r.Param("id");
    e.roster = r.Param("roster");
    e.kind = e.roster.empty() ? KindOf(e.name) : "shadow";
    const int id = e.id.empty() ? 0 : std::atoi(e.id.c_str());
    e.boss = r.Param("boss") == "1" || ClassIsBoss(id);
    e.places = PlacesMet(id, r.path);
    return e;
}

// How two enemy pictures are held apart.
enum class Held {
    One,    // one enemy (one name, one class), or two shadows
    Kin,    // kin: not one body in another colour
    Apart,  // apart in figure and in body
};

// Why a pair is held as it is: "kin", "bosses", "floor N", or "" for two
// different kinds.
inline std::string Why(const Enemy& a, const Enemy& b) {
    if (a.kind != b.kind) return "";
    if (a.boss && b.boss) return "bosses";
    for (const std::string& p : a.places)
        if (b.places.count(p)) return "floor " + p;
    return "kin";
}

inline Held HeldOf(const Enemy& a, const Enemy& b) {
    if (a.name == b.name || (!a.id.empty() && a.id == b.id) || (!a.roster.empty() && !b.roster.empty())) return Held::One;
    return Why(a, b) == "kin" ? Held::Kin : Held::Apart;
}

}  // namespace enemy_pairs
