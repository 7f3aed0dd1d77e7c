// Every script of floors 2-4 played through each of its branches: the
// speakers and portraits line by line, the flags, items and recruits it
// writes, and the form of every dialogue line.
#include <functional>
#include <sstream>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// Plays event scripts from a table and compares what each run records with what its row expects. A
// row of kCases prepares a new game through its setup, names the script to run, and gives the
// expected speakers and portraits as compact text that Numbers and Portraits turn into values. One
// test compares lines, portraits, battles and flags and hands the run to ExpectBoxLines; the other
// replays the same rows to watch how lines are dismissed. Both start a new game and clear the
// owned item counts before a row's setup, so a row has to bring about its own state and cannot
// lean on the row before it.
std::vector<int> Numbers(const char* text) {
    std::vector<int> out;
    if (*text == '\0') return out;
    std::stringstream s(text);
    std::string item;
    while (std::getline(s, item, ',')) out.push_back(std::stoi(item));
    return out;
}

// "step:slot:id" entries, comma separated.
std::vector<PortraitSet> Portraits(const char* text) {
    std::vector<PortraitSet> out;
    if (*text == '\0') return out;
    std::stringstream s(text);
    std::string item;
    while (std::getline(s, item, ',')) {
        // The braces zero the fields first, because sscanf leaves a field alone once the text
        // stops matching. The entry "10:11:2" becomes step 10, slot 11, id 2.
        PortraitSet p{};
        std::sscanf(item.c_str(), "%d:%d:%d", &p.step, &p.slot, &p.id);
        out.push_back(p);
    }
    return out;
}

// One branch of one script. Rows fill the fields by position, so a new field belongs at the end
// with a default, as battles has, or the existing rows would shift.
struct Case {
    // Appears in failure messages; it has to tell apart rows that run the same script, such as
    // "218 short" and "218 long".
    const char* name;
    int number;
    // Runs after the new game has started and the item counts are zero. A nullptr row plays the
    // script from that plain state.
    std::function<void(GameObjects&)> setup;
    // One speaker for each shown line, in order. Lines holding a single space count here too,
    // although ExpectBoxLines passes over them.
    const char* speakers;
    // Order matters even within one step: script 219 expects "70:11:2" before "70:0:4". Long lists
    // are split into adjacent string literals, which the compiler joins, so the comma before the
    // break must stay inside the quotes. Without it "310:11:2" and "340:10:1" would run together
    // and parse as step 310, slot 11, id 2340.
    const char* portraits;
    // Pairs of flag number and expected value. Only the listed flags are read, so a write to
    // another flag goes unnoticed. Listing a 0 proves that a flag stayed shut: script 214 alone
    // leaves 510 at 0, but sets it to 1 once flags 310 and 416 are already 2.
    std::vector<std::pair<int, int>> flagsAfter;
    // The exact number of battles the run must record. A row that leaves it out therefore demands
    // that no battle starts.
    std::size_t battles = 0;
};

// Fixture for both tests. Each test loops over the whole table inside one fixture object, so SetUp
// runs once per test and not once per row.
class Floors2To4ScriptTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The counts are static members of CEquipList and do not belong to the game object, so
        // values written by an earlier test in the same process could otherwise decide which
        // branch a script takes.
        for (int n = 0; n < ITEM_ID_COUNT; ++n) CEquipList::ownedCount[n] = 0;
    }
    CParty& Party() { return *game->party; }

    // Every line: two-byte text and "@", at most three lines of at most 30
    // characters (what the message box shows).
    static void ExpectBoxLines(const ScriptRun& run, const char* name) {
        for (const ShownLine& line : run.lines) {
            // A lone space is one byte and not two-byte text, so the rules on form do not apply to
            // it.
            if (line.text == " ") continue;
            EXPECT_TRUE(IsFullWidthDialogue(line.text)) << name << " step " << line.step;
            // The line count starts at 1 because "@" separates lines: text with two "@" fills
            // three. An "@" at the very end would count as opening one more line.
            int lines = 1, bytes = 0;
            for (char c : line.text) {
                if (c == '@') {
                    ++lines;
                    bytes = 0;
                } else {
                    ++bytes;
                }
                // 60 bytes are 30 two-byte characters. The check sits inside the loop because "@"
                // resets the count; after the loop only the last line's length would be left to
                // test. A line that is too long reports once for each byte past the limit.
                EXPECT_LE(bytes, 60) << name << " step " << line.step;
            }
            EXPECT_LE(lines, 3) << name << " step " << line.step;
        }
    }
};

// Writes the flags straight into the event list and leaves the others as they are, so a row states
// only what differs from a new game.
void Set(GameObjects& g, std::initializer_list<std::pair<int, int>> flags) {
    for (auto [n, v] : flags) g.eventList->flags[n] = v;
}

// Floor 4's arrival with the swordswoman (6) and the reaper (11) joined or not.
std::function<void(GameObjects&)> Arrival400(bool fena, bool kyrel) {
    // Captures by value because the returned function is called long after Arrival400 has returned
    // and its parameters are gone.
    return [=](GameObjects& g) {
        Set(g, {{400, 1}});
        // Both entries are written even when false, so the branch does not depend on who a new
        // game starts with.
        g.party->joined[6] = fena;
        g.party->joined[11] = kyrel;
    };
}

// The table is built before any test runs, so the lambdas take the game as a parameter and touch
// nothing until a test calls them. Rows sharing a script number show what selects a branch. "218
// short" owns 2 of item 561 and leaves flag 218 at 1; "218 long" owns 5 and ends at 2. Such a pair
// only brackets the limit and does not pin the exact count.
const Case kCases[] = {
    {"200", 200, [](GameObjects& g) { g.party->joined[6] = 1; }, "2,4,3,6,1,6,4,1,2",
     "10:11:2,20:0:4,30:1:3,40:10:6,50:11:1,90:10:2", {{200, 2}}},
    // Floor 1's stairs can be taken before the swordswoman joins: roster 3
    // says her lines and her portrait stays out.
    {"200 before 6 joins", 200, [](GameObjects& g) { g.party->joined[6] = 0; }, "2,4,3,3,1,3,4,1,2",
     "10:11:2,20:0:4,30:1:3,50:11:1,90:10:2", {{200, 2}}},
    {"210", 210,
     [](GameObjects& g) {
         Set(g, {{210, 1}});
         g.party->joined[6] = 1;
     },
     "2,6,9,6,2,4,1,4,1,4,1,4,6,2,4,4,4,2,4,4,1,2,9,1,4,6,4,2,1",
     "10:11:2,20:10:6,30:0:9,60:10:4,70:11:1,190:10:4,210:11:2,240:10:1,260:0:9,280:11:4,290:10:6,310:11:2,"
     "340:10:1",
     {{210, 2}, {43, 1}}},
    // Found after the thief's scene on floor 1 and before the swordswoman's
    // trial: roster 3 says her lines and stands in her place.
    {"210 before 6 joins", 210,
     [](GameObjects& g) {
         Set(g, {{210, 1}});
         // With 6 absent, the 2nd, 4th, 13th and 26th lines pass from speaker 6 to 3, and the
         // portraits at steps 20 and 290 follow. Everything else equals the row above.
         g.party->joined[6] = 0;
     },
     "2,3,9,3,2,4,1,4,1,4,1,4,3,2,4,4,4,2,4,4,1,2,9,1,4,3,4,2,1",
     "10:11:2,20:10:3,30:0:9,60:10:4,70:11:1,190:10:4,210:11:2,240:10:1,260:0:9,280:11:4,290:10:3,310:11:2,"
     "340:10:1",
     {{210, 2}, {43, 1}}},
    {"211", 211, nullptr, "3,1,3,2,3,1,2,1,2,3,2,3,3", "10:11:3,20:10:1,50:11:2,60:10:3,70:10:1,110:10:3",
     {{211, 2}, {218, 1}}},
    {"212", 212, nullptr, "1,16,16,2,16,16,1,16,16,2,16,1,16,16,2,16,16,2,1,16,2,16,1,2,16",
     "10:10:1,20:0:16,40:11:2,170:0:16,190:11:2,200:10:1", {{212, 2}, {213, 1}}, 1},
    {"213", 213, [](GameObjects& g) { Set(g, {{213, 1}}); }, "1,2,30,30,1,2,30,30,2,1,30,30,2,30,1,30,30,2,1",
     "10:10:1,20:11:2,30:0:30", {{213, 2}, {220, 1}, {313, 1}, {315, 1}}},
    {"214", 214, nullptr, "2,3,2,3,1,2,3,2,2,1,3,2", "10:11:2,20:10:3,50:1:1", {{214, 2}, {510, 0}}},
    {"214 last of three", 214, [](GameObjects& g) { Set(g, {{310, 2}, {416, 2}}); }, "2,3,2,3,1,2,3,2,2,1,3,2",
     "10:11:2,20:10:3,50:1:1", {{214, 2}, {510, 1}}},
    {"215", 215, [](GameObjects& g) { Set(g, {{215, 1}}); }, "4,1,4,12,1,2,12,2,12,2,1,4,0,2,4,1,2,4",
     "10:11:4,20:10:1,60:11:2,80:11:2,120:11:4,140:11:2,150:10:4,160:1:1", {{215, 2}, {311, 1}}, 1},
    {"216", 216,
     [](GameObjects& g) {
         Set(g, {{216, 1}});
         // Speaker 5 has the 1st and 5th lines and the portrait at step 10. The next row leaves 5
         // out and expects 3 in those places, with the same flags written.
         g.party->joined[5] = 1;
     },
     "5,1,18,18,5,1,18,18,2,18,2,18,2,1", "10:11:5,20:10:1,30:0:18,90:11:2", {{216, 2}, {410, 1}}},
    {"216 before 5 joins", 216, [](GameObjects& g) { Set(g, {{216, 1}}); }, "3,1,18,18,3,1,18,18,2,18,2,18,2,1",
     "10:11:3,20:10:1,30:0:18,90:11:2", {{216, 2}, {410, 1}}},
    {"217", 217, nullptr, "1,2,4,1,4,2,1,4,1,4,0,4,2,1,2,2",
     "10:10:1,20:11:2,40:11:4,70:11:2,90:11:4,130:10:4,140:11:2,141:0:1", {{217, 2}, {412, 1}}, 1},
    {"218 short", 218, [](GameObjects& g) { Set(g, {{218, 1}}); CEquipList::ownedCount[561] = 2; }, "2,3,2,3",
     "20:11:2,30:10:3", {{218, 1}}},
    {"218 long", 218, [](GameObjects& g) { Set(g, {{218, 1}}); CEquipList::ownedCount[561] = 5; },
     "1,2,3,3,2,10,1,2,3,10,2,10,1,2,10,10,10,2,10,1,10,3,3,10,1",
     "110:10:1,120:11:2,130:10:3,170:0:10,180:10:1,200:10:3,240:10:1,330:11:3", {{218, 2}}},
    {"219", 219, nullptr, "2,1,2,2,1,2,4,2,3,3,2,1,2,2,4,2,1,2", "10:11:2,20:10:1,50:0:2,70:11:2,70:0:4,90:1:3",
     {{219, 2}}},
    {"220 short", 220, [](GameObjects& g) { Set(g, {{220, 1}}); CEquipList::ownedCount[824] = 1; }, "1,30,30,2,1",
     "10:10:1,20:0:30,30:0:30,40:11:2", {{220, 1}}},
    {"220 long", 220,
     [](GameObjects& g) {
         // Flag 413 at 2 goes with the expected 513 at 1. The row for script 413, which runs
         // without flag 220 set, expects 513 to stay 0.
         Set(g, {{220, 1}, {413, 2}});
         // The short row owns one of item 824 and none of 825, so the two rows differ in both
         // counts and do not show which one opens the long branch.
         CEquipList::ownedCount[824] = 3;
         CEquipList::ownedCount[825] = 1;
     },
     "30,2,30,1,30,2,30,30,1,30,30,30,2,1,30,1,30,2,1,2", "200:0:30,210:11:2,230:10:1,350:10:1,360:0:30,400:11:2",
     {{220, 2}, {513, 1}}},
    {"300", 300, nullptr, "4,3,3,1,2,2,3,4,3,2,4,3,1,2,4,3,4,3,4,1", "10:1:4,20:0:3,40:10:1,50:11:2", {{300, 2}}},
    {"310", 310, nullptr, "2,4,2,4,4,1,4,4,2,3,4,1,3,3,3,1,3,1,3,1",
     "10:11:2,20:10:4,60:0:1,100:1:3,150:11:3,180:10:1", {{310, 2}, {510, 0}}},
    {"311", 311, [](GameObjects& g) { Set(g, {{311, 1}}); }, "3,12,2,1,12,1,2,12,1,2,3,4,2,4,3,1,3,1,3,2,3,1,3",
     "10:10:3,30:11:2,40:10:1,80:0:2,80:1:1,110:11:3,120:10:4,190:11:1,200:10:3,210:0:2", {{311, 2}, {312, 1}}, 1},
    {"312", 312, [](GameObjects& g) { Set(g, {{312, 1}}); },
     "0,1,2,12,4,2,12,2,12,2,4,3,12,1,12,12,1,12,3,4,12,12,2,1,12,4,4,2,12,4,1,2,12,4,3,4",
     "20:10:1,30:11:2,40:0:12,50:10:4,120:11:3,140:10:1,200:10:4,230:11:2,240:10:1,260:10:4,310:10:1,360:10:4,"
     "370:11:3",
     {{312, 2}, {420, 1}}},
    {"313", 313, [](GameObjects& g) { Set(g, {{313, 1}}); },
     "0,1,2,3,4,31,2,31,1,31,2,31,31,1,31,2,4,31,4,31,4,2,4,1,31,1,2,31,2,31",
     "11:11:1,20:10:2,30:11:3,40:10:4,50:0:31,60:11:2,80:10:1,151:10:4,160:10:1", {{313, 2}, {413, 1}}},
    {"314", 314, nullptr, "34,1,2,34,2,1,34,1,34,34,1,2,34,2,1", "10:0:34,20:11:1,30:10:2", {{314, 2}, {321, 1}}},
    {"315", 315, [](GameObjects& g) { Set(g, {{315, 1}}); },
     "3,3,1,15,2,15,2,4,4,2,1,15,2,15,4,4,2,4,15,1,4,2,4,2,1,4,1,4,2,1,3,1,4,2,1,15,4,3,1,2,1,2,1,3,4,1,15",
     "10:11:3,30:10:1,40:0:15,50:11:2,80:10:4,110:10:1,150:10:4,200:11:1,220:11:2,250:0:15,250:1:4,260:11:2,"
     "270:10:1,330:11:3,360:11:2,400:11:3,420:11:2,460:11:3",
     {{315, 2}, {316, 1}, {317, 1}, {415, 1}}},
    {"316 short", 316, [](GameObjects& g) { Set(g, {{316, 1}}); }, "15,2,4,15,4,1,4,1", "10:0:15,20:11:2,30:10:4,60:11:1",
     {{316, 1}}},
    {"316 cure", 316, [](GameObjects& g) { Set(g, {{316, 1}}); CEquipList::ownedCount[826] = 2; },
     "15,2,3,1,15,1,15,2,15,2,15,3,15,15,4,1,2,15", "200:0:15,210:11:2,220:1:3,230:10:1,360:1:4", {{316, 2}}},
    {"317 first gland", 317, [](GameObjects& g) { Set(g, {{317, 1}}); }, "2,3,1,3,1,2,3,3,2,1,3,3,2,3",
     "10:11:2,20:10:3,30:1:1,90:10:3,100:11:2,110:0:1", {{317, 2}}, 1},
    {"317 second gland", 317, [](GameObjects& g) { Set(g, {{317, 1}, {415, 2}}); },
     "2,3,1,3,1,2,3,3,2,1,3,3,2,3,2,2,1,4,1", "10:11:2,20:10:3,30:1:1,90:10:3,100:11:2,110:0:1,230:1:4",
     {{317, 2}}, 1},
    {"318 first", 318, nullptr, "2,1,2,1,2,1,2", "10:11:2,20:10:1", {{318, 1}}},
    {"318 second", 318, [](GameObjects& g) { g.party->characters[10]->battlePoints = 100; },
     "2,10,10,1,10,10,1,10,10,2,10,10,2,1,10,1,2,10,1", "200:11:2,210:10:10,230:1:1", {{318, 2}}},
    {"319", 319, [](GameObjects& g) { g.party->joined[6] = 1; },
     "2,2,1,44,2,1,44,1,2,44,42,6,42,42,2,6,44,1,42,6,1,44,6,42,42,3,44,44,1,42,1,44,42,44,2,1,44,42,44,42,6,44,42,"
     "42,2,6,6,4,1,1,4,1,1,6,2,1,2",
     "1:11:2,3:10:1,10:1:44,80:0:42,90:10:6,140:10:1,220:11:3,310:11:2,360:1:44,370:0:42,380:11:6,420:10:2,450:0:4,"
     "460:1:1",
     {{319, 2}, {326, 2}}, 1},
    {"319 with 44 joined", 319, [](GameObjects& g) { g.party->joined[6] = g.party->joined[44] = 1; },
     "2,2,1,44,2,1,44,1,2,44,42,6,42,42,2,6,44,1,42,6,1,44,6,42,42,3,44,44,1,42,1,44,42,44,2,1,44,42,44,42,6,44,42,"
     "42,2,6,6,4,1,1,4,1,1,6,2,1,2",
     "1:11:2,3:10:1,10:1:44,80:0:42,90:10:6,140:10:1,220:11:3,310:11:2,360:1:44,370:0:42,380:11:6,420:10:2,450:0:4,"
     "460:1:1",
     {{319, 2}, {326, 2}}, 1},
    {"319 before 6 joins", 319, [](GameObjects& g) { g.party->joined[6] = 0; },
     "2,2,1,44,2,1,44,1,2,44,42,4,42,42,2,4,44,1,42,4,1,44,4,42,42,3,44,44,1,42,1,44,42,44,2,1,44,42,44,42,3,44,42,"
     "42,2,3,3,4,1,1,4,1,1,3,2,1,2",
     "1:11:2,3:10:1,10:1:44,80:0:42,90:10:4,140:10:1,220:11:3,310:11:2,360:1:44,370:0:42,380:11:3,420:10:2,450:0:4,"
     "460:1:1",
     {{319, 2}, {326, 2}}, 1},
    {"320", 320, nullptr, "11,1,11,2,11,11,2,11,4,1,11,3,11,2,4,11,4,11,4,11,11,1,11,2,11,1,11",
     "10:0:11,20:10:1,40:11:2,90:11:4,120:10:3,140:11:2,150:10:4,190:0:11,200:11:4,230:10:1,250:11:2",
     {{320, 2}}, 1},
    {"321 short", 321, [](GameObjects& g) { Set(g, {{321, 1}}); }, "34,2,1,34,1", "10:0:34,20:11:2,30:10:1", {{321, 1}}},
    {"321 long", 321, [](GameObjects& g) { Set(g, {{321, 1}}); CEquipList::ownedCount[28] = 1; },
     "34,1,2,34,2,34,2,1,2,1,2", "200:0:34,210:10:1,220:11:2", {{321, 2}, {612, 1}}},
    {"327 re-fight", 327, [](GameObjects& g) { Set(g, {{327, 1}}); }, "", "", {{327, 2}}, 1},
    {"428 re-fight", 428, [](GameObjects& g) { Set(g, {{428, 1}}); }, "", "", {{428, 2}}, 1},
    {"326", 326, [](GameObjects& g) { g.party->joined[6] = 1; }, "1,4,6,6,4", "10:10:1,20:0:4,30:11:6", {{326, 1}}},
    {"326 with the thief", 326, [](GameObjects& g) { g.party->joined[6] = g.party->joined[9] = 1; },
     "1,4,6,6,9,6,4,9,4", "10:10:1,20:0:4,30:11:6,100:1:9", {{326, 1}}},
    {"326 before 6 joins", 326, [](GameObjects& g) { g.party->joined[6] = 0; }, "1,4,3,3,4", "10:10:1,20:0:4,30:11:3",
     {{326, 1}}},
    {"326 with the thief before 6 joins", 326,
     [](GameObjects& g) {
         // The two joined entries vary independently, which gives script 326 four rows. Without 6,
         // speaker 3 takes the lines and the portrait at step 30; with 9, the scene grows from
         // five lines to nine and a portrait comes in at step 100.
         g.party->joined[6] = 0;
         g.party->joined[9] = 1;
     },
     "1,4,3,3,9,3,4,9,4", "10:10:1,20:0:4,30:11:3,100:1:9", {{326, 1}}},
    {"400", 400, Arrival400(true, true), "6,1,11,2,6,6,2,1,6,11,6,1,2,6,1,2,11,2,11,6,11",
     "10:0:6,20:1:1,30:10:11,40:11:2", {{400, 2}}},
    // Floors 3 and 4 can be climbed before the swordswoman (6) or the reaper
    // (11) joins: roster 4 says her lines, roster 3 his, and the portraits of
    // those who are there come in.
    {"400 before 6 joins", 400, Arrival400(false, true), "4,1,11,2,4,4,2,1,4,11,4,1,2,4,1,2,11,2,11,4,11",
     "10:0:4,20:1:1,30:10:11,40:11:2", {{400, 2}}},
    {"400 before 11 joins", 400, Arrival400(true, false), "6,1,3,2,6,6,2,1,6,3,6,1,2,6,1,2,3,2,3,6,3",
     "10:0:6,20:1:1,30:10:3,40:11:2", {{400, 2}}},
    {"400 before 6 and 11 join", 400, Arrival400(false, false), "4,1,3,2,4,4,2,1,4,3,4,1,2,4,1,2,3,2,3,4,3",
     "10:0:4,20:1:1,30:10:3,40:11:2", {{400, 2}}},
    {"410 few kinds", 410, [](GameObjects& g) { Set(g, {{410, 1}}); },
     "18,1,2,18,18,2,18,18,18,18,18,2,18,18,18,1,18,18,2,1,4,18,1", "10:0:18,20:10:1,30:11:2,200:1:4",
     {{410, 2}, {411, 1}}},
    {"410 thirty kinds", 410,
     [](GameObjects& g) {
         Set(g, {{410, 1}});
         // Ids 101 to 130, one defeat each, make thirty different kinds; 131 is not included.
         // Compared with the row above, the last portrait moves from step 200 to 204 and the
         // closing line of speaker 1 drops out, while the flags end the same.
         for (int id = 101; id < 131; ++id) g.party->enemyDefeats[id] = 1;
     },
     "18,1,2,18,18,2,18,18,18,18,18,2,18,18,18,1,18,18,2,1,4,18", "10:0:18,20:10:1,30:11:2,204:1:4",
     {{410, 2}, {411, 1}}},
    {"411 reminder", 411, [](GameObjects& g) { Set(g, {{411, 1}}); }, "18,1", "10:0:18,20:11:1", {{411, 1}}},
    {"411 recruit", 411,
     [](GameObjects& g) {
         Set(g, {{411, 1}});
         // The same thirty kinds turn the two-line reminder into the nineteen-line recruiting
         // scene and take flag 411 from 1 to 2.
         for (int id = 101; id < 131; ++id) g.party->enemyDefeats[id] = 1;
     },
     "1,18,2,18,18,18,4,4,3,3,18,18,18,2,1,1,2,18,18", "200:10:1,210:0:18,220:11:2,260:10:4,280:10:3,340:10:1",
     {{411, 2}}},
    {"412", 412, [](GameObjects& g) { Set(g, {{412, 1}}); },
     "2,2,1,2,28,2,1,2,28,1,28,2,28,28,28,1,2,28,28,2,28,2,28,28,2,28,1,3,2,1,2,3,1",
     "10:11:2,30:10:1,270:11:3,290:11:2,300:10:1,320:1:3", {{412, 2}, {710, 1}}, 1},
    {"413", 413, [](GameObjects& g) { Set(g, {{413, 1}}); },
     "4,17,1,4,17,4,4,17,17,17,4,17,17,4,2,1,17,17,4,17,17,2,4,4,1,2,1,2,4,1,2,2,4",
     "10:10:4,20:0:17,30:11:1,150:10:2,180:0:17,200:10:4,230:11:2,260:1:1", {{413, 2}, {513, 0}}, 1},
    {"415 first gland", 415, [](GameObjects& g) { Set(g, {{415, 1}}); }, "2,3,3,1,4,2,1,3,2,1",
     "10:11:2,20:10:3,40:1:1,50:0:4,90:10:3,120:11:2,130:0:1", {{415, 2}}, 1},
    {"415 second gland", 415, [](GameObjects& g) { Set(g, {{415, 1}, {317, 2}}); }, "2,3,3,1,4,2,1,3,2,1,3,2,1,4,1",
     "10:11:2,20:10:3,40:1:1,50:0:4,90:10:3,120:11:2,130:0:1,230:1:4", {{415, 2}}, 1},
    {"416", 416, [](GameObjects& g) { Set(g, {{416, 1}, {214, 2}, {310, 2}}); }, "2,1,2,3,1,3,1,2,3,1,2,3",
     "10:11:2,20:10:1,30:1:3", {{416, 2}, {510, 1}}},
    {"417", 417, [](GameObjects& g) { Set(g, {{417, 1}}); }, "0,2,1,33,2,1,33,2,1,33,33,2,33,1,33,2,33,2,1,4",
     "20:11:2,30:10:1,40:0:33,200:0:3,200:1:4", {{417, 2}}},
    {"418", 418, [](GameObjects& g) { Set(g, {{418, 1}}); },
     "23,2,23,1,23,4,1,23,2,23,1,23,23,2,23,23,2,4,1,23,23,2,23,4,23,1,23", "10:0:23,20:11:2,40:10:1,60:1:4",
     {{418, 2}, {421, 1}}},
    {"419", 419, [](GameObjects& g) { Set(g, {{419, 1}}); }, "36,1,37,2,36,27,1,37,36,27,2,1,36,37,27,36,2,1,4",
     "10:0:36,20:10:1,30:1:37,40:11:2,60:1:27,80:0:37,90:0:36,140:1:37,150:0:27,160:1:36,190:1:4",
     {{419, 2}, {712, 1}}},
    {"420 short", 420, [](GameObjects& g) { Set(g, {{420, 1}, {320, 1}}); g.party->characters[12]->battlePoints = 50; },
     "12,1,12,12,2", "10:1:12,20:10:1,50:11:2", {{420, 1}}},
    {"420 full", 420, [](GameObjects& g) { Set(g, {{420, 1}, {320, 2}}); g.party->characters[12]->battlePoints = 50; },
     "12,12,1,12,1,2,12,1,12,1,12,1,2,1", "200:1:12,220:10:1,250:11:2", {{420, 2}, {514, 1}}},
    {"421", 421, [](GameObjects& g) { Set(g, {{421, 1}}); },
     "1,2,1,2,2,1,25,25,2,1,1,2,25,25,1,25,25,1,2,25,25,2,25,2,1,25,25,2,2,1,1,25,25,1,25,2,1,25",
     "10:10:1,20:11:2,70:0:25", {{421, 2}, {422, 1}, {511, 1}, {517, 2}}},
    {"422 first", 422, [](GameObjects& g) { Set(g, {{422, 1}, {511, 1}}); }, "25,2,1,25", "10:0:25,20:11:2,30:10:1",
     {{422, 1}}},
    {"422 second", 422, [](GameObjects& g) { Set(g, {{422, 1}, {511, 2}, {610, 1}}); }, "25,2,25,1,25",
     "200:0:25,210:11:2,230:10:1", {{422, 1}}},
    {"422 last", 422,
     [](GameObjects& g) {
         // Script 422 has three stages, chosen by the state set up here. With 511 at 1, or with
         // 511 at 2 and 610 at 1, it plays a short exchange and flag 422 stays 1. This row, with
         // both at 2 and the two items owned, expects the long scene and 422 at 2.
         Set(g, {{422, 1}, {511, 2}, {610, 2}});
         CEquipList::ownedCount[839] = 1;
         CEquipList::ownedCount[840] = 4;
     },
     "23,24,1,2,25,1,25,2,25,1,2,25,22,22,2,22,25,1,25,25,1,2,22,1,1,2,25,22,25,25,1,25,25,25,2,25,23,24,1,2,23,24,"
     "25,2,22,2,25,2,25,25,2,22",
     "400:10:23,410:11:24,420:10:1,430:11:2,431:0:25,510:1:22,750:1:23,760:0:24,801:0:25,804:11:2,805:0:22,820:1:25",
     {{422, 2}}},
};

TEST_F(Floors2To4ScriptTest, EachScriptPlaysItsLinesAndWritesItsFlags) {
    for (const Case& c : kCases) {
        // Adds the row's name to failures raised in this iteration, including those that do not
        // print it themselves.
        SCOPED_TRACE(c.name);
        // Flags, joined entries and battle points written by one row would otherwise leak into the
        // next and could switch its branch.
        NewGame();
        // Repeated here because SetUp cleared the counts only once, before the first row. It must
        // come before setup, which fills in the counts a row needs.
        for (int n = 0; n < ITEM_ID_COUNT; ++n) CEquipList::ownedCount[n] = 0;
        if (c.setup) c.setup(*game);
        const ScriptRun run = Run(c.number);
        // The checks use EXPECT rather than ASSERT, so a failing row is reported and the remaining
        // rows still play.
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        std::vector<int> speakers;
        for (const ShownLine& line : run.lines) speakers.push_back(line.speaker);
        EXPECT_EQ(speakers, Numbers(c.speakers));
        EXPECT_EQ(run.portraits, Portraits(c.portraits));
        EXPECT_EQ(run.battles.size(), c.battles);
        // Read after the run, so a row whose flag starts and ends at 1, such as "411 reminder",
        // confirms that the script left it there.
        for (auto [flag, value] : c.flagsAfter) EXPECT_EQ(Flag(flag), value) << "flag " << flag;
        ExpectBoxLines(run, c.name);
    }
}

// Dismissing a line never flashes the screen white or black.
TEST_F(Floors2To4ScriptTest, NoDismissFlashesTheScreen) {
    for (const Case& c : kCases) {
        // The callable rebuilds the whole starting state before it runs the script, so each call
        // plays the same branch however often the helper calls it. It captures by reference, the
        // current row included, and so must not be kept beyond this iteration.
        set_kit::ExpectNoFlashOnDismiss(c.name, *this, [&] {
            NewGame();
            for (int n = 0; n < ITEM_ID_COUNT; ++n) CEquipList::ownedCount[n] = 0;
            if (c.setup) c.setup(*game);
            return Run(c.number);
        });
    }
}

}  // namespace
