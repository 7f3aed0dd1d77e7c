// The timing and the assets of the bodies of the spells 550-597.
#pragma once

#include <span>

#include "spells/spell_kit.h"

namespace chara550 {

struct BodyRow {
    int id;
    spell_kit::BodyTiming timing;
    spell_kit::BodyAssets assets;
};

// Every row, and the row of one id (nullptr: the class has no row of its own).
std::span<const BodyRow> Bodies();
const BodyRow* FindBody(int id);

}  // namespace chara550
