// The title scene: splash, main menu over turning rings and rising sparks,
// the load pages and the options page.
#pragma once

#include "app/screen_layer.h"

class CSystem;
class CTown;

enum TitleState : int {
    TITLE_SPLASH = 0,
    TITLE_MENU = 1,
    TITLE_NEW_GAME = 10,
    TITLE_LOAD_LIST = 20,
    TITLE_LOAD_CONFIRM = 21,
    TITLE_LOADING = 22,
    TITLE_OPTIONS = 30,
    TITLE_QUIT = 40,
};

// Fields of one spark record.
enum SparkField : int {
    SPARK_ACTIVE = 0,
    SPARK_X = 1,           // hundredths of a pixel
    SPARK_Y = 2,           // hundredths of a pixel
    SPARK_HEADING = 3,     // hundredths of a degree
    SPARK_TURN = 4,        // hundredths of a degree per frame
    SPARK_BRIGHTNESS = 5,
    SPARK_SPEED = 6,       // hundredths of a pixel per frame
    SPARK_SIZE = 7,        // percent
};

constexpr int TITLE_SPARK_COUNT = 100;
constexpr int TITLE_LOAD_PICTURES = 15;

class CTitle {
public:
    CSystem* system = nullptr;
    CTown* town = nullptr;
    int state = TITLE_SPLASH;
    int menuCursor = 1;
    int idleFrames = 100;
    int subCursor = 0;
    int menuFrames = 0;
    int picture[12];
    int spark[TITLE_SPARK_COUNT][10] = {};
    // The background of the menu, the same every frame.
    CScreenLayer menuBackground;

    CTitle();
    // One frame: drawing, then the logic of the current state.
    void Update();
    void Draw();

private:
    void UpdateMenu();
    void UpdateLoadList();
    void UpdateLoadConfirm();
    void UpdateOptions();
    void ChangeOption(int direction);
    void LoadLoadPictures();
    void DeleteLoadPictures();

    void DrawMenuScene();
    void DrawSparks();
    void DrawLoadList(int fade);
    void DrawLoadQuestion();
    void DrawOptions();
};
