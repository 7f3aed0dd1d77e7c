// The archive: the enemy encyclopedia with its enemy sheet and the two
// achievement grids with the detail panel of the cell under the cursor.
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"
#include "town/town_internal.h"

using namespace town_detail;

namespace {

const char* const kArchiveLabels[4] = {"敵図鑑の閲覧", "冒険実績一覧", "追加冒険実績一覧", "戻る"};
const char* const kArchiveCaptions[4] = {
    "今までに遭遇した敵の情報を閲覧する",
    "今までに獲得した冒険実績を閲覧する",
    "今までに獲得した追加冒険実績を閲覧する",
    "エルシアに戻る",
};

// One grade as drawn in the enemy sheet: the glyph and the red, green and blue it is printed in.
struct Mark {
    const char* text;
    int r, g, b;
};

// Grades of an affinity (stats 10-17) or a resistance (stats 19-26).
Mark GradeOf(int64_t v, bool resistance) {
    // Inclusive upper bounds, one for each of the first six marks. An affinity of 100 passes 33,
    // 66 and 99 and stops at 139, so it takes the fourth mark, "―". A resistance of 30 takes the
    // same mark through its own row, as it lies above 29 and not above 49.
    static const int64_t kAffinity[6] = {33, 66, 99, 139, 199, 299};
    static const int64_t kResistance[6] = {9, 19, 29, 49, 74, 99};
    static const Mark kMarks[7] = {
        {"×", 128, 0, 0},     {"×", 255, 0, 0},     {"△", 255, 128, 128}, {"―", 255, 255, 255},
        {"○", 180, 255, 255}, {"◎", 100, 255, 255}, {"★", 0, 255, 255},
    };
    const int64_t* top = resistance ? kResistance : kAffinity;
    // A negative value gets the top grade. It must be caught before the loop, where it would pass
    // the first bound and come out as the lowest one.
    if (v < 0) return kMarks[6];
    for (int k = 0; k < 6; ++k)
        if (v <= top[k]) return kMarks[k];
    // Only values above the last bound get here: an affinity from 300 up or a resistance from 100
    // up.
    return kMarks[6];
}

}  // namespace

// Gives null while there is no dungeon, so callers have to test the result before they touch the
// units.
CBattle* CTown::Battle() { return dungeon != nullptr ? dungeon->battle : nullptr; }

// Frees the unit in a slot and nulls the pointer, so a second call on the same slot returns early
// instead of deleting the unit twice.
void CTown::ClearArchiveSlot(int slot) {
    CBattle* battle = Battle();
    if (battle == nullptr || battle->units[slot] == nullptr) return;
    DeleteUnit(battle->units[slot]);
    battle->units[slot] = nullptr;
}

// Puts the enemy under the cursor into slot 12, where it stays between frames for DrawEncyclopedia
// to read. The slot is emptied before the range check, so with an empty list (last index -1,
// cursor 0) no earlier enemy remains on show.
void CTown::ShowEncyclopediaEntry() {
    ClearArchiveSlot(12);
    CBattle* battle = Battle();
    if (battle == nullptr || archiveCursor < 0 || archiveCursor > encyclopediaLast) return;
    battle->SpawnEnemy(12, encyclopedia[archiveCursor].enemyId, 1);
}

// Packs the ids with at least one defeat to the front of the list, in ascending order.
// encyclopediaLast is the index of the last entry, not a count: defeats of ids 3, 7 and 9 fill
// entries 0 to 2 and leave it at 2, and no defeats leave it at -1.
void CTown::BuildEncyclopedia() {
    for (EncyclopediaEntry& e : encyclopedia) e = {0, 0};
    encyclopediaLast = -1;
    for (int id = 0; id < 10000; ++id) {
        if (party->enemyDefeats[id] < 1) continue;
        encyclopediaLast += 1;
        encyclopedia[encyclopediaLast] = {id, party->enemyDefeats[id]};
    }
}

// Runs one step of the archive's state machine. The timer is copied into t at the start, so a
// reset of sceneTimer inside a case shows only on the next call.
void CTown::UpdateArchive() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    switch (archiveState) {
        case ARCHIVE_ENTER:
            // Matches the fade in DrawArchive: 300 - 15 * t reaches 0 at t = 20, so the menu takes
            // keys once the screen is clear.
            if (t >= 20) {
                sys.sceneTimer = 0;
                archiveState = ARCHIVE_MENU;
            }
            break;
        case ARCHIVE_MENU:
            if (sys.IsPressed(KEY_UP)) {
                archiveMenuCursor = archiveMenuCursor <= 0 ? 3 : archiveMenuCursor - 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DOWN)) {
                archiveMenuCursor = archiveMenuCursor >= 3 ? 0 : archiveMenuCursor + 1;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_DECIDE) && archiveMenuCursor != 3) {
                // Without a victory the encyclopedia stays shut. The break leaves the switch
                // before the state and the timer are touched, so the menu goes on as it was.
                if (archiveMenuCursor == 0 && party->victories == 0) {
                    sys.PlaySe(sys.seError);
                    break;
                }
                // The view's state is computed from the menu row: rows 0, 1 and 2 give 10, 20 and
                // 30. The enum values of the encyclopedia and the two grids have to keep to this
                // order and spacing.
                archiveState = 10 * (archiveMenuCursor + 1);
                // The grids take their opening animation from this counter, so it has to start at
                // 0 on each entry.
                archiveFrames = 0;
                sys.sceneTimer = 0;
                sys.PlaySe(sys.seDecide);
                if (archiveMenuCursor == 0) {
                    // The list has to be built first, because ShowEncyclopediaEntry checks the
                    // cursor against encyclopediaLast and reads the enemy id from the list.
                    BuildEncyclopedia();
                    archiveCursor = 0;
                    ShowEncyclopediaEntry();
                }
            } else if (sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL)) {
                // The decide key leads here only on row 3, as the branch above takes rows 0 to 2.
                // The cancel key leaves from whichever row is chosen.
                archiveState = ARCHIVE_LEAVE;
                sys.sceneTimer = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        case ARCHIVE_LEAVE:
            // The closing fade value, 15 * t, is at 300 after 20 ticks, which is where the opening
            // fade starts. The last 10 ticks hold the covered screen before the square takes over.
            if (t >= 30) {
                sys.sceneTimer = 0;
                facility = TOWN_SQUARE;
                facilityFrames = 0;
                // Left ready for the next visit, which then begins with the opening fade and the
                // cursor on the top row.
                archiveState = ARCHIVE_ENTER;
                archiveMenuCursor = 0;
                RestoreSquarePictures();
                DeleteImage(hostPortrait);
                // DrawArchiveMenu takes -1 as no portrait, so the deleted handle is not drawn
                // again.
                hostPortrait = -1;
            }
            break;
        case ARCHIVE_ENCYCLOPEDIA: {
            // An empty list has -1 as its last index. Raising it to 0 keeps the wraps and clamps
            // below from setting the cursor to -1.
            const int last = std::max(encyclopediaLast, 0);
            bool moved = true;
            // Up and down wrap around, while left and right stop at the ends. The jump of 23 is
            // the most rows DrawEncyclopedia shows at once (11 above, the chosen one, 11 below).
            // With a last index of 30, right from 10 gives min(33, 30) = 30.
            if (sys.IsPressed(KEY_UP))
                archiveCursor = archiveCursor <= 0 ? last : archiveCursor - 1;
            else if (sys.IsPressed(KEY_DOWN))
                archiveCursor = archiveCursor >= last ? 0 : archiveCursor + 1;
            else if (sys.IsPressed(KEY_RIGHT))
                archiveCursor = std::min(archiveCursor + 23, last);
            else if (sys.IsPressed(KEY_LEFT))
                archiveCursor = std::max(archiveCursor - 23, 0);
            else
                moved = false;
            // The enemy is spawned again only after a direction key; on other frames the unit
            // already in slot 12 is drawn.
            if (moved) {
                ShowEncyclopediaEntry();
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                sys.sceneTimer = 0;
                // The grids use this same field as their column, 0 to 12, so an encyclopedia index
                // such as 40 must not be left in it.
                archiveCursor = 0;
                archiveState = ARCHIVE_MENU;
                ClearArchiveSlot(12);
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        case ARCHIVE_ACHIEVEMENTS:
        case ARCHIVE_EXTRA_ACHIEVEMENTS: {
            const bool extra = archiveState == ARCHIVE_EXTRA_ACHIEVEMENTS;
            // Rows count from 0: the extra grid has 4 rows of 13 cells, the main one 8.
            const int lastRow = extra ? 3 : 7;
            archiveFrames += 1;
            bool moved = true;
            // Each axis wraps on its own: right from column 12 goes back to column 0 of the same
            // row, and not to the next row.
            if (sys.IsPressed(KEY_UP))
                archiveRow = archiveRow <= 0 ? lastRow : archiveRow - 1;
            else if (sys.IsPressed(KEY_DOWN))
                archiveRow = archiveRow >= lastRow ? 0 : archiveRow + 1;
            else if (sys.IsPressed(KEY_RIGHT))
                archiveCursor = archiveCursor >= 12 ? 0 : archiveCursor + 1;
            else if (sys.IsPressed(KEY_LEFT))
                archiveCursor = archiveCursor <= 0 ? 12 : archiveCursor - 1;
            else
                moved = false;
            if (moved) {
                // Both grids share the achievement arrays. The main grid covers ids 0 to 103 and
                // the extra one 110 to 161; extra row 2, column 5 is 110 + 26 + 5 = 141.
                const int id = (extra ? 110 : 0) + 13 * archiveRow + archiveCursor;
                // Moving the cursor onto a cell counts as having seen it, which takes away its new
                // mark in the grid.
                if (party->achievementNew[id] == 1) party->achievementNew[id] = 0;
                sys.PlaySe(sys.seSelect);
            } else if (sys.IsPressed(KEY_CANCEL)) {
                archiveState = ARCHIVE_MENU;
                archiveFrames = 0;
                sys.sceneTimer = 0;
                archiveRow = 0;
                archiveCursor = 0;
                sys.PlaySe(sys.seCancel);
            }
            break;
        }
        default: break;
    }
}

// Draws the menu with its backdrop and status bar. The encyclopedia and the grids call it too and
// then darken it as their background. A portrait of -1 leaves the figure out.
void CTown::DrawArchiveMenu(int panorama, bool gradeAccessory, int portrait) {
    CSystem& sys = *system;
    const int n = facilityFrames;
    const unsigned int white = MakeColour(255, 255, 255);
    DrawFacilityBackdrop(panorama, true, 65);
    if (portrait != -1) {
        SetBlendMode(BLEND_ALPHA, 8 * n);
        // At zero brightness the portrait comes out as a black shape. It is drawn first, so the
        // figure itself lies over its shadow.
        SetDrawBrightness(0, 0, 0);
        // Shadow and figure slide in from the left and both stop at frame 30: 3 * 30 - 78 = 12 for
        // the shadow, 2 * 30 - 60 = 0 for the figure.
        DrawImage(sys.Min(12, 3 * n - 78), 6, portrait, 1);
        SetDrawBrightness(255, 255, 255);
        DrawImage(sys.Min(0, 2 * n - 60), 0, portrait, 1);
        SetBlendMode(BLEND_NONE, 0);
    }
    for (int i = 0; i < 4; ++i) {
        // The chosen row sticks out 24 pixels further, and its label moves along because it is
        // placed relative to x.
        const int x = i == archiveMenuCursor ? -40 : -64;
        const int y = 70 + 22 * i;
        DrawImage(x, y, sys.choiceBarL[5], 1);
        if (i == archiveMenuCursor) {
            // The same bar added over itself brightens the chosen row without a picture of its
            // own.
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(x, y, sys.choiceBarL[5], 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        DrawFormattedText(x + 120, y + 2, white, sys.font16, "%s", kArchiveLabels[i]);
    }
    DrawFacilityAccessories(0, 150, 255, gradeAccessory);
    party->DrawFrontRowStatusBar(0, 150, 255);
}

// Draws the list on the left and the enemy's sheet on the right. Slot 12 holds the chosen enemy
// for as long as it is chosen, while slot 13 is filled and emptied within this call for each other
// visible name.
void CTown::DrawEncyclopedia() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    const int c = archiveCursor;
    const unsigned int white = MakeColour(255, 255, 255);
    CBattle* battle = Battle();
    DrawArchiveMenu(5, true, -1);
    FillScreen(BLEND_ALPHA, sys.Min(240, 40 * t), MakeColour(0, 0, 0));
    const CUnit* shown = battle != nullptr ? battle->units[12] : nullptr;
    if (encyclopediaLast >= 0) {
        // The chosen entry stays at y = 300 and the list moves past it. With the cursor at 3 and a
        // last index of 40, r runs from -3 to 11, which shows entries 0 to 14.
        for (int r = -sys.Min(c, 11); r <= sys.Min(11, encyclopediaLast - c); ++r) {
            const int y = 300 + 22 * r;
            DrawImage(24, y, sys.choiceBarL[5], 1);
            if (r == 0) {
                DrawImage(24, y, sys.choiceBarL[4], 1);
                if (shown != nullptr) DrawFormattedText(32, y + 2, white, sys.font16, "%s", shown->name);
                continue;
            }
            if (battle == nullptr) continue;
            // The list stores only ids, so a unit is spawned just to read its name. It needs a
            // slot other than 12, since shown points to the unit there and is read again below.
            battle->SpawnEnemy(13, encyclopedia[c + r].enemyId, 0);
            if (battle->units[13] != nullptr)
                DrawFormattedText(32, y + 2, MakeColour(150, 150, 150), sys.font16, "%s",
                                  battle->units[13]->name);
            // Clear the slot only after the text is drawn, as the name is read from the unit.
            ClearArchiveSlot(13);
        }
    }
    if (shown != nullptr) {
        DrawImage(323, 0, boardPictures[6], 1);
        // Two flattened rings turn in opposite directions under the enemy; both are about a third
        // as high as they are wide. They are drawn before the enemy so that it stands over them.
        sys.DrawImageByMatrix(565, 270, 1.0, 0.33, t * kTenthDegree * 4, smallCirclePicture, 0);
        SetBlendMode(BLEND_ADD, 128);
        sys.DrawImageByMatrix(565, 276, 1.2, 0.4, -t * kTenthDegree * 4, smallCirclePicture, 0);
        SetBlendMode(BLEND_ALPHA, sys.Min(255, 40 * t));
        DrawImageRotated(565, 270, 1.0, 0.0, shown->picture, 1);
        DrawImage(326, 0, boardPictures[7], 1);
        SetBlendMode(BLEND_NONE, 0);
        int w = GetFormattedTextWidth("Lv%d　%s", shown->level, shown->name);
        // Right-aligned by hand: the text starts its measured width left of 780, and 2 pixels
        // further left for each digit of the level, so 4 for level 25.
        DrawFormattedText(780 - w - 2 * sys.CountDigits(shown->level), 50, white, sys.font16, "Lv%d　%s",
                          shown->level, shown->name);
        const long long hp = shown->stats[0];
        w = GetFormattedTextWidth("HP %lld", hp);
        DrawFormattedText(770 - w - 2 * sys.CountDigits(hp), 80, white, sys.font16, "HP %lld", hp);
        for (int j = 0; j < 13; ++j) {
            // Kinds the enemy does not belong to stay visible but dimmed. They stand seven to a
            // row: j = 9 is third in the second row, at x = 522, y = 377.
            if (shown->raceFlags[j] == 0) SetDrawBrightness(100, 100, 100);
            DrawImage(426 + 48 * (j % 7), 358 + 19 * (j / 7), kindNamePictures[j], 1);
            SetDrawBrightness(255, 255, 255);
        }
        // One pass fills two blocks of four columns by two rows. For j = 5 it grades stats[15] at
        // (550, 434) and stats[24] at (550, 488).
        for (int j = 0; j < 8; ++j) {
            const Mark a = GradeOf(shown->stats[10 + j], false);
            DrawFormattedText(466 + 84 * (j % 4), 410 + 24 * (j / 4), MakeColour(a.r, a.g, a.b), sys.font16,
                              "%s", a.text);
            const Mark r = GradeOf(shown->stats[19 + j], true);
            DrawFormattedText(466 + 84 * (j % 4), 464 + 24 * (j / 4), MakeColour(r.r, r.g, r.b), sys.font16,
                              "%s", r.text);
        }
        for (int j = 0; j < 8; ++j) {
            const DropEntry& d = shown->dropList[j];
            // An empty drop leaves a gap, because each position comes from j and the others do not
            // move up.
            if (d.itemId == 0) continue;
            // An id without a name in the table still gets its line, with an empty name in front
            // of the rate.
            const char* name = "";
            if (sys.equipList != nullptr && d.itemId > 0 && d.itemId < ITEM_ID_COUNT &&
                sys.equipList->names[d.itemId] != nullptr)
                name = sys.equipList->names[d.itemId];
            // The rate is in hundredths of a percent and is cut, not rounded, to one decimal: 1239
            // gives 12 and 39 / 10 = 3, so 12.3. The percent sign is the full-width character,
            // which the format does not read as a conversion.
            DrawFormattedText(344 + 240 * (j / 4), 524 + 17 * (j % 4), white, sys.font16, "%s…%d.%d％", name,
                              d.rate / 100, d.rate % 100 / 10);
        }
    }
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    if (encyclopediaLast >= 0) {
        const int w = GetFormattedTextWidth("図鑑敵総数 %d", encyclopediaLast + 1);
        DrawFormattedText(780 - w, 12, white, sys.font16, "図鑑敵総数 %d", encyclopediaLast + 1);
    }
    DrawFormattedText(12, 12, white, sys.font16, "%s", kArchiveCaptions[0]);
}

// A grid cell's number (the id counted from 1 in its list) at the cell
// centred at (x, y), moved by (dx, dy): small digits on a hidden cell,
// medium ones on the others.
void CTown::DrawCellNumber(int id, int x, int y, int state, int dx, int dy) {
    // Each list starts again at 1: id 0 and id 110 both show 1, and id 141 shows 32.
    const int shown = id >= 110 ? id - 109 : id + 1;
    if (state == ACHIEVEMENT_HIDDEN)
        system->DrawNumber(shown, x - 20 + dx, y + dy, 1, 0);
    else
        system->DrawNumber(shown, x - 30 + dx, y + dy, 3, 0);
}

void CTown::DrawAchievementGrid(bool extra) {
    CSystem& sys = *system;
    const int g = archiveFrames;
    const int t = sys.sceneTimer;
    // A running frame count taken from the play time, so the background circles do not jump back
    // when the scene timer is reset.
    const int spin = 60 * sys.playSeconds + sys.frameInSecond;
    const CCharacter* host = party->characters[4];
    DrawArchiveMenu(1, false, host != nullptr ? host->portraitLarge : -1);
    FillScreen(BLEND_ALPHA, 210, MakeColour(0, 0, 0));
    SetDrawBrightness(150, 200, 255);
    SetBlendMode(BLEND_ADD, 250);
    DrawImageRotated(700, 500, 2.0, spin * kTenthDegree * 3, largeCirclePicture, 1);
    SetBlendMode(BLEND_ADD, 150);
    DrawImageRotated(700, 500, 1.0, -spin * kTenthDegree * 9, largeCirclePicture, 1);
    ResetDrawState();
    SetBlendMode(t < 10 ? BLEND_ALPHA : BLEND_NONE, 50 * t);
    DrawImage(0, extra ? 150 : 48, extra ? boardPictures[8] : boardPictures[0], 1);
    SetBlendMode(BLEND_NONE, 0);

    const int rows = extra ? 4 : 8;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 13; ++c) {
            const int id = (extra ? 110 : 0) + 13 * r + c;
            const int x = 72 + 54 * c;
            const int y = (extra ? 184 : 78) + 53 * r;
            int a = party->achievementState[id];
            // The state picks a board picture and an entry of two three-element tables, so a value
            // outside 0 to 2 has to be replaced before it is used as an index.
            if (a < 0 || a > 2) a = 0;
            // The last cells of each grid get a tint of their own: in the extra grid from id 154
            // (row 3, column 5), in the main one from id 93 (row 7, column 2).
            if (extra)
                SetDrawBrightness(id >= 154 ? 128 : 255, id >= 154 ? 64 : 160, id >= 154 ? 200 : 255);
            else if (id >= 93)
                SetDrawBrightness(128, 128, 255);
            // For the first seven frames the cells grow and turn into place. At g = 6 the scale is
            // 0.996 and the angle 0, so the fixed values from g = 7 follow without a visible jump.
            sys.DrawImageRotatedShaken(x, y, g < 7 ? 0.166 * g : 1.0, g < 7 ? 0.2 * g - 1.2 : 0.0,
                                       boardPictures[1 + a], 1, 0, 0);
            SetDrawBrightness(255, 255, 255);
            if (party->achievementNew[id] == 1) {
                SetBlendMode(BLEND_ALPHA, g < 7 ? 32 * g : 255);
                DrawImage(x + 4, y - 30, boardPictures[5], 1);
                SetBlendMode(BLEND_NONE, 0);
            }
            // Opacity of the digits by state. At g = 6 the steps have reached 96, 132 and 192;
            // from g = 7 the final values apply.
            static const int kStep[3] = {16, 22, 32};
            static const int kFinal[3] = {128, 180, 255};
            SetBlendMode(BLEND_ALPHA, g < 7 ? kStep[a] * g : kFinal[a]);
            if (a != ACHIEVEMENT_DONE) SetDrawBrightness(0, 0, 0);
            DrawCellNumber(id, x, y, a, 0, 0);
            ResetDrawState();
        }
    }
    // The ring's light pulses over 100 frames. In the first 50 red climbs from 100 to 247 and
    // green from 150 to 248; in the next 50 they fall from 250 to 103 and 152. Blue stays at 255.
    const int k = g % 50;
    int light[3] = {250 - 3 * k, 250 - 2 * k, 255};
    if ((g / 50) % 2 == 0) light[0] = 100 + 3 * k, light[1] = 150 + 2 * k;
    // The same origin and spacing as in the cell loop above; change them together, or the ring
    // leaves its cell.
    const int cx = 72 + 54 * archiveCursor, cy = (extra ? 184 : 78) + 53 * archiveRow;
    SetDrawBrightness(light[0], light[1], light[2]);
    SetBlendMode(BLEND_ADD, 255);
    sys.DrawImageRotatedShaken(cx, cy, g < 7 ? 0.166 * g / 4 : 0.25, g < 7 ? 0.2 * g - 1.2 : 0.04 * (g - 7),
                               smallCirclePicture, 1, 0, 0);
    ResetDrawState();
    const int id = (extra ? 110 : 0) + 13 * archiveRow + archiveCursor;
    {
        // The chosen cell's number once more over the ring, which would
        // otherwise light the strokes it crosses, whole and opaque, in an
        // edge of its own so that it reads on every cell: black in a halo of
        // the ring's light (added, two pixels wide, as the medium digits' own
        // dark edge covers the first, but for the second below them, where
        // they end on the cell's rim), or white (an achieved cell) in black.
        int a = party->achievementState[id];
        if (a < 0 || a > 2) a = 0;
        const bool done = a == ACHIEVEMENT_DONE;
        const int fade = g < 7 ? 32 * g : 255;
        if (done) {
            SetBlendMode(BLEND_ALPHA, fade);
            SetDrawBrightness(0, 0, 0);
        } else {
            SetBlendMode(BLEND_ADD, fade);
            SetDrawBrightness(light[0], light[1], light[2]);
        }
        // dx and dy step by d, so they take the values -d, 0 and d. An achieved cell gets 8 copies
        // around the number; the others get 8 at distance 1 and 5 at distance 2, where the lower
        // row is left out.
        for (int d = 1; d <= (done ? 1 : 2); ++d)
            for (int dy = -d; dy <= d; dy += d)
                for (int dx = -d; dx <= d; dx += d)
                    if ((dx != 0 || dy != 0) && dy < 2) DrawCellNumber(id, cx, cy, a, dx, dy);
        SetBlendMode(BLEND_ALPHA, fade);
        SetDrawBrightness(done ? 255 : 0, done ? 255 : 0, done ? 255 : 0);
        DrawCellNumber(id, cx, cy, a, 0, 0);
        ResetDrawState();
    }
    DrawImage(0, 492, boardPictures[4], 1);
    const int a = party->achievementState[id];
    if (a == ACHIEVEMENT_HIDDEN) {
        DrawFormattedText(10, 496, MakeColour(128, 128, 128), sys.font16, "%s", "？？？？？？？？");
    } else {
        // An achievement that is open but not done shows its real title at half brightness.
        if (a == ACHIEVEMENT_OPEN) SetDrawBrightness(128, 128, 128);
        if (extra)
            DrawExtraAchievementTitle(10, 496, id);
        else
            DrawAchievementTitle(10, 496, id);
        SetDrawBrightness(255, 255, 255);
    }
    sys.DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
    if (extra)
        DrawExtraAchievementText(20, 514, id, a);
    else
        DrawAchievementText(20, 514, id, a);
    DrawFormattedText(12, 12, MakeColour(255, 255, 255), sys.font16, "%s",
                      extra ? "追加実績詳細の閲覧" : "実績詳細の閲覧");
}

void CTown::DrawArchive() {
    switch (archiveState) {
        case ARCHIVE_ENTER:
        case ARCHIVE_MENU:
        case ARCHIVE_LEAVE: {
            DrawArchiveMenu(5, true, hostPortrait);
            system->DrawImageShaken(0, 0, upperAccessoryPicture, 1, 1);
            // The row is clamped because it indexes the four captions.
            DrawFormattedText(12, 12, MakeColour(255, 255, 255), system->font16, "%s",
                              kArchiveCaptions[std::clamp(archiveMenuCursor, 0, 3)]);
            const int t = system->sceneTimer;
            if (archiveState == ARCHIVE_ENTER) DrawFadeBox(300 - 15 * t);
            if (archiveState == ARCHIVE_LEAVE) DrawFadeBox(15 * t);
            break;
        }
        case ARCHIVE_ENCYCLOPEDIA: DrawEncyclopedia(); break;
        case ARCHIVE_ACHIEVEMENTS: DrawAchievementGrid(false); break;
        case ARCHIVE_EXTRA_ACHIEVEMENTS: DrawAchievementGrid(true); break;
        default: break;
    }
    // Whichever view was drawn, later drawing starts from the default state.
    ResetDrawState();
}
