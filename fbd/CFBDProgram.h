// The program object of an FBD station. For now it holds what the project
// document, the main frame's routing and its update rules read: the program
// base, the undo history position and count, and the I/O display choice.
// Elements, wires, pages and the station body come with the FBD model.
#pragma once

#include "link/CProgramBase.h"

class CFile;

class CFBDProgram : public CProgramBase {
public:
    CFBDProgram();
    ~CFBDProgram() override;

    // One FBD station body at the file's position. The body format is not
    // read or written yet, so both report failure.
    int Load(CFile* file);
    int Save(CFile* file);

    // Whether the program's blocks fit the newly selected model; with no
    // blocks held yet every model fits and the fit report stays empty.
    BOOL FitsModel();
    // Keeps the current state as the only snapshot.
    void ResetUndoHistory();
    // Monitor reads of FBD blocks come with the element list: until then a
    // cycle fails.
    BOOL ReadMonitorCycle() override { return FALSE; }

    // Undo is possible while the position is above 0, redo while it is
    // below the count.
    int m_nUndoPosition;
    int m_nUndoCount;
    // The I/O display selection exchanged with the I/O display dialog.
    int m_nIODisplay;
    CString m_strFitReport;
};
