// What the scripts of floors 20-29 share beyond the kit of floors 10-19.
#include <algorithm>
#include <utility>

#include "events/story20_29/story20_29.h"
#include "events/story_steps.h"

namespace story20_29 {

// Returning false for other steps lets a caller chain this with further step functions, as
// ElementScript does.
bool SpecialItemSteps(CEvent& e, int showStep, int itemId, int rate, int next) {
    if (e.step != showStep && e.step != showStep + 10) return false;
    const char* notice = SpecialItemNotice(e, itemId);
    if (e.step == showStep) {
        NoticeShowStep(e, notice, showStep + 10, nullptr, 264);
    } else if (NoticeFadeStep(e, notice, rate, 10, next)) {
        // Tied to the end of the fade, not to each fading frame, so the item is handed over once.
        story10_19::GiveSpecialItem(itemId);
    }
    return true;
}

bool FlashStep(CEvent& e, int step, const Glow& glow, int lastFrame, int next) {
    if (e.step != step) return false;
    DrawGlow(glow.alpha, glow.r, glow.g, glow.b);
    // Checked after drawing, so the last frame still shows its glow.
    if (e.stepFrame >= lastFrame) GoToStep(e, next);
    return true;
}

// Bit i of the mask stands for entry i of standIns_: entries 0 and 2 in force give 1 + 4 = 5, the
// key into made_. The returned table belongs to this object or is the scene's own, so callers must
// not free it.
const ScriptLine* StandInLines::For(const CEvent& e) const {
    unsigned away = 0;
    std::vector<StandIns> tables;
    for (std::size_t i = 0; i < standIns_.size(); ++i) {
        const StandIn& s = standIns_[i];
        if (Joined(e, s.roster) || (s.alsoAway != 0 && Joined(e, s.alsoAway))) continue;
        away |= 1u << i;
        const SceneMark both = s.alsoAway != 0 ? Away(s.alsoAway) : SceneMark{SceneMark::NONE, 0};
        tables.push_back({{Away(s.roster), both, {SceneMark::NONE, 0}}, s.lines, s.count});
    }
    if (away == 0) return lines_;
    auto found = made_.find(away);
    if (found != made_.end()) return found->second.data();
    // Where two absent members' rows hold one step, the later table's row
    // is said: the kit takes the first table that holds the step.
    std::reverse(tables.begin(), tables.end());
    // As long as the scene's own table, so callers can keep using the same line count.
    std::vector<ScriptLine> lines(count_);
    LinesOfThoseThere(e, lines_, count_, tables.data(), tables.size(), lines.data());
    // Map entries stay where they are when others are added, so pointers handed out earlier remain
    // valid.
    return made_.emplace(away, std::move(lines)).first->second.data();
}

// The cache key is the table's address alone. A table passed here must therefore keep its address,
// contents and count for as long as this object is used; those from StandInLines::For stay put
// while that object lives.
const ScriptLine* Reworded::Over(const ScriptLine* lines, std::size_t count) const {
    auto found = made_.find(lines);
    if (found != made_.end()) return found->second.data();
    std::vector<ScriptLine> out(lines, lines + count);
    for (ScriptLine& line : out) {
        for (std::size_t i = 0; i < count_; ++i) {
            // The search does not stop at a match, so the last of several rows for one step and
            // speaker wins.
            if (rows_[i].step == line.step && rows_[i].speaker == line.speaker) line.text = rows_[i].text;
        }
    }
    return made_.emplace(lines, std::move(out)).first->second.data();
}

bool ClimaxPlayed(const CEvent& e) { return story10_19::FlagOf(e, 2620) >= 2; }

EventResult ElementScript(CEvent& e, const ElementScene& scene) {
    // With flashStep 40 the flash is step 40, the narration 50, the notice 60 and 70, and the
    // closing 80.
    const int closing = scene.flashStep + 40;
    if (scene.sword) {
        story10_19::Frame(e, {story10_19::kAlert, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, story10_19::kSwordSmall},
                          {closing});
    } else {
        story10_19::Frame(e, {story10_19::kAlert}, {closing});
    }
    // Worked out on every frame but drawn only in flashStep: 150 at frame 30, 300 at 60, 150 again
    // at 90.
    const Glow flash{RiseFall(e.stepFrame, 5, 60, 600), scene.r, scene.g, scene.b};
    // When either function claims the frame, PlayScene is left out, so a frame is never handled by
    // two steps.
    if (FlashStep(e, scene.flashStep, flash, 150, scene.flashStep + 10) ||
        SpecialItemSteps(e, scene.flashStep + 20, scene.itemId, 40, closing)) {
        return EventResult::EVENT_CONTINUE;
    }
    const int closed = story10_19::PlayScene(e, scene.lines, scene.lineCount, 10, {closing});
    if (closed != 0) FinishOwnFlag(e);
    return story10_19::DoneWhen(closed);
}

}  // namespace story20_29
