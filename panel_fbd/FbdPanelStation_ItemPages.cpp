// The item pages' view of an FBD station: which shared item page each
// entered item of its menu shows, its data registers (the DR blocks'
// constants and current values), its clock item's look and keys, and the
// blocks the parameter item steps through.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CDR.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdClockPages.h"
#include "panel_fbd/FbdPanelStation_Pages.h"
#include "panel/PanelItems.h"
#include "panel/PanelPage.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum : int {
    FBD_REGISTER_COUNT = 240,
    FBD_ELEMENT_REGISTERS = 200, // DR201-DR240 are the run's own
    FBD_CLOCK_EDIT_CELL = 21,    // SEL starts on the year's units
    FBD_CLOCK_ENTRY_STOP = 13,
    FBD_CLOCK_ENTRY_RUN = 21,
    FBD_ADDRESS_ESCAPE_CELL = 30, // the address's last digit
    FBD_ENTRY_ESCAPE_CELL = 46,   // the slave address's last digit
};

// The shared page of an entered item, by the layout it was entered in.
struct FbdSharedItem {
    int item;
    bool runLayout;
    int page;
};

const FbdSharedItem kSharedItems[] = {
    {FBD_MENU_ITEM_DATA_REGISTER, false, PANEL_PAGE_REGISTERS},
    {FBD_MENU_ITEM_DATA_REGISTER, true, PANEL_PAGE_REGISTERS},
    {FBD_MENU_ITEM_SET_RTC, false, PANEL_PAGE_CLOCK},
    {FBD_MENU_RUN_ITEM_SET_RTC, true, PANEL_PAGE_CLOCK},
    {FBD_MENU_RUN_ITEM_NET_IO_STATUS, true, PANEL_PAGE_NET_IO},
    {FBD_MENU_ITEM_NETCONFIG, false, PANEL_PAGE_NETCONFIG},
    {FBD_MENU_ITEM_NET_IO_SET, false, PANEL_PAGE_NET_IO},
    {FBD_MENU_ITEM_MODBUS_SET, false, PANEL_PAGE_MODBUS},
    {FBD_MENU_ITEM_MAIL_DATA, false, PANEL_PAGE_MAIL},
};

// The DR block's input that feeds its value in place of the constant.
const int kRegisterValuePin = 2;

int Bcd(BYTE b) { return (b >> 4) * 10 + (b & 0x0F); }
BYTE ToBcd(int v) { return BYTE(v / 10 % 10 * 16 + v % 10); }

class FbdPanelItems : public IPanelItems {
public:
    FbdPanelItems(CFBDProgram& program, FbdPanelStation& station) : m_p(program), m_station(station) {}

    CProgramBase& Base() override { return m_p; }

    // The FBD menu's own pages (confirmations, settings) are not these.
    int ItemPage(const CPanelState& s, bool, bool) const override
    {
        if (s.m_nPanelFbdPage != FBD_PAGE_NONE)
            return -1;
        for (const FbdSharedItem& row : kSharedItems)
            if (row.item == s.m_nPanelMenuItem && row.runLayout == (s.m_bPanelRunLayout != 0))
                return row.page;
        return -1;
    }

    int RegisterCount() const override { return FBD_REGISTER_COUNT; }

    // A DR block's constant as the list's three-byte cell.
    bool RegisterCell(int number, BYTE cell[3]) const override
    {
        const CItemBase* dr = RegisterBlock(number);
        if (!dr)
            return false;
        const int preset = ParamInt(*dr, "preset");
        const int magnitude = std::abs(preset) % 100000;
        cell[0] = BYTE((preset < 0 ? 0x10 : 0) + magnitude / 10000);
        cell[1] = ToBcd(magnitude / 100);
        cell[2] = ToBcd(magnitude);
        return true;
    }

    // Only a constant into a DR block of that number, through the program's
    // door; the constant takes the place of a source wired to the value.
    bool StoreRegisterCell(int number, const BYTE cell[3]) override
    {
        CItemBase* dr = RegisterBlock(number);
        if (!dr || (cell[0] >> 4) > 1)
            return false;
        const int magnitude = (cell[0] & 0x0F) * 10000 + Bcd(cell[1]) * 100 + Bcd(cell[2]);
        const int value = (cell[0] >> 4) ? -magnitude : magnitude;
        int index = 0;
        while (m_p.m_ItemList.GetAt(index) != dr)
            ++index;
        if (!m_p.EditParameters(index, [&](CItemBase& item, BOOL, BOOL&) {
                SetParamValue(item, "preset", value);
                m_p.UnwireInput(item, kRegisterValuePin);
                return IDOK;
            }))
            return false;
        m_station.MarkModified();
        return true;
    }

    CString RegisterSourceText(int number) const override
    {
        const CItemBase* dr = RegisterBlock(number);
        return dr ? m_p.GetOperandCode(*dr, kRegisterValuePin) : CString();
    }

    int RegisterValue(int number) const override
    {
        if (number > FBD_ELEMENT_REGISTERS && number <= FBD_REGISTER_COUNT)
            return m_station.m_systemRegisters ? m_station.m_systemRegisters[number - FBD_ELEMENT_REGISTERS - 1] : 0;
        const CItemBase* dr = RegisterBlock(number);
        return dr ? ParamInt(*dr, "current") : 0;
    }

    // The FBD menu's analog page has its own settings door.
    int AnalogInputCount() const override { return m_station.AnalogInputCount(); }
    bool Calibration(int, BYTE[4]) const override { return false; }
    bool StoreCalibration(int, const BYTE[4]) override { return false; }

    PanelClockRules ClockRules(const CPanelState& s) const override
    {
        PanelClockRules r;
        r.entryCell = s.m_bPanelRunLayout ? FBD_CLOCK_ENTRY_RUN : FBD_CLOCK_ENTRY_STOP;
        r.editCell = FBD_CLOCK_EDIT_CELL;
        r.keepCursor = true;
        r.wrapWalk = true;
        r.selStepsDstMode = true;
        r.clockEditNeedsLink = true;
        // The RUN layout's summer time page is edited only off the relay,
        // its mode stepped only while simulating; the STOP layout's mode
        // only while nothing runs. The RUN layout walks the clock only
        // while monitoring, and never the summer time dates.
        const bool run = s.m_bPanelRunLayout != 0;
        r.dstEditable = !run || !m_p.m_bLinked;
        r.dstModeSteps = run ? m_p.m_bSimulating != 0 : !m_p.m_bSimulating && !m_p.m_bMonitoring;
        r.clockWalks = !run || m_p.m_bMonitoring;
        r.dstWalks = !run;
        return r;
    }

    // An FBD relay steps the operand kind in two rings, I Q M N and T C DR,
    // and starts the new kind from its first number.
    PanelNetRules NetRules() const override
    {
        PanelNetRules r;
        r.addressEscapeCell = FBD_ADDRESS_ESCAPE_CELL;
        r.entryEscapeCell = FBD_ENTRY_ESCAPE_CELL;
        r.stepOperandKind = [](int* type, int* high, int* low, bool up) {
            CProgramBase::CycleOperandType(type, high, low, up ? 1 : 2);
        };
        return r;
    }

    bool LcdShowClockPage(CPanelLcd& lcd, bool summerTime) override
    {
        if (summerTime)
            FbdShowDaylightSavingPage(m_p, lcd);
        else
            FbdShowRtcSetPage(m_p, lcd, m_station.m_pcClock);
        return true;
    }

private:
    CItemBase* RegisterBlock(int number) const
    {
        return number <= FBD_ELEMENT_REGISTERS ? FbdRegisterElement(m_p, number) : nullptr;
    }

    CFBDProgram& m_p;
    FbdPanelStation& m_station;
};

} // namespace

CItemBase* FbdRegisterElement(const CFBDProgram& p, int number)
{
    CItemBase* found = nullptr;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (number > 0 && p.m_ItemList.GetAt(i)->DataRegister() == number)
            found = p.m_ItemList.GetAt(i);
    return found;
}

IPanelItems* FbdPanelStation::Items()
{
    if (!m_items)
        m_items = std::make_shared<FbdPanelItems>(m_p, *this);
    return m_items.get();
}

