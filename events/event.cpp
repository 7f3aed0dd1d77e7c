#include "events/event.h"

#include <cstring>

#include "platform/platform.h"

CEvent::CEvent() {
    std::memset(messageText, 10, sizeof messageText);
    std::memset(scriptVars, 0, sizeof scriptVars);
    std::memset(imageHandles, 0, sizeof imageHandles);
    std::memset(soundHandles, 0, sizeof soundHandles);
}

CEvent::~CEvent() {
    DeleteImage(boxBaseImage);
    DeleteImage(boxFrameImage);
    for (int handle : imageHandles) {
        if (handle != 0) DeleteImage(handle);
    }
    for (int handle : soundHandles) {
        if (handle != 0) DeleteSound(handle, 0);
    }
}

EventResult CEvent::Run() { return EventResult::EVENT_CONTINUE; }
