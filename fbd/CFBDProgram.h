// The program object of an FBD station. For now it holds what the project
// document, the main frame's routing and its update rules read (the program
// base, the undo history position and count, the I/O display choice) and
// what the element drawings read: the element, pin, wire and comment lists,
// the page format, the live-display flag and the value tables.
// The station body, undo snapshots and simulation come with the FBD model.
#pragma once

#include "fbd/CCommentBoxList.h"
#include "fbd/CItemList.h"
#include "fbd/CItemPin.h"
#include "fbd/CWireList.h"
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
    // The model tables of a newly chosen model or series, keeping the block
    // numbers in use that the new model still offers.
    void LoadModelTablesKeepingNumbers();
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

    // ---- diagram -------------------------------------------------------
    // The program owns its elements: the destructor deletes them.
    CItemList m_ItemList;
    CItemPinList m_PinList;
    CWireList m_WireList;
    CCommentBoxList m_CommentList;
    float m_fZoom;       // 0.8 in a new program
    int m_nPagesDown;    // pages stacked vertically, 1 to 8
    int m_nPagesAcross;  // pages side by side, 1 to 8
    BYTE m_bLiveDisplay; // set while the station is simulated or monitored

    // ---- value tables, indexed by the element number (entry 0 unused) ----
    enum : int { ANALOG_CHANNELS = 8, NET_ANALOG_OUTPUTS = 15, HS_INPUTS = 2 };
    float m_fAiValue[ANALOG_CHANNELS + 1];         // analog inputs, volts
    int m_nHsSetValue[HS_INPUTS + 1];              // high-speed input set values
    int m_nAtValue[ANALOG_CHANNELS + 1];           // temperatures, tenths of a degree
    int m_nAqValue[ANALOG_CHANNELS + 1];           // analog outputs, hundredths
    int m_nNaqValue[NET_ANALOG_OUTPUTS + 1];       // network analog outputs, hundredths
    int m_nAnalogGain[ANALOG_CHANNELS + 1];        // 10 in a new program
    int m_nAnalogOffset[ANALOG_CHANNELS + 1];
    float m_fVValue[ANALOG_CHANNELS + 1];          // value inputs
};
