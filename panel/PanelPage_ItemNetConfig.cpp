// The network configuration item (a list of six: the module's four
// addresses, the firmware update and the master/slave role) and the Modbus
// item (the mode and channel, and each channel's server address and ID).
// SEL edits a page, OK stores it; while linked the addresses and the role
// are written to the controller at once.
#include "panel/PanelItemPages.h"
#include "panel/PanelLabels.h"

#include "link/StationExchange.h"
#include "link/StationCommands.h"
#include "panel/DigitSteppers.h"

#include <cstdio>

namespace {

// Page states and LCD cells share this enum. An edited page is its own state plus NET_EDIT, so the
// subnet mask page is 4 while viewed and 14 while edited. Cells count through the 16-column
// display, which puts ADDRESS_CELL at the start of the second line.
enum : int {
    NET_LIST = 0,
    NET_ADDRESS_FIRST = 3, // 3-6 the four address pages, +10 while edited
    NET_IAP = 7,
    NET_ROLE = 8,
    NET_EDIT = 10,
    ADDRESS_CELL = 16,
    ROLE_CELL = 15,
    NET_LIST_LAST = 5,
};

const int kNetList[6] = {MENU_LABEL_NET_IP_ADDRESS, MENU_LABEL_NET_SUBNET_MASK, MENU_LABEL_NET_GATEWAY,
                         MENU_LABEL_NET_MASTER_IP,  MENU_LABEL_NET_IAP_SET,     MENU_LABEL_NET_MS_SET};

int State(const CPanelMachine& m) { return m.State().m_nPanelEditState; }
// The page without its editing offset, so 14 and 4 both give 4. Code that asks which page is up
// uses this, and code that asks whether it is being edited compares State with NET_EDIT.
int Shown(const CPanelMachine& m) { return State(m) >= NET_EDIT ? State(m) - NET_EDIT : State(m); }
bool OnAddress(const CPanelMachine& m) { return Shown(m) >= NET_ADDRESS_FIRST && Shown(m) < NET_IAP; }

// Points into the station itself, so JoinIpDigits in CommitNetPage writes straight to the setting.
// The page must be 3 to 6, without the editing offset; nothing here checks it, which is why
// callers pass Shown and test OnAddress first.
BYTE* AddressOf(CProgramBase& b, int page)
{
    BYTE* const members[4] = {b.m_ipAddress, b.m_ipMask, b.m_ipGateway, b.m_ipMaster};
    return members[page - NET_ADDRESS_FIRST];
}

// Draws all six lines although fewer fit on the display; TopLine tells which part is seen. Labels
// start in column 1 to keep column 0 free for the cursor glyph, so the stored cursor has to be a
// multiple of LCD_COLUMNS here.
void DrawNetList(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 192);
    for (int line = 0; line <= NET_LIST_LAST; ++line)
        LcdPutMenuLabel(lcd, kNetList[line], LanguageOf(m), LCD_COLUMNS * line + 1);
    lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_CURSOR);
}

// Viewed pages take their values from the station, edited pages from m_PanelDigits, so a change
// under way is visible before anything is stored. The digit buffer is indexed by LCD cell: d[16]
// is the digit shown in cell 16.
void DrawNetPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    const int shown = Shown(m);
    if (shown == NET_LIST) {
        DrawNetList(m);
        return;
    }
    lcd.ClearRange(0, 192);
    LcdWriter w(lcd, 0);
    const int* d = m.State().m_PanelDigits;
    if (OnAddress(m)) {
        LcdPutMenuLabel(lcd, kNetList[shown - NET_ADDRESS_FIRST], LanguageOf(m), 0);
        BYTE ip[4];
        if (State(m) >= NET_EDIT)
            JoinIpDigits(d, ADDRESS_CELL, ip);
        const BYTE* shownIp = State(m) >= NET_EDIT ? ip : AddressOf(BaseOf(m), shown);
        // Edited digits go out one by one because each steps from 0 to 9 on its own, and a group
        // may pass through a value such as 299 that no byte can hold.
        if (State(m) >= NET_EDIT)
            for (int c : IpDigitCells(ADDRESS_CELL))
                lcd.Put(c, DigitGlyph(d[c]));
        else
            PutIpAddress(lcd, ADDRESS_CELL, shownIp);
        // Dots fall on cells 19, 23 and 27, the same cells StepNetDigit leaves out by its
        // remainder of 3.
        for (int k = 0; k < 3; ++k)
            lcd.Put(ADDRESS_CELL + 4 * k + 3, LCD_GLYPH_DOT);
    } else if (shown == NET_ROLE) {
        LcdPutMenuLabel(lcd, MENU_LABEL_NET_MS_PAGE, LanguageOf(m), 0);
        const int master = State(m) >= NET_EDIT ? d[ROLE_CELL] : BaseOf(m).m_nNetworkRole;
        w.Char(0, ROLE_CELL, master ? 'M' : 'S');
    } else if (shown == NET_IAP) {
        LcdPutMenuLabel(lcd, MENU_LABEL_NET_IAP_SET, LanguageOf(m), 0);
        PutYesNo(lcd, LanguageOf(m));
        // The answer is marked at the stored cursor, so the cursor must already be on one of the
        // two choice cells when this page is drawn.
        lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_CURSOR);
    }
}

// Drawing comes before PutCursor, and the list and the firmware question read the stored cursor
// while they are drawn. Code that switches to either of them must therefore set m_nPanelCursor
// before calling this; passing the cell alone would mark the old position.
void Redraw(CPanelMachine& m, int cursor)
{
    DrawNetPage(m);
    PutCursor(m, cursor);
}

// OK on the list opens the line's page.
void OpenNetLine(CPanelMachine& m)
{
    const int line = m.State().m_nPanelCursor / LCD_COLUMNS;
    if (line < 4) {
        m.State().m_nPanelEditState = NET_ADDRESS_FIRST + line;
        // Cell 30 is the last digit of the fourth group.
        Redraw(m, ADDRESS_CELL + 14);
    } else {
        m.Lcd().m_nListTopLine = 0;
        m.State().m_nPanelEditState = line == 4 ? NET_IAP : NET_ROLE;
        // The firmware question opens on No, so a second press of OK starts nothing.
        m.State().m_nPanelCursor = line == 4 ? int(CHOICE_NO_CELL) : int(ROLE_CELL);
        Redraw(m, m.State().m_nPanelCursor);
    }
}

// Copies the stored value into the digit buffer, then shifts the state by NET_EDIT. The buffer has
// to be filled before Redraw, which reads it as soon as the state is 10 or more. The role is
// reduced to 0 or 1 so that stepping can simply negate it.
void EditNetPage(CPanelMachine& m)
{
    int* d = m.State().m_PanelDigits;
    if (OnAddress(m))
        SplitIpDigits(AddressOf(BaseOf(m), Shown(m)), d, ADDRESS_CELL);
    else
        d[ROLE_CELL] = BaseOf(m).m_nNetworkRole != 0;
    m.State().m_nPanelEditState += NET_EDIT;
    Redraw(m, m.State().m_nPanelCursor);
}

void StepNetDigit(CPanelMachine& m, bool up)
{
    int* d = m.State().m_PanelDigits;
    const int cursor = m.State().m_nPanelCursor;
    // Only digit cells step: cell 18 gives remainder 2 and is the last digit of the first group,
    // while cell 19 gives 3 and is a dot. The role has two values, so up and down both toggle it.
    if (OnAddress(m) && cursor >= ADDRESS_CELL && cursor <= ADDRESS_CELL + 14 && (cursor - ADDRESS_CELL) % 4 != 3)
        d[cursor] = StepWrap(d[cursor], 0, 9, up);
    else if (Shown(m) == NET_ROLE && cursor == ROLE_CELL)
        d[ROLE_CELL] = !d[ROLE_CELL];
    Redraw(m, cursor);
}

// OK on an edited page: into the station, and to a linked controller.
void CommitNetPage(CPanelMachine& m)
{
    CProgramBase& b = BaseOf(m);
    // Without a link nothing is sent, and written stays true so that no failure is reported for a
    // write that was not tried.
    const bool linked = m.Station().IsLinked();
    bool written = true;
    if (OnAddress(m)) {
        // The address goes into the station first because WriteNetworkAddresses is handed the
        // station, not the digit buffer; the other way round it would send the old address.
        JoinIpDigits(m.State().m_PanelDigits, ADDRESS_CELL, AddressOf(b, Shown(m)));
        if (linked)
            written = WriteNetworkAddresses(b) != FALSE;
    } else {
        b.m_nNetworkRole = m.State().m_PanelDigits[ROLE_CELL];
        if (linked) {
            // SendBuilt gets the frame builder as a callable. The role is captured by value, as a
            // BOOL made from any nonzero setting.
            CStationExchange exchange(b);
            const BOOL master = b.m_nNetworkRole != 0;
            written = exchange.SendBuilt([master](CRelayLink& link, BYTE* frame) { link.BuildSWS(frame, master); },
                                         CMD_SWS) != FALSE;
        }
    }
    // A failed write only leaves this message. The station keeps the new value, is marked
    // modified, and editing ends just as after a success.
    if (!written)
        m.Effects().message = "The network setting was not written to the controller.";
    m.Station().MarkModified();
    m.State().m_nPanelEditState -= NET_EDIT;
    Redraw(m, m.State().m_nPanelCursor);
}

// Yes only leaves a command in the effects; the update itself is not run here. Without a link a
// message takes its place. Either answer then leads back to the list.
void AnswerIap(CPanelMachine& m)
{
    if (m.State().m_nPanelCursor == CHOICE_YES_CELL) {
        if (m.Station().IsLinked())
            m.Effects().command = PANEL_COMMAND_FIRMWARE_UPDATE;
        else
            m.Effects().message = PANEL_NOT_LINKED_TEXT;
    }
    m.State().m_nPanelEditState = NET_LIST;
    m.Lcd().m_nListTopLine = 1;
    m.State().m_nPanelCursor = 4 * LCD_COLUMNS;
    Redraw(m, m.State().m_nPanelCursor);
}

// The editing test comes first since edited states are numbered above all pages. OK on an address
// or role page that is only viewed matches no branch and does nothing.
void NetOk(CPanelMachine& m)
{
    if (State(m) >= NET_EDIT)
        CommitNetPage(m);
    else if (State(m) == NET_IAP)
        AnswerIap(m);
    else if (State(m) == NET_LIST)
        OpenNetLine(m);
}

// On the list the wanted line may be -1 or 6 when it is passed on; NET_LIST_LAST goes along as the
// limit. Viewed address and role pages ignore both keys.
void NetUpDown(CPanelMachine& m, bool up)
{
    if (State(m) >= NET_EDIT)
        StepNetDigit(m, up);
    else if (State(m) == NET_IAP)
        MoveChoiceCursor(m, up ? CHOICE_YES_CELL : CHOICE_NO_CELL);
    else if (State(m) == NET_LIST)
        MoveListCursor(m, m.Lcd().m_nListTopLine, m.State().m_nPanelCursor / LCD_COLUMNS + (up ? -1 : 1),
                       NET_LIST_LAST);
}

// The role has a single cell, so only an edited address has somewhere to walk.
void NetWalk(CPanelMachine& m, int direction)
{
    if (State(m) >= NET_EDIT && OnAddress(m))
        PutCursor(m, WalkCells(IpDigitCells(ADDRESS_CELL), m.State().m_nPanelCursor, direction));
}

// Leaves one level at a time: editing, then the page, then the item. Dropping an edit needs no
// undo, because steps change only m_PanelDigits and the station is written by CommitNetPage alone.
void NetEscape(CPanelMachine& m)
{
    const int state = State(m);
    if (state >= NET_EDIT) {
        // A negative cell in the rules means that the cursor stays where it was. The cell counts
        // for address pages only, and OnAddress gives the same answer before and after the offset
        // is taken off.
        const int cell = ItemsOf(m).NetRules().addressEscapeCell;
        m.State().m_nPanelEditState -= NET_EDIT;
        Redraw(m, OnAddress(m) && cell >= 0 ? cell : m.State().m_nPanelCursor);
    } else if (state != NET_LIST) {
        const int line = OnAddress(m) ? state - NET_ADDRESS_FIRST : state == NET_IAP ? 4 : 5;
        m.State().m_nPanelEditState = NET_LIST;
        m.State().m_nPanelCursor = LCD_COLUMNS * line;
        Redraw(m, m.State().m_nPanelCursor);
        MoveListCursor(m, m.Lcd().m_nListTopLine, line, NET_LIST_LAST);
    } else {
        BackToMenuList(m);
    }
}

// The list and the firmware question hold no value to edit, so both fail this test.
bool CanEditNet(const CPanelMachine& m) { return OnAddress(m) || State(m) == NET_ROLE; }

// The page object holds no data; state, cursor and digits live in the machine, which lets one
// const object serve every call.
class NetConfigPage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        m.State().m_nPanelEditState = NET_LIST;
        m.Lcd().m_nListTopLine = 0;
        m.State().m_nPanelCursor = 0;
        Redraw(m, 0);
    }
    void Draw(CPanelMachine& m) const override { DrawNetPage(m); }
    // Only the list scrolls. The other pages are drawn from cell 0, so they report 0 even while
    // m_nListTopLine still holds the list's position.
    int TopLine(const CPanelMachine& m) const override { return Shown(m) == NET_LIST ? m.Lcd().m_nListTopLine : 0; }

    const std::vector<PanelTransition>& Transitions() const override
    {
        // The guarded UP and DOWN rows carry no action and stand ahead of the plain rows for the
        // same keys. Keep that order: behind a row without a guard, a first-match search would not
        // reach them.
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, CanEditNet, EditNetPage, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, NetOk, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, nullptr, [](CPanelMachine& m) { NetUpDown(m, true); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, [](CPanelMachine& m) { NetUpDown(m, false); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, nullptr, [](CPanelMachine& m) { NetWalk(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, nullptr, [](CPanelMachine& m) { NetWalk(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, NetEscape, PANEL_PAGE_SAME},
        };
        return rows;
    }
};

// ---- Modbus ----

enum : int {
    MODBUS_PAGE = 3,
    MODBUS_CHANNEL_PAGE = 4,
    MODE_CELL = 31,
    CHANNEL_CELL = 47,
    SERVER_CELL = 32,
    ID_CELL = 53,
    MODBUS_CHANNELS = 8,
};

// A stored channel outside 1 to 8 counts as 1, so 0 and 9 both give 1. Every index into
// m_IpEntries here is Channel - 1 and relies on this range.
int Channel(const CPanelMachine& m)
{
    const int c = m.State().m_nModbusChannel;
    return c >= 1 && c <= MODBUS_CHANNELS ? c : 1;
}

void DrawModbus(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 192);
    LcdWriter w(lcd, 0);
    const int* d = m.State().m_PanelDigits;
    const bool editing = State(m) >= NET_EDIT;
    CProgramBase& b = BaseOf(m);
    if (Shown(m) == MODBUS_PAGE) {
        w.Text(0, 0, "MODBUS TCP");
        w.Text(1, 0, "TCP/RTU");
        LcdPutMenuLabel(lcd, MENU_LABEL_MODBUS_CHANNEL, LanguageOf(m), 2 * LCD_COLUMNS);
        const int rtu = editing ? d[MODE_CELL] : b.m_nNetMode;
        // Three letters from column 13 end in cell 31, the cell the cursor uses for the mode.
        w.Text(1, 13, rtu ? "RTU" : "TCP");
        // The buffer cell holds the whole channel number, not one digit. Its two digits fill cells
        // 46 and 47, with the cursor on the second.
        PutDigits(lcd, CHANNEL_CELL - 1, editing ? d[CHANNEL_CELL] : Channel(m), 2);
        return;
    }
    // Drawing the channel page also writes the corrected channel back to the panel state.
    m.State().m_nModbusChannel = Channel(m);
    LcdPutMenuLabel(lcd, MENU_LABEL_MODBUS_CHANNEL, LanguageOf(m), 0);
    PutDigits(lcd, 8, Channel(m), 2);
    LcdPutMenuLabel(lcd, MENU_LABEL_MODBUS_SERVER_IP, LanguageOf(m), LCD_COLUMNS);
    w.Text(3, 0, "ID:");
    const CIpEntry& unit = b.m_IpEntries[Channel(m) - 1];
    if (editing) {
        for (int c : IpDigitCells(SERVER_CELL))
            lcd.Put(c, DigitGlyph(d[c]));
        for (int k = 0; k < 3; ++k)
            lcd.Put(SERVER_CELL + 4 * k + 3, LCD_GLYPH_DOT);
        lcd.Put(ID_CELL, DigitGlyph(d[ID_CELL]));
        lcd.Put(ID_CELL + 1, DigitGlyph(d[ID_CELL + 1]));
    } else {
        PutIpAddress(lcd, SERVER_CELL, unit.m_ip);
        PutDigits(lcd, ID_CELL, unit.m_nValue, 2);
    }
}

void RedrawModbus(CPanelMachine& m, int cursor)
{
    DrawModbus(m);
    PutCursor(m, cursor);
}

// The one list of editable cells, used both for walking the cursor and for deciding what
// StepModbus may change. A cell added here must also be loaded in EditModbus and stored in
// CommitModbus.
std::vector<int> ModbusCells(const CPanelMachine& m)
{
    if (Shown(m) == MODBUS_PAGE)
        return {MODE_CELL, CHANNEL_CELL};
    std::vector<int> cells = IpDigitCells(SERVER_CELL);
    cells.push_back(ID_CELL);
    cells.push_back(ID_CELL + 1);
    return cells;
}

void EditModbus(CPanelMachine& m)
{
    int* d = m.State().m_PanelDigits;
    CProgramBase& b = BaseOf(m);
    if (Shown(m) == MODBUS_PAGE) {
        d[MODE_CELL] = b.m_nNetMode != 0;
        d[CHANNEL_CELL] = Channel(m);
    } else {
        const CIpEntry& unit = b.m_IpEntries[Channel(m) - 1];
        SplitIpDigits(unit.m_ip, d, SERVER_CELL);
        // An ID of 47 becomes 4 and 7; the second remainder keeps the tens cell to a single digit.
        d[ID_CELL] = unit.m_nValue / 10 % 10;
        d[ID_CELL + 1] = unit.m_nValue % 10;
    }
    m.State().m_nPanelEditState += NET_EDIT;
    RedrawModbus(m, m.State().m_nPanelCursor);
}

void StepModbus(CPanelMachine& m, bool up)
{
    int* d = m.State().m_PanelDigits;
    const int cursor = m.State().m_nPanelCursor;
    // The mode toggles whichever key is pressed, and the channel steps within 1 to 8. On the
    // channel page a cursor that is not in ModbusCells changes nothing.
    if (Shown(m) == MODBUS_PAGE && cursor == MODE_CELL)
        d[cursor] = d[cursor] == 0 ? 1 : 0;
    else if (Shown(m) == MODBUS_PAGE && cursor == CHANNEL_CELL)
        d[cursor] = StepWrap(d[cursor], 1, MODBUS_CHANNELS, up);
    else if (Shown(m) == MODBUS_CHANNEL_PAGE)
        for (int c : ModbusCells(m))
            if (c == cursor)
                d[c] = StepWrap(d[c], 0, 9, up);
    RedrawModbus(m, cursor);
}

void CommitModbus(CPanelMachine& m)
{
    const int* d = m.State().m_PanelDigits;
    CProgramBase& b = BaseOf(m);
    const int cursor = m.State().m_nPanelCursor;
    // Only the field under the cursor is stored.
    if (Shown(m) == MODBUS_PAGE) {
        // If the mode is changed and the cursor then moved to the channel, OK stores the channel
        // and the mode change is dropped. The channel is a panel choice, kept in the panel state
        // and not in the station.
        if (cursor == MODE_CELL)
            b.m_nNetMode = d[MODE_CELL];
        else if (cursor == CHANNEL_CELL)
            m.State().m_nModbusChannel = d[CHANNEL_CELL];
    } else {
        CIpEntry& unit = b.m_IpEntries[Channel(m) - 1];
        if (cursor >= SERVER_CELL && cursor < SERVER_CELL + 15) {
            // The address is kept twice, as bytes and as text, and both must change together.
            JoinIpDigits(d, SERVER_CELL, unit.m_ip);
            unit.m_strIp.Format("%d.%d.%d.%d", unit.m_ip[0], unit.m_ip[1], unit.m_ip[2], unit.m_ip[3]);
        } else if (cursor == ID_CELL || cursor == ID_CELL + 1) {
            unit.m_nValue = 10 * d[ID_CELL] + d[ID_CELL + 1];
        }
    }
    m.Station().MarkModified();
    m.State().m_nPanelEditState -= NET_EDIT;
    RedrawModbus(m, m.State().m_nPanelCursor);
}

// On the first page OK acts only on the channel cell, where it opens that channel's page with the
// cursor on the last address digit, cell 46.
void ModbusOk(CPanelMachine& m)
{
    if (State(m) >= NET_EDIT) {
        CommitModbus(m);
    } else if (State(m) == MODBUS_PAGE && m.State().m_nPanelCursor == CHANNEL_CELL) {
        m.State().m_nPanelEditState = MODBUS_CHANNEL_PAGE;
        RedrawModbus(m, SERVER_CELL + 14);
    }
}

// Outside editing the keys jump between fields. On the channel page the cursor's line decides: 46
// / 16 = 2 is the address and 53 / 16 = 3 the ID.
void ModbusUpDown(CPanelMachine& m, bool up)
{
    const int cursor = m.State().m_nPanelCursor;
    if (State(m) >= NET_EDIT)
        StepModbus(m, up);
    else if (State(m) == MODBUS_PAGE)
        RedrawModbus(m, up ? MODE_CELL : CHANNEL_CELL);
    else if (!up && cursor / LCD_COLUMNS == 2)
        RedrawModbus(m, ID_CELL);
    else if (up && cursor / LCD_COLUMNS == 3)
        RedrawModbus(m, SERVER_CELL + 14);
}

// Going back from the channel page puts the cursor on the channel cell, so OK opens the same
// channel again.
void ModbusEscape(CPanelMachine& m)
{
    if (State(m) >= NET_EDIT) {
        m.State().m_nPanelEditState -= NET_EDIT;
        RedrawModbus(m, m.State().m_nPanelCursor);
    } else if (State(m) == MODBUS_CHANNEL_PAGE) {
        m.State().m_nPanelEditState = MODBUS_PAGE;
        RedrawModbus(m, CHANNEL_CELL);
    } else {
        BackToMenuList(m);
    }
}

class ModbusPage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        m.State().m_nPanelEditState = MODBUS_PAGE;
        RedrawModbus(m, MODE_CELL);
    }
    void Draw(CPanelMachine& m) const override { DrawModbus(m); }

    const std::vector<PanelTransition>& Transitions() const override
    {
        // SEL is refused while editing, since another pass through EditModbus would reload the
        // digits over the user's changes and add NET_EDIT a second time.
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_SEL, [](const CPanelMachine& m) { return !Editing(m); }, EditModbus, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, ModbusOk, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, nullptr, [](CPanelMachine& m) { ModbusUpDown(m, true); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, [](CPanelMachine& m) { ModbusUpDown(m, false); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(ModbusCells(m), m.State().m_nPanelCursor, -1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(ModbusCells(m), m.State().m_nPanelCursor, 1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, ModbusEscape, PANEL_PAGE_SAME},
        };
        return rows;
    }
};

} // namespace

// The page is built on the first call and lives until the program ends, so the reference stays
// valid for callers that keep it.
const CPanelPage& NetConfigItemPage()
{
    static const NetConfigPage page;
    return page;
}

const CPanelPage& ModbusItemPage()
{
    static const ModbusPage page;
    return page;
}
