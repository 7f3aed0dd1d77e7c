// Script bodies that several classes of this set share: the element heads of
// floor 25 come back, stronger, as the heads of its second stage and as the
// element spirits of basement floor 41, each with its own numbers; the
// floor-28 crystal and its floor-30 return share their rotation. Each body is
// written once and each class passes its own.
#pragma once

#include "enemies/enemy_kit.h"

namespace bosses22_50 {

using namespace enemy_kit;

// 9420, 9430, 9441: on the turns of one parity (odd or even) an action on
// itself, otherwise 20016, 20017 or 20078 by the draw.
void GaleHead(CUnit& unit, bool onOddTurns, int selfSpell, int selfLevel);

// 9421, 9431, 9442: on every third turn 20132 at level 6, otherwise its table.
void ThirdTurnBlast(CUnit& unit, const Choice* table, int count);

// 9422, 9432, 9443: on odd turns 20227 on itself at selfLevel, otherwise
// blows and spells by the draw.
void GroundHead(CUnit& unit, int selfLevel);

// 9423, 9433, 9444: 20090 or 20174 by the draw.
void TwinStrikes(CUnit& unit);

// 9424, 9434, 9445: ten actions, one for each tenth of the draw.
void TenFoldHead(CUnit& unit);

// 9450 and 9451 with no stance: the rotation of aiMemory[52], which repeats
// every 15 rotation actions.
void CrystalRotation(CUnit& unit);

}  // namespace bosses22_50
