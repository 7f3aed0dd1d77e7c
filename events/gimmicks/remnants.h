// The corridor's currencies: charm pick-ups (28), remnant pick-ups (29) and
// the remnant exchange (27).
#pragma once

#include "events/event.h"

class CEvent27 : public CEvent {
public:
    CEvent27(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;

private:
    void DrawList();
    void DrawConfirmation();
    EventResult ListInput();
    void Buy();
};

class CEvent28 : public CEvent {
public:
    CEvent28(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

class CEvent29 : public CEvent {
public:
    CEvent29(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

// Fills the dungeon's exchange list from index 0 (all 500 entries cleared
// first); returns the number of entries.
int BuildExchangeList(CEvent& e);
// Remnants the party may spend now: the run's, plus the banked ones once
// flag 4021 is finished.
int64_t SpendableRemnants(const CEvent& e);
