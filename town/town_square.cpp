// The town square: the facility list, the achievement announcement with the
// reward queue, the opening of the facilities and the way back.
#include <cstdio>

#include "app/system.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

// Two text lines shown in the selected row of the facility list. DrawSquare skips an empty line
// but keeps its place, so a row can use the lower line alone.
struct SquareRow {
    const char* first;
    const char* second;
};

// Indexed by squareCursor, so the order must match the row labels and the facility numbers, which
// are the index plus one. The last row is reached only while flag 4725 equals 2.
const SquareRow kSquareRows[8] = {
    {"仲間のレベルアップ、レベルアップボーナスの割振り、", "特殊アイテムの使用を行う施設。"},
    {"手持ちのお金を消費し、", "仲間の好きなパラメータを強化する施設。"},
    {"", "パーティメンバーの入れ替え等を行う施設。"},
    {"", "装備品購入や素材の売却等を行う施設。"},
    {"獲得した実績の確認や、", "今までに遭遇した敵の閲覧を行う施設。"},
    {"", "エルシア中央の大樹に進入する。"},
    {"", "データのセーブとロードを行う施設。"},
    {"", "大樹地下の奥に開く深い穴に挑む。"},
};

// Falls back to an empty string when the identity or its picture name is missing, so the %s in the
// path building below never receives a null pointer.
const char* PictureNameOf(int rosterNumber) {
    const CharacterIdentity* identity = GetCharacterIdentity(rosterNumber);
    return identity != nullptr && identity->pictureName != nullptr ? identity->pictureName : "";
}

}  // namespace

// Puts the value into the first slot holding 0, which marks a free slot. The queue therefore fills
// from the front without gaps, and UpdateSquare relies on that when it looks at slot 0 alone. If
// no slot is free, the value is not stored.
void CTown::QueueReward(int value) {
    for (int& slot : rewardSlots) {
        if (slot == 0) {
            slot = value;
            return;
        }
    }
}

// Empties the queue into the party. A value below REWARD_MONEY_BASE is an item id and adds one
// piece; anything else is money plus that base, so REWARD_MONEY_BASE + 500 pays 500. Each slot is
// zeroed once handled, so a second call pays nothing.
void CTown::PayRewards() {
    for (int& value : rewardSlots) {
        if (value == 0) continue;
        if (value < REWARD_MONEY_BASE) {
            // Ids outside the item tables are dropped here, which keeps both array writes in
            // bounds; the slot is still cleared below.
            if (value > 0 && value < ITEM_ID_COUNT) {
                CEquipList::everObtained[value] = 1;
                CEquipList::ownedCount[value] += 1;
            }
        } else {
            party->money += value - REWARD_MONEY_BASE;
        }
        if (party->money > TOWN_MONEY_CAP) party->money = TOWN_MONEY_CAP;
        value = 0;
    }
}

// Undoes the picture swaps of OpenFacility. The alert base belongs to the system object, so it has
// to be put back too: the reward panel in DrawAnnouncement draws with it.
void CTown::RestoreSquarePictures() {
    Swap(backgroundPicture, "img1/Town/BackGround0.png");
    Swap(gradationPicture, "img1/Town/BackGradation0.png");
    Swap(locationNamePicture, "img1/Town/LocationName0.png");
    Swap(cursorBackPicture, "img1/Town/CursorBack1.png");
    Swap(system->alert, "img1/System/AlertMessageBase0.png");
}

// Prepares everything facility k needs before its first frame. The square's own state is set back
// to SQUARE_ENTER so that coming back starts with the fade-in and the achievement check again.
void CTown::OpenFacility(int k) {
    system->sceneTimer = 0;
    squareState = SQUARE_ENTER;
    facility = k;
    if (k == TOWN_DUNGEON_GATE || k == TOWN_DEEP_HOLE) system->PlayBgm(0);
    if (k == TOWN_SHOP) shopMenuKind = eventList->flags[44] >= 2 ? 1 : 0;

    char background[64], gradation[64], name[64], cursor[64], alert[64];
    // Two facilities do not fit the numbered pattern of the last branch. The alert picture here is
    // spelled differently in its file name, so it cannot be built from k.
    if (k == TOWN_SAVE_HOUSE) {
        std::snprintf(background, sizeof background, "img1/Town/BackGround7.png");
        std::snprintf(gradation, sizeof gradation, "img1/Town/BackGradation7.png");
        std::snprintf(name, sizeof name, "img1/Town/LocationName7.png");
        std::snprintf(cursor, sizeof cursor, "img1/Town/CursorBack7.png");
        std::snprintf(alert, sizeof alert, "img1/System/AlartMessageBase7.png");
    } else if (k == TOWN_DEEP_HOLE) {
        // The deep hole has its own background and name picture under img3 but borrows the
        // gradation, cursor and alert pictures of set 2.
        std::snprintf(background, sizeof background, "img3/Town/BackGround8.png");
        std::snprintf(gradation, sizeof gradation, "img1/Town/BackGradation2.png");
        std::snprintf(name, sizeof name, "img3/Town/LocationName8.png");
        std::snprintf(cursor, sizeof cursor, "img1/Town/CursorBack2.png");
        std::snprintf(alert, sizeof alert, "img1/System/AlertMessageBase2.png");
    } else {
        std::snprintf(background, sizeof background, "img1/Town/BackGround%d.png", k);
        std::snprintf(gradation, sizeof gradation, "img1/Town/BackGradation%d.png", k);
        std::snprintf(name, sizeof name, "img1/Town/LocationName%d.png", k);
        std::snprintf(cursor, sizeof cursor, "img1/Town/CursorBack%d.png", k);
        std::snprintf(alert, sizeof alert, "img1/System/AlertMessageBase%d.png", k);
    }
    Swap(backgroundPicture, background);
    Swap(gradationPicture, gradation);
    Swap(locationNamePicture, name);
    Swap(cursorBackPicture, cursor);
    Swap(system->alert, alert);

    // Roster numbers of the facility hosts, indexed by k; k = 2 gives roster number 29. Entry 0 is
    // only padding, since the range check below starts at 1.
    static const int kHosts[6] = {0, 1, 29, 3, 13, 4};
    char path[96];
    if (k >= 1 && k <= 5) {
        std::snprintf(path, sizeof path, "img4/Chara/%s_L.png", PictureNameOf(kHosts[k]));
        hostPortrait = LoadImage(path, 0);
    }
    if (k == TOWN_SAVE_HOUSE) {
        for (int n = 0; n <= 14; ++n) {
            std::snprintf(path, sizeof path, "img1/Town/%s_Other%02d.png", PictureNameOf(56), n);
            saveHousePictures[n] = LoadImage(path, 0);
        }
    }
    if (k == TOWN_DEEP_HOLE) {
        deepHolePictures[0] = LoadImage("img3/Town/ADgn_Other00.png", 0);
        deepHolePictures[1] = LoadImage("img3/Town/ADgn_Other01.png", 0);
    }
}

// Advances the square by one step of its state machine. The usual path is enter, choose, leave;
// new achievements insert announcement, optional reward list and grant before choosing. The timer
// is not advanced here, and the equality tests on t need it to pass through each value, so every
// state change sets it back to 0.
void CTown::UpdateSquare() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    switch (squareState) {
        case SQUARE_ENTER:
            if (t == 1) {
                for (int n = 0; n < 90; ++n)
                    if (party->characters[n] != nullptr) party->characters[n]->RecomputeStats(1);
                // The extra board is tested here only when the normal one has nothing to announce.
                // Otherwise its turn comes after the normal rewards are paid, in SQUARE_GRANT.
                if (CheckAchievements(0) == 1) {
                    sys.sceneTimer = 0;
                    squareState = SQUARE_ACHIEVEMENTS;
                } else if (CheckExtraAchievements(0) == 1) {
                    sys.sceneTimer = 0;
                    squareState = SQUARE_EXTRA_ACHIEVEMENTS;
                }
                party->LoadPortraits();
            } else if (t == 10) {
                sys.PlayBgm(10);
            } else if (t == 20) {
                sys.sceneTimer = 0;
                squareState = SQUARE_CHOOSE;
            }
            break;
        case SQUARE_CHOOSE: {
            descriptionTimer += 1;
            // DrawSquare derives its row count from the same flag test; the two must change
            // together, or the cursor could point at a row that is not drawn. With last = 6, down
            // from 6 goes to 0 and up from 0 goes to 6.
            const int last = eventList->flags[4725] == 2 ? 7 : 6;
            if (sys.IsPressed(KEY_UP)) {
                squareCursor = squareCursor <= 0 ? last : squareCursor - 1;
                descriptionTimer = 0;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                squareCursor = squareCursor >= last ? 0 : squareCursor + 1;
                descriptionTimer = 0;
                sys.PlaySe(sys.seSelect);
            }
            if (sys.IsPressed(KEY_DECIDE)) {
                sys.sceneTimer = 0;
                squareState = SQUARE_LEAVE;
                // The cursor counts from 0 and the facilities from 1, so row 6 leads to facility
                // 7.
                squareTarget = squareCursor + 1;
                sys.PlaySe(sys.seDecide);
            } else if (sys.IsPressed(KEY_CANCEL) || sys.IsPressed(KEY_EXTRA1)) {
                const bool cancel = sys.IsPressed(KEY_CANCEL) != 0;
                sys.sceneTimer = 0;
                squareState = SQUARE_LEAVE;
                if (menu != nullptr) menu->openedInDungeon = 0;
                squareTarget = SQUARE_TARGET_MENU;
                sys.PlaySe(cancel ? sys.seCancel : sys.seDecide);
            }
            break;
        }
        case SQUARE_LEAVE:
            // The fade in DrawSquare reaches full black at t = 17, so the pictures are swapped
            // while the screen is dark.
            if (t == 30) {
                sys.sceneTimer = 0;
                squareState = SQUARE_ENTER;
                // Any value above 16 shows the selected row fully opened, so its lines and text do
                // not animate again during the next fade-in.
                descriptionTimer = 100;
                facilityFrames = 0;
                if (squareTarget == SQUARE_TARGET_MENU) {
                    sys.scene = SCENE_MENU;
                } else if (squareTarget >= 1 && squareTarget <= 8) {
                    OpenFacility(squareTarget);
                }
            }
            break;
        case SQUARE_ACHIEVEMENTS:
        case SQUARE_EXTRA_ACHIEVEMENTS: {
            const bool extra = squareState == SQUARE_EXTRA_ACHIEVEMENTS;
            // An announcement leaves SQUARE_ENTER at t = 1, before the music start at t = 10
            // there, so the same start is repeated here.
            if (t == 10) sys.PlayBgm(10);
            // The call with 1 is made once, at the frame where the white flash has peaked and
            // DrawBoardCells begins its unlock bursts.
            if (t == 60) {
                if (extra)
                    CheckExtraAchievements(1);
                else
                    CheckAchievements(1);
            }
            if (t >= 120) {
                sys.sceneTimer = 0;
                // Slot 0 is enough to tell whether anything is queued, because QueueReward fills
                // from the front and PayRewards clears every slot. With an empty queue the reward
                // list is skipped.
                if (rewardSlots[0] != 0)
                    squareState = extra ? SQUARE_EXTRA_REWARDS : SQUARE_REWARDS;
                else
                    squareState = extra ? SQUARE_EXTRA_GRANT : SQUARE_GRANT;
            }
            break;
        }
        case SQUARE_REWARDS:
        case SQUARE_EXTRA_REWARDS:
            // Keys are ignored for the first ten frames, so the press that was meant for something
            // earlier does not close the list while it is opening.
            if (t >= 10 && (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL))) {
                squareState = squareState == SQUARE_REWARDS ? SQUARE_GRANT : SQUARE_EXTRA_GRANT;
                sys.sceneTimer = 0;
            }
            break;
        case SQUARE_GRANT:
            if (t >= 20) {
                // Paying before the extra check empties the queue, so a following extra
                // announcement lists only its own rewards.
                PayRewards();
                sys.sceneTimer = 0;
                squareState = CheckExtraAchievements(0) == 1 ? SQUARE_EXTRA_ACHIEVEMENTS : SQUARE_CHOOSE;
            }
            break;
        // Ends the chain: unlike SQUARE_GRANT, it makes no further check and goes straight to the
        // list.
        case SQUARE_EXTRA_GRANT:
            if (t >= 20) {
                PayRewards();
                sys.sceneTimer = 0;
                squareState = SQUARE_CHOOSE;
            }
            break;
        default: break;
    }
}

// Paints from back to front: backdrop, circles, frame pictures, status bar, facility list, fade
// and finally the announcement, which must cover everything else. Blend mode and brightness stay
// in force until changed, so each block sets them back.
void CTown::DrawSquare() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    DrawTownBackdrop(true, true, true);

    const int f = sys.frameInSecond;
    const double a = RingAngle(sys);
    SetBlendMode(BLEND_ADD, 80 - (2 * f) / 3);
    sys.DrawImageRotatedShaken(607, 283, 1.32, a, largeCirclePicture, 1, 0, 1);
    sys.DrawImageRotatedShaken(607, 283, 2.2, -a, largeCirclePicture, 1, 0, 1);
    SetBlendMode(BLEND_NONE, 0);

    SetDrawBrightness(150, 255, 200);
    sys.DrawImageShaken(0, 0, gradeAccessoryPicture, 1, 1);
    // The same picture is drawn a second time additively to make it glow; the green tint set above
    // applies to both passes.
    SetBlendMode(BLEND_ADD, 128);
    sys.DrawImageShaken(0, 0, gradeAccessoryPicture, 1, 1);
    SetBlendMode(BLEND_NONE, 0);
    sys.DrawImageShaken(0, 0, sideAccessoryPicture, 1, 1);
    SetBlendMode(BLEND_ADD, 100);
    sys.DrawImageShaken(0, 0, sideAccessoryPicture, 1, 1);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
    sys.DrawImageShaken(382, 63, panoramaPictures[0], 1, 1);

    SetBlendMode(BLEND_ALPHA, 8 * facilityFrames);
    // The name slides from x = 60 to 0 in 30 frames while it fades in.
    sys.DrawImageShaken(sys.Max(0, 60 - 2 * facilityFrames), -18, locationNamePicture, 1, 1);
    SetBlendMode(BLEND_NONE, 0);

    party->DrawFrontRowStatusBar(150, 255, 200);

    const int rows = eventList->flags[4725] == 2 ? 8 : 7;
    // The eighth row extends the list upwards by one small row of 37 pixels. The lower edge stays
    // at 467 either way: 133 + 7 * 37 + 75 and 170 + 6 * 37 + 75.
    int y = rows == 8 ? 133 : 170;
    const unsigned int black = MakeColour(0, 0, 0);
    const unsigned int white = MakeColour(255, 255, 255);
    for (int r = 0; r < rows; ++r) {
        if (r != squareCursor) {
            DrawImage(0, y, squareLabelsSmall[r], 1);
            y += 37;
            continue;
        }
        const int d = descriptionTimer;
        SetBlendMode(BLEND_ALPHA, 128);
        DrawBox(0, y, 800, y + 74, black, 1);
        SetBlendMode(BLEND_NONE, 0);
        DrawImage(0, y, squareLabelsLarge[r], 1);
        // The lines grow with the timer; beyond the screen they stay put.
        const int reach = d > 8 ? 800 : 100 * d;
        DrawLine(0, y, reach, y, black);
        DrawLine(0, y + 1, reach, y + 1, black);
        DrawLine(800, y + 74, 800 - reach, y + 74, black);
        DrawLine(800, y + 73, 800 - reach, y + 73, black);
        y += 75;
        SetBlendMode(BLEND_ALPHA, d > 16 ? 255 : 16 * d);
        // The text is right-aligned, and its right edge moves from 770 to 800 during the first 15
        // frames.
        const int slide = sys.Min(30, 2 * d);
        const char* lines[2] = {kSquareRows[r].first, kSquareRows[r].second};
        for (int k = 0; k < 2; ++k) {
            if (lines[k][0] == '\0') continue;
            const int width = GetFormattedTextWidthToHandle(sys.font16, "%s", lines[k]);
            // y has already moved on by 75, so the two lines sit 39 and 55 pixels below the top of
            // the selected row.
            DrawFormattedText(slide + 770 - width, y - 36 + 16 * k, white, sys.font16, "%s", lines[k]);
        }
        SetBlendMode(BLEND_NONE, 0);
    }
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);

    // Clear at t = 20, the frame at which UpdateSquare switches to SQUARE_CHOOSE.
    if (squareState == SQUARE_ENTER) FillScreen(BLEND_ALPHA, 300 - 15 * t, black);
    if (squareState == SQUARE_LEAVE) FillScreen(BLEND_ALPHA, 15 * t, black);
    DrawAnnouncement();
    ResetDrawState();
}

// Draws the achievement grid, 13 cells to a row. Phase 0 is the opening with the unlock bursts,
// phase 1 the still board behind the reward list, phase 2 the fade-out.
void CTown::DrawBoardCells(bool extra, int phase, int t) {
    CSystem& sys = *system;
    const int rows = extra ? 4 : 8;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < 13; ++j) {
            // The extra board's ids start at 110. Row 1, column 2 is id 15 on the normal board and
            // 125 on the extra one, and both are shown as number 16.
            const int id = extra ? 110 + 13 * i + j : 13 * i + j;
            const int x = 54 * j + 72;
            const int y = 53 * i + (extra ? 184 : 78);
            int s = party->achievementState[id];
            // The state indexes the three-entry alpha tables and the board pictures, so an
            // unexpected value is treated as 0.
            if (s < 0 || s > 2) s = 0;
            // Scale, angle and the alphas of icon, badge and number.
            double scale = 1.0;
            double angle = 0.0;
            int iconAlpha = 255;
            int badgeAlpha = 255;
            const int numberFinal[3] = {128, 180, 255};
            int numberAlpha = numberFinal[s];
            // The caller starts drawing cells at t = 10, so k runs from 0 to 6: the scale grows
            // from 0 to about 1 while the angle turns from -1.2 to 0. From t = 17 the final values
            // above apply.
            if (phase == 0 && t <= 16) {
                const int k = t - 10;
                scale = k * 0.166;
                angle = k * 0.2 - 1.2;
                badgeAlpha = 32 * k;
                const int step[3] = {16, 22, 32};
                numberAlpha = step[s] * k;
            } else if (phase == 2) {
                iconAlpha = 255 - 13 * t;
                badgeAlpha = 255 - 13 * t;
                // Each step is about a twentieth of the matching final alpha, so the numbers of
                // all three states fade out together over the 20 frames of the grant state.
                const int step[3] = {6, 9, 13};
                numberAlpha = numberFinal[s] - step[s] * t;
            }
            if (extra) SetDrawBrightness(255, 160, 255);
            SetBlendMode(BLEND_ALPHA, iconAlpha);
            sys.DrawImageRotatedShaken(x, y, scale, angle, boardPictures[1 + s], 1, 0, 0);
            SetDrawBrightness(255, 255, 255);
            if (party->achievementNew[id] == 1) {
                SetBlendMode(BLEND_ALPHA, badgeAlpha);
                DrawImage(x + 4, y - 30, boardPictures[5], 1);
            }
            SetBlendMode(BLEND_ALPHA, numberAlpha);
            const int shown = extra ? id - 109 : id + 1;
            if (s != 2) SetDrawBrightness(0, 0, 0);
            if (s == 0)
                sys.DrawNumber(shown, x - 20, y, 1, 0);
            else
                sys.DrawNumber(shown, x - 30, y, 3, 0);
            SetDrawBrightness(255, 255, 255);
            // The burst grows from scale 0.8 and fades: its alpha is 450 at t = 60, 250 at t = 70
            // and 10 at t = 82.
            if (phase == 0 && t >= 60 && justUnlocked[id] >= 1) {
                SetBlendMode(BLEND_ADD, 450 - 20 * (t - 60));
                sys.DrawImageRotatedShaken(x, y, (t - 60) * 0.024 + 0.8, 0.0, squarePictures[0], 1, 0, 0);
            }
            SetBlendMode(BLEND_NONE, 0);
        }
    }
}

// Draws the overlay for the six announcement states. The comparisons rely on the enum order: the
// states without an announcement come first, then the normal three, then the extra three.
void CTown::DrawAnnouncement() {
    const int s = squareState;
    if (s < SQUARE_ACHIEVEMENTS) return;
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    const bool extra = s >= SQUARE_EXTRA_ACHIEVEMENTS;
    const int board = extra ? boardPictures[8] : boardPictures[0];
    const int boardY = extra ? 154 : 48;
    const unsigned int black = MakeColour(0, 0, 0);
    const unsigned int white = MakeColour(255, 255, 255);
    if (s == SQUARE_ACHIEVEMENTS || s == SQUARE_EXTRA_ACHIEVEMENTS) {
        // SQUARE_ENTER hands over at t = 1 while the screen is still black, so this starts from
        // black as well and settles at a dim level of 200.
        FillScreen(BLEND_ALPHA, t <= 9 ? 300 - 10 * t : 200, black);
        SetBlendMode(BLEND_ALPHA, t <= 9 ? 12 * t : 255);
        DrawImage(0, boardY, board, 1);
        SetBlendMode(BLEND_NONE, 0);
        if (t >= 10) DrawBoardCells(extra, 0, t);
        // The white flash builds up from t = 30 to 59, drops to 80 at t = 60 and is gone at t =
        // 80.
        FillScreen(BLEND_ADD, t < 60 ? 8 * t - 240 : 320 - 4 * t, white);
    } else if (s == SQUARE_REWARDS || s == SQUARE_EXTRA_REWARDS) {
        FillScreen(BLEND_ALPHA, 200, black);
        DrawImage(0, boardY, board, 1);
        DrawBoardCells(extra, 1, t);
        // The panel unfolds over five frames, in step with the text fading in below.
        sys.DrawImageTurned(400, 280, 1.0, t >= 5 ? 1.0 : 0.2 * t, 0.0, sys.alert, 0);
        SetBlendMode(BLEND_ALPHA, 50 * t);
        DrawFormattedText(128, 244, white, sys.font16, "%s",
                          extra ? "アルメス実績開放ボーナスにより、以下の報酬を入手しました！"
                                : "実績開放ボーナスにより、以下の報酬を入手しました！");
        SetBlendMode(BLEND_NONE, 0);
        for (int i = 0; i < 200; ++i) {
            const int value = rewardSlots[i];
            if (value < 1) continue;
            DrawImage(420, 340 + 21 * i, sys.choiceBarL[0], 1);
            const int y = 342 + 21 * i;
            // PayRewards makes the same split with REWARD_MONEY_BASE, so this literal must be
            // revisited if that constant changes. Smaller values index the item name table.
            if (value >= 1000) {
                DrawFormattedText(428, y, white, sys.font16, "パーティ所持金額＋%d", value - REWARD_MONEY_BASE);
                continue;
            }
            const char* name = "";
            if (sys.equipList != nullptr && sys.equipList->names[value] != nullptr)
                name = sys.equipList->names[value];
            // The id range picks the label: 1 to 200 main equipment, 201 to 500 sub equipment, 501
            // to 800 materials, above that special items. Id 350 is therefore listed as sub
            // equipment.
            const char* format = value <= 200   ? "メイン装備：%s"
                                 : value <= 500 ? "サブ装備：%s"
                                 : value <= 800 ? "素材アイテム：%s"
                                                : "特殊アイテム：%s";
            DrawFormattedText(428, y, white, sys.font16, format, name);
        }
    } else if (s == SQUARE_GRANT || s == SQUARE_EXTRA_GRANT) {
        // The dimming reaches 0 at t = 20, when the grant state ends, so the square appears
        // without a jump.
        FillScreen(BLEND_ALPHA, 200 - 10 * t, black);
        SetBlendMode(BLEND_ALPHA, 255 - 13 * t);
        DrawImage(0, boardY, board, 1);
        SetBlendMode(BLEND_NONE, 0);
        DrawBoardCells(extra, 2, t);
    }
    ResetDrawState();
}
