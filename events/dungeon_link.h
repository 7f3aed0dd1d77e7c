// The dungeon services the event scripts call, each safe with no dungeon.
#pragma once

class CDungeon;

void DrawDungeonBackdrop(CDungeon* dungeon);
void PlayDungeonFloorBgm(CDungeon* dungeon);
void SetupDungeonFloor(CDungeon* dungeon, int floor);
void RevealDungeonCell(CDungeon* dungeon, int x, int y);
