// The boulder (13): closes a passage until the party has reached a goal.
#pragma once

#include <vector>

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
// The story flags a boulder row waits for: the listed flags, of which
// `*needed` must be reached. False for a row that waits for something else.
bool BoulderStoryFlags(int extra, std::vector<int>* flags, int* needed);
// The numbers of the placed events a boulder row counts on the floor: it
// gives way when `*atMost` of them or fewer are left. False for a row that
// waits for something else.
bool BoulderCountedEvents(int extra, std::vector<int>* numbers, int* atMost);
