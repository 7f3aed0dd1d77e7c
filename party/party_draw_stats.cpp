// The party's roster cards and rows, the statistic blocks, the equipment
// lines and the pages of the item stock.
#include <cstdint>
#include <cstdio>

#include "app/system.h"
#include "party/party.h"
#include "party/stat_layout.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

// Paints the party's screens straight onto the current draw target from the character, roster and
// item tables. The roster grids first rebuild rosterList from the joined flags, then hand each
// entry to a card or row painter, where 0 means an empty place and -1 means nothing at all. The
// statistic blocks take their positions from the stat_layout cells and share one routine that
// prints a value, alone or against a second character's. Brightness and blend mode are global draw
// state, so code that tints or blends sets them back to full white or BLEND_NONE before the next
// picture is drawn.
const unsigned int kWhite = 0xFFFFFFu;
// The room of an item's count on its bar: from 300 px in to 4 px short of
// the bar's end, where its rounded corner starts.
constexpr int kItemCountWidth = 40;

// The town's level-up hall state, where the town object carries one.
template <typename T>
int HallStateOf(const T* town) {
    if (town == nullptr) return 0;
    // The test depends on T, so a town type without this member still compiles and gives 0.
    // Outside a template the same expression would be a compile error.
    if constexpr (requires { town->hallState; })
        return town->hallState;
    else
        return 0;
}

// Bar pictures are indexed with the result, so anything outside 0 to 8 falls back to variant 0: 8
// stays 8, while 9 and -1 become 0.
int BarVariant(int b) { return b < 0 || b > 8 ? 0 : b; }

using stat_layout::kMainCells;
using stat_layout::ResistCell;
using stat_layout::StatCell;

// One value of a statistic block: plain, or compared with w; right-aligned
// at x, in smaller digits where it would reach its label (which ends at
// labelEnd).
void DrawStatValue(CParty* party, int64_t v, const int64_t* w, int x, int y, int arrowX, int cellTop, int labelEnd) {
    CSystem* system = party->system;
    if (w == nullptr) {
        system->DrawNumberFitting(v, x, y, 1, 1, labelEnd);
        return;
    }
    // The tint multiplies the digit picture's channels: white when equal, blue when v is higher,
    // red when it is lower. It stays set for the additive pass below and must be back at white
    // before the arrows are drawn.
    if (v == *w)
        SetDrawBrightness(255, 255, 255);
    else if (v > *w)
        SetDrawBrightness(0, 200, 255);
    else
        SetDrawBrightness(255, 100, 100);
    system->DrawNumberFitting(v, x, y, 1, 1, labelEnd);
    SetBlendMode(BLEND_ADD, 255);
    // A higher value is drawn a second time in ADD over its own digits, which makes it glow; equal
    // and lower values get the single plain pass.
    if (v > *w) system->DrawNumberFitting(v, x, y, 1, 1, labelEnd);
    SetBlendMode(BLEND_NONE, 255);
    SetDrawBrightness(255, 255, 255);
    // k runs 0, 1, 2 and changes every ten frames, so the arrow creeps in its own direction. At
    // frame 47, 47 % 30 = 17 gives k = 1: the up arrow stands at cellTop + 3, the down arrow at
    // cellTop + 2.
    int k = (system->frameInSecond % 30) / 10;
    if (v > *w) DrawImage(arrowX, cellTop + 4 - k, party->miniUpImage, 1);
    if (v < *w) DrawImage(arrowX, cellTop + 1 + k, party->miniDownImage, 1);
}

void DrawMainBlock(CParty* party, int n, int other, bool compare, int x, int y, int b) {
    CSystem* system = party->system;
    b = BarVariant(b);
    // Record 0 never has values shown. A comparison also needs n to have joined, while the plain
    // block shows any valid record. Without values the bars and the label picture are still drawn,
    // at half brightness.
    bool values = compare ? (n > 0 && n < CHARACTER_RECORD_COUNT && party->joined[n] == 1)
                          : (n > 0 && n < CHARACTER_RECORD_COUNT);
    if (compare && (other < 0 || other >= CHARACTER_RECORD_COUNT)) values = false;
    if (!values) SetDrawBrightness(128, 128, 128);
    // The bars, the label picture and the numbers go down in three layers. Drawing a cell's value
    // together with its bar would let the label picture, which spans the whole block, cover it.
    for (const StatCell& cell : kMainCells) {
        int bar = cell.large ? system->choiceBarM[b] : system->choiceBarS[b];
        DrawImage(x + cell.barX, y + cell.barY, bar, 1);
    }
    DrawImage(x + stat_layout::ICON_X, y + stat_layout::ICON_Y, party->statusIconImage, 1);
    SetDrawBrightness(255, 255, 255);
    if (!values) return;
    const CCharacter* c = party->characters[n];
    for (const StatCell& cell : kMainCells) {
        const int64_t* w = compare ? &party->characters[other]->statEffective[cell.entry] : nullptr;
        // The label end travels with the bar: MP has its bar at 173, so its label ends at 207 and
        // its digits have 31 px up to 238, while HP has 116 px.
        DrawStatValue(party, c->statEffective[cell.entry], w, x + cell.valueX, y + cell.valueY,
                      x + cell.arrowX, y + cell.barY, x + cell.barX + stat_layout::LABEL_END);
    }
}

void DrawResistBlock(CParty* party, int n, int other, bool compare, int x, int y, int b) {
    CSystem* system = party->system;
    b = BarVariant(b);
    bool values = compare ? (n > 0 && n < CHARACTER_RECORD_COUNT && party->joined[n] == 1)
                          : (n > 0 && n < CHARACTER_RECORD_COUNT);
    if (compare && (other < 0 || other >= CHARACTER_RECORD_COUNT)) values = false;
    if (!values) SetDrawBrightness(128, 128, 128);
    for (int k = 0; k < stat_layout::RESIST_CELL_COUNT; ++k) {
        // Cells are computed rather than read from a table. For k = 11, i is 3, so the bar lies at
        // 8 + 86 + 180 = 274 across and 22 down and shows entry 22; entry 18 belongs to no cell.
        const StatCell cell = ResistCell(k);
        DrawImage(x + cell.barX, y + cell.barY, system->choiceBarS[b], 1);
    }
    DrawImage(x + stat_layout::ICON_X, y + stat_layout::ICON_Y, party->resistIconImage, 1);
    SetDrawBrightness(255, 255, 255);
    if (!values) return;
    const CCharacter* c = party->characters[n];
    // A null o makes DrawStatValue print plain values, without tint or arrow.
    const CCharacter* o = compare ? party->characters[other] : nullptr;
    for (int k = 0; k < stat_layout::RESIST_CELL_COUNT; ++k) {
        const StatCell cell = ResistCell(k);
        DrawStatValue(party, c->statEffective[cell.entry], o ? &o->statEffective[cell.entry] : nullptr,
                      x + cell.valueX, y + cell.valueY, x + cell.arrowX, y + cell.barY,
                      x + cell.barX + stat_layout::LABEL_END);
    }
}

// The id indexes the name and upgrade tables unchecked, so callers must first make sure that it
// lies within 0 to ITEM_ID_COUNT - 1.
void DrawItemName(CParty* party, int id, int x, int y) {
    const char* name = party->equipList != nullptr ? party->equipList->names[id] : nullptr;
    if (name == nullptr) name = "";
    if (CEquipList::upgradeLevel[id] != 0)
        DrawFormattedText(x, y, kWhite, party->system->font16, "%s+%d", name,
                          CEquipList::upgradeLevel[id]);
    else
        DrawFormattedText(x, y, kWhite, party->system->font16, "%s", name);
}

}  // namespace

// ------------------------------------------------------------ roster pages

void CParty::BuildRosterList() {
    // A character keeps the fixed position id - 1, so gaps are not closed up. With 1, 2 and 5
    // joined the list reads 1, 2, 0, 0, 5 and then -1 to the end, rosterCount is 3 and rosterLast
    // is 4. With nobody joined, entry 0 stays 0 and the rest are -1.
    rosterCount = 0;
    rosterLast = 0;
    for (int i = 0; i < 60; ++i) rosterList[i] = 0;
    for (int i = 0; i < 60; ++i) {
        if (joined[i + 1] == 1) {
            rosterList[i] = i + 1;
            rosterCount += 1;
            rosterLast = i;
        }
    }
    for (int j = 0; j < 60; ++j)
        if (j > rosterLast) rosterList[j] = -1;
}

namespace {

// A card's small portrait, standing on the card's lower edge at its right.
void DrawCardPortrait(int x, int y, int portrait) {
    int w = 0;
    int h = 0;
    GetImageSize(portrait, &w, &h);
    // Anchored by its bottom right corner at (x + 320, y + 54): a portrait 96 wide and 64 high
    // starts at x + 224 and y - 10, rising above the card's top edge.
    DrawImage(x + 320 - w, y + 54 - h, portrait, 1);
}

}  // namespace

// The card is added onto what is already on the target, glow setting the strength. The portrait is
// then painted again in the plain mode so that it does not stay brightened. The caller's blend
// mode is not restored; BLEND_NONE is left set.
void CParty::DrawChosenCharacterCard(int x, int y, int n, int frame, int type, int kind, int glow) {
    SetBlendMode(BLEND_ADD, glow);
    DrawCharacterCard(x, y, n, frame, type, kind);
    SetBlendMode(BLEND_NONE, 0);
    if (n > 0 && n < CHARACTER_RECORD_COUNT) DrawCardPortrait(x, y, characters[n]->portraitSmall);
}

void CParty::DrawCharacterCard(int x, int y, int n, int frame, int type, int kind) {
    if (n == -1) return;
    // A frame outside 0 to 3 becomes handle -1, which DrawImage refuses without drawing; the
    // portrait and the texts still appear.
    int frameImage = frame >= 0 && frame < 4 ? cardFrameImages[frame] : -1;
    if (n <= 0 || n >= CHARACTER_RECORD_COUNT) {
        if (n != 0) return;
        SetDrawBrightness(180, 180, 180);
        DrawImage(x, y, frameImage, 1);
        SetDrawBrightness(255, 255, 255);
        return;
    }
    CCharacter* c = characters[n];
    // kind picks the condition a character must meet to look available: enough exp for its level,
    // a level above 1, or at least one stocked bonus. Only the frame is darkened, as brightness is
    // back at full before the portrait and the texts.
    bool dim = (kind == 1 && c->exp < ExpForLevel(c->level, c->expRate)) ||
               (kind == 2 && c->level <= 1) || (kind == 3 && c->levelBonusStock < 1);
    if (dim) SetDrawBrightness(100, 100, 100);
    DrawImage(x, y, frameImage, 1);
    SetDrawBrightness(255, 255, 255);
    DrawCardPortrait(x, y, c->portraitSmall);
    DrawFormattedText(x + 10, y + 12, kWhite, system->font16, "%s", c->fullName);
    if (type != 3) {
        DrawImage(x + 160, y + 32, miniLvImage, 1);
        system->DrawNumber(c->level, x + 179, y + 26, 3, 0);
    }
    switch (type) {
        case 1:
            DrawImage(x + 16, y + 32, miniExpImage, 1);
            system->DrawNumber(c->exp, x + 58, y + 36, 1, 0);
            break;
        case 2:
            DrawImage(x + 16, y + 32, miniBonusImage, 1);
            // The sign is drawn as text and the digits from the absolute value 8 px further right:
            // -3 puts "-" at x + 78 and 3 at x + 86.
            if (c->levelBonusStock < 0) {
                DrawFormattedText(x + 78, y + 36, kWhite, system->font16, "-");
                system->DrawNumber(system->Abs(c->levelBonusStock), x + 86, y + 36, 1, 0);
            } else {
                system->DrawNumber(c->levelBonusStock, x + 78, y + 36, 1, 0);
            }
            break;
        case 3:
            DrawFormattedText(x + 16, y + 36, MakeColour(255, 175, 0), system->font16, "%s",
                              n < 200 && classNames[n] ? classNames[n] : "");
            break;
        case 4:
            // Subclass 0 gets the grey "not learned" text. A negative one, one of 200 or more, or
            // one without a name prints an empty string instead of reaching outside classNames.
            if (c->subclass == 0)
                DrawFormattedText(x + 16, y + 36, MakeColour(100, 100, 100), system->font16,
                                  "サブクラス未修得");
            else
                DrawFormattedText(x + 16, y + 36, MakeColour(250, 120, 200), system->font16, "%s",
                                  c->subclass > 0 && c->subclass < 200 && classNames[c->subclass]
                                      ? classNames[c->subclass]
                                      : "");
            break;
        default: break;
    }
}

void CParty::DrawCharacterRow(int x, int y, int n, int /*extra*/, int mark) {
    if (n == -1) return;
    if (n <= 0 || n >= CHARACTER_RECORD_COUNT) {
        if (n != 0) return;
        SetDrawBrightness(180, 180, 180);
        DrawImage(x, y, halfCardImage, 1);
        SetDrawBrightness(255, 255, 255);
        return;
    }
    CCharacter* c = characters[n];
    DrawImage(x, y, halfCardImage, 1);
    DrawImage(x, y, c->portraitTiny, 1);
    // The full name where it ends before the level's label, else the short one.
    const int lvX = x + 340 - 16 * system->CountDigits(c->level);
    // The room shrinks by 16 px per level digit. At level 25 the label starts at x + 308, so a
    // full name up to 204 px wide fits and a wider one gives way to the short name.
    const bool full = x + 100 + GetFormattedTextWidth("%s", c->fullName) + 4 <= lvX;
    DrawFormattedText(x + 100, y + 12, kWhite, system->font16, "%s", full ? c->fullName : c->shortName);
    system->DrawNumber(c->level, x + 340, y + 2, 3, 1);
    DrawImage(lvX, y + 8, miniLvImage, 1);
    if (mark == 1) {
        for (int s = 0; s < 12; ++s) {
            // The search stops at the first match, so the overlay is blended once only.
            if (formation[s] == n) {
                DrawImage(x, y, halfCardJoinedImage, 1);
                break;
            }
        }
    }
}

void CParty::DrawRosterCards(int x, int y, int firstRow, int rows, int frame, int type, int kind) {
    BuildRosterList();
    // Cards are drawn from last to first. Rows are 60 px apart, so a portrait taller than that
    // reaches into the card above, which is drawn later and covers the overlap.
    for (int c = 2 * rows - 1; c >= 0; --c) {
        // Two entries make a row: with firstRow 3, c = 5 reads entry 11 and lands in the right
        // column, two rows down.
        int index = c + 2 * firstRow;
        int n = index >= 0 && index < 100 ? rosterList[index] : 0;
        DrawCharacterCard(x + (c % 2) * 340, y + (c / 2) * 60, n, frame, type, kind);
    }
}

void CParty::DrawRosterRows(int x, int y, int firstRow, int rows, int extra, int mark) {
    BuildRosterList();
    for (int c = 2 * rows - 1; c >= 0; --c) {
        int index = c + 2 * firstRow;
        int n = index >= 0 && index < 100 ? rosterList[index] : 0;
        DrawCharacterRow(x + (c % 2) * 384, y + (c / 2) * 33, n, extra, mark);
    }
}

// ------------------------------------------------------- statistic blocks

void CParty::DrawEquipmentSlots(int n, int x, int y) {
    bool shown = n > 0 && n < CHARACTER_RECORD_COUNT && joined[n] == 1;
    if (!shown) SetDrawBrightness(128, 128, 128);
    for (int j = 0; j < 4; ++j) {
        DrawImage(x + 8 * j, y + 22 * j, system->choiceBarL[0], 1);
        if (j == 0) {
            // Multiplying the first bar onto itself deepens its colour: an opaque channel of 200
            // becomes 200 * 200 / 255, about 157. This sets the top slot apart from the other
            // three.
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 255);
            DrawImage(x, y, system->choiceBarL[0], 1);
            SetBlendMode(BLEND_NONE, 0);
        }
    }
    SetDrawBrightness(255, 255, 255);
    if (!shown) return;
    const CCharacter* c = characters[n];
    for (int j = 0; j < 4; ++j) {
        int id = c->equipment[j];
        int tx = x + 8 * j + 10;
        int ty = y + 22 * j + 2;
        if (id <= 0 || id >= ITEM_ID_COUNT)
            DrawFormattedText(tx, ty, MakeColour(100, 100, 100), system->font16, "-未装備-");
        else
            DrawItemName(this, id, tx, ty);
    }
}

void CParty::DrawMainStats(int n, int x, int y, int b) { DrawMainBlock(this, n, 0, false, x, y, b); }

void CParty::DrawMainStatComparison(int n, int other, int x, int y, int b) {
    DrawMainBlock(this, n, other, true, x, y, b);
}

void CParty::DrawResistances(int n, int x, int y, int b) { DrawResistBlock(this, n, 0, false, x, y, b); }

void CParty::DrawResistanceComparison(int n, int other, int x, int y, int b) {
    DrawResistBlock(this, n, other, true, x, y, b);
}

void CParty::DrawItemListPage(int page, int x, int y) {
    int bar = HallStateOf(town) >= 40 ? system->choiceBarL[1] : system->choiceBarL[0];
    for (int i = 1; i <= 20; ++i) {
        // Ids start at 1 and run left to right, then down. On page 2, i = 5 is id 45, in the left
        // column 42 px down.
        int id = 20 * page + i;
        int cx = x + 344 * ((i - 1) % 2);
        int cy = y + 21 * ((i - 1) / 2);
        DrawImage(cx, cy, bar, 1);
        // The bar is already drawn, so a page reaching past the last id keeps its full grid with
        // empty bars.
        if (id < 0 || id >= ITEM_ID_COUNT) continue;
        if (CEquipList::everObtained[id] < 1) {
            DrawFormattedText(cx + 8, cy + 2, MakeColour(100, 100, 100), system->font16,
                              "？？？？？？？？");
            continue;
        }
        int owned = CEquipList::ownedCount[id];
        if (owned == 0) SetDrawBrightness(175, 175, 175);
        DrawItemName(this, id, cx + 8, cy + 2);
        if (owned > 0)
            SetDrawBrightness(128, 255, 225);
        else
            SetDrawBrightness(175, 175, 175);
        // The count keeps to the room left of the next column's bar, in
        // narrower glyphs once it is long.
        char count[16];
        // The sign takes two bytes in UTF-8 and a 32-bit int at most eleven characters, so with
        // the terminator 14 of the 16 bytes are used at most.
        std::snprintf(count, sizeof count, "×%d", owned);
        DrawFormattedText(cx + 300, cy + 2, kWhite, system->Font16Fitting(kItemCountWidth, count), "%s", count);
        SetDrawBrightness(255, 255, 255);
    }

    int number;
    // Pages fall into four groups, each numbered from 1: page 12 shows 3. Pages 24 and 39, and
    // those below 0 or above 48, return here with the grid drawn but no number or arrows.
    if (page >= 0 && page <= 9)
        number = page + 1;
    else if (page >= 10 && page <= 23)
        number = page - 9;
    else if (page >= 25 && page <= 38)
        number = page - 24;
    else if (page >= 40 && page <= 48)
        number = page - 39;
    else
        return;
    system->DrawNumber(number, x + 570, y - 64, 2, 1);
    // The total after the slash; a two-digit one ("/12") stands with the
    // slash 7 px further left, so that its last digit ends 2 px short of
    // ページ and its digits and the slash keep apart.
    const bool twoDigits = page >= 10 && page <= 23;
    DrawImageRotated(x + (twoDigits ? 598 : 605), y - 32, 1.2, 0.0, system->digitS[11], 1);
    // The order of these tests relies on the return above: once 10 to 23 is dealt with, page <= 38
    // can only mean 25 to 38, and the last branch 40 to 48.
    if (page <= 9) {
        DrawImageRotated(x + 616, y - 32, 1.3, 0.0, system->digitS[3], 1);
    } else if (twoDigits) {
        DrawImageRotated(x + 606, y - 32, 1.3, 0.0, system->digitS[1], 1);
        DrawImageRotated(x + 615, y - 32, 1.3, 0.0, system->digitS[2], 1);
    } else if (page <= 38) {
        DrawImageRotated(x + 616, y - 32, 1.3, 0.0, system->digitS[5], 1);
    } else {
        DrawImageRotated(x + 616, y - 32, 1.3, 0.0, system->digitS[9], 1);
    }
    DrawFormattedText(x + 622, y - 41, kWhite, system->font16, "ページ");
    // The arrows drift apart by one pixel every ten frames: at frame 47 they stand at x + 714 and
    // x - 24. The left one is the same triangle turned by half a turn.
    int sway = system->frameInSecond / 10;
    DrawImageRotated(x + 710 + sway, y + 100, 1.0, 0.0, system->triangle, 1);
    DrawImageRotated(x - 20 - sway, y + 100, 1.0, 3.1415922, system->triangle, 1);
}
