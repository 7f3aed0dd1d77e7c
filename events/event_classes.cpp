/*
 * Expands two tables into one sorted list that gives each event number its class constants. The
 * first lookup builds the list; after that it never changes, so pointers and references into it
 * stay valid while the program runs. InitEventClass copies the constants from here into new
 * events, and CreateEvent refuses a number that has no row, so a new event class also needs its
 * number listed here.
 */
#include "events/event_classes.h"

#include <algorithm>
#include <vector>

#include "events/event.h"
#include "events/number_list.h"

namespace {

// Has the field order of EventClassInfo, whereas GroupRow below starts with the trigger and the
// symbol. The int fields are interchangeable to the compiler, so values in the wrong order would
// still build.
struct SingleRow {
    int number;
    bool takesExtra;
    int blocksPush;
    int triggerKind;
    int mapSymbol;
};

constexpr int N = TRIGGER_NONE, S = TRIGGER_STEP, G = TRIGGER_STEP_GIMMICK, E = TRIGGER_EXAMINE;

// Gimmick events and the test event, one row per class.
const SingleRow kGimmickRows[] = {
    {1, true, 0, G, 1},    {2, true, 0, G, 2},    {3, true, 0, S, 3},    {4, true, 0, G, 4},
    {5, true, 0, S, 5},    {6, true, 0, S, 8},    {7, false, 0, N, 9},   {8, false, 0, N, 10},
    {9, true, 0, S, 5},    {10, true, 0, S, 11},  {11, false, 0, N, 12}, {12, true, 0, S, 8},
    {13, true, 1, E, 14},  {14, true, 0, S, 15},  {15, true, 0, G, 20},  {16, true, 0, G, 21},
    {17, false, 0, S, 16}, {18, false, 0, S, 17}, {19, false, 0, S, 18}, {20, false, 0, S, 19},
    {21, true, 0, S, 22},  {23, false, 1, E, 23}, {24, true, 0, S, 3},   {25, true, 0, S, 53},
    {26, true, 0, S, 24},  {27, false, 0, S, 65}, {28, true, 0, S, 32},  {29, true, 0, S, 33},
    {72, true, 1, E, 36},  {92, false, 0, S, 27}, {93, true, 0, S, 31},  {94, true, 0, S, 30},
    {95, true, 0, S, 29},  {96, true, 0, S, 28},  {97, true, 0, S, 3},   {98, false, 0, S, 35},
    {99, true, 0, S, 34},  {10001, false, 0, S, 0},
};

// Story and town events, grouped by their constants; numbers as a list of
// values and inclusive ranges.
struct GroupRow {
    int triggerKind;
    int mapSymbol;
    int blocksPush;
    bool takesExtra;
    const char* numbers;
};

// The row with 1317 reads: started by a step, symbol 8, blocksPush 0, takes the extra. A range
// such as 1011-1021 stands for eleven numbers with the same constants. A number may stand in one
// row only, here or in kGimmickRows: with two, EventClassCount would count it twice and the sort
// would not settle which constants a lookup finds.
const GroupRow kGroupRows[] = {
    {N, 25, 0, false, "4724"},
    {N, 52, 0, false, "325,932,1126,1922,2217,3061"},
    {N, 55, 0, false, "427,1122,1918,2526,3051,4921"},
    {N, 58, 0, false, "1118,1914,2521,3041,4320,4918"},
    {N, 67, 0, false, "5012"},
    {S, 0, 0, false,
     "30,42-52,61,63-66,68,69,71,100,130,140,200,219,300,400,700,1000,1300,1600,1900,2012,"
     "2123,2124,2220,2316,2415,2529,2610,2830,3020,4020,4116,4224,4322,4900,5000"},
    {S, 5, 0, false,
     "31-35,37,40,41,60,62,67,110,112,113,115-117,119,121-125,127,131-133,210,211,213,214,216,"
     "218,220,310,312-316,318,321,410,411,416-422,510,512-514,611,612,616,619,710-715,719,720,"
     "722,723,729,810-813,816-818,910-912,914,915,918,920-923,926,1011-1021,1110-1114,1210,"
     "1213,1214,1310-1313,1315,1410,1411,1612,2110-2113,2116,2117,2210,2212,2312,2313,2315,"
     "2410-2414,4021,4714-4717,4725,4813,4816,4820,4821,4913,4914,5021-5023"},
    {S, 5, 1, false, "520"},
    {S, 7, 0, true,
     "111,118,120,134,212,215,217,311,317,319,320,327,412,413,415,428,511,515,516,521,610,"
     "613-615,620,716-718,721,730,814,815,913,924,933,1010,1127,1211,1212,1216,1217,1314,1412,"
     "1413,1415,1420,1510-1512,1610,1613-1615,1710,1810-1812,2010,2011,2013,2020-2023,2213,"
     "2510-2514,4112,4113,4219-4223,4314-4316,4412,4413,4512-4514,4613-4615,4718-4721,4814,"
     "4815,4817,4818,4911,4912,4915,5010,5011,5017"},
    {S, 8, 0, true, "1317"},
    {S, 13, 0, false, "4215,4312,4313"},
    {S, 24, 0, false, "2611,2821-2824,2920-2923,3023,3025,4114"},
    {S, 24, 0, true, "3027,3028"},
    {S, 53, 0, false, "2115,2215,2314"},
    {E, 5, 1, false, "517,1611"},
    {E, 6, 1, false, "114,4616,4617"},
    {E, 13, 1, false, "326,819-824,917,919,925,4216-4218,4822-4824"},
    {E, 26, 1, false, "4515,4516"},
    {E, 50, 1, false, "322,929,1123,1141,1143,1145,1919,2216,2710-2714,2820,3021,3060"},
    {E, 51, 0, false, "323,324,930,931,1124,1125,1920,1921,2218,2219,3062,3063"},
    {E, 52, 1, false, "1140,1142,1144"},
    {E, 53, 1, false, "424,825,1119,1130,1915,2525,3022,3050,4919"},
    {E, 54, 0, false, "425,426,1120,1121,1916,1917,2214,2527,2528,3052,3053,4920"},
    {E, 56, 1, false, "1115,1352,1416,1417,1911,2520,3040,4916"},
    {E, 56, 1, true, "1316,4321"},
    {E, 57, 0, false, "1116,1117,1912,1913,2522,2523,3042,3043,4917"},
    {E, 59, 1, true, "1350"},
    {E, 62, 1, false, "1910"},
    {E, 65, 1, false, "4030,4032,4034,4036,4038,5013,5014"},
    {E, 66, 0, false, "4031,4033,4035,4037,5019,5020"},
    {E, 90, 1, false, "3030"},
};

const std::vector<EventClassInfo>& Table() {
    // Built by the lambda on first use, and only once even if several threads call at the same
    // time.
    static const std::vector<EventClassInfo> table = [] {
        std::vector<EventClassInfo> rows;
        for (const SingleRow& r : kGimmickRows) {
            rows.push_back({r.number, r.takesExtra, r.blocksPush, r.triggerKind, r.mapSymbol});
        }
        for (const GroupRow& g : kGroupRows) {
            ForEachListedNumber(g.numbers, [&](int n) {
                rows.push_back({n, g.takesExtra, g.blocksPush, g.triggerKind, g.mapSymbol});
            });
        }
        // Groups are not in number order (4724 comes before 325), and the binary search in
        // FindEventClassInfo needs ascending numbers.
        std::sort(rows.begin(), rows.end(),
                  [](const EventClassInfo& a, const EventClassInfo& b) { return a.number < b.number; });
        return rows;
    }();
    return table;
}

}  // namespace

const EventClassInfo* FindEventClassInfo(int number) {
    const std::vector<EventClassInfo>& table = Table();
    auto it = std::lower_bound(table.begin(), table.end(), number,
                               [](const EventClassInfo& row, int n) { return row.number < n; });
    // lower_bound gives the first row not below the number: 22 has no row and lands on 23, so the
    // number must be compared. Above 10001 it gives end(), which must be ruled out before the row
    // is read.
    if (it == table.end() || it->number != number) return nullptr;
    return &*it;
}

bool IsEventNumber(int number) { return FindEventClassInfo(number) != nullptr; }

int EventClassCount() { return static_cast<int>(Table().size()); }

// The index is not checked: it must be from 0 to EventClassCount() - 1. Index 0 is event 1 and the
// last is event 10001.
const EventClassInfo& EventClassAt(int index) { return Table()[index]; }
