// The endless corridor: the random maze floors, their pictures and draws,
// the fixed preparation floor and the level of the corridor's enemies.
#include <cstring>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// The box runs from 51 to 77, 27 lines a side: walls on the odd lines and maze cells on the 13
// even ones from 52 to 76.
constexpr int kBoxFirst = 51;  // first column and row of the maze box
constexpr int kBoxLast = 77;
constexpr int kMazeCells = 13;

int MinInt(int a, int b) { return a <= b ? a : b; }

// The ranges overlap, so the test holds at multiples of 3, 4 or 5 up to depth 100, of 3 or 4 up to
// 400, of 3 up to 1000 and at even depths beyond.
bool KeyDepth(int d) {
    return (d <= 100 && d % 5 == 0) || (d <= 400 && d % 4 == 0) || (d <= 1000 && d % 3 == 0) ||
           (d > 1000 && d % 2 == 0);
}

// Enemy of the corridor battle on a preparation floor whose depth is a
// multiple of ten.
int CorridorBattleEnemy(int depth) {
    // The cycle restarts after 640. Subtracting the guard depths already passed keeps the ordinary
    // numbers without gaps: 20 gives 2102, 30 gives the guard 4110, and 40 gives 2100 + 4 - 1 =
    // 2103.
    const int m = depth % 640;
    static const int kGuardDepths[7] = {30, 60, 100, 250, 350, 450, 550};
    static const int kGuards[7] = {4110, 4120, 4130, 4140, 4150, 4160, 4170};
    if (m == 0) return 4180;
    int passed = 0;
    for (int i = 0; i < 7; ++i) {
        if (m == kGuardDepths[i]) return kGuards[i];
        if (kGuardDepths[i] <= m) ++passed;
    }
    return 2100 + m / 10 - passed;
}

}  // namespace

bool CDungeon::IsCellFree(int x, int y) const {
    if (eventList == nullptr) return true;
    for (CEvent* event : eventList->placedEvents)
        if (event != nullptr && event->cellX == x && event->cellY == y) return false;
    return true;
}

void CDungeon::RandomMazeCell(int& x, int& y) {
    x = kBoxFirst + 2 * RandomInt(12) + 1;
    y = kBoxFirst + 2 * RandomInt(12) + 1;
}

// Looks at events and not at terrain, as every maze cell is dug by the time a floor places its
// events. It ends only if one of the 169 cells is without an event.
void CDungeon::FreeMazeCell(int& x, int& y) {
    do {
        RandomMazeCell(x, y);
    } while (!IsCellFree(x, y));
}

int CDungeon::LuckyFlag() {
    // Floors 1 and 2 return before the draw, so they take no number from the random stream. With
    // runCount 5 the draw must fall below 15, and from 23 on below 33.
    if (Floor < 3) return 0;
    return RandomInt(99) < MinInt(runCount + 10, 33) ? 1 : 0;
}

void CDungeon::BeginTrip(CSystem& sys, int tripMode) {
    sys.sceneTimer = 0;
    sys.scene = SCENE_DUNGEON;
    state = DUNGEON_FLOOR_TITLE;
    mode = tripMode;
    for (FloorBuff& buff : floorBuffs) buff = {0, 0};
    floorCharms = 0;
    extraCharms = 0;
    floorStepLimit = 0;
    remnants = 0;
    runCount = 0;
    infiniteKeys = 0;
    FState = 0;
}

void CDungeon::EnterCorridor(CParty& entering, int depth) {
    // Comes first because it clears runCount, FState and the charms, which LoadCorridorImages
    // reads or sets.
    BeginTrip(*system, DUNGEON_MODE_CORRIDOR);
    Floor = depth;
    LoadCorridorImages(depth);
    GenerateCorridorFloor(depth);
    EnemyLv = CorridorEnemyLevel(Floor, 0);
    for (int s = 0; s < 12; ++s) entering.entryFormation[s] = entering.formation[s];
    system->PlayBgm(130);
    runKills = 0;
    runMoney = 0;
    runExp = 0;
}

void CDungeon::GenerateCorridorFloor(int) {
    // The argument is ignored, so Floor has to be set before the call.
    const int d = Floor;
    std::memset(TerrainGrid, 0, sizeof TerrainGrid);
    std::memset(ExploredGrid, 0, sizeof ExploredGrid);
    if (eventList != nullptr) eventList->ClearPlacedEvents();

    // Dig a tree of corridors out of a solid block (0 = dug).
    for (int x = kBoxFirst; x <= kBoxLast; ++x)
        for (int y = kBoxFirst; y <= kBoxLast; ++y) TerrainGrid[x][y] = 1;
    static const int kDir[4][2] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    int undug = kMazeCells * kMazeCells;
    bool started = false;
    // Until the final pass 0 means dug. The zeros outside the box therefore count as dug too, and
    // they stop a walk from leaving it.
    while (undug >= 1) {
        int flags[4] = {1, 1, 1, 1};
        int x = 0, y = 0;
        // A walk starts from a dug cell so that the tree stays joined. The limit of 100000 draws
        // ends the search when there is none, as after a first walk that was blocked before
        // digging anything.
        for (int draws = 1;; ++draws) {
            RandomMazeCell(x, y);
            if (!started || TerrainGrid[x][y] == 0 || draws >= 100000) break;
        }
        started = true;
        // The walk ends at its first blocked direction, not when all four are blocked; the next
        // walk branches from a freshly drawn cell.
        while (flags[0] == 1 && flags[1] == 1 && flags[2] == 1 && flags[3] == 1) {
            const int dir = RandomInt(3);
            const int tx = x + kDir[dir][0], ty = y + kDir[dir][1];
            if (flags[dir] == 1 && TerrainGrid[tx][ty] == 1) {
                if (TerrainGrid[x][y] == 1) {
                    TerrainGrid[x][y] = 0;
                    --undug;
                }
                TerrainGrid[x + kDir[dir][0] / 2][y + kDir[dir][1] / 2] = 0;
                TerrainGrid[tx][ty] = 0;
                --undug;
                for (int& f : flags) f = 1;
                x = tx;
                y = ty;
            } else {
                flags[dir] = 0;
            }
        }
    }

    if (eventList != nullptr) {
        CEventList* list = eventList;
        int x = 0, y = 0;
        RandomMazeCell(x, y);
        list->PlaceEvent(15, x, y, 10000);

        // Depth 250 gets 3 to 5, one more for passing 100, and up to two more from the draws at 20
        // and 200: 4 to 8 chests.
        int chests = 3 + RandomInt(2);
        if (d >= 100) ++chests;
        if (d >= 1000) ++chests;
        if (d >= 20) chests += RandomInt(1);
        if (d >= 200) chests += RandomInt(1);
        if (d >= 500) chests += RandomInt(1);
        for (int i = 0; i < chests; ++i) {
            FreeMazeCell(x, y);
            // Drawn in its own statement to fix its place before the chest rank's draws; the order
            // in which arguments are evaluated is not fixed.
            const int lucky = LuckyFlag();
            list->PlaceEvent(98 - RandomChestRank(d), x, y, lucky);
        }

        // Run 6 gives event 94 and run 15 event 93; at run 30 both divide and 93 wins.
        if (runCount >= 1 && (runCount % 6 == 0 || runCount % 15 == 0)) {
            FreeMazeCell(x, y);
            list->PlaceEvent(runCount % 15 == 0 ? 93 : 94, x, y, LuckyFlag());
        }

        // Depth 90 with runCount 4 makes 3 + 4 + 5 = 12 chances in 100; the caps hold it to 30.
        // The draw is taken even at a depth where KeyDepth already holds.
        const bool keyRoll = RandomInt(99) < MinInt(d / 30, 10) + MinInt(runCount, 15) + 5;
        if (KeyDepth(d) || keyRoll) {
            FreeMazeCell(x, y);
            list->PlaceEvent(92, x, y, 0);
        }

        // Depths 1, 2 and 3 give 1, 2 and 3 charms, then it repeats. The extra one is certain from
        // depth 1000 on.
        int charms = d % 3 == 0 ? 3 : d % 3;
        if (RandomInt(999) < d) ++charms;
        for (int i = 0; i < charms; ++i) {
            FreeMazeCell(x, y);
            list->PlaceEvent(28, x, y, 40 + RandomInt(30) + MinInt(runCount, 30));
        }

        if (d >= 2) {
            const int chance = MinInt(runCount, 25) + 25;
            int pickups = 0;
            if (RandomInt(99) < chance) ++pickups;
            if (RandomInt(99) < chance) ++pickups;
            if (RandomInt(999) < d && RandomInt(99) < chance) ++pickups;
            for (int i = 0; i < pickups; ++i) {
                FreeMazeCell(x, y);
                list->PlaceEvent(29, x, y, MinInt(30 + RandomInt(60) + MinInt(runCount, 60), 100));
            }

            int altars = 1;
            if (d % 3 == 0) ++altars;
            if (RandomInt(99) < 2 * runCount + 20) ++altars;
            // Drawn once, so all altars of a floor carry the same value, 2025 to 2060 or 1000
            // more.
            int altarExtra = 2025 + RandomInt(35);
            if (RandomInt(99) < runCount + 10) altarExtra += 1000;
            for (int i = 0; i < altars; ++i) {
                FreeMazeCell(x, y);
                list->PlaceEvent(99, x, y, altarExtra);
            }
        }

        int offerings = 1;
        for (int i = 0; i < 2; ++i)
            if (RandomInt(99) < 2 * runCount + 30) ++offerings;
        for (int i = 0; i < offerings; ++i) {
            FreeMazeCell(x, y);
            list->PlaceEvent(98, x, y, 0);
        }
    }

    // Loops and rooms join the tree's corridors.
    const int loops = RandomInt(12);
    // Each pass digs the sides of a rectangle. It can leave the box, as 76 + 14 = 90, but stays
    // within the grid, and the clip below turns what lies outside into rock.
    for (int n = 0; n < loops; ++n) {
        const int x = kBoxFirst + 2 * RandomInt(12) + 1;
        const int a = 2 * RandomInt(7);
        const int y = kBoxFirst + 2 * RandomInt(12) + 1;
        const int b = 2 * RandomInt(7);
        for (int i = 0; i < a; ++i) {
            TerrainGrid[x][y + i] = 0;
            TerrainGrid[x + b][y + i] = 0;
        }
        for (int i = 0; i < b; ++i) {
            TerrainGrid[x + i][y] = 0;
            TerrainGrid[x + i][y + a] = 0;
        }
    }
    for (int n = 0; n < 4; ++n) {
        const int x = kBoxFirst + 2 * RandomInt(12) + 1;
        const int w = 2 * RandomInt(4) + 1;
        const int y = kBoxFirst + 2 * RandomInt(12) + 1;
        const int h = 2 * RandomInt(4) + 1;
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) TerrainGrid[x + i][y + j] = 0;
    }
    for (int i = kBoxFirst; i <= kBoxLast; ++i) {
        TerrainGrid[kBoxFirst][i] = 1;
        TerrainGrid[kBoxLast][i] = 1;
        TerrainGrid[i][kBoxFirst] = 1;
        TerrainGrid[i][kBoxLast] = 1;
    }
    for (int x = 0; x < DUNGEON_GRID_SIZE; ++x)
        for (int y = 0; y < DUNGEON_GRID_SIZE; ++y) {
            // Turns the meaning round: dug 0 becomes floor and 1 becomes rock. Without the clip
            // the untouched zeros round the box would become floor.
            const bool clip = x < kBoxFirst || x > 76 || y < kBoxFirst || y > 76;
            TerrainGrid[x][y] = (!clip && TerrainGrid[x][y] == 0) ? TERRAIN_FLOOR : TERRAIN_ROCK;
        }

    do {
        // Runs after the events are placed, so the party does not start on one of them.
        PosX = kBoxFirst + RandomInt(25);
        PosY = kBoxFirst + RandomInt(25);
    } while (TerrainGrid[PosX][PosY] < 1 || !IsCellFree(PosX, PosY));

    if (eventList != nullptr) {
        // Placed on the party's own cell, hence after the search above, which wants a cell without
        // events.
        if (d == 1 && eventList->FlagOf(65) != 2) eventList->PlaceEvent(65, PosX, PosY, 0);
        if (eventList->FlagOf(4021) >= 2 && eventList->FlagOf(71) != 2) {
            eventList->PlaceEvent(71, PosX, PosY, 0);
            eventList->flags[71] = 1;
        }
    }
}

void CDungeon::LoadCorridorImages(int depth) {
    std::memset(particles, 0, sizeof particles);
    effectCounter = 0;
    ReleaseFloorPictures();
    encounterRate = 0;
    encounterCounter = 0;
    if (depth >= 1) encounterRate = 20;
    tint[0] = 75;
    tint[1] = 0;
    tint[2] = 150;
    floorTitleImage = LoadImage("img3/Town/LocationName8.png", 0);
    floorCircleImage = LoadImage("img3/Dungeon/F99/BGCircle.png", 0);
    floorBigCircleImage = LoadImage("img3/Dungeon/F99/BGCircle_Big.png", 0);
    floorBackImage = LoadImage("img3/Dungeon/F99/BG.png", 0);
    decorImages[0] = LoadImage("img3/Dungeon/F99/G0.png", 0);
    decorImages[1] = LoadImage("img3/Dungeon/F99/G1.png", 0);
    decorImages[2] = LoadImage("img3/Dungeon/F99/G2.png", 0);
    floorImages[0] = LoadImage("img3/Dungeon/F99/P0.png", 0);
    floorImages[1] = LoadImage("img1/Spell/085.png", 0);

    floorCharms = 150 + RandomInt(100);
    extraCharms = 0;
    floorStepLimit = 400;

    const int d = depth;
    const int chance = MinInt(MinInt(d / 60, 15) + runCount + 15, 40);
    FState = 0;
    if (RandomInt(99) < chance && runCount >= 1) FState = 1000 * (1 + RandomInt(2));
    // The thousands of FState hold the kind and the rest its strength. The caps 50, 250 and 999
    // keep the strength below 1000, so it never spills into the kind.
    if (FState == 1000) FState += MinInt(RandomInt(15) + runCount + 15, 50);
    if (FState == 2000) FState += MinInt(RandomInt(100) + 6 * runCount + 30, 250);
    if (FState == 3000) FState += MinInt(RandomInt(300) + 25 * runCount + 150, 999);
}

void CDungeon::LoadCorridorBase(int) {
    const int d = Floor;
    FState = 0;
    remnants += floorCharms;
    floorStepLimit = 0;
    extraCharms = 0;
    floorCharms = 0;
    runCount += 1;
    std::memset(ExploredGrid, 0, sizeof ExploredGrid);
    std::memset(TerrainGrid, 0, sizeof TerrainGrid);
    if (eventList != nullptr) eventList->ClearPlacedEvents();
    ReadFloorFile(FloorFilePath("TD", 99).c_str(), TerrainGrid, FLOOR_TABLE_TERRAIN);
    ReadFloorFile(FloorFilePath("MD", 99).c_str(), DecorGrid, FLOOR_TABLE_DECOR);
    ReadFixedExploredMap(99, ExploredGrid);
    if (eventList != nullptr) {
        eventList->PlaceEvent(15, 60, 53, 20000);
        if (d % 10 == 0) eventList->PlaceEvent(26, 60, 55, CorridorBattleEnemy(d));
        eventList->PlaceEvent(27, 60, 60, 0);
        static const int kOrbs[4][2] = {{58, 58}, {58, 62}, {62, 58}, {62, 62}};
        for (const auto& orb : kOrbs) eventList->PlaceEvent(25, orb[0], orb[1], RandomCorridorTreasure());
        if (d == 60) eventList->PlaceEvent(13, 60, 64, 2601);
        if (d == 100) eventList->PlaceEvent(13, 60, 64, 4703);
    }
    PosX = 60;
    PosY = 67;
    facing = 0;
    if (d == 1 && eventList != nullptr && eventList->FlagOf(66) != 2)
        eventList->PlaceEvent(66, 60, 67, 0);
}

int CDungeon::CorridorEnemyLevel(int depth, int bonus) {
    int level = 200 + (depth >= 1 ? 3 * depth : 0);
    // Depth 100 with bonus 20 gives 500 + 500 * 20 / 200 = 550. An FState of 1030 then adds 30
    // percent, 165, for 715; fractions are dropped at each step.
    level = level + level * bonus / 200;
    if (FState / 1000 == 1) level = level + level * (FState % 1000) / 100;
    return level;
}
