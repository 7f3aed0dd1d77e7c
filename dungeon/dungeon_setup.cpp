// Floor set-up: pictures, tint, encounter rate, roaming enemies, floor
// files, placed events and music of a tree or basement floor.
#include <cstring>
#include <string>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// One floor's fixed settings, read by SetupFloor. Both ends of the decoration range are included,
// so 1 to 1 loads the single picture G1.
struct FloorRow {
    int floor;
    int rate;
    int r, g, b;
    int decorFirst, decorLast;  // decoration pictures G<first>..G<last>
    // For example, P(0, 3) | P(6, 6) is 0x4F and selects P0 to P3 and P6. SetupFloor tests bits 0
    // to 16 only.
    unsigned floorPictures;     // bit i: P<i> from the floor's directory
};

// Builds a mask with the bits first to last set, both included: P(0, 5) is 0x3F. The last bit must
// stay below the width of unsigned, or the shift is undefined.
constexpr unsigned P(int first, int last) {
    unsigned bits = 0;
    for (int i = first; i <= last; ++i) bits |= 1u << i;
    return bits;
}

// Floors 1 to 30 and 40 to 50 have a row. For a number in between, FindFloor returns nullptr and
// SetupFloor leaves the encounter rate at 0 and the pictures unloaded.
const FloorRow kFloors[] = {
    {1, 24, 120, 216, 102, 0, 2, P(0, 5)},     {2, 25, 120, 216, 102, 0, 2, P(0, 5)},
    {3, 24, 0, 200, 140, 0, 2, P(0, 5)},       {4, 24, 0, 100, 200, 0, 1, P(0, 3) | P(6, 6)},
    {5, 24, 0, 100, 200, 0, 1, P(0, 3) | P(6, 6)}, {6, 24, 0, 100, 200, 0, 1, P(0, 3) | P(6, 6)},
    {7, 24, 20, 200, 60, 0, 1, P(0, 0)},       {8, 28, 20, 200, 60, 0, 1, P(0, 0)},
    {9, 20, 20, 200, 60, 0, 1, P(0, 0)},       {10, 21, 200, 150, 50, 0, 1, P(0, 0)},
    {11, 16, 200, 150, 50, 0, 1, P(0, 0)},     {12, 20, 200, 150, 50, 0, 1, P(0, 0)},
    {13, 14, 200, 40, 20, 0, 1, P(0, 2)},      {14, 13, 200, 40, 20, 0, 1, P(0, 2)},
    {15, 18, 200, 40, 20, 0, 1, P(0, 2)},      {16, 21, 160, 40, 240, 0, 1, P(0, 0)},
    {17, 24, 160, 40, 240, 0, 1, P(0, 0)},     {18, 22, 160, 40, 240, 0, 1, P(0, 0)},
    {19, 18, 220, 220, 110, 0, 1, P(0, 1)},    {20, 18, 220, 220, 110, 0, 1, P(0, 1)},
    {21, 20, 220, 220, 110, 0, 1, P(0, 1)},    {22, 20, 48, 240, 172, 1, 1, P(0, 1)},
    {23, 14, 48, 240, 172, 1, 1, P(0, 1)},     {24, 14, 48, 240, 172, 1, 1, P(0, 1)},
    {25, 14, 255, 172, 40, 1, 1, P(0, 1)},     {26, 17, 255, 132, 32, 1, 1, P(0, 1)},
    {27, 26, 48, 255, 96, 1, 1, P(0, 1)},      {28, 24, 72, 200, 120, 1, 1, P(0, 1)},
    {29, 20, 128, 255, 188, 1, 1, P(0, 1)},    {30, 15, 80, 172, 255, 1, 1, P(0, 1)},
    {40, 12, 90, 90, 90, 0, 1, P(0, 2)},       {41, 18, 180, 60, 60, 0, 1, P(0, 2)},
    {42, 14, 180, 60, 60, 0, 1, P(0, 2)},      {43, 16, 180, 60, 60, 0, 1, P(0, 2)},
    {44, 12, 48, 96, 255, 0, 1, P(0, 2)},      {45, 20, 48, 96, 255, 0, 1, P(0, 2)},
    {46, 20, 48, 96, 255, 0, 1, P(0, 2)},      {47, 16, 160, 40, 240, 0, 1, P(0, 2)},
    {48, 16, 160, 40, 240, 0, 1, P(0, 2)},     {49, 18, 160, 40, 240, 0, 1, P(0, 2)},
    {50, 20, 160, 40, 240, 0, 1, P(0, 2)},
};

// Floor pictures P2 and beyond of floors 28-30, taken from other folders.
struct ExtraPicture {
    int floor;
    int index;
    const char* path;
};

// A row here counts only if the floor's mask lacks the same bit, since SetupFloor tries the mask
// first. The paths are complete and do not go through FloorDirectory.
const ExtraPicture kExtraPictures[] = {
    {28, 2, "img4/Dungeon/F28/P2.png"},  {28, 3, "img4/Dungeon/F28/P3.png"},
    {28, 4, "img4/Dungeon/F28/P4.png"},  {28, 5, "img4/Dungeon/F28/P5.png"},
    {29, 2, "img4/Dungeon/F29/P2.png"},  {29, 3, "img4/Dungeon/F29/P3.png"},
    {29, 4, "img4/Dungeon/F29/P4.png"},  {29, 5, "img4/Dungeon/F29/P5.png"},
    {29, 6, "img4/Dungeon/F29/P6.png"},  {29, 7, "img1/Spell/063.png"},
    {30, 2, "img4/Dungeon/F30/P2.png"},  {30, 3, "img4/Dungeon/F30/P3.png"},
    {30, 4, "img4/Dungeon/F30/P4.png"},  {30, 5, "img4/Dungeon/F30/P5.png"},
    {30, 6, "img4/Dungeon/F30/P6.png"},  {30, 7, "img1/Spell/063.png"},
    {30, 8, "img1/Spell/043.png"},
};

// Rows of one floor must stay next to each other, because FloorFoeList returns a pointer to the
// first and a count. Foes sharing a floor need different slots, as the two on floor 5 have, since
// a later one replaces whatever holds its slot.
const FoePlacement kFoes[] = {
    {2, 0, 20, 8001, 74, 54, 3, 1},     {3, 0, 30, 8002, 64, 53, 3, 1},
    {4, 0, 40, 8040, 41, 45, 5, 1},     {5, 0, 50, 8040, 38, 63, 7, 0},
    {5, 1, 60, 8060, 60, 67, 8, 1},     {6, 0, 61, 8061, 55, 34, 5, 1},
    {7, 0, 70, 8070, 38, 32, 9, 1},     {8, 0, 80, 8090, 35, 48, 6, 0},
    {10, 0, 100, 8100, 71, 49, 10, 1},  {10, 1, 101, 8101, 32, 30, 10, 1},
    {15, 0, 150, 8150, 37, 23, 20, 1},  {16, 0, 160, 8160, 73, 34, 1, 1},
    {17, 0, 170, 8170, 55, 95, 40, 1},
};

const FloorRow* FindFloor(int floor) {
    for (const FloorRow& row : kFloors)
        if (row.floor == floor) return &row;
    return nullptr;
}

// The result ends in a slash because callers append the bare file name. Every number outside 1 to
// 21 falls through to the img3 folder, which serves floors 22 to 30 and 40 to 50.
std::string FloorDirectory(int floor) {
    if (floor >= 1 && floor <= 20) return "img1/Dungeon/F" + std::to_string(floor) + "/";
    if (floor == 21) return "img2/Dungeon/F21/";
    return "img3/Dungeon/F" + std::to_string(floor) + "/";
}

// A handle of -1 means no picture. Resetting it after the deletion makes a second call harmless
// and lets unloaded entries be recognised.
void Release(int& handle) {
    if (handle != -1) DeleteImage(handle);
    handle = -1;
}

int Load(const std::string& path) { return LoadImage(path.c_str(), 0); }

}  // namespace

// Returns a pointer into the static table, which the caller must not free. Floor 5 gives the row
// of enemy 8040 at index 3 and a count of 2; a floor without foes gives nullptr and 0. The count
// pointer may be null.
const FoePlacement* FloorFoeList(int floor, int* count) {
    int first = -1, n = 0;
    for (int i = 0; i < static_cast<int>(sizeof kFoes / sizeof kFoes[0]); ++i) {
        if (kFoes[i].floor != floor) continue;
        if (first < 0) first = i;
        ++n;
    }
    if (count != nullptr) *count = n;
    return first < 0 ? nullptr : &kFoes[first];
}

// The dungeon owns its foes, so they are deleted here along with the pictures. Every handle and
// pointer is left empty, which allows repeated calls.
void CDungeon::ReleaseFloorPictures() {
    for (int& h : decorImages) Release(h);
    for (int& h : floorImages) Release(h);
    for (CFoe*& foe : foes) {
        delete foe;
        foe = nullptr;
    }
    Release(floorTitleImage);
    Release(floorCircleImage);
    Release(floorBigCircleImage);
    Release(floorBackImage);
}

// The parameter picks the table row, the pictures and the foes, while UpdateTemperature,
// SetupFloorEvents and PlayFloorBgm work from the member Floor. Both must therefore name the same
// floor when this is called.
void CDungeon::SetupFloor(int floor) {
    std::memset(TerrainGrid, 0, sizeof TerrainGrid);
    std::memset(particles, 0, sizeof particles);
    effectCounter = 0;
    // The old pictures have to go before the loads below overwrite their handles, which would
    // leave the images with no owner.
    ReleaseFloorPictures();
    encounterRate = 0;
    encounterCounter = 0;

    // A floor without a row skips only this block: its files, events and music are still set up,
    // while tint and temperature keep their former values.
    if (const FloorRow* row = FindFloor(floor)) {
        // Every floor: the heat floors from their switch flags, every other floor back to 50.0.
        UpdateTemperature();
        encounterRate = row->rate;
        tint[0] = row->r;
        tint[1] = row->g;
        tint[2] = row->b;
        const std::string dir = FloorDirectory(floor);
        floorTitleImage = Load(dir + "Title.png");
        floorCircleImage = Load(dir + "BGCircle.png");
        floorBigCircleImage = Load(dir + "BGCircle_Big.png");
        floorBackImage = Load(dir + "BG.png");
        // Entries outside the range stay at -1 from the release above. On floors 22 to 30 that
        // includes decorImages[0], as their range starts at 1.
        for (int i = row->decorFirst; i <= row->decorLast; ++i)
            decorImages[i] = Load(dir + "G" + std::to_string(i) + ".png");
        for (int i = 0; i < 17; ++i) {
            // On floor 28 the mask gives P0 and P1 from the floor's own directory, the extra table
            // supplies 2 to 5, and 6 to 16 remain -1.
            if ((row->floorPictures & (1u << i)) != 0) {
                floorImages[i] = Load(dir + "P" + std::to_string(i) + ".png");
                continue;
            }
            for (const ExtraPicture& extra : kExtraPictures)
                if (extra.floor == floor && extra.index == i) floorImages[i] = Load(extra.path);
        }
        for (const FoePlacement& foe : kFoes) {
            if (foe.floor != floor) continue;
            bool placed;
            if (foe.kind == 61) {
                // Governed by its follow-up event and the roaming-enemy achievement.
                placed = (eventList == nullptr || eventList->FlagOf(619) != 2) && party != nullptr &&
                         party->achievementState[31] >= 2;
            } else {
                // The defeat record is indexed by kind, not by slot or enemy id, so the two foes
                // of floor 5 are remembered separately although both floors 4 and 5 use enemy
                // 8040.
                placed = foeDefeated[foe.kind] == 0;
            }
            if (!placed) continue;
            delete foes[foe.slot];
            foes[foe.slot] =
                new CFoe(foe.kind, foe.enemyId, 1, foe.x, foe.y, foe.sightRange, foe.tieAxis, this);
        }
    }

    LoadFloorFiles(floor);
    if (eventList != nullptr) eventList->SetupFloorEvents(Floor);
    PlayFloorBgm();
}

// The mode is tested before the floor, so outside the tree the track is 130 whatever the floor
// number. UpdateAfterBattle also calls this to bring the floor's music back.
void CDungeon::PlayFloorBgm() {
    // This value remains for tree floors that no range below covers, such as 31 to 39.
    int music = 100;
    if (mode != DUNGEON_MODE_TREE) {
        music = 130;
    } else if (Floor >= 1 && Floor <= 3) {
        music = 100;
    } else if (Floor >= 4 && Floor <= 6) {
        music = 101;
    } else if (Floor >= 7 && Floor <= 9) {
        music = 102;
    } else if (Floor >= 10 && Floor <= 12) {
        music = 103;
    } else if (Floor >= 13 && Floor <= 15) {
        music = 104;
    } else if (Floor >= 16 && Floor <= 18) {
        music = 105;
    } else if (Floor >= 19 && Floor <= 21) {
        music = 106;
    } else if (Floor >= 22 && Floor <= 24) {
        music = 110;
    } else if (Floor >= 25 && Floor <= 26) {
        music = 111;
    } else if (Floor >= 27 && Floor <= 29) {
        music = 112;
    } else if (Floor == 30) {
        music = 113;
    } else if (Floor >= 40 && Floor <= 43) {
        music = 122;
    } else if (Floor >= 44 && Floor <= 46) {
        music = 121;
    } else if (Floor >= 47 && Floor <= 50) {
        music = 120;
    }
    if (system != nullptr) system->PlayBgm(music);
}

// The sum starts from 500 on every call instead of adjusting the old value, so repeated calls do
// not pile up and a cleared flag takes its share away again. The unit is a tenth of a degree.
void CDungeon::UpdateTemperature() {
    temperature = 500;
    if (eventList == nullptr) return;
    struct Term {
        int flag;
        int delta;
    };
    // Depending on the flags, floor 13 ranges from 180, with only the negative terms active, to
    // 1420, with only the positive ones.
    static const Term floor13[] = {{1318, -100}, {1319, 80},  {1320, -70}, {1321, -50},
                                   {1322, 200},  {1323, 100}, {1324, 180}, {1325, -60},
                                   {1326, 100},  {1327, 240}, {1328, -40}, {1329, 20}};
    // With flags 1425 and 1427 set, floor 14 comes to 500 + 150 - 100 = 550, that is 55.0.
    static const Term floor14[] = {{1425, 150}, {1426, 70}, {1427, -100}, {1428, -80}};
    if (Floor == 13)
        for (const Term& term : floor13)
            if (eventList->FlagOf(term.flag) >= 1) temperature += term.delta;
    if (Floor == 14)
        for (const Term& term : floor14)
            if (eventList->FlagOf(term.flag) >= 1) temperature += term.delta;
}
