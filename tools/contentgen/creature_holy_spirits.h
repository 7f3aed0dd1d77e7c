// The holy spirits drawn for the figures of kin (creature_kin.cpp).
#pragma once

#include "creatures.h"

namespace contentgen {
namespace creatures {

// A holy spirit lamenting, darkened, wandering or of crimson flame, by plan.
void DrawHolySpirit(Ctx& k, Plan plan, float& hy, float& hr);

}  // namespace creatures
}  // namespace contentgen
