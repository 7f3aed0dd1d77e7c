// Character files that are cut short or hold values no play produces load
// into a record the rest of the game can use, and save back unchanged.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/saves/save_fixture.h"
#include "tests/saves/slot_builder.h"

namespace fs = std::filesystem;
using saves_test::ReadBytes;
using saves_test::SlotBuilder;
using saves_test::WriteBytes;

namespace {

// The counters of a record in file order, each with the offset at which its
// field ends.
std::vector<std::pair<int, int64_t>> Counters(const CCharacter& c) {
    // Callers match two of these lists by index, so the entries and their order must not depend on
    // the character's values. An end offset is the field's start plus its width: statRaises starts
    // at byte 12 with 4 bytes each, so its last entry ends at 16 + 4 * 13 = 68, where levelBonus
    // starts.
    std::vector<std::pair<int, int64_t>> v;
    v.push_back({4, c.level});
    v.push_back({12, c.exp});
    for (int k = 0; k < 14; ++k) v.push_back({16 + 4 * k, c.statRaises[k]});
    for (int k = 0; k < 6; ++k) v.push_back({72 + 4 * k, c.levelBonus[k]});
    v.push_back({96, c.subclass});
    for (int k = 0; k < 60; ++k) v.push_back({98 + 2 * k, c.skills[k].level});
    for (int k = 0; k < 20; ++k) v.push_back({217 + k, c.boostUnlocks[k]});
    // A sign byte and two value bytes, 236 to 238. The stock on the next line has the same form
    // with four value bytes, 239 to 243.
    v.push_back({239, c.skillPoints});
    v.push_back({244, c.levelBonusStock});
    for (int k = 0; k < 8; ++k) v.push_back({246 + 2 * k, c.boostUses[k]});
    v.push_back({261, c.skillItemUses});
    v.push_back({265, c.battlePoints});
    for (int k = 0; k < 4; ++k) v.push_back({267 + 2 * k, c.equipment[k]});
    return v;
}

// Runs each test on one character through its file in slot 1, so a test can put arbitrary bytes on
// disk and see what the loader makes of them.
class CharacterFileTest : public saves_test::SaveTest {
protected:
    static constexpr int kNumber = 11;
    CCharacter& C() { return *party->characters[kNumber]; }
    // The file name spells out kNumber, so the two have to change together.
    fs::path File() { return SlotDir(1) / "C11.ngd"; }
    void LoadBytes(const std::vector<uint8_t>& bytes) {
        WriteBytes(File(), bytes);
        sys->LoadCharacter(1, kNumber);
    }
};

TEST_F(CharacterFileTest, FieldsPastTheEndKeepTheirNewGameValues) {
    sys->LoadCharacter(0, kNumber);
    // Counters copies the values, so this stays the new-game state while the same character is
    // changed and reloaded below.
    const auto fresh = Counters(C());
    // A character far from its first state, every counter in its range.
    CCharacter& c = C();
    // Values have to survive a save and load unclamped, or the comparison with the saved list
    // would fail: subclass 107 lies within 100 to 122, and the boost uses 11 to 18 stay under
    // their limit of 20.
    c.level = 4321;
    c.exp = 987654321012LL;
    for (int k = 0; k < 14; ++k) c.statRaises[k] = 30 + k;
    for (int k = 0; k < 6; ++k) c.levelBonus[k] = 200 + k;
    c.subclass = 107;
    for (int k = 0; k < 60; ++k) c.skills[k].level = 1 + k % 9;
    for (int k = 0; k < 20; ++k) c.boostUnlocks[k] = 1 + k % 3;
    // Negative, so that the sign byte matters.
    c.skillPoints = -17;
    c.levelBonusStock = 55;
    for (int k = 0; k < 8; ++k) c.boostUses[k] = 11 + k;
    c.skillItemUses = 150;
    c.battlePoints = 99999;
    for (int k = 0; k < 4; ++k) c.equipment[k] = 500 + k;
    sys->SaveCharacter(1, kNumber);
    const std::vector<uint8_t> whole = ReadBytes(File());
    // Taken before the first cut file is loaded, because those loads overwrite character 11.
    const auto saved = Counters(c);

    // Cut inside and at the end of fields, including between a sign and its value.
    for (int length : {0, 3, 4, 11, 12, 13, 16, 70, 95, 96, 97, 150, 216, 217, 236, 237, 238, 239, 240, 243, 244,
                       245, 260, 261, 262, 265, 266, 272, 273, 300}) {
        // Needs a saved file of at least 300 bytes, the longest cut in the list.
        LoadBytes({whole.begin(), whole.begin() + length});
        const auto loaded = Counters(C());
        ASSERT_EQ(loaded.size(), saved.size());
        for (size_t i = 0; i < loaded.size(); ++i) {
            // A field counts as present only when its last byte is. Cut at 240, skillPoints
            // (ending at 239) has its saved value, while levelBonusStock has only its sign byte
            // and must be the new-game value, not a zero with a sign.
            const int64_t expected = saved[i].first <= length ? saved[i].second : fresh[i].second;
            EXPECT_EQ(loaded[i].second, expected) << "cut at " << length << ", field ending at " << saved[i].first;
        }
    }

    // A file of level and EXP only is a new character of that level.
    LoadBytes({whole.begin(), whole.begin() + 12});
    C().RecomputeStats(1);
    // Copied out now, since the next load resets the character it is read from.
    const int64_t maxHp = C().statEffective[0];
    sys->LoadCharacter(0, kNumber);
    C().level = 4321;
    C().RecomputeStats(1);
    EXPECT_EQ(maxHp, C().statEffective[0]);
}

TEST_F(CharacterFileTest, CountersOutsideTheirRangesAreBroughtIntoThem) {
    // One field overwritten with raw bytes and the value expected after loading. The offset is
    // where the field starts, unlike in Counters, which gives where it ends.
    struct Case {
        const char* what;
        int offset;
        int bytes;
        uint64_t value;
        std::function<int64_t(const CCharacter&)> get;
        int64_t loaded;
    };
    // Numbers too large are mostly cut to the limit and negative ones raised to the lowest value,
    // but a subclass or item id that does not exist becomes 0, not the nearest valid one. In the
    // five-byte stock the first byte is the sign: 01 FFFFFFFF is far below -9999999, and 00
    // B2D05E00 is 3000000000, which would turn negative in a signed 32-bit integer.
    const Case cases[] = {
        {"level 0", 0, 4, 0, [](const CCharacter& c) { return c.level; }, 1},
        {"EXP past 63 bits", 4, 8, ~0ULL, [](const CCharacter& c) { return c.exp; }, 0},
        {"max HP raises at the library's limit", 12, 4, 99999999,
         [](const CCharacter& c) { return c.statRaises[0]; }, 99999999},
        {"max HP raises past it", 12, 4, 100000000, [](const CCharacter& c) { return c.statRaises[0]; }, 99999999},
        {"SPD raises negative", 32, 4, 0xFEFEFEFE, [](const CCharacter& c) { return c.statRaises[5]; }, 0},
        {"fire resistance raises", 36, 4, 99999999, [](const CCharacter& c) { return c.statRaises[6]; }, 228},
        {"physical resistance raises", 64, 4, 229, [](const CCharacter& c) { return c.statRaises[13]; }, 228},
        {"bonus points negative", 68, 4, 0xFFFFFFFF, [](const CCharacter& c) { return c.levelBonus[0]; }, 0},
        {"bonus points", 88, 4, 20000000, [](const CCharacter& c) { return c.levelBonus[5]; }, 9999999},
        {"subclass", 92, 4, 5, [](const CCharacter& c) { return c.subclass; }, 0},
        {"boost stage", 219, 1, 200, [](const CCharacter& c) { return c.boostUnlocks[3]; }, 3},
        {"bonus stock below", 239, 5, 0x01FFFFFFFFULL, [](const CCharacter& c) { return c.levelBonusStock; },
         -9999999},
        {"bonus stock above", 239, 5, 0x00B2D05E00ULL, [](const CCharacter& c) { return c.levelBonusStock; },
         9999999},
        {"boost uses", 246, 2, 65535, [](const CCharacter& c) { return c.boostUses[1]; }, 20},
        {"skill items", 260, 1, 255, [](const CCharacter& c) { return c.skillItemUses; }, 200},
        {"battle points", 261, 4, 0xFFFFFFFF, [](const CCharacter& c) { return c.battlePoints; }, 0},
        {"item id", 269, 2, 2000, [](const CCharacter& c) { return c.equipment[2]; }, 0},
    };
    for (const Case& k : cases) {
        // A new file for each case, so only the field under test is out of range.
        SlotBuilder::Character file;
        file.Level(10);
        file.Put(k.offset, k.bytes, k.value);
        LoadBytes(file.bytes);
        EXPECT_EQ(k.get(C()), k.loaded) << k.what;
        // Saved and loaded again, the value stays where the load put it.
        sys->SaveCharacter(1, kNumber);
        sys->LoadCharacter(1, kNumber);
        EXPECT_EQ(k.get(C()), k.loaded) << k.what << " after a save";
    }
}

TEST_F(CharacterFileTest, GarbageLoadsEveryCounterInRange) {
    // 0x00 gives a level of 0, below the minimum. 0x7F gives large positive numbers, and from 0x80
    // up the top bit is set, so signed fields read as negative.
    for (uint8_t fill : {0x00, 0x7F, 0x80, 0xFE, 0xFF}) {
        LoadBytes(std::vector<uint8_t>(373, fill));
        const CCharacter& c = C();
        EXPECT_TRUE(c.level >= 1 && c.level <= 9999999) << int{fill};
        // Eight bytes of 0x7F make about 9.19e18, positive but above the cap, so a check for
        // negative values alone would let it through.
        EXPECT_TRUE(c.exp >= 0 && c.exp <= 9000000000000000000LL) << int{fill};
        // Entries 0 to 5 share the large limit; 6 to 13 are the resistances, limited to 228.
        for (int k = 0; k < 14; ++k) EXPECT_TRUE(c.statRaises[k] >= 0 && c.statRaises[k] <= (k <= 5 ? 99999999 : 228));
        for (int32_t v : c.levelBonus) EXPECT_TRUE(v >= 0 && v <= 9999999);
        for (const SkillSlot& s : c.skills) EXPECT_TRUE(s.level >= 0 && s.level <= 65535);
        for (int32_t v : c.boostUnlocks) EXPECT_TRUE(v >= 0 && v <= 3);
        EXPECT_TRUE(c.levelBonusStock >= -9999999 && c.levelBonusStock <= 9999999);
        for (int32_t v : c.boostUses) EXPECT_TRUE(v >= 0 && v <= 20);
        EXPECT_TRUE(c.skillItemUses >= 0 && c.skillItemUses <= 200);
        EXPECT_GE(c.battlePoints, 0);
    }
}

TEST_F(CharacterFileTest, MigratedExpKeepsTheLoadersCap) {
    // Character 48 of a version 14 slot takes the party's EXP total.
    SlotBuilder b;
    b.SetVersion(14);
    // The largest signed 64-bit value, about 9.22e18, is a valid positive number, so only the cap
    // of 9e18 can lower it on its way to the character.
    b.SetProgress(0, 8, 0x7FFFFFFFFFFFFFFFULL);
    b.Set("PCF01.ngd", 48, 1);
    b.Write(SlotDir(2));
    sys->LoadGame(2);
    EXPECT_EQ(party->characters[48]->exp, 9000000000000000000LL);
}

}  // namespace
