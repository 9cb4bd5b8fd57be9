// The item pages' view of an FBD station: which shared item page each
// entered item of its menu shows, its data registers (the DR blocks'
// constants and current values), and its clock item's look and keys.
#include "panel_fbd/FbdItemPages.h"

#include "panel_fbd/FbdClockPages.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdParameterPages.h"
#include "panel/PanelPage.h"

#include <cstdlib>
#include <cstring>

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

int Bcd(BYTE b) { return (b >> 4) * 10 + (b & 0x0F); }
BYTE ToBcd(int v) { return BYTE(v / 10 % 10 * 16 + v % 10); }

class FbdPanelItems : public IPanelItems {
public:
    explicit FbdPanelItems(const FbdItemsHost& host) : m_host(host), m_p(host.base) {}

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
        int preset = 0;
        if (!m_host.facts.RegisterPreset(number, preset))
            return false;
        const int magnitude = std::abs(preset) % 100000;
        cell[0] = BYTE((preset < 0 ? 0x10 : 0) + magnitude / 10000);
        cell[1] = ToBcd(magnitude / 100);
        cell[2] = ToBcd(magnitude);
        return true;
    }

    // Only a constant into a DR block of that number.
    bool StoreRegisterCell(int number, const BYTE cell[3]) override
    {
        if ((cell[0] >> 4) > 1)
            return false;
        const int magnitude = (cell[0] & 0x0F) * 10000 + Bcd(cell[1]) * 100 + Bcd(cell[2]);
        const int value = (cell[0] >> 4) ? -magnitude : magnitude;
        if (!m_host.facts.StoreRegisterPreset(number, value))
            return false;
        m_host.station.MarkModified();
        return true;
    }

    CString RegisterSourceText(int number) const override { return m_host.facts.RegisterSource(number); }

    int RegisterValue(int number) const override
    {
        const int* system = m_host.systemRegisters;
        if (number > FBD_ELEMENT_REGISTERS && number <= FBD_REGISTER_COUNT)
            return system ? system[number - FBD_ELEMENT_REGISTERS - 1] : 0;
        int value = 0;
        m_host.facts.RegisterCurrent(number, value);
        return value;
    }

    // The FBD menu's analog page has its own settings door.
    int AnalogInputCount() const override { return m_host.station.FbdSettings()->AnalogInputCount(); }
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
            FbdShowRtcSetPage(m_p, lcd, m_host.pcClock);
        return true;
    }

private:
    FbdItemsHost m_host;
    CProgramBase& m_p;
};

} // namespace

std::shared_ptr<IPanelItems> MakeFbdPanelItems(const FbdItemsHost& host)
{
    return std::make_shared<FbdPanelItems>(host);
}

namespace {

// The label of the entered item in the menu the station shows now.
const char* EnteredItemLabel(const IPanelStation& station, const CPanelState& s)
{
    if (s.m_nPanelScreenMode != PANEL_MODE_MENU || s.m_nPanelMenuItem == PANEL_ITEM_MAIN)
        return "";
    const PanelMenuLine line = station.MenuLine(s.m_nPanelMenuItem - 1);
    const char* label = station.IsRunning() ? line.runLabel : line.stopLabel;
    return label ? label : "";
}

// A field of the page being stepped or typed keeps what the keys wrote.
bool EditingAField(const CPanelState& s)
{
    return s.m_nPanelEditState == PANEL_EDIT_FIELD || s.m_nPanelEditState == PANEL_EDIT_VALUE;
}

int& BlockPageShown(const FbdItemsHost& host)
{
    return host.station.FbdSettings()->ParameterPages().PageMarks().blockPage;
}

} // namespace

int FbdOpenBlockPage(const FbdItemsHost& host, CPanelLcd& lcd, const CString& name, int page)
{
    if (!host.facts.HasElement(name))
        return -1;
    CPanelState& s = host.station.State();
    s.m_nPanelScreenMode = PANEL_MODE_MENU;
    s.m_nPanelMenuItem = PANEL_ITEM_FUN_BLOCK;
    s.m_nPanelEditState = PANEL_EDIT_PAGE;
    s.m_strPanelElement = name;
    lcd.m_nLcdTopLine = 0;
    lcd.m_bBlockPageAtTop = 1;
    BlockPageShown(host) = page;
    s.m_nPanelCursor = 0;
    host.showElementPage(lcd, name, page);
    return s.m_nPanelCursor;
}

void FbdRedisplayItemPage(const FbdItemsHost& host, CPanelLcd& lcd)
{
    if (!EditingAField(host.station.State()))
        FbdRedrawItemPage(host, lcd);
}

void FbdRedrawItemPage(const FbdItemsHost& host, CPanelLcd& lcd)
{
    const CPanelState& s = host.station.State();
    const char* label = EnteredItemLabel(host.station, s);
    if (s.m_nPanelMenuItem == PANEL_ITEM_FUN_BLOCK && s.m_nPanelScreenMode == PANEL_MODE_MENU) {
        // Live values, or the program a Read or an Undo changed.
        if (host.facts.HasElement(s.m_strPanelElement))
            host.showElementPage(lcd, s.m_strPanelElement, BlockPageShown(host));
    } else if (std::strcmp(label, "SET RTC") == 0) {
        FbdShowRtcSetPage(host.base, lcd, host.pcClock);
    } else if (std::strcmp(label, "DATA REGISTER") == 0) {
        FbdRefreshDataRegisterValues(host.facts, lcd, host.systemRegisters);
    }
}
