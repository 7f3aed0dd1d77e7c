// The camp menu object.
#pragma once

class CSystem;
class CTown;
class CParty;
class CDungeon;

class CMenu {
public:
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;

    int page = 0;
    // Header plates; entry 2 is also the panel of the title's options page.
    int nBaseImages[3] = {-1, -1, -1};

    CMenu();
    // One frame of the camp menu.
    void Update();
};
