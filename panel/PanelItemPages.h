// What the menu item pages share: the station's item view, the edit states
// they use, the way back to the menu list, the walk over a page's fields
// and the base class of an item page. Private to the item page files.
#pragma once

#include "panel/CPanelMachine.h"
#include "panel/PanelItems.h"
#include "panel/PanelPage.h"

#include <vector>

enum : int {
    // The confirmation pages' answer cells.
    CHOICE_YES_CELL = 32,
    CHOICE_NO_CELL = 48,
    // The edit state of an item page's values.
    ITEM_EDITING = PANEL_EDIT_VALUE,
};

IPanelItems& ItemsOf(CPanelMachine& m);
const IPanelItems& ItemsOf(const CPanelMachine& m);
CProgramBase& BaseOf(CPanelMachine& m);
int LanguageOf(const CPanelMachine& m);
bool Editing(const CPanelMachine& m);

// Back to the main menu list, the cursor on the item's line (or on `cell`
// when given), the list shown again.
void BackToMenuList(CPanelMachine& m, int cell = -1);
// The cursor to a cell of the page just drawn, its glyph taken for the blink.
void PutCursor(CPanelMachine& m, int cell);
// The field before or after the cursor's among `cells` (in page order),
// the cursor kept at either end.
int WalkCells(const std::vector<int>& cells, int cursor, int direction);
// A choice page's cursor: column 0 of line 2 (YES) or 3 (NO).
void MoveChoiceCursor(CPanelMachine& m, int cell);
// A list's cursor in column 0, the list scrolled so that it is shown
// (`topLine`: the list's first shown line); `last` the last line.
void MoveListCursor(CPanelMachine& m, int& topLine, int line, int last);
// Writes a value's digits into cells from `first`.
void PutDigits(CPanelLcd& lcd, int first, int value, int digits);
// A hexadecimal number in two cells.
void PutHex2(CPanelLcd& lcd, int first, int value);
// The YES and NO words from cells 33 and 49 in the menu language.
void PutYesNo(CPanelLcd& lcd, int language);
// An IPv4 address as 000.000.000.000 from cell `first`.
void PutIpAddress(CPanelLcd& lcd, int first, const BYTE ip[4]);
// The address in the digit cells first..first+14 (three digits an octet,
// octets above 255 kept to 255); digits from the address.
void JoinIpDigits(const int digits[64], int first, BYTE ip[4]);
void SplitIpDigits(const BYTE ip[4], int digits[64], int first);
// The cells of an address's twelve digits from `first`.
std::vector<int> IpDigitCells(int first);

// An item page: entered by Show, redrawn by Draw from the station's state.
class CItemPage : public CPanelPage {
public:
    void Refresh(CPanelMachine& m) const override
    {
        Draw(m);
        PutCursor(m, m.State().m_nPanelCursor);
    }
    int CursorStyle(const CPanelMachine& m) const override
    {
        return Editing(m) ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
    }
    // Writes the page from the station's state (the cursor stays).
    virtual void Draw(CPanelMachine& m) const = 0;
    bool EditOpen(const CPanelMachine& m) const override { return Editing(m); }
};

const CPanelPage& ChoiceItemPage();
const CPanelPage& RegistersItemPage();
const CPanelPage& ClockItemPage();
const CPanelPage& SettingsItemPage();
const CPanelPage& AnalogSetItemPage();
const CPanelPage& LanguageItemPage();
const CPanelPage& NetConfigItemPage();
const CPanelPage& NetIoItemPage();
const CPanelPage& ModbusItemPage();
const CPanelPage& MailItemPage();
