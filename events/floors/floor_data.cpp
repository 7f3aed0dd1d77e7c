// The floors that have a placement list, by floor number.
#include "events/floors/floor_data.h"

// Each object is defined in the source file of its floor. These declarations only name them for
// the table below, so a floor listed here and in the table but defined nowhere fails at link time.
extern const FloorData kFloor01;
extern const FloorData kFloor02;
extern const FloorData kFloor03;
extern const FloorData kFloor04;
extern const FloorData kFloor05;
extern const FloorData kFloor06;
extern const FloorData kFloor07;
extern const FloorData kFloor08;
extern const FloorData kFloor09;
extern const FloorData kFloor10;
extern const FloorData kFloor11;
extern const FloorData kFloor12;
extern const FloorData kFloor13;
extern const FloorData kFloor14;
extern const FloorData kFloor15;
extern const FloorData kFloor16;
extern const FloorData kFloor17;
extern const FloorData kFloor18;
extern const FloorData kFloor19;
extern const FloorData kFloor20;
extern const FloorData kFloor21;
extern const FloorData kFloor22;
extern const FloorData kFloor23;
extern const FloorData kFloor24;
extern const FloorData kFloor25;
extern const FloorData kFloor26;
extern const FloorData kFloor27;
extern const FloorData kFloor28;
extern const FloorData kFloor29;
extern const FloorData kFloor30;
extern const FloorData kFloor40;
extern const FloorData kFloor41;
extern const FloorData kFloor42;
extern const FloorData kFloor43;
extern const FloorData kFloor44;
extern const FloorData kFloor45;
extern const FloorData kFloor46;
extern const FloorData kFloor47;
extern const FloorData kFloor48;
extern const FloorData kFloor49;
extern const FloorData kFloor50;

namespace {

// The table holds addresses, which are constant, so it does not depend on the order in which the
// source files are initialized. Floors 1 to 30 are followed directly by 40 to 50, 41 entries in
// all, so an entry's position is not its floor number: index 30 holds floor 40.
const FloorData* const kFloors[] = {
    &kFloor01,
    &kFloor02,
    &kFloor03,
    &kFloor04,
    &kFloor05,
    &kFloor06,
    &kFloor07,
    &kFloor08,
    &kFloor09,
    &kFloor10,
    &kFloor11,
    &kFloor12,
    &kFloor13,
    &kFloor14,
    &kFloor15,
    &kFloor16,
    &kFloor17,
    &kFloor18,
    &kFloor19,
    &kFloor20,
    &kFloor21,
    &kFloor22,
    &kFloor23,
    &kFloor24,
    &kFloor25,
    &kFloor26,
    &kFloor27,
    &kFloor28,
    &kFloor29,
    &kFloor30,
    &kFloor40,
    &kFloor41,
    &kFloor42,
    &kFloor43,
    &kFloor44,
    &kFloor45,
    &kFloor46,
    &kFloor47,
    &kFloor48,
    &kFloor49,
    &kFloor50,
};

}  // namespace

// A linear search on the stored number copes with the gap in the table; indexing by floor would
// not.
const FloorData* FindFloorData(int floor) {
    for (const FloorData* data : kFloors) {
        if (data->floor == floor) return data;
    }
    // Floor 35, for example, matches no entry and ends here, so callers must test the result
    // before they use it.
    return nullptr;
}
