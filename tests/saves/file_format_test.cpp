// The exact bytes of the integers, the slot header, the system file, the
// character files, the progress file and the explored maps.
#include <cstdio>
#include <string>

#include "tests/saves/save_fixture.h"

namespace fs = std::filesystem;
using saves_test::PutBE;
using saves_test::ReadBytes;
using saves_test::WriteBytes;

namespace {

// Pins down the on-disk format of the save files byte for byte. The tests work in two directions:
// they set game state through the fixture's sys, party and g, save it and compare the file with
// hand-built bytes, or they write chosen bytes, load them and look at the fields. Many checks rest
// on the big-endian reader and writer tested first, above all on how a read past the end of a file
// turns negative. Game state outlives a save, so tests often overwrite a field or load slot 0
// before loading back, which keeps a leftover value from passing for a loaded one.
class BigEndianTest : public saves_test::SaveTest {
protected:
    // Writes bytes to a file and reads count-byte values from it.
    std::vector<int64_t> ReadAll(const std::vector<uint8_t>& bytes, std::vector<int> counts) {
        const fs::path p = Root() / "be.bin";
        WriteBytes(p, bytes);
        FILE* f = std::fopen(p.string().c_str(), "rb");
        std::vector<int64_t> out;
        // The reads share one stream, so a read starts where the one before it stopped. The call
        // with counts {9, 1} relies on this to find the byte that the first read left behind.
        for (int c : counts) out.push_back(sys->ReadBE(c, f));
        std::fclose(f);
        return out;
    }
    std::vector<uint8_t> WriteOne(int64_t value, int count) {
        const fs::path p = Root() / "be.bin";
        // Mode "wb" empties the file, so the result holds this call's bytes alone even though the
        // name be.bin is reused.
        FILE* f = std::fopen(p.string().c_str(), "wb");
        sys->WriteBE(value, count, f);
        // Closing flushes the stream's buffer; read back before this, the file could still look
        // empty.
        std::fclose(f);
        return ReadBytes(p);
    }
};

TEST_F(BigEndianTest, ReadsValuesAndEndOfFile) {
    struct Case {
        std::vector<uint8_t> bytes;
        int count;
        int64_t expected;
    };
    // A byte past the end of the file enters the sum as -1, with no separate error. Two missing
    // bytes give -1 * 256 - 1 = -257, four give -16843009, and 0x05 followed by one missing byte
    // gives 1279. A real 0xFF read with count 1 is 255, so it can't be mistaken for the end of the
    // file. Eight 0xFF bytes fill the whole int64_t and do come out as -1.
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x17, 0x48, 0x76, 0xE8, 0x00}, 8, 100000000000LL},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 8, -1},
        {{0xFF}, 1, 255},
        {{0x12, 0x34}, 2, 0x1234},
        {{}, 1, -1},
        {{}, 2, -257},
        {{}, 4, -16843009},
        {{0x05}, 2, 5 * 256 - 1},
        {{0x01, 0x02}, 0, 0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 0x0102030405060708LL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.bytes, {c.count})[0], c.expected) << "count " << c.count;
    }
    // A count of 9 leaves the ninth byte unread.
    EXPECT_EQ(ReadAll({1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 1})[1], 9);
}

TEST_F(BigEndianTest, WritesLowBytesMostSignificantFirst) {
    EXPECT_EQ(WriteOne(255, 1), (std::vector<uint8_t>{0xFF}));
    // 70000 is 0x11170, and two bytes hold its low 16 bits, 0x1170. The leading 1 is lost, so
    // callers must limit a value themselves if it can outgrow its field.
    EXPECT_EQ(WriteOne(70000, 2), (std::vector<uint8_t>{0x11, 0x70}));  // 4464
    EXPECT_EQ(WriteOne(100000000000LL, 8),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x17, 0x48, 0x76, 0xE8, 0x00}));
    // The writer stops at eight bytes just as the reader does, so a count of 9 adds no ninth byte.
    EXPECT_EQ(WriteOne(0x0102030405060708LL, 9), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(WriteOne(12345, 0).empty());
}

using SlotFilesTest = saves_test::SaveTest;

TEST_F(SlotFilesTest, HeaderExampleBytes) {
    sys->playSeconds = 3661;
    party->deepestFloor = 12;
    party->money = 5000;
    party->victories = 42;
    // Clears the whole roster first, so that the count of 6 comes from the records set here and
    // not from characters who joined at the start of a game.
    for (int n = 0; n < 100; ++n) party->joined[n] = 0;
    for (int n : {1, 2, 3, 4, 30, 59}) party->joined[n] = 1;
    party->joined[99] = 1;  // the preview record is not counted
    for (int a : {0, 10, 199}) party->achievementState[a] = 2;
    // State 1 does not count as an achievement: with three entries at 2 and this one at 1, the
    // header stores 3.
    party->achievementState[5] = 1;
    sys->SaveSlotHeader(3);
    // Field by field: used flag (1 byte), play seconds (4, 3661 = 0x0E4D), deepest floor (1),
    // money (8, 5000 = 0x1388), battles won (4), joined count (1) and achievements (2), 21 bytes
    // together.
    const std::vector<uint8_t> expected = {0x01, 0x00, 0x00, 0x0E, 0x4D, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0x00, 0x13, 0x88, 0x00, 0x00, 0x00, 0x2A, 0x06, 0x00, 0x03};
    EXPECT_EQ(ReadBytes(SlotDir(3) / "SHD01.ngd"), expected);
    EXPECT_EQ(ReadSlotUsed(3), 1);

    sys->LoadSlotHeader(3);
    EXPECT_EQ(g.town->headerUsed, 1);
    EXPECT_EQ(g.town->headerPlaySeconds, 3661);
    EXPECT_EQ(g.town->headerDeepestFloor, 12);
    EXPECT_EQ(g.town->headerMoney, 5000);
    EXPECT_EQ(g.town->headerBattlesWon, 42);
    EXPECT_EQ(g.town->headerJoinedCount, 6);
    EXPECT_EQ(g.town->headerAchievements, 3);

    // Slot 0 has to wipe the values just loaded from slot 3. Its used flag is 0, while a missing
    // or empty header file reads as -1.
    sys->LoadSlotHeader(0);
    EXPECT_EQ(g.town->headerUsed, 0);
    EXPECT_EQ(g.town->headerMoney, 0);
    EXPECT_EQ(g.town->headerJoinedCount, 0);
}

TEST_F(SlotFilesTest, EmptyOrMissingHeaderIsAnEmptySlot) {
    EXPECT_EQ(ReadSlotUsed(2), -1);
    WriteBytes(SlotDir(2) / "SHD01.ngd", {});
    EXPECT_EQ(ReadSlotUsed(2), -1);
    // A stale value put here on purpose: the zero expected below shows that loading an empty
    // header clears the field.
    g.town->headerMoney = 77;
    sys->LoadSlotHeader(2);
    EXPECT_LT(g.town->headerUsed, 1);
    EXPECT_EQ(g.town->headerMoney, 0);
    EXPECT_EQ(g.town->headerPlaySeconds, 0);
}

TEST_F(SlotFilesTest, SystemFileOnFreshInstallAndMarksKept) {
    const fs::path sysFile = Root() / "save" / "sys.ngd";
    ASSERT_FALSE(fs::exists(sysFile));
    // A new object still has its construction values, whatever the fixture has done to sys.
    CSystem fresh;
    fresh.SaveOptions();
    // Seven option bytes in the order music volume, effect volume, screen effect, blur, glow, text
    // speed and dungeon effect off, then the three story marks. Zeros pad the file to 106 bytes.
    std::vector<uint8_t> expected = {32, 16, 1, 80, 10, 1, 0, 0, 0, 0};
    expected.resize(106, 0);
    EXPECT_EQ(ReadBytes(sysFile), expected);

    // The marks survive leaving an options page; the padding is rewritten.
    std::vector<uint8_t> marked = expected;
    marked[7] = 1;
    marked[8] = 0;
    marked[9] = 1;
    // Offset 50 lies in the padding. SaveOptions puts a zero back there, unlike SetSystemMarks,
    // which keeps the bytes it finds after the marks.
    marked[50] = 0xAA;
    WriteBytes(sysFile, marked);
    fresh.bgmVolume = 200;
    fresh.textSpeed = 5;
    fresh.SaveOptions();
    std::vector<uint8_t> after = ReadBytes(sysFile);
    ASSERT_EQ(after.size(), 106u);
    EXPECT_EQ(after[0], 200);
    EXPECT_EQ(after[5], 5);
    EXPECT_EQ(after[7], 1);
    EXPECT_EQ(after[8], 0);
    EXPECT_EQ(after[9], 1);
    EXPECT_EQ(after[50], 0);

    // A new game leaves the marks alone.
    sys->LoadGame(0);
    EXPECT_EQ(ReadBytes(sysFile)[9], 1);
}

TEST_F(SlotFilesTest, EnsureSystemFileCreatesTheFreshLayout) {
    // This way of creating the file must give the same bytes as SaveOptions does on a fresh
    // install.
    ASSERT_TRUE(EnsureSystemFile());
    std::vector<uint8_t> expected = {32, 16, 1, 80, 10, 1, 0, 0, 0, 0};
    expected.resize(106, 0);
    EXPECT_EQ(ReadBytes(Root() / "save" / "sys.ngd"), expected);
}

TEST_F(SlotFilesTest, TheStoryMarksAreSetAndReadThroughTheSaveFiles) {
    const fs::path sysFile = Root() / "save" / "sys.ngd";
    struct Case {
        const char* what;
        bool present;
        std::vector<uint8_t> before;
        // The arguments for SetSystemMarks. True turns a zero mark into 1 and leaves a nonzero one
        // as it is, so a stored 2 stays 2. False does not clear: a pillars mark of 1 survives a
        // call with pillars false.
        bool firstArc, hard, pillars;
        std::vector<uint8_t> after;  // the first ten bytes
        // Short files grow to 106 bytes, but a longer one is not cut: 120 bytes stay 120.
        size_t size;
    };
    const Case cases[] = {
        {"no file: made fresh, then marked", false, {}, true, false, true, {32, 16, 1, 80, 10, 1, 0, 1, 0, 1}, 106},
        {"the options and the tail kept", true, {9, 8, 7, 6, 5, 4, 3, 0, 0, 0, 77}, true, true, false,
         {9, 8, 7, 6, 5, 4, 3, 1, 1, 0}, 106},
        {"a mark set stays as it is", true, {9, 8, 7, 6, 5, 4, 3, 2, 0, 1}, true, false, false,
         {9, 8, 7, 6, 5, 4, 3, 2, 0, 1}, 106},
        // A file cut short keeps what it holds; the options it lacks take
        // their construction values, not zeros.
        {"cut short", true, {5, 5}, true, false, false, {5, 5, 1, 80, 10, 1, 0, 1, 0, 0}, 106},
        {"cut after five options", true, {50, 60, 0, 70, 20}, true, false, false, {50, 60, 0, 70, 20, 1, 0, 1, 0, 0},
         106},
        {"empty", true, {}, true, false, false, {32, 16, 1, 80, 10, 1, 0, 1, 0, 0}, 106},
        {"longer than the layout: kept whole", true, std::vector<uint8_t>(120, 0), true, false, false,
         {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 120},
    };
    for (const Case& c : cases) {
        // The cases share one path, and the case with present false has to start without a file.
        fs::remove(sysFile);
        if (c.present) WriteBytes(sysFile, c.before);
        ASSERT_TRUE(SetSystemMarks(c.firstArc, c.hard, c.pillars)) << c.what;
        std::vector<uint8_t> bytes = ReadBytes(sysFile);
        EXPECT_EQ(bytes.size(), c.size) << c.what;
        bytes.resize(10);
        EXPECT_EQ(bytes, c.after) << c.what;
        const SystemMarks marks = ReadSystemMarks();
        EXPECT_EQ(marks.firstArc, c.after[7]) << c.what;
        EXPECT_EQ(marks.hard, c.after[8]) << c.what;
        EXPECT_EQ(marks.pillars, c.after[9]) << c.what;
        // The byte after the options and marks a short file held is kept.
        if (c.before.size() > 10) {
            EXPECT_EQ(ReadBytes(sysFile)[10], c.before[10]) << c.what;
        }
        // The options page after the marks shows what the file now holds: for
        // a file cut within the options, the construction values it lacked.
        if (c.before.size() >= 7) continue;
        CSystem shown;
        shown.LoadOptions();
        const int options[7] = {shown.bgmVolume,    shown.seVolume,  shown.screenEffect,    shown.blurStrength,
                                shown.glowStrength, shown.textSpeed, shown.dungeonEffectOff};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(options[i], c.after[i]) << c.what << " " << i;
    }
    fs::remove(sysFile);
    EXPECT_EQ(ReadSystemMarks().firstArc + ReadSystemMarks().pillars, 0);

    // With the save files in memory the marks stay there: the disk's file,
    // with marks of its own, is neither read nor written.
    WriteBytes(sysFile, {1, 2, 3, 4, 5, 6, 7, 1, 1, 1});
    UseMemorySaveFiles(true);
    EXPECT_EQ(ReadSystemMarks().firstArc, 0);
    ASSERT_TRUE(SetSystemMarks(false, true, false));
    EXPECT_EQ(ReadSystemMarks().hard, 1);
    EXPECT_EQ(ReadSystemMarks().pillars, 0);
    UseMemorySaveFiles(false);
    EXPECT_EQ(ReadBytes(sysFile), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 1, 1, 1}));
}

TEST_F(SlotFilesTest, LoadOptionsTakesValuesFallsBackAndClamps) {
    struct Case {
        std::vector<uint8_t> bytes;
        int bgm, se, effect, blur, glow, speed, dungeonOff;
    };
    // The ceilings are 150 for blur and 50 for glow; the first row sits exactly on both and passes
    // unchanged. In the last row 200 becomes 150, 99 becomes 50, text speed 0 rises to 1, and the
    // two switches, 9 and 7, become 1.
    const Case cases[] = {
        {{100, 200, 0, 150, 50, 5, 1, 1, 1, 1}, 100, 200, 0, 150, 50, 5, 1},
        // Cut after three bytes: the rest take their construction values.
        {{7, 8, 0}, 7, 8, 0, 80, 10, 1, 0},
        {{}, 32, 16, 1, 80, 10, 1, 0},
        // Out of range values are brought into range.
        {{255, 255, 9, 200, 99, 0, 7}, 255, 255, 1, 150, 50, 1, 1},
    };
    for (const Case& c : cases) {
        WriteBytes(Root() / "save" / "sys.ngd", c.bytes);
        CSystem s;
        // Differs from the construction value 0, so the short rows show that an option missing
        // from the file is reset and does not keep what the object held.
        s.dungeonEffectOff = 1;
        s.LoadOptions();
        EXPECT_EQ(s.bgmVolume, c.bgm);
        EXPECT_EQ(s.seVolume, c.se);
        EXPECT_EQ(s.screenEffect, c.effect);
        EXPECT_EQ(s.blurStrength, c.blur);
        EXPECT_EQ(s.glowStrength, c.glow);
        EXPECT_EQ(s.textSpeed, c.speed);
        EXPECT_EQ(s.dungeonEffectOff, c.dungeonOff);
    }
    // No file: the options keep what they have.
    fs::remove(Root() / "save" / "sys.ngd");
    // A missing file is not treated like an empty one: the volume stays 3 here, where an empty
    // file would have set it to 32.
    CSystem s;
    s.bgmVolume = 3;
    s.LoadOptions();
    EXPECT_EQ(s.bgmVolume, 3);
    EXPECT_EQ(s.blurStrength, 80);
}

TEST_F(SlotFilesTest, CharacterFileBytes) {
    CCharacter* c = party->characters[7];
    c->level = 1234;
    c->exp = 100000000000LL;
    for (int i = 0; i < 14; ++i) c->statRaises[i] = i + 1;
    for (int i = 0; i < 6; ++i) c->levelBonus[i] = 100 + i;
    c->subclass = 105;
    for (int i = 0; i < 60; ++i) c->skills[i].level = i % 7;
    for (int i = 0; i < 20; ++i) c->boostUnlocks[i] = i % 3;
    // Negative on purpose, as is the level bonus stock below: the file stores a sign byte and then
    // the magnitude, so -5 becomes 1, 0, 5.
    c->skillPoints = -5;
    c->levelBonusStock = -12;
    for (int i = 0; i < 8; ++i) c->boostUses[i] = 20 - i;
    c->skillItemUses = 200;
    c->battlePoints = 65537;
    c->equipment[0] = 5;
    c->equipment[1] = 1999;
    c->equipment[2] = 0;
    c->equipment[3] = 300;
    sys->SaveCharacter(2, 7);

    std::vector<uint8_t> e;
    PutBE(e, 1234, 4);
    PutBE(e, 100000000000ULL, 8);
    for (int i = 0; i < 14; ++i) PutBE(e, i + 1, 4);
    for (int i = 0; i < 6; ++i) PutBE(e, 100 + i, 4);
    PutBE(e, 105, 4);
    for (int i = 0; i < 60; ++i) PutBE(e, i % 7, 2);
    for (int i = 0; i < 20; ++i) PutBE(e, i % 3, 1);
    PutBE(e, 1, 1);
    PutBE(e, 5, 2);
    PutBE(e, 1, 1);
    PutBE(e, 12, 4);
    for (int i = 0; i < 8; ++i) PutBE(e, 20 - i, 2);
    PutBE(e, 200, 1);
    PutBE(e, 65537, 4);
    for (int id : {5, 1999, 0, 300}) PutBE(e, id, 2);
    // The fields end at 273 bytes, and the file carries 100 zero bytes after them. A field added,
    // widened or moved shifts the offsets used by the equipment test.
    ASSERT_EQ(e.size(), 273u);
    e.resize(373, 0);
    EXPECT_EQ(ReadBytes(SlotDir(2) / "C07.ngd"), e);

    // Loading slot 0 puts the character back to its starting values, so the values checked after
    // the next load must come from the file.
    sys->LoadCharacter(0, 7);
    EXPECT_EQ(c->level, 1);
    EXPECT_EQ(c->skillPoints, 3);
    sys->LoadCharacter(2, 7);
    EXPECT_EQ(c->level, 1234);
    EXPECT_EQ(c->exp, 100000000000LL);
    EXPECT_EQ(c->skillPoints, -5);
    EXPECT_EQ(c->levelBonusStock, -12);
    EXPECT_EQ(c->subclass, 105);
    EXPECT_EQ(c->battlePoints, 65537);
    EXPECT_EQ(c->equipment[1], 1999);
}

TEST_F(SlotFilesTest, CharacterSkillPointsSaturateInsteadOfWrapping) {
    CCharacter* c = party->characters[3];
    struct Case {
        int32_t points;
        int32_t loaded;
    };
    // The magnitude has two bytes, so the limit is 65535 on either side of zero. Cut to its low 16
    // bits instead, 70000 would come back as 4464.
    for (const Case& k : {Case{70000, 65535}, Case{65535, 65535}, Case{-70000, -65535}, Case{-1, -1}}) {
        c->skillPoints = k.points;
        sys->SaveCharacter(1, 3);
        c->skillPoints = 0;
        sys->LoadCharacter(1, 3);
        EXPECT_EQ(c->skillPoints, k.loaded) << k.points;
    }
}

TEST_F(SlotFilesTest, CharacterFileCapsAndFloors) {
    struct Case {
        std::vector<uint8_t> prefix;
        int32_t level;
        int64_t exp;
    };
    // Both values lie above their caps. The EXP of 9.2e18 still fits a signed 64-bit integer, so
    // it is read as a positive number and then lowered to 9e18.
    std::vector<uint8_t> bigLevel;
    PutBE(bigLevel, 12000000, 4);
    PutBE(bigLevel, 9200000000000000000ULL, 8);
    std::vector<uint8_t> zeroLevel;
    PutBE(zeroLevel, 0, 4);
    // Eight 0xFF bytes read as -1, which the load raises to 0.
    PutBE(zeroLevel, 0xFFFFFFFFFFFFFFFFULL, 8);
    // The short files work through the reader's negative results: a level with all four bytes
    // missing reads as -16843009 and is raised to 1, and missing EXP bytes also give a negative
    // value, raised to 0.
    const Case cases[] = {
        {bigLevel, 9999999, 9000000000000000000LL},
        {zeroLevel, 1, 0},
        {{}, 1, 0},            // empty file: every value past the end
        {{0, 0, 0, 9}, 9, 0},  // cut inside EXP
    };
    for (const Case& k : cases) {
        WriteBytes(SlotDir(4) / "C10.ngd", k.prefix);
        sys->LoadCharacter(4, 10);
        const CCharacter* c = party->characters[10];
        EXPECT_EQ(c->level, k.level);
        EXPECT_EQ(c->exp, k.exp);
        // In these short files an equipment id reads as -257, which would index before the start
        // of the item table if it were kept.
        for (int id : c->equipment) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, 2000);
        }
    }
}

TEST_F(SlotFilesTest, EquipmentIdsOutsideTheTableAreEmpty) {
    CCharacter* c = party->characters[9];
    c->equipment[0] = 12;
    sys->SaveCharacter(1, 9);
    std::vector<uint8_t> bytes = ReadBytes(SlotDir(1) / "C09.ngd");
    // The equipment ids start at offset 265, after the fields listed in CharacterFileBytes, two
    // bytes each. 2012 lies past the last valid id, 1999, and must become 0; reducing it modulo
    // 2000 would give back the 12 saved above. The second id becomes 65535.
    bytes[265] = 0x07;  // item 2000 + 12 = 0x07DC
    bytes[266] = 0xDC;
    bytes[267] = 0xFF;
    bytes[268] = 0xFF;
    WriteBytes(SlotDir(1) / "C09.ngd", bytes);
    sys->LoadCharacter(1, 9);
    EXPECT_EQ(c->equipment[0], 0);
    EXPECT_EQ(c->equipment[1], 0);
}

TEST_F(SlotFilesTest, NewGameWritesBlankWorkingMaps) {
    sys->LoadGame(0);
    std::vector<uint8_t> blank;
    for (int y = 0; y < 128; ++y) {
        blank.insert(blank.end(), 128, '.');
        blank.push_back('\r');
        blank.push_back('\n');
    }
    // A row is 128 cells plus CR and LF, 130 bytes, and 128 rows make 16640.
    ASSERT_EQ(blank.size(), 16640u);
    for (int f = 1; f <= 50; ++f) {
        char name[16];
        std::snprintf(name, sizeof name, "OD%02d.txt", f);
        EXPECT_EQ(ReadBytes(Root() / "data" / name), blank) << name;
    }
}

TEST_F(SlotFilesTest, MapCopyPassesCellsAndBlanksWhatIsMissing) {
    std::vector<uint8_t> map;
    for (int y = 0; y < 128; ++y) {
        // The character changes from one cell to the next both along a row and down a column, so a
        // copy shifted by one cell or one row does not match.
        for (int x = 0; x < 128; ++x) map.push_back(".#>D"[(x * 7 + y * 3) % 4]);
        map.push_back('\r');
        map.push_back('\n');
    }
    WriteBytes(Root() / "data" / "OD07.txt", map);
    // Saving copies the working map OD07.txt from data/ into the slot as D07.txt; LoadFloorMap
    // copies the other way.
    sys->SaveFloorMap(2, 7);
    EXPECT_EQ(ReadBytes(SlotDir(2) / "D07.txt"), map);

    // A slot map cut short: the missing cells come back unexplored.
    std::vector<uint8_t> cut(map.begin(), map.begin() + 300);
    WriteBytes(SlotDir(2) / "D07.txt", cut);
    sys->LoadFloorMap(2, 7);
    const std::vector<uint8_t> loaded = ReadBytes(Root() / "data" / "OD07.txt");
    ASSERT_EQ(loaded.size(), 16640u);
    EXPECT_TRUE(std::equal(cut.begin(), cut.end(), loaded.begin()));
    EXPECT_EQ(loaded[300], '.');
    // The last cell of the map: 127 * 130 + 127 = 16637, with its CR right after it.
    EXPECT_EQ(loaded[16637], '.');
    EXPECT_EQ(loaded[16638], '\r');

    // Out-of-range floors and slots touch nothing.
    sys->SaveFloorMap(2, 51);
    sys->LoadFloorMap(6, 7);
    sys->LoadFloorMap(2, 0);
    EXPECT_FALSE(fs::exists(SlotDir(2) / "D51.txt"));
    EXPECT_FALSE(fs::exists(Root() / "data" / "OD00.txt"));
}

TEST_F(SlotFilesTest, ProgressFileLayout) {
    // The bytes of this value differ from one another, so the checks below show both place and
    // byte order: 0x01 at offset 19 up to 0x05 at offset 23. The exchange tokens do the same for
    // offsets 182 to 185.
    party->money = 0x0102030405LL;
    g.town->storedFormations[2][11] = 56;
    party->hardMode = 1;
    party->exchangeTokens = 0x11223344;
    sys->SaveGame(1);
    const std::vector<uint8_t> pex = ReadBytes(SlotDir(1) / "PEX01.ngd");
    ASSERT_EQ(pex.size(), 217u);
    EXPECT_EQ(pex[117], 0x25);
    EXPECT_EQ(pex[173], 0x38);
    EXPECT_EQ(pex[134], 1);
    EXPECT_EQ(pex[23], 0x05);
    EXPECT_EQ(pex[22], 0x04);
    EXPECT_EQ(pex[19], 0x01);
    EXPECT_EQ(pex[182], 0x11);
    EXPECT_EQ(pex[185], 0x44);
    for (int i = 186; i < 217; ++i) EXPECT_EQ(pex[i], 0) << i;

    const struct {
        const char* name;
        size_t size;
    } sizes[] = {{"PCF01.ngd", 100},   {"PAM01.ngd", 200},  {"PAC01.ngd", 200},
                 {"PKO01.ngd", 20000}, {"PPC01.ngd", 12},   {"FOE01.ngd", 1000},
                 {"EVF01.ngd", 10000}, {"EEF01.ngd", 2000}, {"EEN01.ngd", 4000},
                 {"C01.ngd", 373},     {"C56.ngd", 373},    {"D50.txt", 16640}};
    // This form of file_size throws if the file does not exist, so a file the save left out ends
    // the test with an exception and not with a size mismatch.
    for (const auto& s : sizes) EXPECT_EQ(fs::file_size(SlotDir(1) / s.name), s.size) << s.name;
    // The header goes into the slot with its files, 21 bytes.
    EXPECT_EQ(fs::file_size(SlotDir(1) / "SHD01.ngd"), 21u);
}

}  // namespace
