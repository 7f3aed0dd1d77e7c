/*
 * Plays story scenes under chosen event flags and memberships and checks which lines they show.
 * The state checks take a Player, such as the one Plays() builds, and hand it a setter that writes
 * the marks just before the event starts. ExpectMetOnce first holds the rows' marks against the
 * order of their list, then passes each row to ExpectHeldOnlyWhen, which plays the scene in every
 * combination of those marks. ExpectLinesFollowOn steps the live event frame by frame instead,
 * since it follows a portrait while a line stays on screen.
 */
#include "tests/support/events/story_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/entry.h"
#include "app/system.h"
#include "battle/battle.h"
#include "events/event.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tests/support/events/set_kit.h"

namespace story_order {

namespace {

// Labels a failing state in the trace: Done(12) with Out(5) reads "played 12, not joined 5".
std::string Describe(const std::vector<Mark>& state) {
    std::string s;
    for (const Mark& m : state) {
        if (!s.empty()) s += ", ";
        s += m.kind == Mark::EVENT ? (m.held ? "played " : "not played ") : (m.held ? "joined " : "not joined ");
        s += std::to_string(m.n);
    }
    return s.empty() ? "any state" : s;
}

// The text must lie within one shown line; a part split over two lines is not found.
bool Shows(const ScriptRun& run, const char* text) {
    return std::any_of(run.lines.begin(), run.lines.end(),
                       [&](const ShownLine& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace

void Apply(GameObjects& g, const Mark& m) {
    if (m.kind == Mark::EVENT) {
        // Under Plays() a mark on the scene's own event overwrites the 1 set there, because the
        // state is applied after it.
        g.eventList->flags[m.n] = m.held ? 2 : 0;
    } else {
        g.party->joined[m.n] = m.held ? 1 : 0;
    }
}

int ExpectHeldOnlyWhen(const HeldLine& row, const Player& play) {
    SCOPED_TRACE(std::to_string(row.event) + ": " + row.why);
    // The marks the row names, each once.
    std::set<Mark> named(row.when.begin(), row.when.end());
    // Mark's ordering ignores `held`, so Done(5) beside NotDone(5) also collapses to one mark and
    // fails here.
    EXPECT_EQ(named.size(), row.when.size()) << "a mark named twice";
    const std::vector<Mark> marks(named.begin(), named.end());
    // One bit a mark: two marks give 4 states, and bits = 2 leaves the first not held and the
    // second held. No marks give one state, in which the line is expected. Each further mark
    // doubles the runs.
    const int states = 1 << marks.size();
    int held = 0;
    for (int bits = 0; bits < states; ++bits) {
        std::vector<Mark> state = marks;
        for (std::size_t i = 0; i < state.size(); ++i) state[i].held = (bits >> i & 1) != 0;
        bool expected = true;
        for (const Mark& m : row.when) {
            // The search cannot miss, as `state` holds every kind and number in row.when; the
            // dereference relies on that.
            const Mark& s = *std::find_if(state.begin(), state.end(), [&](const Mark& x) {
                return x.kind == m.kind && x.n == m.n;
            });
            // A NotDone or Out mark is met when the state has it not held.
            expected = expected && s.held == m.held;
        }
        SCOPED_TRACE(Describe(state));
        const ScriptRun run = play(row.event, row.answers, [&](GameObjects& g) {
            for (const Mark& m : state) Apply(g, m);
        });
        EXPECT_NE(run.result, EventResult::EVENT_CONTINUE) << "the scene did not end";
        EXPECT_FALSE(run.lines.empty()) << "the scene said nothing";
        EXPECT_EQ(Shows(run, row.text), expected)
            << (expected ? "the line is not said where it holds" : "the line is said where it does not hold");
        held += expected ? 1 : 0;
    }
    // Distinct marks are all met in exactly one state; a row that contradicts itself is met in
    // none and ends here with 0.
    EXPECT_GT(held, 0) << "no state says the line";
    return states;
}

void ExpectMetOnce(const FirstMeeting& meeting, const Player& play) {
    SCOPED_TRACE(meeting.person);
    ASSERT_FALSE(meeting.scenes.empty());
    for (std::size_t i = 0; i < meeting.scenes.size(); ++i) {
        const HeldLine& row = meeting.scenes[i];
        auto asks = [&](const Mark& m) {
            return std::any_of(row.when.begin(), row.when.end(), [&](const Mark& w) {
                return w.kind == m.kind && w.n == m.n && w.held == m.held;
            });
        };
        // The third scene, i = 2, must list NotDone for the events of scenes 0 and 1; the first
        // has nothing before it to ask.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(asks(NotDone(meeting.scenes[j].event)))
                << row.event << " introduces again after " << meeting.scenes[j].event;
        }
        if (meeting.roster != 0) {
            EXPECT_TRUE(asks(Out(meeting.roster))) << row.event << " introduces a member who may have joined";
        }
        ExpectHeldOnlyWhen(row, play);
    }
}

bool Names(std::string text, int n) {
    for (int m = 1; m <= 4; ++m) {
        const std::string name = GetCharacterIdentity(m)->shortName;
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            // Blanks of equal length keep the text on either side from closing up into a new name.
            for (std::size_t k = 0; k < name.size(); ++k) text[at + k] = ' ';
        }
    }
    return text.find(GetCharacterIdentity(n)->shortName) != std::string::npos;
}

void ExpectAwayLeaveNoTrace(const AwayCase& c, const Player& play) {
    SCOPED_TRACE(::testing::Message() << c.event << " without " << ::testing::PrintToString(c.away));
    const auto run = [&](bool everyone) {
        return play(c.event, {}, [&](GameObjects& g) {
            // These are raw flag values, not held or not, so a scene can also be given a 1.
            for (auto [flag, value] : c.flags) g.eventList->flags[flag] = value;
            for (int n = 1; n <= 56; ++n)
                g.party->joined[n] = everyone || std::find(c.away.begin(), c.away.end(), n) == c.away.end();
        });
    };
    const ScriptRun everyone = run(true);
    const ScriptRun without = run(false);
    set_kit::ExpectStandInsTakeOnlyTheAbsentsLines(everyone, without, c.away);
    for (const ShownLine& line : without.lines) {
        for (int n : c.away) {
            EXPECT_EQ(std::count(line.portraits.begin(), line.portraits.end(), n), 0) << "step " << line.step;
            EXPECT_FALSE(Names(line.text, n)) << "step " << line.step;
        }
    }
}

Player StoryOrderTest::Plays() {
    // The returned Player captures the fixture and must not outlive it.
    return [this](int event, const std::map<int, int>& answers, const StateSetter& state) {
        NewGame();
        set_kit::ClearItems();
        game->dungeon->PosX = -1;  // off the map: the plain dimmed backdrop
        Flag(event) = 1;
        state(*game);
        return Run(event, answers);
    };
}

void StoryOrderTest::ExpectLinesFollowOn(int event, bool everyone, const std::set<int>& sayTwiceAt) {
    SCOPED_TRACE(std::to_string(event) + (everyone ? " with everyone" : " with the first four"));
    NewGame();
    set_kit::ClearItems();
    game->dungeon->PosX = -1;
    if (everyone) {
        for (int n = 5; n <= 56; ++n) game->party->joined[n] = 1;
    }
    Flag(event) = 1;
    Start(event);
    CEvent* e = game->eventList->currentEvent;
    ASSERT_NE(e, nullptr);
    const auto shows = [e](int id) {
        return std::any_of(std::begin(e->portraits), std::end(e->portraits),
                           [id](const PortraitSlot& p) { return p.portraitId == id; });
    };
    std::string text;
    int speaker = 0;
    bool left = false;  // the speaker's portrait left while the line was shown
    for (int frame = 0; frame < 20000 && game->eventList->currentEvent == e; ++frame) {
        if (game->system->scene == SCENE_BATTLE) {
            // The box leaves for the battle: the next line starts afresh.
            text.clear();
            speaker = 0;
            game->battle->Reset();
            game->system->scene = SCENE_EVENT;
            game->system->sceneTimer = 0;
            continue;
        }
        const EventResult result = EventFrame(frame % 2 == 0 ? PAD_BUTTON1 : 0);
        // The frame may have ended or replaced the event, so `e` is not read past this point
        // unless it is still current.
        if (result != EventResult::EVENT_CONTINUE || game->eventList->currentEvent != e) break;
        // A line set this frame has not been drawn yet.
        if (e->messageShown == 1 && e->typewriterFrames == 0) {
            // If speaker 7's portrait goes during their line and 7 speaks next with the portrait
            // back, this fails; a different next speaker passes.
            EXPECT_FALSE(left && e->speaker == speaker && speaker > 0 && shows(speaker))
                << "step " << e->step << ": speaker " << speaker << " left during their line and came back";
            // The step looked up is that of the repeating line. Putting the box away does not
            // clear `text`, so a repeat after a pause still counts; only a battle clears it.
            EXPECT_FALSE(!text.empty() && text == e->messageText && !sayTwiceAt.count(e->step))
                << "step " << e->step << " says the line before it again";
            text = e->messageText;
            // A speaker who talks without a portrait (over a map, a
            // picture) has none to leave.
            speaker = shows(e->speaker) ? e->speaker : 0;
            left = false;
        } else if (e->messageShown != 1) {
            speaker = 0;  // the box is put away: the line has ended
        } else if (speaker > 0 && !shows(speaker)) {
            // Stays set until the next line, even if the portrait returns sooner.
            left = true;
        }
    }
}

}  // namespace story_order
