// The game executable: everything happens in the program entry of the core.
#include "platform/system/pacing.h"

int GameMain(int argc, char** argv);

// A run whose record of frame hashes was cut ends as one whose state file
// could not be written: with status 1.
int main(int argc, char** argv) {
    const int status = GameMain(argc, argv);
    return status == 0 && plat::FrameHashesLost() ? 1 : status;
}
