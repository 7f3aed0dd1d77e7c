/*
 * Gives the save tests one linked set of game objects, byte-level file helpers and a save root per
 * test. TheGame builds the objects on its first call and hands the same ones to later tests, so
 * their state carries over, while SetUp switches to a new folder and calls LoadGame(0). TearDown
 * removes only that folder.
 */
#include "tests/saves/save_fixture.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace saves_test {

Game& TheGame() {
    static Game game = [] {
        Game g{};
        g.system = new CSystem();
        g.town = new CTown();
        g.party = new CParty();
        g.classSkill = new CClassSkill();
        g.equipList = new CEquipList();
        g.dungeon = new CDungeon();
        g.eventList = new CEventList();
        // The objects point at each other in cycles, such as town to system and back, so all of
        // them are allocated before the first link is set.
        g.system->town = g.town;
        g.system->party = g.party;
        g.system->dungeon = g.dungeon;
        g.system->eventList = g.eventList;
        g.system->classSkill = g.classSkill;
        g.system->equipList = g.equipList;
        g.town->system = g.system;
        g.town->party = g.party;
        g.town->dungeon = g.dungeon;
        g.town->eventList = g.eventList;
        g.party->system = g.system;
        g.party->town = g.town;
        g.party->classSkill = g.classSkill;
        g.party->equipList = g.equipList;
        g.classSkill->party = g.party;
        g.equipList->party = g.party;
        g.dungeon->system = g.system;
        g.dungeon->party = g.party;
        g.dungeon->town = g.town;
        g.dungeon->eventList = g.eventList;
        g.eventList->system = g.system;
        g.eventList->town = g.town;
        g.eventList->party = g.party;
        g.eventList->dungeon = g.dungeon;
        return g;
    }();
    return game;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PutBE(std::vector<uint8_t>& out, uint64_t value, int count) {
    // Highest byte first: value 0x1234 with count 2 appends 0x12, then 0x34. Higher bits are
    // dropped, and count must not exceed 8, the width of value.
    for (int k = count - 1; k >= 0; --k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

void SaveTest::SetUp() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("saves_test_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root_);
    // Set before LoadGame so that the load sees this test's empty folder.
    SetSaveRoot(root_.string());
    sys->LoadGame(0);
}

void SaveTest::TearDown() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(root_, ec);
}

}  // namespace saves_test
