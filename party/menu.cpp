// The camp menu object: pictures, page dispatch, the main page and the
// screen furniture every page is composed of.
#include "party/menu.h"

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

using enum MenuPage;
using enum MenuMainState;

namespace {

const unsigned int kWhite = 0xFFFFFFu;
constexpr double kHalfTurn = 3.1415922;
constexpr double kDegree = 0.01745329;

// Indexed by mainCursor, so the order must match the tabs of the menu bar and the page values that
// UpdateMain derives from the cursor.
const char* const kMainHelp[8] = {
    "キャラクターのステータスを閲覧する",
    "キャラクターの装備を変更する",
    "所持している装備、素材、特殊アイテムを確認する",
    "ダンジョンを脱出し、エルシアに帰還する",
    "パーティの隊列を変更する",
    "キャラのスキルポイントを使用してスキルを習得する",
    "ダンジョン内で休憩し、TPを消費する事でMPを回復させる",
    "各種オプション設定を行う",
};

// Total play time in frames at 60 per second: 2 seconds and 5 frames give 125. Ring angles come
// from this rather than from sceneTimer, so the rotation does not jump when a page or state resets
// the timer.
int PlayFrames(const CSystem* system) { return 60 * system->playSeconds + system->frameInSecond; }

// The town's backdrop decoration where the town object carries it, else the
// menu's own copy of the same picture.
template <typename T>
int SideAccessoryOf(const T* town, int fallback) {
    // The member is looked up at compile time. This has to sit in a template: for a type without
    // the member the branch is dropped instead of failing to compile. A null town or a handle of 0
    // or less also ends at the fallback.
    if constexpr (requires { town->sideAccessoryPicture; }) {
        if (town != nullptr && town->sideAccessoryPicture > 0) return town->sideAccessoryPicture;
    }
    return fallback;
}

}  // namespace

CMenu::CMenu() {
    greyBackImage = LoadImage("img1/Town/GlayBack.png", 0);
    gradationImage = LoadImage("img1/Town/BackGradation0.png", 0);
    upperAccessoryImage = LoadImage("img1/Menu/UpperAccessory.png", 0);
    menuBarImage = LoadImage("img1/Menu/MenuBar2.png", 0);
    nBaseImages[0] = LoadImage("img1/Menu/NBase0.png", 0);
    nBaseImages[1] = LoadImage("img1/Menu/NBase1.png", 0);
    nBaseImages[2] = LoadImage("img1/Menu/NBase2.png", 0);
    greyOutImage = LoadImage("img1/Menu/Other0.png", 0);
    statusNameBaseImages[0] = LoadImage("img1/Menu/Status_NameBase0.png", 0);
    statusNameBaseImages[1] = LoadImage("img1/Menu/Status_NameBase1.png", 0);
    statusRightBottomImage = LoadImage("img1/Menu/Status_RightBottom.png", 0);
    statusRightBottomFrameImage = LoadImage("img1/Menu/Status_RightBottomFrame.png", 0);
    // Spelled out instead of built from the index because the folder varies: the last picture
    // here, and four of the six in the next list, come from img2.
    const char* const explain[8] = {
        "img1/Menu/Status_RBExplain0.png", "img1/Menu/Status_RBExplain1.png",
        "img1/Menu/Status_RBExplain2.png", "img1/Menu/Status_RBExplain3.png",
        "img1/Menu/Status_RBExplain4.png", "img1/Menu/Status_RBExplain5.png",
        "img1/Menu/Status_RBExplain6.png", "img2/Menu/Status_RBExplain7.png",
    };
    for (int i = 0; i < 8; ++i) statusExplainImages[i] = LoadImage(explain[i], 0);
    statusLeftExplainImage = LoadImage("img1/Menu/Status_LExplain0.png", 0);
    const char* const other[6] = {
        "img1/Menu/Status_Other0.png", "img1/Menu/Status_Other1.png", "img2/Menu/Status_Other2.png",
        "img2/Menu/Status_Other3.png", "img2/Menu/Status_Other4.png", "img2/Menu/Status_Other5.png",
    };
    for (int i = 0; i < 6; ++i) statusOtherImages[i] = LoadImage(other[i], 0);
    skillExpBaseImages[0] = LoadImage("img1/Menu/Skill_ExpBase3.png", 0);
    skillExpBaseImages[1] = LoadImage("img1/Menu/Skill_ExpBase4.png", 0);
    skillMiniExpImage = LoadImage("img1/Menu/Skill_MiniExp2.png", 0);
    skillLevelUpImages[0] = LoadImage("img1/Menu/Skill_LevelUp.png", 0);
    skillLevelUpImages[1] = LoadImage("img1/Menu/Skill_LevelUp2.png", 0);
    skillMasterImage = LoadImage("img1/Menu/Skill_Master.png", 0);
    skillNaNImage = LoadImage("img1/Menu/Skill_NaN.png", 0);
    inspectIcons[0] = LoadImage("img1/Menu/Inspect_Icon0.png", 0);
    inspectIcons[1] = LoadImage("img1/Menu/Inspect_Icon1.png", 0);
    inspectIcons[2] = LoadImage("img1/Menu/Inspect_Icon2.png", 0);
    inspectIcons[3] = LoadImage("img1/Menu/Inspect_Icon3.png", 0);
    sideAccessoryImage = LoadImage("img1/Town/SideAccessory00.png", 0);
}

void CMenu::Update() {
    // The update and draw methods use both pointers without checking them again, so this test has
    // to stay ahead of both switches.
    if (system == nullptr || party == nullptr) return;
    switch (page) {
        case MENU_MAIN: UpdateMain(); break;
        case MENU_STATUS: UpdateStatus(); break;
        case MENU_EQUIP: UpdateEquip(); break;
        case MENU_ITEMS: UpdateItems(); break;
        case MENU_LEAVE: UpdateLeave(); break;
        case MENU_FORMATION: UpdateFormation(); break;
        case MENU_LEARN: UpdateLearn(); break;
        case MENU_REST: UpdateRest(); break;
        case MENU_OPTIONS: UpdateOptions(); break;
    }
    // The page is read a second time on purpose. An update may have just changed it, and the new
    // page is then drawn in the same frame with the state and timer set for it.
    switch (page) {
        case MENU_MAIN: DrawMain(); break;
        case MENU_STATUS: DrawStatus(); break;
        case MENU_EQUIP: DrawEquip(); break;
        case MENU_ITEMS: DrawItems(); break;
        case MENU_LEAVE: DrawLeave(); break;
        case MENU_FORMATION: DrawFormation(); break;
        case MENU_LEARN: DrawLearn(); break;
        case MENU_REST: DrawRest(); break;
        case MENU_OPTIONS: DrawOptions(); break;
    }
}

// Returns 0 for an empty slot, a slot outside 0-11 or a number outside the character records.
// Callers test for 0 before they index the party's per-character arrays.
int CMenu::SlotCharacter(int slot) const {
    if (party == nullptr || slot < 0 || slot >= 12) return 0;
    int n = party->formation[slot];
    return n > 0 && n < CHARACTER_RECORD_COUNT ? n : 0;
}

// ---------------------------------------------------------------- main page

void CMenu::UpdateMain() {
    CSystem* s = system;
    switch (mainState) {
        case MENU_OPENING:
            // Compared for equality, so the timer, which is advanced outside this function, has to
            // land exactly on 20. Input is ignored until then.
            if (s->sceneTimer == 20) {
                s->sceneTimer = 0;
                mainState = MENU_INPUT;
            }
            break;
        case MENU_INPUT:
            if (s->IsPressed(KEY_UP) || s->IsPressed(KEY_DOWN)) {
                // The tabs form two rows of four, so up and down do the same thing: 2 goes to 6
                // and 6 goes back to 2.
                mainCursor = mainCursor <= 3 ? mainCursor + 4 : mainCursor - 4;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_RIGHT)) {
                // Wraps inside the row instead of moving to the other one: 5 goes to 6, but 7 goes
                // to 4 and 3 to 0.
                mainCursor = mainCursor % 4 == 3 ? mainCursor - 3 : mainCursor + 1;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_LEFT)) {
                mainCursor = mainCursor % 4 == 0 ? mainCursor + 3 : mainCursor - 1;
                s->PlaySe(s->seSelect);
            } else if (s->IsPressed(KEY_DECIDE)) {
                // Pages time their opening animation with the same timer, so it restarts at 0 for
                // the page chosen below.
                s->sceneTimer = 0;
                learnInputFrames = 0;
                // Relies on the page values running from 1 in tab order: cursor 0 opens page 1,
                // cursor 7 page 8. Reordering the enum, the tabs or the help lines alone would
                // open the wrong page.
                page = static_cast<MenuPage>(mainCursor + 1);
                // A refused choice still opens its page, but in a refusal state and with the error
                // sound. The sound is therefore settled in the switch and played once after it.
                int se = s->seDecide;
                switch (mainCursor) {
                    case 1: equipState = EquipPageState::EQUIP_PICK_MEMBER; break;
                    case 3:
                        if (openedInDungeon == 0) {
                            leaveState = LeavePageState::LEAVE_REFUSED_TOWN;
                            se = s->seError;
                        } else if (dungeon != nullptr && dungeon->mode == DUNGEON_MODE_CORRIDOR_BASE) {
                            leaveState = LeavePageState::LEAVE_REFUSED_BASE;
                            se = s->seError;
                        } else {
                            leaveState = LeavePageState::LEAVE_ASK;
                            // 1 is the No button in DrawYesNoButtons, so pressing decide twice by
                            // accident does not confirm leaving the dungeon.
                            s->yesNoCursor = 1;
                        }
                        break;
                    case 5:
                        // The reverse of leaving and resting: skills can be learned only when the
                        // menu was opened in town. DrawTabBar greys tabs by the same rule, so a
                        // change here needs one there.
                        if (openedInDungeon == 0) {
                            learnState = LearnPageState::LEARN_PICK_MEMBER;
                        } else {
                            learnState = LearnPageState::LEARN_REFUSED;
                            se = s->seError;
                        }
                        break;
                    case 6:
                        if (openedInDungeon == 1) {
                            restState = RestPageState::REST_ASK;
                        } else {
                            restState = RestPageState::REST_REFUSED;
                            se = s->seError;
                        }
                        break;
                    default: break;
                }
                s->PlaySe(se);
            } else if (s->IsPressed(KEY_CANCEL)) {
                s->sceneTimer = 0;
                mainState = MENU_CLOSING;
                s->PlaySe(s->seCancel);
            } else if (s->IsPressed(KEY_EXTRA1)) {
                s->sceneTimer = 0;
                mainState = MENU_CLOSING;
                s->PlaySe(s->seDecide);
            }
            break;
        case MENU_CLOSING:
            // The fade in DrawMain is fully black from frame 17, so the scene changes behind a
            // black screen.
            if (s->sceneTimer == 30) {
                // Prepares the next opening before leaving. DrawMain still runs this frame and now
                // sees the opening state at t = 2, where its black cover has alpha 300 - 30 = 270,
                // so the menu does not flash up again.
                s->sceneTimer = 2;
                mainState = MENU_OPENING;
                mainCursor = 0;
                s->scene = openedInDungeon == 0 ? SCENE_TOWN : SCENE_DUNGEON;
            }
            break;
    }
}

void CMenu::DrawMain() {
    int t = system->sceneTimer;
    DrawBackdrop();
    DrawUpperAccessory();
    DrawHeader();
    DrawTabBar();
    // An index outside the table falls back to the first help line.
    DrawHelpLine(kMainHelp[mainCursor >= 0 && mainCursor < 8 ? mainCursor : 0]);
    if (mainState == MENU_OPENING) {
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImage(0, 487, party->partyBaseImage, 1);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 100);
        DrawImage(0, 487, party->partyBaseImage, 1);
        SetBlendMode(BLEND_NONE, 0);
        for (int i = 0; i < 12; ++i) {
            int x;
            int y;
            SlotAnchor(i, &x, &y);
            // Each slot starts one frame after the one before, 36 px to the left, and moves 3 px
            // per frame for 12 frames. Slot 3 at t = 9 is 6 frames in: 18 px left of its place,
            // with alpha 120 from the line below.
            if (t < i + 12) x -= 36 - 3 * (t - i);
            SetBlendMode(BLEND_ALPHA, 20 * (t - i));
            party->DrawStatusPanel(x, y, party->formation[i], 150, 255, 200);
        }
        SetBlendMode(BLEND_NONE, 0);
    } else {
        // Once the opening is over, the party object draws the whole bar itself; only the slide-in
        // needs the panels placed one by one.
        party->DrawPartyStatusBar(150, 255, 200);
    }
    if (mainState == MENU_OPENING) {
        // At or above 255 through frame 3, then down by 15 per frame to 0 at frame 20, exactly
        // when UpdateMain leaves this state. Changing one number means changing the other.
        SetBlendMode(BLEND_ALPHA, 300 - 15 * t);
        DrawBox(0, 0, 800, 600, 0, 1);
        SetBlendMode(BLEND_NONE, 0);
    } else if (mainState == MENU_CLOSING) {
        SetBlendMode(BLEND_ALPHA, 15 * t);
        DrawBox(0, 0, 800, 600, 0, 1);
        SetBlendMode(BLEND_NONE, 0);
    }
}

// --------------------------------------------------------------- furniture

void CMenu::DrawBackdropRings() {
    int f = system->frameInSecond;
    // The rings tick like a clock hand: 120 times a tenth of a degree is 12 degrees per second of
    // play time, and they stand still between ticks.
    double theta = system->playSeconds * 0.001745329 * 120;
    // Softens the tick. Measured from the old position, the angle goes 1 degree at frame 58, 4 at
    // 59, 13.2 at frame 0 (the new second's 12 plus an overshoot of 1.2), 12.6 at frame 1, then
    // rests at 12.
    if (f == 58) theta += 0.01745329;
    if (f == 59) theta += 0.06981316;
    if (f == 0) theta += 0.020943948;
    if (f == 1) theta += 0.010471974;
    int ring = town != nullptr ? town->largeCirclePicture : -1;
    // Brightest at the start of each second and fading from 80 to 51 by frame 59, so the glow
    // pulses together with the tick.
    SetBlendMode(BLEND_ADD, 80 - f / 2);
    system->DrawImageRotatedShaken(400, 300, 1.3, theta, ring, 1, 0, 1);
    system->DrawImageRotatedShaken(400, 300, 2.0, -theta, ring, 1, 0, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void CMenu::DrawBackdrop() {
    // White under the grey and the gradations: the same every frame while
    // the screen is still.
    stillBackdrop.Draw({system->shakeX, system->shakeY}, {greyBackImage, gradationImage}, [&] {
        // What is drawn in this block may depend only on the shake offset and the two pictures
        // passed above. Anything that changes with time belongs after it, as the rings do.
        DrawBox(0, 0, 800, 600, kWhite, 1);
        SetDrawBrightness(175, 190, 190);
        SetBlendMode(BLEND_ALPHA, 85);
        system->DrawImageShaken(0, 0, greyBackImage, 1, 1);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        system->DrawImageShaken(0, 0, gradationImage, 1, 1);
        // The same gradation turned by half a circle about the screen centre (400, 300), so that
        // it shades the opposite side as well.
        system->DrawImageRotatedShaken(400, 300, 1.0, kHalfTurn, gradationImage, 1, 0, 1);
        SetBlendMode(BLEND_ADD, 255);
        system->DrawImageShaken(0, 0, gradationImage, 1, 1);
        SetBlendMode(BLEND_NONE, 0);
        // Brightness and blend mode stay set until changed, so each drawing method here puts both
        // back before it returns; otherwise the next picture would be tinted.
        SetDrawBrightness(255, 255, 255);
    });
    DrawBackdropRings();
    int side = SideAccessoryOf(town, sideAccessoryImage);
    SetDrawBrightness(170, 255, 255);
    system->DrawImageShaken(0, 0, side, 1, 1);
    // The second, additive pass over the same picture makes it glow.
    SetBlendMode(BLEND_ADD, 100);
    system->DrawImageShaken(0, 0, side, 1, 1);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

void CMenu::DrawUpperAccessory() { system->DrawImageShaken(0, 0, upperAccessoryImage, 1, 1); }

void CMenu::DrawHeader() {
    int font = system->font16;
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImageRotated(100, 132, 1.0, kHalfTurn, nBaseImages[2], 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(20, 118, party->goldImage, 1);
    system->DrawNumber(party->money, 96, 116, 3, 0);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImageRotated(100, 158, 1.0, kHalfTurn, nBaseImages[2], 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(20, 144, party->playTimeImage, 1);
    int ps = system->playSeconds;
    // 3725 seconds are shown as 1：02：05; the hours are not padded and have no upper limit.
    DrawFormattedText(144, 150, kWhite, font, "%d：%.2d：%.2d", ps / 3600, ps % 3600 / 60, ps % 60);
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImageRotated(700, 132, 1.0, kHalfTurn, nBaseImages[2], 1, 1);
    SetBlendMode(BLEND_NONE, 0);
    // Hard mode shows the highest level in the party instead of the average, and adds a second
    // plate with the mode's name below it.
    if (party->hardMode == 1) {
        int level = party->GetMaxLevel();
        int d = system->CountDigits(level);
        // Moves the start 8 px left per digit so that the last digit stays in the same column:
        // level 7 starts at x = 582, level 120 at 566.
        DrawFormattedText(590 - 8 * d, 123, kWhite, font, "パーティ最大レベル　%d", level);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImageRotated(832, 158, 1.0, kHalfTurn, nBaseImages[2], 1, 1);
        SetBlendMode(BLEND_NONE, 0);
        DrawFormattedText(678, 149, MakeColour(255, 50, 50), font, "ハードモード");
    } else {
        int level = party->GetAverageLevel();
        int d = system->CountDigits(level);
        DrawFormattedText(590 - 8 * d, 123, kWhite, font, "パーティ平均レベル　%d", level);
    }
}

void CMenu::DrawTabBar() {
    system->DrawImageShaken(0, 48, menuBarImage, 1, 1);
    // Greys the tabs that UpdateMain refuses: leaving (tab 3) and resting (tab 6) in town,
    // learning (tab 5) in the dungeon. The positions follow the grid below: tab 6 is at 116 + 137
    // * 2 = 390 and 49 + 35 = 84.
    if (openedInDungeon == 0) {
        DrawImage(527, 49, greyOutImage, 1);
        DrawImage(390, 84, greyOutImage, 1);
    } else {
        DrawImage(253, 84, greyOutImage, 1);
    }
    int c = mainCursor % 4;
    int r = mainCursor / 4;
    SetBlendMode(BLEND_ADD, 255);
    // Cursor 6 is column 2, row 1, so the lit box runs from (390, 84) to (525, 114).
    DrawBox(116 + 137 * c, 49 + 35 * r, 251 + 137 * c, 79 + 35 * r, MakeColour(128, 128, 128), 1);
    SetBlendMode(BLEND_NONE, 0);
}

// The text goes through "%s" so that a percent sign in it is not taken as a format.
void CMenu::DrawHelpLine(const char* text) { DrawFormattedText(12, 12, kWhite, system->font16, "%s", text); }

// Slots 0-3 are the bottom row at y = 494. Each row above is 110 px higher and 20 px further
// right, and both upper rows are raised by 6 more: slot 5 lands at (212, 378), slot 8 at (50,
// 268).
void CMenu::SlotAnchor(int slot, int* x, int* y) {
    *x = 182 * (slot % 4) + 20 * (slot / 4) + 10;
    *y = 494 - 110 * (slot / 4) - (slot >= 4 ? 6 : 0);
}

void CMenu::DrawMemberHighlight(int slot) {
    int x;
    int y;
    SlotAnchor(slot, &x, &y);
    int base = party->charaBaseImages[1];
    int n = SlotCharacter(slot);
    SetBlendMode(BLEND_ADD, 255);
    DrawImage(x, y, base, 1);
    // An empty slot, or one whose character has not joined, gets a single glow and no portrait or
    // name. Testing n first also keeps the later characters[n] on a valid number.
    if (n == 0 || party->joined[n] != 1) {
        SetBlendMode(BLEND_NONE, 0);
        return;
    }
    DrawImage(x, y, base, 1);
    SetBlendMode(BLEND_NONE, 0);
    CCharacter* c = party->characters[n];
    int w = 0;
    int h = 0;
    GetImageSize(c->portraitSmall, &w, &h);
    // Portraits differ in height, so they are aligned by their lower edge, 52 px below the card's
    // top: one 60 px high starts 8 px above the card.
    DrawImage(x, y + 52 - h, c->portraitSmall, 1);
    SetBlendMode(BLEND_ADD, 75);
    DrawImage(x, y + 52 - h, c->portraitSmall, 1);
    SetBlendMode(BLEND_NONE, 0);
    // The name ends short of the card's frame, as on the card beneath.
    system->DrawNameRightAligned(x + 180, y + 36, kWhite, 3, c->shortName);
    // The level over the panel's own, where the panel beneath writes it:
    // now that the panel shows through the highlight, one 14 px to its right
    // would read "LvLv".
    int tw = GetFormattedTextWidth("Lv%d", c->level);
    DrawFormattedText(x + 166 - tw, y + 20, kWhite, system->font16, "Lv%d", c->level);
}

void CMenu::DrawCursorRings(int slot, int t, int r, int g, int b) {
    int x;
    int y;
    SlotAnchor(slot, &x, &y);
    int ring = town != nullptr ? town->smallCirclePicture : -1;
    double p = PlayFrames(system);
    SetDrawBrightness(r, g, b);
    SetBlendMode(BLEND_ADD, 100);
    // The outer ring shrinks onto the card when the cursor arrives: scale 3.9 at t = 0, 1.2 at t =
    // 6, 0.75 from t = 7. The inner one goes from 2.6 to 0.5 over the same frames and turns the
    // other way, 2 degrees per frame.
    double outer = t < 7 ? 0.75 + 0.45 * (7 - t) : 0.75;
    DrawImageRotated(x + 94, y + 52, outer, -2 * kDegree * p, ring, 1);
    SetBlendMode(BLEND_NONE, 0);
    double inner = t < 7 ? 0.5 + 0.3 * (7 - t) : 0.5;
    DrawImageRotated(x + 94, y + 52, inner, 2 * kDegree * p, ring, 1);
    SetDrawBrightness(255, 255, 255);
}

void CMenu::DrawFirstPickMarker(int slot) {
    int x;
    int y;
    SlotAnchor(slot, &x, &y);
    int ring = town != nullptr ? town->smallCirclePicture : -1;
    SetDrawBrightness(0, 255, 255);
    SetBlendMode(BLEND_ADD, 255);
    // Has the resting size of the cursor's inner ring but turns at half its speed and without the
    // shrinking entry, so the slot picked first stays distinct from the cursor.
    DrawImageRotated(x + 94, y + 52, 0.5, -kDegree * PlayFrames(system), ring, 1);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

void CMenu::DrawNoticeWindow(int t, const char* line1, const char* line2) {
    // The screen darkens by 40 per frame and the window unfolds by a fifth per frame, both
    // complete at t = 5. The text fades in alongside at 50 per frame.
    SetBlendMode(BLEND_ALPHA, t <= 4 ? 40 * t : 200);
    DrawBox(0, 0, 800, 600, 0, 1);
    SetBlendMode(BLEND_NONE, 0);
    system->DrawImageTurned(400, 280, 1.0, t <= 4 ? 0.2 * t : 1.0, 0.0, system->alert, 0);
    SetBlendMode(BLEND_ALPHA, 50 * t);
    // Either line may be null and is then left out; the other keeps its own height.
    if (line1 != nullptr) DrawFormattedText(128, 244, kWhite, system->font16, "%s", line1);
    if (line2 != nullptr) DrawFormattedText(128, 262, kWhite, system->font16, "%s", line2);
    SetBlendMode(BLEND_NONE, 0);
}

void CMenu::DrawYesNoButtons(int t) {
    int ring = town != nullptr ? town->smallCirclePicture : -1;
    // Any value other than 0 counts as No, so the ring and the highlighted button always agree.
    int cursor = system->yesNoCursor == 0 ? 0 : 1;
    SetBlendMode(BLEND_ADD, 255);
    system->DrawImageTurned(500 + 150 * cursor, 350, 0.66, 0.66, kDegree * PlayFrames(system), ring, 0);
    SetBlendMode(BLEND_NONE, 0);
    const int buttons[2] = {system->choiceYes, system->choiceNo};
    for (int i = 0; i < 2; ++i) {
        bool chosen = i == cursor;
        double scale;
        double angle = 0.0;
        if (t <= 6) {
            // For the first frames the buttons grow and turn upright: at t = 6 the chosen one has
            // scale 0.84 and the other 0.6, both 6 degrees short. From t = 7 they rest at 1.0 and
            // 0.66 with no tilt.
            scale = (chosen ? 0.14 : 0.1) * t;
            angle = (6 * t - 42) * kDegree;
        } else {
            scale = chosen ? 1.0 : 0.66;
        }
        if (!chosen) SetDrawBrightness(128, 128, 128);
        system->DrawImageTurned(500 + 150 * i, 350, scale, scale, angle, buttons[i], 0);
        // Reset inside the loop, because when No is chosen the dimmed Yes button is drawn just
        // before it.
        SetDrawBrightness(255, 255, 255);
    }
}

void CMenu::DrawPartyMap(int outlined, int closing) {
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
    DrawImage(0, 38, statusRightBottomImage, 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(0, 38, statusExplainImages[0], 1);
    DrawImage(744, 43, statusRightBottomFrameImage, 1);
    for (int i = 0; i < 12; ++i) {
        int c = i % 4;
        int r = i / 4;
        // A small map of the formation, with the rows stacked upwards as in SlotAnchor: slot 5
        // fills (759, 55) to (767, 59). Empty slots stay blank.
        if (SlotCharacter(i) != 0)
            DrawBox(746 + 13 * c, 65 - 10 * r, 754 + 13 * c, 69 - 10 * r, kWhite, 1);
        // Passing a number outside 0-11 as outlined draws no frame. An empty slot can still be
        // outlined.
        if (i == outlined)
            DrawBox(744 + 13 * c, 63 - 10 * r, 755 + 13 * c, 71 - 10 * r, MakeColour(255, 0, 0), 0);
    }
    if (closing) {
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
        DrawImage(0, 80, statusRightBottomImage, 1);
        SetBlendMode(BLEND_NONE, 0);
    }
}

void CMenu::DrawItemDetail(int id) {
    // Id 0 and ids outside the item tables draw nothing, so callers may pass an empty equipment or
    // list entry directly.
    if (id <= 0 || id >= ITEM_ID_COUNT || party->equipList == nullptr) return;
    const CEquipList* list = party->equipList;
    int font = system->font16;
    // A null name becomes an empty text, since "%s" must not be given a null pointer.
    DrawFormattedText(10, 496, MakeColour(255, 200, 200), font, "%s", list->names[id] ? list->names[id] : "");
    const int ys[4] = {516, 533, 550, 567};
    for (int i = 0; i < 4; ++i) {
        const char* line = list->descriptionLines[i][id];
        // A missing line leaves its row blank; the lines after it keep their fixed heights instead
        // of moving up.
        if (line == nullptr) continue;
        // Only the fourth line of items with an id below 500 is green; from 500 on it is white
        // like the others.
        unsigned int colour = i == 3 && id < 500 ? MakeColour(0, 255, 168) : kWhite;
        DrawFormattedText(20, ys[i], colour, font, "%s", line);
    }
}
