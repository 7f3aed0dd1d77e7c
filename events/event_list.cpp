#include "events/event_list.h"

#include <cstdio>

#include "events/event.h"
#include "platform/platform.h"

namespace {

constexpr int32_t kAvailable = static_cast<int32_t>(EventFlagState::EVENT_AVAILABLE);
constexpr int32_t kFinished = static_cast<int32_t>(EventFlagState::EVENT_FINISHED);

void SetRange(int32_t* flags, int first, int last, int32_t value) {
    for (int i = first; i <= last; ++i) flags[i] = value;
}

}  // namespace

CEventList::CEventList() {
    for (int32_t& flag : flags) flag = 0;
    for (CEvent*& slot : placedEvents) slot = nullptr;
    currentEvent = nullptr;

    int index = 0;
    char path[64];
    for (int k = 0; k <= 10; ++k) {
        std::snprintf(path, sizeof path, "img1/Event/EventSymbol%02d.png", k);
        symbolImages[index++] = LoadImage(path, 0);
    }
    symbolImages[index++] = LoadImage("img1/Spell/045.png", 0);
    for (int k = 12; k <= 14; ++k) {
        std::snprintf(path, sizeof path, "img1/Event/EventSymbol%02d.png", k);
        symbolImages[index++] = LoadImage(path, 0);
    }
    symbolImages[index++] = LoadImage("img1/Spell/039.png", 0);
    symbolImages[index++] = LoadImage("img1/Event/EventSymbol15.png", 0);
    symbolImages[index++] = LoadImage("img1/Event/EventSymbol16.png", 0);
    symbolImages[index++] = LoadImage("img1/Dungeon/WalkShadow.png", 0);
    for (int k = 17; k <= 20; ++k) {
        std::snprintf(path, sizeof path, "img3/Event/EventSymbol%02d.png", k);
        symbolImages[index++] = LoadImage(path, 0);
    }
    symbolImages[index++] = LoadImage("img1/Spell/075.png", 0);
    symbolImages[index++] = LoadImage("img1/Spell/114.png", 0);
    for (int k = 21; k <= 32; ++k) {
        std::snprintf(path, sizeof path, "img3/Event/EventSymbol%02d.png", k);
        symbolImages[index++] = LoadImage(path, 0);
    }
    symbolImages[index++] = LoadImage("img4/Event/EventSymbol33.png", 0);
    symbolImages[index++] = LoadImage("img4/Event/EventSymbol34.png", 0);
}

void CEventList::InitNewGameFlags() {
    SetRange(flags, 0, 37, kAvailable);
    flags[46] = kAvailable;
    flags[47] = kAvailable;
    static const int kSingles[] = {100, 110, 114, 115, 122, 123, 125, 131, 211, 212, 214, 217,
                                   219, 301, 310, 314, 322};
    for (int n : kSingles) flags[n] = kAvailable;
    SetRange(flags, 117, 119, kAvailable);
    SetRange(flags, 182, 202, kAvailable);
    SetRange(flags, 286, 299, kAvailable);
    SetRange(flags, 318, 320, kAvailable);
    SetRange(flags, 324, 326, kAvailable);
    SetRange(flags, 383, 399, kAvailable);
}

void CEventList::ApplyFlagPatch53() {
    flags[53] = kFinished;
    static const int kSingles[] = {825, 933, 1127, 1130, 1140, 1142, 1144, 1415, 1416, 1417,
                                   1611, 1612, 1615, 2020, 2021, 2110, 2111, 2112, 2113};
    for (int n : kSingles) flags[n] = kAvailable;
    SetRange(flags, 1164, 1179, kAvailable);
    SetRange(flags, 1066, 1081, kAvailable);
    SetRange(flags, 966, 981, kAvailable);
    SetRange(flags, 865, 879, kAvailable);
    SetRange(flags, 1363, 1379, kAvailable);
    SetRange(flags, 1460, 1474, kAvailable);
    SetRange(flags, 1581, 1584, kAvailable);
    SetRange(flags, 1669, 1680, kAvailable);
    flags[1710] = 0;
    flags[1811] = 0;
    if (flags[2014] == 0) flags[1610] = 0;
}

void CEventList::ApplyFlagPatch70() {
    flags[70] = kFinished;
    static const int kSingles[] = {2801, 2820, 2821, 2822, 2830, 2901, 2902, 3001, 3020,
                                   3021, 3040, 3041, 3043, 3050, 3051, 3053, 3060, 3061,
                                   3063, 4001, 4020, 4021};
    for (int n : kSingles) flags[n] = kAvailable;
    SetRange(flags, 2920, 2923, kAvailable);
}

void CEventList::ApplyFlagPatch4040() {
    flags[4040] = kFinished;
    static const int kSingles[] = {3022, 3023, 3025, 3027, 3028, 3030};
    for (int n : kSingles) flags[n] = kAvailable;
    SetRange(flags, 4030, 4038, kAvailable);
}
