// The story from a new game to the deepest basement floor as one road: the
// floors in the order the story opens them, the way from each to the next,
// the town scenes between the arcs and what the road leaves behind.
#include <map>
#include <set>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "party/party.h"
#include "road.h"

namespace road_test {
namespace {

enum class Way { GATE, STAIRS_UP, HOLE };

// One floor of the road: how the party gets there (from the gate, or by a
// link of the floor it sets out from, reached through the gate when the
// party is elsewhere), and what the floor's visit must have opened when the
// party leaves it: flags at 2 and town scenes played.
struct Stage {
    int floor;
    Way way;
    int from;
    std::vector<int> finished;
};

// The order the story opens the floors in: the tree up to the end of the
// first arc, whose town scene opens the hole of floor 1 into the basement;
// the basement down to floor 44, where floor 47's scene regrows floor 21;
// the tree from 21 to its top, floor 26's epilogue opening floors 27 and
// 41-43 in the town; the basement again from floor 47 (the endless
// corridor's scene, opened by floor 21's scene in the town) to its deepest.
const std::vector<Stage>& Road() {
    static const std::vector<Stage> road = [] {
        std::vector<Stage> r;
        r.push_back({1, Way::GATE, 0, {30, 31, 32, 33, 34, 35, 37}});
        for (int f = 2; f <= 20; ++f) r.push_back({f, Way::STAIRS_UP, f - 1, {}});
        r.back().finished = {2014, 54, 60, 62};
        r.push_back({50, Way::HOLE, 1, {5000, 5017}});
        for (int f = 49; f >= 44; --f) r.push_back({f, Way::HOLE, f + 1, {}});
        r[r.size() - 3].finished = {4720, 61};  // floor 47
        r.push_back({21, Way::STAIRS_UP, 20, {2123, 2124, 64}});
        r.push_back({22, Way::STAIRS_UP, 21, {2213, 68}});
        for (int f = 23; f <= 30; ++f) r.push_back({f, Way::STAIRS_UP, f - 1, {}});
        r[r.size() - 5].finished = {2620, 69};  // floor 26 (its climax stays to be seen again)
        r.push_back({47, Way::HOLE, 48, {4725}});
        for (int f = 46; f >= 40; --f) r.push_back({f, Way::HOLE, f + 1, {}});
        r.back().finished = {4020, 4021, 4038};
        return r;
    }();
    return road;
}

// The story events the road leaves unopened (flag 0), each for a reason of
// its own: they wait for what the road does not do, or they are barriers
// that the floor's switches raise and lower.
const std::map<int, const char*>& LeftUnopened() {
    static const std::map<int, const char*> left = {
        // A character's chain that waits for battles fought, items held or an
        // achievement (the town's library scene 50).
        {514, "floor 4's 420 waits for character 12's battles"},
        {516, "town scene 50"}, {614, "town scene 50"}, {615, "town scene 50"},
        {716, "town scene 50"}, {717, "town scene 50"},
        {611, "after 514"}, {711, "after 611"}, {811, "after 711"}, {914, "after 811"},
        {921, "after 914"}, {922, "after 914"}, {924, "after 914"},
        {612, "floor 3's 321 waits for its drink"}, {616, "after 612"}, {910, "after 616"},
        {911, "after 910"},
        {1012, "floor 8's 812 waits for three of item 219"}, {1015, "after 812"},
        {1013, "after 1012"}, {1016, "after 1015"}, {1014, "after 1016"}, {1017, "after 1013"},
        {1213, "after 1014 or 1017"}, {1214, "after 1213"},
        // Barriers down until a switch raises them.
        {323, "barrier"}, {930, "barrier"}, {1116, "barrier"}, {1120, "barrier"}, {1124, "barrier"},
        {1913, "barrier"}, {1916, "barrier"}, {1920, "barrier"}, {2219, "barrier"}, {2523, "barrier"},
        {2528, "barrier"}, {3043, "coloured seal"}, {3052, "coloured seal"}, {3063, "coloured seal"},
        {4920, "barrier"},
        // Nothing makes the orb available.
        {1352, "no writer"},
    };
    return left;
}

std::string Join(const std::vector<int>& v) {
    std::string s;
    for (int n : v) s += " " + std::to_string(n);
    return s;
}

TEST_F(RoadTest, TheStoryRunsFromANewGameToTheDeepestFloor) {
    CDungeon& d = *game->dungeon;
    const std::vector<int> opening = VisitTown();
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening.front(), 30);
    bool loaded = false;
    for (const Stage& stage : Road()) {
        SCOPED_TRACE(::testing::Message() << "floor " << stage.floor);
        if (stage.way == Way::GATE) {
            WarpTo(stage.floor);
        } else {
            if (d.Floor != stage.from) WarpTo(stage.from);
            const FloorLinkKind kind = stage.way == Way::HOLE ? FloorLinkKind::HOLE : FloorLinkKind::STAIRS_UP;
            if (!TakeLink(kind, stage.floor)) OnFloor(stage.floor);
        }
        const std::vector<int> here = PlayFloor();
        const std::vector<int> town = VisitTown();
        for (int n : stage.finished)
            EXPECT_EQ(Flag(n), 2) << n << " after the floor's events" << Join(here) << " and the town's" << Join(town);
        if (stage.floor == 20 && !loaded) {
            // A new game has the additions a loaded game gets: floors 28-30
            // and 40 open without a reload, and the road goes on unloaded.
            EXPECT_EQ(Flag(70), 2);
            EXPECT_EQ(Flag(4040), 2);
            loaded = true;
        }
        OnFloor(stage.floor);
    }

    // The player goes back over every floor for what later floors opened.
    for (const Stage& stage : Road()) {
        OnFloor(stage.floor);
        PlayFloor();
        VisitTown();
    }

    // The deepest floor's orb broke the seal before floor 30's stairs down.
    OnFloor(30);
    CEvent* seal = nullptr;
    for (CEvent* e : Startable())
        if (e->number == 72 && e->extra == 3001) seal = e;
    ASSERT_NE(seal, nullptr);
    ASSERT_TRUE(Trigger(seal));
    PlayToEnd();
    EXPECT_EQ(d.IsBlockedByEvent(70, 60), 0);
    EXPECT_TRUE(TakeLink(FloorLinkKind::STAIRS_DOWN, 29));

    // Story events placed on some floor that the road never opened.
    std::set<int> unopened;
    for (int f : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                  22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}) {
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(f, game->eventList->flags, &count);
        EXPECT_GT(count, 0) << f;
        for (int i = 0; i < count; ++i) {
            if (road::IsStory(rows[i].number) && Flag(rows[i].number) == 0) unopened.insert(rows[i].number);
        }
    }
    for (int n : unopened) EXPECT_TRUE(LeftUnopened().count(n)) << "the road never opens event " << n;
    for (const auto& [n, why] : LeftUnopened()) EXPECT_TRUE(unopened.count(n)) << n << " (" << why << ") opened";

    // The game of the whole road, saved and loaded, has its flags as they were.
    const std::vector<int32_t> before(game->eventList->flags, game->eventList->flags + EVENT_FLAG_COUNT);
    SaveAndLoad();
    const std::vector<int32_t> after(game->eventList->flags, game->eventList->flags + EVENT_FLAG_COUNT);
    int changed = 0;
    for (int i = 0; i < EVENT_FLAG_COUNT; ++i) changed += before[i] != after[i] ? 1 : 0;
    EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace road_test
