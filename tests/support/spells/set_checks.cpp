// The checks every spell set's tests run (set_checks.h). Compiled once, with
// the harness, into the spell kit every spell test program links.
#include "tests/support/spells/set_checks.h"

#include <cstring>
#include <optional>

#include "app/system.h"
#include "platform/platform.h"
#include "spells/spell_factory.h"

namespace spell_checks {

// The party is seated before Start and the enemies are added after it. An empty list starts a
// battle to which no enemy is added here.
void SpellSetTest::StartBattle(std::initializer_list<int> enemySlots) {
    h.AddMember(1, 0);
    h.AddMember(2, 1);
    h.Start();
    for (int slot : enemySlots) h.AddEnemy(slot);
}

// Member n sits in slot n - 1, so 3 fills slots 0, 1 and 2. No enemy is added: a test that needs
// one adds it afterwards.
void SpellSetTest::StartParty(int members) {
    for (int n = 1; n <= members; n++) h.AddMember(n, n - 1);
    h.Start();
}

// DeleteUnit gets the pointer first, then the slot is nulled, so that nothing walking the slots
// finds a unit already deleted.
void SpellSetTest::Remove(int slot) {
    DeleteUnit(h.battle->units[slot]);
    h.battle->units[slot] = nullptr;
}

// Slots 0 and 13 must both hold a unit by now, for example after StartBattle({13}).
void SpellSetTest::Overheat(int value) {
    h.Unit(0)->stateValues[STATE_OVERHEAT].value = value;
    h.Unit(13)->stateValues[STATE_OVERHEAT].value = value;
}

// googletest calls this before it destroys the fixture, so h.system can still be reached.
void SpellSetTest::TearDown() {
    SetBlendMode(BLEND_NONE, 255);
    h.system->shakeAmplitude = 0;
}

// Plays every frame in order from 0 and includes `last`: 5 calls Animate six times. The results
// are not looked at; PlayFrames is the one that checks them.
CSpell* SpellSetTest::RunTo(int id, int actor, int target, int last) {
    CSpell* s = h.Build(id, actor, target);
    for (int f = 0; f <= last; f++) s->Animate(f);
    return s;
}

// Record r starts at word width * r: with the default width, records 0 to 3 are judged by words 0,
// 10, 20 and 30. Each comparison adds 1 or 0.
int Live(CSpell* s, int first, int last, int width) {
    int n = 0;
    for (int r = first; r <= last; r++) n += s->animScratch[(long)width * r] > 0;
    return n;
}

// Starts at -1 because 0 is a possible blend parameter: a white box drawn with 0 must differ from
// no white box.
int White(const test_support::DrawCallRecord& record) {
    int white = -1;
    for (const test_support::DrawCall& b : record.Boxes()) {
        if (b.colour == 0xFFFFFFu) white = b.blendParameter;
    }
    return white;
}

void ExpectFactoryServes(SpellHarness& h, SetFactory own, const std::set<int>& ids, const FactoryRules& rules) {
    for (int id = rules.first; id <= rules.last; id++) {
        SCOPED_TRACE(id);
        const bool ours = ids.count(id) == 1;
        CSpell* s = CreateSpell(id, 1, h.battle.get());
        // An exact route is checked both ways. Otherwise an id outside the set may be served or
        // not, and only the set's own ids are required.
        if (rules.routedExactly) {
            EXPECT_EQ(s != nullptr, ours);
        } else if (ours) {
            EXPECT_NE(s, nullptr) << "the spell factory gives the id to the set";
        }
        // A missing action was reported above without ending the test, so the null still has to be
        // kept from the id check.
        if (s != nullptr) {
            if (ours) {
                EXPECT_EQ(s->id, id);
            }
            DeleteSpell(s);
        }
        // For these ids the set's factory may answer either way, so it is not asked.
        if (rules.alsoServed.count(id) == 1) continue;
        CSpell* mine = own(id, 1, h.battle.get());
        // An id in both `ids` and servedElsewhere must come from CreateSpell above, yet give
        // nullptr here.
        EXPECT_EQ(mine != nullptr, ours && rules.servedElsewhere.count(id) == 0);
        if (mine != nullptr) {
            EXPECT_EQ(mine->id, id);
            DeleteSpell(mine);
        }
    }
    for (int id : rules.foreign) {
        if (rules.alsoServed.count(id) == 1) continue;
        EXPECT_EQ(own(id, 1, h.battle.get()), nullptr) << id;
    }
}

void ExpectBuiltValues(const CSpell& s, const BuiltValues& want) {
    EXPECT_GT(std::strlen(s.name), 0u);
    // Strictly less, as the terminating zero needs a place within SPELL_NAME_SIZE too.
    EXPECT_LT(std::strlen(s.name), (size_t)SPELL_NAME_SIZE);
    EXPECT_EQ(s.cost, want.cost);
    EXPECT_EQ(s.targetKind, want.target);
    for (int e = 0; e < ELEMENT_COUNT; e++) EXPECT_EQ(s.elementFlags[e], want.elements.count(e) ? 1 : 0) << "element " << e;
    for (int k = 0; k < 4; k++) EXPECT_EQ(s.damageCoefficients[k], want.coefficients[k]) << "coefficient " << k;
    EXPECT_EQ(s.defenceShares[0], want.shares[0]);
    EXPECT_EQ(s.defenceShares[1], want.shares[1]);
    EXPECT_EQ(s.powerPercent, want.power);
    EXPECT_EQ(s.hitBonus, want.hit);
    EXPECT_EQ(s.gaugeAfterAction, want.gauge);
    EXPECT_EQ(s.spreadMax, 110);
    EXPECT_EQ(s.spreadMin, 90);
}

void ExpectStatusSlots(const CSpell& s, const std::vector<SlotValue>& slots, const std::set<int>& unchecked) {
    for (int state = 0; state < SPELL_STATUS_COUNT; state++) {
        if (unchecked.count(state) != 0) continue;
        // A state the table does not list keeps these zeros, so an unexpected effect fails as a
        // wrong amount does.
        SlotValue want = {state, 0, 0, 0};
        for (const SlotValue& w : slots) {
            if (w.state == state) want = w;
        }
        EXPECT_EQ(s.statusSlots[state].amount, want.amount) << "state " << state;
        EXPECT_EQ(s.statusSlots[state].chance, want.chance) << "state " << state;
        EXPECT_EQ(s.statusSlots[state].aux, want.aux) << "state " << state;
    }
}

void ExpectNoOtherSlot(const CSpell& s, const std::set<int>& own, bool withAux) {
    for (int k = 0; k < SPELL_STATUS_COUNT; k++) {
        if (own.count(k) != 0) continue;
        EXPECT_EQ(s.statusSlots[k].amount, 0) << k;
        EXPECT_EQ(s.statusSlots[k].chance, 0) << k;
        if (withAux) {
            EXPECT_EQ(s.statusSlots[k].aux, 0) << k;
        }
    }
}

CSpell* BuiltBy(SpellHarness& h, int id, int actor, int target, int level) {
    CSpell* s = h.Build(id, actor, target, level);
    // The failure recorded here does not stop the caller, which has to test for nullptr before
    // using the action.
    if (s == nullptr) {
        ADD_FAILURE() << id << " is not built";
        return nullptr;
    }
    EXPECT_EQ(s->id, id);
    EXPECT_EQ(s->level, level);
    return s;
}

// Tries seeds from 1 up. `roll` must be a value RandomInt(99) can give, since a match is the only
// way out of the loop.
void NextRoll(int roll) {
    for (int seed = 1;; seed++) {
        SeedRandom(seed);
        if (RandomInt(99) != roll) continue;
        // The trial draw used up the roll, so the same seed is set again to make it the next one.
        SeedRandom(seed);
        return;
    }
}

FrameTally PlayFrames(CSpell* s, int length, int hit, int last, bool record, const FrameProbe& probe) {
    FrameTally tally;
    std::optional<test_support::DrawCallRecord> draws;
    if (record) draws.emplace();
    for (int f = 0; f <= last; f++) {
        // Emptied for each frame, so that the counts and the probe see this frame's calls alone.
        if (draws) draws->Clear();
        // The first frame that fails ends the run.
        const int expected = f >= length ? ANIM_DONE : f >= hit ? ANIM_HIT : ANIM_RUNNING;
        // With length 30 and hit 20, frames 0 to 19 must be running, 20 to 29 hit, and 30 on done.
        // The length and hit frame are read after the call, so they have to be right from frame 0
        // on.
        const int result = s->Animate(f);
        if (result != expected || s->animLength != length || s->hitFrame != hit) {
            ADD_FAILURE() << "frame " << f << ": result " << result << " (want " << expected << "), length "
                          << s->animLength << " (want " << length << "), hit " << s->hitFrame << " (want " << hit << ")";
            return tally;
        }
        for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
            if (s->imageHandles[k] == -1 || s->soundHandles[k] == -1) {
                ADD_FAILURE() << (s->imageHandles[k] == -1 ? "picture " : "sound ") << k << " frame " << f
                              << ": a load found no file";
                return tally;
            }
            // Counts slots per frame, not loads: a picture held for ten frames adds 10, and a slot
            // with both a picture and a sound adds 1 a frame.
            tally.loaded += s->imageHandles[k] > 0 || s->soundHandles[k] > 0;
            if (f < length) tally.picturesLoaded += s->imageHandles[k] > 0;
        }
        // Without a record the frame ends here, so the probe is not called either.
        if (!draws) continue;
        if (f < length) tally.drawn += draws->LoadedPictureDraws();
        else {
            EXPECT_TRUE(draws->Calls().empty()) << "frame " << f;
        }
        for (const test_support::DrawCall& b : draws->Boxes()) tally.flashes += b.colour == 0xFFFFFFu;
        if (probe) probe(f, *s, *draws);
    }
    return tally;
}

void ExpectReleased(const CSpell& s) {
    for (int k = 0; k < SPELL_HANDLE_COUNT; k++) {
        EXPECT_EQ(s.imageHandles[k], 0) << "picture " << k;
        EXPECT_EQ(s.soundHandles[k], 0) << "sound " << k;
    }
}

void ExpectPlayed(SpellHarness& h, int id, int length, int hit, const PlayRules& rules, const FrameProbe& probe) {
    for (const Cast& cast : rules.casts) {
        SCOPED_TRACE(testing::Message() << id << " caster " << cast.actor);
        if (rules.before) rules.before();
        // Cleared before the action is built, so a shake left by an earlier cast is not blamed on
        // this one.
        if (rules.screenStill) h.system->shakeAmplitude = 0;
        CSpell* s = h.Build(id, cast.actor, cast.target);
        ASSERT_NE(s, nullptr);
        FrameProbe each = probe;
        // The box check wraps the caller's probe and so needs rules.record. Frame 0 is exempt, as
        // a ramp starts from nothing there.
        if (rules.darkensFromFrame1) {
            each = [&](int f, CSpell& spell, const test_support::DrawCallRecord& record) {
                if (f >= 1 && f < length) {
                    EXPECT_FALSE(record.Boxes().empty()) << "the darkening box, frame " << f;
                }
                if (probe) probe(f, spell, record);
            };
        }
        // `last` is inclusive: length 30 with pastEnd 2 plays frames 0 to 32. A run cut short by a
        // failure still returns its partial tally to the checks below.
        const FrameTally t = PlayFrames(s, length, hit, length + rules.pastEnd, rules.record, each);
        if (rules.screenStill) {
            EXPECT_EQ(h.system->shakeAmplitude, 0) << "the screen is left still";
        }
        if (rules.resetBlend) SetBlendMode(BLEND_NONE, 255);
        if (rules.released) ExpectReleased(*s);
        if (rules.loads == PlayRules::ANY_HANDLE) {
            // Works both ways: an id listed in loadsNothing fails if it does load something.
            EXPECT_EQ(t.loaded > 0, rules.loadsNothing.count(id) == 0);
        }
        if (rules.loads == PlayRules::PICTURES_BEFORE_END) {
            EXPECT_GT(t.picturesLoaded, 0);
        }
        if (rules.record && rules.drawCheck) {
            // Both exception sets must draw no loaded picture at all; those that draw only flashes
            // must also show a white box.
            const bool none = rules.drawsNoPicture.count(id) != 0 || rules.drawsOnlyFlashes.count(id) != 0;
            EXPECT_EQ(t.drawn > 0, !none);
            if (rules.drawsOnlyFlashes.count(id) != 0) {
                EXPECT_GT(t.flashes, 0);
            }
        }
    }
}

PlayRules EndsAndReleases(std::vector<Cast> casts) {
    PlayRules rules;
    rules.casts = std::move(casts);
    rules.pastEnd = 2;
    // With no record the tally's draw counts stay 0, so drawCheck is turned off along with it.
    rules.record = false;
    rules.screenStill = true;
    rules.loads = PlayRules::NO_LOAD_CHECK;
    rules.drawCheck = false;
    return rules;
}

PlayRules DrawsBeforeTheEnd(Cast cast, std::set<int> loadsNothing) {
    PlayRules rules;
    rules.casts = {cast};
    rules.released = false;
    rules.loads = PlayRules::ANY_HANDLE;
    rules.loadsNothing = std::move(loadsNothing);
    return rules;
}

// The step is a whole number, so the rise can end in a jump. Peak 128 gives step 12: frame 9 is
// 108 and frame 10 is 128. With length 60 the fall starts from 128 at frame 50 and reaches 20 at
// frame 59.
int DarkeningRamp(int f, int length, int peak) {
    const int step = peak / 10;
    return f < 10 ? step * f : f < length - 10 ? peak : peak - step * (f - (length - 10));
}

// Static because RecordSpawn is a free function with no SpawnRecord to reach. All records share
// them, so one should live at a time.
std::vector<Spawned> SpawnRecord::spawned;
int64_t SpawnRecord::spawnedMaxHp = 0;

namespace {
// The variant is only noted in the list; the test enemy is made from slot and id.
CUnit* RecordSpawn(CBattle* battle, int slot, int id, int variant) {
    SpawnRecord::spawned.push_back({slot, id, variant});
    auto* e = new CSpellTestEnemy(battle, slot, id);
    if (SpawnRecord::spawnedMaxHp != 0) e->stats[STAT_MAX_HP] = e->hp = SpawnRecord::spawnedMaxHp;
    return e;
}
}  // namespace

SpawnRecord::SpawnRecord(int64_t maxHp) {
    // Emptied here and not in the destructor, so the list can still be read after the record has
    // gone.
    spawned.clear();
    spawnedMaxHp = maxHp;
    CBattle::enemyFactoryOverride = RecordSpawn;
}

// Sets the override to none rather than to what it was before, so a nested record would end the
// outer one's recording too.
SpawnRecord::~SpawnRecord() { CBattle::enemyFactoryOverride = nullptr; }

CSpell* Hit(SpellHarness& h, int id, int actor, int target, int level, bool clearPending) {
    CSpell* s = h.Build(id, actor, target, level);
    // Cleared after the build and just before the hook, so the marks a test reads afterwards come
    // from OnHit. No frame is played first.
    for (int& d : h.battle->justDied) d = 0;
    if (clearPending) {
        for (int64_t& p : h.battle->pendingHp) p = 0;
    }
    s->OnHit();
    return s;
}

}  // namespace spell_checks
