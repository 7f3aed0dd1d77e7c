// Every script of floors 15-20 played to its end: the speakers and
// portraits of every line against the speaker table, the flags, items,
// recruits, counters and battles it writes, and the form of every line;
// then the end of the first arc in the system file and the rushes' battles.
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "app/save_paths.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// One script run and all it must leave behind. The test compares flags and roster in full, so a
// change that a row does not list is a failure, while steps and owned name only the entries to
// look at.
struct LaterCase {
    const char* name;
    int number;
    // Called after the script's own flag is set to 1 and before the flags and roster are copied,
    // so whatever it changes counts as the state before the run. Null means no extra preparation.
    std::function<void(GameObjects&)> setup;
    std::vector<std::pair<int, int>> flags;  // flag values after the run
    std::vector<std::vector<int>> battles;   // enemies of slots 12-16 per battle
    std::vector<int> recruits;               // roster characters joined by the run
    std::vector<int> steps;                  // steps the run passes, in order
    std::vector<std::pair<int, int>> owned;  // item owned counts after the run
    EventResult result = EventResult::EVENT_DONE;
};

// The five entries stand for slots 12 to 16, so the id at index 1 is a lone enemy in slot 13.
std::vector<int> Boss13(int id) { return {0, id, 0, 0, 0}; }
// Puts the four flags 2110 to 2113 at 2, the state in which 2013 leads to battle 9359 instead of
// 9202. The end of the arc sets them to 1, so a second run needs this call again.
void Pillars(GameObjects& g) {
    for (int n = 2110; n <= 2113; ++n) g.eventList->flags[n] = 2;
}

// Stands in for the average level, which is known only once the party of a run exists. It is
// negative so that it cannot be confused with a real counter value.
constexpr int kAverage = -1;
// The per-enemy counter a victory leaves: the party's average level for the
// story bosses, 100 for re-fights and distortion monsters, nothing for the
// hidden boss, the rushes and the two companions of the battle of three
// (the summoned bodies of the hidden boss 100).
int ExpectedCounter(int id) {
    switch (id) {
        case 9150: case 9151: case 9160: case 9180: case 9200: case 9201: case 9202: return kAverage;
        case 9181: case 9182: case 9354: case 9359: case 9001: case 9301: return 0;
        default: return 100;
    }
}

// Besides finishing itself, the first rush sets these flags to 1. Among them are the re-fights
// 1420, 1512, 1614 and 1812 and the extra bosses 2022 and 2023, which can be met from then on.
const std::vector<std::pair<int, int>> kRush1Flags = {{2020, 2}, {134, 1}, {327, 1}, {428, 1}, {521, 1},
                                                      {620, 1},  {730, 1}, {1420, 1}, {1512, 1}, {1614, 1},
                                                      {1812, 1}, {2022, 1}, {2023, 1}};

// Some rows form a chain through their flags: 1610 opens 1710, 1710 opens 1811, and 1811 sets 1611
// to 2. The plain row of 2013 lists 2015, 2110 and item 300 with 0 to state that nothing of the
// pillar ending is given.
const LaterCase kLaterCases[] = {
    {"1510", 1510, nullptr, {{1510, 2}}, {Boss13(9150)}, {}, {70, 80, 90, 130, 140, 150, 160, 170}, {{851, 1}}},
    {"1511", 1511, nullptr, {{1511, 2}}, {Boss13(9151)}, {44}, {190, 200, 210, 300, 310, 320, 330}},
    {"1512", 1512, nullptr, {{1512, 2}}, {Boss13(9308)}, {}, {0, 10, 20}},
    {"1600", 1600, nullptr, {{1600, 2}}, {}, {}, {10, 230, 240}},
    {"1610", 1610, nullptr, {{1610, 2}, {1710, 1}}, {Boss13(9341)}, {}, {130, 140, 150, 260, 270}},
    {"1611", 1611, nullptr, {{1611, 1}}, {}, {}, {10, 20, 100, 110}},
    {"1612", 1612, nullptr, {{1612, 2}, {1113, 1}}, {}, {47}, {100, 110, 120, 610, 620, 630, 640}},
    {"1613", 1613, nullptr, {{1613, 2}}, {Boss13(9160)}, {}, {50, 60, 80, 90, 130, 140, 150, 170}, {{852, 1}}},
    {"1614", 1614, nullptr, {{1614, 2}}, {Boss13(9309)}, {}, {0, 10, 20}},
    {"1615", 1615, nullptr, {{1615, 2}}, {Boss13(9354)}, {}, {50, 60, 70, 90, 100, 110}},
    {"1710", 1710, nullptr, {{1710, 2}, {1811, 1}}, {Boss13(9342)}, {}, {40, 50, 60, 160, 170}},
    {"1810", 1810, nullptr, {{1810, 2}}, {{0, 9180, 0, 9181, 9182}}, {}, {110, 120, 130, 150, 260, 270}},
    {"1811", 1811, nullptr, {{1811, 2}, {1611, 2}}, {Boss13(9343)}, {}, {80, 90, 100, 160, 170}},
    {"1812", 1812, nullptr, {{1812, 2}}, {{0, 9310, 0, 9311, 9312}}, {}, {0, 10, 20}},
    {"1900", 1900, nullptr, {{1900, 2}}, {}, {}, {10, 200, 210}},
    {"2010", 2010, nullptr, {{2010, 2}}, {Boss13(9200)}, {}, {50, 60, 80, 90, 130, 140, 150, 170}, {{853, 1}}},
    {"2011", 2011, nullptr, {{2011, 2}}, {Boss13(9201)}, {}, {50, 60, 80, 90, 130, 140, 150, 170}, {{854, 1}}},
    {"2012", 2012, nullptr, {{2012, 2}}, {}, {}, {10, 160, 170}},
    {"2013", 2013, nullptr, {{2013, 1}, {2014, 2}, {1610, 1}, {2015, 0}, {2110, 0}}, {Boss13(9202)}, {},
     {250, 260, 270, 350, 360, 370, 930, 940, 950, 1070, 1080, 1090}, {{300, 0}}, EventResult::EVENT_DONE_TO_TOWN},
    {"2013 with the pillars", 2013, Pillars,
     {{2014, 2}, {1610, 1}, {2015, 2}, {2110, 1}, {2111, 1}, {2112, 1}, {2113, 1}}, {Boss13(9359)}, {},
     {250, 260, 270, 1090}, {{300, 1}}, EventResult::EVENT_DONE_TO_TOWN},
    {"2020", 2020, nullptr, kRush1Flags, {Boss13(9001)}, {}, {100, 110, 120, 140, 150, 160, 210, 220, 230},
     {{316, 1}}},
    {"2021", 2021, nullptr, {{2021, 2}}, {Boss13(9301)}, {}, {90, 100, 110, 130, 140, 150, 210, 220, 230},
     {{316, 1}}},
    {"2022", 2022, nullptr, {{2022, 2}}, {Boss13(9313)}, {}, {0, 10, 20}},
    {"2023", 2023, nullptr, {{2023, 2}}, {Boss13(9314)}, {}, {0, 10, 20}},
};

// Fixture for playing single scripts. Fresh builds the same party, item counts and system file
// each time, and PlayUntil stops inside a script where Run would carry on to its end.
class Floors15To20ScriptTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Fresh();
    }
    // Also called at the start of each row in the table-driven tests, so no row sees flags,
    // recruits, items or file bytes left by the one before.
    void Fresh() {
        NewGame();
        for (int n = 0; n < ITEM_ID_COUNT; ++n) {
            CEquipList::ownedCount[n] = 0;
            CEquipList::everObtained[n] = 0;
        }
        CParty& party = *game->party;
        for (int slot = 0; slot < 4; ++slot) {
            party.joined[slot + 1] = 1;
            party.formation[slot] = slot + 1;
            party.entryFormation[slot] = slot + 1;
            // Levels 60 to 63 keep the average away from 0 and 100, so the three kinds of defeat
            // counter cannot be mistaken for one another.
            party.characters[slot + 1]->level = 60 + slot;
        }
        // An easily recognised total: a recruit must join with exactly this experience.
        party.totalExp = 4321;
        party.hardMode = 0;
        game->dungeon->Floor = 20;
        game->dungeon->PosX = -1;  // off the map: the backdrop is the dimmed screen
        WriteSystemFile(std::vector<unsigned char>(106, 0));
    }
    // Truncates first, so a shorter content replaces a longer file completely. An empty vector
    // leaves an empty file rather than no file; a test that needs the file missing has to remove
    // it.
    static void WriteSystemFile(const std::vector<unsigned char>& bytes) {
        std::ofstream out(SystemFilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A missing file gives an empty vector, the same as an empty file, so callers check for
    // existence separately.
    static std::vector<unsigned char> SystemFileBytes() {
        std::ifstream in(SystemFilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Frames of the current event, decide on every other frame and battles
    // won at once, until it enters the step.
    void PlayUntil(int step) {
        CEvent& e = *game->eventList->currentEvent;
        // The limit turns a script that never reaches the step into a failed assertion below
        // instead of an endless loop.
        for (int f = 0; f < 20000 && e.step != step; ++f) {
            if (game->system->scene == SCENE_BATTLE) {
                game->battle->Reset();
                game->system->scene = SCENE_EVENT;
                continue;
            }
            // Stops as soon as the event ends early, before e is read again. A failed ASSERT
            // leaves only this helper, not the test that called it.
            ASSERT_EQ(EventFrame(f % 2 ? 0 : PAD_BUTTON1), EventResult::EVENT_CONTINUE);
        }
        ASSERT_EQ(e.step, step);
    }
    // Plays 2013 to its end.
    ScriptRun RunTheEnd() {
        // Set here so that the run starts from the same flag whether or not an earlier completion
        // came before it.
        Flag(2013) = 1;
        return Run(2013);
    }
};

TEST_F(Floors15To20ScriptTest, EachScriptPlaysItsLinesAndWritesItsFlagsRecruitsItemsAndBattles) {
    const LineTable table = ReadLineTable("tests/events/town_story01_04/speakers.txt", 1500, 2099);
    // Steps are gathered per event number across rows, so a line spoken in only one of the two
    // variants of 2013 still counts as shown.
    std::map<int, std::set<int>> seen;
    for (const LaterCase& c : kLaterCases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CParty& party = *game->party;
        Flag(c.number) = 1;
        if (c.setup) c.setup(*game);
        std::vector<int> joinedBefore(party.joined, party.joined + 100);
        // Copied after the setup, so the pillar flags enter the comparison as 2 and their change
        // to 1 has to be listed in the row.
        std::vector<int> flagsBefore(game->eventList->flags, game->eventList->flags + EVENT_FLAG_COUNT);
        // Taken before the run, so nothing the script does to the party can shift the expected
        // counter.
        const int averageLevel = party.GetAverageLevel();
        const ScriptRun run = Run(c.number);
        EXPECT_EQ(run.result, c.result);
        // Exactly the listed flags change.
        std::map<int, int> expected(c.flags.begin(), c.flags.end());
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) {
            auto it = expected.find(n);
            EXPECT_EQ(Flag(n), it != expected.end() ? it->second : flagsBefore[n]) << "flag " << n;
        }
        EXPECT_EQ(run.battles, c.battles);
        for (int n = 1; n < 100; ++n) {
            const bool recruited = std::find(c.recruits.begin(), c.recruits.end(), n) != c.recruits.end();
            EXPECT_EQ(party.joined[n], recruited ? 1 : joinedBefore[n]) << "roster " << n;
            // Experience and skill points are checked only for someone who was not in the roster
            // before, because those are the values given on joining.
            if (recruited && joinedBefore[n] == 0) {
                EXPECT_EQ(party.characters[n]->exp, 4321) << n;
                EXPECT_EQ(party.characters[n]->skillPoints, 3) << n;
            }
        }
        for (auto [item, count] : c.owned) {
            EXPECT_EQ(CEquipList::ownedCount[item], count) << "item " << item;
            // For the listed items, the mark of having ever been obtained must agree with the
            // count: 1 with any owned, 0 with none.
            EXPECT_EQ(CEquipList::everObtained[item], count > 0 ? 1 : 0) << "item " << item;
        }
        EXPECT_TRUE(VisitsInOrder(run, c.steps));
        ExpectDialogueForm(run, c.name);
        for (const auto& battle : c.battles) {
            for (int id : battle) {
                if (id == 0) continue;
                const int counter = ExpectedCounter(id);
                EXPECT_EQ(party.enemyDefeats[id], counter == kAverage ? averageLevel : counter) << "counter of " << id;
            }
        }
        // The row of 1615 lists only 9354, whose counter stays 0. The bodies it summons are not in
        // the starting line-up, so their counters are checked here.
        if (c.number == 1615) {
            for (int id = 9355; id <= 9358; ++id) EXPECT_EQ(party.enemyDefeats[id], 100) << id;
        }
        // Matters for the pillar variant: its battle holds only 9359, yet the counter of 9202 must
        // still be written as if that boss had been beaten.
        if (c.number == 2013) { EXPECT_EQ(party.enemyDefeats[9202], averageLevel); }
        auto rows = table.find(c.number);
        // A script without speaker rows has to stay silent; a line from it would otherwise go
        // unchecked.
        if (rows == table.end()) {
            EXPECT_TRUE(run.lines.empty()) << "no speaker row";
            continue;
        }
        for (const ShownLine& line : run.lines) {
            auto it = rows->second.find(line.step);
            if (it == rows->second.end()) {
                ADD_FAILURE() << "step " << line.step << " has no speaker row";
                continue;
            }
            seen[c.number].insert(line.step);
            EXPECT_EQ(line.speaker, it->second.speaker) << "step " << line.step;
            // Only the portrait slots that the table names are compared; the others are left open.
            for (auto [slot, id] : it->second.portraits) {
                EXPECT_EQ(line.portraits[slot], id) << "step " << line.step << " slot " << slot;
            }
        }
    }
    for (const auto& [number, steps] : table) {
        for (const auto& [step, row] : steps) {
            // The check in the other direction: each line in the table must have been shown by
            // some run. A number that no row plays has an empty set and fails here.
            EXPECT_TRUE(seen[number].count(step)) << number << " never showed the line of step " << step;
        }
    }
}

TEST_F(Floors15To20ScriptTest, SpecialItemsAreHandedOverOnlyWhileNoneIsOwned) {
    for (auto [number, item] : {std::pair{1510, 851}, {1613, 852}, {2010, 853}, {2011, 854}}) {
        SCOPED_TRACE(number);
        Fresh();
        // Two are owned but the item was never marked as obtained, so even a hand-over that
        // corrected the count would show in everObtained.
        CEquipList::ownedCount[item] = 2;
        Flag(number) = 1;
        Start(number);
        CEvent& e = *game->eventList->currentEvent;
        PlayUntil(130);
        // The notice cannot be dismissed before frame 10; its fade takes 20 frames.
        for (int f = 1; f < 10; ++f) EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        EXPECT_EQ(e.step, 130);
        EventFrame(0);
        EventFrame(PAD_BUTTON1);
        ASSERT_EQ(e.step, 140);
        // Presses during the fade do not shorten it: 19 frames stay in step 140 and the 20th,
        // without a button, moves on to 150.
        for (int f = 1; f < 20; ++f) {
            EventFrame(PAD_BUTTON1);
            ASSERT_EQ(e.step, 140) << f;
        }
        EventFrame(0);
        EXPECT_EQ(e.step, 150);
        EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
        // The notice plays as usual, but the count stays at 2 and nothing is marked as obtained.
        EXPECT_EQ(CEquipList::ownedCount[item], 2);
        EXPECT_EQ(CEquipList::everObtained[item], 0);
        EXPECT_EQ(Flag(number), 2);
    }
}

TEST_F(Floors15To20ScriptTest, TheEndOfTheArcWritesTheProgressBytesAndReturnsToTheTown) {
    struct Row {
        const char* name;
        bool hard;
        bool pillars;
        std::vector<unsigned char> before;  // the system file (empty: missing)
        std::vector<unsigned char> progress;  // bytes 7-9 after (empty: still missing)
    };
    std::vector<unsigned char> zeros(106, 0);
    std::vector<unsigned char> marked = zeros;
    // Byte 7 is already set as after an earlier completion, and byte 0 holds a 3 to show that the
    // bytes in front are carried over.
    marked[7] = 1;
    marked[0] = 3;
    const Row rows[] = {
        {"first completion", false, false, zeros, {1, 0, 0}},
        {"in hard mode", true, false, zeros, {1, 1, 0}},
        {"with the pillars", false, true, zeros, {1, 0, 1}},
        {"hard with the pillars", true, true, zeros, {1, 1, 1}},
        {"again", false, false, marked, {1, 0, 0}},
        {"a short file", false, false, {5, 5, 5}, {1}},
        {"no file", true, false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        // Fresh has just written a zeroed file. It is removed so that a row with an empty before
        // really starts without one.
        std::filesystem::remove(SystemFilePath());
        if (!row.before.empty()) WriteSystemFile(row.before);
        CParty& party = *game->party;
        CDungeon& d = *game->dungeon;
        party.hardMode = row.hard ? 1 : 0;
        if (row.pillars) Pillars(*game);
        // The party walked in with 1-4 and lost 4 on the way; the records are raised.
        party.formation[3] = 0;
        party.characters[2]->hp = 1;
        // Seven victories on this trip against a best of three: the end must raise the best to 7
        // and set the trip's count back to 0.
        d.runVictories = 7;
        party.bestTripVictories = 3;
        // Gives the floor a placed event, so the check for empty slots at the end has something to
        // find if the list is not cleared.
        game->eventList->PlaceEvent(2013, 60, 109, 100);
        const ScriptRun run = RunTheEnd();
        EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN);
        // Hard mode is off afterwards although byte 8 records it, so the byte has to be taken from
        // the mode before it is cleared.
        EXPECT_EQ(party.hardMode, 0);
        const std::vector<unsigned char> after = SystemFileBytes();
        if (row.before.empty()) {
            // The end of the arc updates an existing file only; it must not create one.
            EXPECT_FALSE(std::filesystem::exists(SystemFilePath()));
        } else {
            // The file of three bytes has to grow to at least 8 so that byte 7 exists. Its three
            // leading fives must survive; what fills the gap is not checked.
            ASSERT_GE(after.size(), 7 + row.progress.size());
            for (std::size_t i = 0; i < row.progress.size(); ++i) EXPECT_EQ(after[7 + i], row.progress[i]) << 7 + i;
            for (std::size_t i = 0; i < 7 && i < row.before.size(); ++i) EXPECT_EQ(after[i], row.before[i]) << i;
        }
        EXPECT_EQ(game->system->scene, SCENE_TOWN);
        EXPECT_EQ(game->town->squareCursor, 0);
        EXPECT_EQ(d.state, DUNGEON_FLOOR_TITLE);
        EXPECT_EQ(party.formation[3], 4);
        EXPECT_EQ(party.characters[2]->hp, party.characters[2]->statEffective[STAT_MAX_HP]);
        EXPECT_EQ(party.bestTripVictories, 7);
        EXPECT_EQ(d.runVictories, 0);
        for (CEvent* e : game->eventList->placedEvents) EXPECT_EQ(e, nullptr);
        EXPECT_EQ(Flag(2014), 2);
    }
}

TEST_F(Floors15To20ScriptTest, ASecondCompletionWithThePillarsGivesNoSecondReward) {
    Pillars(*game);
    RunTheEnd();
    EXPECT_EQ(CEquipList::ownedCount[300], 1);
    Pillars(*game);
    // The first completion ended in the town, so the scene is put back to the dungeon before the
    // event runs again.
    game->system->scene = SCENE_DUNGEON;
    const ScriptRun run = RunTheEnd();
    // The pillars at 2 bring the same special battle again; only the reward, item 300, is limited
    // to once.
    EXPECT_EQ(run.battles, std::vector<std::vector<int>>{Boss13(9359)});
    EXPECT_EQ(CEquipList::ownedCount[300], 1);
    EXPECT_EQ(Flag(2015), 2);
    EXPECT_EQ(Flag(2110), 1);
    // A finished floor-16 monster stays finished.
    Flag(1610) = 2;
    game->system->scene = SCENE_DUNGEON;
    RunTheEnd();
    EXPECT_EQ(Flag(1610), 2);
}

TEST_F(Floors15To20ScriptTest, TheRushesStartTheirKindsWithTheirMusicAndBothBroochesAddUp) {
    // There is no Fresh between the two rushes, because the item 316 from the first must still be
    // owned when the second gives its own.
    for (auto [number, kind, step] : {std::tuple{2020, BATTLE_KIND_RUSH1, 110}, {2021, BATTLE_KIND_RUSH2, 100}}) {
        SCOPED_TRACE(number);
        Flag(number) = 1;
        Start(number);
        CEvent& e = *game->eventList->currentEvent;
        for (int f = 0; f < 5000 && game->system->scene == SCENE_EVENT; ++f) EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        // step is the one that starts the battle. The event has already moved on by 10 when the
        // battle scene is up, so 2020 waits in step 120 and 2021 in 110.
        EXPECT_EQ(e.step, step + 10);
        CBattle& b = *game->battle;
        EXPECT_EQ(b.kind, kind);
        EXPECT_EQ(b.battleBgm, 220);
        EXPECT_EQ(b.rematchSlots[13], number == 2020 ? 9001 : 9301);
        game->battle->Reset();
        game->system->scene = SCENE_EVENT;
        EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
    }
    // Unlike the special items, 316 is given even when one is owned: one from each rush makes two.
    EXPECT_EQ(CEquipList::ownedCount[316], 2);
}

// Floor 19: a fresh floor has every seal closed; a lever opens set A first,
// either copy of a lever swaps its group, and the reset switch brings the
// reset layout back however the levers stand.
TEST_F(Floors15To20ScriptTest, TheLeversOfFloorNineteenSwapTheirSetsAndTheResetSwitchRestoresTheLayout) {
    game->eventList->UnlockFloors7To20();
    for (int n = 1911; n <= 1922; ++n) EXPECT_EQ(Flag(n), 1) << n;
    const int groups[][3] = {{1911, 1912, 1913}, {1915, 1916, 1917}, {1919, 1920, 1921}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g[0]);
        // From the fresh layout with both sets at 1, the first pull gives A 0 and B 1, and the
        // second gives A 1 and B 0.
        EXPECT_EQ(Run(g[0]).result, EventResult::EVENT_DONE);
        EXPECT_EQ(Flag(g[1]), 0);
        EXPECT_EQ(Flag(g[2]), 1);
        // The same lever number run from another cell. It continues the swap, so the state belongs
        // to the flags and not to the copy that was pulled.
        Run(g[0], {}, 27, 75);
        EXPECT_EQ(Flag(g[1]), 1);
        EXPECT_EQ(Flag(g[2]), 0);
    }
    for (int seal : {1912, 1913, 1916, 1917, 1920, 1921}) {
        const ScriptRun run = Run(seal);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.lines[0].speaker, 0);
        // Each group was pulled twice, so set B is the open one here. Reading a seal's message
        // must leave its flag alone.
        EXPECT_EQ(Flag(seal), seal == 1913 || seal == 1917 || seal == 1921 ? 0 : 1);
    }
    for (int marker : {1914, 1918, 1922}) EXPECT_EQ(Run(marker).frames, 1);
    Flag(1911) = 0;  // a lever used up by a save of another order comes back too
    // The first pass starts from swapped layouts and a spent lever, the second from the reset
    // layout itself, so the switch must set fixed values rather than toggle.
    for (int pass = 0; pass < 2; ++pass) {
        const ScriptRun run = Run(1910);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        EXPECT_TRUE(VisitsInOrder(run, {0, 10, 20, 30, 40}));
        for (int n = 1911; n <= 1922; ++n) {
            // Only the three A sets end open. Everything else from 1911 to 1922, levers and
            // markers included, is back at 1.
            EXPECT_EQ(Flag(n), n == 1912 || n == 1916 || n == 1920 ? 0 : 1) << n;
        }
    }
    EXPECT_EQ(Flag(1910), 1);
}

}  // namespace
