// Who speaks each line and whose portrait enters with it, for every scene of
// the town and of floor 1, checked against one table (speakers.txt beside
// this file); and the names the dialogue uses, checked against the world's
// glossary (content/glossary.tsv).
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

const std::string kSourceDir = TEST_SOURCE_DIR;

// event -> step -> line of the floor 1-4 scenes (events below 500; the
// later sets check theirs with their branch setups).
using SpeakerTable = LineTable;
SpeakerTable ReadSpeakerTable() { return ReadLineTable("tests/events/town_story01_04/speakers.txt", 0, 499); }

struct GlossaryRow {
    std::string kind, name;
    int id = 0;
    std::vector<std::string> retired;  // names the texts must no longer use
};

std::vector<GlossaryRow> ReadGlossary() {
    std::vector<GlossaryRow> rows;
    std::ifstream in(kSourceDir + "/content/glossary.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::istringstream split(line);
        std::string col;
        while (std::getline(split, col, '\t')) cols.push_back(col);
        if (cols.size() < 3) continue;
        GlossaryRow row;
        row.kind = cols[0];
        row.id = cols[1].empty() ? 0 : std::stoi(cols[1]);
        row.name = cols[2];
        if (cols.size() > 3) {
            std::istringstream names(cols[3]);
            std::string name;
            while (std::getline(names, name, ',')) {
                if (!name.empty()) row.retired.push_back(name);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Every scene of the set.
const int kScenes[] = {30,  31,  32,  33,  34,  35,  37,  40,  41,  42,  43,  44,  45,  46,  47,  48,
                       49,  50,  51,  52,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  71,  100,
                       110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125,
                       127, 130, 131, 132, 133, 134, 140};

// Scenes a member speaks in that can come before she joins: until then a
// member who is there says her lines (the table gives the joined form).
struct WhileAbsent {
    int scene, member, standIn, step;  // standIn speaks the member's line of step
    int alsoJoined = 0;                // a later member joined in both runs (0: none)
};
const WhileAbsent kWhileAbsent[] = {
    {48, 6, 4, 30},
    {68, 20, 3, 240},
    {68, 30, 3, 140},
    {68, 30, 3, 510},
    {68, 30, 3, 570},
    // The shield-bearer's lines: the fortress maiden's while she is one of
    // the party, else roster 3's.
    {68, 51, 40, 40, 40},
    {68, 51, 40, 120, 40},
    {68, 51, 40, 940, 40},
    {68, 51, 3, 40},
    {68, 51, 3, 120},
    {68, 51, 3, 940},
    // The fortress maiden's, with the shield-bearer away and one of the party.
    {68, 40, 1, 320},
    {68, 40, 2, 430},
    {68, 40, 2, 640},
    {68, 40, 2, 650},
    {68, 40, 2, 710},
    {68, 40, 2, 640, 51},
    {68, 40, 2, 710, 51},
    {61, 40, 3, 20},
    {61, 40, 3, 40},
    {61, 40, 3, 50},
    {61, 40, 3, 90},
    {61, 40, 3, 120},
    {61, 40, 3, 140},
    {61, 40, 3, 140, 20},
};

bool SpokenOnlyOnceJoined(int scene) {
    for (const WhileAbsent& w : kWhileAbsent) {
        if (w.scene == scene) return true;
    }
    return false;
}

class SpeakersTest : public StoryTest {
protected:
    static constexpr int kFrameLimit = 8000;
    // The scene played as its trigger starts it; ready: the party holds
    // everything a scene may ask for, counts twelve members and has won the
    // lost sword's fight on floor 1, so the other branch of each scene plays.
    ScriptRun PlayScene(int number, bool ready) {
        NewGame();
        PastTheFirstVisits();
        CParty& party = *game->party;
        if (ready) {
            for (int id : {561, 567, 818, 819, 820, 517}) CEquipList::ownedCount[id] = 1;
            CEquipList::ownedCount[13] = 3;
            party.money = 100000;
            for (int n = 1; n <= 12; ++n) party.joined[n] = 1;
            // The later members whose lines the town's late scenes give to
            // others while they are away.
            for (int n : {20, 30, 40, 51}) party.joined[n] = 1;
            Flag(111) = Flag(112) = 2;
        }
        Flag(number) = 1;
        if (number < 100) {
            game->town->facility = TOWN_SQUARE;
            Start(number);
            return Play({}, kFrameLimit);
        }
        OnFloor1();
        for (CEvent* placed : game->eventList->placedEvents) {
            if (placed != nullptr && placed->number == number) {
                Start(number, placed->cellX, placed->cellY, placed->extra);
                return Play({}, kFrameLimit);
            }
        }
        Start(number);
        return Play({}, kFrameLimit);
    }
};

TEST_F(SpeakersTest, EveryLineHasItsSpeakerAndPortraits) {
    const SpeakerTable table = ReadSpeakerTable();
    ASSERT_FALSE(table.empty());
    for (const auto& [number, steps] : table) {
        std::set<int> seen;
        for (bool ready : {false, true}) {
            const ScriptRun run = PlayScene(number, ready);
            EXPECT_NE(run.result, EventResult::EVENT_CONTINUE) << "event " << number << (ready ? " ready" : "");
            if (!ready && SpokenOnlyOnceJoined(number)) continue;
            for (const ShownLine& line : run.lines) {
                auto it = steps.find(line.step);
                if (it == steps.end()) continue;
                seen.insert(line.step);
                EXPECT_EQ(line.speaker, it->second.speaker) << "event " << number << " step " << line.step;
                for (const auto& [slot, id] : it->second.portraits) {
                    EXPECT_EQ(line.portraits[slot], id)
                        << "event " << number << " step " << line.step << " slot " << slot;
                }
            }
        }
        for (const auto& [step, row] : steps) {
            EXPECT_TRUE(seen.count(step)) << "event " << number << " never showed the line of step " << step;
        }
    }
}

TEST_F(SpeakersTest, AMemberWhoHasNotJoinedNeitherSpeaksNorShowsNorIsNamed) {
    CParty& party = *game->party;
    for (const WhileAbsent& w : kWhileAbsent) {
        SCOPED_TRACE("event " + std::to_string(w.scene) + " member " + std::to_string(w.member) + " step " +
                     std::to_string(w.step) + " with " + std::to_string(w.alsoJoined));
        for (bool joined : {false, true}) {
            NewGame();
            PastTheFirstVisits();
            const std::string name = party.characters[w.member]->shortName;
            for (int n = 1; n <= 4; ++n) party.joined[n] = 1;
            if (w.alsoJoined != 0) party.joined[w.alsoJoined] = 1;
            party.joined[w.member] = joined ? 1 : 0;
            party.deepestFloor = 2;
            Flag(w.scene) = 0;
            game->town->facility = TOWN_SQUARE;
            Start(w.scene);
            const ScriptRun run = Play({}, 8000);
            EXPECT_NE(run.result, EventResult::EVENT_CONTINUE) << joined;
            int spoken = 0, shown = 0, named = 0;
            for (const ShownLine& line : run.lines) {
                spoken += line.speaker == w.member;
                for (int id : line.portraits) shown += id == w.member;
                named += line.text.find(name) != std::string::npos;
                if (line.step == w.step) {
                    EXPECT_EQ(line.speaker, joined ? w.member : w.standIn);
                }
            }
            if (joined) {
                EXPECT_GT(spoken, 0);
                EXPECT_GT(shown, 0);
            } else {
                EXPECT_EQ(spoken, 0);
                EXPECT_EQ(shown, 0);
                EXPECT_EQ(named, 0);
            }
        }
    }
}

TEST_F(SpeakersTest, TheTablesCarryTheGlossaryNamesAndNoTextUsesARetiredOne) {
    const std::vector<GlossaryRow> glossary = ReadGlossary();
    ASSERT_FALSE(glossary.empty());
    CParty& party = *game->party;
    std::vector<std::string> retired;
    for (const GlossaryRow& row : glossary) {
        if (row.kind == "item") {
            EXPECT_EQ(SjisToUtf8(game->equipList->names[row.id]), row.name) << "item " << row.id;
        } else if (row.kind == "character") {
            ASSERT_NE(party.characters[row.id], nullptr) << row.id;
            EXPECT_EQ(SjisToUtf8(party.characters[row.id]->fullName), row.name) << "character " << row.id;
        }
        for (const std::string& name : row.retired) retired.push_back(Utf8ToSjis(name));
    }
    const SpeakerTable table = ReadSpeakerTable();
    for (int number : kScenes) {
        for (bool ready : {false, true}) {
            if (ready && !table.count(number)) continue;
            for (const ShownLine& line : PlayScene(number, ready).lines) {
                for (const std::string& name : retired) {
                    EXPECT_EQ(line.text.find(name), std::string::npos)
                        << "event " << number << " step " << line.step << " uses " << SjisToUtf8(name.c_str());
                }
            }
        }
    }
}

TEST_F(SpeakersTest, AScenesRequestNamesTheItemItTakes) {
    // The stall keeper asks for the item her scene takes, by its name, in
    // the scene the party plays before it has one (and in the hand-over).
    const struct {
        int event, item;
    } requests[] = {{116, 820}};
    for (const auto& request : requests) {
        const std::string name = game->equipList->names[request.item];
        for (bool ready : {false, true}) {
            bool named = false;
            for (const ShownLine& line : PlayScene(request.event, ready).lines) named |= line.text.find(name) != std::string::npos;
            EXPECT_TRUE(named) << "event " << request.event << (ready ? " ready" : "") << " never names item " << request.item;
        }
    }
}

// Dismissing a line never flashes the screen white or black, in either
// branch of any scene.
TEST_F(SpeakersTest, NoDismissFlashesTheScreen) {
    for (int number : kScenes) {
        for (bool ready : {false, true}) {
            const std::string name = std::to_string(number) + (ready ? " ready" : "");
            set_kit::ExpectNoFlashOnDismiss(name, *this, [&] { return PlayScene(number, ready); });
        }
    }
}

}  // namespace
