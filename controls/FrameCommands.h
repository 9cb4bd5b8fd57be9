// Station views hand the device commands on to the frame that holds their
// link and timers; a view shown outside such a frame ignores them.
#pragma once

#include "platform/CFrameWnd.h"

template <class Frame>
void ForwardToFrame(const CWnd& view, void (Frame::*command)())
{
    if (Frame* frame = DYNAMIC_DOWNCAST(Frame, view.GetParentFrame()))
        (frame->*command)();
}
