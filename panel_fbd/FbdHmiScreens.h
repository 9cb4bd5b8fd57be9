// What the HMI screens browsed on an FBD station's status screen need of
// the station: the screens' codes and their drawing, and the facts of the
// block a field line names (its clock settings, the source or constant of a
// preset line's setting), and the edits a confirmed field stands for. The
// FBD station adapter implements it; the browsing page (FbdHmiBrowser) sees
// the diagram through it alone. A line is the screen's 16 codes of one LCD
// line; a source is kind x 1000 + number, -1 for the constant.
#pragma once

#include "link/HmiScreenRender.h"
#include "panel/IPanelStation.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <string>

// The shown screen as the program draws it: its cells, the cells a field
// may be picked on, and the digits of a date's years.
struct FbdHmiDrawn {
    int lcd[HMI_SCREEN_CELLS] = {};
    int editCells[HMI_SCREEN_CELLS] = {};
    int editDigits[HMI_SCREEN_CELLS] = {};
};

// What a clock block's line edits, by the block's mode: weekdays and times
// (the seconds mode's line a weekday and two times too), a date's years,
// months and days, or nothing.
enum FbdHmiClockForm : int { FBD_HMI_CLOCK_WEEK, FBD_HMI_CLOCK_SECONDS, FBD_HMI_CLOCK_DATE, FBD_HMI_CLOCK_NONE };

// The settings of the clock block a clock line names.
struct FbdHmiClockBlock {
    int form = FBD_HMI_CLOCK_NONE;
    int onWeekday = 0, offWeekday = 0;
    int onHour = 0, onMinute = 0, offHour = 0, offMinute = 0;
    int onMonth = 1, onDay = 1, offMonth = 1, offDay = 1;
    int onYear = 0, offYear = 0; // two digits
};

// The setting a preset line shows: whether it is a counter's fixed time,
// and the source wired to it (a comparator's compared value with none: A01).
struct FbdHmiPresetSetting {
    bool fixedTime = false;
    int source = -1;
};

// What the panel shows and allows of a source: its four cells, the last
// number its kind takes, and whether it is a block's second output.
struct FbdHmiSource {
    CString text;
    int last = 1;
    bool secondOutput = false;
};

// What OK on a preset line's held value comes to.
enum FbdHmiCommit : int { FBD_HMI_COMMIT_NONE, FBD_HMI_COMMIT_EDIT, FBD_HMI_COMMIT_REFUSED };

class IFbdHmiScreens {
public:
    virtual ~IFbdHmiScreens() = default;

    // ---- the screens ----
    // The codes of screen n; null when no HMI element holds it.
    virtual const BYTE* HmiScreenCodes(int screen) const = 0;
    // Browsing shows the screens of the first mode only.
    virtual bool HmiScreenBrowsed(int screen) const = 0;
    // The shown screen drawn from the program: live values while `live`;
    // with `constants` every setting shown as its constant.
    virtual void DrawHmiScreen(FbdHmiDrawn& out, bool live, bool constants) const = 0;

    // ---- the block a field line names ----
    // Its name; empty for none.
    virtual CString HmiLineBlock(const BYTE* line) const = 0;
    // The state of an M or N operand (its letter and two digits); 0 for none.
    virtual int HmiMarkerState(const BYTE* operand) const = 0;
    // FALSE when the line names no clock block.
    virtual bool HmiClockBlock(const BYTE* line, FbdHmiClockBlock& out) const = 0;
    virtual FbdHmiPresetSetting HmiPresetSetting(const BYTE* line) const = 0;
    // The constant a source choice falls back to, laid out by the block's
    // kind for a field `width` cells wide on LCD line `row`.
    virtual std::string HmiConstantLayout(const BYTE* line, int row, int width) const = 0;
    virtual FbdHmiSource HmiSource(int source) const = 0;
    // The source after `source` in SEL's order for the named block; FALSE
    // when there is no such block.
    virtual bool HmiNextSource(const CString& block, int& source) const = 0;
    // Data registers hold signed values; the named analog output is set in
    // milliamperes.
    virtual bool HmiRegistersSigned() const = 0;
    virtual bool HmiCurrentOutput(const CString& block) const = 0;

    // ---- the edits OK stores ----
    // A marker's state; FALSE for an operand that is no marker.
    virtual bool HmiStateEdit(const BYTE* operand, int state, PanelEdit& edit) const = 0;
    // The clock line's group of settings (the values the page holds).
    virtual bool HmiClockEdit(const BYTE* line, PanelEdit& edit) const = 0;
    // A preset line's held source (-1: the constant `number`).
    virtual FbdHmiCommit HmiPresetEdit(const BYTE* line, int source, double number, PanelEdit& edit) = 0;
};
