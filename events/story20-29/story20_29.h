// The story events of floors 20 to 29: one class per event number, each
// adding nothing to CEvent but its Run. The scripts share the skeleton and
// the helpers of the floor 10-19 set.
#pragma once

#include <cstddef>

#include "events/event.h"
#include "events/story10-19/story10_19.h"

namespace story20_29 {

template <int N>
class CSummitEvent : public CEvent {
public:
    CSummitEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override;
};

// Every event number of the set, ascending.
extern const int* const kEventNumbers;
extern const std::size_t kEventNumberCount;

#define STORY2029_EVENT(N) template <> EventResult CSummitEvent<N>::Run();
// Floor 20.
STORY2029_EVENT(2010) STORY2029_EVENT(2011) STORY2029_EVENT(2012) STORY2029_EVENT(2013) STORY2029_EVENT(2020)
STORY2029_EVENT(2021) STORY2029_EVENT(2022) STORY2029_EVENT(2023)
// Floors 25 to 29.
STORY2029_EVENT(2514) STORY2029_EVENT(2520) STORY2029_EVENT(2521) STORY2029_EVENT(2522) STORY2029_EVENT(2523)
STORY2029_EVENT(2525) STORY2029_EVENT(2526) STORY2029_EVENT(2527) STORY2029_EVENT(2528) STORY2029_EVENT(2529)
STORY2029_EVENT(2610) STORY2029_EVENT(2611)
STORY2029_EVENT(2710) STORY2029_EVENT(2711) STORY2029_EVENT(2712) STORY2029_EVENT(2713) STORY2029_EVENT(2714)
STORY2029_EVENT(2820) STORY2029_EVENT(2821) STORY2029_EVENT(2822) STORY2029_EVENT(2823) STORY2029_EVENT(2824)
STORY2029_EVENT(2830)
STORY2029_EVENT(2920) STORY2029_EVENT(2921) STORY2029_EVENT(2922) STORY2029_EVENT(2923)
#undef STORY2029_EVENT

}  // namespace story20_29
