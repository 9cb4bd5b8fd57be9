// The HMI screens of an FBD station browsed on the panel's status screen:
// browsing starts with SEL held; each further SEL press steps a field's
// edit (pick the first editable field, begin its edit, step its source);
// the arrows browse the screens, pick a line's field or step and walk the
// held value; OK turns the held value into the edit it stands for. The
// page holds the edit session; it sees the diagram through the station's
// screens role (IFbdHmiScreens) alone.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/IPanelStation.h"
#include "panel_fbd/FbdHmiHeldValue.h"
#include "platform/Types.h"

class IFbdHmiScreens;

// The first time or date of an HMI clock line while it is edited (the
// second lives in the panel's clock edit fields).
struct FbdClockValues {
    int weekday = 0, hour = 0, minute = 0, month = 1, day = 1;
};

class FbdHmiBrowser {
public:
    FbdHmiBrowser(IPanelStation& station, IFbdHmiScreens& screens) : m_station(station), m_screens(screens) {}

    // The shown screen into cells 0-63 with its editable cells; an edited
    // field's line shows its held value.
    void Show(CPanelLcd& lcd);
    // The first screen from 1 that is browsed; FALSE for none.
    bool BeginBrowsing();
    // SEL while browsing.
    void FieldPress(CPanelLcd& lcd);
    // OK on the edited field: the change it stands for; FALSE for none (a
    // refused source is marked on its line).
    bool FieldEdit(CPanelLcd& lcd, PanelEdit& edit);
    void ArrowKey(CPanelLcd& lcd, int key);
    // Screen `start`, else the next one that exists in that direction
    // (back to the shown one at the ends); FALSE, browsing ended, for none.
    bool ShowNext(CPanelLcd& lcd, int start, bool forward);
    // The session ended: the held value and the refusal mark go.
    void EndSession();
    // The clock line's first time or date as the keys left it.
    const FbdClockValues& ClockOn() const { return m_clockOn; }

private:
    // The kind of the field edited at the cursor, and its line's codes.
    enum EditedFieldKind { HMI_EDITED_NONE, HMI_EDITED_HELD, HMI_EDITED_CLOCK, HMI_EDITED_BIT };
    EditedFieldKind EditedField(const BYTE*& text) const;
    void ShowEdit(CPanelLcd& lcd);
    void BeginFieldEdit(CPanelLcd& lcd, const BYTE* screen);
    void StepFieldValue(CPanelLcd& lcd, bool up);
    void WalkField(CPanelLcd& lcd, bool right);
    void PickNeighbourLine(CPanelLcd& lcd, bool up);
    // The clock line (FbdHmiClockLine.cpp).
    void LoadClockField(const BYTE* text);
    void StepClockField(const BYTE* text, int cursor, bool up);
    void PutClockValues(CPanelLcd& lcd, const BYTE* text, int line) const;
    bool YearsLine(const BYTE* text) const;
    // The 'x' that refuses a register's or output's source the diagram
    // lacks, until the line is edited again (then drawn again).
    void MarkRefusedSource(CPanelLcd& lcd, int cell);
    void ClearRefusalMark(CPanelLcd& lcd);

    IPanelStation& m_station;
    IFbdHmiScreens& m_screens;
    // The preset line's value being edited.
    FbdHmiFieldEdit m_edit;
    FbdClockValues m_clockOn;
    int m_markCell = -1;
};
