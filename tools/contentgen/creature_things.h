// The things' drawing kit (a thing's top, its stuff, boxes, stars, a
// torus) shared by creature_things.cpp and creature_lords.cpp, and the
// figures the latter draws for DrawThing.
#pragma once

#include "creatures.h"

namespace contentgen {
namespace creatures {

const Rgb kSteel{0.82f, 0.85f, 0.9f};

// creature_things.cpp
void TopAt(Ctx& k, float y, float& hy, float& hr);
Rgb Material(const Ctx& k);
void Box(Canvas& L, float x0, float y0, float x1, float y1, Rgb col);
void Star(Canvas& L, float cx, float cy, float r, Rgb col);
void ThreeStars(Ctx& k, float x, float y, float r);
void Torus(Canvas& L, float cx, float cy, float rx, float ry, float tube, Rgb col);

// creature_lords.cpp
void DrawStatue(Ctx& k, float& hy, float& hr);
void DrawMachine(Ctx& k, float& hy, float& hr);
void DrawOniGod(Ctx& k, float& hy, float& hr);
void DrawTwins(Ctx& k, float& hy, float& hr);
void DrawTwoHeaded(Ctx& k, float& hy, float& hr);
void DrawOverlord(Ctx& k, float& hy, float& hr);
void DrawPrincess(Ctx& k, float& hy, float& hr);
void DrawManyArms(Ctx& k, float& hy, float& hr);
void DrawCaster(Ctx& k, float& hy, float& hr);
// The corridor's lords: one on many legs, a totem of three horned heads, a
// great horned head between its hands.
void DrawLordOfLegs(Ctx& k, float& hx, float& hy, float& hr);
void DrawLordTotem(Ctx& k, float& hx, float& hy, float& hr);
void DrawLordHead(Ctx& k, float& hx, float& hy, float& hr);

}  // namespace creatures
}  // namespace contentgen
