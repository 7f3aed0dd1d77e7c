// The boss sweep: every fight an event of the floors starts against a boss,
// a re-fight, a roster shadow or a heaven shadow, won by the road's party
// through the command menu. Each boss gets a game of its own, set up once
// through the game's start options: the road's party and items, the story's
// flags as a game that has finished everything else leaves them (the boss's
// own event open), in the town. From there the driver plays by keys alone:
// it learns its skills and puts on the road's loadout through the camp menu,
// takes the dungeon gate's warp point nearest to the boss's floor (and the
// stairs or holes on from it), walks to the event (solving the floor's
// puzzle where its way is shut), plays it and fights it, taking the rematch
// after a defeat as a player does. The party is the road's at the road's
// level.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/start.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "party/party.h"
#include "player.h"
#include "puzzles.h"
#include "road_party.h"
#include "tables/character.h"
#include "tests/support/story_env.h"

namespace road_bosses {
namespace {

using road::Cell;

// A boss's event, its floor and what it fights, with the flags that differ
// from a story finished but for it; the flag its end finishes where that is
// not its own (0: its own, or none where it leaves its cell when won), and
// the fights in it that the story goes on from when they are lost.
struct Boss {
    int event;
    int floor;
    const char* foes;
    std::vector<std::pair<int, int>> flags = {};
    int record = 0;
    int lostGoesOn = 0;
};

// Floor 20's pillars: all finished, its last fight is the stronger one.
const std::vector<std::pair<int, int>> kPillarsOpen = {{2110, 1}, {2111, 1}, {2112, 1}, {2113, 1}};

const std::vector<Boss>& Bosses() {
    static const std::vector<Boss> bosses = {
        {111, 1, "9002"}, {120, 1, "9001"}, {134, 1, "9301 (re-fight)"},
        {212, 2, "9003"}, {217, 2, "9004"},
        {317, 3, "9032"}, {319, 3, "9030"}, {320, 3, "9031"}, {327, 3, "9302 (re-fight)"},
        {412, 4, "9041"}, {413, 4, "9042"}, {415, 4, "9040"}, {428, 4, "9303 (re-fight)"},
        {511, 5, "9050"}, {515, 5, "9051"}, {516, 5, "9070"}, {521, 5, "9304 (re-fight)"},
        {610, 6, "9060"}, {613, 6, "9061"}, {614, 6, "9071"}, {615, 6, "9072"}, {620, 6, "9305 (re-fight)"},
        {716, 7, "9073"}, {717, 7, "9074"}, {718, 7, "9075"}, {721, 7, "9076"}, {730, 7, "9306 (re-fight)"},
        {814, 8, "9081"}, {815, 8, "9080"},
        {913, 9, "9094 twice"}, {924, 9, "9090"}, {933, 9, "9351 (re-fight)"},
        {1010, 10, "9100, 9101"},
        {1127, 11, "9352 (re-fight)"},
        {1212, 12, "9123, then 9124 (lost, the story goes on)", {}, 0, 1}, {1216, 12, "9120"}, {1217, 12, "9121"},
        {1412, 14, "9141"}, {1413, 14, "9140"}, {1415, 14, "9353 (re-fight)"}, {1420, 14, "9307 (re-fight)"},
        {1510, 15, "9150"}, {1511, 15, "9151"}, {1512, 15, "9308 (re-fight)"},
        {1610, 16, "9341"}, {1613, 16, "9160"}, {1614, 16, "9309 (re-fight)"}, {1615, 16, "9354 (re-fight)"},
        {1710, 17, "9342"},
        {1810, 18, "9180-9182"}, {1811, 18, "9343"}, {1812, 18, "9310-9312 (re-fight)"},
        {2010, 20, "9200"}, {2011, 20, "9201"}, {2013, 20, "9359 (the pillars finished)", {}, 2014},
        {2013, 20, "9202 (the pillars open)", kPillarsOpen, 2014},
        {2020, 20, "9001 on (the first rush)"}, {2021, 20, "9301 on (the second rush)"},
        {2022, 20, "9313 (re-fight)"}, {2023, 20, "9314 (re-fight)"},
        {2213, 22, "9412 (up the stairs from floor 21, the floor's warp point not yet lit)", {{2201, 1}}},
        {2510, 25, "9420"}, {2511, 25, "9421"}, {2512, 25, "9422"}, {2513, 25, "9423"}, {2514, 25, "9424"},
        {2611, 26, "9430-9434, then 9436", {}, 2620},
        {2821, 28, "9450"}, {2822, 28, "9446"}, {2823, 28, "9446"}, {2824, 28, "9446"},
        {2920, 29, "9460, 9461"}, {2921, 29, "9465-9467"}, {2922, 29, "9470"}, {2923, 29, "9475"},
        {3023, 30, "9490-9492"}, {3025, 30, "9451"},
        {4112, 41, "2001, 2002"}, {4113, 41, "2044"}, {4114, 41, "9440"},
        {4219, 42, "2050, 2056"}, {4220, 42, "2003, 2054"}, {4221, 42, "2051-2053"}, {4222, 42, "2025, 2055"},
        {4223, 42, "2035, 2012"},
        {4314, 43, "2040, 2033"}, {4315, 43, "2036, 2037"}, {4316, 43, "2024, 2023"},
        {4412, 44, "2027, 2041, 2029"}, {4413, 44, "2038, 2032, 2039"},
        {4512, 45, "2030, 2016, 2031"}, {4513, 45, "2047, 2048"}, {4514, 45, "2011, 2046"},
        {4613, 46, "2015, 2009, 2008, 2019"}, {4614, 46, "2005, 2013, 2018"}, {4615, 46, "2043, 2010"},
        {4718, 47, "2006, 2042"}, {4719, 47, "2021, 2045, 2049"}, {4720, 47, "9411 twice"}, {4721, 47, "9403"},
        {4814, 48, "9402"}, {4815, 48, "2028"}, {4817, 48, "2004, 2017"}, {4818, 48, "9410"},
        {4911, 49, "2007"}, {4912, 49, "2022, 2014"}, {4915, 49, "9401"},
        {5010, 50, "2020"}, {5011, 50, "2034, 2020, 2026"}, {5017, 50, "9400"},
    };
    return bosses;
}

// The town's opening and the scenes of the first visits of its facilities,
// seen.
constexpr int kFirstVisits[] = {30, 31, 32, 33, 34, 35, 37};

// The frames a boss may take, from the town to its event's end: the camp
// menu, the way to the floor, the walk and the fight with its rematches.
constexpr int64_t kFrameBound = 40000;

// A game set up for the fights: the story's flags, the road's party in the
// town, and the driver's way from there to a floor and onto an event.
class BossGame : public StoryTest {
protected:
    // The story's flags as a game that has opened every floor and finished
    // every story event leaves them (the puzzles' pieces as those openings
    // leave them, the bosses in their first forms), but for the events
    // fought, open, and the differences given.
    std::vector<std::pair<int, int>> StartFlags(const std::vector<int>& open,
                                                const std::vector<std::pair<int, int>>& differences) {
        NewGame();
        CEventList& list = *game->eventList;
        road::OpenEveryFloor(list, 2);
        for (int n : kFirstVisits) list.flags[n] = 2;
        list.flags[3031] = 0;
        for (int n : open) list.flags[n] = 1;
        for (const auto& [flag, value] : differences) list.flags[flag] = value;
        std::vector<std::pair<int, int>> flags;
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n)
            if (list.flags[n] != 0) flags.push_back({n, list.flags[n]});
        return flags;
    }

    // A new game in the town with the road's party and items.
    bool Begin(const std::vector<std::pair<int, int>>& flags) {
        StartPlan plan;
        plan.kind = StartKind::TOWN;
        plan.party = road::kRoster;
        plan.partyLevel = road::kLevel;
        plan.items = road::kItems;
        plan.flags = flags;
        StartSession session(plan);
        std::string error;
        const bool begun = session.Begin(*game, error);
        EXPECT_TRUE(begun) << error;
        return begun;
    }

    // An event as placed on the floor now, on a cell or anywhere (nullptr
    // when it is not).
    CEvent* Placed(int number, Cell at = {-1, -1}) const {
        for (CEvent* e : game->eventList->placedEvents)
            if (e != nullptr && e->number == number && e->triggerKind != TRIGGER_NONE &&
                (at.x < 0 || (e->cellX == at.x && e->cellY == at.y)))
                return e;
        return nullptr;
    }

    // Meets the event on the cell, solving the floor's puzzle where the way
    // there is shut; again while it stands open there (a fight lost three
    // times running sends the party home, and it is left so), up to a frame
    // of the play. False, with a failure, when there is no way there.
    bool MeetOn(road::Player& p, int number, Cell cell, const std::string& what, int64_t until) {
        bool reached = true;
        CEvent* e = nullptr;
        for (int tries = 0; tries < 3 && reached && game->eventList->FlagOf(number) == 1 &&
                            p.figures().frames < until && !p.stalled();
             ++tries) {
            if (game->system->scene != SCENE_DUNGEON || (e = Placed(number, cell)) == nullptr) break;
            reached = p.Meet(e) && p.Settle();
            if (reached || p.stalled() || game->system->scene != SCENE_DUNGEON || Placed(number, cell) != e) continue;
            // The way is shut: the floor's puzzle solved on the way there.
            std::string why;
            const std::optional<road::PuzzlePlan> plan =
                road::SolvePuzzleOnFloor(*game, cell, e->triggerKind == TRIGGER_EXAMINE, &why);
            if (!plan) {
                ADD_FAILURE() << what << " at " << cell.x << "," << cell.y << ": no way there: " << why << "; "
                              << p.Where();
                return false;
            }
            reached = road::PlayPlan(p, *game, *plan) && p.Settle();
            if (reached && game->eventList->FlagOf(number) == 1 && (e = Placed(number, cell)) != nullptr)
                reached = p.Meet(e) && p.Settle();
        }
        return true;
    }
};

class RoadBosses : public BossGame, public ::testing::WithParamInterface<Boss> {};

std::string Name(const Boss& boss) {
    std::ostringstream s;
    s << "floor " << boss.floor << ", event " << boss.event << " (" << boss.foes << ")";
    return s.str();
}

void PrintTo(const Boss& boss, std::ostream* os) { *os << Name(boss); }

// The boss is won: its event, met by keys from the town, ends with every
// set fight it started won (but those the story goes on from) within the
// frame bound. Each boss prints the frames it took (in all, and from the
// gate on), its set fights, those won, its rematches and whether it was won.
TEST_P(RoadBosses, IsWonThroughTheCommandMenu) {
    const Boss& boss = GetParam();
    ASSERT_TRUE(Begin(StartFlags({boss.event}, boss.flags))) << Name(boss);
    road::Player p(*game);
    ASSERT_TRUE(p.Settle() && p.LearnSkills() && p.PutOn(road::kLoadout)) << Name(boss) << ": " << p.Where();
    const int64_t ready = p.figures().frames;
    ASSERT_TRUE(boss.floor <= 30 ? p.ReachFloor(boss.floor) : p.ReachBasementFloor(boss.floor))
        << Name(boss) << ": " << p.Where();
    const Cell from{game->dungeon->PosX, game->dungeon->PosY};
    const CEvent* e = Placed(boss.event);
    ASSERT_NE(e, nullptr) << Name(boss) << ": not placed";
    const Cell cell{e->cellX, e->cellY};
    if (!MeetOn(p, boss.event, cell, Name(boss), kFrameBound)) return;
    const road::Figures& f = p.figures();
    // The event ended: its flag moved on (or the one its end finishes), or
    // it left its cell.
    const CEventList& list = *game->eventList;
    const bool ended = list.FlagOf(boss.event) != 1 || (boss.record != 0 && list.FlagOf(boss.record) == 2) ||
                       (game->system->scene == SCENE_DUNGEON && game->dungeon->Floor == boss.floor &&
                        Placed(boss.event, cell) == nullptr);
    const bool won = f.setBattles > 0 && f.setWon >= f.setBattles - boss.lostGoesOn && ended;
    std::printf("boss %s at %d,%d from %d,%d: frames %lld (from the gate %lld), set fights %d, won %d, "
                "rematches %d: %s\n",
                Name(boss).c_str(), cell.x, cell.y, from.x, from.y, static_cast<long long>(f.frames),
                static_cast<long long>(f.frames - ready), f.setBattles, f.setWon, f.rematches,
                won ? "won" : "NOT WON");
    EXPECT_TRUE(won) << Name(boss) << " at " << cell.x << "," << cell.y << ": set fights " << f.setBattles
                     << ", won " << f.setWon << ", rematches " << f.rematches << ", flag "
                     << list.FlagOf(boss.event) << (ended ? "" : ", the event never ended") << "; " << p.Where();
    EXPECT_LE(f.frames, kFrameBound) << Name(boss) << " at " << cell.x << "," << cell.y;
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, RoadBosses, ::testing::ValuesIn(Bosses()),
                         [](const ::testing::TestParamInfo<Boss>& info) {
                             std::ostringstream s;
                             s << "Floor" << (info.param.floor < 10 ? "0" : "") << info.param.floor << "Event"
                               << info.param.event;
                             // A second form of the same event.
                             for (std::size_t i = 0; i < info.index; ++i)
                                 if (Bosses()[i].event == info.param.event) s << "Again";
                             return s.str();
                         });

// The heaven shadows of the top floor, each a roster character's shadow
// standing on a cell of its own (3027 on the floor's east side, 3028 on its
// west): all of them met on visits of the floor, the nearest on foot first,
// and each fight won and its shadow gone from its cell within the frame
// bound. The boulders among them give way as the shadows of their side fall
// on one visit; the floor's layout keeps every shadow in reach without them,
// but should a boulder stand in the way of some, after each fight the party
// opens those that give way now and fights first the shadows they let it
// reach. A party whose members' TP runs low goes home through the camp menu
// and comes back, as a player does (a visit of the town brings back the
// shadows won, and the count starts over). Each shadow prints its frames, its
// rematches and whether it was won.
class RoadHeavenShadows : public BossGame {
protected:
    static constexpr int kEast = 3027, kWest = 3028;

    static constexpr int kBeyondReach = 1 << 20;

    // The shadows standing that are not won yet (a visit of the town brings
    // back those won), the east side's first, those in reach first, of them
    // those beyond reach when the party came (behind a boulder opened on
    // this visit) first, then the nearest on foot, with their distance.
    std::vector<std::pair<int, CEvent*>> Standing(const road::Player& p, const std::set<Cell>& won = {},
                                                  const std::set<Cell>& behind = {}) const {
        const std::map<Cell, int> reach = p.Reachable();
        std::vector<std::pair<int, CEvent*>> found;
        for (CEvent* e : game->eventList->placedEvents) {
            if (e == nullptr || (e->number != kEast && e->number != kWest) || e->triggerKind == TRIGGER_NONE ||
                won.count(Cell{e->cellX, e->cellY}))
                continue;
            int best = kBeyondReach;
            for (const Cell c : {Cell{e->cellX, e->cellY}, Cell{e->cellX + 1, e->cellY}, Cell{e->cellX - 1, e->cellY},
                                 Cell{e->cellX, e->cellY + 1}, Cell{e->cellX, e->cellY - 1}}) {
                auto it = reach.find(c);
                if (it != reach.end()) best = std::min(best, it->second);
            }
            found.push_back({best, e});
        }
        // One side's shadows before the other's: the boulders among them
        // open as the shadows of their side fall on one visit.
        auto key = [&](const std::pair<int, CEvent*>& s) {
            const bool opened = behind.count(Cell{s.second->cellX, s.second->cellY}) > 0;
            return std::make_tuple(s.second->number, s.first == kBeyondReach, !opened, s.first);
        };
        std::stable_sort(found.begin(), found.end(), [&](const auto& x, const auto& y) { return key(x) < key(y); });
        return found;
    }

    // The cells of the shadows beyond reach where the party stands.
    std::set<Cell> BeyondReach(const road::Player& p, const std::set<Cell>& won) const {
        std::set<Cell> cells;
        for (const auto& [distance, e] : Standing(p, won))
            if (distance == kBeyondReach) cells.insert(Cell{e->cellX, e->cellY});
        return cells;
    }
};

TEST_F(RoadHeavenShadows, EveryOneIsWonThroughTheCommandMenu) {
    ASSERT_TRUE(Begin(StartFlags({kEast, kWest}, {})));
    road::Player p(*game);
    ASSERT_TRUE(p.Settle() && p.LearnSkills() && p.PutOn(road::kLoadout)) << p.Where();
    ASSERT_TRUE(p.ReachFloor(30)) << p.Where();
    const std::size_t placed = Standing(p).size();
    EXPECT_GT(placed, 0u) << "floor 30 places no heaven shadow";
    int tripsHome = 0;
    std::set<Cell> won;
    // The shadows beyond reach when the party came to the floor.
    std::set<Cell> behind = BeyondReach(p, won);
    bool justBack = true;
    for (std::size_t fought = 0; fought < placed && !p.stalled() && !HasFatalFailure(); ++fought) {
        std::vector<std::pair<int, CEvent*>> standing = Standing(p, won, behind);
        if (standing.empty()) break;
        // While a shadow stands beyond reach, a boulder in reach that gives
        // way now is opened (those of the top open as the shadows near them
        // fall, so the party fights on without a visit of the town, which
        // brings back those won).
        auto shutAway = [&] {
            return std::any_of(standing.begin(), standing.end(), [](const auto& s) { return s.first == kBeyondReach; });
        };
        while (shutAway() && p.OpenABoulder()) standing = Standing(p, won, behind);
        // A party nearly spent, or one whose next shadow is still beyond
        // reach of where the last fight left it (the floor's one-way ways),
        // goes home and comes back by the gate.
        if ((p.Spent() || (standing.front().first == kBeyondReach && !justBack)) && tripsHome < 12) {
            tripsHome += 1;
            ASSERT_TRUE(p.ReturnToTown() && p.TownRound() && p.ReachFloor(30)) << p.Where();
            behind = BeyondReach(p, won);
            standing = Standing(p, won, behind);
        }
        justBack = false;
        const CEvent* e = standing.front().second;
        const int number = e->number, shadow = 2200 + e->extra;
        const Cell cell{e->cellX, e->cellY};
        std::ostringstream what;
        what << "floor 30, event " << number << " at " << cell.x << "," << cell.y << " (heaven shadow " << shadow
             << ")";
        const road::Figures before = p.figures();
        if (!MeetOn(p, number, cell, what.str(), before.frames + kFrameBound)) break;
        const road::Figures& f = p.figures();
        const bool gone = Placed(number, cell) == nullptr && game->system->scene == SCENE_DUNGEON;
        const bool ok = f.setBattles > before.setBattles && f.setWon - before.setWon == f.setBattles - before.setBattles && gone;
        if (ok) won.insert(cell);
        std::printf("boss %s: frames %lld, set fights %d, won %d, rematches %d: %s\n", what.str().c_str(),
                    static_cast<long long>(f.frames - before.frames), f.setBattles - before.setBattles,
                    f.setWon - before.setWon, f.rematches - before.rematches, ok ? "won" : "NOT WON");
        EXPECT_TRUE(ok) << what.str() << ": set fights " << f.setBattles - before.setBattles << ", won "
                        << f.setWon - before.setWon << ", rematches " << f.rematches - before.rematches
                        << (gone ? "" : ", still standing") << "; " << p.Where();
        EXPECT_LE(f.frames - before.frames, kFrameBound) << what.str();
        if (!ok) break;
        // A defeat that sent the party home: back to the floor.
        if (game->system->scene == SCENE_TOWN) {
            ASSERT_TRUE(p.TownRound() && p.ReachFloor(30)) << p.Where();
            behind = BeyondReach(p, won);
            justBack = true;
        }
    }
    std::printf("heaven shadows: %zu of %zu won, %d trips home, frames %lld\n", won.size(), placed, tripsHome,
                static_cast<long long>(p.figures().frames));
    EXPECT_EQ(won.size(), placed);
}

}  // namespace
}  // namespace road_bosses
