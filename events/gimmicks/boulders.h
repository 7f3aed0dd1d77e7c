// The boulder (13): closes a passage until the party has reached a goal.
#pragma once

#include "events/event.h"

class CEvent13 : public CEvent {
public:
    CEvent13(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

// Whether the opening condition of a boulder row holds now (false for an
// extra without a row).
bool BoulderOpens(const CEvent& e, int extra);
// The message a boulder row shows now.
const char* BoulderMessage(const CEvent& e, int extra);
