// A member with each subclass finds its active skills in its spell list and
// casts every one of them through the battle.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tables/roster_tables.h"
#include "tests/support/spells/spell_harness.h"

namespace {

// The active skills each subclass grants.
const std::vector<std::pair<int, std::vector<int>>> kGrants = {
    {100, {1300, 1301}}, {101, {1310, 1311}}, {102, {1320, 1321}}, {103, {1330, 1331}},
    {104, {1340, 1341}}, {105, {1350, 1351}}, {106, {1360, 1361, 1362}}, {107, {1370, 1371, 1372, 1373}},
    {108, {1380, 1381}}, {109, {1390, 1391, 1392}}, {110, {}}, {111, {}}, {112, {1420, 1421}}, {113, {}},
    {114, {1320, 1321, 1440, 1441, 1442}}, {115, {1330, 1331, 1450, 1451, 1452}}, {116, {}},
    {117, {1470, 1471, 1472, 1473}}, {118, {1480, 1481}}, {119, {1490}}, {120, {1495, 1496, 1497}},
    {121, {1498}}, {122, {1485, 1486, 1487, 1488}},
};

// Whom a skill is cast at: an enemy, an ally or the caster.
int TargetOf(CSpell* s) {
    if (s->targetKind < 10) return 13;
    if (s->targetKind == 20) return 0;
    return 1;
}

TEST(SubclassMembers, EachSubclassCastsItsSkillsInABattle) {
    std::set<int> cast;
    for (const auto& [subclass, skills] : kGrants) {
        SCOPED_TRACE(subclass);
        SpellHarness h;
        CCharacter* c = h.AddMember(1, 0, 5000, 200, 10);
        h.AddMember(2, 1);
        c->subclass = subclass;
        c->SetSubclassSkills(subclass);
        for (int k = 40; k < 60; k++) {
            if (c->skills[k].id >= 1300) c->skills[k].level = 1;
        }
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
        h.battle->actorSlot = 0;
        h.battle->BuildSpellList(1);
        std::vector<int> offered;
        for (int k = 0; k <= h.battle->spellListLast; k++) {
            if (h.battle->spellList[k] >= 1300) offered.push_back(h.battle->spellList[k]);
        }
        EXPECT_EQ(offered, skills);
        for (int id : offered) {
            SCOPED_TRACE(id);
            h.Unit(0)->mp = h.Unit(0)->stats[STAT_MAX_MP];
            CSpell* built = h.Build(id, 0, 13, 1);
            ASSERT_NE(built, nullptr);
            const int target = TargetOf(built);
            EXPECT_TRUE(h.Play(id, 0, target, 1));
            ASSERT_NE(h.Unit(0), nullptr);
            cast.insert(id);
        }
    }
    // Every class but 1489, which no subclass grants.
    EXPECT_EQ(cast.size(), 47u);
    EXPECT_EQ(cast.count(1489), 0u);
}

}  // namespace
