// The dungeon scene object: the current floor's three grids, the party's
// cell and facing, the encounter counter, the roaming map enemies, the
// floor-limited buffs, the statistics of the current dungeon run, the
// counters of the endless corridor and the pictures the dungeon draws.
#pragma once

#include <cstdint>
#include <string>

#include "app/screen_layer.h"

class CSystem;
class CParty;
class CTown;
class CBattle;
class CMenu;
class CEventList;
class CDungeon;

enum DungeonState : int {
    DUNGEON_FLOOR_TITLE = 0,
    DUNGEON_IDLE = 1,
    DUNGEON_STEP = 2,
    DUNGEON_MAP_VIEW = 3,
    DUNGEON_ENCOUNTER = 4,
    DUNGEON_AFTER_BATTLE = 5,
    DUNGEON_TP_LEAVE = 6,
    DUNGEON_RETURN_NOTICE = 7,
    DUNGEON_RETURN = 8,
    DUNGEON_MENU = 10,
    DUNGEON_MENU_BACK = 11,
    DUNGEON_FOE_BATTLE = 12,
    DUNGEON_GATE_MESSAGE = 20,
    DUNGEON_STEP_BACK = 21,
    DUNGEON_SLIDE = 100,
};

enum DungeonMode : int {
    DUNGEON_MODE_TREE = 0,
    DUNGEON_MODE_CORRIDOR = 1,
    DUNGEON_MODE_CORRIDOR_BASE = 2,
};

enum Facing : int {
    FACING_UP = 1,
    FACING_RIGHT = 2,
    FACING_DOWN = 4,
    FACING_LEFT = 8,
};

enum Terrain : int {
    TERRAIN_ROCK = 0,
    TERRAIN_FLOOR = 1,
    TERRAIN_SLIDE = 10,
    TERRAIN_DARK = 20,
};

constexpr int DUNGEON_GRID_SIZE = 128;

// Which translation table a floor file is read with.
enum FloorFileTable : int {
    FLOOR_TABLE_TERRAIN = 0,  // terrain and explored maps
    FLOOR_TABLE_DECOR = 1,    // decoration map
};

// A floor-limited buff: the floors it still lasts and its strength.
struct FloorBuff {
    int floorsLeft;
    int value;
};

// One record of the dungeon effect's particle pool; age 0 = free.
struct Particle {
    int age;
    int x;
    int y;
    int speed;
    int direction;
    int directionStep;
    int scale;
    int angle;
    int spin;
    int alpha;
    int alphaStep;
    int phase;
    int peakAlpha;
    int imageIndex;
    int riseSpeed;
    int slowAfter;
};

// One offer of the corridor exchange.
struct ExchangeOffer {
    int itemId;
    int price;
};

// A roaming map enemy: guards the area about its home cell, chases the
// party while the party is inside it and walks home otherwise.
class CFoe {
public:
    CDungeon* dungeon = nullptr;
    int kind = 0;
    int enemyId = 0;
    int variant = 1;
    int chasing = 0;
    int x = 0;
    int y = 0;
    int homeX = 0;
    int homeY = 0;
    int sightRange = 0;
    int tieAxis = 1;

    CFoe() = default;
    CFoe(int kind, int enemyId, int variant, int x, int y, int sightRange, int tieAxis,
         CDungeon* dungeon);
    // Manhattan distance from the home cell to the party's cell.
    int HomeDistance() const;
    void StepChase();
    void StepHome();
    // Switches between chasing and returning, then takes one step.
    void Update();

private:
    void StepToward(int tx, int ty);
};

class CDungeon {
public:
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CBattle* battle = nullptr;
    CMenu* menu = nullptr;
    CEventList* eventList = nullptr;

    int state = DUNGEON_FLOOR_TITLE;
    int Floor = 1;
    int PosX = 50;
    int PosY = 50;
    int encounterCounter = 0;
    int encounterRate = 20;
    int facing = FACING_DOWN;
    int TerrainGrid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE] = {};
    int DecorGrid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE] = {};
    int ExploredGrid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE] = {};
    int revealFlags[4] = {};
    int idleFrames = 12;
    int tint[3] = {255, 255, 255};
    // Respawn countdown per roaming-enemy kind (kept in the save slots).
    signed char foeDefeated[1000] = {};
    FloorBuff floorBuffs[100] = {};
    CFoe* foes[100] = {};
    int runVictories = 0;
    int runEscapes = 0;
    int leavePhase = 0;
    int leaveSlot = 0;
    int returnPhase = 0;
    int mapViewX = 400;
    int mapViewY = -100;
    int64_t runExp = 0;
    int64_t runMoney = 0;
    int runKills = 0;
    int gridBaseImage = -1;
    int walkBaseImages[16];
    int walkShadowImage = -1;
    int floorImages[17];
    int decorImages[10];
    int titleImages[4];
    int floorTitleImage = -1;
    int floorCircleImage = -1;
    int floorBigCircleImage = -1;
    int miniMapImages[7];
    int backImages[2];
    // The backdrop under the map while it stays the same.
    CScreenLayer stillBackdrop;
    int floorBackImage = -1;
    int walkImages[32];
    int corridorHudImages[7];
    int modifierImages[4];
    int floorCharms = 0;
    int extraCharms = 0;
    int floorStepLimit = 0;
    int remnants = 0;
    int runCount = 0;
    int infiniteKeys = 0;
    int FState = 0;
    ExchangeOffer exchangeList[500] = {};
    int walkPoseFrames = 0;
    int animClock = 0;
    Particle particles[1000] = {};
    int blurImage = -1;
    int effectCounter = 0;
    int temperature = 500;
    int EnemyLv = 160;
    int mode = DUNGEON_MODE_TREE;

    // Directory prefix of the fixed floor files ("" = the working directory,
    // else a folder ending in '/'); tests point it at a fixture folder.
    static std::string floorDataRoot;

    CDungeon();

    // One frame of the dungeon; returns 0.
    int Update();
    // The sub-state machine, once per frame.
    void UpdateLogic();

    // Open mask of a cell in the terrain grid (0) or the explored grid (1).
    int OpenMask(int x, int y, int grid);
    // Explores the cell and its passable neighbours; sets revealFlags.
    void Reveal(int x, int y);
    // 1 when an available examine event stands on the cell.
    int IsBlockedByEvent(int x, int y);

    // Floor files.
    void LoadFloorFiles(int floor);
    // Writes the explored grid of the floor to its explored-map file.
    void SaveExploredMap(int floor);

    // Floor set-up.
    void SetupFloor(int floor);
    void PlayFloorBgm();
    void UpdateTemperature();

    // Drawing.
    void Draw();
    void DrawFloorTitle();
    // The caption always stands at (8, 14); the arguments are not used.
    void DrawFloorName(int x, int y);
    void DrawRevealMarks();
    void DrawFloorBuffs();
    void DrawDungeonEffect(int t);
    // The isometric view, slid by step frame n in the step facing.
    void DrawMap(int stepFrame, int stepFacing);
    void DrawHud();
    void DrawExploredMap(int originX, int originY);
    // Step slide of the isometric view for step frame n and a facing.
    static void StepSlide(int stepFrame, int stepFacing, int& sx, int& sy);
    // Whether an explored cell borders a passable unexplored one.
    bool IsFrontier(int x, int y) const;

    // The endless corridor.
    // The way down into the corridor at a depth, from the town: the trip's
    // buffs and counters cleared, the maze of that depth laid with the party
    // on it, the party's formation kept for the return and the corridor's
    // music; the scene becomes the dungeon, at the floor title.
    void EnterCorridor(CParty& party, int depth);
    // The start of a trip down in either kind of dungeon: the scene of
    // `sys` becomes the dungeon at the floor title, in `tripMode`, with the floor buffs,
    // charms, step limit, remnants, run count, infinite keys and floor
    // state cleared.
    void BeginTrip(CSystem& sys, int tripMode);
    void GenerateCorridorFloor(int depth);
    void LoadCorridorImages(int depth);
    void LoadCorridorBase(int depth);
    int CorridorEnemyLevel(int depth, int bonus);

    // Treasure lotteries.
    int RandomChestRank(int depth);
    int RandomChestItem(int depth, int type);
    int RandomCorridorTreasure();

    // Parts of the state machine, public for the tests.
    void EncounterRiseWalk();
    void EncounterRiseSlide();
    void CheckCell();
    void Examine();
    // Music number of a random encounter on the current floor and cell.
    int EncounterBgm() const;
    // The return to the town that ends a dungeon run.
    void FinishRun();

private:
    void UpdateFloorTitle(int& t);
    void UpdateIdle(int& t);
    void UpdateStep(int& t);
    void UpdateSlide(int& t);
    void UpdateMapView(int& t);
    void UpdateEncounter(int& t);
    void UpdateGateMessage(int& t);
    void UpdateStepBack(int& t);
    void UpdateFoeBattle(int& t);
    void UpdateAfterBattle(int& t);
    void UpdateTpLeave(int& t);
    void UpdateReturn(int& t);
    void UpdateMenu(int& t);
    void UpdateMenuBack(int& t);
    // Shared end of a walking or sliding step.
    void MoveAhead();
    bool FoeContact();
    void SlideTest();
    int SkillRiseBase();
    void ReleaseFloorPictures();
    void StartPlacedEvent(int slot);
    // The backdrop, and with withGrid the grid's base on it, unmoved.
    void DrawBackdrop(bool title, bool withGrid);
    void DrawGridBase(int dx, int dy);
    bool IsCellFree(int x, int y) const;
    void RandomMazeCell(int& x, int& y);
    void FreeMazeCell(int& x, int& y);
    int LuckyFlag();
    void DrawStateOverlay(int t);
    void DrawLeaveNotice(int t);
    void DrawReturnNotice(int t);
    void DrawGateNotice(int t);
    void DrawMapView(int t);
    void DrawEventMark(int symbol, int x, int y, bool mapView);
};

// A roaming enemy placed by the floor set-up (home cell and guarded area).
struct FoePlacement {
    int floor;
    int slot;
    int kind;
    int enemyId;
    int x, y;
    int sightRange;
    int tieAxis;
};
// The roaming enemies of a floor in placement order; count 0 for none.
const FoePlacement* FloorFoeList(int floor, int* count);

// Translation of one floor-file byte with the given table.
int FloorCellValue(int byte, int table);
// Reads one floor file into a grid; a missing or short file leaves the
// missing cells 0.
void ReadFloorFile(const char* path, int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE], int table);
// What is wrong with a terrain file, "" when it is whole: 128 lines of 128
// cells, each line ended by CR LF, at least one cell to walk on, nothing
// past the last line.
std::string TerrainFileFault(const char* path);
// Says on stderr what is wrong with a terrain file, once a path; true when
// the floor cannot be played from it (data past its lines only is said, and
// the floor is played from its 128 lines).
bool NameDamagedTerrainFile(const std::string& path);
// The same for a decoration file (128 lines of 128 cells ended by CR LF):
// said once a path; the floor is played without what the file lacks.
void NameDamagedDecorationFile(const std::string& path);
// The same for an explored map that comes with the floor files (the
// corridor's OD99): said once a path; what the map lacks is not seen.
void NameDamagedExploredFile(const std::string& path);
// Reads the explored map that comes with a floor's files ("data/ODnn.txt"
// under floorDataRoot) into a grid, naming it first when it is not whole.
void ReadFixedExploredMap(int floor, int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE]);
// Start-up: names each of the game's terrain and decoration files (under
// floorDataRoot) and the corridor's explored map that is not whole; the
// number of terrain files the game cannot be played from.
int NameDamagedTerrainFiles();
// Writes an explored grid as a floor file; false when the file cannot be created.
bool WriteExploredFile(const char* path, const int grid[DUNGEON_GRID_SIZE][DUNGEON_GRID_SIZE]);
// Relative path of a fixed floor file: prefix "TD", "MD" or "OD", floor 1-99.
std::string FloorFilePath(const char* prefix, int floor);
// The name of a tree floor (1-30) or basement floor (40-50) as its caption
// and title card show it; nullptr for any other floor.
const char* FloorNameText(int floor);
