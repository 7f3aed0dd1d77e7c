// The second pass over the road's questions: every question of the events
// the road passes, answered the other way by keys, ends its event within a
// frame bound and leaves the party a way on, which the player then takes.
//
// Each case starts from the road's own saves (the slots the arcs of
// tests/road/played_road_test.cpp leave, copied into a folder of the
// sweep's own): loaded from the title by keys, or their flags given through
// the game's own start options with the road's party on a floor or cell, as
// stated per case; after that only keys are played.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/save_paths.h"
#include "app/start.h"
#include "app/system.h"
#include "app/title.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/gimmicks/floor_links.h"
#include "party/party.h"
#include "player.h"
#include "puzzles.h"
#include "road_party.h"
#include "tests/support/story_env.h"
#include "town/town.h"

namespace road_answers {
namespace {

using road::Cell;
using road::Player;

constexpr int YES = 0, NO = 1;

// The questions of the events the road passes: the event, the step that
// asks, and what it asks.
struct Question {
    int event;
    int step;
    const char* what;
};
constexpr Question kStairsUp{1, 0, "go up the stairs?"};
constexpr Question kStairsDown{2, 0, "go down the stairs?"};
constexpr Question kHole{15, 1, "drop through the hole?"};
constexpr Question kBaseLight{25, 10, "touch the base's light?"};
constexpr Question kLightOffering{98, 10, "offer charms for light?"};
constexpr Question kAltar{99, 10, "offer charms for remnants?"};
constexpr Question kCompanions{30, 1, "the companions of an earlier play join?"};
constexpr Question kHardMode{30, 1010, "play in hard mode?"};
constexpr Question kSides{513, 340, "side with the star witch?"};

const Question& LinkQuestion(FloorLinkKind kind) {
    return kind == FloorLinkKind::HOLE ? kHole : kind == FloorLinkKind::STAIRS_DOWN ? kStairsDown : kStairsUp;
}

const char* AnswerName(int answer) { return answer == YES ? "yes (left)" : "no (right)"; }

// The road's party, as the road is given it: roster 1-4 at its level, with
// its items (unequipped: no case here fights a set battle; the random
// fights on the way are won as they come).
using road::kItems;
using road::kLevel;

constexpr int64_t kStallBound = 6000;

class RoadAnswers : public StoryTest {
protected:
    void TearDown() override {
        SetSaveRoot("");
        StoryTest::TearDown();
    }
    // The start options: the road's party on a floor (at a cell, or the
    // floor's arrival when none is given) with these flags, or in the
    // corridor at a depth; without fights, the floor set up has no random
    // fights nor roaming enemies (a case that walks, not fights).
    bool Begin(StartKind kind, int floorOrDepth, const Cell* cell, std::vector<std::pair<int, int>> flags,
               bool fights = true) {
        StartPlan plan;
        plan.kind = kind;
        plan.floor = floorOrDepth;
        plan.depth = floorOrDepth;
        if (cell != nullptr) {
            plan.cellGiven = true;
            plan.x = cell->x;
            plan.y = cell->y;
        }
        plan.party = road::kRoster;
        plan.partyLevel = kLevel;
        plan.items = kItems;
        plan.flags = std::move(flags);
        StartSession session(plan);
        std::string error;
        const bool ok = session.Begin(*game, error);
        EXPECT_TRUE(ok) << error;
        if (kind != StartKind::TOWN && !fights) {
            // No random fights nor roaming enemies on the floor set up.
            CDungeon& d = *game->dungeon;
            d.encounterRate = 0;
            for (CFoe*& foe : d.foes) {
                delete foe;
                foe = nullptr;
            }
        }
        return ok;
    }

    // The road's saves, as the arcs left them, copied into the sweep's own
    // save folder (the cases play there, and the road's slots stay as they
    // are); the game then reads its saves there.
    void UseRoadSaves() {
        const std::string root = std::string(TEST_BINARY_DIR "/answers_road_saves");
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::error_code error;
        std::filesystem::copy(TEST_BINARY_DIR "/road_saves", root, std::filesystem::copy_options::recursive, error);
        ASSERT_FALSE(error) << "the road's saves (the arcs leave them: ctest -R road-answers plays the arcs first): "
                            << error.message();
        SetSaveRoot(root);
    }
    // The game in a slot of the road's saves, loaded from the title by keys.
    bool LoadRoadSave(Player& p, int slot) {
        game->system->scene = SCENE_TITLE;
        game->system->sceneTimer = 0;
        game->title->state = TITLE_SPLASH;
        EXPECT_TRUE(p.LoadFromTitle(slot)) << "the road's save in slot " << slot << "; " << p.Where();
        return !p.stalled() && game->system->scene == SCENE_TOWN;
    }
    // The event flags of a slot of the road's saves (every flag that is not
    // 0), read by the game's own load of the slot.
    std::vector<std::pair<int, int>> RoadSaveFlags(int slot) {
        std::vector<std::pair<int, int>> flags;
        UseRoadSaves();
        if (::testing::Test::HasFatalFailure()) return flags;
        game->system->LoadGame(slot);
        for (int n = 0; n < EVENT_FLAG_COUNT; ++n)
            if (game->eventList->flags[n] != 0) flags.push_back({n, game->eventList->flags[n]});
        return flags;
    }

    // A placed event as the failures name it.
    static std::string Named(int floor, const CEvent& e, const Question& q, int answer) {
        std::ostringstream s;
        s << "floor " << floor << " cell " << e.cellX << "," << e.cellY << " event " << e.number << " (extra "
          << e.extra << "), question at step " << q.step << " \"" << q.what << "\" answered " << AnswerName(answer);
        return s.str();
    }

    // The player left a listed question since it had left `before` of them,
    // the last one this one, with this answer.
    static void ExpectAnswered(const Player& p, size_t before, const Question& q, int answer,
                               const std::string& where) {
        ASSERT_GT(p.answered.size(), before) << where << ": the question was never asked; " << p.Where();
        const Player::Answered& a = p.answered.back();
        EXPECT_EQ(a.event, q.event) << where;
        EXPECT_EQ(a.step, q.step) << where;
        EXPECT_EQ(a.answer, answer) << where << ": the cursor stood on " << AnswerName(a.answer);
    }

    // After a declined question: the event over, the dungeon idle again on
    // the same floor and cell.
    void ExpectStayed(const Player& p, int floor, Cell cell, const std::string& where) {
        const CDungeon& d = *game->dungeon;
        EXPECT_EQ(game->system->scene, SCENE_DUNGEON) << where << "; " << p.Where();
        EXPECT_EQ(game->eventList->currentEvent, nullptr) << where << "; " << p.Where();
        EXPECT_EQ(d.state, DUNGEON_IDLE) << where << "; " << p.Where();
        EXPECT_EQ(d.Floor, floor) << where << "; " << p.Where();
        EXPECT_EQ(d.PosX, cell.x) << where << "; " << p.Where();
        EXPECT_EQ(d.PosY, cell.y) << where << "; " << p.Where();
    }
};

// The road's last save: the seventh arc's end, with the story's flags as the
// road leaves its floors once it has gone back over them.
constexpr int kRoadsEnd = 3;

// The links the road takes, floor by floor: the stairs up the tree, floor
// 1's hole into the basement and the holes down it, and floor 30's stairs
// down after its seal.
struct RoadLink {
    int floor;
    FloorLinkKind kind;
    int to;
};
std::vector<RoadLink> RoadLinks() {
    std::vector<RoadLink> links;
    for (int f = 1; f <= 29; ++f) links.push_back({f, FloorLinkKind::STAIRS_UP, f + 1});
    links.push_back({1, FloorLinkKind::HOLE, 50});
    for (int f = 50; f >= 41; --f) links.push_back({f, FloorLinkKind::HOLE, f - 1});
    links.push_back({30, FloorLinkKind::STAIRS_DOWN, 29});
    return links;
}

// The cells of a floor's links of a kind toward a floor, as its list
// places them with the flags as they are.
std::vector<Cell> LinksToward(const int32_t* flags, int floor, FloorLinkKind kind, int to) {
    std::vector<Cell> out;
    int count = 0;
    const FloorPlacement* rows = FloorPlacementList(floor, flags, &count);
    for (int i = 0; i < count; ++i) {
        if (rows[i].number != FloorLinkEvent(kind) || !PlacementGuardPasses(rows[i], flags)) continue;
        const FloorLink* link = FindFloorLink(kind, rows[i].extra);
        if (link != nullptr && link->floor == to) out.push_back({rows[i].x, rows[i].y});
    }
    return out;
}

// The placed event of a number on a cell of the current floor.
CEvent* PlacedAt(const CEventList& list, int number, Cell c) {
    for (CEvent* e : list.placedEvents)
        if (e != nullptr && e->number == number && e->triggerKind != TRIGGER_NONE && e->cellX == c.x && e->cellY == c.y)
            return e;
    return nullptr;
}

// A cell where the party lands on a floor: the landing cell of a link
// that leads there.
bool LandingOn(int floor, Cell& out) {
    for (FloorLinkKind k : {FloorLinkKind::STAIRS_UP, FloorLinkKind::STAIRS_DOWN, FloorLinkKind::LIFT, FloorLinkKind::HOLE}) {
        int count = 0;
        const FloorLink* rows = FloorLinks(k, &count);
        for (int i = 0; i < count; ++i)
            if (rows[i].floor == floor) {
                out = {rows[i].x, rows[i].y};
                return true;
            }
    }
    return false;
}

// A cell beside a link from which one step lands on it: open ground that
// no event holds, the wall between them open.
bool CellBeside(CDungeon& d, const CEventList& list, Cell link, Cell& out) {
    for (int dir : {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT}) {
        Cell c = link;
        if (dir == FACING_UP) c.y += 1;
        if (dir == FACING_DOWN) c.y -= 1;
        if (dir == FACING_LEFT) c.x += 1;
        if (dir == FACING_RIGHT) c.x -= 1;
        if (c.x < 0 || c.y < 0 || c.x >= DUNGEON_GRID_SIZE || c.y >= DUNGEON_GRID_SIZE) continue;
        if (d.TerrainGrid[c.x][c.y] != TERRAIN_FLOOR || (d.OpenMask(c.x, c.y, 0) & dir) == 0) continue;
        bool held = false;
        for (const CEvent* o : list.placedEvents)
            held |= o != nullptr && o->triggerKind != TRIGGER_NONE && o->cellX == c.x && o->cellY == c.y;
        if (held) continue;
        out = c;
        return true;
    }
    return false;
}

// A walk by keys to a link is taken when it is this short.
constexpr int kCheapWalk = 80;

// Every link the road takes, and every other link of its floor toward the
// same floor, declined by keys: the prompt ends with the party where it
// stood, idle (a link whose cell the party could not step off and back
// onto, or whose prompt came back at once, would hold the party there).
// Start state per floor: the road's party on the landing cell of a link
// into the floor with the flags of the road's last save, no random fights
// nor roaming enemies on the floor (a shortcut: the cases walk, they do
// not fight, and a walk by keys from the town to each of the 41 floors
// would cost more than the sweep itself). From there the party walks by keys to the nearest such link and
// declines it, then to the next one within a short walk, and so on; where
// none is left within a short walk, the party starts anew beside the next
// one. The last link declined is taken, which brings the party to the
// floor the road goes on to.
TEST_F(RoadAnswers, EveryLinkTheRoadTakesIsDeclinedThenTaken) {
    const std::clock_t started = std::clock();
    const auto flags = RoadSaveFlags(kRoadsEnd);
    ASSERT_FALSE(flags.empty()) << "no flags in the road's last save";
    int placed = 0, declined = 0, begunBeside = 0, taken = 0, battles = 0;
    int64_t frames = 0;
    // The flags the start options give, for reading the floors' lists.
    ASSERT_TRUE(Begin(StartKind::TOWN, 0, nullptr, flags));
    const std::vector<int32_t> given(game->eventList->flags, game->eventList->flags + EVENT_FLAG_COUNT);
    for (const RoadLink& r : RoadLinks()) {
        SCOPED_TRACE(::testing::Message() << "floor " << r.floor << " toward floor " << r.to);
        const Question& q = LinkQuestion(r.kind);
        const std::vector<Cell> links = LinksToward(given.data(), r.floor, r.kind, r.to);
        placed += static_cast<int>(links.size());
        if (links.empty()) {
            ADD_FAILURE() << "floor " << r.floor << " places no link toward floor " << r.to;
            continue;
        }
        Cell landing;
        ASSERT_TRUE(LandingOn(r.floor, landing)) << "floor " << r.floor;
        if (!Begin(StartKind::FLOOR, r.floor, &landing, flags, false)) continue;
        std::vector<Cell> besides;
        for (const Cell& c : links) {
            Cell b{-1, -1};
            EXPECT_TRUE(CellBeside(*game->dungeon, *game->eventList, c, b))
                << "floor " << r.floor << ": no cell beside the link at " << c.x << "," << c.y;
            besides.push_back(b);
        }
        auto p = std::make_unique<Player>(*game, kStallBound);
        std::vector<bool> done(links.size(), false);
        int last = -1;
        for (;;) {
            int next = -1, nearest = kCheapWalk + 1;
            const std::map<Cell, int> reach = p->Reachable();
            for (size_t i = 0; i < links.size(); ++i) {
                const auto it = reach.find(besides[i]);
                if (done[i] || it == reach.end() || it->second >= nearest) continue;
                nearest = it->second;
                next = static_cast<int>(i);
            }
            if (next < 0) {
                // None left within a short walk: the party starts beside
                // the next one not declined yet.
                for (size_t i = 0; i < links.size() && next < 0; ++i)
                    if (!done[i] && besides[i].x >= 0) next = static_cast<int>(i);
                if (next < 0) break;
                frames += p->figures().frames;
                battles += p->figures().battles;
                if (!Begin(StartKind::FLOOR, r.floor, &besides[next], flags, false)) break;
                p = std::make_unique<Player>(*game, kStallBound);
                begunBeside += 1;
            }
            if (next < 0) break;
            const Cell cell = links[next];
            CEvent* link = PlacedAt(*game->eventList, FloorLinkEvent(r.kind), cell);
            ASSERT_NE(link, nullptr) << "floor " << r.floor << " cell " << cell.x << "," << cell.y;
            const std::string where = Named(r.floor, *link, q, NO);
            p->answerAt = {{{q.event, q.step}, NO}};
            ASSERT_TRUE(p->Settle(kStallBound)) << where;
            const size_t asked = p->answered.size();
            p->Meet(link);
            ASSERT_FALSE(p->stalled()) << where;
            ExpectAnswered(*p, asked, q, NO, where);
            ExpectStayed(*p, r.floor, cell, where);
            if (HasFailure()) break;
            declined += 1;
            done[next] = true;
            last = next;
        }
        if (last < 0) continue;
        // The way on: the last link declined again, answered as the road answers.
        CEvent* link = PlacedAt(*game->eventList, FloorLinkEvent(r.kind), links[last]);
        ASSERT_NE(link, nullptr);
        const std::string where = Named(r.floor, *link, q, YES) + ", after it was declined";
        const FloorLink* row = FindFloorLink(r.kind, link->extra);
        p->answerAt = {{{q.event, q.step}, YES}};
        const size_t asked = p->answered.size();
        p->Meet(link);
        ASSERT_TRUE(p->Settle(kStallBound)) << where;
        ExpectAnswered(*p, asked, q, YES, where);
        CDungeon& d = *game->dungeon;
        EXPECT_EQ(d.Floor, r.to) << where << "; " << p->Where();
        EXPECT_EQ(game->system->scene, SCENE_DUNGEON) << where << "; " << p->Where();
        if (row != nullptr && d.Floor == r.to) {
            taken += 1;
            EXPECT_TRUE(d.PosX == row->x && d.PosY == row->y)
                << where << ": the party is not on the landing cell " << row->x << "," << row->y << "; " << p->Where();
        }
        frames += p->figures().frames;
        battles += p->figures().battles;
    }
    std::printf("links: %zu of the road's, %d placed toward its next floors, %d declined (%d started beside), "
                "%d taken; %d battles, %lld frames, %.1f CPU s\n",
                RoadLinks().size(), placed, declined, begunBeside, taken, battles, static_cast<long long>(frames),
                static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
}

// The opening's questions answered the other way, from the title's new
// game: with no system file (as the road starts) hard mode is declined;
// with the system file the first arc's end leaves (its mark of a cleared
// first arc, which makes the opening offer the earlier play's companions)
// the companions are declined and hard mode taken. Each ends in the town
// idle with the opening finished, as the answers say, and the gate then
// takes the party to floor 1 through its menu. Start state: the title's
// splash, the save folder of the case given; for the second case its
// system file with the mark of a cleared first arc written by hand (a
// shortcut: the road's own saves hold no system file).
struct OpeningCase {
    const char* name;
    bool clearedMark;
    std::vector<std::pair<Question, int>> answers;
};

TEST_F(RoadAnswers, TheOpeningsOtherAnswersEndInTheTownWithAWayOn) {
    const std::clock_t started = std::clock();
    const OpeningCase cases[] = {
        {"no system file", false, {{kHardMode, NO}}},
        {"the first arc cleared before", true, {{kCompanions, NO}, {kHardMode, YES}}},
    };
    int answers = 0;
    int64_t frames = 0;
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = std::string(TEST_BINARY_DIR "/answers_saves");
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        SetSaveRoot(root);
        if (c.clearedMark) {
            game->system->SaveOptions();
            ASSERT_TRUE(SetSystemMarks(true, false, false)) << SystemFilePath();
        }
        game->system->scene = SCENE_TITLE;
        game->system->sceneTimer = 0;
        game->title->state = TITLE_SPLASH;
        Player p(*game, kStallBound);
        std::string where = std::string("town, event 30 (the opening), ") + c.name + ":";
        for (const auto& [q, answer] : c.answers) {
            p.answerAt[{q.event, q.step}] = answer;
            where += std::string(" question at step ") + std::to_string(q.step) + " \"" + q.what + "\" answered " +
                     AnswerName(answer) + ";";
        }
        ASSERT_TRUE(p.NewGameFromTitle()) << where << " " << p.Where();
        ASSERT_EQ(p.answered.size(), c.answers.size()) << where << " the questions asked differ";
        for (size_t i = 0; i < c.answers.size(); ++i) {
            EXPECT_EQ(p.answered[i].step, c.answers[i].first.step) << where;
            EXPECT_EQ(p.answered[i].answer, c.answers[i].second) << where;
        }
        answers += static_cast<int>(c.answers.size());
        EXPECT_EQ(game->system->scene, SCENE_TOWN) << where << " " << p.Where();
        EXPECT_EQ(Flag(30), 2) << where;
        const CParty& party = *game->party;
        for (const auto& [q, answer] : c.answers) {
            if (q.step == kHardMode.step) {
                EXPECT_EQ(party.hardMode, answer == YES ? 1 : 0) << where;
                EXPECT_EQ(Flag(47) == 2, answer == YES) << where;
            } else {
                EXPECT_EQ(party.joined[46] == 1, answer == YES) << where << " the companions";
            }
        }
        // The way on: the gate's list, floor 1's entrance.
        EXPECT_TRUE(p.Depart(100)) << where << " " << p.Where();
        EXPECT_EQ(game->dungeon->Floor, 1) << where << " " << p.Where();
        frames += p.figures().frames;
    }
    std::printf("opening: %zu runs, %d answers, %lld frames, %.1f CPU s\n", std::size(cases), answers,
                static_cast<long long>(frames), static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
}

// Floor 5's quarrel (the story's one choice of sides) answered the other
// way: the shield bearer's side. The quarrel ends with him joined and the
// floor idle; the party walks by keys up the stairs to floor 6, across it
// and up to floor 7, where the fortune teller's event, which reads the
// side taken, plays its branch for that side to its end. Start state: the
// road's save before the floor that asks the choice (the last arc's way
// back saves there once floor 2's 220 has opened the quarrel), loaded from
// the title; from the town the gate and the floors' links to floor 5 and
// the quarrel's cell are taken by keys.
TEST_F(RoadAnswers, TheQuarrelsOtherSideEndsAndTheStoryGoesOn) {
    const std::clock_t started = std::clock();
    UseRoadSaves();
    if (HasFatalFailure()) return;
    Player p(*game, kStallBound);
    ASSERT_TRUE(LoadRoadSave(p, road::kBeforeTheSidesSlot));
    ASSERT_EQ(Flag(kSides.event), 1) << "the road's save before the choice of sides does not hold it open";
    ASSERT_TRUE(p.TownRound()) << p.Where();
    ASSERT_TRUE(p.ReachFloor(5)) << p.Where();
    CEvent* quarrel = PlacedAt(*game->eventList, kSides.event, {38, 46});
    ASSERT_NE(quarrel, nullptr);
    const std::string where = Named(5, *quarrel, kSides, NO);
    p.answerAt[{kSides.event, kSides.step}] = NO;
    ASSERT_TRUE(p.Settle(kStallBound)) << where;
    const size_t asked = p.answered.size();
    p.Meet(quarrel);
    ASSERT_FALSE(p.stalled()) << where;
    ExpectAnswered(p, asked, kSides, NO, where);
    EXPECT_TRUE(p.Settle(kStallBound)) << where;
    EXPECT_EQ(game->system->scene, SCENE_DUNGEON) << where << "; " << p.Where();
    EXPECT_EQ(game->dungeon->Floor, 5) << where << "; " << p.Where();
    EXPECT_EQ(Flag(513), 3) << where;
    EXPECT_EQ(game->party->joined[17], 1) << where << ": the shield bearer";
    EXPECT_NE(game->party->joined[16], 1) << where << ": the star witch";
    EXPECT_EQ(Flag(714), 1) << where;
    // The way on, by keys: floors 5 and 6 climbed, the fortune teller met.
    ASSERT_TRUE(p.TakeLink(FloorLinkKind::STAIRS_UP, 6)) << where << ", then up to floor 6; " << p.Where();
    ASSERT_TRUE(p.TakeLink(FloorLinkKind::STAIRS_UP, 7)) << where << ", then up to floor 7; " << p.Where();
    CEvent* teller = PlacedAt(*game->eventList, 714, {27, 44});
    ASSERT_NE(teller, nullptr) << where << ": event 714 is not placed on floor 7";
    p.Meet(teller);
    EXPECT_TRUE(p.Settle(kStallBound)) << where << ", then event 714 on floor 7";
    EXPECT_EQ(Flag(714), 2) << where << ", then event 714 on floor 7; " << p.Where();
    EXPECT_EQ(game->party->joined[31], 1) << where << ", then event 714 on floor 7: the branch of his side";
    std::printf("quarrel: 1 answer, %d battles, %lld frames, %.1f CPU s\n", p.figures().battles,
                static_cast<long long>(p.figures().frames), static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
}

// The endless corridor's questions answered the other way: a maze's light
// offerings declined (each stays on its cell), its hole declined, then
// taken into its base; there each of the base's lights
// declined (it stays on its cell) and the base's hole declined, then taken
// into the next depth's maze, where the altars are declined (once the
// party has picked up the maze's charms) and the hole declined, then taken.
// Start state: the road's party entering the corridor at depth 1 through
// the start options with the flags of the road's last save (the corridor's
// opening scene finished, which opens the corridor's helps and its
// treasures and offerings), no random fights on that depth (a shortcut:
// the case declines and walks, it does not fight).
TEST_F(RoadAnswers, TheCorridorsQuestionsDeclinedLeaveTheWayDown) {
    const std::clock_t started = std::clock();
    const auto flags = RoadSaveFlags(kRoadsEnd);
    ASSERT_FALSE(flags.empty()) << "no flags in the road's last save";
    ASSERT_TRUE(Begin(StartKind::CORRIDOR, 1, nullptr, flags, false));
    CDungeon& d = *game->dungeon;
    Player p(*game, kStallBound);
    int answers = 0;
    // Declines the placed events of a number, each in turn where it stands
    // (nearest first); then takes the last of them when asked to.
    auto decline = [&](const Question& q, bool takeTheLast) {
        const int mode = d.mode, depth = d.Floor;
        std::vector<Cell> cells;
        for (const CEvent* e : game->eventList->placedEvents)
            if (e != nullptr && e->number == q.event && e->triggerKind != TRIGGER_NONE) cells.push_back({e->cellX, e->cellY});
        ASSERT_FALSE(cells.empty()) << "corridor depth " << depth << " mode " << mode << ": no event " << q.event;
        for (const Cell& cell : cells) {
            CEvent* e = PlacedAt(*game->eventList, q.event, cell);
            ASSERT_NE(e, nullptr);
            const std::string where = "corridor depth " + std::to_string(depth) + " (mode " + std::to_string(mode) +
                                      "), " + Named(depth, *e, q, NO);
            p.answerAt = {{{q.event, q.step}, NO}};
            ASSERT_TRUE(p.Settle(kStallBound)) << where;
            const size_t asked = p.answered.size();
            p.Meet(e);
            ASSERT_FALSE(p.stalled()) << where;
            ExpectAnswered(p, asked, q, NO, where);
            ExpectStayed(p, depth, cell, where);
            EXPECT_EQ(d.mode, mode) << where;
            EXPECT_NE(PlacedAt(*game->eventList, q.event, cell), nullptr) << where << ": the event left its cell";
            answers += 1;
        }
        if (!takeTheLast) return;
        CEvent* e = PlacedAt(*game->eventList, q.event, cells.back());
        const std::string where = "corridor depth " + std::to_string(depth) + ", " + Named(depth, *e, q, YES) +
                                  ", after it was declined";
        p.answerAt = {{{q.event, q.step}, YES}};
        const size_t asked = p.answered.size();
        p.Meet(e);
        ASSERT_TRUE(p.Settle(kStallBound)) << where;
        ExpectAnswered(p, asked, q, YES, where);
        EXPECT_NE(d.mode * 1000 + d.Floor, mode * 1000 + depth) << where << ": the party did not go down";
    };
    decline(kLightOffering, false);
    if (HasFatalFailure()) return;
    decline(kHole, true);
    ASSERT_EQ(d.mode, DUNGEON_MODE_CORRIDOR_BASE) << p.Where();
    decline(kBaseLight, false);
    if (HasFatalFailure()) return;
    decline(kHole, true);
    ASSERT_EQ(d.mode, DUNGEON_MODE_CORRIDOR) << p.Where();
    ASSERT_EQ(d.Floor, 2) << p.Where();
    // Depth 2's maze: its charms picked up on foot (an altar asks only a
    // party that can pay what it asks), its altars declined, its hole
    // declined, then taken into its base.
    std::vector<Cell> charms;
    for (const CEvent* e : game->eventList->placedEvents)
        if (e != nullptr && e->number == 28 && e->triggerKind != TRIGGER_NONE) charms.push_back({e->cellX, e->cellY});
    for (const Cell& c : charms)
        if (CEvent* e = PlacedAt(*game->eventList, 28, c)) p.Meet(e);
    int price = 0;
    for (const CEvent* e : game->eventList->placedEvents)
        if (e != nullptr && e->number == kAltar.event && e->triggerKind != TRIGGER_NONE)
            price = std::max(price, e->extra % 1000);
    ASSERT_GE(d.floorCharms + d.extraCharms, price) << "corridor depth 2: the charms picked up do not pay the altars";
    decline(kAltar, false);
    if (HasFatalFailure()) return;
    decline(kHole, true);
    EXPECT_EQ(d.mode, DUNGEON_MODE_CORRIDOR_BASE) << p.Where();
    EXPECT_EQ(d.Floor, 2) << p.Where();
    std::printf("corridor: %d answers, %d battles, %lld frames, %.1f CPU s\n", answers, p.figures().battles,
                static_cast<long long>(p.figures().frames), static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
}

}  // namespace
}  // namespace road_answers
