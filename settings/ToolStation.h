// What a tool window works on: the station frame that owns it and, through
// that frame's document, the current station and its program. The frame is
// passed in when the frame's tool windows are made; nothing is looked up
// through the main frame.
#pragma once

class CFBDFrame;
class CFrameWnd;
class CLadderFrame;
class CLadderProgram;
class CProgramBase;
class CStationDocument;

struct ToolStation {
    // The ladder frame or the FBD frame that owns the window.
    CLadderFrame* pFrame = nullptr;
    CFBDFrame* pFbdFrame = nullptr;

    CFrameWnd* Frame() const;

    CStationDocument* Document() const;
    // The current station's program, null without one.
    CProgramBase* Program() const;
    // EStationKind of the current station, -1 without one.
    int Kind() const;
    // The current ladder program, null for another kind.
    CLadderProgram* Ladder() const;
};
