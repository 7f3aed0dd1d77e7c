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
// person's figure: they are told apart as the people are. The parts of one
// fight drawn alike on purpose are one enemy (Families); the groups that
// must stay apart were one figure for several names and may not wait in the
// backlog of known look-alikes (GroupsThatMustStayApart, ReadBacklog).
//
// Header-only; the tables are those of the game's core library.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/encounter_tables.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "enemies/enemy_factory.h"
#include "tools/contentgen/figure_likeness.h"
#include "tools/contentgen/manifest.h"

namespace enemy_pairs {

// The rows of an enemy picture of h rows that hold its figure: its figure
// stands on the top line of the name plate the battle screen lays 24 rows
// below the picture's middle, the rows below that clear (a few rows of foot
// kept). The measures compare figures over these rows.
inline int FigureRows(int h) { return std::min(h, h / 2 + 24 + 6); }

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

inline std::string Text(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A picture's file name without its folder and ending (13_凍てる影).
inline std::string Stem(const std::string& path) {
    std::string stem = path.substr(path.rfind('/') + 1);
    return stem.substr(0, stem.rfind('.'));
}

// Enemies of one fight drawn alike on purpose: the parts of one foe, met
// together (its wings, its arms, its heads, its halves), and the guardians of floors
// 5-7, one winged crystal in each of five elements. Their pictures are held
// as one enemy's: told apart in colour, not in figure or body. Names as
// EnemyName gives them.
struct Family {
    const char* why;
    std::vector<std::string> names;
};

inline const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"the two wings of the statue god", {Text(u8"神像の右翼"), Text(u8"神像の左翼")}},
        {"the two wings of the firmament", {Text(u8"天穹の右翼"), Text(u8"天穹の左翼")}},
        {"the heads of the beast of five heads",
         {Text(u8"木の首"), Text(u8"炎の首"), Text(u8"土の首"), Text(u8"金の首"), Text(u8"水の首")}},
        {"the two arms of the steel oni chief", {Text(u8"鋼鬼の右腕"), Text(u8"鋼鬼の左腕")}},
        {"the light and the dark shard of one crystal", {Text(u8"魔晶陽片"), Text(u8"魔晶陰片")}},
        {"the guardians of floors 5-7, one winged crystal in five elements",
         {Text(u8"紅蓮の飛晶"), Text(u8"氷霧の飛晶"), Text(u8"旋風の飛晶"), Text(u8"翠樹の飛晶"), Text(u8"幻光の飛晶")}},
    };
    return families;
}

inline bool Holds(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The family an enemy name belongs to, -1 for none.
inline int FamilyOf(const std::string& name) {
    const auto& families = Families();
    for (size_t f = 0; f < families.size(); ++f)
        if (Holds(families[f].names, name)) return int(f);
    return -1;
}

// The groups that must stay apart: each was one figure for several names
// (or the same picture twice) and is to be drawn apart; none of their pairs
// may wait in the backlog of known look-alikes. Pictures by Stem, each with
// the other pictures of its enemy (its forms, its name on another floor).
struct Group {
    const char* what;
    std::vector<std::string> pictures;
};

inline const std::vector<Group>& GroupsThatMustStayApart() {
    static const std::vector<Group> groups = {
        {"the hooded ghosts",
         {Text(u8"13_凍てる影"), Text(u8"13_凍てつく亡霊"), Text(u8"13_闇鬼"), Text(u8"16_虚ろな影"), Text(u8"10_嘆きの霊"),
          Text(u8"99_時の番人"), Text(u8"22_梢の亡霊"), Text(u8"48_膨れた怨念"), Text(u8"03_影鬼"), Text(u8"50_虚ろ目の魔"),
          Text(u8"48+_影喰らい"), Text(u8"99_呪縛の女王"), Text(u8"16_聖堂の亡霊"), Text(u8"13_白影")}},
        {"the shells", {Text(u8"10_深淵の殻"), Text(u8"16_深海の殻")}},
        {"the vines", {Text(u8"16_亡霊の蔓"), Text(u8"27_暁の蔓")}},
        {"the clockwork statue and the sun and moon guardians",
         {Text(u8"12_機巧の神像"), Text(u8"20_機巧の神像1"), Text(u8"20_神鏡の主2"), Text(u8"20_神鏡の主3"), Text(u8"12_月光の守護像"),
          Text(u8"12_陽光の守護像")}},
        {"the golden statues", {Text(u8"10_黄金の小像"), Text(u8"20_黄金の守像")}},
        {"the stone statues", {Text(u8"28_天蓋の石像"), Text(u8"29_鏡面の聖像"), Text(u8"10_光の石像")}},
        {"the dragons of the heights", {Text(u8"29_天座の魔竜"), Text(u8"23_古鱗の地竜")}},
        {"the holy and the sea dragon", {Text(u8"99_天空の聖竜"), Text(u8"41_深淵の海竜")}},
        {"the eagle and the swallow", {Text(u8"99_雷雲の鷲"), Text(u8"48+_洞の聖燕")}},
        {"the rainbow bird and the phoenix", {Text(u8"99_虹色の怪鳥"), Text(u8"22_極光の鳳")}},
        {"the two overlords", {Text(u8"99_09_天魔の覇者"), Text(u8"28_終焉の魔王"), Text(u8"28_終焉の魔王赤"), Text(u8"28_終焉の魔王青")}},
        {"the glutton and the corridor's third lord", {Text(u8"19_大食らい"), Text(u8"99_10_回廊の主・参")}},
        {"the ring and the disc", {Text(u8"19_翼ある円環"), Text(u8"41_逃げ去る円盤")}},
        {"the mirage beast and the thunder beast", {Text(u8"99_蜃気楼の獣"), Text(u8"99_雷光の神獣")}},
        {"the vine beast and the hymn beast", {Text(u8"07_大蔦獣"), Text(u8"09_聖歌の幻獣")}},
        {"the armoured oni", {Text(u8"04_鉄鬼兵"), Text(u8"06_甲冑鬼")}},
        {"the archers", {Text(u8"23_天翼の射手"), Text(u8"13_天翔ける弓手")}},
        {"the apostles", {Text(u8"21_天秤の使徒"), Text(u8"99_冥王の使徒")}},
        {"the princess and the empress", {Text(u8"99_夜叉姫"), Text(u8"99_亡国の女帝")}},
        {"the witches", {Text(u8"06_水辺の魔女"), Text(u8"40_血潮の鬼女"), Text(u8"99_紫煙の魔女")}},
        {"the club-carrying oni",
         {Text(u8"42_四つ腕の魔人"), Text(u8"99_千手の阿修羅"), Text(u8"29_黒翼の鬼"), Text(u8"99_氷獄の鬼神"), Text(u8"99_09_混沌の巨人"),
          Text(u8"99_蒼炎の魔人"), Text(u8"99_11_天翔ける鬼神"), Text(u8"29_百鬼の統領"), Text(u8"99_月下の狂戦士"), Text(u8"29_剛腕の鬼"),
          Text(u8"46_鉄拳の怪"), Text(u8"29_鉄甲の鬼"), Text(u8"99_業火の鬼神"), Text(u8"20_風天の鬼神"), Text(u8"16_あおきうみおに"),
          Text(u8"99_双頭の凶鬼"), Text(u8"99_赤錆の巨鬼"), Text(u8"29_護法の鬼"), Text(u8"40_深淵の鬼剣士"), Text(u8"99_天秤の魔神"),
          Text(u8"44_翼ある狂戦士"), Text(u8"49_夜翼の小鬼")}},
        {"the robed shield-bearers",
         {Text(u8"06_鬼鎧の重騎士"), Text(u8"10_亡者武者"), Text(u8"48_地下牢の獄卒"), Text(u8"16_彷徨う鬼武者"), Text(u8"07_魔石の繰り人形")}},
        {"the robed swordsmen",
         {Text(u8"99_鏡の騎士"), Text(u8"27_鬼面の鎧武者"), Text(u8"30_天守の将"), Text(u8"99_深紅の吸血鬼"), Text(u8"43_首無しの剣士")}},
        {"the hooded staff casters", {Text(u8"99_呪いの人形師"), Text(u8"16_死霊術師"), Text(u8"99_黄泉の祈祷師")}},
        {"the mage and the sage", {Text(u8"99_四元の魔導師"), Text(u8"99_混沌の賢者")}},
        {"the oni generals", {Text(u8"04_鉄鬼将"), Text(u8"30_亡霊の鬼将"), Text(u8"13_氷鬼将"), Text(u8"40_赤潮の鬼将")}},
        {"the apostle and the statue of the balance", {Text(u8"21_天秤の使徒"), Text(u8"16_天秤の像")}},
        {"the holy spirits",
         {Text(u8"06_さまよう聖霊"), Text(u8"19_白の聖霊"), Text(u8"46_冥き聖霊"), Text(u8"43_嘆きの聖霊3"), Text(u8"43_紅蓮の聖霊3")}},
        // The things, beasts and bodies that were one figure for several names: a horned egg, a crowned tree,
        // a winged bug-man, a grudge over its rift, a flower with a face, a mushroom on legs, a doll, a hound
        // of three heads, a weasel, a hunched giant, a coiled serpent.
        {"the horned eggs", {Text(u8"99_10_回廊の主・伍"), Text(u8"29_暁の巨影"), Text(u8"45_赤牙の魔物")}},
        {"the crowned trees", {Text(u8"03_森の古神"), Text(u8"07_鬼樹の母")}},
        {"the bug-men", {Text(u8"03_毒羽の蟲人"), Text(u8"04_痺れ羽の蟲人")}},
        {"the grudges", {Text(u8"16_怨霊"), Text(u8"50_地の底の怨霊")}},
        {"the flowers", {Text(u8"42_業火の花"), Text(u8"99_毒霧の花")}},
        {"the mushrooms on legs", {Text(u8"16_逃げ茸"), Text(u8"50_逃げ足の茸"), Text(u8"10_根喰い")}},
        {"the clockwork dolls", {Text(u8"02_からくり人形"), Text(u8"04_改造からくり人形")}},
        {"the hounds", {Text(u8"99_冥府の番犬"), Text(u8"44_石の番犬")}},
        {"the weasels", {Text(u8"10_風切り鼬"), Text(u8"99_疾風の鼬")}},
        {"the beast of great arms and the earth colossus", {Text(u8"19_剛腕の魔物"), Text(u8"99_大地の巨像")}},
        {"the shadow dragon and the dragon god", {Text(u8"0C20_淵の影竜"), Text(u8"99_09_終焉の龍神")}},
        // Kin a player took for one enemy: one body and one colour, differing in a small part (a leaf, what
        // they hold, a halo) or a hue a little over.
        {"the leaf-crowned demon trees", {Text(u8"23_双葉の魔樹"), Text(u8"23_三葉の魔樹")}},
        {"the pale blue kneeling knights", {Text(u8"13_氷鬼将"), Text(u8"13_凍れる騎士")}},
        {"the cave's iron oni", {Text(u8"50_黒鉄の鬼像"), Text(u8"50_闇窟の番鬼")}},
        {"the oni of one fight on floor 29", {Text(u8"29_剛腕の鬼"), Text(u8"29_鉄甲の鬼")}},
        {"the apostle and the demon god of the balance", {Text(u8"21_天秤の使徒"), Text(u8"99_天秤の魔神")}},
        {"the mice of the first floor", {Text(u8"01_木の実ネズミ"), Text(u8"01_傘差し鬼鼠")}},
        {"the tree spirits", {Text(u8"07_枯れ木霊"), Text(u8"27_光の木霊")}},
        {"the storm eagle and the fluff bird", {Text(u8"10_嵐の鷲"), Text(u8"01_綿毛鳥")}},
    };
    return groups;
}

// The group that must stay apart holding both pictures, -1 for none.
inline int GroupOf(const std::string& pathA, const std::string& pathB) {
    const auto& groups = GroupsThatMustStayApart();
    const std::string a = Stem(pathA), b = Stem(pathB);
    for (size_t g = 0; g < groups.size(); ++g)
        if (Holds(groups[g].pictures, a) && Holds(groups[g].pictures, b)) return int(g);
    return -1;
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
    int family = -1;  // see Families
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
    e.family = FamilyOf(e.name);
    return e;
}

// How two enemy pictures are held apart.
enum class Held {
    One,    // one enemy (one name, one class, one fight), or two shadows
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
    if (a.family >= 0 && a.family == b.family) return Held::One;
    return Why(a, b) == "kin" ? Held::Kin : Held::Apart;
}

// Whether two enemy pictures held as `held`, alike by `body`, `figure` and
// `masses` (figure_likeness.h), are beyond the bounds they are held to:
// any two enemies apart in body and in their masses at a glance, those
// held apart in figure too.
inline bool Beyond(Held held, double body, double figure, double masses) {
    if (held == Held::One) return false;
    return body > figure_likeness::kBodyBound || masses > figure_likeness::kMassBound ||
           (held == Held::Apart && figure > figure_likeness::kFigureBound);
}

// The backlog of known look-alikes: the pairs of pictures beyond the bounds
// left to be drawn apart later, one a line: body and figure likeness when
// listed, the two pictures (in manifest order) and how they are held
// ("apart", "kin", "bosses", "floor N", see Why), tab-separated; lines
// starting with '#' are notes. The look-alike test fails on a pair beyond
// the bounds that is not listed and on a listed pair within them, so the
// list only shrinks.
struct Listed {
    double body = 0, figure = 0;
    std::string first, second, held;
};

inline std::string PairKey(const std::string& a, const std::string& b) { return a < b ? a + "\t" + b : b + "\t" + a; }

// The listed pairs by PairKey; a line that is not a pair is an error.
inline std::map<std::string, Listed> ReadBacklog(const std::string& file, std::vector<std::string>& errors) {
    std::map<std::string, Listed> listed;
    FILE* f = std::fopen(file.c_str(), "r");
    if (f == nullptr) {
        errors.push_back("cannot read " + file);
        return listed;
    }
    char buf[1024];
    int line = 0;
    while (std::fgets(buf, sizeof buf, f) != nullptr) {
        ++line;
        std::string s = buf;
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        if (s.empty() || s[0] == '#') continue;
        std::vector<std::string> cols;
        for (size_t start = 0;;) {
            const size_t tab = s.find('\t', start);
            cols.push_back(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        char* end1 = nullptr;
        char* end2 = nullptr;
        Listed l;
        if (cols.size() == 5) l.body = std::strtod(cols[0].c_str(), &end1), l.figure = std::strtod(cols[1].c_str(), &end2);
        if (cols.size() != 5 || *end1 != '\0' || *end2 != '\0' || cols[2].empty() || cols[3].empty() || cols[2] == cols[3]) {
            errors.push_back(file + ":" + std::to_string(line) + ": not body, figure, two pictures and how held: " + s);
            continue;
        }
        l.first = cols[2], l.second = cols[3], l.held = cols[4];
        if (!listed.emplace(PairKey(l.first, l.second), l).second)
            errors.push_back(file + ":" + std::to_string(line) + ": listed twice: " + s);
    }
    std::fclose(f);
    return listed;
}

// Writes the pairs as ReadBacklog reads them, most alike in body first.
inline bool WriteBacklog(const std::string& file, std::vector<Listed> pairs, const std::string& note) {
    std::sort(pairs.begin(), pairs.end(), [](const Listed& x, const Listed& y) {
        return x.body != y.body ? x.body > y.body : PairKey(x.first, x.second) < PairKey(y.first, y.second);
    });
    FILE* f = std::fopen(file.c_str(), "w");
    if (f == nullptr) return false;
    std::fprintf(f,
                 "# Known enemy look-alikes, left to be drawn apart: pairs of pictures beyond the look-alike bounds\n"
                 "# (body %.2f; masses %.2f; figure %.2f where held apart). Written by %s; the look-alike test fails on a\n"
                 "# pair beyond the bounds not listed here and on a listed pair now within them. Redraw, rerun, and\n"
                 "# the list shrinks.\n# body\tfigure\tfirst\tsecond\theld\n",
                 figure_likeness::kBodyBound, figure_likeness::kMassBound, figure_likeness::kFigureBound, note.c_str());
    for (const Listed& l : pairs)
        std::fprintf(f, "%.3f\t%.3f\t%s\t%s\t%s\n", l.body, l.figure, l.first.c_str(), l.second.c_str(), l.held.c_str());
    return std::fclose(f) == 0;
}

}  // namespace enemy_pairs
