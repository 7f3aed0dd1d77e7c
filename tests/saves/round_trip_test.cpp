// Saving a populated game and loading it back gives every saved field, and
// the slot swap never loses the slot it replaces.
#include <algorithm>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <random>

#include "tests/saves/save_fixture.h"
#include "tests/support/file_size_limit.h"

namespace fs = std::filesystem;
using saves_test::ReadBytes;
using saves_test::WriteBytes;

namespace {

// Every value a slot holds, gathered from the live objects.
struct Snapshot {
    std::vector<int64_t> values;
    std::vector<std::vector<uint8_t>> maps;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(saves_test::Game& g, const fs::path& root) {
    Snapshot s;
    auto& v = s.values;
    CParty* p = g.party;
    for (int x : p->joined) v.push_back(x);
    for (int x : p->achievementState) v.push_back(x);
    for (int x : p->achievementNew) v.push_back(x);
    for (int x : p->enemyDefeats) v.push_back(x);
    for (int x : p->formation) v.push_back(x);
    for (signed char x : g.dungeon->foeDefeated) v.push_back(x);
    for (int64_t x : {p->totalExp, p->totalBattleMoney, p->money, int64_t{p->victories}, int64_t{p->wipeOuts},
                      int64_t{g.system->playSeconds}, int64_t{p->chestsOpened}, int64_t{p->itemsCrafted},
                      int64_t{p->reservedCounter}, int64_t{p->deepestFloor}, int64_t{p->lockedChestsOpened},
                      int64_t{p->escapes}, int64_t{p->dungeonEntries}, int64_t{p->dropsObtained},
                      int64_t{p->foesDefeated}, p->cellsWalked, p->shopSpending, p->salesIncome, p->bestTripExp,
                      p->bestTripMoney, int64_t{p->bestTripDrops}, p->libraryRaises, int64_t{p->bestTripVictories},
                      int64_t{p->bestTripEscapes}, int64_t{p->hardMode}, int64_t{p->deepestCorridorLayer},
                      int64_t{p->gemsOffered}, int64_t{p->exchangeTokens}})
        v.push_back(x);
    for (int x : g.town->storedFormationUsed) v.push_back(x);
    for (auto& row : g.town->storedFormations)
        for (int x : row) v.push_back(x);
    for (int32_t x : g.eventList->flags) v.push_back(x);
    for (int i = 0; i < ITEM_ID_COUNT; ++i) {
        v.push_back(CEquipList::everObtained[i]);
        v.push_back(CEquipList::ownedCount[i]);
    }
    for (int n = 1; n <= 56; ++n) {
        const CCharacter* c = p->characters[n];
        v.push_back(c->level);
        v.push_back(c->exp);
        for (int32_t x : c->statRaises) v.push_back(x);
        for (int32_t x : c->levelBonus) v.push_back(x);
        v.push_back(c->subclass);
        for (const SkillSlot& sl : c->skills) v.push_back(sl.level);
        for (int32_t x : c->boostUnlocks) v.push_back(x);
        v.push_back(c->skillPoints);
        v.push_back(c->levelBonusStock);
        for (int32_t x : c->boostUses) v.push_back(x);
        v.push_back(c->skillItemUses);
        v.push_back(c->battlePoints);
        for (int32_t x : c->equipment) v.push_back(x);
    }
    for (int f = 1; f <= 50; ++f) {
        char name[16];
        std::snprintf(name, sizeof name, "OD%02d.txt", f);
        s.maps.push_back(ReadBytes(root / "data" / name));
    }
    return s;
}

// Fills every saved field with values of its full range.
void Populate(saves_test::Game& g, const fs::path& root, unsigned seed) {
    std::mt19937 rng(seed);
    auto r = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    CParty* p = g.party;
    for (int& x : p->joined) x = static_cast<int>(r(0, 1));
    for (int& x : p->achievementState) x = static_cast<int>(r(0, 2));
    for (int& x : p->achievementNew) x = static_cast<int>(r(0, 1));
    for (int& x : p->enemyDefeats) x = static_cast<int>(r(0, 9999));
    // Formations the camp menu and the office could leave: members who have
    // joined, each once, the front row's first slot taken.
    p->joined[1] = 1;
    auto formation = [&](int (&row)[12]) {
        std::vector<int> members;
        for (int n = 1; n <= 56; ++n)
            if (p->joined[n] == 1) members.push_back(n);
        std::shuffle(members.begin(), members.end(), rng);
        for (size_t i = 0; i < 12; ++i) row[i] = i < members.size() && (i == 0 || r(0, 3) != 0) ? members[i] : 0;
    };
    formation(p->formation);
    for (signed char& x : g.dungeon->foeDefeated) x = static_cast<signed char>(r(0, 13));
    p->totalExp = 5000000000000LL;
    p->totalBattleMoney = 123456789012LL;
    p->money = 1000000000000LL;
    p->victories = 70000;
    p->wipeOuts = 12;
    g.system->playSeconds = 987654;
    p->chestsOpened = 300;
    p->itemsCrafted = 45;
    p->reservedCounter = 7;
    p->deepestFloor = 50;
    p->lockedChestsOpened = 30;
    p->escapes = 99;
    p->dungeonEntries = 400;
    p->dropsObtained = 1234;
    p->foesDefeated = 321;
    p->cellsWalked = 5000000000LL;
    p->shopSpending = 7777777777LL;
    p->salesIncome = 8888888888LL;
    p->bestTripExp = 9999999999LL;
    p->bestTripMoney = 1111111111LL;
    p->bestTripDrops = 55;
    p->libraryRaises = 6000000000LL;
    p->bestTripVictories = 66;
    p->bestTripEscapes = 4;
    p->hardMode = 1;
    p->deepestCorridorLayer = 777;
    p->gemsOffered = 88;
    p->exchangeTokens = 123456;
    for (int& x : g.town->storedFormationUsed) x = static_cast<int>(r(0, 1));
    for (auto& row : g.town->storedFormations) formation(row);
    for (int32_t& x : g.eventList->flags) x = static_cast<int32_t>(r(0, 2));
    for (int i = 0; i < ITEM_ID_COUNT; ++i) {
        CEquipList::everObtained[i] = static_cast<int32_t>(r(0, 1));
        CEquipList::ownedCount[i] = static_cast<int32_t>(i < 1000 ? r(0, 200) : r(0, 65535));
    }
    for (int n = 1; n <= 56; ++n) {
        CCharacter* c = p->characters[n];
        c->level = static_cast<int32_t>(r(1, 9999999));
        c->exp = r(0, 9000000000000000000LL);
        // Resistances are raised at most 228 times, the main statistics far more.
        for (int k = 0; k < 14; ++k) c->statRaises[k] = static_cast<int32_t>(r(0, k <= 5 ? 5000 : 228));
        for (int32_t& x : c->levelBonus) x = static_cast<int32_t>(r(0, 100000));
        c->subclass = r(0, 1) ? static_cast<int32_t>(r(100, 122)) : 0;
        for (SkillSlot& sl : c->skills) sl.level = static_cast<int32_t>(r(0, 50));
        for (int32_t& x : c->boostUnlocks) x = static_cast<int32_t>(r(0, 3));
        c->skillPoints = static_cast<int32_t>(r(-65535, 65535));
        // One bonus point comes with each level.
        c->levelBonusStock = static_cast<int32_t>(r(-9999999, 9999999));
        for (int32_t& x : c->boostUses) x = static_cast<int32_t>(r(0, 20));
        c->skillItemUses = static_cast<int32_t>(r(0, 200));
        c->battlePoints = static_cast<int32_t>(r(0, 2000000000));
        for (int32_t& x : c->equipment) x = static_cast<int32_t>(r(0, 1999));
    }
    for (int f = 1; f <= 50; ++f) {
        std::vector<uint8_t> map;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) map.push_back(".#>D"[r(0, 3)]);
            map.push_back('\r');
            map.push_back('\n');
        }
        char name[16];
        std::snprintf(name, sizeof name, "OD%02d.txt", f);
        WriteBytes(root / "data" / name, map);
    }
    // The repairs that every load runs change a few values once; apply them
    // now so that the state is what a load of it gives (twice: the one-time
    // flag patches of the first pass change flags that the others read).
    g.system->MigrateLoadedSave(37);
    g.system->MigrateLoadedSave(37);
}

using RoundTripTest = saves_test::SaveTest;

TEST_F(RoundTripTest, EverySavedFieldComesBack) {
    for (unsigned seed : {1u, 2u}) {
        Populate(g, Root(), seed);
        const Snapshot before = Take(g, Root());
        sys->SaveGame(2);
        sys->LoadGame(0);
        ASSERT_NE(Take(g, Root()), before);
        sys->LoadGame(2);
        const Snapshot after = Take(g, Root());
        ASSERT_EQ(after.values.size(), before.values.size());
        for (size_t i = 0; i < before.values.size(); ++i)
            ASSERT_EQ(after.values[i], before.values[i]) << "seed " << seed << ", value " << i;
        EXPECT_TRUE(after.maps == before.maps) << "seed " << seed;
        // Spot checks of the widest fields.
        EXPECT_EQ(party->money, 1000000000000LL);
        EXPECT_EQ(party->cellsWalked, 5000000000LL);
        EXPECT_EQ(party->victories, 70000);
    }
}

TEST_F(RoundTripTest, NewGameState) {
    Populate(g, Root(), 3);
    sys->LoadGame(0);
    for (int n = 0; n < 100; ++n) EXPECT_EQ(party->joined[n], n >= 1 && n <= 4 ? 1 : 0) << n;
    const int formation[12] = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(party->formation[i], formation[i]);
    EXPECT_EQ(party->money, 100);
    EXPECT_EQ(party->totalExp, 0);
    EXPECT_EQ(party->victories, 0);
    EXPECT_EQ(party->hardMode, 0);
    EXPECT_EQ(sys->playSeconds, 0);
    EXPECT_EQ(g.town->storedFormations[2][11], 0);
    EXPECT_EQ(g.town->storedFormationUsed[1], 0);
    for (int i = 0; i < ITEM_ID_COUNT; ++i) {
        ASSERT_EQ(CEquipList::ownedCount[i], 0);
        ASSERT_EQ(CEquipList::everObtained[i], 0);
    }
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(party->enemyDefeats[i], 0);
    for (signed char x : g.dungeon->foeDefeated) ASSERT_EQ(x, 0);
    // The flags are the presets alone.
    CEventList presets;
    for (int32_t& f : presets.flags) f = 0;
    presets.InitNewGameFlags();
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(g.eventList->flags[i], presets.flags[i]) << i;
    for (int n = 1; n <= 56; ++n) {
        const CCharacter* c = party->characters[n];
        EXPECT_EQ(c->level, 1);
        EXPECT_EQ(c->exp, 0);
        EXPECT_EQ(c->skillPoints, 3);
        EXPECT_EQ(c->equipment[0], 0);
        EXPECT_EQ(c->subclass, 0);
    }
}

TEST_F(RoundTripTest, LoadNormalisesCountsAndRosterNumbers) {
    sys->LoadGame(0);
    party->enemyDefeats[10] = 9999;
    party->enemyDefeats[11] = 10000;
    CEquipList::ownedCount[5] = 221;
    CEquipList::ownedCount[6] = 220;
    CEquipList::ownedCount[1500] = 500;
    party->formation[5] = 57;
    party->formation[6] = 56;
    party->joined[56] = 1;
    g.town->storedFormations[0][3] = 99;
    party->deepestFloor = 51;
    sys->SaveGame(1);
    sys->LoadGame(1);
    EXPECT_EQ(party->enemyDefeats[10], 9999);
    EXPECT_EQ(party->enemyDefeats[11], 0);
    EXPECT_EQ(CEquipList::ownedCount[5], 0);
    EXPECT_EQ(CEquipList::ownedCount[6], 220);
    EXPECT_EQ(CEquipList::ownedCount[1500], 500);
    EXPECT_EQ(party->formation[5], 0);
    EXPECT_EQ(party->formation[6], 56);
    EXPECT_EQ(g.town->storedFormations[0][3], 0);
    EXPECT_EQ(party->deepestFloor, 0);
}

TEST_F(RoundTripTest, SlotNumbersOutsideTheRangeChangeNothing) {
    sys->LoadGame(0);
    party->money = 4242;
    sys->SaveGame(0);
    sys->SaveGame(6);
    sys->LoadGame(6);
    sys->LoadGame(-1);
    EXPECT_EQ(party->money, 4242);
    EXPECT_FALSE(fs::exists(Root() / "save" / "save0"));
    EXPECT_FALSE(fs::exists(Root() / "save" / "save6"));
}

TEST_F(RoundTripTest, SavingReplacesTheSlotWholeWithItsHeader) {
    sys->LoadGame(0);
    party->money = 111;
    sys->SaveGame(3);
    sys->SaveSlotHeader(3);
    const std::vector<uint8_t> header = ReadBytes(SlotDir(3) / "SHD01.ngd");
    WriteBytes(SlotDir(3) / "stray.txt", {1});

    party->money = 222;
    sys->SaveGame(3);
    // The new slot came with its own header: the caller's finds it in place.
    std::vector<uint8_t> expected = header;
    expected[13] = 222;
    EXPECT_EQ(ReadBytes(SlotDir(3) / "SHD01.ngd"), expected);
    const auto headerTime = fs::last_write_time(SlotDir(3) / "SHD01.ngd");
    EXPECT_TRUE(sys->SaveSlotHeader(3));
    EXPECT_EQ(fs::last_write_time(SlotDir(3) / "SHD01.ngd"), headerTime);
    // A file the game did not write stays in the slot folder.
    EXPECT_EQ(ReadBytes(SlotDir(3) / "stray.txt"), (std::vector<uint8_t>{1}));
    EXPECT_FALSE(fs::exists(Root() / "save" / "save3.tmp"));
    EXPECT_FALSE(fs::exists(Root() / "save" / "save3.old"));
    sys->LoadGame(3);
    EXPECT_EQ(party->money, 222);
}

// Every file of a folder with its bytes.
std::map<std::string, std::vector<uint8_t>> FolderBytes(const fs::path& dir) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = ReadBytes(e.path());
    return files;
}

TEST_F(RoundTripTest, FailedWritesReportFailureAndKeepTheSlotAndItsHeader) {
    sys->LoadGame(0);
    party->money = 111;
    ASSERT_TRUE(sys->SaveGame(3));
    ASSERT_TRUE(sys->SaveSlotHeader(3));
    const auto before = FolderBytes(SlotDir(3));
    party->money = 222;
    sys->playSeconds = 999;
    {
        // Room for the header and the small files, not for the larger ones.
        test_support::FileSizeLimit full(4096);
        EXPECT_FALSE(sys->SaveGame(3));
    }
    {
        test_support::FileSizeLimit full(8);
        EXPECT_FALSE(sys->SaveSlotHeader(3));
    }
    EXPECT_EQ(FolderBytes(SlotDir(3)), before);
    for (const auto& e : fs::directory_iterator(Root() / "save"))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
    sys->LoadGame(3);
    EXPECT_EQ(party->money, 111);
    // Slots outside 1-5 are never written.
    EXPECT_FALSE(sys->SaveGame(0));
    EXPECT_FALSE(sys->SaveSlotHeader(6));
}

TEST_F(RoundTripTest, InterruptedSwapsLeaveTheOldSlot) {
    sys->LoadGame(0);
    party->money = 333;
    sys->SaveGame(4);
    sys->SaveSlotHeader(4);

    // Cut short while writing the new files: a half-written temporary folder.
    WriteBytes(Root() / "save" / "save4.tmp" / "PCF01.ngd", {0, 0});
    // Cut short between the two renames: only the old folder is left.
    fs::rename(SlotDir(4), Root() / "save" / "save4.old");
    party->money = 0;
    EXPECT_EQ(ReadSlotUsed(4), 1);
    sys->LoadGame(4);
    EXPECT_EQ(party->money, 333);
    EXPECT_FALSE(fs::exists(Root() / "save" / "save4.tmp"));
    EXPECT_FALSE(fs::exists(Root() / "save" / "save4.old"));

    // A header written while the slot is still set aside puts it back first.
    fs::rename(SlotDir(4), Root() / "save" / "save4.old");
    party->money = 999;
    sys->SaveSlotHeader(4);
    EXPECT_TRUE(fs::exists(SlotDir(4) / "PEX01.ngd"));
    EXPECT_FALSE(fs::exists(Root() / "save" / "save4.old"));
    sys->LoadSlotHeader(4);
    EXPECT_EQ(g.town->headerMoney, 999);
    sys->LoadGame(4);
    EXPECT_EQ(party->money, 333);
}

TEST_F(RoundTripTest, FilesKeptInMemoryWorkAsOnDisk) {
    sys->LoadGame(0);
    party->money = 111;
    ASSERT_TRUE(sys->SaveGame(2));
    ASSERT_TRUE(sys->SaveSlotHeader(2));
    const auto before = FolderBytes(SlotDir(2));
    UseMemorySaveFiles(true);
    SetSaveRoot(Root().string());
    // The slot on disk is not seen.
    EXPECT_EQ(ReadSlotUsed(2), -1);
    sys->LoadGame(2);
    EXPECT_EQ(party->money, 100);
    // Saved twice, so that the second save replaces a whole slot.
    party->money = 222;
    party->characters[3]->level = 77;
    ASSERT_TRUE(sys->SaveGame(2));
    ASSERT_TRUE(sys->SaveSlotHeader(2));
    party->money = 333;
    ASSERT_TRUE(sys->SaveGame(2));
    ASSERT_TRUE(sys->SaveSlotHeader(2));
    EXPECT_EQ(ReadSlotUsed(2), 1);
    sys->LoadGame(0);
    sys->LoadGame(2);
    EXPECT_EQ(party->money, 333);
    EXPECT_EQ(party->characters[3]->level, 77);
    sys->LoadSlotHeader(2);
    EXPECT_EQ(g.town->headerMoney, 333);
    // A file put there is read as one on disk would be.
    const std::string cut(5, '\x00');
    PutSaveFile(SlotFilePath(2, "C03.ngd"), &cut);
    sys->LoadGame(2);
    EXPECT_EQ(party->characters[3]->level, 1);
    UseMemorySaveFiles(false);
    // The disk is as it was.
    EXPECT_EQ(FolderBytes(SlotDir(2)), before);
    sys->LoadGame(2);
    EXPECT_EQ(party->money, 111);
}

TEST(SaveRootTest, ResolvesBesideTheProgramOrInTheDataHome) {
    const fs::path base = fs::temp_directory_path() / ("saves_root_" + std::to_string(std::random_device{}()));
    const fs::path game = base / "mygame";
    const fs::path elsewhere = base / "elsewhere";
    fs::create_directories(game);
    fs::create_directories(elsewhere);
    const fs::path old = fs::current_path();
    // Started from another folder, the saves still go beside the program.
    fs::current_path(elsewhere);
    ResolveSaveRootBeside(game.string());
    fs::current_path(old);
    EXPECT_EQ(SaveRoot(), game.string() + "/");
    EXPECT_TRUE(fs::is_directory(game / "save" / "save5"));
    EXPECT_TRUE(fs::is_directory(game / "data"));
    EXPECT_FALSE(fs::exists(elsewhere / "save"));
    EXPECT_EQ(WorkingMapPath(7), (game / "data" / "OD07.txt").string());
    EXPECT_EQ(SlotFilePath(2, "C07.ngd"), (game / "save" / "save2" / "C07.ngd").string());

    // A program folder where the folders cannot be made (a plain file stands
    // where "save/" should be): the game's own folder in the data home,
    // whatever the folder it was started from is called.
    const fs::path blocked = base / "blockedgame";
    WriteBytes(blocked / "save", {1});
    setenv("XDG_DATA_HOME", (base / "xdg").string().c_str(), 1);
    fs::current_path(game);
    ResolveSaveRootBeside(blocked.string());
    fs::current_path(old);
    const fs::path home = base / "xdg" / "treedungeon";
    EXPECT_EQ(SaveRoot(), home.string() + "/");
    EXPECT_TRUE(fs::is_directory(home / "save" / "save1"));
    EXPECT_TRUE(fs::is_directory(home / "data"));
    EXPECT_EQ(WorkingMapPath(1), (home / "data" / "OD01.txt").string());
    unsetenv("XDG_DATA_HOME");

    // Only data/ cannot be made beside the program: the saves stay there and
    // are written, the maps go to the data home, and the player is told just
    // that.
    const fs::path mapsBlocked = base / "mapsblocked";
    WriteBytes(mapsBlocked / "data", {1});
    setenv("XDG_DATA_HOME", (base / "xdg").string().c_str(), 1);
    ResolveSaveRootBeside(mapsBlocked.string());
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SaveRoot(), mapsBlocked.string() + "/");
    EXPECT_EQ(WorkingMapPath(1), (home / "data" / "OD01.txt").string());
    EXPECT_EQ(SaveFolderNote(), (mapsBlocked / "data").string() + "/ cannot be written: the explored maps are kept in " +
                                    (home / "data").string() + "/");
    EXPECT_TRUE(saves_test::TheGame().system->SaveGame(1));
    EXPECT_TRUE(fs::exists(mapsBlocked / "save" / "save1" / "SHD01.ngd"));

    // The program entry's choice, the folder of the running program, is the
    // program test's (a program installed in a folder of its own): resolved
    // here it would put the tests' saves beside the test programs.
    fs::remove_all(base);
}

}  // namespace
