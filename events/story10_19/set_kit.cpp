// What the scripts of floors 10-19 share on top of the script kit: the
// scene frame and line player, single-enemy battles, the re-fights and
// guardian stories, the special-item notice, the recruit banner and the
// party values the gates read.
#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "events/story10_19/story10_19.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace story10_19 {

// Supplies the frame-by-frame machinery that the floor scripts call from Run. A script draws its
// frame first, with pictures loaded on the first call, then handles its special steps and passes
// the rest to PlayScene, which returns 0 until a closing step ends. All progress lives in the
// event's step and stepFrame, so the helpers can be called again each frame and act on exact frame
// numbers. Battle helpers come in pairs, one starting the fight and one running the step after it,
// where enemy counters are set. The readers at the end return 0 when there is no event list or
// party.
void Frame(CEvent& e, std::initializer_list<const char*> pictures, std::initializer_list<int> closingSteps) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, pictures);
    DrawDungeonFrame(e, FadingStep(e, closingSteps));
}

// The first row with the current step wins, so a duplicate step is never reached. Zero in next,
// decideFrame or portraitFrame means "use the default": a row with step 60 and showFrame 120
// accepts a confirm from frame 128 and goes on to step 70. A step without a row changes nothing,
// so something else must move the scene on.
bool PlayLine(CEvent& e, const ScriptLine* lines, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const ScriptLine& line = lines[i];
        if (line.step != e.step) continue;
        const int next = line.next != 0 ? line.next : line.step + 10;
        const int decide = line.decideFrame != 0 ? line.decideFrame : line.showFrame <= 1 ? 8 : line.showFrame + 8;
        const int portraitFrame = line.portraitFrame != 0 ? line.portraitFrame : line.showFrame;
        // Compared for equality so the portrait is set once per step. A portrait frame later than
        // the decide frame could be skipped by a quick confirm.
        if (line.slot >= 0 && e.stepFrame == portraitFrame) e.SetPortrait(line.slot, line.id);
        TimedDialogueStep(e, line.showFrame, decide, line.text, line.speaker, next);
        return true;
    }
    return false;
}

// Step 0 is the opening and is left on frame 20, the first above 19. Closing steps are tested
// before the table, so a row under such a number would not play. As 0 means "not finished", step 0
// cannot serve as a closing step.
int PlayScene(CEvent& e, const ScriptLine* lines, std::size_t count, int startStep,
              std::initializer_list<int> closingSteps) {
    if (e.step == 0) {
        if (e.stepFrame > 19) GoToStep(e, startStep);
        return 0;
    }
    for (int closing : closingSteps) {
        if (closing == e.step) return ClosingStep(e, false) ? closing : 0;
    }
    PlayLine(e, lines, count);
    return 0;
}

bool BossBattleStep(CEvent& e, int music, int enemyId, int afterStep, int kind) {
    const ScriptedEnemy enemy{13, enemyId, 1};
    return BattleStep(e, music, &enemy, 1, kind, afterStep);
}

// AfterBattleStep takes a list of ids; the single id is passed as a list of one, and 0 as an empty
// list.
void ReturnFromBattle(CEvent& e, int bossId) {
    if (bossId != 0) {
        AfterBattleStep(e, &bossId, 1);
    } else {
        AfterBattleStep(e, nullptr, 0);
    }
}

namespace {
// On the first frame of an after-battle step: the enemy's counter := 100.
void CounterToHundred(CEvent& e, int enemyId) {
    // The caller runs on every frame of the step, so the write is limited to frame 1. It assigns
    // and does not add; ids outside 0 to 9999 are ignored.
    if (e.stepFrame != 1 || e.eventList == nullptr || e.eventList->party == nullptr) return;
    if (enemyId >= 0 && enemyId < 10000) e.eventList->party->enemyDefeats[enemyId] = 100;
}
}  // namespace

void ReturnFromFixedBattle(CEvent& e, std::initializer_list<int> enemyIds) {
    // Given no ids, so that the fixed value written below is the one that stands.
    AfterBattleStep(e, nullptr, 0);
    for (int id : enemyIds) CounterToHundred(e, id);
}

// Has no lines, so it steps through 0, 10 and 20 itself without PlayScene. Step 20 lasts until
// frame 100, and just then is the own flag finished; the empty closing list means no step fades
// the veil.
EventResult RefightScript(CEvent& e, std::initializer_list<ScriptedEnemy> enemies) {
    Frame(e, {}, {});
    switch (e.step) {
        case 0:
            if (e.stepFrame > 19) GoToStep(e, 10);
            break;
        case 10: BattleStep(e, 210, enemies.begin(), static_cast<int>(enemies.size()), BATTLE_KIND_BOSS, 20); break;
        case 20:
            AfterBattleStep(e, nullptr, 0);
            for (const ScriptedEnemy& enemy : enemies) CounterToHundred(e, enemy.enemyId);
            if (e.stepFrame >= 100) {
                FinishOwnFlag(e);
                return EventResult::EVENT_DONE;
            }
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

EventResult GuardianScript(CEvent& e, const ScriptLine* lines, std::size_t count, int enemyId, int itemId) {
    Frame(e, {kAlert}, {170});
    switch (e.step) {
        case 80: BossBattleStep(e, 210, enemyId, 90); return EventResult::EVENT_CONTINUE;
        case 90: ReturnFromBattle(e, enemyId); break;
        default:
            // The notice occupies steps 130 and 140 and returns early, so table rows with these
            // numbers would not be shown. The table must lead into 130 and resume at 150.
            if (SpecialItemNotice(e, 130, itemId, 150)) return EventResult::EVENT_CONTINUE;
            break;
    }
    const int closed = PlayScene(e, lines, count, 10, {170});
    if (closed != 0) {
        FinishOwnFlag(e);
        // The item is handed over at the closing, not when the notice appears. The range test
        // protects the array access, and an item already owned is left as it is.
        if (itemId >= 0 && itemId < ITEM_ID_COUNT && CEquipList::ownedCount[itemId] == 0) GiveSpecialItem(itemId);
    }
    return DoneWhen(closed);
}

bool SpecialItemNotice(CEvent& e, int showStep, int itemId, int next) {
    if (e.step != showStep && e.step != showStep + 10) return false;
    // The text is rebuilt on each frame of both steps, so nothing has to be kept between calls.
    char text[200];
    FormatItemNotice(e, itemId, 1, text, sizeof text);
    if (e.step == showStep) {
        NoticeShowStep(e, text, showStep + 10, nullptr, 264);
    } else {
        NoticeFadeStep(e, text, 50, 20, next);
    }
    return true;
}

// Assigns 1 instead of adding, so a repeated call leaves one item. The id is not checked here;
// callers must pass a valid index.
void GiveSpecialItem(int itemId) {
    CEquipList::ownedCount[itemId] = 1;
    CEquipList::everObtained[itemId] = 1;
}

bool RecruitBanner(CEvent& e, int showStep, int roster) { return JoinBanner(e, showStep, roster); }

EventResult OrbOfTheSecondArea(CEvent& e, const ScriptLine* lines, std::size_t count) {
    Frame(e, {}, {50});
    // Copied before PlayScene, which may enter another step and so change both values.
    const int s = e.step;
    const int f = e.stepFrame;
    const int closed = PlayScene(e, lines, count, 10, {50});
    // Both step tests matter: the first excludes the frame that enters step 10, the second the
    // frame that leaves it. The strength is 118 on frame 59, 255 on frame 60 and back to 0 on
    // frame 111.
    if (s == 10 && e.step == 10 && f < 120) DrawWhiteFlashBox(f < 60 ? 2 * f : 555 - 5 * f);
    if (closed != 0) FinishOwnFlag(e);
    return DoneWhen(closed);
}

EventResult ResetSwitchScript(CEvent& e, const char* text, void (*reset)(CEvent& e)) {
    if (IsFirstFrame(e)) LoadDungeonScript(e, {kAlert});
    DrawDungeonFrameBare(e);
    switch (e.step) {
        case 0: GoToStep(e, 10); break;
        case 10:
            // The reset runs once, when the flash has finished rising, so the change of the seals
            // is hidden behind the white.
            if (WhiteFlashUpStep(e, 20)) reset(e);
            break;
        case 20:
            if (WhiteFlashDownStep(e)) GoToStep(e, 30);
            break;
        case 30: NoticeShowStep(e, text, 40, nullptr, 264); break;
        case 40:
            // The event ends as soon as the strip has faded, so step 50 needs no case. The own
            // flag is not finished here, unlike in the story scripts.
            if (NoticeFadeStep(e, text, 50, 20, 50)) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}

// Leaves the step alone; the rows that follow must set their portraits again.
void ClearScene(CEvent& e) {
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.messageShown = 0;
}

int FlagOf(const CEvent& e, int n) { return e.eventList != nullptr ? e.eventList->FlagOf(n) : 0; }

namespace {
// Folds a missing list and a missing party into one null, so the readers below need a single test.
const CParty* PartyOf(const CEvent& e) { return e.eventList != nullptr ? e.eventList->party : nullptr; }
}  // namespace

// An empty roster place also gives 0. The index itself is not checked, so it must lie within the
// character array.
int BattlesFought(const CEvent& e, int roster) {
    const CParty* party = PartyOf(e);
    if (party == nullptr || party->characters[roster] == nullptr) return 0;
    return party->characters[roster]->battlePoints;
}

// Reads without the range test of CounterToHundred; the caller must pass a valid enemy id.
int EnemyCounter(const CEvent& e, int enemyId) {
    const CParty* party = PartyOf(e);
    return party != nullptr ? party->enemyDefeats[enemyId] : 0;
}

int DropsObtained(const CEvent& e) {
    const CParty* party = PartyOf(e);
    return party != nullptr ? party->dropsObtained : 0;
}

int FoeVictories(const CEvent& e) {
    const CParty* party = PartyOf(e);
    return party != nullptr ? party->foesDefeated : 0;
}

}  // namespace story10_19
