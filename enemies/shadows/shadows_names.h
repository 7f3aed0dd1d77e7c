// Display names of the roster shadows: the full name of the roster character
// as the character records hold it, followed by "の影". The names are made
// from the records once, before the first shadow is built, so that each
// character's name is written in one place only.
#pragma once

namespace shadows::names {

constexpr int NAME_BYTES = 64;

// The name buffers, one per roster number 1-56, and the picture name of the
// shadow of roster character 14 (the given name alone with the suffix).
inline char gShadowNames[57][NAME_BYTES];
inline char gPictureName14[NAME_BYTES];

// The display name of the shadow of roster character n (1-56).
constexpr const char* Shadow(int n) { return gShadowNames[n]; }
constexpr const char* PictureName14() { return gPictureName14; }

// Fills the buffers from the character records (only the first call works).
void MakeShadowNames();

}  // namespace shadows::names
