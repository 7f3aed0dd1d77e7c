// The checks every spell set's tests run, written once and called by each
// set with its own table: the fixture of a set's tests, the factory's ids,
// the values a class is built with, and every body played frame by frame
// with the draw record.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <set>
#include <type_traits>
#include <vector>

#include "spells/spell.h"
#include "tests/support/draw_calls.h"
#include "tests/support/spells/spell_harness.h"

namespace spell_checks {

// A battle of party members 1 and 2 (slots 0 and 1) against test enemies;
// the blend state and the shake are put back after each test.
class SpellSetTest : public ::testing::Test {
protected:
    SpellHarness h;
    // Members 1 and 2, the battle started, an enemy in each slot.
    void StartBattle(std::initializer_list<int> enemySlots);
    // Both first casters (slots 0 and 13) carry this overheat.
    void Overheat(int value);
    void TearDown() override;
    // Members 1 to `members` in slots 0 on, the battle started.
    void StartParty(int members);
    // Takes the unit out of its slot.
    void Remove(int slot);
    // The action of `actor` at `target`, run up to frame `last`.
    CSpell* RunTo(int id, int actor, int target, int last);
};

// The records of a pool in the work area (one every `width` words) whose
// first word is above 0, among records first..last.
int Live(CSpell* s, int first, int last, int width = 10);
// The blend parameter of the last white box of the frame, -1 without one.
int White(const test_support::DrawCallRecord& record);

// ------------------------------------------------------------ factories

using SetFactory = CSpell* (*)(int id, int level, CBattle* battle);

struct FactoryRules {
    int first, last;                  // the range walked
    std::set<int> servedElsewhere;    // ids of the set another set's factory builds
    std::vector<int> foreign;         // further ids the set's factory has no class for
    std::set<int> alsoServed;         // ids beyond the set the set's factory hands on
    bool routedExactly = true;        // the spell factory serves no other id of the range
};
// Over the range, the set's factory serves exactly `ids` (but those served
// elsewhere), each with its id, and the spell factory serves them too (and,
// when routedExactly, no other id of the range); every foreign id gets
// nullptr from the set's factory.
void ExpectFactoryServes(SpellHarness& h, SetFactory own, const std::set<int>& ids, const FactoryRules& rules);

// ------------------------------------------------------------ values

// The values a class is built with.
struct BuiltValues {
    int cost, target;
    std::set<int> elements;
    std::array<int, 4> coefficients;
    std::array<int, 2> shares;
    int power, hit, gauge;
};
// Name within its size, cost, target, elements, coefficients, shares,
// power, hit, gauge and the spread of 90-110.
void ExpectBuiltValues(const CSpell& s, const BuiltValues& want);

struct SlotValue {
    int state, amount, chance, aux = 0;
};
// Every status slot but the unchecked: the listed ones hold their amount,
// chance and aux (the last of a state listed twice), all others 0.
void ExpectStatusSlots(const CSpell& s, const std::vector<SlotValue>& slots, const std::set<int>& unchecked = {});

// Every status slot but `own` holds no amount and no chance (and, with
// withAux, no aux).
void ExpectNoOtherSlot(const CSpell& s, const std::set<int>& own, bool withAux = false);

// The class built by `actor` at `target` with its id and level checked;
// nullptr (a failure) when nothing was built.
CSpell* BuiltBy(SpellHarness& h, int id, int actor, int target, int level);

// Seeds the generator so that its next RandomInt(99) gives `roll`.
void NextRoll(int roll);

// The levels every class is built at.
constexpr int kLevels[3] = {1, 2, 10};

// Every row (with its id) built by a party caster (0 at 13) and an enemy
// caster (13 at 0) at each of kLevels; `check` gets the action, whose id
// and level are checked first, with the index of the level.
template <class Row>
using RowCheck = std::function<void(const Row& row, int actor, int levelIndex, CSpell& s)>;
template <class Row, size_t N>
void ForEachCasterAndLevel(SpellHarness& h, const Row (&rows)[N], const std::type_identity_t<RowCheck<Row>>& check) {
    for (const Row& r : rows) {
        for (int actor : {0, 13}) {
            for (int i = 0; i < 3; i++) {
                SCOPED_TRACE(testing::Message() << r.id << " caster " << actor << " level " << kLevels[i]);
                CSpell* s = h.Build(r.id, actor, actor == 0 ? 13 : 0, kLevels[i]);
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(s->id, r.id);
                EXPECT_EQ(s->level, kLevels[i]);
                check(r, actor, i, *s);
            }
        }
    }
}

// Every case of the table (with its id) at each of kLevels; the table
// covers exactly `ids`.
template <class Case, size_t N>
void ForEachCaseAndLevel(const Case (&cases)[N], const std::set<int>& ids,
                         const std::type_identity_t<std::function<void(const Case& c, int level)>>& check) {
    std::set<int> covered;
    for (const Case& c : cases) {
        covered.insert(c.id);
        for (int level : kLevels) check(c, level);
    }
    EXPECT_EQ(covered, ids);
}

// The power of the percent level rule: P + (P x 50 / 1000) x (level - 1).
constexpr int PercentPower(int power, int level) { return power + power * 50 / 1000 * (level - 1); }

// ------------------------------------------------------------ frames

// What a body's frames held.
struct FrameTally {
    int drawn = 0;           // draws of loaded pictures before the end
    int loaded = 0;          // handles above 0 (pictures and sounds), summed over the frames
    int picturesLoaded = 0;  // picture handles above 0 over the frames before the end
    int flashes = 0;         // white boxes
};
using FrameProbe = std::function<void(int frame, CSpell& s, const test_support::DrawCallRecord& record)>;

// Runs the body from frame 0 to `last` and checks every frame: running
// before the hit, hit from it, done from the end; the length and hit frame
// the body gives; no handle -1 (every load found its file); and, with the
// record, nothing drawn from the end on. `probe` sees each frame.
FrameTally PlayFrames(CSpell* s, int length, int hit, int last, bool record = true, const FrameProbe& probe = {});
// Every picture and sound handle is back to 0.
void ExpectReleased(const CSpell& s);

struct Cast {
    int actor, target;
};

// How every body of a set is played and what it must show.
struct PlayRules {
    std::vector<Cast> casts = {{0, 13}};
    int pastEnd = 1;                 // frames run from the end on
    bool record = true;              // a draw record (nothing drawn from the end on, the counts)
    bool released = true;            // every handle 0 at the end
    bool screenStill = false;        // the shake at 0 at the end (set to 0 before the run)
    bool resetBlend = false;         // the blend state put back after each run
    enum Loads { NO_LOAD_CHECK, ANY_HANDLE, PICTURES_BEFORE_END } loads = PICTURES_BEFORE_END;
    std::set<int> loadsNothing;      // with ANY_HANDLE: these load nothing, the others something
    bool drawCheck = true;           // the others draw a loaded picture before the end
    std::set<int> drawsNoPicture;    // ... but these
    std::set<int> drawsOnlyFlashes;  // ... nor these, which draw white boxes
    bool darkensFromFrame1 = false;  // a box on every frame from 1 to the end
    std::function<void()> before;    // before each run (enemies the last run cleared)
};

// The enemy sets' first run of every body: by each cast to two frames past
// the end without a record; every handle released, the screen left still.
PlayRules EndsAndReleases(std::vector<Cast> casts);
// Their second: one cast with the record to a frame past the end; every
// body but `loadsNothing` loads a picture or a sound, and draws a loaded
// picture unless the rules say otherwise.
PlayRules DrawsBeforeTheEnd(Cast cast, std::set<int> loadsNothing = {});

template <class Body>
using BodyProbe = std::function<void(const Body& body, int frame, CSpell& s, const test_support::DrawCallRecord& record)>;

void ExpectPlayed(SpellHarness& h, int id, int length, int hit, const PlayRules& rules, const FrameProbe& probe);

// Every body of the table (rows with id, length and hit) by each cast.
template <class Body, size_t N>
void ExpectEveryBodyPlays(SpellHarness& h, const Body (&bodies)[N], const PlayRules& rules,
                          const std::type_identity_t<BodyProbe<Body>>& probe = {}) {
    for (const Body& b : bodies) {
        FrameProbe each;
        if (probe) each = [&](int f, CSpell& s, const test_support::DrawCallRecord& r) { probe(b, f, s, r); };
        ExpectPlayed(h, b.id, b.length, b.hit, rules, each);
    }
}

// Whole actions through the battle, cast by a party member (0 at 13) and by
// an enemy (13 at 0).
template <class Body, size_t N>
void ExpectTheBattlePlaysEvery(SpellHarness& h, const Body (&bodies)[N]) {
    for (const Body& b : bodies) {
        SCOPED_TRACE(b.id);
        EXPECT_TRUE(h.Play(b.id, 0, 13));
        EXPECT_TRUE(h.Play(b.id, 13, 0));
    }
}

// The darkening box of frame f of a body of `length` frames that rises by a
// tenth of `peak` a frame to frame 10, holds and falls over the last ten.
int DarkeningRamp(int f, int length, int peak);

// ------------------------------------------------------------ hits

// The units the actions summon, recorded in place of the battle's enemy
// factory while it lives.
struct Spawned {
    int slot, id, variant;
    bool operator==(const Spawned&) const = default;
};
class SpawnRecord {
public:
    // A summoned unit is a test enemy of the id asked for, with this
    // maximum (and current) HP when not 0.
    explicit SpawnRecord(int64_t maxHp = 0);
    ~SpawnRecord();
    SpawnRecord(const SpawnRecord&) = delete;
    SpawnRecord& operator=(const SpawnRecord&) = delete;
    static std::vector<Spawned> spawned;
    static int64_t spawnedMaxHp;
};

// Builds the action and runs its hook as the battle does: death marks (and,
// with clearPending, pending HP changes) cleared first.
CSpell* Hit(SpellHarness& h, int id, int actor, int target, int level = 1, bool clearPending = false);

}  // namespace spell_checks
