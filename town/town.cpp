/*
 * Sets up the town scene object by putting its picture tables into a known state and then loading
 * the pictures the facility pages draw with. The constructor first marks the tables that it fills
 * in part or not at all, then loads single pictures, numbered series and split sheets. Character
 * pictures get their file names from the identity table.
 */
#include "town/town.h"

#include <cstdio>

#include "platform/platform.h"
#include "tables/character.h"

namespace {

const char* PictureNameOf(int rosterNumber) {
    const CharacterIdentity* identity = GetCharacterIdentity(rosterNumber);
    // A missing identity or name becomes an empty string, because passing a null pointer to
    // snprintf for %s is undefined.
    return identity != nullptr && identity->pictureName != nullptr ? identity->pictureName : "";
}

// Loads "<prefix><first + k><suffix>" for k = 0 .. count - 1 into handles.
void LoadNumbered(int* handles, int count, const char* prefix) {
    char path[96];
    for (int k = 0; k < count; ++k) {
        std::snprintf(path, sizeof path, "%s%d.png", prefix, k);
        handles[k] = LoadImage(path, 0);
    }
}

}  // namespace

CTown::CTown() {
    // These arrays have no initialiser in the class and are not completely filled below, so -1
    // marks entries without a picture.
    for (int& h : squarePictures) h = -1;
    for (int& h : saveHousePictures) h = -1;
    for (int& h : deepHolePictures) h = -1;
    for (int k = 0; k < 1000; ++k) encyclopedia[k] = {0, 0};

    char path[96];
    std::snprintf(path, sizeof path, "img1/Chara/%s_L.png", PictureNameOf(56));
    keeperPortrait = LoadImage(path, 0);

    backgroundPicture = LoadImage("img1/Town/BackGround0.png", 0);
    gradationPicture = LoadImage("img1/Town/BackGradation0.png", 0);
    LoadNumbered(panoramaPictures, 8, "img1/Town/CirclePanorama");
    // The series loader stops at index 7 because the ninth panorama lies in another folder.
    panoramaPictures[8] = LoadImage("img3/Town/CirclePanorama8.png", 0);
    sideAccessoryPicture = LoadImage("img1/Town/SideAccessory00.png", 0);
    gradeAccessoryPicture = LoadImage("img1/Town/GradeAccessory.png", 0);
    locationNamePicture = LoadImage("img1/Town/LocationName0.png", 0);
    smallCirclePicture = LoadImage("img1/Town/AcsCircleS.png", 0);
    largeCirclePicture = LoadImage("img1/Town/AcsCircleL.png", 0);
    upperAccessoryPicture = LoadImage("img1/Town/UpperAccessory.png", 0);
    blackStripePicture = LoadImage("img1/Town/BlackStripe.png", 0);
    greyBackPicture = LoadImage("img1/Town/GlayBack.png", 0);
    cursorBackPicture = LoadImage("img1/Town/CursorBack1.png", 0);

    squarePictures[0] = LoadImage("img1/Town/Base_Other0.png", 0);
    LoadSplitImage("img3/Town/Base_LNB.png", 8, 1, 8, 603, 84, squareLabelsLarge, 0);
    LoadSplitImage("img3/Town/Base_LNS.png", 8, 1, 8, 300, 37, squareLabelsSmall, 0);

    LoadNumbered(hallPictures, 19, "img1/Town/Shrine_Lv");
    LoadNumbered(libraryPictures, 18, "img1/Town/Lib_ST");
    LoadNumbered(officePictures, 9, "img1/Town/Vil_Other");
    LoadNumbered(shopPictures, 9, "img1/Town/Shop_Other");
    LoadNumbered(boardPictures, 8, "img1/Town/Scl_Other");
    boardPictures[8] = LoadImage("img3/Town/Scl_Other8.png", 0);
    LoadSplitImage("img1/Town/Scl_KindName.png", 13, 1, 13, 41, 26, kindNamePictures, 0);

    // The file number equals the array index here; entries 0 to 14 keep their -1.
    for (int k = 15; k <= 20; ++k) {
        std::snprintf(path, sizeof path, "img3/Town/%s_Other%02d.png", PictureNameOf(56), k);
        saveHousePictures[k] = LoadImage(path, 0);
    }
}
