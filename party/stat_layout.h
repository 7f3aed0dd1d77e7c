// Where the statistic and resistance blocks put their bars and values, and
// the labels that name them. The party's drawing and the content generator
// (which paints the label pictures laid over the bars) both read this table,
// so a label always sits on the bar of its own value.
#pragma once

namespace stat_layout {

// The label picture of a block is drawn at the block's origin plus this.
constexpr int ICON_X = 4;
constexpr int ICON_Y = -4;
// The bars: the S and M choice bars, both 21 pixels high.
constexpr int BAR_S_WIDTH = 86;
constexpr int BAR_M_WIDTH = 171;
constexpr int BAR_HEIGHT = 21;

// A label's ink ends this far right of its bar's left end at the most (two
// glyphs of 13 px painted from 6 px in); a value keeps right of it.
constexpr int LABEL_END = 34;

struct StatCell {
    int entry;         // index into the character's statistics
    int large;         // 1: the M bar, 0: the S bar
    int barX, barY;    // relative to the block's origin
    int valueX, valueY;  // the value's right end
    int arrowX;
    const char* label;  // UTF-8; the generator paints it, the game never reads it
};

// The nine main statistics, staggered by 8 pixels a row.
inline constexpr StatCell kMainCells[9] = {
    {0, 1, 0, 0, 150, 2, 155, "HP"},       {1, 0, 173, 0, 238, 2, 243, "MP"},
    {2, 0, 259, 0, 324, 2, 329, "TP"},     {3, 1, 8, 22, 158, 24, 163, "攻撃"},
    {4, 1, 181, 22, 331, 24, 336, "防御"}, {5, 1, 16, 44, 166, 46, 171, "魔力"},
    {6, 1, 189, 44, 339, 46, 344, "精神"}, {7, 1, 24, 66, 174, 68, 179, "敏捷"},
    {8, 1, 197, 66, 347, 68, 352, "回避"},
};

// The sixteen resistances: row i of eight holds the element entry 10 + i on
// its left and the ailment entry 19 + i on its right, 180 pixels further.
constexpr StatCell ResistCell(int k) {
    const char* const labels[16] = {"炎", "冷", "風", "然", "魔", "霊", "冥", "物",
                                    "毒", "痺", "重", "衝", "恐", "黙", "死", "低下"};
    int i = k % 8;
    int cx = 8 * (i / 2) + 86 * (i % 2) + (k >= 8 ? 180 : 0);
    int cy = 22 * (i / 2);
    return StatCell{k < 8 ? 10 + i : 19 + i, 0, cx, cy, cx + 65, cy + 2, cx + 70, labels[k]};
}
constexpr int RESIST_CELL_COUNT = 16;

}  // namespace stat_layout
