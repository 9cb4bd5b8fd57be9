// What the menu item pages (clock, data registers, settings, analog
// setting, network, Modbus, mail and the confirmation pages) need of a
// station beyond IPanelStation: its settings, its data registers and
// analog calibration, the page an entered item shows, and the commands
// only the station's frame can run. Each station kind's adapter gives it;
// the pages are the same for both kinds.
#pragma once

#include "link/CProgramBase.h"
#include "link/PanelState.h"

class CPanelLcd;
class CPanelMachine;
class CPanelPage;

// Where the clock item's keys differ between the station kinds.
struct PanelClockRules {
    int entryCell = 64;          // the cursor on entering the item (64: off the page)
    int editCell = 20;           // the cell SEL's edit of the clock starts on
    bool keepCursor = false;     // a page switch and the clock's OK keep the cursor (else off the page)
    bool wrapWalk = false;       // Left and Right wrap around the fields
    bool selStepsDstMode = false; // the summer time mode steps by SEL only, not by Up and Down
    bool clockEditNeedsLink = false; // the clock is edited only on a linked station
    bool dstEditable = true;     // SEL starts an edit of the summer time page
    bool dstModeSteps = true;    // SEL on the edited mode cell steps it (where SEL steps it)
    bool clockWalks = true;      // Left and Right move on the edited clock page
    bool dstWalks = true;        // Left and Right move on the edited summer time page
};

// Where the network items' keys differ between the station kinds.
struct PanelNetRules {
    int addressEscapeCell = -1; // the cursor after ESC drops an address edit (-1: where it was)
    int entryEscapeCell = -1;   // the same on a mapping entry page
    // Up or Down on a mapping entry's operand kind; nullptr: the list order,
    // the number kept within the new kind.
    void (*stepOperandKind)(int* type, int* high, int* low, bool up) = nullptr;
};

class IPanelItems {
public:
    virtual ~IPanelItems() = default;

    // The station's settings (both kinds keep them in the program base) and
    // its link: the commits exchange with the controller through it.
    virtual CProgramBase& Base() = 0;
    // The page (PanelPageId) an entered item of the station's menu shows;
    // -1 when it is none of the item pages.
    virtual int ItemPage(const CPanelState& s, bool running, bool series3) const = 0;

    // Data registers 1..RegisterCount(): the stored value, a three-byte
    // nibble cell (a signed five-digit constant or a reference), and the
    // live value. A store is one undo step and marks the project modified.
    virtual int RegisterCount() const = 0;
    virtual bool RegisterCell(int number, BYTE cell[3]) const = 0;
    virtual bool StoreRegisterCell(int number, const BYTE cell[3]) = 0;
    virtual int RegisterValue(int number) const = 0;
    // The source wired to a register's value, shown in place of its
    // constant (its three or four characters end in column 9); empty when
    // the register holds a constant.
    virtual CString RegisterSourceText(int) const { return CString(); }

    // Analog input calibration of channel 1-8: gain hundreds, gain tens and
    // units (BCD), the sign (high nibble nonzero: a negative offset) and the
    // offset (BCD); a store is one undo step and marks the project modified.
    virtual int AnalogInputCount() const = 0;
    virtual bool Calibration(int channel, BYTE record[4]) const = 0;
    virtual bool StoreCalibration(int channel, const BYTE record[4]) = 0;

    // The stored password (0: none) replaced: one undo step, the project
    // marked modified. FALSE when the kind keeps none here.
    virtual bool StorePassword(int /*password*/) { return false; }

    // The clock item of the station kind: its key rules, and its two pages
    // written into the store (FALSE: the shared look).
    virtual PanelClockRules ClockRules(const CPanelState&) const { return {}; }
    virtual bool LcdShowClockPage(CPanelLcd&, bool /*summerTime*/) { return false; }

    // The network items of the station kind: their key rules.
    virtual PanelNetRules NetRules() const { return {}; }
};

// Enters item `item` of the main menu: the item's page shows itself from the
// station's state (the main menu's OK does this with the cursor's item).
void EnterPanelItem(CPanelMachine& m, int item);
// The item pages by id (PANEL_PAGE_CHOICE and after).
const CPanelPage& ItemFamilyPage(int id);
// The page of the entered item of a station's state, -1 when the station
// has no item pages or the item is none of them.
int ItemFamilyPageId(const CPanelMachine& m);
// The ladder menu's items and their pages, by RUN/STOP and series.
int LadderItemPageId(const CPanelState& s, bool running, bool series3);
// A ladder station's item page on which Up or Down released with SEL held
// does nothing (the first rows of those pages for the two keys).
bool LadderSelHeldIdle(const CPanelMachine& m);
