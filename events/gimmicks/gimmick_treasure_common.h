// Helpers shared by the corridor treasure events and the locked chest.
#pragma once

class CDungeon;

// Strength of the white flash of a treasure draw on a step frame: rising
// 8 a frame to frame 59, then falling from 480 (the blend clamps it).
int TreasureFlashStrength(int frame);
// Whether the current charms and bonus charms together hold n.
bool CanPayCharms(const CDungeon& dungeon, int n);
// Pays n charms: from the charms first, the shortfall from the bonus charms.
void PayCharms(CDungeon& dungeon, int n);
