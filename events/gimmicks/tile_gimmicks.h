// Relay points (10) and their markers (11), arrow tiles (17-20), wind
// tiles (21) and push blocks (23).
#pragma once

#include "events/event.h"

class CEvent10 : public CEvent {
public:
    CEvent10(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

class CEvent11 : public CEvent {
public:
    CEvent11(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

// The four arrow tiles share their script; the number gives the direction.
class CEvent17 : public CEvent {
public:
    CEvent17(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};

class CEvent18 : public CEvent17 {
public:
    using CEvent17::CEvent17;
};

class CEvent19 : public CEvent17 {
public:
    using CEvent17::CEvent17;
};

class CEvent20 : public CEvent17 {
public:
    using CEvent17::CEvent17;
};

class CEvent21 : public CEvent {
public:
    CEvent21(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;

private:
    void DrawFlightFrame();
};

class CEvent23 : public CEvent {
public:
    CEvent23(CEventList* list, int x, int y, int number, int extra);
    EventResult Run() override;
};
