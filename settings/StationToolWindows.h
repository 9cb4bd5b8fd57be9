// The tool windows a station frame keeps: one object per window (its window
// exists only while open) with the rectangle it had when last closed and
// whether it was placed before, so a reopened window comes back where it was.
#pragma once

#include "platform/CRect.h"
#include "settings/CAnalogInputToolDlg.h"
#include "settings/CExpandAnalogToolDlg.h"
#include "settings/CHighSpeedInputToolDlg.h"
#include "settings/CIOLinkStatusToolDlg.h"
#include "settings/CInputStatusToolDlg.h"
#include "settings/CFBDATToolDlg.h"
#include "settings/CLadderATToolDlg.h"

#include <functional>
#include <memory>
#include <vector>

struct ToolWindowPlace {
    CRect rect;
    BOOL bPlaced = FALSE;
    // Where the program itself last put the window's corner: a window still
    // standing there stands where no user chose, and moves to stay clear.
    CPoint programSpot;
    BOOL bProgramSpot = FALSE;
};

struct StationToolWindows {
    // An FBD frame's AT tool is of the FBD class, a ladder frame's of the
    // ladder class.
    explicit StationToolWindows(BOOL fbd);
    StationToolWindows(const StationToolWindows&) = delete;
    StationToolWindows& operator=(const StationToolWindows&) = delete;

    CInputStatusToolDlg inputStatus;
    ToolWindowPlace inputStatusPlace;
    CHighSpeedInputToolDlg highSpeed;
    ToolWindowPlace highSpeedPlace;
    CIOLinkStatusToolDlg ioLink;
    ToolWindowPlace ioLinkPlace;
    CAnalogInputToolDlg analog;
    ToolWindowPlace analogPlace;
    int nAnalogCreated = 0;
    CExpandAnalogToolDlg expandAnalog;
    ToolWindowPlace expandAnalogPlace;
    std::unique_ptr<CATToolDlg> atTool;
    CATToolDlg& at;
    ToolWindowPlace atPlace;
    // Screen areas a window opening for the first time stays clear of where
    // the screen has room: the project tree, the status panes, the diagram.
    std::vector<CRect> keepClear;
    // What the station's view shows (its panel, its diagram's pages): kept
    // clear next, where the areas above leave the room.
    std::vector<CRect> contentShown;
    // Where the tools line up when the screen has no free place left: below
    // the main window's bars and above the station's panes (empty: anywhere).
    CRect stackArea;
    // Brings the three above up to date with what the screen shows now; set
    // by the main window, which knows its own bars.
    std::function<void()> takeAreasShown;
};

class CFBDFrame;
class CFBDProgram;
class CItemBase;
class CLadderFrame;

// The tool windows of a station frame, made on first use.
StationToolWindows& ToolWindowsOf(CLadderFrame& frame);
StationToolWindows& ToolWindowsOf(CFBDFrame& frame);

// The first element of an FBD program named by a prefix and a number as two
// upper-case hexadecimal digits ("I", 9 names I09); null when none is.
CItemBase* FbdElementNamed(const CFBDProgram& program, const char* prefix, int number);
// That element takes a new state, its old one kept as the previous state;
// while the frame simulates, through the simulation, so the next scan sees
// the change as an edge.
void SetFbdElementState(CFBDFrame* frame, CItemBase& element, int state);

// System register `number` (DR201-DR240) of the frame's running FBD
// simulation takes the value; nothing while the station is not simulated.
void SetFbdSystemRegister(CFBDFrame* frame, int number, int value);

// The analog tool's channel follows a click on its shared input: its bit is
// set against the new state and its ON or OFF button pressed.
void SwitchAnalogToolChannel(StationToolWindows& tools, int channel, int state);

// The program's simulation values (CProgramBase::m_SimValues): the mA column
// choice of the expansion analog tool, the two high-speed input values, and
// whether each tool window is to be open when simulation or monitoring starts.
enum ESimValue : int {
    SIMVAL_SHOW_CURRENT = 0,
    SIMVAL_HS_INPUT1 = 1,
    SIMVAL_HS_INPUT2 = 2,
    SIMVAL_INPUT_TOOL_SHOWN = 3,
    SIMVAL_HS_TOOL_SHOWN = 4,
    SIMVAL_ANALOG_TOOL_SHOWN = 5,
    SIMVAL_EXPAND_TOOL_SHOWN = 6,
    SIMVAL_AT_TOOL_SHOWN = 7,
};

// How a tool command left its window.
enum EToolToggle : int { TOOL_CLOSED, TOOL_SHOWN, TOOL_CREATED, TOOL_FAILED };

// A visible window is closed (its rectangle kept), a hidden one shown; a
// missing one is created for the caller to fill and then place.
int ToggleToolWindow(CDialog& dlg, ToolWindowPlace& place, CWnd* pParent);
// A tool window where the user last put it, else at the clear place nearest
// to where the program last put it or to its default place: clear of the
// station's other open tool windows (with no room left between them, all
// line up in columns at the screen's right edge); either way on the screen;
// then shown and marked as placed.
void PlaceToolWindow(StationToolWindows& tools, CDialog& dlg, ToolWindowPlace& place, CPoint defaultPos);
// A shown window that stands where the program put it moves to the clear
// place nearest to it (staying where it is when that is clear); one the user
// moved stays.
void KeepToolWindowClear(StationToolWindows& tools, CDialog& dlg, ToolWindowPlace& place);
// The same for each of the station's shown tool windows, against what the
// screen shows now (the panel or the diagram come up under them).
void KeepToolWindowsClear(StationToolWindows& tools);
