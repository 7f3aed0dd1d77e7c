/*
 * Drives basement events without a display and checks the lines they show against a speaker table
 * read from a text file. SetUp installs a spawn recorder and starts a new game, after which a test
 * can advance the running event with PlayUntil or hand a finished run to ExpectLines. ExpectLines
 * marks the table rows it meets, and ExpectEveryRowSeen reads those marks, so it belongs after the
 * runs of the same test. The spawn list and its hook are shared by all tests, so they are reset
 * around each one.
 */
#include "tests/events/story30_50/basement_env.h"

#include <fstream>
#include <sstream>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// Each line holds an event number, then cells of the form step:speaker/slot=portrait. A cell such
// as 20:3/0=5/1=7 gives step 20 speaker 3, with portrait 5 in slot 0 and 7 in slot 1; 20:3 alone
// leaves the portraits empty. Blank lines and those starting with # are skipped.
SpeakerTable ReadTable() {
    SpeakerTable table;
    std::ifstream in(std::string(TEST_SOURCE_DIR "/tests/events/story30_50/speakers.txt"));
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        int event = 0;
        words >> event;
        std::string cell;
        while (words >> cell) {
            std::istringstream parts(cell);
            std::string part;
            std::getline(parts, part, ':');
            const int step = std::stoi(part);
            SpeakerRow row;
            std::getline(parts, part, '/');
            row.speaker = std::stoi(part);
            while (std::getline(parts, part, '/')) {
                const std::size_t eq = part.find('=');
                row.portraits.emplace_back(std::stoi(part.substr(0, eq)), std::stoi(part.substr(eq + 1)));
            }
            // A step listed twice for one event keeps only its last cell.
            table[event][step] = row;
        }
    }
    return table;
}

// The Part's own texts (notices, barrier and vine texts) stand as they are.
bool IsSystemText(const std::string& text) {
    for (const char* start : {"謎の", "道を塞ぐ", "魔法球に", "仕掛けを", "持っていた"}) {
        if (text.rfind(start, 0) == 0) return true;
    }
    return false;
}

}  // namespace

const SpeakerTable& BasementSpeakers() {
    // The file is read on the first call only, and later calls share the same table.
    static const SpeakerTable table = ReadTable();
    return table;
}

// Static because the spawn hook is a plain function with no fixture object to reach.
std::vector<Spawn> BasementTest::spawns;

namespace {
// Records the spawn and lets the enemy factory build the unit.
CUnit* RecordSpawn(CBattle*, int slot, int id, int variant) {
    BasementTest::Record({slot, id, variant});
    return nullptr;
}
}  // namespace

void BasementTest::SetUp() {
    StoryTest::SetUp();
    spawns.clear();
    CBattle::enemyFactoryOverride = RecordSpawn;
    Fresh(40);
}

void BasementTest::TearDown() {
    CBattle::enemyFactoryOverride = nullptr;
    StoryTest::TearDown();
}

void BasementTest::Fresh(int floor) {
    NewGame();
    // These counts are static members of CEquipList rather than part of the game object, so they
    // are zeroed one by one.
    for (int n = 0; n < ITEM_ID_COUNT; ++n) {
        CEquipList::ownedCount[n] = 0;
        CEquipList::everObtained[n] = 0;
    }
    CParty& party = *game->party;
    // Roster numbers run one ahead of slots: slot 0 holds character 1 at level 300, slot 3
    // character 4 at level 303.
    for (int slot = 0; slot < 4; ++slot) {
        party.joined[slot + 1] = 1;
        party.formation[slot] = slot + 1;
        party.entryFormation[slot] = slot + 1;
        party.characters[slot + 1]->level = 300 + slot;
    }
    party.totalExp = 4321;
    party.hardMode = 0;
    game->dungeon->Floor = floor;
    game->dungeon->PosX = -1;  // off the map: the backdrop is the dimmed screen
    game->system->scene = SCENE_DUNGEON;
}

// An event already at the step returns true without running a frame. When the event ends, the
// function returns at once, so the saved pointer is not read again afterwards.
bool BasementTest::PlayUntil(int step, int limit) {
    CEvent* e = game->eventList->currentEvent;
    for (int f = 0; f < limit && e != nullptr && e->step != step; ++f) {
        if (game->system->scene == SCENE_BATTLE) {
            // The battle is dropped and the scene set back by hand, so the script resumes on the
            // next pass; this pass still counts towards the limit.
            game->battle->Reset();
            game->system->scene = SCENE_EVENT;
            continue;
        }
        if (EventFrame(f % 2 ? 0 : PAD_BUTTON1) != EventResult::EVENT_CONTINUE) return false;
    }
    return e != nullptr && e->step == step;
}

void BasementTest::ExpectLines(int number, const ScriptRun& run) {
    const auto rows = BasementSpeakers().find(number);
    for (const ShownLine& line : run.lines) {
        SCOPED_TRACE(::testing::Message() << number << " step " << line.step);
        EXPECT_TRUE(IsFullWidthDialogue(line.text) || IsSystemText(line.text));
        if (!IsSystemText(line.text)) ExpectFitsTheBox(line.text, "");
        EXPECT_LT(line.text.size(), 1000u);
        ExpectNoRetiredName(line.text, "");
        if (rows == BasementSpeakers().end()) {
            // Non-fatal, so the remaining lines of the run are still checked and reported.
            ADD_FAILURE() << "no speaker row";
            continue;
        }
        const auto it = rows->second.find(line.step);
        if (it == rows->second.end()) {
            ADD_FAILURE() << "the step has no speaker row";
            continue;
        }
        // Marked before the speaker is compared, so a wrong speaker is not reported a second time
        // as an unseen row.
        seen_[number][line.step] = true;
        EXPECT_EQ(line.speaker, it->second.speaker);
        // Only the slots listed in the row are compared; a portrait in another slot goes
        // unchecked.
        for (auto [slot, id] : it->second.portraits) EXPECT_EQ(line.portraits[slot], id) << "slot " << slot;
    }
}

// Walks the whole table, so a test calling this must have passed runs of every listed event to
// ExpectLines.
void BasementTest::ExpectEveryRowSeen() const {
    for (const auto& [number, steps] : BasementSpeakers()) {
        for (const auto& [step, row] : steps) {
            const auto it = seen_.find(number);
            EXPECT_TRUE(it != seen_.end() && it->second.count(step) != 0)
                << number << " never showed the line of step " << step;
        }
    }
}
