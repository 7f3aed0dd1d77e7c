// The body plans' figures drawn outside creature_plans.cpp, which picks
// among them: the beasts and birds (creature_beasts.cpp), the insects
// (creature_insects.cpp), the standing figures (creature_fighters.cpp) and
// the sea's creatures (creature_sea.cpp).
#pragma once

#include "creatures.h"

namespace contentgen {
namespace creatures {

// creature_beasts.cpp
void DrawBeast(Ctx& k, float& headX, float& headY, float& headR);
void DrawBird(Ctx& k, bool feathered);
void DrawOwl(Ctx& k);

// creature_insects.cpp
void DrawSpider(Ctx& k);
void DrawAnts(Ctx& k, float& hx, float& hy, float& hr);
void DrawInsect(Ctx& k, bool flying, int kind = 0);
void DrawCentipede(Ctx& k);
void DrawBug(Ctx& k);

// creature_fighters.cpp
void DrawGolem(Ctx& k);
void DrawAngel(Ctx& k);

// creature_sea.cpp
void DrawFish(Ctx& k, float& hy, float& hr);
void DrawOctopus(Ctx& k);
void DrawSquid(Ctx& k);

}  // namespace creatures
}  // namespace contentgen
