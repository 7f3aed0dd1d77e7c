/*
 * Loads the pictures that serve the whole dungeon, runs a frame of it, answers questions about
 * cells and moves the roaming enemies. A frame is logic first, then drawing, and the scene the
 * logic leaves behind decides whether anything is drawn. The cell queries share the terrain and
 * explored grids, indexed [x][y], where a value of 1 or more means open or seen. A roaming enemy
 * reads the party's cell through its dungeon pointer and changes nothing but itself.
 */
#include "dungeon/dungeon.h"

#include "app/system.h"
#include "events/event.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "tables/character.h"

std::string CDungeon::floorDataRoot;

CDungeon::CDungeon() {
    // The picture arrays have no initialisers in the class, so each slot gets -1 here; floorImages
    // and decorImages still hold it when the constructor ends.
    for (int& h : walkBaseImages) h = -1;
    for (int& h : floorImages) h = -1;
    for (int& h : decorImages) h = -1;
    for (int& h : titleImages) h = -1;
    for (int& h : miniMapImages) h = -1;
    for (int& h : backImages) h = -1;
    for (int& h : walkImages) h = -1;
    for (int& h : corridorHudImages) h = -1;
    for (int& h : modifierImages) h = -1;

    gridBaseImage = LoadImage("img1/Dungeon/GridBase.png", 0);
    LoadSplitImage("img1/Dungeon/WalkBase.png", 16, 1, 16, 100, 50, walkBaseImages, 0);
    walkShadowImage = LoadImage("img1/Dungeon/WalkShadow.png", 0);
    for (int i = 0; i < 4; ++i) {
        std::string path = "img1/Dungeon/Title" + std::to_string(i) + ".png";
        titleImages[i] = LoadImage(path.c_str(), 0);
    }
    for (int i = 0; i < 7; ++i) {
        std::string path = "img1/Dungeon/MiniMap" + std::to_string(i) + ".png";
        miniMapImages[i] = LoadImage(path.c_str(), 0);
    }
    backImages[0] = LoadImage("img1/Dungeon/Back0.png", 0);
    backImages[1] = LoadImage("img1/Dungeon/Back1.png", 0);
    const CharacterIdentity* lead = GetCharacterIdentity(1);
    if (lead != nullptr && lead->pictureName != nullptr) {
        std::string path = std::string("img1/Dungeon/") + lead->pictureName + ".png";
        LoadSplitImage(path.c_str(), 32, 8, 4, 48, 64, walkImages, 0);
    }
    static const char* const hud[7] = {
        "img3/Dungeon/A_RBase.png", "img3/Dungeon/A_RRisky.png", "img3/Dungeon/A_RLucky.png",
        "img3/Dungeon/A_RFever.png", "img4/Dungeon/A_RMark.png",  "img4/Dungeon/A_RKey.png",
        "img4/Dungeon/A_RStock.png",
    };
    for (int i = 0; i < 7; ++i) corridorHudImages[i] = LoadImage(hud[i], 0);
    static const char* const modifiers[4] = {
        "img3/Dungeon/F_0.png", "img3/Dungeon/F_Risky.png", "img3/Dungeon/F_Lucky.png",
        "img3/Dungeon/F_Fever.png",
    };
    for (int i = 0; i < 4; ++i) modifierImages[i] = LoadImage(modifiers[i], 0);
}

int CDungeon::Update() {
    UpdateLogic();
    if (system == nullptr || system->scene == SCENE_DUNGEON) {
        Draw();
    } else if (system->scene == SCENE_EVENT) {
        // On the frame the logic starts an event the dungeon still draws:
        // the event draws this same backdrop from its first frame on, so the
        // handover shows no black frame. The particles that drawing starts
        // take no numbers from the game's random stream, which goes on as
        // if the frame had not been drawn. A battle, the camp menu and the
        // town are entered from a veiled screen with the timer reset, and
        // are left undrawn.
        const uint64_t random = RandomState();
        Draw();
        SetRandomState(random);
    }
    return 0;
}

// Sums the facing bits of the open neighbours: floor above and to the right gives 1 + 2 = 3. In
// the explored grid 16 is added when the cell itself is seen, making 19. A bad grid number or a
// cell outside gives 0.
int CDungeon::OpenMask(int x, int y, int grid) {
    if (grid != 0 && grid != 1) return 0;
    if (x < 0 || x >= DUNGEON_GRID_SIZE || y < 0 || y >= DUNGEON_GRID_SIZE) return 0;
    int (*g)[DUNGEON_GRID_SIZE] = grid == 0 ? TerrainGrid : ExploredGrid;
    int mask = 0;
    if (y >= 1 && g[x][y - 1] >= 1) mask += FACING_UP;
    if (x <= 126 && g[x + 1][y] >= 1) mask += FACING_RIGHT;
    if (y <= 126 && g[x][y + 1] >= 1) mask += FACING_DOWN;
    if (x >= 1 && g[x - 1][y] >= 1) mask += FACING_LEFT;
    if (grid == 1 && g[x][y] >= 1) mask += 16;
    return mask;
}

void CDungeon::Reveal(int x, int y) {
    // Cleared before the range test, so the marks of the previous cell go out even when this one
    // is outside.
    for (int& f : revealFlags) f = 0;
    // A cell outside the grid explores nothing.
    if (x < 0 || x >= DUNGEON_GRID_SIZE || y < 0 || y >= DUNGEON_GRID_SIZE) return;
    if (TerrainGrid[x][y] >= 1) ExploredGrid[x][y] = 1;
    struct Neighbour {
        bool inside;
        int nx, ny;
    };
    // The order up, right, down, left fixes what each index of revealFlags means, and
    // DrawRevealMarks places its marks by the same order.
    const Neighbour order[4] = {
        {y >= 1, x, y - 1},
        {x <= 126, x + 1, y},
        {y <= 126, x, y + 1},
        {x >= 1, x - 1, y},
    };
    for (int i = 0; i < 4; ++i) {
        const Neighbour& n = order[i];
        if (!n.inside || TerrainGrid[n.nx][n.ny] < 1) continue;
        // Must be tested before the cell is marked, as only newly seen neighbours get a flag.
        if (ExploredGrid[n.nx][n.ny] == 0) revealFlags[i] = 1;
        ExploredGrid[n.nx][n.ny] = 1;
    }
}

int CDungeon::IsBlockedByEvent(int x, int y) {
    if (eventList == nullptr) return 0;
    for (CEvent* event : eventList->placedEvents) {
        if (event == nullptr) continue;
        if (event->cellX != x || event->cellY != y) continue;
        if (event->triggerKind != TRIGGER_EXAMINE) continue;
        // An event blocks at a flag of exactly 1, not at 0 or 2.
        if (eventList->FlagOf(event->number) != 1) continue;
        return 1;
    }
    return 0;
}

CFoe::CFoe(int kind_, int enemyId_, int variant_, int x_, int y_, int sightRange_, int tieAxis_,
           CDungeon* dungeon_)
    : dungeon(dungeon_),
      kind(kind_),
      enemyId(enemyId_),
      variant(variant_),
      chasing(0),
      x(x_),
      y(y_),
      homeX(x_),
      homeY(y_),
      sightRange(sightRange_),
      tieAxis(tieAxis_) {}

static int AbsInt(int v) { return v < 0 ? -v : v; }

// Measured from home, not from where the enemy stands, so a chase ends when the party leaves the
// area: home (10, 10) and party (13, 8) give 3 + 2 = 5.
int CFoe::HomeDistance() const {
    if (dungeon == nullptr) return 0;
    return AbsInt(homeX - dungeon->PosX) + AbsInt(homeY - dungeon->PosY);
}

// Moves one cell along the longer axis. From (5, 5) toward (8, 7), dx 3 beats dy 2 and x becomes
// 6; now both are 2 and tieAxis decides, 1 for x and 0 for y.
void CFoe::StepToward(int tx, int ty) {
    if (x == tx && y == ty) return;
    const int dx = tx - x;
    const int dy = ty - y;
    const bool moveX = AbsInt(dx) > AbsInt(dy) || (AbsInt(dx) == AbsInt(dy) && tieAxis == 1);
    const bool moveY = AbsInt(dy) > AbsInt(dx) || (AbsInt(dx) == AbsInt(dy) && tieAxis == 0);
    if (moveX) x += dx > 0 ? 1 : -1;
    if (moveY) y += dy > 0 ? 1 : -1;
}

void CFoe::StepChase() {
    if (dungeon != nullptr) StepToward(dungeon->PosX, dungeon->PosY);
}

void CFoe::StepHome() { StepToward(homeX, homeY); }

void CFoe::Update() {
    // A distance equal to sightRange is still inside. The switch comes before the step, so the
    // enemy turns round in the same call.
    if (chasing == 0 && HomeDistance() <= sightRange) {
        chasing = 1;
    } else if (chasing == 1 && HomeDistance() > sightRange) {
        chasing = 0;
    }
    if (chasing == 0) {
        StepHome();
    } else {
        StepChase();
    }
}
