// What the scripts of floors 20-29 share beyond the kit of floors 10-19.
#include "events/story20-29/story20_29.h"
#include "events/story_steps.h"

namespace story20_29 {

// Takes over showStep and showStep + 10 and answers true on both, so the caller can skip its lines
// there: with showStep 30, steps 30 and 40.
bool SpecialItemSteps(CEvent& e, int showStep, int itemId, int rate, int next) {
    if (e.step != showStep && e.step != showStep + 10) return false;
    const char* notice = SpecialItemNotice(e, itemId);
    if (e.step == showStep) {
        NoticeShowStep(e, notice, showStep + 10, nullptr, 264);
    } else if (NoticeFadeStep(e, notice, rate, 10, next)) {
        // Given only when the fade reports its end, not on each frame of the notice.
        story10_19::GiveSpecialItem(itemId);
    }
    return true;
}

bool FlashStep(CEvent& e, int step, const Glow& glow, int lastFrame, int next) {
    if (e.step != step) return false;
    DrawGlow(glow.alpha, glow.r, glow.g, glow.b);
    if (e.stepFrame >= lastFrame) GoToStep(e, next);
    return true;
}

}  // namespace story20_29
