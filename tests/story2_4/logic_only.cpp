// The scripts of this program are played for their logic: every picture,
// box and text draw of the platform is answered without rasterising, so a
// script of a few thousand frames runs in well under a second. (The
// program links with the wrapping options of tests/CMakeLists.txt; the
// dialogue frames are looked at in the headless game's captures.)
extern "C" {
int __wrap__Z9DrawImageiiii(int, int, int, int) { return 0; }
int __wrap__Z18DrawImageStretchediiiiii(int, int, int, int, int, int) { return 0; }
int __wrap__Z17DrawImageMirrorediiii(int, int, int, int) { return 0; }
int __wrap__Z16DrawImageRotatediiddiii(int, int, double, double, int, int, int) { return 0; }
int __wrap__Z15DrawImageWarpediiiiiiiiii(int, int, int, int, int, int, int, int, int, int) { return 0; }
int __wrap__Z7DrawBoxiiiiji(int, int, int, int, unsigned, int) { return 0; }
int __wrap__Z17DrawFormattedTextiijiPKcz(int, int, unsigned, int, const char*, ...) { return 0; }
int __wrap__Z11ClearScreenv() { return 0; }
}
