// Hidden passages and passages: a hidden passage, once found, moves the
// party to the other end of its pair, marks the pair discovered and leaves
// a passage on each end; a passage moves the party to the other end.
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/gimmicks/gimmick_treasure_events.h"
#include "events/script_kit.h"

namespace {

// floor, discovery flag, passage 1 (id, x, y), passage 2 (id, x, y), and
// the hidden passage (id, x, y).
const PassagePair kPairs[] = {
    {1, 128, 100, 62, 65, 101, 60, 65, 101, 60, 65},
    {1, 129, 102, 56, 63, 103, 54, 63, 103, 54, 63},
    {4, 423, 400, 60, 67, 401, 60, 65, 401, 60, 65},
    {5, 518, 500, 41, 40, 501, 41, 38, 501, 41, 38},
    {5, 519, 502, 55, 41, 503, 57, 41, 503, 57, 41},
    {6, 617, 600, 59, 79, 601, 61, 79, 601, 61, 79},
    {6, 618, 602, 59, 77, 603, 59, 75, 603, 59, 75},
    {7, 724, 700, 47, 41, 701, 49, 41, 701, 49, 41},
    {8, 825, 800, 49, 51, 801, 51, 51, 801, 51, 51},
    {9, 927, 900, 52, 64, 901, 52, 66, 901, 52, 66},
    {9, 928, 902, 43, 68, 903, 41, 68, 903, 41, 68},
    {10, 1022, 1000, 50, 34, 1001, 50, 36, 1001, 50, 36},
    {12, 1218, 1200, 56, 27, 1201, 58, 27, 1201, 58, 27},
    {14, 1414, 1400, 78, 71, 1401, 78, 73, 1401, 78, 71},
    {16, 1617, 1617, 76, 103, 1618, 78, 103, 1617, 76, 103},
    {20, 2024, 2000, 65, 105, 2001, 73, 83, 2001, 73, 83},
    {20, 2025, 2002, 55, 105, 2003, 47, 83, 2003, 47, 83},
    {21, 2114, 2100, 60, 71, 2101, 60, 69, 2101, 60, 69},
    {23, 2310, 2300, 60, 71, 2301, 60, 73, 2301, 60, 73},
    {23, 2311, 2302, 53, 69, 2303, 53, 71, 2303, 53, 71},
    {25, 2515, 2500, 67, 63, 2501, 91, 39, 2501, 91, 39},
    {25, 2516, 2502, 67, 67, 2503, 91, 91, 2503, 91, 91},
    {25, 2517, 2504, 63, 67, 2505, 39, 91, 2505, 39, 91},
    {25, 2518, 2506, 63, 63, 2507, 39, 39, 2507, 39, 39},
    {25, 2519, 2508, 65, 63, 2509, 68, 24, 2509, 68, 24},
    {28, 2810, 2810, 66, 42, 2811, 68, 42, 2811, 68, 42},
    {30, 3010, 3010, 69, 69, 3011, 71, 71, 3011, 71, 71},
    {30, 3012, 3012, 59, 65, 3013, 57, 65, 3013, 57, 65},
    {30, 3013, 3014, 61, 69, 3015, 59, 71, 3015, 59, 71},
    {30, 3014, 3016, 65, 71, 3017, 65, 73, 3017, 65, 73},
    {30, 3015, 3018, 80, 52, 3019, 80, 54, 3019, 80, 54},
    {30, 3016, 3020, 78, 50, 3021, 76, 50, 3021, 76, 50},
    {40, 4010, 4010, 59, 71, 4011, 61, 69, 4011, 61, 69},
    {40, 4011, 4012, 90, 36, 4013, 90, 22, 4013, 90, 22},
    {40, 4012, 4014, 94, 40, 4015, 108, 40, 4015, 108, 40},
    {41, 4110, 4100, 52, 83, 4101, 54, 83, 4101, 54, 83},
    {41, 4111, 4102, 47, 78, 4103, 47, 76, 4103, 47, 76},
    {42, 4210, 4200, 93, 44, 4201, 93, 46, 4201, 93, 46},
    {42, 4211, 4202, 93, 36, 4203, 93, 34, 4203, 93, 34},
    {42, 4212, 4204, 97, 40, 4205, 99, 40, 4205, 99, 40},
    {42, 4213, 4206, 41, 88, 4207, 39, 88, 4207, 39, 88},
    {42, 4214, 4208, 49, 88, 4209, 51, 88, 4209, 51, 88},
    {43, 4310, 4300, 56, 56, 4301, 58, 56, 4301, 58, 56},
    {43, 4311, 4302, 63, 55, 4303, 63, 57, 4303, 63, 57},
    {44, 4410, 4400, 66, 61, 4401, 66, 59, 4401, 66, 59},
    {44, 4411, 4402, 61, 66, 4403, 59, 66, 4403, 59, 66},
    {45, 4510, 4500, 45, 69, 4501, 45, 67, 4501, 45, 67},
    {45, 4511, 4502, 55, 31, 4503, 53, 31, 4503, 53, 31},
    {46, 4610, 4600, 58, 64, 4601, 56, 64, 4601, 56, 64},
    {46, 4611, 4602, 46, 61, 4603, 44, 61, 4603, 44, 61},
    {47, 4710, 4700, 67, 65, 4701, 67, 67, 4701, 67, 67},
    {47, 4711, 4702, 53, 65, 4703, 53, 67, 4703, 53, 67},
    {47, 4712, 4704, 65, 75, 4705, 63, 75, 4705, 63, 75},
    {47, 4713, 4706, 55, 75, 4707, 57, 75, 4707, 57, 75},
    {48, 4810, 4800, 58, 64, 4801, 56, 64, 4801, 56, 64},
    {48, 4811, 4802, 60, 64, 4803, 60, 62, 4803, 60, 62},
    {48, 4812, 4804, 56, 51, 4805, 56, 49, 4805, 56, 49},
    {49, 4910, 4900, 50, 65, 4901, 48, 65, 4901, 48, 65},
    {50, 5015, 5000, 48, 57, 5001, 48, 59, 5001, 48, 59},
    {50, 5016, 5002, 54, 57, 5003, 54, 59, 5003, 54, 59},
    {50, 5018, 5004, 46, 51, 5005, 44, 51, 5005, 44, 51},
};

// On floor 20 each end leads onto the cell beside the other end.
struct Landing {
    // The id is that of the end being entered; x and y are the cell where the party arrives.
    int id, x, y;
};
// Passage 2001 stands at (73, 83), yet entering 2000 leads to (72, 83) next to it, and entering
// 2001 leads to (64, 105) beside 2000's cell.
const Landing kFloor20Landings[] = {{2000, 72, 83}, {2001, 64, 105}, {2002, 48, 83}, {2003, 56, 105}};

// The floor-14 hidden passage stands on passage 1's cell with passage 2's
// id and leads onto passage 2's cell.
const Landing kHiddenLandings[] = {{1401, 78, 73}};

const char* const kFoundText = "突き当たりの壁に抜け道のようなものを見つけた。@向こう側に行くことが出来そうだ。";

// Only the hidden form looks at kHiddenLandings first. For 1401 the ordinary lookup would give
// passage 1's cell (78, 71), where the hidden passage itself stands, so the party would not move;
// the extra row sends it to (78, 73).
bool HiddenPassageDestination(int id, int* x, int* y) {
    for (const Landing& l : kHiddenLandings) {
        if (l.id == id) {
            *x = l.x;
            *y = l.y;
            return true;
        }
    }
    return PassageDestination(id, x, y);
}

void MoveParty(CEvent& e, int x, int y) {
    if (e.dungeon == nullptr) return;
    e.dungeon->PosX = x;
    e.dungeon->PosY = y;
}

// The hidden passage's discovery: the move, the flag and the two passages.
void Discover(CEvent& e) {
    // For extra 101 the party goes to (62, 65), flag 128 is set, and passages 100 and 101 are
    // placed at (62, 65) and (60, 65).
    int x = 0, y = 0;
    if (HiddenPassageDestination(e.extra, &x, &y)) MoveParty(e, x, y);
    const PassagePair* pair = FindPassagePair(e.extra);
    // An id that belongs to no pair sets no flag and places no passage.
    if (pair == nullptr) return;
    SetEventFlag(e, pair->flag, static_cast<int>(EventFlagState::EVENT_FINISHED));
    if (e.eventList != nullptr) {
        // Each passage gets its own id as extra, since CEvent6 uses that id to find the opposite
        // end.
        e.eventList->PlaceEvent(6, pair->x1, pair->y1, pair->id1);
        e.eventList->PlaceEvent(6, pair->x2, pair->y2, pair->id2);
    }
}

// The hidden passage script; `known` tells the ids this form answers to.
EventResult RunHiddenPassage(CEvent& e, bool known) {
    // The script runs from the found text (step 0) through a fade to black (10) to a fade back in
    // (20). An id that is not known still goes through all of it, but the party stays where it is
    // and nothing is marked.
    if (IsFirstFrame(e)) LoadMessageBox(e);
    DrawDungeonFrameBare(e);
    switch (e.step) {
        case 0: DialogueStep(e, 1, kFoundText, 0, 10); break;
        case 10:
            DrawBlackBox(5 * e.stepFrame);
            // The box passes alpha 255 at frame 51, so the move at frame 60 happens while the
            // screen is black. The message is switched off at the same moment and does not return
            // with the picture.
            if (e.stepFrame >= 60) {
                GoToStep(e, 20);
                e.messageShown = 0;
                if (known) Discover(e);
            }
            break;
        case 20:
            // Starts from the 300 that step 10 ended with: the screen stays fully black until
            // frame 9 and is clear at frame 60.
            DrawBlackBox(300 - 5 * e.stepFrame);
            if (e.stepFrame >= 60) return EventResult::EVENT_DONE_REMOVE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

}  // namespace

// The table is static, so the pointer stays valid and must not be freed; count receives the number
// of rows.
const PassagePair* PassagePairs(int* count) {
    *count = static_cast<int>(sizeof kPairs / sizeof kPairs[0]);
    return kPairs;
}

// Either end's id finds the row, and a hidden passage is found too because it carries the id of
// one of the ends. Do not pass a discovery flag: on floor 30 the number 3013 is the flag of pair
// 3014/3015 but also an end of pair 3012/3013, and the latter row would be returned.
const PassagePair* FindPassagePair(int id) {
    for (const PassagePair& p : kPairs) {
        if (p.id1 == id || p.id2 == id) return &p;
    }
    return nullptr;
}

// The floor 20 cells are tried first, because those ids also have rows in kPairs that would put
// the party right on the other end. Otherwise the opposite end is taken: 100 leads to (60, 65) and
// 101 to (62, 65). For an unknown id the result is false and x and y are left as they were.
bool PassageDestination(int id, int* x, int* y) {
    for (const Landing& l : kFloor20Landings) {
        if (l.id == id) {
            *x = l.x;
            *y = l.y;
            return true;
        }
    }
    const PassagePair* p = FindPassagePair(id);
    if (p == nullptr) return false;
    *x = p->id1 == id ? p->x2 : p->x1;
    *y = p->id1 == id ? p->y2 : p->y1;
    return true;
}

// Accepts any extra; an id without a pair is caught by the lookups in Discover.
EventResult CEvent5::Run() { return RunHiddenPassage(*this, true); }

// Floor 1's form knows only the ids of floor 1's two pairs.
EventResult CEvent9::Run() { return RunHiddenPassage(*this, extra >= 100 && extra <= 103); }

// An open passage needs no text: it fades out, moves the party at frame 60 behind the black screen
// and leaves the arrival to WarpInStep. It sets no flag and places no events, since the discovery
// has already done both.
EventResult CEvent6::Run() {
    if (IsFirstFrame(*this)) LoadMessageBox(*this);
    DrawDungeonFrameBare(*this);
    switch (step) {
        case 0:
            DrawBlackBox(5 * stepFrame);
            if (stepFrame >= 60) {
                GoToStep(*this, 10);
                int x = 0, y = 0;
                // With an unknown id the party keeps its cell, and the script still goes on to
                // step 10, so it does not get stuck in the dark.
                if (PassageDestination(extra, &x, &y)) MoveParty(*this, x, y);
            }
            break;
        case 10: return WarpInStep(*this);
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
