// Cost of building and deleting action objects, as the command menu does for
// a whole spell list in one frame: nanoseconds per spell for the bare base
// object, for the attack through the factory, for an attack that is also
// animated (its work area then gets used), and for comparison an object that
// carries its 100000-word work area inline and clears it on construction.
// Usage: bench_spell_alloc [spells per run, default 200000]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "spells/spell.h"
#include "spells/spell_factory.h"
#include "town/town.h"

namespace {

double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// The layout without a lazy work area: everything inline, cleared at once.
struct InlineSpell {
    int32_t fields[32];
    StatusSlot statusSlots[SPELL_STATUS_COUNT];
    int32_t animScratch[SPELL_SCRATCH_COUNT];
    int32_t imageHandles[SPELL_HANDLE_COUNT];
    int32_t soundHandles[SPELL_HANDLE_COUNT];
    InlineSpell() { std::memset(this, 0, sizeof(*this)); }
};

volatile int32_t gSink = 0;
InlineSpell* volatile gKeep = nullptr;

template <class Fn>
void Report(const char* what, int n, Fn fn) {
    const double start = Seconds();
    for (int i = 0; i < n; i++) fn(i);
    const double ns = (Seconds() - start) * 1e9 / n;
    std::printf("%-44s %10.1f ns per spell\n", what, ns);
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 200000;
    RunOptions options;
    options.headless = true;
    SetRunOptions(options);
    if (InitLibrary() != 0) {
        std::fprintf(stderr, "the platform did not start\n");
        return 1;
    }
    auto system = std::make_unique<CSystem>();
    auto party = std::make_unique<CParty>();
    auto battle = std::make_unique<CBattle>();
    battle->system = system.get();
    battle->party = party.get();
    // An enemy caster: the constructor's passives then ask the party for nothing.
    auto* enemy = new CUnit();
    enemy->system = system.get();
    enemy->battle = battle.get();
    enemy->id = 101;
    battle->units[13] = enemy;
    battle->actorSlot = 13;
    battle->targetSlot = 0;

    std::printf("%d spells per run; sizeof(CSpell) %zu bytes, inline layout %zu bytes\n", n, sizeof(CSpell),
                sizeof(InlineSpell));
    Report("CSpell base: new + delete", n, [](int) {
        CSpell* s = new CSpell();
        gSink = gSink + s->spreadMax;
        DeleteSpell(s);
    });
    Report("attack 10000 through CreateSpell + delete", n, [&](int) {
        CSpell* s = CreateSpell(10000, 1, battle.get());
        gSink = gSink + s->cost;
        DeleteSpell(s);
    });
    Report("menu: 30 spells of one list (per spell)", n, [&](int i) {
        if (i % 30 != 0) return;
        for (int k = 0; k < 30; k++) {
            battle->CreateSpell(k % 2 == 0 ? 10000 : 10060, 1, battle.get());
            gSink = gSink + battle->currentSpell->cost;
        }
    });
    const int animated = n / 20 > 0 ? n / 20 : 1;
    Report("attack built, work area used, deleted", animated, [&](int) {
        CSpell* s = CreateSpell(10000, 1, battle.get());
        s->animScratch[0] = 1;
        gSink = gSink + s->animScratch[5];
        DeleteSpell(s);
    });
    Report("inline layout: new + clear + delete", animated, [](int) {
        gKeep = new InlineSpell();
        gSink = gSink + gKeep->animScratch[SPELL_SCRATCH_COUNT - 1];
        delete gKeep;
    });
    battle->Reset();
    EndLibrary();
    return 0;
}
