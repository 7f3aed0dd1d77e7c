// The story events of floor 30, the top of the tree: the coloured seal
// groups and their reset (3020, 3040-3063), the two magic orbs (3021,
// 3022), the sword spirit's trial (3023), the guardian at full strength
// (3025), the heaven shadows (3027, 3028) and the pillar of light (3030).
#pragma once

#include "events/event.h"

namespace floor30 {

template <int N>
class CTopEvent : public CEvent {
public:
    CTopEvent(CEventList* list, int x, int y, int number, int extra) {
        InitEventClass(*this, list, x, y, number, extra);
    }
    EventResult Run() override;
};

// The class of a floor-30 event number (nullptr for the other numbers).
CEvent* CreateFloor30Event(CEventList* list, int x, int y, int number, int extra);

}  // namespace floor30
