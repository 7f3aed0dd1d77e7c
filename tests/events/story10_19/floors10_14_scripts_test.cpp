// Every script of floors 10-14 played through each of its branches: the
// speakers and portraits of every line against the speaker table, the
// flags, items, recruits and battles it writes, and the form of every line.
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// One run of one script: how to prepare the game and what must hold afterwards. Battles and
// recruits are complete lists, so an empty one means that none may happen, while flags and owned
// name just the values to check and leave the others unexamined. The setup may be null.
struct Case {
    const char* name;
    int number;
    std::function<void(GameObjects&)> setup;
    std::vector<std::pair<int, int>> flags;  // flag values after the run
    std::vector<std::vector<int>> battles;   // enemies of slots 12-16 per battle
    std::vector<int> recruits;               // roster characters joined by the run
    std::vector<int> steps;                  // steps the run passes, in order
    std::vector<std::pair<int, int>> owned;  // item owned counts after the run
};

// Turns a list of flag values into a setup function. The list is captured by value because the
// function is kept in kCases and called long after the argument is gone.
std::function<void(GameObjects&)> WithFlags(std::vector<std::pair<int, int>> flags) {
    return [flags](GameObjects& g) {
        for (auto [n, v] : flags) g.eventList->flags[n] = v;
    };
}
// Writes the battle points straight onto the characters, replacing what they had, so a case can
// stand exactly at a limit or one below it, as 1019 does with 300 and 299 for character 10.
void Fought(GameObjects& g, std::initializer_list<std::pair<int, int>> counts) {
    for (auto [roster, n] : counts) g.party->characters[roster]->battlePoints = n;
}

// The battle row of a lone boss: the five places are slots 12 to 16, so the second is slot 13.
// kBoss13(9122) gives {0, 9122, 0, 0, 0}.
const std::vector<int> kBoss13(int id) { return {0, id, 0, 0, 0}; }

// Scripts that branch appear more than once, and several pairs differ by a single point, so a
// limit moved by one fails on one side. Battles are read by slot: 1010 puts 9100 in slot 12 and
// 9101 in slot 14.
const Case kCases[] = {
    {"1000", 1000, nullptr, {{1000, 2}}, {}, {}, {10, 260, 270}},
    {"1010", 1010, nullptr, {{1010, 2}}, {{9100, 0, 9101, 0, 0}}, {36, 37}, {290, 300, 301, 310, 420, 430, 440}},
    {"1011 after the star witch", 1011, WithFlags({{513, 2}}), {{1011, 2}, {1018, 1}}, {}, {}, {10, 100, 110}},
    {"1011 otherwise", 1011, WithFlags({{513, 3}}), {{1011, 2}, {1018, 1}}, {}, {}, {200, 310, 320}},
    {"1012", 1012, nullptr, {{1012, 2}, {1013, 1}}, {}, {}, {10, 270, 280}},
    {"1013 reminder", 1013, nullptr, {{1013, 1}, {1015, 1}}, {}, {}, {10, 60, 70},},
    {"1013 reward", 1013, [](GameObjects& g) { g.party->enemyDefeats[8100] = 1; },
     {{1013, 2}, {1015, 0}, {1016, 0}, {1017, 1}}, {}, {38}, {200, 330, 340, 350, 360}},
    {"1014", 1014, nullptr, {{1014, 2}, {1213, 1}}, {}, {}, {10, 210, 220}},
    {"1015", 1015, nullptr, {{1015, 2}, {1016, 1}}, {}, {}, {10, 170, 180}},
    {"1016 reminder", 1016, nullptr, {{1016, 1}, {1012, 1}}, {}, {}, {10, 30, 40}},
    {"1016 reward", 1016, [](GameObjects& g) { g.party->enemyDefeats[8101] = 1; },
     {{1016, 2}, {1012, 0}, {1013, 0}, {1014, 1}}, {}, {39}, {200, 330, 340, 350, 360}},
    {"1017", 1017, nullptr, {{1017, 2}, {1213, 1}}, {}, {}, {10, 210, 220}},
    {"1018 first run", 1018, nullptr, {{1018, 2}, {1110, 1}, {1210, 0}}, {}, {16}, {500, 730, 740, 750, 760}},
    {"1018 second run", 1018,
     [](GameObjects& g) {
         // Character 16 already being there leads 1018 to the recruit of 17. With 1020 and 1112 at
         // 2 this run is also the last of the three, so it opens 1210, which the first run leaves
         // at 0.
         g.party->joined[16] = 1;
         g.eventList->flags[1020] = 2;
         g.eventList->flags[1112] = 2;
     },
     {{1018, 2}, {1110, 1}, {1210, 1}}, {}, {17}, {10, 250, 260, 270, 280}},
    {"1019 short", 1019, [](GameObjects& g) { Fought(g, {{10, 299}, {13, 150}}); }, {{1019, 1}}, {}, {}, {10, 40, 50}},
    {"1019 long", 1019, [](GameObjects& g) { Fought(g, {{10, 300}, {13, 150}}); }, {{1019, 2}}, {}, {},
     {200, 420, 430}},
    {"1020", 1020, nullptr, {{1020, 2}, {1112, 1}}, {}, {}, {10, 90, 100}},
    {"1021", 1021, nullptr, {{1021, 2}}, {}, {}, {50, 60, 160, 170, 220}},
    {"1110 path A", 1110, WithFlags({{513, 2}}), {{1110, 2}}, {}, {31}, {10, 30, 190, 200, 210, 220}},
    {"1110 path B", 1110, WithFlags({{513, 0}}), {{1110, 2}}, {}, {30}, {300, 310, 330, 580, 590, 600, 610}},
    {"1111 short", 1111,
     [](GameObjects& g) {
         Fought(g, {{21, 240}});
         g.party->dropsObtained = 99;
     },
     {{1111, 1}}, {}, {}, {10, 50, 60}, {{846, 0}}},
    {"1111 long", 1111,
     [](GameObjects& g) {
         Fought(g, {{21, 240}});
         g.party->dropsObtained = 100;
         // Starting from 3 shows that the reward sets the count and does not add to it: the
         // expected count is 1, not 4.
         CEquipList::ownedCount[846] = 3;
     },
     {{1111, 2}}, {}, {}, {200, 290, 300, 310, 320, 350}, {{846, 1}}},
    {"1112 alone", 1112, nullptr, {{1112, 2}, {1210, 0}}, {}, {}, {10, 190, 200}},
    {"1112 last of three", 1112, WithFlags({{1018, 2}, {1020, 2}}), {{1112, 2}, {1210, 1}}, {}, {}, {10, 200}},
    {"1113", 1113, nullptr, {{1113, 2}}, {}, {48}, {10, 320, 330, 340, 350}},
    {"1114", 1114, nullptr, {{1114, 2}}, {}, {}, {40, 60, 100, 140, 170, 330}},
    {"1127", 1127, nullptr, {{1127, 2}}, {kBoss13(9352)}, {}, {50, 60, 70, 90, 100, 110}},
    {"1130", 1130, nullptr, {{1130, 2}}, {}, {}, {10, 40, 50}},
    {"1140", 1140, nullptr, {{1140, 2}, {1141, 1}, {1142, 1}, {1143, 0}, {1144, 1}, {1145, 0}}, {}, {}, {10, 50}},
    {"1142", 1142, nullptr, {{1140, 1}, {1141, 0}, {1142, 2}, {1143, 1}, {1144, 1}, {1145, 0}}, {}, {}, {10, 50}},
    {"1144", 1144, nullptr, {{1140, 1}, {1141, 0}, {1142, 1}, {1143, 0}, {1144, 2}, {1145, 1}}, {}, {}, {10, 50}},
    {"1143", 1143, nullptr, {{1143, 1}}, {}, {}, {10, 40, 50}},
    {"1141", 1141, nullptr, {{1141, 1}, {1140, 0}}, {}, {}, {10, 40, 50}},
    {"1145", 1145, nullptr, {{1145, 1}}, {}, {}, {10, 40, 50}},
    {"1210", 1210, nullptr, {{1210, 2}, {1211, 1}}, {}, {}, {60, 80, 90, 320, 440, 450}},
    {"1211 dead end", 1211,
     [](GameObjects& g) {
         g.party->foesDefeated = 29;
         Fought(g, {{36, 300}, {37, 300}, {27, 300}, {29, 300}});
     },
     {{1211, 1}}, {}, {}, {10, 70, 80}},
    {"1211 one short", 1211,
     [](GameObjects& g) {
         g.party->foesDefeated = 30;
         // Here the foes suffice and a single point is missing, on character 29; the same steps
         // are passed as when the foes fall short at 29.
         Fought(g, {{36, 300}, {37, 300}, {27, 300}, {29, 299}});
     },
     {{1211, 1}}, {}, {}, {10, 70, 80}},
    {"1211 battle", 1211,
     [](GameObjects& g) {
         g.party->foesDefeated = 30;
         Fought(g, {{36, 300}, {37, 300}, {27, 300}, {29, 300}});
     },
     {{1211, 2}}, {kBoss13(9122)}, {41}, {200, 260, 270, 280, 420, 430, 440, 450}},
    {"1212", 1212, nullptr, {{1212, 2}}, {kBoss13(9123), kBoss13(9124)}, {40},
     {110, 120, 130, 240, 241, 250, 510, 520, 530, 610, 850, 851, 860, 1030, 1040, 1050, 1060}},
    {"1213 with the builder", 1213, [](GameObjects& g) { g.party->joined[38] = 1; }, {{1213, 2}, {1214, 1}}, {}, {},
     {10, 50, 60}},
    {"1213 with the sage", 1213, nullptr, {{1213, 2}, {1214, 1}}, {}, {}, {200, 240, 250}},
    {"1214 meets the sage", 1214, [](GameObjects& g) { g.party->joined[38] = 1; }, {{1214, 2}}, {}, {39},
     {10, 110, 120, 140, 400, 410, 420}},
    {"1214 meets the sage after the sword", 1214,
     [](GameObjects& g) {
         g.party->joined[38] = 1;
         // With 1212 at 2 the talk passes steps 200 and 340 in place of 120 and 140, and both ways
         // meet again at 400.
         g.eventList->flags[1212] = 2;
     },
     {{1214, 2}}, {}, {39}, {10, 110, 200, 340, 400, 410, 420}},
    {"1214 meets the builder", 1214, nullptr, {{1214, 2}}, {}, {38}, {510, 610, 620, 640, 900, 910, 920}},
    {"1214 meets the builder after the sword", 1214, WithFlags({{1212, 2}}), {{1214, 2}}, {}, {38},
     {510, 610, 700, 840, 900, 910, 920}},
    {"1216", 1216, nullptr, {{1216, 2}}, {kBoss13(9120)}, {}, {90, 100, 110, 140, 150}},
    {"1217", 1217, nullptr, {{1217, 2}}, {kBoss13(9121)}, {}, {50, 60, 70, 110, 120}},
    {"1300", 1300, nullptr, {{1300, 2}}, {}, {}, {10, 170, 180}},
    {"1310 short", 1310,
     [](GameObjects& g) {
         Fought(g, {{21, 300}});
         g.party->dropsObtained = 149;
     },
     {{1310, 1}}, {}, {}, {10, 50, 60}, {{847, 0}}},
    {"1310 long", 1310,
     [](GameObjects& g) {
         Fought(g, {{21, 300}});
         g.party->dropsObtained = 150;
     },
     {{1310, 2}}, {}, {}, {200, 330, 340, 350, 360}, {{847, 1}}},
    {"1311", 1311, nullptr, {{1311, 2}, {1313, 1}}, {}, {}, {10, 200, 210}},
    {"1312 short", 1312, [](GameObjects& g) { Fought(g, {{10, 400}, {9, 199}}); }, {{1312, 1}}, {}, {}, {10, 30, 40}},
    {"1312 long", 1312, [](GameObjects& g) { Fought(g, {{10, 400}, {9, 200}}); }, {{1312, 2}}, {}, {},
     {200, 330, 340, 350, 360, 410, 420}},
    {"1313", 1313, nullptr, {{1313, 2}}, {}, {45}, {10, 120, 130, 140, 150}},
    {"1314 short", 1314, [](GameObjects& g) { Fought(g, {{11, 400}}); }, {{1314, 1}}, {}, {}, {10, 70, 80}},
    {"1314 long", 1314,
     [](GameObjects& g) {
         Fought(g, {{11, 400}});
         // Only the mark of having once obtained 288 is set, and its owned count stays 0, so the
         // long branch must not depend on the item still being held.
         CEquipList::everObtained[288] = 1;
     },
     {{1314, 2}}, {kBoss13(9130)}, {46}, {200, 440, 450, 460, 510, 570, 580, 590, 600}},
    {"1315", 1315, nullptr, {{1315, 2}}, {}, {}, {10, 40, 50}},
    {"1352", 1352, nullptr, {{1352, 2}}, {}, {}, {10, 40, 50}},
    {"1410 short", 1410,
     [](GameObjects& g) {
         Fought(g, {{21, 400}, {13, 199}});
         g.party->dropsObtained = 200;
     },
     {{1410, 1}}, {}, {}, {10, 70, 80}, {{848, 0}}},
    {"1410 long", 1410,
     [](GameObjects& g) {
         Fought(g, {{21, 400}, {13, 200}});
         g.party->dropsObtained = 200;
     },
     {{1410, 2}}, {}, {}, {200, 270, 280, 281, 290, 350, 400, 410, 420, 430}, {{848, 1}}},
    {"1411", 1411, nullptr, {{1411, 2}, {1412, 1}}, {}, {}, {60, 70, 110, 120, 290, 300}},
    {"1412", 1412, nullptr, {{1412, 2}}, {kBoss13(9141)}, {42}, {100, 110, 120, 150, 160, 170, 180}},
    {"1413", 1413, nullptr, {{1413, 2}}, {kBoss13(9140)}, {}, {70, 80, 90, 100, 130, 140, 150, 160, 240, 250},
     {{850, 1}}},
    {"1415", 1415, nullptr, {{1415, 2}}, {kBoss13(9353)}, {}, {50, 60, 70, 90, 100, 110}},
    {"1416", 1416, nullptr, {{1416, 2}}, {}, {}, {10, 40, 50}},
    {"1417", 1417, nullptr, {{1417, 2}}, {}, {}, {10, 40, 50}},
    {"1420", 1420, nullptr, {{1420, 2}}, {kBoss13(9307)}, {}, {0, 10, 20}},
};

// Fixture with a party fixed down to its levels and experience, so that the numbers a script
// writes can be compared exactly.
class Floors10To14ScriptTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Fresh();
    }
    // Runs before each test and again before each case of the table, since the joins, flags and
    // items of one script must not reach the next. NewGame() comes first because the values below
    // are written over the state it makes.
    void Fresh() {
        NewGame();
        for (int n = 0; n < ITEM_ID_COUNT; ++n) {
            CEquipList::ownedCount[n] = 0;
            CEquipList::everObtained[n] = 0;
        }
        CParty& party = *game->party;
        // Slots 0 to 3 get characters 1 to 4 at levels 20 to 23. The recruits in kCases all have
        // higher numbers, so none of them is present at the start.
        for (int slot = 0; slot < 4; ++slot) {
            party.joined[slot + 1] = 1;
            party.formation[slot] = slot + 1;
            party.characters[slot + 1]->level = 20 + slot;
        }
        party.totalExp = 4321;
        game->dungeon->Floor = 12;
        game->dungeon->PosX = -1;  // off the map: the backdrop is the dimmed screen
    }
};

// Plays the cases one by one, checks the outcome of each, then holds the speaker table against the
// lines of all cases together. A script added to the table therefore needs cases that reach each
// of its listed steps.
TEST_F(Floors10To14ScriptTest, EachBranchPlaysItsLinesAndWritesItsFlagsRecruitsItemsAndBattles) {
    const auto table = ReadLineTable("tests/events/town_story01_04/speakers.txt", 1000, 1499);
    std::map<int, std::set<int>> seen;
    std::map<int, int> lineCount;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CParty& party = *game->party;
        Flag(c.number) = 1;
        // 1013 and 1016 are rivals: the reward of each closes the opening scene of the other. That
        // scene is put at 1 so that the reminder can be seen to leave it alone and the reward to
        // set it to 0.
        if (c.number == 1013) Flag(1015) = 1;
        if (c.number == 1016) Flag(1012) = 1;
        if (c.setup) c.setup(*game);
        std::vector<int> joinedBefore(party.joined, party.joined + 100);
        const int averageLevel = party.GetAverageLevel();  // the recruits come after the battles
        const ScriptRun run = Run(c.number);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        for (auto [flag, value] : c.flags) EXPECT_EQ(Flag(flag), value) << "flag " << flag;
        EXPECT_EQ(run.battles, c.battles);
        for (int n = 1; n < 100; ++n) {
            const bool recruited = std::find(c.recruits.begin(), c.recruits.end(), n) != c.recruits.end();
            EXPECT_EQ(party.joined[n], recruited ? 1 : joinedBefore[n]) << "roster " << n;
            // A new member starts with the party's total experience and three skill points. A
            // member who was there before the run is left out, as joining again changes nothing of
            // them.
            if (recruited && joinedBefore[n] == 0) {
                EXPECT_EQ(party.characters[n]->exp, 4321) << n;
                EXPECT_EQ(party.characters[n]->skillPoints, 3) << n;
            }
        }
        for (auto [item, count] : c.owned) {
            EXPECT_EQ(CEquipList::ownedCount[item], count) << "item " << item;
            // The mark can only come from the run, since Fresh() clears it and no setup touches it
            // for the items listed under owned.
            EXPECT_EQ(CEquipList::everObtained[item], count > 0 ? 1 : 0) << "item " << item;
        }
        EXPECT_TRUE(VisitsInOrder(run, c.steps));
        ExpectDialogueForm(run, c.name);
        // Story bosses count the party's average level; the hidden bosses nothing.
        for (const auto& battle : c.battles) {
            for (int id : battle) {
                if (id == 0) continue;
                // 9307 is neither a hidden boss at 0 nor tied to the average level: its counter
                // must stand at a fixed 100.
                const int expected = id == 9352 || id == 9353 ? 0 : id == 9307 ? 100 : averageLevel;
                EXPECT_EQ(party.enemyDefeats[id], expected) << "counter of " << id;
            }
        }
        auto rows = table.find(c.number);
        if (rows == table.end()) {
            EXPECT_TRUE(run.lines.empty()) << "no speaker row";
            continue;
        }
        for (const ShownLine& line : run.lines) {
            auto it = rows->second.find(line.step);
            // A line without a table row is let through here; the opposite, a row whose step is
            // never shown, fails after the loop.
            if (it == rows->second.end()) continue;
            seen[c.number].insert(line.step);
            EXPECT_EQ(line.speaker, it->second.speaker) << "step " << line.step;
            for (auto [slot, id] : it->second.portraits) {
                EXPECT_EQ(line.portraits[slot], id) << "step " << line.step << " slot " << slot;
            }
        }
        lineCount[c.number] += static_cast<int>(run.lines.size());
    }
    for (const auto& [number, steps] : table) {
        for (const auto& [step, row] : steps) {
            // A step counts as seen if one case showed it. For a script that no case plays,
            // seen[number] makes an empty set, so its rows fail here too.
            EXPECT_TRUE(seen[number].count(step)) << number << " never showed the line of step " << step;
        }
    }
    int total = 0;
    for (auto [number, n] : lineCount) total += n;
    EXPECT_GT(total, 900);
}

// The frame skeleton on one scene: the veil, the opening's 20 frames, the
// dismiss frames of the first line and the closing's 20 frames.
TEST_F(Floors10To14ScriptTest, TheSkeletonTimesTheOpeningLinesAndClosing) {
    Flag(1315) = 1;
    Start(1315);
    CEvent& e = *game->eventList->currentEvent;
    for (int f = 1; f <= 20; ++f) {
        EXPECT_EQ(EventFrame(PAD_BUTTON1), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(e.step, f < 20 ? 0 : 10) << f;
    }
    // The first line comes on frame 20 and takes decide from frame 28.
    for (int f = 1; f <= 27; ++f) {
        // Pressing on odd frames and letting go on even ones offers a new press every other frame,
        // the last on frame 27, and none may be taken.
        EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(e.step, 10) << f;
    }
    EXPECT_EQ(e.speaker, 1);
    EventFrame(0);
    EventFrame(PAD_BUTTON1);
    EXPECT_EQ(e.step, 20);
    for (int s : {20, 30, 40}) {
        // The later lines wait less: presses on frames 1 to 7 are refused, frame 8 releases and
        // frame 9 advances, taking 20 to 30, 30 to 40 and 40 to 50.
        for (int f = 1; f <= 7; ++f) EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(e.step, s);
        EventFrame(0);
        EventFrame(PAD_BUTTON1);
    }
    ASSERT_EQ(e.step, 50);
    for (int f = 1; f < 20; ++f) ASSERT_EQ(EventFrame(0), EventResult::EVENT_CONTINUE) << f;
    // Nineteen closing frames leave the flag at 1; it turns to 2 with the frame that returns
    // EVENT_DONE, so the scene does not count as played before it is over.
    EXPECT_EQ(Flag(1315), 1);
    EXPECT_EQ(EventFrame(0), EventResult::EVENT_DONE);
    EXPECT_EQ(Flag(1315), 2);
}

TEST_F(Floors10To14ScriptTest, TheCompetitionGoesToTheFirstRewardEntered) {
    CParty& party = *game->party;
    // Both opening scenes are played and both enemies count as beaten, so only the order of entry
    // can decide. Entering 1016 first brings 39 and opens 1014; 1017 and character 38 belong to
    // the other outcome.
    for (int n : {1012, 1015}) Run(n);
    EXPECT_EQ(Flag(1013), 1);
    EXPECT_EQ(Flag(1016), 1);
    party.enemyDefeats[8100] = 1;
    party.enemyDefeats[8101] = 1;
    Run(1016);
    EXPECT_EQ(party.joined[39], 1);
    EXPECT_EQ(Flag(1013), 0);
    EXPECT_EQ(Flag(1014), 1);
    EXPECT_EQ(Flag(1017), 0);
    EXPECT_EQ(party.joined[38], 0);
}

TEST_F(Floors10To14ScriptTest, ARecruitOfAMemberWhoHasJoinedChangesNothingOfThem) {
    CParty& party = *game->party;
    party.joined[36] = 1;
    // 77 and 9 differ from the 4321 and 3 that a recruit receives, so an overwrite would show.
    // Character 37 joins in the same run and does get the recruit's experience.
    party.characters[36]->exp = 77;
    party.characters[36]->skillPoints = 9;
    Flag(1010) = 1;
    Run(1010);
    EXPECT_EQ(Flag(1010), 2);
    EXPECT_EQ(party.characters[36]->exp, 77);
    EXPECT_EQ(party.characters[36]->skillPoints, 9);
    EXPECT_EQ(party.joined[37], 1);
    EXPECT_EQ(party.characters[37]->exp, 4321);
}

TEST_F(Floors10To14ScriptTest, TheCrestIsGivenOnlyWhileNoneIsOwned) {
    CEquipList::ownedCount[850] = 2;
    // Giving the item would set this mark, so a mark still at 0 beside an unchanged count of 2
    // shows that the script skipped the gift altogether, yet still finished.
    CEquipList::everObtained[850] = 0;
    Flag(1413) = 1;
    Run(1413);
    EXPECT_EQ(CEquipList::ownedCount[850], 2);
    EXPECT_EQ(CEquipList::everObtained[850], 0);
    EXPECT_EQ(Flag(1413), 2);
}

TEST_F(Floors10To14ScriptTest, TheBattleStepStartsTheBattleOnFrameSixty) {
    Flag(1216) = 1;
    Start(1216);
    CEvent& e = *game->eventList->currentEvent;
    // Jumps straight to the battle step. The frame count goes to 0 with it, since the sixty frames
    // are counted within the step.
    e.step = 100;
    e.stepFrame = 0;
    for (int f = 1; f < 60; ++f) {
        EventFrame(0);
        ASSERT_EQ(game->system->scene, SCENE_EVENT) << f;
    }
    EventFrame(0);
    EXPECT_EQ(game->system->scene, SCENE_BATTLE);
    EXPECT_EQ(game->system->sceneTimer, 0);
    CBattle& b = *game->battle;
    EXPECT_EQ(b.kind, BATTLE_KIND_BOSS);
    EXPECT_EQ(b.battleBgm, 210);
    EXPECT_EQ(b.rematchSlots[13], 9120);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(b.rematchSlots[slot], slot + 1);
    // The step has already moved on when the battle starts, so the script continues after the
    // battle instead of starting it again.
    EXPECT_EQ(e.step, 110);
    EXPECT_EQ(e.stepFrame, 0);
}

}  // namespace
