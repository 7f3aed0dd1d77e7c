// The encounter tables of the tree floors (1-30) and the basement floors
// (40-50): for each floor, the regions of the map, the enemies each region
// puts into the encounter lottery with their weights and variants, and the
// rule that decides how many enemies an encounter has.
#pragma once

class CBattle;

// Bounds that stand for "no bound" on a coordinate.
constexpr int ANY_LO = -1000000;
constexpr int ANY_HI = 1000000;

// One rectangle of cells: x0 <= x <= x1 and y0 <= y <= y1 and
// a * x + b * y <= c (a = b = 0 leaves out the last test).
struct EncounterRect {
    int x0, x1, y0, y1;
    int a, b, c;
};

enum EncounterRegionKind : int {
    REGION_ANY_OF = 0,             // inside one of the rectangles
    REGION_NONE_OF = 1,            // inside none of them
    REGION_X_MULTIPLE_OF_10 = 2,   // x is 0, 10, 20, ...
};

// A region of a floor. Region 0 of every floor is the whole floor and has no
// row of its own.
struct EncounterRegion {
    int floor;
    int region;
    int kind;
    int rectCount;
    EncounterRect rects[4];
};

// One entry of a region: enemy id x weight / variant.
struct EncounterRow {
    int floor;
    int region;
    int enemyId;
    int weight;
    int variant;
};

// How the count of enemies is drawn (r(n) = RandomInt(n)).
enum EncounterCountKind : int {
    COUNT_FIXED = 0,   // b
    COUNT_RANDOM = 1,  // r(a) + b
    COUNT_BUMP = 2,    // r(a) + b; when that draw was 0, b + 1 if r(99) < p
    COUNT_UP = 3,      // r(a) + b, then one more if r(99) < p
    COUNT_DOWN = 4,    // r(a) + b, then one fewer if r(99) < p
    COUNT_LOWER = 5,   // r(a) + b; when 2 or more, one fewer if r(99) < p
    COUNT_SCALED = 6,  // (r(a) + b) * m / 100, at most 5
    COUNT_STEPS = 7,   // 2 if r(99) < 25 else 1, then the steps 80, 60, 40:
                       // m = 1 each adds one, m = 2 each adds one if a fresh
                       // r(99) is below it, m = 0 they add nothing
};

// The count rule of a floor region; the first row of the floor whose region
// holds the cell applies.
struct EncounterCountRule {
    int floor;
    int region;
    int kind;
    int a, b, p, m;
};

extern const EncounterRegion kEncounterRegions[];
extern const int kEncounterRegionCount;
extern const EncounterRow kEncounterRows[];
extern const int kEncounterRowCount;
extern const EncounterCountRule kEncounterCountRules[];
extern const int kEncounterCountRuleCount;

// 1 when the floor has an encounter table.
int EncounterFloorHasTable(int floor);
// 1 when region `region` of the floor holds the cell (x, y).
int EncounterRegionHolds(int floor, int region, int x, int y);
// Adds the entries of every region of the floor that holds (x, y) to the
// battle's lottery and draws the count of enemies; 0 for a floor without a
// table (nothing added, nothing drawn).
int FillEncounterFromTable(CBattle* battle, int floor, int x, int y);
// Draws a count by one rule.
int DrawEncounterCount(const EncounterCountRule& rule);

// The corridor's lottery: tier t (1-9) at depth d after a arrivals on the
// preparation floor gives each of its ids this weight.
struct CorridorTier {
    int firstId;
    int idCount;
};
extern const CorridorTier kCorridorTiers[9];
int CorridorTierWeight(int tier, int depth, int arrivals);
// Adds the nine tiers to the battle's lottery (every entry variant 1).
void FillEncounterFromCorridor(CBattle* battle, int depth, int arrivals);
