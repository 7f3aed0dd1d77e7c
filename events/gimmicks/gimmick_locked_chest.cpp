// The locked chest: without a chest key it only shows that it is locked;
// with one it asks to spend a key, opens, hands out its loot entry by
// entry and leaves the opened-chest marker behind.
#include <algorithm>
#include <cstdlib>

#include "app/system.h"
#include "events/dungeon_link.h"
#include "events/event_list.h"
#include "events/gimmicks/gimmick_treasure_events.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace {

constexpr int kChestKey = 801;
// WriteLoot's buffers, the parser's loop and the end test of step 200 all rest on this bound. The
// row for flag 4694 fills it exactly.
constexpr int kLootEntries = 8;
// Entry k keeps its id at 10 * k and its count at 10 * k + 1, so eight entries reach index 71 and
// stay clear of this one.
constexpr int kShownEntry = 1000;  // script variable: index of the entry being shown

// Pictures of the script.
constexpr int kPlate = 0, kClosed = 1, kBand = 2, kOpen = 3;

// Loot by chest flag: "id" or "id x count" entries, in the order handed out.
struct LootRow {
    // Matched against the event's extra, which is also the number of the event flag set to
    // finished once the chest is emptied.
    int flag;
    const char* entries;
};
// A bare id counts as one: "2x2 6x2 22" gives item 2 twice, item 6 twice and item 22 once. The x
// must follow the id directly, because the parser tests the very next character.
const LootRow kLoot[] = {
    {184, "810x2 811x2"}, {185, "803 804 805"}, {186, "207 211 215 219"},
    {384, "2x2 6x2 22"}, {389, "810x3"},
    {494, "830 831 832 833"},
    {587, "827 828 829 808x2"},
    {686, "803 804 805 807x2"},
    {778, "16 280 837 838"},
    {886, "805x3 27 25 279"},
    {986, "35 834x2 816x2 286"},
    {1092, "804x3 7x3 812x3 274"},
    {1188, "804x3 816x3 807x3 289"},
    {1295, "835x2 836x2 837x2 290x2"},
    {1387, "288 8 809x4"},
    {1491, "291 292 812x3 813x3"},
    {1691, "297 807x4 810x3 814x3"},
    {1885, "17 808x5 816x5"},
    {2084, "294 296 837x2 838x2"},
    {2190, "394x2"}, {2199, "47 400 835 836"},
    {2296, "884 885 391"},
    {2388, "328 332 336 340"},
    {2496, "364 365"},
    {2692, "54"},
    {2790, "880"}, {2791, "419"}, {2792, "401"}, {2793, "410"}, {2799, "582"},
    {2884, "581"}, {2885, "425"}, {2889, "582"}, {2891, "52"}, {2896, "887"},
    {2974, "581"}, {2982, "430"}, {2987, "891"}, {2991, "886"}, {2993, "582"},
    {3089, "432"}, {3090, "596"}, {3091, "600"}, {3093, "581"}, {3096, "862x30"}, {3097, "582"},
    {3098, "590"},
    {4086, "430"}, {4087, "428"}, {4088, "429"}, {4089, "427"}, {4091, "57"}, {4092, "590"},
    {4095, "43"}, {4096, "581"}, {4097, "582"}, {4099, "319"},
    {4191, "408"}, {4193, "581 582"}, {4194, "429"}, {4196, "403"}, {4197, "809x10"},
    {4198, "406"}, {4199, "409"},
    {4286, "882"}, {4288, "398"}, {4291, "395"}, {4292, "411"}, {4295, "412"}, {4297, "867x2"},
    {4389, "581"}, {4390, "403"}, {4393, "405"}, {4397, "393"},
    {4493, "51"},
    {4694, "827 828 829 830 831 832 833 834"},
    {4791, "55"}, {4798, "401"},
    {4890, "333x4 334x3 335x2 336"}, {4896, "398"},
    {4985, "323 335 343"}, {4991, "867x2 870x2 871x2"},
    {5090, "327 331 339"},
};

const char* const kLockedLines[2] = {"この宝箱には鍵がかかっているようだ。", "今は開ける事が出来ない。"};
const char* const kPromptLines[2] = {"この宝箱には鍵がかかっているようだ。",
                                     "持っている「宝箱の鍵」を１つ消費して、この宝箱を開けますか？"};

// Background darkening of the chest, by step.
int ChestDarkening(const CEvent& e) {
    // Steps 0 and 100 darken by 10 a frame and hold at 200 from frame 20. Steps 20 and 300 lighten
    // by 4 a frame and reach 0 on frame 50.
    switch (e.step) {
        case 0:
        case 100: return std::min(200, 10 * e.stepFrame);
        case 20:
        case 300: return 200 - 4 * e.stepFrame;
        default: return 200;
    }
}

void DrawPair(int x, int first, int second) {
    DrawImage(x, 0, first, 1);
    DrawImage(x, 0, second, 1);
}

// The chest sliding in from the left, fading in from frame 26.
void DrawSlideIn(const CEvent& e) {
    // Frame 26 gives alpha 10 and frame 50 gives 250. The x offset reaches 0 on frame 60, so the
    // next step, which draws the pair at 0, takes over without a jump.
    SetBlendMode(BLEND_ALPHA, 10 * (e.stepFrame - 25));
    DrawPair(e.stepFrame - 60, e.imageHandles[kPlate], e.imageHandles[kClosed]);
    SetBlendMode(BLEND_NONE, 0);
}

void LockedBanner(CEvent& e, int alpha) {
    DrawNoticeBanner(e, alpha, kLockedLines[0], kLockedLines[1], 264, kBand);
}

void LootLine(CEvent& e, char* out, int size) {
    const int i = e.scriptVars[kShownEntry];
    FormatItemNotice(e, e.scriptVars[10 * i], e.scriptVars[10 * i + 1], out, size);
}

// Copies the parsed loot into script variables, because the steps that show and give it run on
// later frames, when these arrays are gone. A flag without a row writes nothing.
void WriteLoot(CEvent& e) {
    int items[kLootEntries];
    int counts[kLootEntries];
    const int n = LockedChestLoot(e.extra, items, counts);
    for (int k = 0; k < n; ++k) {
        e.scriptVars[10 * k] = items[k];
        e.scriptVars[10 * k + 1] = counts[k];
    }
}

// A locked chest counts in both tallies. Without an event list the marker and the tallies are
// skipped, but the flag is still set and the event still asks to be removed.
EventResult OpenAndLeaveMarker(CEvent& e) {
    if (e.eventList != nullptr) {
        e.eventList->PlaceEvent(8, e.cellX, e.cellY, 0);
        if (CParty* party = e.eventList->party) {
            ++party->chestsOpened;
            ++party->lockedChestsOpened;
        }
    }
    SetEventFlag(e, e.extra, static_cast<int>(EventFlagState::EVENT_FINISHED));
    if (e.system != nullptr) e.system->shakeAmplitude = 0;
    return EventResult::EVENT_DONE_REMOVE;
}

}  // namespace

// Finds the row by flag, parses its text and returns the number of entries, or 0 when no row
// matches. Both arrays need room for eight values; those past the returned count are left
// untouched.
int LockedChestLoot(int flag, int items[8], int counts[8]) {
    for (const LootRow& row : kLoot) {
        if (row.flag != flag) continue;
        int n = 0;
        const char* p = row.entries;
        while (*p != '\0' && n < kLootEntries) {
            char* end = nullptr;
            items[n] = static_cast<int>(std::strtol(p, &end, 10));
            counts[n] = 1;
            // After the id, strtol leaves end on the next character: for "810x2" that is the x,
            // and the second call reads the 2 behind it.
            if (*end == 'x') counts[n] = static_cast<int>(std::strtol(end + 1, &end, 10));
            ++n;
            while (*end == ' ') ++end;
            p = end;
        }
        return n;
    }
    return 0;
}

// Two branches share this method. Steps 0, 10 and 20 show the locked notice and keep the chest;
// 100 to 130 ask, open it and store the loot, 200 to 220 loop over the entries and 300 closes. The
// key is spent at the answer and each item is given as its notice fades, all before the flag is
// set.
EventResult CEvent4::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, kPlate, "img1/Event/ItemBase1.png");
        LoadScriptPicture(*this, kClosed, "img1/Event/Tresure2.png");
        LoadScriptPicture(*this, kBand, "img1/Event/Alert.png");
        LoadScriptPicture(*this, kOpen, "img1/Event/Tresure3.png");
        if (system != nullptr) system->yesNoCursor = 1;
        if (CEquipList::ownedCount[kChestKey] >= 1) step = 100;
    }
    ++stepFrame;
    DrawDungeonBackdrop(dungeon);
    DrawBlackBox(ChestDarkening(*this));

    const int plate = imageHandles[kPlate];
    const int closed = imageHandles[kClosed];
    const int open = imageHandles[kOpen];
    switch (step) {
        case 0:
        case 100:
            DrawSlideIn(*this);
            // Serves both branches: 0 goes on to 10, and 100 to 110.
            if (stepFrame >= 60) GoToStep(*this, step + 10);
            break;
        case 10:
            DrawPair(0, plate, closed);
            LockedBanner(*this, 50 * stepFrame);
            if (stepFrame >= 10 && system != nullptr && system->IsPressed(KEY_DECIDE)) GoToStep(*this, 20);
            break;
        case 20:
            // The chest is gone by frame 22 and the banner by frame 6; the event holds until frame
            // 60 while the background lightens.
            SetBlendMode(BLEND_ALPHA, 255 - 12 * stepFrame);
            DrawPair(stepFrame, plate, closed);
            LockedBanner(*this, 255 - 50 * stepFrame);
            if (stepFrame >= 60) {
                if (system != nullptr) system->shakeAmplitude = 0;
                return EventResult::EVENT_DONE;
            }
            break;
        case 110: {
            SetBlendMode(BLEND_NONE, 0);
            DrawPair(0, plate, closed);
            DrawQuestionLines(*this, kBand, kPromptLines, 2);
            const ChoiceOutcome choice = DrawChoice(*this, ChoiceForm::YES_NO, 0, 0, ChoiceShade::FULL);
            if (choice == ChoiceOutcome::LEFT) {
                // The key goes on the confirming frame; any other answer returns below with the
                // count unchanged.
                CEquipList::ownedCount[kChestKey] -= 1;
                GoToStep(*this, 120);
            } else if (choice != ChoiceOutcome::NONE) {
                return EventResult::EVENT_DONE;
            }
            break;
        }
        case 120:
            DrawPair(0, plate, closed);
            DrawQuestionLinesFaded(*this, kBand, kPromptLines, 2, 255 - 50 * stepFrame);
            DrawChoiceFaded(*this, ChoiceForm::YES_NO, 255 - 50 * stepFrame, 0, 0, ChoiceShade::FULL);
            if (stepFrame >= 10) GoToStep(*this, 130);
            break;
        case 130:
            // The plate stays outside the cross-fade, in which the closed picture loses 20 a frame
            // and the open one gains 20. The swap is complete on frame 13.
            DrawImage(0, 0, plate, 1);
            SetBlendMode(BLEND_ALPHA, 255 - 20 * stepFrame);
            DrawImage(0, 0, closed, 1);
            SetBlendMode(BLEND_ALPHA, 20 * stepFrame);
            DrawImage(0, 0, open, 1);
            SetBlendMode(BLEND_NONE, 0);
            if (stepFrame == 30) {
                // Has to precede step 200, which reads the first entry to decide whether there is
                // anything to show.
                WriteLoot(*this);
                GoToStep(*this, 200);
            }
            break;
        case 200: {
            DrawPair(0, plate, open);
            const int i = scriptVars[kShownEntry];
            // The list ends after eight entries or at one whose id and count are both zero, so
            // slots the loot did not fill must still hold zero. For flag 184, indices 0 and 1 are
            // shown and index 2 ends the loop. The range test comes first, so index 8 is not
            // looked up.
            const bool listEnds = i < 0 || i >= kLootEntries ||
                                  (scriptVars[10 * i] == 0 && scriptVars[10 * i + 1] == 0);
            GoToStep(*this, listEnds ? 300 : 210);
            break;
        }
        case 210:
        case 220: {
            DrawPair(0, plate, open);
            char line[256];
            LootLine(*this, line, sizeof line);
            const int alpha = step == 210 ? 50 * stepFrame : 255 - 50 * stepFrame;
            DrawNoticeBanner(*this, alpha, line, nullptr, 244, kBand);
            if (step == 210) {
                if (stepFrame >= 10 && system != nullptr && system->IsPressed(KEY_DECIDE)) GoToStep(*this, 220);
            } else if (stepFrame == 10) {
                const int i = scriptVars[kShownEntry];
                // The index moves on only after the item is given, since the notice line and this
                // call read the same entry. Step 200 then judges the next one.
                GiveItem(*this, scriptVars[10 * i], scriptVars[10 * i + 1], false);
                GoToStep(*this, 200);
                scriptVars[kShownEntry] += 1;
            }
            break;
        }
        case 300:
            // The open chest fades out by frame 37 and the plate by frame 51, both ahead of the
            // marker on frame 60.
            SetBlendMode(BLEND_ALPHA, 255 - 5 * stepFrame);
            DrawImage(0, 0, plate, 1);
            SetBlendMode(BLEND_ALPHA, 255 - 7 * stepFrame);
            DrawImage(0, 0, open, 1);
            SetBlendMode(BLEND_NONE, 0);
            if (stepFrame == 60) return OpenAndLeaveMarker(*this);
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
