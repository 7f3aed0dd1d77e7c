/*
 * Plays the game's event scripts without a player and records what they show. StoryTest keeps one
 * set of game objects for all its tests and begins each test from a new game with the same random
 * seed. Start makes an event current, EventFrame runs one frame of it, and Play repeats EventFrame
 * with button presses it chooses, gathering steps, lines, portraits and battles in a ScriptRun.
 * The free functions at the end check the recorded texts and step order, and read the tables of
 * expected lines.
 */
#include "tests/support/story_env.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "tests/support/headless_platform.h"
#include "town/town.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform("story_test_"));

// The mean of the screen's red, green and blue, 0-255.
double ScreenBrightness() {
    int w = 0, h = 0;
    const uint32_t* p = GetImagePixels(SCREEN_BACK, &w, &h);
    // A negative result means that there were no pixels to measure, which keeps it apart from 0
    // for a black screen.
    if (p == nullptr || w <= 0 || h <= 0) return -1.0;
    uint64_t sum = 0;
    for (int i = 0; i < w * h; ++i) sum += ((p[i] >> 16) & 0xFF) + ((p[i] >> 8) & 0xFF) + (p[i] & 0xFF);
    // Each pixel adds three channels, hence the 3: one white and one black pixel sum to 765, and
    // 765 / (3 * 2) gives 127.5.
    return static_cast<double>(sum) / (3.0 * w * h);
}

// Whether the frame recorded drew a filled box over the whole screen at a
// blend value of 255 or more.
bool DrewAFullScreenBox() {
    for (const DrawCall& c : FindDrawCalls({.kind = DRAW_CALL_BOX})) {
        // One box has to cover the whole 800 by 600 area by itself; two halves drawn side by side
        // do not count.
        const bool whole = c.x1 <= 0 && c.y1 <= 0 && c.x2 >= 800 && c.y2 >= 600 && c.transparent != 0;
        if (whole && c.blendMode != BLEND_NONE && c.blendParam >= 255) return true;
    }
    return false;
}

}  // namespace

GameObjects* StoryTest::game = nullptr;

void StoryTest::SetUpTestSuite() {
    // The test framework calls this for each suite, but the objects are static and shared, so only
    // the first call builds them.
    if (game != nullptr) return;
    game = new GameObjects();
    game->effect = MakeEffectImages();
    test_support::PicturesDecodedWhenNeeded deferred;
    BuildGameObjects(*game);
}

void StoryTest::SetUp() {
    pressNotBefore.clear();
    watchFullBoxes = false;
    ClearInjectedKeys();
    // Keys held at the end of the last test are let go.
    InjectPadBits(0);
    // The released pad has to pass through UpdateInput once, or the first frame of this test would
    // still compare its input with the last test's keys.
    game->system->UpdateInput();
    // Seeded before NewGame, so that random draws from there on repeat from run to run.
    SeedRandom(77);
    NewGame();
}

// The event list outlives the test, so an event left unfinished is deleted and its pointer
// cleared; otherwise the next test would find it still current.
void StoryTest::TearDown() {
    ClearInjectedKeys();
    CEventList& list = *game->eventList;
    delete list.currentEvent;
    list.currentEvent = nullptr;
}

void StoryTest::NewGame() {
    CSystem& sys = *game->system;
    // Loading comes first because the lines after it replace the scene, the timer, the cursor and
    // the facility.
    sys.LoadGame(0);
    sys.scene = SCENE_TOWN;
    sys.sceneTimer = 0;
    sys.yesNoCursor = 1;
    game->town->facility = TOWN_SQUARE;
}

void StoryTest::PastTheFirstVisits() {
    // The value 2 is what ExpectTownScene finds in a scene's flag once it has played; 1 is what it
    // expects of a scene that has just been opened.
    for (int n : {30, 31, 32, 33, 34, 35, 37, 46, 47, 48, 42}) Flag(n) = 2;
    for (int n = 0; n < ITEM_ID_COUNT; ++n) CEquipList::ownedCount[n] = 0;
}

void StoryTest::OnFloor1() {
    game->dungeon->Floor = 1;
    game->eventList->SetupFloorEvents(1);
    game->system->scene = SCENE_DUNGEON;
}

void StoryTest::Start(int number, int x, int y, int extra) {
    CSystem& sys = *game->system;
    // A failed ASSERT leaves only this function. The scene then stays as it was, and the caller
    // carries on unless it checks for the failure.
    ASSERT_TRUE(game->eventList->StartEvent(number, x, y, extra)) << number;
    sys.scene = SCENE_EVENT;
    sys.placedEventIndex = number;
}

EventResult StoryTest::EventFrame(int padBits) {
    CSystem& sys = *game->system;
    // The bits are injected before UpdateInput reads them, so the event sees them in this same
    // frame.
    InjectPadBits(padBits);
    ClearScreen();
    sys.UpdateTimers();
    sys.UpdateInput();
    CEvent* e = game->eventList->currentEvent;
    if (e == nullptr) return EventResult::EVENT_DONE;
    const EventResult result = e->Run();
    // The handling may change or clear currentEvent, so a caller compares its old event pointer
    // with the list before reading through it.
    HandleEventResult(*game, result);
    return result;
}

// Each pass either settles a battle or runs one event frame. The state before the frame is kept
// and compared with the state after it, which is how steps, presses, lines and portraits are
// noticed.
ScriptRun StoryTest::Play(const std::map<int, int>& answers, int frameLimit) {
    CSystem& sys = *game->system;
    CEventList& list = *game->eventList;
    ScriptRun run;
    int lastStep = -1;
    for (int frame = 0; frame < frameLimit; ++frame) {
        CEvent* e = list.currentEvent;
        if (e == nullptr) break;
        if (sys.scene == SCENE_BATTLE) {
            // The fight is won at once: the battle hands the event its next step.
            std::vector<int> enemies;
            for (int slot = 12; slot < 17; ++slot) enemies.push_back(game->battle->rematchSlots[slot]);
            run.battles.push_back(enemies);
            game->battle->Reset();
            sys.scene = SCENE_EVENT;
            sys.sceneTimer = 0;
            // The pass skips the frame count below, so run.frames, which numbers presses and
            // brightness, leaves battles out, while frameLimit still counts them.
            continue;
        }
        // A step held back presses from its listed frame on (on that frame
        // or the next, as presses alternate with frames without); the
        // frames around that press are measured.
        const auto held = pressNotBefore.find(e->step);
        // The frame about to run is numbered one past stepFrame. With 60 listed for a step, decide
        // is held back while this is below 60, and frames 59, 60 and 61 are measured.
        const int upcoming = e->stepFrame + 1;
        const bool holding = held != pressNotBefore.end() && upcoming < held->second;
        const bool measured = held != pressNotBefore.end() && upcoming >= held->second - 1 &&
                              upcoming <= held->second + 1;
        int pad = 0;
        // Decide goes out on even passes; an odd pass that runs the event sends no bits, which
        // lets the button go.
        if (frame % 2 == 0 && !holding) {
            pad = PAD_BUTTON1;
            auto it = answers.find(e->step);
            // While the cursor is not on the wanted answer the press moves it instead of deciding,
            // so a question can take several even passes. With answer 0 and the cursor at 1, one
            // pass sends PAD_LEFT and a later one decides.
            if (it != answers.end() && sys.yesNoCursor != it->second) pad = PAD_LEFT;
        }
        const int stepBefore = e->step;
        // A step is noted when it differs from that of the pass before, so a step that the script
        // returns to is listed again.
        if (stepBefore != lastStep) {
            run.steps.push_back(stepBefore);
            lastStep = stepBefore;
        }
        const int index = run.frames;
        if (watchFullBoxes) StartDrawRecord();
        EventResult result;
        if (measured) {
            // The guard has to live until the brightness is read, since other frames are not
            // rasterised.
            const test_support::Rasterising raster;
            result = EventFrame(pad);
            run.brightness[index] = ScreenBrightness();
        } else {
            result = EventFrame(pad);
        }
        ++run.frames;
        // The pointer is compared first: if the event has been replaced, e is not read at all.
        const bool stayed = list.currentEvent == e && e->step == stepBefore;
        // A press that ends the event is not recorded, as there is no step entered to name.
        if (pad == PAD_BUTTON1 && list.currentEvent == e && !stayed) {
            run.presses.push_back({index, stepBefore, upcoming, e->step});
        }
        if (watchFullBoxes) {
            StopDrawRecord();
            // A frame that moved to another step is left out, because stepFrame then no longer
            // counts the step it began in.
            if (stayed && run.firstFullBox.count(stepBefore) == 0 && DrewAFullScreenBox()) {
                run.firstFullBox[stepBefore] = e->stepFrame;
            }
        }
        // A line set this frame has not been drawn yet.
        if (list.currentEvent == e && e->messageShown == 1 && e->typewriterFrames == 0) {
            // The line belongs to the step that set it, even if the script has already moved on
            // within the same frame.
            ShownLine line{stepBefore, e->speaker, e->messageText, {}};
            for (int slot = 0; slot < PORTRAIT_SLOT_COUNT; ++slot) line.portraits[slot] = e->portraits[slot].portraitId;
            run.lines.push_back(line);
        }
        // A slot set this frame has not been drawn yet.
        if (list.currentEvent == e) {
            for (int slot = 0; slot < PORTRAIT_SLOT_COUNT; ++slot) {
                const PortraitSlot& p = e->portraits[slot];
                if (p.fadeFrames == 0 && p.portraitId != 0) run.portraits.push_back({stepBefore, slot, p.portraitId});
            }
        }
        if (result != EventResult::EVENT_CONTINUE) {
            run.result = result;
            return run;
        }
    }
    // Reached when the frame limit runs out or no event is current, for instance after a failed
    // Start. The failure is not fatal, so the caller still gets the partial run, with its result
    // left at EVENT_CONTINUE.
    ADD_FAILURE() << "the script did not end";
    return run;
}

ScriptRun StoryTest::Run(int number, const std::map<int, int>& answers, int x, int y, int extra) {
    Start(number, x, y, extra);
    return Play(answers);
}

int& StoryTest::Flag(int n) { return game->eventList->flags[n]; }

int StoryTest::TownFrame(int facility) {
    game->town->facility = static_cast<TownFacility>(facility);
    game->system->scene = SCENE_TOWN;
    InjectPadBits(0);
    RunFrame(*game);
    CEvent* e = game->eventList->currentEvent;
    // Both tests are needed: an event left in the list does not count unless the scene has
    // switched to it.
    return game->system->scene == SCENE_EVENT && e != nullptr ? e->number : 0;
}

void StoryTest::ExpectTownScene(int number, int facility, std::size_t lines,
                                const std::vector<int>& opened) {
    // If another event started, or none, playing on would only check the wrong script, so the
    // function stops here.
    ASSERT_EQ(TownFrame(facility), number);
    const ScriptRun run = Play();
    EXPECT_EQ(run.result, EventResult::EVENT_DONE_TO_TOWN) << number;
    EXPECT_EQ(Flag(number), 2) << number;
    EXPECT_EQ(run.lines.size(), lines) << number;
    ExpectFullWidth(run, number);
    for (int f : opened) EXPECT_EQ(Flag(f), 1) << number << " " << f;
    // This has to come before the last TownFrame, which sets the facility itself and would hide a
    // change made by the scene.
    EXPECT_EQ(game->town->facility, facility);
    EXPECT_EQ(TownFrame(facility), 0) << "after " << number;
}

void StoryTest::ExpectFullWidth(const ScriptRun& run, int number) {
    for (const ShownLine& line : run.lines) {
        EXPECT_TRUE(line.text == " " || IsFullWidthDialogue(line.text)) << number << " step " << line.step;
    }
}

std::vector<std::string> RetiredNames() {
    std::vector<std::string> names;
    std::ifstream in(TEST_SOURCE_DIR "/content/glossary.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::istringstream split(line);
        std::string col;
        while (std::getline(split, col, '\t')) cols.push_back(col);
        // Names sit in the fourth tab-separated column, split at commas. A row that ends in a tab
        // with nothing after it yields only three columns and is skipped too.
        if (cols.size() < 4) continue;
        std::istringstream list(cols[3]);
        std::string name;
        while (std::getline(list, name, ',')) {
            if (!name.empty()) names.push_back(Utf8ToSjis(name));
        }
    }
    return names;
}

bool IsFullWidthDialogue(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '@') continue;
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (!lead || i + 1 >= text.size()) return false;
        // The second byte is stepped over unread because it can equal '@': the full-width space is
        // 0x81 0x40, and 0x40 is '@'. Without this step it would pass for a line break.
        ++i;
    }
    return true;
}

bool VisitsInOrder(const ScriptRun& run, const std::vector<int>& steps) {
    std::size_t k = 0;
    for (int s : run.steps) {
        // Other steps may lie between the wanted ones. A run of 1, 2, 5, 3 contains 2, 3 but not
        // 3, 2, and an empty list is found in every run.
        if (k < steps.size() && s == steps[k]) ++k;
    }
    return k == steps.size();
}

LineTable ReadLineTable(const std::string& relativePath, int first, int last) {
    LineTable table;
    std::ifstream in(std::string(TEST_SOURCE_DIR "/") + relativePath);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int event = 0;
        words >> event;
        if (event < first || event > last) continue;
        std::string cell;
        while (words >> cell) {
            ExpectedLine row;
            // For the cell "3:5/0=7/1=9", stoi reads step 3 and leaves at on the colon. The rest
            // gives speaker 5 and then the pairs (0, 7) and (1, 9).
            std::size_t at = 0;
            const int step = std::stoi(cell, &at);
            std::string rest = cell.substr(at + 1);
            std::size_t slash = rest.find('/');
            row.speaker = std::stoi(rest.substr(0, slash));
            while (slash != std::string::npos) {
                const std::size_t next = rest.find('/', slash + 1);
                // For the last pair next is npos; the count is then far too large and substr cuts
                // it at the end of the text.
                const std::string pair = rest.substr(slash + 1, next - slash - 1);
                const std::size_t eq = pair.find('=');
                row.portraits.emplace_back(std::stoi(pair.substr(0, eq)), std::stoi(pair.substr(eq + 1)));
                slash = next;
            }
            table[event][step] = row;
        }
    }
    return table;
}

void ExpectFitsTheBox(const std::string& text, const std::string& where) {
    int lines = 1, bytes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '@') {
            ++lines;
            bytes = 0;
            continue;
        }
        // A character is two bytes, so the 30th brings the count to 60 and passes, while the 31st
        // makes it 62 and fails. As in IsFullWidthDialogue, the second byte is skipped so that it
        // is not taken for '@'.
        bytes += 2;
        ++i;
        EXPECT_LE(bytes, 60) << where;
    }
    EXPECT_LE(lines, 3) << where;
}

void ExpectNoRetiredName(const std::string& text, const std::string& where) {
    // Static, so the glossary is read once for the whole run and not for each line.
    static const std::vector<std::string> retired = RetiredNames();
    for (const std::string& old : retired) EXPECT_EQ(text.find(old), std::string::npos) << where << " uses " << old;
}

void ExpectDialogueForm(const ScriptRun& run, const char* name) {
    for (const ShownLine& line : run.lines) {
        const std::string where = std::string(name) + " step " + std::to_string(line.step);
        // Stricter than ExpectFullWidth: a lone one-byte blank fails here.
        EXPECT_TRUE(IsFullWidthDialogue(line.text)) << where;
        ExpectNoRetiredName(line.text, where);
        ExpectFitsTheBox(line.text, where);
    }
}
