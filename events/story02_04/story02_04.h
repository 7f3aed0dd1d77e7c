// The story events of floors 2, 3 and 4: one class per event number, each
// adding nothing to CEvent but its Run, and the few helpers the scripts of
// this set share on top of the script kit and its story steps.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "events/event.h"
#include "events/script_kit.h"
#include "events/story_steps.h"
#include "events/town_story01_04/story_script.h"

namespace story02_04 {

template <int N>
class CFloorEvent : public CEvent {
public:
    CFloorEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override;
};

// Every event number of the set, ascending.
extern const int* const kEventNumbers;
extern const std::size_t kEventNumberCount;

#define STORY24_EVENT(N) template <> EventResult CFloorEvent<N>::Run();
STORY24_EVENT(200) STORY24_EVENT(210) STORY24_EVENT(211) STORY24_EVENT(212) STORY24_EVENT(213)
STORY24_EVENT(214) STORY24_EVENT(215) STORY24_EVENT(216) STORY24_EVENT(217) STORY24_EVENT(218)
STORY24_EVENT(219) STORY24_EVENT(220)
STORY24_EVENT(300) STORY24_EVENT(310) STORY24_EVENT(311) STORY24_EVENT(312) STORY24_EVENT(313)
STORY24_EVENT(314) STORY24_EVENT(315) STORY24_EVENT(316) STORY24_EVENT(317) STORY24_EVENT(318)
STORY24_EVENT(319) STORY24_EVENT(320) STORY24_EVENT(321) STORY24_EVENT(322) STORY24_EVENT(323)
STORY24_EVENT(324) STORY24_EVENT(325) STORY24_EVENT(326) STORY24_EVENT(327)
STORY24_EVENT(400) STORY24_EVENT(410) STORY24_EVENT(411) STORY24_EVENT(412) STORY24_EVENT(413)
STORY24_EVENT(415) STORY24_EVENT(416) STORY24_EVENT(417) STORY24_EVENT(418) STORY24_EVENT(419)
STORY24_EVENT(420) STORY24_EVENT(421) STORY24_EVENT(422) STORY24_EVENT(424) STORY24_EVENT(425)
STORY24_EVENT(426) STORY24_EVENT(427) STORY24_EVENT(428)
#undef STORY24_EVENT

}  // namespace story02_04
