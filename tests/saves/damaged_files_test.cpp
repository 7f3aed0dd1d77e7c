// Slots, headers and system files that are missing, cut short or full of
// garbage load without a crash and with every value in range.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <random>
#include <set>

#include "tests/saves/save_fixture.h"
#include "tests/saves/slot_builder.h"

namespace fs = std::filesystem;
using saves_test::ReadBytes;
using saves_test::SlotBuilder;
using saves_test::WriteBytes;

namespace {

class DamagedFilesTest : public saves_test::SaveTest {
protected:
    // Everything that indexes an array or is drawn stays in range.
    void ExpectInRange(const std::string& what) {
        for (int x : party->formation) ASSERT_TRUE(x >= 0 && x <= 56) << what;
        for (auto& row : g.town->storedFormations)
            for (int x : row) ASSERT_TRUE(x >= 0 && x <= 56) << what;
        ASSERT_TRUE(party->deepestFloor >= 0 && party->deepestFloor <= 50) << what;
        for (int x : party->enemyDefeats) ASSERT_TRUE(x >= 0 && x <= 9999) << what;
        for (int i = 0; i < 1000; ++i) ASSERT_TRUE(CEquipList::ownedCount[i] >= 0) << what;
        for (signed char x : g.dungeon->foeDefeated) ASSERT_TRUE(x >= 0 && x <= 13) << what;
        for (int n = 1; n <= 56; ++n) {
            const CCharacter* c = party->characters[n];
            ASSERT_GE(c->level, 1) << what;
            ASSERT_LE(c->level, 9999999) << what;
            ASSERT_GE(c->exp, 0) << what;
            ASSERT_TRUE(c->subclass == 0 || (c->subclass >= 100 && c->subclass <= 122)) << what;
            for (int id : c->equipment) ASSERT_TRUE(id >= 0 && id < 2000) << what;
        }
    }

    void Load(const SlotBuilder& b, int slot = 1) {
        b.Write(SlotDir(slot));
        sys->LoadGame(slot);
    }

    std::vector<uint8_t> Garbage(size_t size, unsigned seed) {
        std::mt19937 rng(seed);
        std::vector<uint8_t> v(size);
        for (uint8_t& b : v) b = static_cast<uint8_t>(rng());
        return v;
    }
};

TEST_F(DamagedFilesTest, EveryFileEmptyCutOrGarbage) {
    // A complete, populated slot to damage one file at a time.
    sys->LoadGame(0);
    party->money = 777;
    for (int i = 0; i < 12; ++i) party->formation[i] = i + 10;
    party->characters[5]->level = 40;
    party->characters[5]->equipment[2] = 123;
    sys->SaveGame(1);
    const fs::path dir = SlotDir(1);
    const char* names[] = {"PCF01.ngd", "PAM01.ngd", "PAC01.ngd", "PKO01.ngd", "PPC01.ngd", "FOE01.ngd",
                           "PEX01.ngd", "EVF01.ngd", "EEF01.ngd", "EEN01.ngd", "C05.ngd",   "D03.txt"};
    for (const char* name : names) {
        const std::vector<uint8_t> good = ReadBytes(dir / name);
        const size_t size = good.size();
        struct Damage {
            std::string label;
            std::vector<uint8_t> bytes;
            bool remove;
        };
        std::vector<Damage> damages = {
            {"missing", {}, true},
            {"empty", {}, false},
            {"one byte", {good.begin(), good.begin() + 1}, false},
            {"cut at a third", {good.begin(), good.begin() + size / 3}, false},
            {"cut one short", {good.begin(), good.end() - 1}, false},
            {"garbage", Garbage(size, static_cast<unsigned>(size)), false},
            {"all 0xFF", std::vector<uint8_t>(size, 0xFF), false},
            {"garbage, too long", Garbage(size * 2 + 5, 7), false},
        };
        for (const Damage& d : damages) {
            if (d.remove)
                fs::remove(dir / name);
            else
                WriteBytes(dir / name, d.bytes);
            sys->LoadGame(1);
            ExpectInRange(std::string(name) + ": " + d.label);
            WriteBytes(dir / name, good);
        }
    }
    sys->LoadGame(1);
    EXPECT_EQ(party->money, 777);
    EXPECT_EQ(party->characters[5]->level, 40);
}

TEST_F(DamagedFilesTest, WholeSlotOfGarbage) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SlotBuilder b;
        for (auto& [name, bytes] : b.files) bytes = Garbage(bytes.size(), seed * 31 + bytes.size());
        // Old versions run every migration, on garbage.
        b.SetVersion(static_cast<int>(seed));
        for (int n = 1; n <= 56; ++n) b.Char(n).bytes = Garbage(373, seed * 100 + n);
        b.Write(SlotDir(2));
        sys->LoadGame(2);
        ExpectInRange("seed " + std::to_string(seed));
        sys->LoadSlotHeader(2);
    }
}

TEST_F(DamagedFilesTest, MissingSlotLoadsAsAnEmptySlot) {
    fs::remove_all(SlotDir(3));
    party->money = 5;
    sys->LoadGame(3);
    EXPECT_EQ(party->money, 100);
    EXPECT_EQ(party->formation[0], 1);
    EXPECT_EQ(party->joined[4], 1);
    EXPECT_EQ(party->characters[1]->level, 1);
    ExpectInRange("missing slot");
}

TEST_F(DamagedFilesTest, ElementsPastTheEndTakeTheirNewGameValues) {
    SlotBuilder b;
    b.files["PCF01.ngd"].assign(3, 0);     // records 0-2 not joined; 3 and 4 keep their new-game 1
    b.files["PPC01.ngd"] = {9, 60};        // 9 has not joined, 60 out of range, slots 2-3 new-game 3, 4
    b.files["EVF01.ngd"].assign(300, 0);   // flags from 300 on are the presets
    b.files["EEN01.ngd"] = {0x01, 0xF4, 0x00};  // item 0: 500 -> 0; item 1: cut
    b.SetVersion(5);
    b.SetProgress(16, 8, 4321);
    b.files["PEX01.ngd"].resize(100);      // cut before the version byte
    b.Set("EVF01.ngd", 299, 2);
    b.Set("PAM01.ngd", 65, 2);  // would grant item 811 at version 5
    Load(b);
    EXPECT_EQ(party->joined[2], 0);
    EXPECT_EQ(party->joined[3], 1);
    EXPECT_EQ(party->joined[4], 1);
    EXPECT_EQ(party->formation[0], 0);
    EXPECT_EQ(party->formation[1], 0);
    EXPECT_EQ(party->formation[2], 3);
    EXPECT_EQ(party->formation[3], 4);
    EXPECT_EQ(g.eventList->flags[299], 2);
    EXPECT_EQ(g.eventList->flags[383], 1);  // a new-game preset
    EXPECT_EQ(CEquipList::ownedCount[0], 0);
    EXPECT_EQ(party->money, 4321);
    // The version past the end is the current one: no old-version migration
    EXPECT_EQ(CEquipList::ownedCount[811], 0);
}

TEST_F(DamagedFilesTest, AFormationWithNoMemberGetsTheNewGameFormation) {
    // All zeros, or roster numbers no character has: nobody would walk out.
    const std::vector<uint8_t> formations[] = {std::vector<uint8_t>(12, 0), std::vector<uint8_t>(12, 200)};
    for (const auto& bytes : formations) {
        SlotBuilder b;
        b.files["PPC01.ngd"] = bytes;
        b.Set("PCF01.ngd", 7, 1);
        Load(b);
        const int expected[12] = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 12; ++i) EXPECT_EQ(party->formation[i], expected[i]) << int(bytes[0]) << " " << i;
    }
}

// A formation file naming members who never joined (numbers past the roster
// among them), or one member in several slots (the party joined: 1-4 and 21): each such slot is left empty, the
// rest stay where they are, and one line on stderr names the file and the
// slots. A stored formation in use is seated alike from PEX01.ngd; the empty
// front row that may leave is filled as ever.
TEST_F(DamagedFilesTest, AFormationSeatsOnlyMembersWhoJoinedEachOnce) {
    using Row = std::array<int, 12>;
    const struct {
        const char* what;
        Row stored;
        Row loaded;
        const char* slots;  // those said to be emptied, "" for none
    } cases[] = {
        {"whole", {1, 2, 3, 4, 21, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 21, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"strangers", {1, 48, 3, 4, 0, 21, 0, 0, 0, 0, 0, 56}, {1, 0, 3, 4, 0, 21, 0, 0, 0, 0, 0, 0}, "2, 12"},
        {"numbers past the roster", {1, 57, 3, 4, 0, 21, 200, 0, 0, 0, 0, 255}, {1, 0, 3, 4, 0, 21, 0, 0, 0, 0, 0, 0},
         "2, 7, 12"},
        {"one member four times", {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "2, 3, 4"},
        {"twice, back and front", {0, 2, 0, 0, 2, 21, 0, 0, 0, 0, 0, 2}, {0, 2, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0},
         "5, 12"},
        {"a front row of strangers", {30, 31, 32, 33, 3, 0, 0, 0, 4, 0, 0, 0}, {3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "1, 2, 3, 4"},
        {"nobody who joined", {9, 9, 10, 11, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0},
         "1, 2, 3, 4"},
    };
    constexpr int kStoredUsed = 135, kStoredRows = 138;  // offsets in PEX01.ngd
    for (const auto& c : cases) {
        SlotBuilder b;
        b.Set("PCF01.ngd", 21, 1);
        for (int i = 0; i < 12; ++i) {
            b.Set("PPC01.ngd", i, static_cast<uint64_t>(c.stored[i]));
            b.SetProgress(kStoredRows + 24 + i, 1, static_cast<uint64_t>(c.stored[i]));  // stored formation 3
        }
        b.SetProgress(kStoredUsed + 2, 1, 1);
        testing::internal::CaptureStderr();
        Load(b);
        const std::string said = testing::internal::GetCapturedStderr();
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(party->formation[i], c.loaded[i]) << c.what << ", slot " << i + 1;
            EXPECT_EQ(g.town->storedFormations[2][i], c.loaded[i]) << c.what << ", stored, slot " << i + 1;
        }
        std::string expected;
        if (c.slots[0] != '\0') {
            const std::string tail = " names members who have not joined or are seated twice: its slots " +
                                     std::string(c.slots) + " are left empty\n";
            expected = (SlotDir(1) / "PPC01.ngd").string() + ": the formation" + tail +
                       (SlotDir(1) / "PEX01.ngd").string() + ": stored formation 3" + tail;
        }
        EXPECT_EQ(said, expected) << c.what;
    }
    // PPC01.ngd of random bytes beside a party of 1-4: nobody else is seated,
    // nobody twice.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SlotBuilder b;
        b.files["PPC01.ngd"] = Garbage(12, seed);
        testing::internal::CaptureStderr();
        Load(b);
        testing::internal::GetCapturedStderr();
        std::set<int> seated;
        for (int x : party->formation) {
            if (x == 0) continue;
            EXPECT_TRUE(x >= 1 && x <= 4) << "seed " << seed << ": " << x;
            EXPECT_TRUE(seated.insert(x).second) << "seed " << seed << ": " << x << " twice";
        }
        EXPECT_FALSE(seated.empty()) << "seed " << seed;
    }
}

// The camp menu is left only with someone in the front row (slots 0-3), and
// the office stores only such formations: an empty front row, which no battle
// could be fought with, takes the first back-row members, each swapped into
// the front as the menu swaps; any other formation stays as it is. Stored
// formations in use are mended alike; an unused one is never recalled.
TEST_F(DamagedFilesTest, AnEmptyFrontRowIsFilledFromTheBackRows) {
    using Row = std::array<int, 12>;
    const struct {
        Row stored;
        Row loaded;
    } cases[] = {
        {{0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8}},
        {{0, 0, 0, 0, 0, 5, 0, 7, 0, 0, 0, 0}, {5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 6, 1, 2, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 6, 1, 2, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    constexpr int kStoredUsed = 135, kStoredRows = 138;  // offsets in PEX01.ngd
    for (const auto& c : cases) {
        SlotBuilder b;
        for (int n = 1; n <= 9; ++n) b.Set("PCF01.ngd", n, 1);
        for (int i = 0; i < 12; ++i) {
            b.Set("PPC01.ngd", i, static_cast<uint64_t>(c.stored[i]));
            b.SetProgress(kStoredRows + 12 + i, 1, static_cast<uint64_t>(c.stored[i]));  // stored formation 1
            b.SetProgress(kStoredRows + 24 + i, 1, static_cast<uint64_t>(c.stored[i]));  // stored formation 2
        }
        b.SetProgress(kStoredUsed + 1, 1, 1);
        Load(b);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(party->formation[i], c.loaded[i]) << c.stored[4] << " " << i;
            EXPECT_EQ(g.town->storedFormations[1][i], c.loaded[i]) << c.stored[4] << " " << i;
            // Unused: kept as it came, never recalled.
            EXPECT_EQ(g.town->storedFormations[2][i], c.stored[i]) << c.stored[4] << " " << i;
        }
    }
}

TEST_F(DamagedFilesTest, DamagedHeadersAndSystemFiles) {
    const std::vector<std::vector<uint8_t>> headers = {
        {}, {1}, {1, 0, 0}, Garbage(21, 3), Garbage(300, 4), std::vector<uint8_t>(21, 0xFF)};
    for (const auto& h : headers) {
        WriteBytes(SlotDir(4) / "SHD01.ngd", h);
        sys->LoadSlotHeader(4);
        if (h.size() < 21) {
            EXPECT_EQ(g.town->headerBattlesWon, 0);
            EXPECT_EQ(g.town->headerAchievements, 0);
        }
        EXPECT_GE(ReadSlotUsed(4), -1);
    }
    for (const auto& s : {std::vector<uint8_t>{}, Garbage(106, 5), Garbage(3, 6), Garbage(5000, 7)}) {
        WriteBytes(Root() / "save" / "sys.ngd", s);
        CSystem o;
        o.LoadOptions();
        EXPECT_TRUE(o.bgmVolume >= 0 && o.bgmVolume <= 255);
        EXPECT_TRUE(o.screenEffect == 0 || o.screenEffect == 1);
        EXPECT_TRUE(o.blurStrength >= 0 && o.blurStrength <= 150);
        EXPECT_TRUE(o.glowStrength >= 0 && o.glowStrength <= 50);
        EXPECT_TRUE(o.textSpeed >= 1 && o.textSpeed <= 5);
        EXPECT_TRUE(o.dungeonEffectOff == 0 || o.dungeonEffectOff == 1);
        o.SaveOptions();
        EXPECT_EQ(fs::file_size(Root() / "save" / "sys.ngd"), 106u);
    }
}

// A save file's name taken by something that is not a regular file: a link
// to a device that never ends or fails every write, a pipe nobody writes, a
// folder. Each is read as a damaged file (holding nothing) with one line on
// stderr, never read without end nor waited on; the rest of the slot loads,
// and the next save or options page puts a whole file in its place.
TEST_F(DamagedFilesTest, SaveFilesThatAreNotRegularFiles) {
    sys->LoadGame(0);
    party->money = 777;
    party->characters[5]->level = 40;
    g.eventList->flags[300] = 2;
    sys->SaveGame(1);
    const fs::path sysFile = Root() / "save" / "sys.ngd";
    saves_test::WriteBytes(sysFile, {90, 80, 0, 70, 20, 3, 1, 0, 0, 0});
    enum Kind { LINK_ZERO, LINK_FULL, PIPE, FOLDER };
    const struct {
        Kind kind;
        const char* label;
        const char* said;
    } kinds[] = {
        {LINK_ZERO, "a link to /dev/zero", "a character device"},
        {LINK_FULL, "a link to /dev/full", "a character device"},
        {PIPE, "a pipe", "a pipe"},
        {FOLDER, "a folder", "a folder"},
    };
    const fs::path files[] = {sysFile, SlotDir(1) / "SHD01.ngd", SlotDir(1) / "PKO01.ngd", SlotDir(1) / "EVF01.ngd",
                              SlotDir(1) / "C05.ngd", SlotDir(1) / "D03.txt"};
    for (const fs::path& file : files) {
        const std::vector<uint8_t> good = ReadBytes(file);
        for (const auto& k : kinds) {
            const std::string what = file.filename().string() + " as " + k.label;
            fs::remove_all(file);
            if (k.kind == LINK_ZERO) fs::create_symlink("/dev/zero", file);
            if (k.kind == LINK_FULL) fs::create_symlink("/dev/full", file);
            if (k.kind == PIPE) {
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << what;
            }
            if (k.kind == FOLDER) fs::create_directory(file);
            testing::internal::CaptureStderr();
            CSystem options;
            options.LoadOptions();
            sys->LoadSlotHeader(1);
            const int used = ReadSlotUsed(1);
            sys->LoadGame(1);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find(file.string() + " is " + k.said), std::string::npos) << what << ": " << said;
            ExpectInRange(what);
            if (file == sysFile) {
                // The options a file that holds nothing gives: the construction values.
                EXPECT_EQ(options.bgmVolume, 32) << what;
                EXPECT_EQ(options.textSpeed, 1) << what;
                // Leaving the options page writes a whole file over the name,
                // never into the device; a folder stays, and is said to.
                testing::internal::CaptureStderr();
                options.SaveOptions();
                const std::string kept = testing::internal::GetCapturedStderr();
                if (k.kind == FOLDER) {
                    EXPECT_NE(kept.find("the options cannot be kept"), std::string::npos) << what;
                    EXPECT_TRUE(fs::is_directory(sysFile)) << what;
                } else {
                    EXPECT_EQ(kept, "") << what;
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sysFile))) << what;
                    EXPECT_EQ(ReadBytes(sysFile).size(), 106u) << what;
                }
            } else if (file.filename() == "SHD01.ngd") {
                EXPECT_EQ(used, -1) << what;  // an empty slot
            } else {
                EXPECT_EQ(used, 1) << what;
                EXPECT_EQ(party->money, 777) << what;
                if (file.filename() != "C05.ngd") {
                    EXPECT_EQ(party->characters[5]->level, 40) << what;
                }
                if (file.filename() != "EVF01.ngd") {
                    EXPECT_EQ(g.eventList->flags[300], 2) << what;
                }
            }
            fs::remove_all(file);
            saves_test::WriteBytes(file, good);
        }
    }
    // The slot was never lost: it loads whole again.
    sys->LoadGame(1);
    EXPECT_EQ(party->money, 777);
    EXPECT_EQ(party->characters[5]->level, 40);
}

// What stands under the names the save code writes first (a cut write's
// "<name>.part", the probe of whether a folder can be written) but did not
// make there: a link is never followed, so the file it leads to keeps its
// bytes; a FIFO is never waited on; a file of the player's is neither
// emptied nor removed.
TEST_F(DamagedFilesTest, NamesTheSaveCodeWritesFirstAreNeverFollowedWaitedOnOrRemoved) {
    const fs::path outside = Root() / "outside.txt";
    saves_test::WriteBytes(outside, {1, 2, 3});
    const fs::path part = Root() / "save" / "sys.ngd.part";
    const struct {
        const char* what;
        void (*make)(const fs::path& part, const fs::path& outside);
    } kinds[] = {
        {"a link to another file", [](const fs::path& p, const fs::path& o) { fs::create_symlink(o, p); }},
        {"a FIFO nothing reads", [](const fs::path& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& k : kinds) {
        k.make(part, outside);
        testing::internal::CaptureStderr();
        sys->SaveOptions();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the options cannot be kept"), std::string::npos) << k.what << ": " << said;
        EXPECT_EQ(ReadBytes(outside), (std::vector<uint8_t>{1, 2, 3})) << k.what;
        EXPECT_FALSE(fs::exists(Root() / "save" / "sys.ngd")) << k.what;
        fs::remove(part);
    }
    // The probe of the folders a save root needs.
    const fs::path probe = Root() / "save" / ".write_probe";
    saves_test::WriteBytes(probe, {4, 5});
    SetSaveRoot(Root().string());
    EXPECT_EQ(ReadBytes(probe), (std::vector<uint8_t>{4, 5}));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Root() / "save"))
        if (e.path().filename().string().rfind(".write", 0) == 0) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{".write_probe"});
}

// Start-up removes only the files the game's own cut writes leave: a
// regular file, with no other name, under a name the game writes in that
// folder with ".part" added; each is named. Anything else ending in
// ".part" is left and named, with what it is where it stands under such a
// name of the game's (which the game's write of that file cannot pass).
// So is a check of whether a folder can be written that a kill left: a
// regular file of at most its one byte under the check's name.
TEST_F(DamagedFilesTest, StartUpRemovesOnlyWhatTheGamesOwnCutWritesLeft) {
    const fs::path outside = Root() / "outside.txt";
    WriteBytes(outside, {1, 2, 3});
    using Make = void (*)(const fs::path& at, const fs::path& outside);
    const Make file = [](const fs::path& at, const fs::path&) { WriteBytes(at, {9}); };
    const struct {
        const char* path;
        Make make;
        bool removed;
        const char* said;  // "" when nothing is said of it
    } rows[] = {
        {"save/sys.ngd.part", file, true, "removed "},
        {"save/save2/SHD01.ngd.part", file, true, "removed "},
        {"save/save2/C07.ngd.part", file, true, "removed "},
        {"data/OD12.txt.part", file, true, "removed "},
        {"save/notes.part", file, false, "is left as it is: the game writes no file of that name"},
        {"save/save2/diary.part", file, false, "is left as it is: the game writes no file of that name"},
        {"data/OD1.txt.part", file, false, "is left as it is: the game writes no file of that name"},
        // The numbers the game writes: floors 1-50, characters 1-56.
        {"data/OD50.txt.part", file, true, "removed "},
        {"save/save2/C01.ngd.part", file, true, "removed "},
        {"save/save2/C56.ngd.part", file, true, "removed "},
        {"save/save2/D01.txt.part", file, true, "removed "},
        {"save/save2/D50.txt.part", file, true, "removed "},
        {"data/OD00.txt.part", file, false, "is left as it is: the game writes no file of that name"},
        {"data/OD51.txt.part", file, false, "is left as it is: the game writes no file of that name"},
        {"data/OD99.txt.part", file, false, "is left as it is: the game writes no file of that name"},
        {"save/save2/C00.ngd.part", file, false, "is left as it is: the game writes no file of that name"},
        {"save/save2/C57.ngd.part", file, false, "is left as it is: the game writes no file of that name"},
        {"save/save2/C99.ngd.part", file, false, "is left as it is: the game writes no file of that name"},
        {"save/save2/D00.txt.part", file, false, "is left as it is: the game writes no file of that name"},
        {"save/save2/D51.txt.part", file, false, "is left as it is: the game writes no file of that name"},
        // A check of whether a folder can be written that a kill left, and
        // what only looks like one.
        {"save/.write_probe.Ab3dE9", [](const fs::path& at, const fs::path&) { WriteBytes(at, {0}); }, true,
         "removed "},
        {"data/.write_probe.000000", [](const fs::path& at, const fs::path&) { WriteBytes(at, {}); }, true,
         "removed "},
        {"save/.write_probe.Qr5T1", file, false, ""},
        {"save/.write_probe.Ab3dE9x", file, false, ""},
        {"save/.write_probe.Ab-dE9", file, false, ""},
        {"data/.write_probe.Ab3dE8", [](const fs::path& at, const fs::path&) { WriteBytes(at, {0, 0}); }, false, ""},
        {"data/.write_probe.Ab3dE7", [](const fs::path& at, const fs::path& o) { fs::create_symlink(o, at); }, false,
         ""},
        {"data/.write_probe.Ab3dE6", [](const fs::path& at, const fs::path&) { WriteBytes(at / "inside", {5}); },
         false, ""},
        {"save/photos.part", [](const fs::path& at, const fs::path&) { WriteBytes(at / "a.png", {4}); }, false,
         "is left as it is: the game writes no file of that name"},
        {"save/notes.txt", file, false, ""},
        {"data/OD01.txt.part",
         [](const fs::path& at, const fs::path& o) { fs::create_hard_link(o, at); }, false,
         "is left as it is: it is a file with another name elsewhere too"},
        {"save/save2/D03.txt.part",
         [](const fs::path& at, const fs::path& o) { fs::create_symlink(o, at); }, false,
         "is left as it is: it is a link"},
        {"data/OD02.txt.part",
         [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, false,
         "is left as it is: it is not a regular file"},
        {"data/OD03.txt.part",
         [](const fs::path& at, const fs::path&) { WriteBytes(at / "inside", {5}); }, false,
         "is left as it is: it is a folder"},
    };
    for (const auto& row : rows) row.make(Root() / row.path, outside);
    testing::internal::CaptureStderr();
    SetSaveRoot(Root().string());
    const std::string said = testing::internal::GetCapturedStderr();
    for (const auto& row : rows) {
        const fs::path at = Root() / row.path;
        EXPECT_EQ(fs::exists(fs::symlink_status(at)), !row.removed) << row.path;
        const size_t line = said.find(at.string());
        if (row.said[0] == '\0') {
            EXPECT_EQ(line, std::string::npos) << row.path << ": " << said;
        } else {
            ASSERT_NE(line, std::string::npos) << row.path << ": " << said;
            const size_t start = said.rfind('\n', line) == std::string::npos ? 0 : said.rfind('\n', line) + 1;
            EXPECT_NE(said.substr(start, said.find('\n', line) - start).find(row.said), std::string::npos)
                << row.path << ": " << said;
        }
    }
    EXPECT_EQ(ReadBytes(outside), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadBytes(Root() / "save" / "photos.part" / "a.png"), (std::vector<uint8_t>{4}));
    // Each thing left is named once, however often the slot is looked at.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) ReadSlotUsed(2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// What the player put into a slot folder stays in the slot through a save
// over it and through the recovery of a swap cut short, where the folder
// holding only it once counted as empty and went whole; what of it is
// named at start is named once, however often the slot is saved.
TEST_F(DamagedFilesTest, APlayersFilesInASlotFolderStayThroughSavesAndRecovery) {
    party->money = 321;
    ASSERT_TRUE(sys->SaveGame(2) && sys->SaveSlotHeader(2));
    const fs::path slot = SlotDir(2);
    WriteBytes(slot / "notes.part", {1});
    WriteBytes(slot / "notes.txt", {2});
    WriteBytes(slot / "photos.part" / "a.png", {3});
    const auto kept = [&](const std::string& when) {
        EXPECT_EQ(ReadBytes(slot / "notes.part"), (std::vector<uint8_t>{1})) << when;
        EXPECT_EQ(ReadBytes(slot / "notes.txt"), (std::vector<uint8_t>{2})) << when;
        EXPECT_EQ(ReadBytes(slot / "photos.part" / "a.png"), (std::vector<uint8_t>{3})) << when;
    };
    // The start names the two ".part" entries; saves over the slot move
    // them into the new one, and they are not named again.
    testing::internal::CaptureStderr();
    SetSaveRoot(Root().string());
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* name : {"notes.part", "photos.part"})
        EXPECT_NE(said.find((slot / name).string() + " is left as it is"), std::string::npos) << said;
    party->money = 654;
    testing::internal::CaptureStderr();
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(sys->SaveGame(2) && sys->SaveSlotHeader(2));
        ReadSlotUsed(2);
        SetSaveRoot(Root().string());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    kept("after a save over the slot");

    // The swap cut short after the old slot was set aside, and a folder
    // holding only the player's files in its place: the old slot goes back
    // with them.
    const fs::path old = Root() / "save" / "save2.old";
    fs::rename(slot, old);
    fs::create_directories(slot);
    for (const char* name : {"notes.part", "notes.txt", "photos.part"}) fs::rename(old / name, slot / name);
    SetSaveRoot(Root().string());
    kept("after the recovery");
    EXPECT_FALSE(fs::exists(old));
    sys->LoadGame(2);
    EXPECT_EQ(party->money, 654);
}

// The recovery of a slot whose swap was cut short keeps the player's files
// of every folder it empties, each in the slot's folder: one whose name is
// taken there goes in under a free one, which is said. A link, a file or a
// FIFO under the name a slot is set aside under ("save1.old") or written
// under ("save1.tmp") is named and left, never followed; every save of the
// slot fails while it stands there, and the failure names it.
TEST_F(DamagedFilesTest, RecoveryKeepsThePlayersFilesAndFollowsNoLink) {
    const fs::path dir = SlotDir(1), old = Root() / "save" / "save1.old", tmp = Root() / "save" / "save1.tmp";
    const fs::path older = Root() / "older", newer = Root() / "newer", elsewhere = Root() / "elsewhere";
    party->money = 321;
    ASSERT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
    fs::copy(dir, older);
    party->money = 654;
    ASSERT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
    fs::copy(dir, newer);
    using Arrange = void (*)(const fs::path& dir, const fs::path& old, const fs::path& tmp, const fs::path& older,
                             const fs::path& newer);
    const struct Case {
        const char* what;
        Arrange arrange;
        int money;  // of the slot loaded after the start
    } clashes[] = {
        {"the old slot with the player's file set aside, another of its name in an empty slot folder",
         [](const fs::path& d, const fs::path& o, const fs::path&, const fs::path& ol, const fs::path&) {
             fs::copy(ol, o);
             WriteBytes(o / "mine.txt", {1});
             WriteBytes(d / "mine.txt", {2});
         },
         321},
        {"the same with a whole new slot beside them",
         [](const fs::path& d, const fs::path& o, const fs::path& t, const fs::path& ol, const fs::path& nw) {
             fs::copy(ol, o);
             fs::copy(nw, t);
             WriteBytes(o / "mine.txt", {1});
             WriteBytes(d / "mine.txt", {2});
         },
         654},
        {"a whole new slot holding the player's file, another of its name in the slot",
         [](const fs::path& d, const fs::path&, const fs::path& t, const fs::path& ol, const fs::path& nw) {
             fs::copy(ol, d);
             fs::copy(nw, t);
             WriteBytes(t / "mine.txt", {1});
             WriteBytes(d / "mine.txt", {2});
         },
         654},
        {"a new slot cut short holding the player's file, another of its name in the slot",
         [](const fs::path& d, const fs::path&, const fs::path& t, const fs::path& ol, const fs::path& nw) {
             fs::copy(ol, d);
             fs::copy(nw, t);
             fs::remove(t / "SHD01.ngd");
             WriteBytes(t / "mine.txt", {1});
             WriteBytes(d / "mine.txt", {2});
         },
         321},
    };
    // Only the slot's folder, holding `from` (nothing when empty).
    const auto reset = [&](const fs::path& from) {
        for (const fs::path& p : {dir, old, tmp, elsewhere}) fs::remove_all(p);
        if (from.empty()) fs::create_directories(dir);
        else fs::copy(from, dir);
    };
    for (const Case& c : clashes) {
        reset({});
        c.arrange(dir, old, tmp, older, newer);
        testing::internal::CaptureStderr();
        SetSaveRoot(Root().string());
        const std::string said = testing::internal::GetCapturedStderr();
        sys->LoadGame(1);
        EXPECT_EQ(party->money, c.money) << c.what;
        EXPECT_FALSE(fs::exists(old)) << c.what;
        EXPECT_FALSE(fs::exists(tmp)) << c.what;
        const std::set<std::vector<uint8_t>> kept = {ReadBytes(dir / "mine.txt"), ReadBytes(dir / "mine (2).txt")};
        EXPECT_EQ(kept, (std::set<std::vector<uint8_t>>{{1}, {2}})) << c.what;
        EXPECT_NE(said.find("is kept in " + dir.string() + "/ as mine (2).txt: another file there has its name"),
                  std::string::npos)
            << c.what << ": " << said;
    }

    // What is not a folder of the game's under the set-aside and new names.
    enum Kind { LINK, FILE_, FIFO };
    const struct Stray {
        const char* what;
        bool atOld;  // or at save1.tmp
        Kind kind;
        const char* said;
    } strays[] = {
        {"a link to a folder holding a slot and the player's file at save1.old", true, LINK, "it is a link"},
        {"the same at save1.tmp", false, LINK, "it is a link"},
        {"a file at save1.old", true, FILE_, "it is a file"},
        {"a file at save1.tmp", false, FILE_, "it is a file"},
        {"a FIFO at save1.old", true, FIFO, "it is a FIFO"},
        {"a FIFO at save1.tmp", false, FIFO, "it is a FIFO"},
    };
    // The names of the entries of a folder.
    const auto namesIn = [](const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
        return names;
    };
    for (const Stray& c : strays) {
        reset(older);
        fs::copy(newer, elsewhere);
        WriteBytes(elsewhere / "mine.txt", {3});
        const fs::path at = c.atOld ? old : tmp;
        if (c.kind == LINK) fs::create_directory_symlink(elsewhere, at);
        if (c.kind == FILE_) WriteBytes(at, {4});
        if (c.kind == FIFO) {
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
        }
        const std::set<std::string> slotFiles = namesIn(dir);
        testing::internal::CaptureStderr();
        SetSaveRoot(Root().string());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(at.string() + " is left as it is: " + c.said +
                            ", not a folder of the game's (saving slot 1 fails while it is there)"),
                  std::string::npos)
            << c.what << ": " << said;
        const std::string blocker = c.atOld ? "save/save1.old" : "save/save1.tmp";
        sys->LoadGame(1);
        EXPECT_EQ(party->money, 321) << c.what;
        EXPECT_FALSE(sys->SaveGame(1)) << c.what;
        EXPECT_EQ(SlotSaveBlocker(1), blocker) << c.what;
        // Left as it was, and what it leads to as well.
        const fs::file_status st = fs::symlink_status(at);
        EXPECT_EQ(st.type(), c.kind == LINK    ? fs::file_type::symlink
                             : c.kind == FILE_ ? fs::file_type::regular
                                               : fs::file_type::fifo)
            << c.what;
        if (c.kind == FILE_) {
            EXPECT_EQ(ReadBytes(at), std::vector<uint8_t>{4}) << c.what;
        }
        EXPECT_EQ(ReadBytes(elsewhere / "mine.txt"), std::vector<uint8_t>{3}) << c.what;
        EXPECT_EQ(ReadBytes(elsewhere / "SHD01.ngd"), ReadBytes(newer / "SHD01.ngd")) << c.what;
        EXPECT_EQ(namesIn(dir), slotFiles) << c.what;
        fs::remove(at);
    }
    // A file in the slot folder's own place: named, kept, and the save
    // fails naming it.
    reset({});
    fs::remove(dir);
    WriteBytes(dir, {5});
    testing::internal::CaptureStderr();
    SetSaveRoot(Root().string());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(dir.string() + " is left as it is: it is a file"), std::string::npos) << said;
    EXPECT_FALSE(sys->SaveGame(1));
    EXPECT_EQ(SlotSaveBlocker(1), "save/save1");
    EXPECT_EQ(ReadBytes(dir), std::vector<uint8_t>{5});
    fs::remove(dir);
    SetSaveRoot(Root().string());
    // Once it is gone, the slot saves again.
    party->money = 987;
    EXPECT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
    EXPECT_EQ(SlotSaveBlocker(1), "");

    // A link in the slot folder's own place, to a folder elsewhere holding a
    // slot and the player's file, an older slot set aside beside it: named,
    // loaded through, never recovered into nor out of, and the save fails
    // naming it rather than swapping the link out and removing it (slot 3,
    // whose names nothing above has said).
    {
        const fs::path dir3 = SlotDir(3), old3 = Root() / "save" / "save3.old";
        fs::remove_all(dir3);
        fs::remove_all(elsewhere);
        fs::copy(newer, elsewhere);
        WriteBytes(elsewhere / "mine.txt", {3});
        fs::create_directory_symlink(elsewhere, dir3);
        fs::copy(older, old3);
        testing::internal::CaptureStderr();
        SetSaveRoot(Root().string());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(dir3.string() + " is left as it is: it is a link"), std::string::npos) << said;
        sys->LoadGame(3);
        EXPECT_EQ(party->money, 654);
        EXPECT_FALSE(sys->SaveGame(3));
        EXPECT_EQ(SlotSaveBlocker(3), "save/save3");
        EXPECT_EQ(fs::symlink_status(dir3).type(), fs::file_type::symlink);
        EXPECT_EQ(ReadBytes(elsewhere / "mine.txt"), std::vector<uint8_t>{3});
        EXPECT_EQ(ReadBytes(elsewhere / "SHD01.ngd"), ReadBytes(newer / "SHD01.ngd"));
        EXPECT_EQ(ReadBytes(old3 / "SHD01.ngd"), ReadBytes(older / "SHD01.ngd"));
        EXPECT_FALSE(fs::exists(Root() / "save" / "save3.tmp"));
        fs::remove(dir3);
        fs::remove_all(old3);
        fs::remove_all(elsewhere);
    }

    // A whole new slot beside a file at save1.old stays until the swap can
    // finish.
    reset(older);
    fs::copy(newer, tmp);
    WriteBytes(old, {4});
    testing::internal::CaptureStderr();
    SetSaveRoot(Root().string());
    testing::internal::GetCapturedStderr();
    sys->LoadGame(1);
    EXPECT_EQ(party->money, 321);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(tmp)));
    fs::remove(old);
    SetSaveRoot(Root().string());
    sys->LoadGame(1);
    EXPECT_EQ(party->money, 654);
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_FALSE(fs::exists(old));
}

// A file of the player's in a set-aside slot that cannot be moved into the
// slot beside it (every free name for it taken there; the folders read-only)
// stays, and so does the set-aside folder: the start names the file and why,
// once however often the slot is looked at, and the save that fails while
// it is there names the folder. Once it can go, it goes.
TEST_F(DamagedFilesTest, APlayersFileThatCannotLeaveASetAsideSlotIsNamedAtStart) {
    const fs::path dir = SlotDir(1), old = Root() / "save" / "save1.old", older = Root() / "older";
    party->money = 321;
    ASSERT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
    fs::copy(dir, older);
    party->money = 654;
    ASSERT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
    const auto start = [&] {
        testing::internal::CaptureStderr();
        SetSaveRoot(Root().string());
        return testing::internal::GetCapturedStderr();
    };
    const auto setAside = [&] {
        fs::remove_all(old);
        fs::copy(older, old);
        WriteBytes(old / "mine.txt", {7});
    };

    // Every free name taken.
    setAside();
    WriteBytes(dir / "mine.txt", {1});
    for (int n = 2; n <= 999; ++n) WriteBytes(dir / ("mine (" + std::to_string(n) + ").txt"), {2});
    std::string said = start();
    EXPECT_NE(said.find((old / "mine.txt").string() + " stays where it is: every free name in " + dir.string() +
                        "/ up to mine (999).txt is taken; " + old.string() +
                        "/ stays with it, and saving slot 1 fails while it is there"),
              std::string::npos)
        << said;
    // The older save's own files went; the player's file stays, and the slot
    // is the newer save.
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(old)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"mine.txt"});
    EXPECT_EQ(ReadBytes(old / "mine.txt"), std::vector<uint8_t>{7});
    sys->LoadGame(1);
    EXPECT_EQ(party->money, 654);
    EXPECT_FALSE(sys->SaveGame(1));
    EXPECT_EQ(SlotSaveBlocker(1), "save/save1.old");
    // Once.
    EXPECT_EQ(start(), "");
    EXPECT_EQ(ReadSlotUsed(1), 1);
    // A name freed, it goes in under it.
    fs::remove(dir / "mine (500).txt");
    said = start();
    EXPECT_EQ(ReadBytes(dir / "mine (500).txt"), std::vector<uint8_t>{7}) << said;
    EXPECT_FALSE(fs::exists(old));
    for (int n = 2; n <= 999; ++n) fs::remove(dir / ("mine (" + std::to_string(n) + ").txt"));

    // Folders that cannot be written: nothing moves, nothing goes, and both
    // the player's file and the older save's files are named.
    setAside();
    SetSaveFault(SaveFault::ReadOnly, 0);
    said = start();
    SetSaveFault(SaveFault::None, 0);
    EXPECT_NE(said.find((old / "mine.txt").string() + " stays where it is: it cannot be moved into " + dir.string() +
                        "/ (Read-only file system); " + old.string() + "/ stays with it"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(old.string() + "/ stays: 117 files of the game's in it cannot be removed (Read-only file "
                                       "system); saving slot 1 fails while it is there"),
              std::string::npos)
        << said;
    EXPECT_EQ(ReadBytes(old / "SHD01.ngd"), ReadBytes(older / "SHD01.ngd"));
    EXPECT_EQ(SlotSaveBlocker(1), "save/save1.old");
    said = start();
    EXPECT_EQ(ReadBytes(dir / "mine (2).txt"), std::vector<uint8_t>{7}) << said;
    EXPECT_FALSE(fs::exists(old));
    sys->LoadGame(1);
    EXPECT_EQ(party->money, 654);
    party->money = 987;
    EXPECT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
}

// A file linked elsewhere under a working map's ".part" name is neither
// emptied nor written through: the map stays as it was and the player is
// told, once, as for the options.
TEST_F(DamagedFilesTest, AWorkingMapThatCannotBeWrittenOnALoadIsNamed) {
    const fs::path outside = Root() / "outside.txt";
    WriteBytes(outside, {1, 2, 3});
    const fs::path map = fs::path(WorkingMapPath(1));
    WriteBytes(map, {'#', '#'});
    fs::create_hard_link(outside, map.string() + ".part");
    testing::internal::CaptureStderr();
    sys->LoadFloorMap(0, 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadBytes(outside), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadBytes(map), (std::vector<uint8_t>{'#', '#'}));
    EXPECT_NE(said.find("the explored map of floor 1 cannot be loaded: " + map.string() + " cannot be written"),
              std::string::npos)
        << said;
    // Once: a load writes every floor's map, and the next load the same.
    testing::internal::CaptureStderr();
    sys->LoadFloorMap(0, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ReadBytes(outside), (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
