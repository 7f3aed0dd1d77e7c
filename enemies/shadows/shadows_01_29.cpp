// The roster shadows of characters 1-29 (ids 2001-2029): their statistics,
// fixed data and action scripts. None of them drops an item.
#include <iterator>

#include "battle/battle.h"
#include "enemies/shadows/shadows_names.h"
#include "enemies/shadows/shadows_scripts.h"
#include "enemies/shadows/shadows_set.h"
#include "platform/platform.h"

using namespace shadows;

namespace shadow_rows_01_29 {
namespace {

// id, variants (0 and 1), level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {2001, UpTo(1), 424, 18577500, 212000, 448000, 212000, 568000, 2200, 8, 120, 922880, 52200},
    {2002, UpTo(1), 424, 14587700, 36000, 146600, 252500, 880000, 3400, 12, 98, 845880, 467700},
    {2003, UpTo(1), 340, 15000000, 120000, 346600, 120000, 346600, 1540, 4, 104, 360000, 360000},
    {2004, UpTo(1), 200, 4421960, 60000, 10000, 42900, 40000, 800, 8, 112, 210000, 66500},
    {2005, UpTo(1), 228, 3500000, 26000, 144000, 5500, 80000, 840, 24, 112, 81200, 8800},
    {2006, UpTo(1), 199, 1995580, 41224, 144800, 1440, 92000, 940, 20, 120, 160000, 8800},
    {2007, UpTo(1), 180, 5954400, 32600, 65440, 25600, 35440, 1280, 8, 160, 197788, 44600},
    {2008, UpTo(1), 210, 3440000, 16400, 45600, 30400, 88000, 780, 48, 92, 92200, 15600},
    {2009, UpTo(1), 199, 1999999, 29999, 63999, 24999, 49999, 1266, 28, 112, 99999, 29999},
    {2010, UpTo(1), 199, 1566000, 21200, 36600, 34000, 128000, 1320, 8, 106, 96600, 25660},
    {2011, UpTo(1), 244, 12884400, 52220, 3666, 39980, 3666, 1100, 4, 110, 228800, 48800},
    {2012, UpTo(1), 350, 8550500, 145000, 115000, 25000, 75000, 10000, 48, 95, 255400, 22200},
    {2013, UpTo(1), 220, 3445588, 30000, 35600, 9800, 35600, 776, 15, 115, 97660, 74000},
    {2014, UpTo(1), 178, 3525000, 37500, 32000, 25000, 640000, 912, 0, 200, 160000, 38800},
    {2015, UpTo(1), 210, 5329800, 54000, 68000, 16800, 61200, 812, 4, 120, 76700, 15000},
    {2016, UpTo(1), 244, 2499800, 9988, 25000, 68000, 175000, 320, 1, 120, 201228, 56000},
    {2017, UpTo(1), 196, 3448000, 48999, 40000, 35000, 12000, 900, 4, 99, 155800, 48000},
    {2018, UpTo(1), 224, 2559900, 28560, 56600, 31560, 42880, 1667, 128, 256, 109800, 26780},
    {2019, UpTo(1), 210, 2976700, 42800, 46666, 19800, 49999, 1040, 24, 150, 66000, 30000},
    {2020, UpTo(1), 160, 2280000, 28800, 61200, 18800, 54400, 800, 12, 112, 108800, 25600},
    {2021, UpTo(1), 180, 3144000, 18000, 48870, 24000, 60120, 2000, 30, 200, 98800, 24000},
    {2022, UpTo(1), 178, 2666556, 12000, 31344, 27200, 72000, 700, 10, 120, 144000, 38744},
    {2023, UpTo(1), 334, 9065500, 108000, 88000, 108000, 187000, 4000, 40, 92, 306600, 102400},
    {2024, UpTo(1), 340, 12220000, 65600, 204400, 132000, 206600, 1080, 12, 110, 360000, 66600},
    {2025, UpTo(1), 388, 19122900, 200000, 200000, 200000, 200000, 1400, 10, 100, 644000, 491220},
    {2026, UpTo(1), 172, 3312000, 56000, 88000, 7660, 8800, 298, 2, 130, 126600, 18800},
    {2027, UpTo(1), 248, 9780000, 30000, 145400, 30000, 85400, 998, 8, 110, 91600, 23600},
    {2028, UpTo(1), 195, 4841120, 16720, 20000, 41800, 67200, 740, 48, 128, 234400, 50000},
    {2029, UpTo(1), 256, 5499800, 22400, 100, 100000, 368000, 400, 1, 100, 106320, 32000},
};

// id, name, picture archive, group (unused), shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), no drops, picture name, prefix
const EnemyTraits kTraits[] = {
    {2001, names::Shadow(1), 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(125, 125, 125, 125, 66, 500, 250, 125, 100),
     Resistances(AilmentResistances(0, 75, 0, 90, 50, 65, 500), DebuffResistances(90, 90, 90, 90, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C01"},
    {2002, names::Shadow(2), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(88, 80, 88, 88, 400, 150, 150, 100, 100),
     Resistances(AilmentResistances(10, 100, 90, 56, 10, 0, 500), DebuffResistances(50, 0, 50, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C02"},
    {2003, names::Shadow(3), 3, 0, 40, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(150, 150, 80, 80, 80, 80, 100, 200, 100),
     Resistances(AilmentResistances(128, 128, 128, 128, 128, 128, 128), DebuffResistances(128, 128, 128, 128, 128, 128, 128)),
     {}, nullptr, NO_VARIANT, false, "0C03"},
    {2004, names::Shadow(4), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(144, 144, 144, 144, 100, 200, 66, 100, 100),
     Resistances(AilmentResistances(0, 70, 0, 100, 120, 70, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C04"},
    {2005, names::Shadow(5), 3, 0, 100, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(150, 66, 150, 150, 66, 100, 100, 200, 100),
     Resistances(AilmentResistances(0, 100, 30, 100, 20, 20, 200), DebuffResistances(100, 0, 100, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C05"},
    {2006, names::Shadow(6), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(100, 200, 100, 100, 60, 400, 75, 150, 100),
     Resistances(AilmentResistances(20, 80, 0, 80, 50, 500, 500), DebuffResistances(40, 50, 200, 0, 40, 200, 200)),
     {}, nullptr, NO_VARIANT, false, "0C06"},
    {2007, names::Shadow(7), 3, 0, 70, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(75, 200, 100, 100, 125, 50, 200, 75, 100),
     Resistances(AilmentResistances(40, 100, 20, 128, 0, 40, 500), DebuffResistances(128, 128, 128, 128, 128, 128, 128)),
     {}, nullptr, NO_VARIANT, false, "0C07"},
    {2008, names::Shadow(8), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(92, 132, 132, 92, 172, 50, 300, 100, 100),
     Resistances(AilmentResistances(8, 72, 16, 48, 8, 88, 200), DebuffResistances(10, 10, 10, 10, 10, 10, 10)),
     {}, nullptr, NO_VARIANT, false, "0C08"},
    {2009, names::Shadow(9), 3, 0, 40, Races(RACE_GHOST, RACE_FLYER, RACE_DIVINE),
     Affinities(40, 1000, 150, 100, 150, 150, 85, 85, 100),
     Resistances(AilmentResistances(36, 1000, 72, 0, 0, 128, 50), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C09"},
    {2010, names::Shadow(10), 3, 0, 40, Races(RACE_GHOST, RACE_TREE),
     Affinities(75, 50, 200, 500, 100, 120, 80, 100, 100),
     Resistances(AilmentResistances(90, 90, 66, 90, 0, 0, 200), DebuffResistances(50, 20, 50, 20, 50, 50, 50)),
     {}, nullptr, NO_VARIANT, false, "0C10"},
    {2011, names::Shadow(11), 3, 0, 40, Races(RACE_GHOST),
     Affinities(80, 144, 50, 50, 100, 172, 172, 124, 100),
     Resistances(AilmentResistances(40, 66, 0, 100, 120, 66, 600), DebuffResistances(66, 66, 66, 66, 22, 66, 66)),
     {}, nullptr, NO_VARIANT, false, "0C11"},
    {2012, names::Shadow(12), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(75, 33, 150, 150, 90, 100, 90, 100, 100),
     Resistances(AilmentResistances(20, 80, 80, 40, 0, 0, 130), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C12"},
    {2013, names::Shadow(13), 3, 0, 88, Races(RACE_MONSTER, RACE_GHOST, RACE_AQUATIC),
     Affinities(80, 1000, 120, 150, 100, 75, 70, 100, 100),
     Resistances(AilmentResistances(24, 48, 48, 96, 24, 24, 160), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C13"},
    {2014, names::Shadow(14), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_AQUATIC),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, names::PictureName14(), NO_VARIANT, false, "0C14"},
    {2015, names::Shadow(15), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_INSECT),
     Affinities(66, 75, 150, 250, 120, 100, 100, 88, 100),
     Resistances(AilmentResistances(500, 200, 99, 99, 80, 80, 150), DebuffResistances(75, 75, 75, 75, 75, 75, 75)),
     {}, nullptr, NO_VARIANT, false, "0C15"},
    {2016, names::Shadow(16), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST, RACE_DIVINE),
     Affinities(160, 160, 160, 160, 240, 160, 160, 60, 100),
     Resistances(AilmentResistances(10, 100, 0, 100, 50, 50, 300), DebuffResistances(25, 25, 25, 25, 25, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C16"},
    {2017, names::Shadow(17), 3, 0, 40, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(1000, 60, 80, 100, 100, 80, 200, 100, 100),
     Resistances(AilmentResistances(20, 75, 40, 75, 0, 0, 500), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {}, nullptr, NO_VARIANT, false, "0C17"},
    {2018, names::Shadow(18), 3, 0, 66, Races(RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(160, 100, 900, 160, 70, 70, 100, 100, 100),
     Resistances(AilmentResistances(60, 90, 60, 90, 60, 90, 100), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {}, nullptr, NO_VARIANT, false, "0C18"},
    {2019, names::Shadow(19), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(90, 90, 500, 160, 66, 160, 80, 100, 100),
     Resistances(AilmentResistances(66, 80, 120, 66, 0, 160, 120), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C19"},
    {2020, names::Shadow(20), 3, 0, 80, Races(RACE_GHOST, RACE_ONI),
     Affinities(144, 144, 144, 144, 88, 70, 70, 100, 100),
     Resistances(AilmentResistances(60, 100, 60, 100, 60, 60, 500), DebuffResistances(25, 25, 25, 25, 25, 25, 25)),
     {}, nullptr, NO_VARIANT, false, "0C20"},
    {2021, names::Shadow(21), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(100, 76, 124, 148, 124, 200, 76, 100, 100),
     Resistances(AilmentResistances(80, 50, 20, 200, 90, 20, 200), DebuffResistances(33, 33, 33, 33, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C21"},
    {2022, names::Shadow(22), 3, 0, 60, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(90, 90, 90, 120, 180, 60, 180, 90, 100),
     Resistances(AilmentResistances(32, 64, 0, 64, 64, 64, 500), DebuffResistances(500, 500, 500, 500, 500, 500, 500)),
     {}, nullptr, NO_VARIANT, false, "0C22"},
    {2023, names::Shadow(23), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_BEAST),
     Affinities(250, 50, 100, 80, 100, 150, 150, 100, 100),
     Resistances(AilmentResistances(44, 100, 22, 66, 66, 22, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C23"},
    {2024, names::Shadow(24), 3, 0, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_FLYER),
     Affinities(300, 66, 200, 70, 500, 80, 100, 100, 100),
     Resistances(AilmentResistances(90, 90, 24, 90, 24, 24, 500), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {}, nullptr, NO_VARIANT, false, "0C24"},
    {2025, names::Shadow(25), 3, 0, 40, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST),
     Affinities(160, 160, 90, 90, 200, 200, 70, 70, 100),
     Resistances(AilmentResistances(10, 100, 30, 100, 60, 30, 500), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C25"},
    {2026, names::Shadow(26), 3, 0, 80, Races(RACE_GHOST, RACE_ONI),
     Affinities(144, 72, 144, 72, 144, 72, 72, 144, 100),
     Resistances(AilmentResistances(50, 200, 0, 0, 80, 10, 500), DebuffResistances(75, 75, 75, 75, 50, 70, 70)),
     {}, nullptr, NO_VARIANT, false, "0C26"},
    {2027, names::Shadow(27), 3, 0, 110, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(90, 90, 180, 144, 70, 180, 90, 90, 100),
     Resistances(AilmentResistances(70, 100, 100, 70, 70, 70, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C27"},
    {2028, names::Shadow(28), 3, 0, 60, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(200, 80, 70, 100, 200, 100, 100, 100, 100),
     Resistances(AilmentResistances(32, 80, 0, 150, 32, 0, 500), DebuffResistances(20, 20, 20, 20, 80, 50, 50)),
     {}, nullptr, NO_VARIANT, false, "0C28"},
    {2029, names::Shadow(29), 3, 0, 66, Races(RACE_HUMAN, RACE_GHOST),
     Affinities(200, 200, 200, 200, 250, 80, 80, 66, 100),
     Resistances(AilmentResistances(100, 0, 100, 0, 33, 0, 500), DebuffResistances(0, 0, 100, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C29"},
};

// The shadows whose script is one band list on r.
constexpr ScriptRow kScripts[] = {
    {2010, SCRIPT_COUNTS_TURNS,
     {{19, 20000, FB}, {39, 20041, FB}, {49, 545, FB}, {69, 546, FB}, {79, 547, OWN, 120}, {99, 548, OWN, 11}}},
    {2014, SCRIPT_COUNTS_TURNS,
     {{11, 10000, FB}, {23, 20108, FB}, {35, 20102, FB}, {47, 20100, FB}, {59, 566, FB}, {79, 567, FB},
      {99, 568, FB}}},
    {2023, SCRIPT_COUNTS_TURNS,
     {{27, 610, FB}, {41, 611, FB}, {55, 612, FB}, {69, 613, FB}, {84, 20042, FB}, {99, 20095, FB}}},
    {2026, SCRIPT_COUNTS_TURNS, {{99, 626, FB}}},
    {2029, SCRIPT_COUNTS_TURNS, {{19, 640, FB}, {39, 641, FB}, {59, 642, FB}, {79, 643, FB}, {99, 644, FB}}},
};

// The self-raise of every other turn while fewer than four enemies stand
// (aiMemory[10] holds the alternation): 20209 on itself at level 4 - n.
bool SelfRaise(CUnit& u) {
    // The value 1 means the last call did not raise, so this one may. From 0 the calls go: no
    // raise, raise, no raise, raise, as long as fewer than four stand.
    if (u.aiMemory[10] == 1) {
        // The count includes the unit itself, so the level runs from 3 when it is alone down to 1
        // when three stand.
        const int n = EnemiesLeft(u);
        if (n < 4) {
            // Cleared before acting, so the next call skips the raise and lets the script use its
            // table.
            u.aiMemory[10] = 0;
            Act(u, 20209, SELF, 4 - n);
            // True tells the caller that the turn is spent; it must return without a second
            // action.
            return true;
        }
    }
    // Also reached when the memory was already 1 but four or more stand. It then stays 1, so the
    // raise comes on the first call after the count drops below four.
    u.aiMemory[10] = 1;
    return false;
}

// The first two spells of every roster character that the shadow of roster
// character 25 draws from: its own character gives one, character 39 its
// first and third.
struct CopiedSpell {
    int spellId;
    // One of the target pickers such as FB or SELF, worked out by CopiedTarget when the list is
    // made.
    int target;
};
// Of 56 characters, 55 give two spells and character 25 gives one: 55 * 2 + 1 = 111.
constexpr int COPIED_SPELL_COUNT = 111;
struct CopiedSpells {
    // Entry 0 is left zeroed and must not be drawn; the extra place lets the index run from 1.
    CopiedSpell items[COPIED_SPELL_COUNT + 1];  // entries 1-111
};
// Lists the copied spells that are not aimed with FB. A spell id missing here falls to the default
// without any warning, so a change to the list of characters should be checked against these
// cases.
constexpr int CopiedTarget(int spell) {
    switch (spell) {
    case 510:
    case 511:
    case 775:
    case 776: return OWN;
    case 520:
    case 526: return FIRST;
    case 676:
    case 731: return SELF;
    default: return FB;
    }
}
// Fills the list at compile time, in order of character, from the rule that each one's spells
// start at 500 + 5 * (c - 1). Character 2 thus starts at 505 and character 56 at 775. Since the
// result is a constant, a k beyond the array would stop the build instead of writing past its end.
constexpr CopiedSpells MakeCopiedSpells() {
    CopiedSpells list{};
    // Starts at 1 to keep entry 0 blank.
    int k = 1;
    for (int c = 1; c <= 56; c++) {
        const int first = 500 + 5 * (c - 1);
        // A zero stands for no second spell. Character 39 starts at 690 and gives 692 in place of
        // 691.
        const int second = c == 25 ? 0 : c == 39 ? first + 2 : first + 1;
        list.items[k++] = {first, CopiedTarget(first)};
        if (second != 0) list.items[k++] = {second, CopiedTarget(second)};
    }
    return list;
}
// Being constexpr, the list costs nothing at run time and can be checked by the assertion below.
constexpr CopiedSpells kCopiedSpells = MakeCopiedSpells();
// Checks the places where the two exceptions could shift the list. Characters 1-24 fill entries
// 1-48, so 620 of character 25 is entry 49; characters 26-38 fill 50-75, so 690 and 692 are
// entries 76 and 77. The last entry shows that the count fits.
static_assert(kCopiedSpells.items[49].spellId == 620 && kCopiedSpells.items[77].spellId == 692 &&
              kCopiedSpells.items[COPIED_SPELL_COUNT].spellId == 776);

}  // namespace
}  // namespace shadow_rows_01_29

// Two scripts in one, by whether any other enemy stands. In company, 503 at level 90 opens the
// fight and later has its own draw, then 502 has one, and the table takes the rest: with even
// draws 25, 7.5 and 67.5 percent. Alone, it alternates between 20218 on itself and a second table.
template <>
void CShadowEnemy<2001>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (EnemiesLeft(*this) >= 2) {
        if (t.t == 1) return Act(*this, 503, SELF, 90);
        if (RandomInt(99) < 25) return Act(*this, 503, SELF, 90);
        // Made only after the draw for 503 has failed, so the 10 applies to the remaining three
        // quarters of the turns.
        if (RandomInt(99) < 10) return Act(*this, 502, SELF);
        return ActByDraw(*this, t.r, {{19, 500, FB}, {39, 501, FB}, {59, 20036, FB}, {79, 20020, FB}, {99, 20103, FB}});
    }
    // Company turns leave aiMemory[10] alone, so from 0 the first turn on its own gives 20218, the
    // next one the table, and so on.
    if (aiMemory[10] == 0) {
        aiMemory[10] = 1;
        return Act(*this, 20218, SELF, 5);
    }
    aiMemory[10] = 0;
    ActByDraw(*this, t.r,
              {{24, 500, FB}, {49, 501, FB}, {61, 20036, FB, 21}, {74, 20021, FB}, {86, 20103, FB}, {99, 20134, FB}});
}

// The turn number alone decides. In company the cycle has five turns, with 505 on the third and
// fourth; alone it has four, with 508 at level 21 on the multiples of four.
template <>
void CShadowEnemy<2002>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (EnemiesLeft(*this) == 1) {
        // The turn count is not restarted when the last companion falls, so the cycle is entered
        // in the middle. Alone from turn 11 on, the unit starts with 11 % 4 = 3, which is 505, and
        // gives 508 on turn 12.
        switch (t.t % 4) {
        case 0: return Act(*this, 508, SELF, 21);
        case 1: return Act(*this, 506, FB);
        case 2: return Act(*this, 20019, FB);
        default: return Act(*this, 505, FB);
        }
    }
    switch (t.t % 5) {
    case 0: return Act(*this, 506, SELF);
    case 1: return Act(*this, 20018, FB);
    case 2: return Act(*this, 20019, FB);
    default: return Act(*this, 505, FB);
    }
}

// The unit in slot 14 comes first: 510 goes to it on every turn while it is paralysed and
// otherwise on even turns. The table serves the odd turns of a healthy partner, and every turn
// once slot 14 gives null.
template <>
void CShadowEnemy<2003>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    const CUnit* partner = UnitAt(*this, 14);
    // Null is ruled out before the state is read. This test ignores the turn number, so a
    // paralysed partner is served on odd turns too.
    if (partner != nullptr && partner->stateValues[STATE_PARALYSIS].value >= 1) return ActAt(*this, 510, 14, 1001);
    if (partner != nullptr && t.t % 2 == 0) return ActAt(*this, 510, 14, 1001);
    ActByDraw(*this, t.r, {{19, 10000, FB}, {39, 20078, FB}, {59, 20033, FB}, {79, 20091, FB}, {99, 20161, FB}});
}

// Odd turns give 20195 in company or 20196 alone, and turns 6, 12, 18 toss between 517 and 518.
// The other even turns draw from six spells in company or ten alone. With r = 63 that means 20020
// in company but 20171 alone.
template <>
void CShadowEnemy<2004>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Read once, so the odd-turn choice and the table of the same call cannot disagree.
    const bool allies = EnemiesLeft(*this) >= 2;
    if (t.t % 2 == 1) return Act(*this, allies ? 20195 : 20196, SELF);
    // Every multiple of six is even, so the odd-turn return above takes none of these away.
    if (t.t % 6 == 0) return Act(*this, RandomInt(1) == 0 ? 517 : 518, SELF, 5);
    if (allies)
        return ActByDraw(*this, t.r,
                         {{24, 516, FB}, {49, 515, FB}, {61, 20022, FB}, {74, 20020, FB}, {86, 20103, FB},
                          {99, 20101, FB}});
    // The same six spells shrink to r from 0 to 59, which leaves four bands of ten for the added
    // ones.
    ActByDraw(*this, t.r,
              {{14, 516, FB}, {29, 515, FB}, {36, 20022, FB}, {44, 20020, FB}, {51, 20103, FB}, {59, 20101, FB},
               {69, 20171, FB}, {79, 20100, FB}, {89, 20026, FB}, {99, 20028, FB}});
}

// A round of ten turns without use of r: 520, then 20038 on itself, then eight turns of 1300 at
// level 3. Turn 11 starts the round again.
template <>
void CShadowEnemy<2005>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.t % 10 == 1) return Act(*this, 520, FB);
    if (t.t % 10 == 2) return Act(*this, 20038, SELF);
    Act(*this, 1300, FB, 3);
}

// Fixed events come first: 10060 on turns 11, 22 and so on, with 527 on the turn after. Next comes
// the unit in slot 15, and last the table, which changes once HP is below 40. Each step returns,
// so an earlier one wins: turn 55 divides by both 11 and 5 and gives 10060, not 528.
template <>
void CShadowEnemy<2006>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // Both values are written again on every call, before the action, so a change made to them
    // since the last turn does not last.
    stats[20] = 80;
    stats[22] = 80;
    if (t.t % 11 == 0) {
        // Remembers that 527 is due; the flag is cleared on the next turn, when it is used.
        aiMemory[10] = 1;
        return Act(*this, 10060, SELF);
    }
    if (aiMemory[10] >= 1) {
        aiMemory[10] = 0;
        return Act(*this, 527, FB);
    }
    const CUnit* partner = UnitAt(*this, 15);
    if (partner != nullptr) {
        // This is the partner's own memory, not this unit's. What the flag stands for is set by
        // the script of the unit in slot 15, so the two scripts must be changed together.
        if (partner->aiMemory[10] >= 1) return ActAt(*this, 20197, 15, 33);
    } else if (t.t % 5 == 0) {
        // Sits in the else branch, so it needs both an empty slot 15 and a turn that divides by
        // five.
        return Act(*this, 528, FB);
    }
    if (!HpBelow(*this, 40)) return ActByDraw(*this, t.r, {{49, 10000, FB}, {89, 525, FB}, {99, 526, FB}});
    // Compared with the table above, 526 grows from 10 values of r to 25, while the plain attack
    // drops from 50 to 33.
    ActByDraw(*this, t.r, {{32, 10000, FB}, {74, 525, FB}, {99, 526, FB}});
}

// One terrified unit in the front row is enough to replace the table with 20106, on every turn
// that it lasts. Otherwise 530 has the widest band, r from 0 to 35, and the two bands of nine
// after 532 carry levels of their own.
template <>
void CShadowEnemy<2007>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (abyss::FrontRowWith(*this, STATE_TERROR) >= 1) return Act(*this, 20106, FB);
    ActByDraw(*this, t.r,
              {{35, 530, FB}, {53, 531, FIRST}, {71, 532, FB}, {80, 20098, FB, 6}, {89, 20100, FB, 10},
               {99, 20105, FB, 5}});
}

// The raise goes first, then a reaction to lowered values, then the table. Since BeginTurn comes
// before SelfRaise, a turn spent on the raise is still counted.
template <>
void CShadowEnemy<2008>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (shadow_rows_01_29::SelfRaise(*this)) return;
    int64_t lowered = 0;
    // Only negative values are added up, so a raised one does not hide a lowered one: -30, +40 and
    // -20 give -50, which is enough for 537.
    for (int k = 10; k <= 14; k++) lowered += stateValues[k].value < 0 ? stateValues[k].value : 0;
    if (lowered <= -50) return Act(*this, 537, SELF);
    ActByDraw(*this, t.r, {{19, 20023, FB}, {39, 20065, FB}, {69, 535, FB}, {99, 536, FB}});
}

// Apart from the raise, the turn number plays no part here; seven bands share r, with 543 on
// itself at 40-49 as the only one not aimed at the other side by FB.
template <>
void CShadowEnemy<2009>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (shadow_rows_01_29::SelfRaise(*this)) return;
    ActByDraw(*this, t.r,
              {{19, 20012, FB}, {29, 20059, FB}, {39, 20069, FB}, {49, 543, SELF}, {69, 540, FB}, {84, 541, FB},
               {99, 542, FB}});
}

// While slot 15 is filled, aiMemory[20] works as a supply that 20211 uses up, and at 0 the unit
// gives 20210 instead of drawing. Without that partner the supply is ignored, and a second table
// without 20211 is used.
template <>
void CShadowEnemy<2011>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (UnitAt(*this, 15) != nullptr) {
        // The turn goes to 20210 whenever the supply is 0; the script itself does not write a new
        // supply here.
        if (aiMemory[20] == 0) return Act(*this, 20210, SELF);
        ActByDraw(*this, t.r,
                  {{9, 20028, FB}, {14, 20008, FB}, {29, 550, FIRST, 51}, {44, 551, FB, 41}, {59, 552, FB},
                   {74, 553, FIRST, 41}, {99, 20211, EVEN}});
        // The 75 is the start of the 20211 band, whose neighbour ends at 74. If the bands are
        // moved, this number must move with them, or the supply would drop for the wrong spell.
        if (t.r >= 75) aiMemory[20] -= 1;
        return;
    }
    ActByDraw(*this, t.r,
              {{14, 20028, FB}, {29, 20008, FB}, {44, 550, FIRST, 51}, {59, 551, FB, 41}, {79, 552, FB},
               {99, 553, FIRST, 81}});
}

// The unit in slot 13 decides between the tables. While it is there the turn number has no effect;
// once it is gone, 557 at level 6 takes turns 5, 10, 15, and 20049 replaces the plain attack in
// the table.
template <>
void CShadowEnemy<2012>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (UnitAt(*this, 13) != nullptr)
        return ActByDraw(*this, t.r, {{24, 555, FIRST}, {49, 556, FB}, {74, 20028, FB}, {99, 10000, FB}});
    if (t.t % 5 == 0) return Act(*this, 557, SELF, 6);
    ActByDraw(*this, t.r, {{29, 555, FB}, {59, 556, FB}, {79, 20049, FB}, {99, 20028, FB}});
}

// A round of ten fixed turns: 560, 560, 563, 10060, 562, 561, 561, 563, 10060, 562. Each 10060 is
// thus followed by 562 on the next turn, for example on turns 14 and 15. r is not used.
template <>
void CShadowEnemy<2013>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    switch (t.t % 10) {
    case 1:
    case 2: return Act(*this, 560, FB);
    case 3:
    case 8: return Act(*this, 563, SELF, 35);
    case 4:
    case 9: return Act(*this, 10060, SELF);
    case 5:
    case 0: return Act(*this, 562, FIRST, 21);
    // Remainders 6 and 7 are the two left for the default.
    default: return Act(*this, 561, SELF);
    }
}

// When the raise does not take the turn, four equal bands of 25 choose the spell; r = 50 is the
// first value that gives 571.
template <>
void CShadowEnemy<2015>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (shadow_rows_01_29::SelfRaise(*this)) return;
    ActByDraw(*this, t.r, {{24, 20040, FB}, {49, 570, FB}, {74, 571, FB}, {99, 572, FB}});
}

// 578 is kept for the time when slots 12 and 14 are both empty, and then it comes every turn. One
// unit in either slot is enough to stay with the three nearly equal bands.
template <>
void CShadowEnemy<2016>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (UnitAt(*this, 12) == nullptr && UnitAt(*this, 14) == nullptr) return Act(*this, 578, FB);
    ActByDraw(*this, t.r, {{32, 577, FB}, {66, 576, FB}, {99, 575, FB}});
}

// Odd turns strengthen: 20185 at level 5 in company, 20045 at level 12 alone. Turn 2 is fixed to
// 582, and later even turns draw, with 580 and 581 holding r up to 59 and five bands of eight
// sharing the rest.
template <>
void CShadowEnemy<2017>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.t % 2 == 1) {
        if (EnemiesLeft(*this) >= 2) return Act(*this, 20185, SELF, 5);
        return Act(*this, 20045, SELF, 12);
    }
    // Equality and not a remainder, so this script gives 582 once in a fight.
    if (t.t == 2) return Act(*this, 582, FB);
    ActByDraw(*this, t.r,
              {{34, 580, FIRST}, {59, 581, FB}, {67, 20011, EVEN}, {75, 20012, FB}, {83, 10000, FB}, {91, 20028, FB},
               {99, 20042, FB}});
}

// Each third turn is set aside for 587 at level 21; the two turns between draw from five equal
// bands, so r = 45 gives 20086.
template <>
void CShadowEnemy<2018>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.t % 3 == 0) return Act(*this, 587, OWN, 21);
    ActByDraw(*this, t.r, {{19, 585, FB}, {39, 586, FB}, {59, 20086, FB}, {79, 20060, FB}, {99, 10000, FB}});
}

// Once the raise has had its chance, the plain attack and 590 get 40 values of r each and 592 the
// last 20.
template <>
void CShadowEnemy<2019>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (shadow_rows_01_29::SelfRaise(*this)) return;
    ActByDraw(*this, t.r, {{39, 10000, FIRST}, {79, 590, FIRST}, {99, 592, FB}});
}

// The lower its HP, the more often it uses its own spells 595-597. At 100 percent HP a draw below
// 90 keeps the common table, at 60 percent a draw below 50 does. At 10 percent or less the bound
// is 0 or negative, so no draw passes and the second table is certain.
template <>
void CShadowEnemy<2020>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.t % 5 == 0) return Act(*this, 598, SELF);
    const int32_t p = HpPercent(*this);
    // This draw picks the table and r picks within it; using r for both would tie the two choices
    // together and cut off some bands.
    if (RandomInt(99) < p - 10) return ActByDraw(*this, t.r, {{32, 10000, FB}, {65, 20040, FB}, {99, 20171, FB}});
    ActByDraw(*this, t.r, {{21, 595, FB}, {76, 596, FB}, {99, 597, FB}});
}

template <>
void CShadowEnemy<2021>::ChooseAction() {
    // Every other call, while its partner of slot 14 stands alone with it,
    // goes to 20199 without a draw and without counting the turn.
    if (UnitAt(*this, 13) == nullptr && UnitAt(*this, 14) != nullptr && aiMemory[10] == 1) {
        // Cleared so that the next call takes the counted path; without this the unit would repeat
        // 20199 for as long as the condition held.
        aiMemory[10] = 0;
        return Act(*this, 20199, SELF, 20);
    }
    const Turn t = BeginTurn(*this);
    // Set on every counted turn, even while slot 13 is filled. When that slot empties, the very
    // next call can therefore go to 20199.
    aiMemory[10] = 1;
    // Counts only the turns that went through BeginTurn. With the alternation on from the start,
    // the third counted turn is the fifth call.
    if (t.t % 3 == 0) return Act(*this, 20168, OWN, 50);
    ActByDraw(*this, t.r, {{32, 600, FB}, {65, 601, FB}, {99, 602, FB}});
}

// Recovery comes before attack: lowered modifiers may bring 20052, then heavy, terror or silence
// brings 20051 without a draw. Only a turn with neither goes on to 605 on even turns or the table
// on odd ones.
template <>
void CShadowEnemy<2022>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The draw is made only when a modifier is lowered, and one result out of 0, 1 and 2 passes.
    // On the other two the checks below still apply.
    if (AnyModifierLowered(*this) && RandomInt(2) == 1) return Act(*this, 20052, SELF);
    if (stateValues[STATE_HEAVY].value >= 1 || stateValues[STATE_TERROR].value >= 1 ||
        stateValues[STATE_SILENCE].value >= 1)
        return Act(*this, 20051, SELF);
    if (t.t % 2 == 0) return Act(*this, 605, SELF, 13);
    ActByDraw(*this, t.r, {{32, 607, FB}, {65, 20092, FB}, {99, 20093, FB}});
}

// A round of twelve turns with 10060 on the first, 615 on the second and 616 on the fourth and
// eighth. The other eight, among them turn 12 with remainder 0, draw from five equal bands.
template <>
void CShadowEnemy<2024>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    const int64_t m = t.t % 12;
    if (m == 1) return Act(*this, 10060, SELF);
    if (m == 2) return Act(*this, 615, FB);
    if (m == 4 || m == 8) return Act(*this, 616, FB);
    ActByDraw(*this, t.r, {{19, 20010, FB}, {39, 20011, FB}, {59, 20018, FB}, {79, 20019, FB}, {99, 617, FB}});
}

// Each action is one entry of the copied list, all equally likely if the draw is even. The turn is
// counted but has no influence. For example, r = 48 gives entry 49, the spell 620 aimed by its
// stored target.
template <>
void CShadowEnemy<2025>::ChooseAction() {
    // The 110 is COPIED_SPELL_COUNT - 1: r from 0 to 110 plus 1 covers entries 1-111 and skips the
    // blank entry 0. If the list changes length, this number must follow, or the index could pass
    // the end.
    const int k = BeginTurn(*this, 110).r + 1;
    const shadow_rows_01_29::CopiedSpell& s = shadow_rows_01_29::kCopiedSpells.items[k];
    Act(*this, s.spellId, s.target);
}

// Looks for a unit with id 2041 in slots 12 to 16 and gives 633 to the first one found, on every
// turn while it is there. The search goes by id, so its place in the row does not matter. The
// table is used when no such unit is found.
template <>
void CShadowEnemy<2027>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    for (int slot = 12; slot <= 16; slot++) {
        const CUnit* u = UnitAt(*this, slot);
        // The slot found is also the target, which is why this uses ActAt and not a target picker.
        if (u != nullptr && u->id == 2041) return ActAt(*this, 633, slot);
    }
    ActByDraw(*this, t.r, {{32, 10000, FB}, {66, 630, FB}, {99, 631, FB}});
}

// An opener, three reactions to lost HP, a draw that depends on company, and then one of two
// tables. If HP drops to 25 in one round, all three reactions are due and take the next three
// turns in order: 638, 636, 638.
template <>
void CShadowEnemy<2028>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    if (t.t == 1) return Act(*this, 20135, SELF, 2);
    // Keys 10, 11 and 12 keep the reactions apart; the first and third give the same spell and
    // would otherwise block each other.
    if (Once(*this, 10, HpBelow(*this, 75))) return Act(*this, 638, FB);
    if (Once(*this, 11, HpBelow(*this, 60))) return Act(*this, 636, FB);
    if (Once(*this, 12, HpBelow(*this, 30))) return Act(*this, 638, FB);
    // Less one because the count includes the unit itself.
    const int others = EnemiesLeft(*this) - 1;
    // The fewer companions, the likelier 20135: 80 alone, then 60, 40, 20, and 0 with four or
    // more.
    const int p = others <= 4 ? 80 - 20 * others : 0;
    if (RandomInt(99) < p) return Act(*this, 20135, SELF, 2);
    if (!HpBelow(*this, 40))
        return ActByDraw(*this, t.r,
                         {{19, 20010, EVEN}, {39, 635, FIRST}, {59, 20092, EVEN}, {72, 20063, FB}, {85, 20011, FB},
                          {99, 637, FB}});
    // Below 40 the band of 635 widens from 20 values to 35, and 636, missing from the table above,
    // gets 20.
    ActByDraw(*this, t.r,
              {{9, 20010, EVEN}, {44, 635, FIRST}, {59, 637, FB}, {69, 20093, FB}, {89, 636, FB}, {94, 20063, FB},
               {99, 20011, FB}});
}

namespace shadow_rows_01_29 {
namespace {

// Must stay below the specializations, since naming a class here instantiates it. Ids 2010, 2014,
// 2023, 2026 and 2029 have no ChooseAction in this file because kScripts holds their rows; the
// other ids rely on the methods above.
constexpr EnemyClass kClasses[] = {
    {2001, NewShadowEnemy<2001>}, {2002, NewShadowEnemy<2002>}, {2003, NewShadowEnemy<2003>},
    {2004, NewShadowEnemy<2004>}, {2005, NewShadowEnemy<2005>}, {2006, NewShadowEnemy<2006>},
    {2007, NewShadowEnemy<2007>}, {2008, NewShadowEnemy<2008>}, {2009, NewShadowEnemy<2009>},
    {2010, NewShadowEnemy<2010>}, {2011, NewShadowEnemy<2011>}, {2012, NewShadowEnemy<2012>},
    {2013, NewShadowEnemy<2013>}, {2014, NewShadowEnemy<2014>}, {2015, NewShadowEnemy<2015>},
    {2016, NewShadowEnemy<2016>}, {2017, NewShadowEnemy<2017>}, {2018, NewShadowEnemy<2018>},
    {2019, NewShadowEnemy<2019>}, {2020, NewShadowEnemy<2020>}, {2021, NewShadowEnemy<2021>},
    {2022, NewShadowEnemy<2022>}, {2023, NewShadowEnemy<2023>}, {2024, NewShadowEnemy<2024>},
    {2025, NewShadowEnemy<2025>}, {2026, NewShadowEnemy<2026>}, {2027, NewShadowEnemy<2027>},
    {2028, NewShadowEnemy<2028>}, {2029, NewShadowEnemy<2029>},
};

}  // namespace
}  // namespace shadow_rows_01_29

// Hands out the tables of this file as one family that is built on the first call and lives on
// afterwards.
const EnemyFamily& shadows::RosterShadows01To29() {
    using namespace shadow_rows_01_29;
    // The values go in by position, each table followed by its own count, so the pairs must keep
    // this order. The tables are referred to and not rebuilt here.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}
