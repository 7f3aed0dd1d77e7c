// The figures of creature_apart.cpp and creature_apart_more.cpp: things,
// beasts and bodies that came out as one figure under several names, each
// drawn as the body its own name gives.
#pragma once

#include "creatures.h"

namespace contentgen {
namespace creatures {

// Whether plan is one of these figures (drawn before a person the name may
// also name).
bool IsApart(Plan plan);
// Draws the figure of plan, setting its head's centre and radius for the
// ornaments (a boss's crown).
void DrawApart(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// A leg (or an arm) in two segments of width w from the hip (x, y) through
// the knee (kx, ky) to the foot (fx, fy).
void Leg2(Canvas& L, float x, float y, float kx, float ky, float fx, float fy, float w, Rgb col);
// The figures of creature_apart_more.cpp.
void DrawApartMore(Ctx& k, Plan plan, float& hx, float& hy, float& hr);

}  // namespace creatures
}  // namespace contentgen
