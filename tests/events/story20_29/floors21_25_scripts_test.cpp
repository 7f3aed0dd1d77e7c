// Every script of floors 21-25 played to its end: the speakers and
// portraits of every line against the line table, the flags, items,
// recruits, counters and battles it writes, and the form of every line;
// then the frames on which steps take the key or go on by themselves.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

using Flags = std::vector<std::pair<int, int>>;

// One row is one playthrough in a new game. Lists left off the end of a row are empty, and for
// most fields that is an expectation in itself: no battle may start, nobody may join and no item
// may be owned. The counters are looser, as just the ids listed are checked.
struct Case {
    const char* name;
    int number;
    Flags before;                            // flags set before the run
    // A flag missing here must keep the value it had just before the run. The event's own flag is
    // 1 at that point, so the empty list of 2220 expects its flag to stay at 1.
    Flags after;                             // flag values after the run (no other flag changes)
    std::vector<std::vector<int>> battles;   // enemies of slots 12-16 per battle
    std::vector<int> recruits;               // roster characters joined by the run
    std::vector<int> steps;                  // steps the run passes, in order
    // Items missing here must end with a count of 0 and must not be marked as obtained.
    std::vector<std::pair<int, int>> owned;  // item owned counts after the run
    std::vector<std::pair<int, int>> counters;  // per-enemy counters after the run
};

// The five entries stand for slots 12 to 16, so index 1 is slot 13: Boss13(9412) expects 9412 in
// slot 13 and the four slots around it empty.
std::vector<int> Boss13(int id) { return {0, id, 0, 0, 0}; }

const Flags kOtherPillarsDone = {{2111, 2}, {2112, 2}, {2113, 2}};

// Branches are chosen by counting flags at 2. A pillar opens at step 10 with no other pillar at 2,
// at 500 with one or two, and at 1000 with three; a flag at 1 does not count, as "pillars set
// back" shows. Heads branch by how many of the others still stand: 2510 goes to 710 + 100 for
// each, so three left gives 1010, while 2511 counts from 730 and 2512 from 450.
const Case kCases[] = {
    // Floor 21.
    {"first pillar", 2110, {}, {{2110, 2}}, {}, {}, {0, 10, 160, 170, 180, 200, 210, 220, 340, 350}},
    {"second pillar", 2111, {{2113, 2}}, {{2111, 2}}, {}, {}, {0, 500, 510, 520, 530, 540}},
    {"third pillar", 2112, {{2110, 2}, {2113, 2}}, {{2112, 2}}, {}, {}, {0, 500, 530, 540}},
    {"last pillar", 2113, {{2110, 2}, {2111, 2}, {2112, 2}}, {{2113, 2}}, {}, {},
     {0, 1000, 1010, 1020, 1030, 1080, 1090, 1100, 1230, 1240}},
    {"pillars set back", 2112, {{2110, 1}, {2111, 1}, {2113, 1}}, {{2112, 2}}, {}, {}, {0, 10, 340, 350}},
    {"2115", 2115, {}, {{2115, 2}}, {}, {}, {60, 70, 80, 90, 100}},
    {"2116", 2116, {}, {{2116, 2}, {2212, 1}}, {}, {}, {20, 30, 40, 50, 170, 180}, {{908, 1}}},
    {"2117", 2117, {}, {{2117, 2}, {2411, 1}}, {}, {}, {10, 40, 180, 190}},
    {"2123", 2123, {}, {{2123, 2}, {64, 1}}, {}, {}, {80, 90, 91, 100, 220, 221, 230, 280, 290, 300, 310, 440, 450},
     {{909, 1}}},
    {"2124", 2124, {}, {{2124, 2}, {2213, 1}}, {}, {}, {10, 300, 310}},
    // Floor 22.
    {"2210", 2210, {}, {{2210, 2}, {2312, 1}}, {}, {}, {30, 40, 50, 60, 100, 110}, {{901, 1}}},
    {"2212", 2212, {}, {{2212, 2}}, {}, {54}, {290, 300, 310, 320, 440, 450}},
    {"2213", 2213, {}, {{2213, 2}, {68, 1}, {2220, 1}}, {Boss13(9412)}, {},
     {280, 290, 300, 310, 350, 360, 370, 450, 460, 470, 490, 500, 510, 530, 540, 550, 570, 580, 590, 760, 770},
     {}, {{9412, 100}, {9413, 100}}},
    {"2215", 2215, {{2214, 1}}, {{2215, 2}, {2214, 2}}, {}, {}, {40, 50, 60, 70, 80}},
    {"2220", 2220, {}, {}, {}, {}, {0, 10, 20, 30}},
    // Floor 23.
    {"2316", 2316, {}, {{2316, 2}, {2415, 1}}, {}, {}, {10, 380, 400, 610, 620}},
    {"2312", 2312, {}, {{2312, 2}, {2410, 1}}, {}, {}, {30, 40, 50, 60, 150, 151, 160, 260, 261, 270, 290, 300},
     {{904, 1}}},
    {"2313", 2313, {}, {{2313, 2}}, {}, {}, {180, 190, 200, 210, 220, 230}, {{911, 1}}},
    {"2314", 2314, {}, {{2314, 2}}, {}, {}, {40, 50, 60, 70, 80}},
    {"2315", 2315, {}, {{2315, 2}}, {}, {},
     {320, 330, 340, 350, 360, 370, 590, 600, 610, 620, 680, 690, 700, 710, 720, 730}, {{913, 1}, {878, 1}}},
    // Floor 24.
    {"2410", 2410, {}, {{2410, 2}}, {}, {53}, {130, 140, 150, 200, 201, 210, 310, 320, 330, 340}},
    {"2411", 2411, {}, {{2411, 2}}, {}, {55}, {30, 40, 41, 50, 210, 220, 230, 240}},
    {"2412", 2412, {}, {{2412, 2}}, {}, {}, {70, 71, 80, 140, 150, 160, 170, 180, 190}, {{914, 1}}},
    {"2413", 2413, {}, {{2413, 2}}, {}, {}, {110, 111, 120, 150, 160, 170, 180, 190, 200}, {{912, 1}}},
    {"2414", 2414, {}, {{2414, 2}}, {}, {}, {140, 150, 160, 170, 180, 190}, {{910, 1}}},
    {"2415", 2415, {}, {{2415, 2}}, {}, {}, {300, 310, 320, 390, 400}},
    // Floor 25: the remaining-heads branch by the heads still standing.
    {"2510 with 4 left", 2510, {{2511, 1}, {2512, 1}, {2513, 1}, {2514, 1}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 1110, 1200}, {}, {{9420, 100}}},
    {"2510 with 3 left", 2510, {{2511, 2}, {2512, 1}, {2513, 1}, {2514, 1}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 1010, 1200}, {}, {{9420, 100}}},
    {"2510 with 2 left", 2510, {{2511, 2}, {2512, 2}, {2513, 1}, {2514, 1}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 910, 1200}, {}, {{9420, 100}}},
    {"2510 with 1 left", 2510, {{2511, 2}, {2512, 2}, {2513, 2}, {2514, 1}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 810, 1200}, {}, {{9420, 100}}},
    {"2510 with 0 left", 2510, {{2511, 2}, {2512, 2}, {2513, 2}, {2514, 2}}, {{2510, 2}}, {Boss13(9420)}, {}, {610, 710, 1200}, {}, {{9420, 100}}},
    {"2511 with 4 left", 2511, {{2510, 1}, {2512, 1}, {2513, 1}, {2514, 1}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 1130, 1200}, {}, {{9421, 100}}},
    {"2511 with 3 left", 2511, {{2510, 2}, {2512, 1}, {2513, 1}, {2514, 1}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 1030, 1200}, {}, {{9421, 100}}},
    {"2511 with 2 left", 2511, {{2510, 2}, {2512, 2}, {2513, 1}, {2514, 1}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 930, 1200}, {}, {{9421, 100}}},
    {"2511 with 1 left", 2511, {{2510, 2}, {2512, 2}, {2513, 2}, {2514, 1}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 830, 1200}, {}, {{9421, 100}}},
    {"2511 with 0 left", 2511, {{2510, 2}, {2512, 2}, {2513, 2}, {2514, 2}}, {{2511, 2}}, {Boss13(9421)}, {}, {630, 730, 1200}, {}, {{9421, 100}}},
    {"2512 with 4 left", 2512, {{2510, 1}, {2511, 1}, {2513, 1}, {2514, 1}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 850, 900, 910}, {}, {{9422, 100}}},
    {"2512 with 3 left", 2512, {{2510, 2}, {2511, 1}, {2513, 1}, {2514, 1}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 750, 900, 910}, {}, {{9422, 100}}},
    {"2512 with 2 left", 2512, {{2510, 2}, {2511, 2}, {2513, 1}, {2514, 1}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 650, 900, 910}, {}, {{9422, 100}}},
    {"2512 with 1 left", 2512, {{2510, 2}, {2511, 2}, {2513, 2}, {2514, 1}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 550, 900, 910}, {}, {{9422, 100}}},
    {"2512 with 0 left", 2512, {{2510, 2}, {2511, 2}, {2513, 2}, {2514, 2}}, {{2512, 2}}, {Boss13(9422)}, {}, {350, 450, 900, 910}, {}, {{9422, 100}}},
    {"2513", 2513, {}, {{2513, 2}, {2610, 1}}, {Boss13(9423)}, {}, {70, 80, 220, 230, 240, 270, 280, 310, 320, 350, 360, 370, 380, 390, 400, 430, 440, 480, 510, 530, 570, 580, 660, 661, 670, 810, 820}, {}, {{9423, 100}}},
    {"2513 with the others beaten", 2513, {{2510, 2}, {2511, 2}, {2512, 2}, {2514, 2}}, {{2513, 2}, {2610, 1}}, {Boss13(9423)}, {}, {810, 820}, {}, {{9423, 100}}},
};

// The roster's short names and the parts of its full names.
std::set<std::string> RosterNames() {
    // Full names are cut at the middle dot so that each part counts as a name alone. A set makes
    // it harmless when a short name equals one of the parts.
    std::set<std::string> names;
    for (int n = 1; n <= 56; ++n) {
        const CharacterIdentity* id = GetCharacterIdentity(n);
        // Numbers in 1 to 56 without an identity are passed over, so gaps in the table are
        // allowed.
        if (id == nullptr) continue;
        names.insert(id->shortName);
        const std::string full = id->fullName;
        const std::string dot = "・";
        // `from` is the start of the part being read. It moves on by dot.size() and not by 1,
        // because the dot takes more than one byte.
        std::size_t from = 0;
        for (std::size_t at; (at = full.find(dot, from)) != std::string::npos; from = at + dot.size()) {
            names.insert(full.substr(from, at - from));
        }
        // The loop adds just the parts that end in a dot. This adds the one after the last dot, or
        // the whole name when there is no dot.
        names.insert(full.substr(from));
    }
    return names;
}

// Every word in katakana (two characters or more) a line speaks is a name
// of the roster: the dialogue names its people as the tables do.
void ExpectRosterNames(const ScriptRun& run, const char* name) {
    // Built on the first call and reused for later scripts, since the names are the same for each
    // of them.
    static const std::set<std::string> names = RosterNames();
    for (const ShownLine& line : run.lines) {
        const std::string& t = line.text;
        std::string word;
        int length = 0;
        // Ends the word collected so far. A single katakana character is dropped unchecked, and
        // the word and its length are cleared even then, so that nothing runs over into the next
        // word.
        const auto flush = [&] {
            if (length >= 2) {
                EXPECT_EQ(names.count(word), 1u) << name << " step " << line.step << " names " << word;
            }
            word.clear();
            length = 0;
        };
        // The text is walked as Shift-JIS: '@' takes one byte and anything else is taken as a
        // two-byte character. A single-byte character other than '@' would shift the pairing for
        // the rest of the line. The bound i + 1 < size keeps the read of the trail byte inside the
        // string.
        for (std::size_t i = 0; i + 1 < t.size(); i += t[i] == '@' ? 1 : 2) {
            // The bytes are made unsigned because plain char may be signed, and a byte such as
            // 0x83 would then be negative and match none of the ranges.
            const unsigned char lead = static_cast<unsigned char>(t[i]);
            const unsigned char trail = static_cast<unsigned char>(t[i + 1]);
            // Lead 0x83 with trails 0x40 to 0x96 is full-width katakana, and 0x81 0x5B is the long
            // vowel mark, which belongs inside a word. The middle dot is not included, so a full
            // name spoken with a dot is checked part by part, which is how RosterNames stores it.
            const bool kana = (lead == 0x83 && trail >= 0x40 && trail <= 0x96) || (lead == 0x81 && trail == 0x5B);
            if (t[i] == '@' || !kana) {
                flush();
                continue;
            }
            word += t.substr(i, 2);
            ++length;
        }
        // A word that runs up to the end of the line has no following character to end it, so it
        // is checked here.
        flush();
    }
}

// The events whose lines another event's rows give.
int LineRowsOf(int number) { return number >= 2110 && number <= 2113 ? 2110 : number; }

// The tests loop over many events inside one test body, so SetUp alone is not enough: they call
// Fresh again for each row to keep flags, items and levels of one event out of the next.
class Floors21To25ScriptTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Fresh();
    }
    void Fresh() {
        NewGame();
        // The item counts are static arrays of CEquipList and not part of a party or game object,
        // so they are cleared by hand.
        for (int n = 0; n < ITEM_ID_COUNT; ++n) {
            CEquipList::ownedCount[n] = 0;
            CEquipList::everObtained[n] = 0;
        }
        CParty& party = *game->party;
        // Characters 1 to 4 fill slots 0 to 3 with levels 200 to 203. The highest level, 203, lies
        // below the limits in the hard mode test, which can therefore decide the outcome by
        // raising character 1 alone.
        for (int slot = 0; slot < 4; ++slot) {
            party.joined[slot + 1] = 1;
            party.formation[slot] = slot + 1;
            party.entryFormation[slot] = slot + 1;
            party.characters[slot + 1]->level = 200 + slot;
        }
        // An easily recognised amount: the script test expects a new recruit to come in with
        // exactly this EXP.
        party.totalExp = 4321;
        party.hardMode = 0;
        game->dungeon->Floor = 21;
        game->dungeon->PosX = -1;  // off the map: the backdrop is the dimmed screen
    }
    // Starts an event and, after its first frame's loads, enters the step.
    void StartAt(int number, int step) {
        Start(number);
        EventFrame(0);
        // The jump passes over the steps in between, so portraits and messages they would have put
        // up are missing. A test that depends on them has to set them itself, as the scene cut
        // test does.
        GoToStep(*game->eventList->currentEvent, step);
    }
    // Frames of the current step with KEY_DECIDE pressed anew on every
    // other frame (so a press falls on `pressFrame`): the step frame on
    // which the step was left (0: not within the limit).
    int FrameLeaving(int pressFrame, int limit) {
        CEvent& e = *game->eventList->currentEvent;
        // Kept from before the first frame, since leaving the step is noticed by e.step differing
        // from it after a frame.
        const int step = e.step;
        for (int f = 1; f <= limit; ++f) {
            // Presses fall on the frames with the same parity as pressFrame: 78 gives 2, 4 and so
            // on up to 78, while 79 gives the odd frames. The frame without a key between two
            // presses makes each one a new press and not a held key. Past pressFrame the
            // difference is negative, but the comparison with 0 still holds.
            EventFrame((pressFrame - f) % 2 == 0 ? PAD_BUTTON1 : 0);
            if (e.step != step) return f;
        }
        // Frames are counted from 1, so 0 cannot be mistaken for a real frame.
        return 0;
    }
};

TEST_F(Floors21To25ScriptTest, EachScriptPlaysItsLinesAndWritesItsFlagsRecruitsItemsAndBattles) {
    const LineTable table = ReadLineTable("tests/events/story20_29/speakers.txt", 2100, 2599);
    // Collects, per event number in the table, the steps whose line some case has shown. It lives
    // outside the loop because the check at the end needs all cases together.
    std::map<int, std::set<int>> seen;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CParty& party = *game->party;
        Flag(c.number) = 1;
        // Written after the event's own flag and before the snapshot below, so these values are
        // the ones that unlisted flags are compared with.
        for (auto [flag, value] : c.before) Flag(flag) = value;
        std::vector<int> joinedBefore(party.joined, party.joined + 100);
        std::vector<int> flagsBefore(game->eventList->flags, game->eventList->flags + EVENT_FLAG_COUNT);
        const ScriptRun run = Run(c.number);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        // Values listed in the case take precedence, and any flag not found here falls back to its
        // snapshot. A stray write to an unrelated flag therefore fails the case.
        std::map<int, int> expected(c.after.begin(), c.after.end());
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) {
            auto it = expected.find(n);
            EXPECT_EQ(Flag(n), it != expected.end() ? it->second : flagsBefore[n]) << "flag " << n;
        }
        EXPECT_EQ(run.battles, c.battles);
        // Counting starts at 1 because 0 marks an empty slot and is no character. Those not listed
        // as recruits must be unchanged, so an unexpected recruit fails too.
        for (int n = 1; n < 100; ++n) {
            const bool recruited = std::find(c.recruits.begin(), c.recruits.end(), n) != c.recruits.end();
            EXPECT_EQ(party.joined[n], recruited ? 1 : joinedBefore[n]) << "roster " << n;
            // EXP and skill points are compared just for someone who joined in this run: the EXP
            // is the party's total of 4321 from Fresh, and the skill points are 3.
            if (recruited && joinedBefore[n] == 0) {
                EXPECT_EQ(party.characters[n]->exp, 4321) << n;
                EXPECT_EQ(party.characters[n]->skillPoints, 3) << n;
            }
        }
        for (int item = 0; item < ITEM_ID_COUNT; ++item) {
            int count = 0;
            // Looks the item up in the short list and leaves the count at 0 if it is not there.
            // For 2315, item 878 gives 1 and an unlisted item gives 0.
            for (auto [id, n] : c.owned) count = id == item ? n : count;
            EXPECT_EQ(CEquipList::ownedCount[item], count) << "item " << item;
            EXPECT_EQ(CEquipList::everObtained[item], count > 0 ? 1 : 0) << "item " << item;
        }
        for (auto [id, value] : c.counters) EXPECT_EQ(party.enemyDefeats[id], value) << "counter of " << id;
        EXPECT_TRUE(VisitsInOrder(run, c.steps));
        ExpectDialogueForm(run, c.name);
        ExpectRosterNames(run, c.name);
        // The four pillars look up the rows of 2110, so their cases together have to cover that
        // one set of lines.
        auto rows = table.find(LineRowsOf(c.number));
        if (rows == table.end()) {
            // An event the table does not know must stay silent. There is nothing to compare its
            // lines with, so the case ends here.
            EXPECT_TRUE(run.lines.empty()) << "no line row";
            continue;
        }
        for (const ShownLine& line : run.lines) {
            // A line without a row is recorded as a failure but does not stop the loop, so the
            // remaining lines of the script are still compared.
            auto it = rows->second.find(line.step);
            if (it == rows->second.end()) {
                ADD_FAILURE() << "step " << line.step << " has no line row";
                continue;
            }
            // Filed under the number of the rows and not of the event, so a line shown by 2113
            // counts for 2110.
            seen[rows->first].insert(line.step);
            EXPECT_EQ(line.speaker, it->second.speaker) << "step " << line.step;
            // Just the slots named in the row are compared; portraits in other slots are left
            // open.
            for (auto [slot, id] : it->second.portraits) {
                EXPECT_EQ(line.portraits[slot], id) << "step " << line.step << " slot " << slot;
            }
        }
    }
    // The check in the other direction: each row of the table must have been shown by some case.
    // This is why the branches by pillars and heads each need a case of their own, and why a new
    // row in the table needs a case that reaches it. A number never seen yields an empty set and
    // fails as well.
    for (const auto& [number, steps] : table) {
        for (const auto& [step, row] : steps) {
            EXPECT_TRUE(seen[number].count(step)) << number << " never showed the line of step " << step;
        }
    }
}

// The steps that take KEY_DECIDE only from a later frame, and those that go
// on by themselves whatever the keys.
TEST_F(Floors21To25ScriptTest, StepsTakeTheKeyFromTheirFrameOrGoOnByThemselves) {
    // `leaves` serves both as the frame on which a press is aimed and as the frame on which the
    // step must end.
    struct Row {
        const char* name;
        int number;
        Flags before;
        int step;
        int leaves;   // the step frame it is left on
        bool byItself;  // presses on every other frame before do nothing either way
    };
    // For a step that waits for the key, 78 means that the presses on frames 2 to 76 are ignored
    // and the one on 78 is taken. For a step that runs by itself, 600 means that it ends on frame
    // 600 whether or not a key falls there.
    const Row rows[] = {
        {"pillar flash 170", 2110, {}, 170, 78, false},
        {"pillar flash 210", 2110, {}, 210, 600, true},
        {"pillar flash 520", 2111, {{2110, 2}}, 520, 368, false},
        {"pillar flash 1020", 2113, kOtherPillarsDone, 1020, 368, false},
        {"pillar flash 1090", 2113, kOtherPillarsDone, 1090, 128, false},
        {"2115 flash", 2115, {}, 70, 120, true},
        {"2115 strip out", 2115, {}, 90, 10, true},
        {"2116 first line", 2116, {}, 10, 28, false},
        {"2116 strip out", 2116, {}, 40, 10, true},
        {"2117 first line", 2117, {}, 10, 38, false},
        {"2117 watcher", 2117, {}, 40, 68, false},
        {"2123 strip out", 2123, {}, 300, 10, true},
        {"2124 first line", 2124, {}, 10, 48, false},
        {"2210 first line", 2210, {}, 10, 28, false},
        {"2210 strip out", 2210, {}, 50, 10, true},
        {"2212 first words", 2212, {}, 30, 38, false},
        {"2212 banner in", 2212, {}, 300, 120, false},
        {"2212 banner out", 2212, {}, 310, 80, true},
        {"2213 first line", 2213, {}, 10, 48, false},
        {"2213 the guardian", 2213, {}, 30, 98, false},
        {"2213 after the battle", 2213, {}, 300, 128, false},
        {"2213 purple rising", 2213, {}, 360, 60, true},
        {"2213 purple further", 2213, {}, 460, 60, true},
        {"2213 purple flood", 2213, {}, 500, 200, true},
        {"2213 white over black", 2213, {}, 540, 80, true},
        {"2213 slow white", 2213, {}, 580, 480, true},
        {"2213 after the light", 2213, {}, 590, 98, false},
        {"2213 the guardian again", 2213, {}, 630, 98, false},
        {"2213 the guardian gone", 2213, {}, 690, 68, false},
        {"2215 glow", 2215, {}, 50, 120, true},
        {"2215 strip out", 2215, {}, 70, 10, true},
        {"2220 line", 2220, {}, 10, 28, false},
        {"2220 dark", 2220, {}, 20, 60, true},
        {"2316 first line", 2316, {}, 10, 48, false},
        {"2312 first line", 2312, {}, 10, 28, false},
        {"2312 strip out", 2312, {}, 50, 10, true},
        {"2313 first line", 2313, {}, 10, 48, false},
        {"2313 red flash", 2313, {}, 190, 150, true},
        {"2313 strip out", 2313, {}, 220, 10, true},
        {"2314 white flash", 2314, {}, 50, 120, true},
        {"2314 strip out", 2314, {}, 70, 10, true},
        {"2315 first line", 2315, {}, 10, 48, false},
        {"2315 five colours", 2315, {}, 330, 200, true},
        {"2315 gold", 2315, {}, 360, 260, true},
        {"2315 strip out", 2315, {}, 700, 10, true},
        {"2315 licence in", 2315, {}, 710, 120, false},
        {"2315 licence out", 2315, {}, 720, 10, true},
        {"2410 first line", 2410, {}, 10, 98, false},
        {"2410 scene cut", 2410, {}, 140, 240, true},
        {"2410 banner in", 2410, {}, 320, 120, false},
        {"2410 banner out", 2410, {}, 330, 80, true},
        {"2411 first line", 2411, {}, 10, 68, false},
        {"2411 banner in", 2411, {}, 220, 120, false},
        {"2412 first line", 2412, {}, 10, 48, false},
        {"2412 water flash", 2412, {}, 150, 150, true},
        {"2412 strip out", 2412, {}, 180, 10, true},
        {"2413 earth flash", 2413, {}, 160, 150, true},
        {"2414 wood flash", 2414, {}, 150, 150, true},
        {"2415 first line", 2415, {}, 10, 48, false},
        {"2415 the tavern keeper", 2415, {}, 310, 168, false},
        {"2510 first line", 2510, {}, 10, 48, false},
        {"2510 reveal", 2510, {}, 200, 420, true},
        {"2510 announcement in", 2510, {}, 370, 90, false},
        {"2510 announcement out", 2510, {}, 371, 10, true},
        {"2510 after the battle", 2510, {}, 390, 120, true},
        {"2510 first line after", 2510, {}, 400, 48, false},
        {"2510 the watcher leaves", 2510, {}, 540, 68, false},
        {"2511 reveal", 2511, {}, 81, 420, true},
        {"2511 white glow", 2511, {}, 230, 120, true},
        {"2511 announcement in", 2511, {}, 300, 90, false},
        {"2511 first line after", 2511, {}, 340, 68, false},
        {"2511 the mimic", 2511, {}, 540, 108, false},
        {"2512 earth glow", 2512, {}, 50, 60, true},
        {"2512 reveal", 2512, {}, 80, 420, true},
        {"2512 earth glow further", 2512, {}, 130, 60, true},
        {"2512 white glow", 2512, {}, 150, 60, true},
        {"2512 first line after", 2512, {}, 240, 68, false},
        {"2513 reveal", 2513, {}, 70, 420, true},
        {"2513 white glow", 2513, {}, 230, 60, true},
        {"2513 gold glow", 2513, {}, 270, 60, true},
        {"2513 full white", 2513, {}, 310, 90, true},
        {"2513 announcement in", 2513, {}, 350, 90, false},
        {"2513 picture back", 2513, {}, 390, 120, true},
        {"2513 the head speaks", 2513, {}, 400, 68, false},
        {"2513 white flash", 2513, {}, 430, 300, true},
        {"2513 after the light", 2513, {}, 480, 188, false},
        {"2513 five elements", 2513, {}, 570, 630, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fresh();
        Flag(r.number) = 1;
        for (auto [flag, value] : r.before) Flag(flag) = value;
        // The flags are set before the event starts, because its first frame already runs inside
        // StartAt.
        StartAt(r.number, r.step);
        // A press on every other frame, one of them on the frame named.
        EXPECT_EQ(FrameLeaving(r.leaves, 2000), r.leaves);
        if (!r.byItself) continue;
        StartAt(r.number, r.step);
        // Aiming one frame later flips the parity: with 600, the presses now fall on odd frames
        // such as 599, and frame 600 has no key. Leaving on 600 again shows that neither press
        // caused it.
        EXPECT_EQ(FrameLeaving(r.leaves + 1, 2000), r.leaves);
    }
}

TEST_F(Floors21To25ScriptTest, SpecialItemsAreSetToOneWhateverWasOwned) {
    // 2315 is listed twice because it gives two items, and each run starts with five of just one
    // of them.
    for (auto [number, item] : {std::pair{2116, 908}, {2123, 909}, {2210, 901}, {2312, 904}, {2313, 911},
                                {2315, 913}, {2315, 878}, {2412, 914},
                                {2413, 912}, {2414, 910}}) {
        SCOPED_TRACE(number);
        Fresh();
        // Starting from 5 tells setting from adding: adding one would end at 6, and leaving the
        // count alone would keep 5.
        CEquipList::ownedCount[item] = 5;
        Flag(number) = 1;
        EXPECT_EQ(Run(number).result, EventResult::EVENT_DONE);
        EXPECT_EQ(CEquipList::ownedCount[item], 1);
        EXPECT_EQ(CEquipList::everObtained[item], 1);
    }
}

// A recruit who has joined already keeps the EXP and skill points she has.
TEST_F(Floors21To25ScriptTest, ARecruitWhoHasJoinedKeepsHerRecord) {
    for (auto [number, roster] : {std::pair{2212, 54}, {2410, 53}, {2411, 55}}) {
        SCOPED_TRACE(roster);
        Fresh();
        CParty& party = *game->party;
        party.joined[roster] = 1;
        // 77 and 9 differ from the 4321 and 3 a new recruit gets, so overwriting either value
        // would show.
        party.characters[roster]->exp = 77;
        party.characters[roster]->skillPoints = 9;
        Flag(number) = 1;
        EXPECT_EQ(Run(number).result, EventResult::EVENT_DONE);
        EXPECT_EQ(Flag(number), 2);
        EXPECT_EQ(party.joined[roster], 1);
        EXPECT_EQ(party.characters[roster]->exp, 77);
        EXPECT_EQ(party.characters[roster]->skillPoints, 9);
    }
}

// The scene cut of 2410 hides the message box from its frame 120 on and
// keeps the portraits; the next step's line brings the box back.
TEST_F(Floors21To25ScriptTest, TheSceneCutHidesTheBoxButKeepsThePortraits) {
    Flag(2410) = 1;
    StartAt(2410, 130);
    CEvent& e = *game->eventList->currentEvent;
    // The jump to step 130 skipped the lines before it, so a portrait and a message are put up by
    // hand. Without them there would be nothing for the cut to keep or to hide.
    e.SetPortrait(10, 1);
    e.SetMessage("テスト", 1);
    GoToStep(e, 140);
    // Runs frames 1 to 119 of the step, so the single frame after the check is the 120th, the one
    // that hides the box.
    for (int f = 1; f < 120; ++f) EventFrame(0);
    EXPECT_EQ(e.messageShown, 1);
    EventFrame(0);
    EXPECT_EQ(e.messageShown, 0);
    EXPECT_EQ(e.portraits[10].portraitId, 1);
    while (e.step == 140) EventFrame(0);
    // The box is still hidden at the end of the frame that leaves step 140. It takes the first
    // frame of step 150 to show it again.
    EXPECT_EQ(e.messageShown, 0);
    EventFrame(0);
    EXPECT_EQ(e.step, 150);
    EXPECT_EQ(e.messageShown, 1);
    EXPECT_EQ(e.speaker, 53);
}

// The heads' battles: the head alone in slot 13 with its music and kind;
// after the victory its counter reads exactly 100.
TEST_F(Floors21To25ScriptTest, EachHeadFightsAloneAndItsCounterBecomesAHundred) {
    for (auto [number, enemy] : {std::pair{2510, 9420}, {2511, 9421}, {2512, 9422}, {2513, 9423}}) {
        SCOPED_TRACE(number);
        Fresh();
        // A start of 7 shows that the counter is set and not raised: adding 1 would give 8 and
        // adding 100 would give 107.
        game->party->enemyDefeats[enemy] = 7;
        Flag(number) = 1;
        Start(number);
        // Presses the key on odd frames until the event hands over to the battle. The frame limit
        // ends the loop if that never happens, and the assertion after it then stops the test.
        for (int f = 0; f < 20000 && game->system->scene == SCENE_EVENT; ++f) EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        CBattle& b = *game->battle;
        EXPECT_EQ(b.kind, BATTLE_KIND_BOSS);
        EXPECT_EQ(b.battleBgm, 240);
        // rematchSlots is read by slot number, so 13 is the head and 12, 14, 15 and 16 must be 0.
        for (int slot = 12; slot < 17; ++slot) EXPECT_EQ(b.rematchSlots[slot], slot == 13 ? enemy : 0) << slot;
        // The battle is not fought: it is reset and the scene is set back to the event, from where
        // Play carries the script on to its end.
        b.Reset();
        game->system->scene = SCENE_EVENT;
        EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
        EXPECT_EQ(game->party->enemyDefeats[enemy], 100);
    }
}

// Every picture an event loads on its first frame is there.
TEST_F(Floors21To25ScriptTest, EveryPictureAnEventLoadsIsThere) {
    for (int number : {2110, 2115, 2116, 2117, 2123, 2124, 2210, 2212, 2213, 2214, 2215, 2216, 2220, 2312, 2313,
                       2314, 2315, 2316, 2410, 2411, 2412, 2413, 2414, 2415, 2510, 2511, 2512, 2513}) {
        SCOPED_TRACE(number);
        Fresh();
        Flag(number) = 1;
        Start(number);
        EventFrame(0);
        const CEvent& e = *game->eventList->currentEvent;
        int loaded = 0;
        // A handle of 0 is accepted and not counted, a handle above 0 counts as one picture, and
        // -1 fails the test.
        for (int handle : e.imageHandles) {
            EXPECT_NE(handle, -1);
            loaded += handle > 0;
        }
        // The two message box images are held outside imageHandles, so the loop above does not
        // cover them.
        EXPECT_GT(e.boxBaseImage, 0);
        EXPECT_GT(e.boxFrameImage, 0);
        if (number >= 2510) {
            // The count is fixed for the heads alone: three pictures for 2510 and four for each of
            // the other three.
            EXPECT_EQ(loaded, number == 2510 ? 3 : 4);
        }
    }
}

// In hard mode a head or the door's guardian does not start while the
// party's highest level is above the level its marker shows.
TEST_F(Floors21To25ScriptTest, HardModeGatesTheBattleEventsByTheirLevel) {
    struct Row {
        int floor, number, x, y, level;
    };
    // The level is the highest one still let in. For 2213, a party at 225 starts the event and one
    // at 226 gets the message.
    const Row rows[] = {{22, 2213, 60, 60, 225}, {25, 2510, 65, 30, 270}, {25, 2513, 33, 97, 280}};
    CDungeon& d = *game->dungeon;
    CEventList& list = *game->eventList;
    for (const Row& r : rows) {
        for (int over : {0, 1}) {
            SCOPED_TRACE(testing::Message() << r.number << " over " << over);
            Fresh();
            game->party->hardMode = 1;
            // The other three members stay at 202 at least and 203 at most, wait below each limit,
            // and so character 1 is the highest of the party.
            game->party->characters[1]->level = r.level + over;
            Flag(r.number) = 1;
            // Fresh leaves the party off the map on floor 21, so floor, events, scene, state and
            // position are all put in place before CheckCell looks at the cell.
            d.Floor = r.floor;
            d.SetupFloor(r.floor);
            list.SetupFloorEvents(r.floor);
            game->system->scene = SCENE_DUNGEON;
            d.state = DUNGEON_IDLE;
            d.PosX = r.x;
            d.PosY = r.y;
            d.CheckCell();
            if (over == 1) {
                EXPECT_EQ(d.state, DUNGEON_GATE_MESSAGE);
                EXPECT_NE(game->system->scene, SCENE_EVENT);
            } else {
                // A fatal check, because the next line reads the current event, which is there
                // only if the event has started.
                ASSERT_EQ(game->system->scene, SCENE_EVENT);
                EXPECT_EQ(list.currentEvent->number, r.number);
            }
            // The flag stays at 1 in both cases: a refusal does not use the event up, and an event
            // that has just started has not finished yet.
            EXPECT_EQ(Flag(r.number), 1);
        }
    }
}

// Floor 22: the levers swap the two sets, the orb lifts the boss's seal for
// good, and until the town has run its event the way up turns the party back.
TEST_F(Floors21To25ScriptTest, FloorTwentyTwoLeversSealAndWayUp) {
    CDungeon& d = *game->dungeon;
    CEventList& list = *game->eventList;
    list.UnlockExtraFloors();
    // Flag 2218 goes with cell (45, 51) and flag 2219 with (48, 54): a cell is blocked while its
    // flag is 1.
    EXPECT_EQ(Flag(2218), 1);
    EXPECT_EQ(Flag(2219), 0);
    d.Floor = 22;
    d.SetupFloor(22);
    list.SetupFloorEvents(22);
    // Set A closed, set B open; each lever use swaps them.
    EXPECT_EQ(d.IsBlockedByEvent(45, 51), 1);
    EXPECT_EQ(d.IsBlockedByEvent(48, 54), 0);
    // Two uses show a swap and not a one-way switch: the first turns 1 and 0 into 0 and 1, and the
    // second brings the starting state back.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        EXPECT_EQ(Run(2216, {}, 48, 51).result, EventResult::EVENT_DONE);
        EXPECT_EQ(Flag(2218), use == 0 ? 0 : 1);
        EXPECT_EQ(Flag(2219), use == 0 ? 1 : 0);
        EXPECT_EQ(d.IsBlockedByEvent(45, 51), use == 0 ? 0 : 1);
        EXPECT_EQ(d.IsBlockedByEvent(48, 54), use == 0 ? 1 : 0);
    }
    // Each seal shows its one notice and changes nothing; a marker ends at once.
    for (int seal : {2214, 2218, 2219}) {
        SCOPED_TRACE(seal);
        // A copy of all flags from before the notice, so that a change to any of them is caught
        // and not just one to the seal's own flag.
        const std::vector<int> flagsBefore(list.flags, list.flags + EVENT_FLAG_COUNT);
        const ScriptRun run = Run(seal);
        // Fatal, because the checks below read the first line and need it to exist.
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.lines[0].speaker, 0);
        EXPECT_EQ(run.lines[0].text, "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。");
        EXPECT_EQ(std::vector<int>(list.flags, list.flags + EVENT_FLAG_COUNT), flagsBefore);
    }
    EXPECT_EQ(Run(2217).frames, 1);
    // The boss's seal until the orb.
    EXPECT_EQ(d.IsBlockedByEvent(60, 63), 1);
    // In kCases this event takes flag 2214 from 1 to 2. Here the same run is seen from the map,
    // where cell (60, 63) opens.
    Run(2215);
    EXPECT_EQ(d.IsBlockedByEvent(60, 63), 0);
    // The way up: each of the three cells sends the party one cell down
    // while flag 2220 is 1, every time; at 2 nothing starts.
    Flag(2220) = 1;
    // The 1 is tried twice to show that turning the party back does not wear off, and the 2 comes
    // last to show the way open.
    for (int value : {1, 1, 2}) {
        Flag(2220) = value;
        for (auto [x, y] : {std::pair{59, 56}, {60, 57}, {61, 56}}) {
            SCOPED_TRACE(testing::Message() << value << " " << x << "," << y);
            // Set again for each cell, because the pass before may have gone through an event and
            // moved the party.
            game->system->scene = SCENE_DUNGEON;
            d.state = DUNGEON_IDLE;
            d.PosX = x;
            d.PosY = y;
            d.CheckCell();
            if (value == 2) {
                EXPECT_NE(game->system->scene, SCENE_EVENT);
                continue;
            }
            ASSERT_EQ(game->system->scene, SCENE_EVENT);
            ASSERT_NE(list.currentEvent, nullptr);
            EXPECT_EQ(list.currentEvent->number, 2220);
            const ScriptRun run = Play();
            EXPECT_EQ(run.result, EventResult::EVENT_DONE);
            EXPECT_EQ(d.PosX, x);
            // One cell down is y + 1: from (59, 56) the party ends on (59, 57). The flag is still
            // 1 afterwards, so the next visit is turned back as well.
            EXPECT_EQ(d.PosY, y + 1);
            EXPECT_EQ(Flag(2220), 1);
        }
    }
}

}  // namespace
