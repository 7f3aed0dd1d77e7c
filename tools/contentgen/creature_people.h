// The people's drawing kit (legs, arms, halos, capes, helms, faces, an
// oni's skin) shared by creature_people.cpp, creature_oni.cpp and
// creature_constructs.cpp, and the figures the two latter draw for
// DrawPerson.
#pragma once

#include "creatures.h"

namespace contentgen {
namespace creatures {

const Rgb kBlade{0.84f, 0.86f, 0.91f};
const Rgb kWood{0.36f, 0.24f, 0.14f};

// creature_people.cpp
void Legs(Ctx& k, float hipY, float sw, float spread, float r, Rgb col);
// (ownHand: the hand keeps its own tone, OwnTone.)
void Arm(Ctx& k, float sx, float sy, float hx, float hy, float r, Rgb col, Rgb hand, float bend = 0, bool ownHand = false);
void Halo(Ctx& k, float x, float y, float r, Rgb col, float width);
void Cape(Ctx& k, float shY, float sw, float hem, Rgb col);
void Helm(Ctx& k, float x, float y, float r, Rgb metal, int crest);
// (cap: the hair drawn as a cap over the face's top half.)
void Face(Ctx& k, float x, float y, float r, Rgb skin, Rgb hair, bool horns, bool beard, bool cap = true);
Rgb OniSkin(const Ctx& k);

// creature_oni.cpp
void SteelOni(Ctx& k, float& hy, float& hr, bool chief);
void OniGeneral(Ctx& k, float& hy, float& hr);
void Curser(Ctx& k, float& hy, float& hr);
void CaveGuard(Ctx& k, float& hy, float& hr);
void Messenger(Ctx& k, float& hy, float& hr);
void RootOniGod(Ctx& k, float& hy, float& hr);
void IronGuardianGod(Ctx& k, float& hy, float& hr);
void FourAspects(Ctx& k, float& hy, float& hr);

// creature_constructs.cpp
void Colossus(Ctx& k, float& hy, float& hr);
void RockMan(Ctx& k, float& hy, float& hr);
void ClockSoldier(Ctx& k, float& hy, float& hr);
void Obsidian(Ctx& k, float& hy, float& hr);
void FireSentry(Ctx& k, float& hy, float& hr);
void IceWarden(Ctx& k, float& hy, float& hr);
void MoltenColossus(Ctx& k, float& hy, float& hr);
void MireGiant(Ctx& k, float& hy, float& hr);

}  // namespace creatures
}  // namespace contentgen
