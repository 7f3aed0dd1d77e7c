#include "party/menu.h"

#include "platform/platform.h"

CMenu::CMenu() {
    nBaseImages[0] = LoadImage("img1/Menu/NBase0.png", 0);
    nBaseImages[1] = LoadImage("img1/Menu/NBase1.png", 0);
    nBaseImages[2] = LoadImage("img1/Menu/NBase2.png", 0);
}

void CMenu::Update() {}
