#include "town/town.h"

#include "platform/platform.h"

CTown::CTown() {
    for (int& handle : saveHousePictures) handle = -1;
    smallCirclePicture = LoadImage("img1/Town/AcsCircleS.png", 0);
    largeCirclePicture = LoadImage("img1/Town/AcsCircleL.png", 0);
}

void CTown::Update() { facilityFrames += 1; }
