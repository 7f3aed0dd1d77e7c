/*
 * Builds the small world the dungeon tests run in and drives it frame by frame. A headless
 * platform is registered with the test runner, and each world replaces the event factory with one
 * that makes plain events for as long as it lives, so two worlds should not overlap. The scene
 * objects are owned by the world and know each other through raw pointers. Tests carve terrain and
 * place events, then advance the logic with pad input, while the file helpers produce floor files
 * in temporary folders.
 */
#include "dungeon_env.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "archive/archive_fs.h"
#include "events/event_factory.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform());

CEvent* MakePlainEvent(CEventList* list, int x, int y, int number, int extra) {
    CEvent* event = new CEvent();
    event->eventList = list;
    event->number = number;
    event->cellX = x;
    event->cellY = y;
    event->extra = extra;
    return event;
}

}  // namespace

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "dungeon_test_XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    dir_ = made != nullptr ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
    // The overload with an error code reports a failed removal through ec, where the other would
    // throw out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the CR LF pairs and odd bytes of the fixtures exactly as given.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string FloorText(const std::initializer_list<std::string>& rows) {
    std::string text;
    auto it = rows.begin();
    for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) {
        std::string line = it != rows.end() ? *it++ : std::string();
        // Pads a short row with rock and cuts a long one, so the text is always 128 lines of 130
        // bytes, 16640 in all.
        line.resize(DUNGEON_GRID_SIZE, '.');
        text += line + "\r\n";
    }
    return text;
}

DungeonWorld::DungeonWorld()
    : system(std::make_unique<CSystem>()),
      party(std::make_unique<CParty>()),
      menu(std::make_unique<CMenu>()),
      events(std::make_unique<CEventList>()),
      dungeon(std::make_unique<CDungeon>()) {
    SetEventFactoryOverride(MakePlainEvent);
    dungeon->system = system.get();
    party->system = system.get();
    dungeon->party = party.get();
    dungeon->menu = menu.get();
    dungeon->eventList = events.get();
    events->system = system.get();
    events->party = party.get();
    events->dungeon = dungeon.get();
    system->dungeon = dungeon.get();
    system->party = party.get();
    system->eventList = events.get();
    system->scene = SCENE_DUNGEON;
    for (int& f : events->flags) f = 0;
    for (CEvent*& e : events->placedEvents) e = nullptr;
    for (int i = 0; i < 12; ++i) party->formation[i] = 0;
}

DungeonWorld::~DungeonWorld() {
    // The placed events go while the objects they point to still exist. The pad bits are reset as
    // well, so that no held key reaches the next test.
    events->ClearPlacedEvents();
    delete events->currentEvent;
    events->currentEvent = nullptr;
    SetEventFactoryOverride(nullptr);
    InjectPadBits(0);
}

void DungeonWorld::Carve(int x0, int y0, const std::initializer_list<std::string>& rows) {
    int y = y0;
    for (const std::string& row : rows) {
        for (int i = 0; i < static_cast<int>(row.size()); ++i)
            dungeon->TerrainGrid[x0 + i][y] = FloorCellValue(static_cast<unsigned char>(row[i]),
                                                             FLOOR_TABLE_TERRAIN);
        ++y;
    }
}

int DungeonWorld::Place(int number, int x, int y, int trigger, int flag, int symbol, int extra) {
    for (int slot = 0; slot < PLACED_EVENT_COUNT; ++slot) {
        if (events->placedEvents[slot] != nullptr) continue;
        CEvent* event = MakePlainEvent(events.get(), x, y, number, extra);
        event->triggerKind = trigger;
        event->mapSymbol = symbol;
        events->placedEvents[slot] = event;
        // Flags are stored per event number, so placing a second event of the same number changes
        // the flag of the first too.
        events->flags[number] = flag;
        return slot;
    }
    return -1;
}

void DungeonWorld::Frame(int padBits) {
    InjectPadBits(padBits);
    // The timer rises before the logic runs: a test that wants the logic to see 1 sets it to 0
    // first.
    system->sceneTimer += 1;
    dungeon->UpdateLogic();
    for (int& p : system->pressed) p = 0;
}

int DungeonWorld::RunWhile(int state, int limit, int padBits) {
    int frames = 0;
    // Returns 0 when the state differs from the start; a result equal to limit may mean that the
    // state never ended.
    while (dungeon->state == state && frames < limit) {
        Frame(padBits);
        ++frames;
    }
    return frames;
}
