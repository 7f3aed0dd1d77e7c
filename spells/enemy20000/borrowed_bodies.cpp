// The frames of the bodies that these skills borrow from the character and
// subclass sets.
#include "spells/enemy20000/enemy_skills.h"

using namespace spell_kit;

namespace {

struct Borrowed {
    BorrowedBody body;
    BodyTiming timing;
};
const Borrowed kBorrowed[] = {
    {BODY_00590, {60, 24, 160, 0}}, {BODY_01320, {64, 24, 160, 0}}, {BODY_01330, {58, 16, 160, 0}},
    {BODY_01371, {78, 34, 160, 1}}, {BODY_01372, {78, 34, 160, 1}}, {BODY_01373, {78, 34, 160, 1}},
    {BODY_01495, {60, 20, 160, 1}},
};

}  // namespace

int enemy_skill::RunBorrowedBody(CSpell& s, int f, BorrowedBody body, const BodyAssets& a) {
    for (const Borrowed& b : kBorrowed) {
        if (b.body == body) return PlainBody(s, f, b.timing, a);
    }
    return ANIM_DONE;
}
