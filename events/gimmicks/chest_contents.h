// What each treasure chest of the tree and the basement floors holds, keyed
// by the chest's flag (100 x floor + slot 60-99).
#pragma once

struct ChestContent {
    int flag;
    int itemId;  // 0: money
    int count;   // pieces, or the amount of money
};

// The row of a chest flag; {0, 0} in itemId and count when it has none.
ChestContent FindChestContent(int flag);
// Every row, ascending by flag.
int ChestContentCount();
const ChestContent& ChestContentAt(int index);
