// Every scene of the story, played with the first four members and with
// everyone joined: no line is said twice in a row, and no speaker's
// portrait leaves while their line is shown to come back for the next.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "events/event_classes.h"
#include "tests/support/events/story_order.h"

namespace {

// The steps where a scene means to say the line before it again: two say
// the same words at once (in the archive the priestess remarks on it).
const std::map<int, std::set<int>> kSaidTwiceOnPurpose = {{35, {70}}, {915, {520}}};

class StoryLinesTest : public story_order::StoryOrderTest {};

TEST_F(StoryLinesTest, EachSceneSaysEachLineOnceAndKeepsItsSpeakerThroughIt) {
    int scenes = 0;
    for (int n = 30; n < 6000; ++n) {
        if (!IsEventNumber(n) || n == 72 || (n >= 92 && n <= 99)) continue;
        const auto twice = kSaidTwiceOnPurpose.find(n);
        for (bool everyone : {false, true})
            ExpectLinesFollowOn(n, everyone, twice == kSaidTwiceOnPurpose.end() ? std::set<int>{} : twice->second);
        ++scenes;
    }
    EXPECT_GT(scenes, 400);
}

}  // namespace
