// The corridor's offering places: the light offering trades a tenth of the
// charms for a look at the map around the party, the remnant offering a
// fixed number of charms for remnants. Both vanish once used.
#include <cstdio>

#include "dungeon/dungeon.h"
#include "events/gimmicks/gimmick_treasure_common.h"
#include "events/gimmicks/gimmick_treasure_events.h"
#include "events/script_kit.h"

namespace {

constexpr int kClosingStep = 60;
// Cells on each side of the party, so the lit square measures 17 by 17.
constexpr int kLightRadius = 8;
constexpr int kFewestCharmsToPay = 5;

// Without a dungeon the party counts as holding none, which gives CEvent98 its text for too few
// charms.
int Charms(const CEvent& e) { return e.dungeon != nullptr ? e.dungeon->floorCharms : 0; }

// Question (step 10), its fade (20) and the flash (30, calling `apply` on
// frame 60); then the reward notice (40, 50) and the closing (60).
template <typename Apply>
EventResult RunOffering(CEvent& e, const char* const* lines, int lineCount, const char* notice,
                        Apply apply) {
    // Callers handle step 0 themselves and rebuild their texts and the callback on every frame.
    // This stays consistent because the question is drawn in steps 10 and 20 only, before apply
    // changes the charms, and apply runs on a single frame of step 30.
    switch (e.step) {
        case 10: {
            DrawQuestionLines(e, 0, lines, lineCount);
            const ChoiceOutcome choice = DrawChoice(e, ChoiceForm::YES_NO, 0, 0, ChoiceShade::FULL);
            if (choice == ChoiceOutcome::LEFT) {
                GoToStep(e, 20);
            } else if (choice != ChoiceOutcome::NONE) {
                // Declining ends with EVENT_DONE and nothing paid, whereas the closing step
                // returns EVENT_DONE_REMOVE.
                return EventResult::EVENT_DONE;
            }
            break;
        }
        case 20:
            DrawQuestionLinesFaded(e, 0, lines, lineCount, 255 - 50 * e.stepFrame);
            DrawChoiceFaded(e, ChoiceForm::YES_NO, 255 - 50 * e.stepFrame, 0, 0, ChoiceShade::FULL);
            if (e.stepFrame > 9) GoToStep(e, 30);
            break;
        case 30:
            DrawWhiteFlashBox(TreasureFlashStrength(e.stepFrame));
            if (e.stepFrame == 60) apply();
            if (e.stepFrame == 120) GoToStep(e, 40);
            break;
        case 40: NoticeShowStep(e, notice, 50); break;
        case 50: NoticeHideStep(e, notice, kClosingStep); break;
        case kClosingStep:
            if (e.stepFrame > 19) return EventResult::EVENT_DONE_REMOVE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

void StartOffering(CEvent& e) {
    if (IsFirstFrame(e)) {
        LoadMessageBox(e);
        LoadBannerPictures(e);
    }
    DrawDungeonFrame(e, kClosingStep);
}

// Marks explored every cell of the square around the party that has terrain.
void LightUpSurroundings(CDungeon& d) {
    for (int x = d.PosX - kLightRadius; x <= d.PosX + kLightRadius; ++x) {
        for (int y = d.PosY - kLightRadius; y <= d.PosY + kLightRadius; ++y) {
            // Near an edge the square hangs over the grid: with PosX at 3, x starts at -5. Such
            // cells must be skipped before either grid is indexed.
            if (x < 0 || y < 0 || x >= DUNGEON_GRID_SIZE || y >= DUNGEON_GRID_SIZE) continue;
            if (d.TerrainGrid[x][y] != 0) d.ExploredGrid[x][y] = 1;
        }
    }
}

}  // namespace

EventResult CEvent98::Run() {
    StartOffering(*this);
    if (step == 0) {
        OpeningStep(*this);
        return EventResult::EVENT_CONTINUE;
    }
    const char* first = "所持している七星の護りの１割を捧げる事で、周囲を照らす事ができるようだ。";
    char offer[160];
    // Integer division, so 57 charms offer 5, and 5 to 9 offer 0.
    std::snprintf(offer, sizeof offer, "七星の護りを%d捧げ、周囲を照らしますか？", Charms(*this) / 10);
    const char* fewLines[3] = {first, "捧げるだけの七星の護りを所持していない……が、別にそれでも照らしてくれるらしい。",
                               "周囲を照らしますか？"};
    const char* payLines[2] = {first, offer};
    const bool tooFew = Charms(*this) < kFewestCharmsToPay;
    return RunOffering(*this, tooFew ? fewLines : payLines, tooFew ? 3 : 2, "周囲のマップが明るく照らされた！",
                       [this] {
                           if (dungeon == nullptr) return;
                           // The same threshold as for the text, so a party told that the light
                           // comes anyway pays nothing. Of 57 charms 52 remain. The map is lit in
                           // either case.
                           if (dungeon->floorCharms >= kFewestCharmsToPay) {
                               dungeon->floorCharms -= dungeon->floorCharms / 10;
                           }
                           LightUpSurroundings(*dungeon);
                       });
}

EventResult CEvent99::Run() {
    StartOffering(*this);
    // The event's extra packs both terms of the trade: 3040 asks for 40 charms and pays 3 remnants
    // for each, 120 in all.
    const int asked = extra % 1000;
    const int perCharm = extra / 1000;
    char shortage[160];
    std::snprintf(shortage, sizeof shortage, "七星の護りを%d捧げる事で七星の残滓を得る事ができるようだが、", asked);
    const char* const shortageLast = "所持している七星の護りが足りなかった……。";
    switch (step) {
        case 0:
            // OpeningStep stands first in the condition because it has to run on every frame of
            // step 0. When it returns true, a party that cannot pay is sent to the shortage notice
            // instead of the question.
            if (OpeningStep(*this) && (dungeon == nullptr || !CanPayCharms(*dungeon, asked))) GoToStep(*this, 100);
            return EventResult::EVENT_CONTINUE;
        case 100:
            NoticeShowStep(*this, shortage, 110, shortageLast, 264);
            return EventResult::EVENT_CONTINUE;
        case 110:
            // Leads into the shared closing step, so the shortage also ends through RunOffering
            // with EVENT_DONE_REMOVE.
            NoticeHideStep(*this, shortage, kClosingStep, shortageLast, 264);
            return EventResult::EVENT_CONTINUE;
        default: break;
    }
    char offer[160];
    std::snprintf(offer, sizeof offer, "七星の残滓を得る為に、七星の護りを%d捧げますか？", asked);
    const char* lines[2] = {"所持している七星の護りを捧げる事で、七星の残滓を得る事ができるようだ。", offer};
    char notice[160];
    std::snprintf(notice, sizeof notice, "七星の残滓を%d手に入れた！", perCharm * asked);
    return RunOffering(*this, lines, 2, notice, [this, asked, perCharm] {
        if (dungeon == nullptr) return;
        // Whether the party can pay was settled as step 0 ended, and RunOffering itself takes no
        // charms before this call. The remnants use the same product as the notice.
        PayCharms(*dungeon, asked);
        dungeon->remnants += perCharm * asked;
    });
}
