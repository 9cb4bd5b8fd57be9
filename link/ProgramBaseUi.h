// The few places where the program base reaches a window: error boxes, the
// station frame's panes and panel after a model change, the progress window,
// and the boxes of the relay exchange. The program base is model code, so it
// only calls this narrow interface; the application installs its own, and
// the default (ProgramBaseUi.cpp) does nothing.
#pragma once

#include "platform/CString.h"

class CModelType;
class CProgramBase;
class CProgressDlg;
class CWnd;

class CProgramBaseUi {
public:
    virtual ~CProgramBaseUi() = default;

    // CErrorDlg (modal) with a text of the string table.
    virtual void ShowErrorString(UINT stringId);
    // SetModel changed the model of a station: for a ladder station whose
    // frame is active, the model pane shows the name, the ID pane the ID.
    virtual void ShowStationModel(CProgramBase& program);
    // ApplyModelCode adopted a model: the active station frame's model pane,
    // panel layout and view follow; `previous` is the record it replaced.
    virtual void ModelAdopted(CProgramBase& program, const CModelType& previous);
    // The station's modeless progress window, created hidden (dialog 755);
    // null when there is none.
    virtual CProgressDlg* CreateProgressWindow(CProgramBase& program);
    virtual void DestroyProgressWindow(CProgressDlg* progress);
    virtual void HideProgressWindow(CProgressDlg* progress);
    // A long transfer's progress: the window is shown at a third of the
    // frame's client width and four fifths of its height (focused when it
    // is up already); each stage gives its text (a string id) and bar
    // range, each step the bar's position, the text refreshed every time.
    virtual void ShowTransferProgress(CProgressDlg* progress, CWnd* frame);
    virtual void SetProgressStage(CProgressDlg* progress, UINT textId, int range);
    virtual void SetProgressPosition(CProgressDlg* progress, int position);

    // The exchange's boxes and its lost-link message (WM_LINK_LOST posted to
    // the main frame).
    virtual void PostLinkLost();
    virtual void ShowErrorText(const CString& text);
    // TRUE for Yes; the silent default answers No.
    virtual BOOL AskYesNo(const CString& text);
    virtual void ShowMessage(const CString& text);
};

// The interface in use: the application's once installed, else the default.
CProgramBaseUi& ProgramBaseUi();
// Installs the application's interface (not owned); null restores the default.
void SetProgramBaseUi(CProgramBaseUi* ui);
