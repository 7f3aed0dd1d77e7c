/*
 * Compares the event tables with the events really created and placed, and a played script with
 * the flags, recruits, items and lines a test expects. Placement checks read a floor's rows under
 * the list's current flags, so those flags decide what is compared. Play checks work on a
 * ScriptRun, on the static item counts, or on a RunWatch that has to be made before the play. Some
 * helpers overwrite flags, placed events or item counts and do not put them back.
 */
#include "tests/support/events/set_kit.h"

#include <algorithm>
#include <string>

#include "events/event.h"
#include "platform/platform.h"
#include "events/event_classes.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace set_kit {

// Two pointers in braces pick the vector's range constructor, so this copies count numbers.
std::vector<int> NumbersOf(const int* numbers, std::size_t count) { return {numbers, numbers + count}; }

// Tries each number from first to last, both included, and takes null as not served. The numbers
// expected must be ascending and without repeats: a factory that serves 10 and 12 out of 10 to 13
// matches {10, 12} but not {12, 10}.
void ExpectServesExactly(CEventList& list, EventFactory factory, int first, int last,
                         const std::vector<int>& numbers) {
    std::vector<int> served;
    for (int n = first; n <= last; ++n) {
        CEvent* e = factory(&list, 3, 4, n, 7);
        if (e == nullptr) continue;
        served.push_back(n);
        EXPECT_EQ(e->number, n);
        delete e;
    }
    EXPECT_EQ(served, numbers);
}

std::vector<ClassRow> ClassRowsOf(const std::vector<int>& numbers) {
    std::vector<ClassRow> rows;
    for (int n : numbers) rows.push_back({n});
    return rows;
}

// Makes each event in two ways, through the list and directly, and holds both against the class
// table. A negative trigger or symbol in a row means the class table's own value, a negative
// blocksPush is not checked, and a null factory skips the factory check.
void ExpectPlacedAgreesWithCreated(CEventList& list, EventFactory factory, const std::vector<ClassRow>& rows) {
    for (const ClassRow& r : rows) {
        SCOPED_TRACE(r.number);
        if (factory != nullptr) {
            EXPECT_EQ(EventFactoryFor(r.number), factory);
        }
        ASSERT_TRUE(IsEventNumber(r.number));
        const EventClassInfo* info = FindEventClassInfo(r.number);
        ASSERT_NE(info, nullptr);
        // Emptied first, so that the event placed next is found in slot 0.
        list.ClearPlacedEvents();
        list.PlaceEvent(r.number, 5, 6, 12);
        CEvent* placed = list.placedEvents[0];
        CEvent* created = CreateEvent(&list, 5, 6, r.number, 12);
        ASSERT_NE(placed, nullptr);
        ASSERT_NE(created, nullptr);
        for (CEvent* e : {placed, created}) {
            EXPECT_EQ(e->number, r.number);
            EXPECT_EQ(e->triggerKind, r.trigger < 0 ? info->triggerKind : r.trigger);
            EXPECT_EQ(e->mapSymbol, r.symbol < 0 ? info->mapSymbol : r.symbol);
            if (r.blocksPush >= 0) {
                EXPECT_EQ(e->blocksPush, r.blocksPush);
            }
            // Both were given 12, which may be kept only by a class that takes an extra.
            EXPECT_EQ(e->extra, info->takesExtra ? 12 : 0);
            EXPECT_EQ(e->cellX, 5);
            EXPECT_EQ(e->cellY, 6);
        }
        // The created event belongs to this function. The placed one stays with the list, which is
        // cleared for the next row and after the last.
        delete created;
    }
    list.ClearPlacedEvents();
}

// Counts the rows that should be placed, lets the list set up the floor and compares the two
// numbers. With five rows, one held back by its guard and one without a class, ROWS_WITH_A_CLASS
// expects three events.
void ExpectFloorPlacesItsRows(CEventList& list, const FloorRowCount& floor, Counted counted,
                              const std::function<void(const FloorPlacement*, int)>& also) {
    SCOPED_TRACE(floor.floor);
    for (int value : {0, 2}) {
        // Overwrites every flag, and the caller's values are not restored.
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n) list.flags[n] = value;
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor.floor, list.flags, &count);
        const int want = value == 0 ? floor.allZero : floor.allTwo;
        // A negative count in the table means that the number of rows is not fixed; there must
        // only be some.
        if (want >= 0) {
            EXPECT_EQ(count, want);
        } else {
            ASSERT_GT(count, 0);
        }
        int passing = 0;
        for (int i = 0; i < count; ++i) {
            if (!PlacementGuardPasses(rows[i], list.flags)) continue;
            if (counted == Counted::ROWS_WITH_A_CLASS) {
                // A row whose number creates no event is left out of the count. Deleting the null
                // probe does nothing.
                CEvent* probe = CreateEvent(&list, 0, 0, rows[i].number, 0);
                passing += probe != nullptr;
                delete probe;
            } else {
                ++passing;
            }
        }
        // Runs under the same flags as the count above, otherwise the two could not be compared.
        list.SetupFloorEvents(floor.floor);
        int placed = 0;
        for (CEvent* e : list.placedEvents) placed += e != nullptr;
        EXPECT_EQ(placed, passing);
        // The caller's own check is optional and runs once for each flag value, after the floor is
        // set up.
        if (also) also(rows, count);
    }
}

// Keeps the order of the rows and does not ask their guards, so a number can appear here without
// being placed.
std::vector<int> NumbersOnFloor(const CEventList& list, int floor) {
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, list.flags, &count);
    std::vector<int> order;
    for (int i = 0; i < count; ++i) order.push_back(rows[i].number);
    return order;
}

void ExpectStoryRows(const CEventList& list, int floor, const std::vector<StoryRow>& story) {
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, list.flags, &count);
    const std::vector<int> order = NumbersOnFloor(list, floor);
    for (const StoryRow& r : story) {
        if (r.floor != floor) continue;
        SCOPED_TRACE(r.number);
        // The position in order is also the index into rows, since both come from the same floor
        // and flags. A number that is not found gives count, which the assertion stops before rows
        // is read; of several rows with one number the first is checked.
        const auto i = std::find(order.begin(), order.end(), r.number) - order.begin();
        ASSERT_LT(i, count);
        EXPECT_EQ(rows[i].x, r.x);
        EXPECT_EQ(rows[i].y, r.y);
        EXPECT_EQ(rows[i].extra, r.extra);
    }
}

// Compares the first place of each number and passes over a pair when either is not on the floor.
// For the order 7, 9, 8 the pair (9, 8) passes, (8, 9) fails and (9, 5) is skipped.
void ExpectRowOrder(const CEventList& list, int floor, const std::vector<std::pair<int, int>>& pairs) {
    const std::vector<int> order = NumbersOnFloor(list, floor);
    auto index = [&](int n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    for (auto [first, later] : pairs) {
        if (index(first) < count && index(later) < count) {
            EXPECT_LT(index(first), index(later)) << first << " before " << later;
        }
    }
}

// Compares the cells as sorted lists, so their order is free but a repeated cell counts. An entry
// with no cells says that the event has no row on the floor.
void ExpectPlacedCells(const CEventList& list, const std::vector<PlacedCells>& numbers,
                       const std::map<int, int>& markerOf) {
    for (const PlacedCells& want : numbers) {
        SCOPED_TRACE(::testing::Message() << "floor " << want.floor << " event " << want.number);
        // One negative extra switches extras off for the whole entry, and each row found is then
        // noted with -1. An entry therefore gives extras for all its cells or -1 for all.
        const bool extras = std::none_of(want.cells.begin(), want.cells.end(),
                                         [](const Cell& c) { return std::get<2>(c) < 0; });
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(want.floor, list.flags, &count);
        const auto marker = markerOf.find(want.number);
        std::vector<Cell> found;
        for (int i = 0; i < count; ++i) {
            if (rows[i].number != want.number) continue;
            found.emplace_back(rows[i].x, rows[i].y, extras ? rows[i].extra : -1);
            if (marker == markerOf.end()) continue;
            // An event with a marker needs the marker's row directly before its own, on the same
            // cell, so it can never be the floor's first row.
            ASSERT_GT(i, 0);
            EXPECT_EQ(rows[i - 1].number, marker->second) << rows[i].x << "," << rows[i].y;
            EXPECT_EQ(rows[i - 1].x, rows[i].x);
            EXPECT_EQ(rows[i - 1].y, rows[i].y);
        }
        std::vector<Cell> cells = want.cells;
        std::sort(found.begin(), found.end());
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(found, cells);
    }
}

// The counts are static and outlast a test. Both arrays are cleared because ExpectOwned checks
// both.
void ClearItems() {
    for (int n = 0; n < ITEM_ID_COUNT; ++n) {
        CEquipList::ownedCount[n] = 0;
        CEquipList::everObtained[n] = 0;
    }
}

// Puts roster numbers 1 to 4 into slots 0 to 3 with rising levels, so a firstLevel of 10 gives 10,
// 11, 12 and 13. Other slots and members keep what they had.
void FrontRowOfFour(GameObjects& g, int firstLevel, bool entry) {
    CParty& party = *g.party;
    for (int slot = 0; slot < 4; ++slot) {
        party.joined[slot + 1] = 1;
        party.formation[slot] = slot + 1;
        if (entry) party.entryFormation[slot] = slot + 1;
        party.characters[slot + 1]->level = firstLevel + slot;
    }
}

// Copies the flags and the joined marks as they stand, so it belongs after a test's setup and
// before the play.
RunWatch::RunWatch(const GameObjects& g)
    : game_(g),
      flags_(g.eventList->flags, g.eventList->flags + EVENT_FLAG_COUNT),
      joined_(g.party->joined, g.party->joined + 100) {}

// With exactly set, each flag that is not listed must still have the value it had when the watch
// was made; otherwise only the listed flags are looked at.
void RunWatch::ExpectFlags(const std::vector<std::pair<int, int>>& flags, bool exactly) const {
    const int* now = game_.eventList->flags;
    if (!exactly) {
        for (auto [flag, value] : flags) EXPECT_EQ(now[flag], value) << "flag " << flag;
        return;
    }
    const std::map<int, int> expected(flags.begin(), flags.end());
    for (int n = 0; n < EVENT_FLAG_COUNT; ++n) {
        const auto it = expected.find(n);
        EXPECT_EQ(now[n], it != expected.end() ? it->second : flags_[n]) << "flag " << n;
    }
}

// Whoever is not listed must be as before, joined or not. Experience and skill points are checked
// only for those who were not yet in the party, as a listed member who had joined earlier keeps
// their own.
void RunWatch::ExpectRecruits(const std::vector<int>& recruits, long long exp) const {
    const CParty& party = *game_.party;
    for (int n = 1; n < 100; ++n) {
        const bool recruited = std::find(recruits.begin(), recruits.end(), n) != recruits.end();
        EXPECT_EQ(party.joined[n], recruited ? 1 : joined_[n]) << "roster " << n;
        if (recruited && joined_[n] == 0) {
            EXPECT_EQ(party.characters[n]->exp, exp) << n;
            EXPECT_EQ(party.characters[n]->skillPoints, 3) << n;
        }
    }
}

void ExpectOwned(const std::vector<std::pair<int, int>>& owned, bool everyItem) {
    if (!everyItem) {
        for (auto [item, count] : owned) {
            EXPECT_EQ(CEquipList::ownedCount[item], count) << "item " << item;
            // A count of 0 also demands that the item is not marked as ever obtained.
            EXPECT_EQ(CEquipList::everObtained[item], count > 0 ? 1 : 0) << "item " << item;
        }
        return;
    }
    // Items that are not listed are expected at 0 and never obtained, so this form needs
    // ClearItems before the play.
    for (int item = 0; item < ITEM_ID_COUNT; ++item) {
        int count = 0;
        for (auto [id, n] : owned) count = id == item ? n : count;
        EXPECT_EQ(CEquipList::ownedCount[item], count) << "item " << item;
        EXPECT_EQ(CEquipList::everObtained[item], count > 0 ? 1 : 0) << "item " << item;
    }
}

SpeakerCheck::SpeakerCheck(LineTable table, Rules rules) : table_(std::move(table)), rules_(rules) {}

// Holds one run's lines against the rows stored under rowsOf and adds the steps to seen_, which
// gathers over all runs for ExpectEveryRowShown.
void SpeakerCheck::Expect(int rowsOf, const ScriptRun& run) {
    const auto rows = table_.find(rowsOf);
    if (rows == table_.end()) {
        if (rules_.unlistedEventsShowNoLine) {
            EXPECT_TRUE(run.lines.empty()) << "no speaker row";
        }
        return;
    }
    for (const ShownLine& line : run.lines) {
        const auto it = rows->second.find(line.step);
        // A line without a row passes unless the rules ask for one, but it still counts in lines_.
        if (it == rows->second.end()) {
            if (rules_.everyLineHasARow) ADD_FAILURE() << "step " << line.step << " has no speaker row";
            continue;
        }
        // Noted before the comparison, so a wrong speaker is not reported a second time as a row
        // never shown.
        seen_[rowsOf].insert(line.step);
        EXPECT_EQ(line.speaker, it->second.speaker) << "step " << line.step;
        // Only the slots named in the row are compared.
        for (auto [slot, id] : it->second.portraits) {
            EXPECT_EQ(line.portraits[slot], id) << "step " << line.step << " slot " << slot;
        }
    }
    lines_ += static_cast<int>(run.lines.size());
}

// Has to come after the last Expect, since a row may be shown by any one of the runs.
void SpeakerCheck::ExpectEveryRowShown() const {
    for (const auto& [number, steps] : table_) {
        const auto seen = seen_.find(number);
        for (const auto& [step, row] : steps) {
            EXPECT_TRUE(seen != seen_.end() && seen->second.count(step))
                << number << " never showed the line of step " << step;
        }
    }
}

// If 3 is away, a step 3 speaks in the full run must go to someone not away, and a step 5 speaks
// must stay with 5. Steps that appear only in the run without them are not checked.
void ExpectStandInsTakeOnlyTheAbsentsLines(const ScriptRun& everyone, const ScriptRun& without,
                                           const std::vector<int>& away) {
    const auto speakerByStep = [](const ScriptRun& run) {
        std::map<int, int> speakers;
        // Where a step shows several lines, emplace keeps the speaker of the first.
        for (const ShownLine& line : run.lines) speakers.emplace(line.step, line.speaker);
        return speakers;
    };
    const std::map<int, int> full = speakerByStep(everyone), stood = speakerByStep(without);
    const auto isAway = [&away](int speaker) { return std::find(away.begin(), away.end(), speaker) != away.end(); };
    for (const auto& [step, speaker] : full) {
        const auto it = stood.find(step);
        if (it == stood.end()) {
            ADD_FAILURE() << "step " << step << " shows no line while " << ::testing::PrintToString(away) << " are away";
            continue;
        }
        if (isAway(speaker)) {
            EXPECT_FALSE(isAway(it->second)) << "step " << step;
        } else {
            EXPECT_EQ(it->second, speaker) << "step " << step << ": the line of a member who is there went to another";
        }
    }
}

// ------------------------------------------------------- dismiss frames
void ExpectNoFlashOnDismiss(const std::string& name, StoryTest& story, const std::function<ScriptRun()>& play) {
    // The script is played twice: the first play, with no presses held back, finds when the boxes
    // are full, and the second holds the presses back accordingly and is checked for flashes. So
    // play has to start the script afresh on each call.
    story.pressNotBefore.clear();
    story.watchFullBoxes = true;
    const ScriptRun first = play();
    story.watchFullBoxes = false;
    for (const ScriptRun::Press& p : first.presses) {
        const auto full = first.firstFullBox.find(p.to);
        // A press on frame 4 into a step whose box was first full on frame 30 is put off to frame
        // 30. Where several presses leave the same step, the latest frame holds.
        if (full != first.firstFullBox.end() && full->second > p.fromFrame) {
            int& frame = story.pressNotBefore[p.from];
            frame = std::max(frame, full->second);
        }
    }
    // With no press to put off there is no second play, and no brightness is checked.
    if (story.pressNotBefore.empty()) return;
    const ScriptRun held = play();
    // Copied before clearing, so that the story is handed back without holds while the loop still
    // knows which steps had one.
    const std::map<int, int> schedule = story.pressNotBefore;
    story.pressNotBefore.clear();
    // White and black: within 5 of either end; a jump: from 25 beyond that.
    for (const ScriptRun::Press& p : held.presses) {
        // Looks only at presses out of a held step, and only where the brightness of both the
        // press's frame and the one before is known.
        if (schedule.count(p.from) == 0 || held.brightness.count(p.frame) == 0 ||
            held.brightness.count(p.frame - 1) == 0) {
            continue;
        }
        const double before = held.brightness.at(p.frame - 1);
        const double at = held.brightness.at(p.frame);
        // A change from 120 to 252 is a flash, one from 230 to 252 is not, as the screen was
        // already nearly white. Likewise 31 to 5 fails and 20 to 3 passes.
        const bool toWhite = at >= 250 && before < 225;
        const bool toBlack = at <= 5 && before > 30;
        EXPECT_FALSE(toWhite || toBlack) << name << ": the press on frame " << p.fromFrame << " of step " << p.from
                                         << " into step " << p.to << " shows brightness " << at << " after "
                                         << before;
    }
}

}  // namespace set_kit
