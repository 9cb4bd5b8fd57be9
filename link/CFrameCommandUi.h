// The window side of the generic device commands that both station frames
// share: boxes over the frame and the frame's station timers.
#pragma once

#include "link/StationCommands.h"

class CDocument;
class CFrameWnd;
class CProgramBase;

// The status pane's word for what a station does, alike on both kinds: a
// paused simulation says so rather than "Run".
CString StationRunStateText(const CProgramBase& program);

class CFrameCommandUi : public CStationCommandUi {
public:
    explicit CFrameCommandUi(CFrameWnd* frame) : m_pFrame(frame) {}

    void ShowMessage(const CString& text) override;
    void SetStationTimer(UINT timer, UINT period) override;

private:
    CFrameWnd* m_pFrame;
};

// The link watch set afresh while the station is linked, off else.
void RestartStationLinkWatch(CFrameWnd& frame, const CProgramBase* station);
// A Write begins: the last one's stop-for-write mark clears; while the
// station is monitored it is refused (told) and the link watch goes on.
// TRUE when refused.
BOOL RefuseWriteWhileMonitoring(CFrameWnd& frame, CProgramBase& station);

// Unsaved changes before a Read: Yes saves first, No reads over them, Cancel
// keeps them. FALSE ends the Read: cancelled, or a save that did not happen,
// since the upload would replace the program the user meant to keep.
BOOL OfferSaveBeforeRead(CDocument* activeDocument);
// The link watch paused for that offer; FALSE, the watch going on, when the
// Read ends there.
BOOL PauseWatchAndOfferSave(CFrameWnd& frame, const CProgramBase& station);
// The upload begins: the link watch goes on, the upload's tick is armed.
void StartUploadTick(CFrameWnd& frame, CProgramBase& station);
