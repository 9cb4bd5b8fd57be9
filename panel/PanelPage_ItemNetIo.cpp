// The network I/O item (which entry of each mapping table J, K, NAI and NAQ
// is shown, and that entry's slave address and operand) and the mail item,
// which only shows the mail settings, its password masked. Entry numbers
// stay within their table, so every entry page names a real entry.
#include "panel/PanelItemPages.h"
#include "panel/PanelLabels.h"

#include "panel/DigitSteppers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Adding IO_EDIT marks an edited page, so 13 is the edited overview and 14 to 17 the edited entry
// pages. The operand is drawn from cell 53, but its type is edited in cell 54, which holds a
// letter for one-letter and two-letter types alike.
enum : int {
    IO_OVERVIEW = 3,
    IO_ENTRY_FIRST = 4, // 4-7 the entry pages of J, K, NAI, NAQ
    IO_EDIT = 10,
    SLAVE_IP_CELL = 32,
    OPERAND_CELL = 53,
    TYPE_CELL = 54,
    NUMBER_HIGH_CELL = 55,
    NUMBER_LOW_CELL = 56,
};

// Array position is the kind number used throughout: it selects the table in TableOf, the overview
// line and the entry page. count is also the highest entry number, as entries are numbered from 1.
struct IoKind {
    const char* name;
    int nameCell;
    int count;
};
const IoKind kIoKinds[4] = {
    {"J", 13, NET_INPUT_COUNT},
    {"K", 29, NET_OUTPUT_COUNT},
    {"NAI", 43, NET_ANALOG_INPUT_COUNT},
    {"NAQ", 59, NET_ANALOG_OUTPUT_COUNT},
};

// The order must match kIoKinds. The kind is not checked, and entry n of the returned table stands
// at index n - 1.
CNetMapEntry* TableOf(CProgramBase& b, int kind)
{
    CNetMapEntry* const tables[4] = {b.m_NetInputs, b.m_NetOutputs, b.m_NetAnalogInputs, b.m_NetAnalogOutputs};
    return tables[kind];
}

// The operand types a mapping names, and the highest number of each.
struct OperandType {
    // code is the value kept in a mapping's m_nType, and last is the highest number itself, not
    // one past it.
    int code;
    const char* letters;
    int last;
};
// StepOperand moves through the types in this order, and the first one also stands in for an
// unknown type when editing begins.
const OperandType kOperandTypes[] = {{1, "I", 0x0C}, {4, "Q", 0x08}, {6, "M", 0x3F}, {7, "T", 0x1F},
                                     {8, "C", 0x1F}, {26, "N", 0x3F}, {31, "DR", 0xF0}, {40, "LG", 0x0F}};

// Returns a pointer into kOperandTypes, which StepOperand subtracts from the array start to get an
// index, or null for a code that is not listed.
const OperandType* TypeOf(int code)
{
    for (const OperandType& t : kOperandTypes)
        if (t.code == code)
            return &t;
    return nullptr;
}

// A 3-character operand right-aligned in its four cells, a 4-character one
// filling them; an unknown type leaves them blank.
void PutOperand(CPanelLcd& lcd, int first, int type, int number)
{
    // All four cells are blanked first, so a shorter operand or an unknown type leaves nothing of
    // the previous one.
    for (int i = 0; i < 4; ++i)
        lcd.Put(first + i, LCD_GLYPH_BLANK);
    const OperandType* t = TypeOf(type);
    if (!t)
        return;
    char text[8];
    // The mask limits the number to two hex digits, so with at most two letters the text is no
    // longer than the four cells.
    std::snprintf(text, sizeof text, "%s%02X", t->letters, number & 0xFF);
    const int length = int(std::strlen(text));
    // "M0A" has 3 characters and starts one cell in, at 54 on the entry page; "DR10" starts at 53.
    // The digits thus always land on 55 and 56, the cells where they are edited.
    for (int i = 0; i < length; ++i)
        lcd.Put(first + 4 - length + i, CharToLcdGlyph(text[i]));
}

int State(const CPanelMachine& m) { return m.State().m_nPanelEditState; }
int Shown(const CPanelMachine& m) { return State(m) >= IO_EDIT ? State(m) - IO_EDIT : State(m); }
int KindOfLine(int cursor) { return std::min(3, std::max(0, cursor / LCD_COLUMNS)); }
// The high hex digit of each overview line: cells 14, 30, 46 and 62. The low digit follows it.
int HighCell(int kind) { return LCD_COLUMNS * kind + 14; }
// A number outside the table counts as entry 1, which keeps the index n - 1 valid for TableOf.
int EntryOf(const CPanelMachine& m, int kind)
{
    const int n = m.State().m_NetIoEntry[kind];
    return n >= 1 && n <= kIoKinds[kind].count ? n : 1;
}

void DrawOverview(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 192);
    const int* d = m.State().m_PanelDigits;
    // Only the line under the cursor is drawn from the digit buffer, because EditNetIo loads just
    // that line; the other cells may hold digits from another page. Outside editing, -1 matches no
    // line.
    const int edited = State(m) >= IO_EDIT ? KindOfLine(m.State().m_nPanelCursor) : -1;
    for (int kind = 0; kind < 4; ++kind) {
        LcdWriter w(lcd, LCD_COLUMNS * kind);
        LcdPutMenuLabel(lcd, MENU_LABEL_NET_IO_SET_WORD, LanguageOf(m), LCD_COLUMNS * kind);
        w.Text(0, kIoKinds[kind].nameCell % LCD_COLUMNS, kIoKinds[kind].name);
        const int high = HighCell(kind);
        PutHex2(lcd, high, kind == edited ? 16 * d[high] + d[high + 1] : EntryOf(m, kind));
    }
}

void DrawEntryPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 192);
    // Valid for pages 4 to 7 only, which become kinds 0 to 3.
    const int kind = Shown(m) - IO_ENTRY_FIRST;
    const int n = EntryOf(m, kind);
    LcdWriter w(lcd, 0);
    LcdPutMenuLabel(lcd, MENU_LABEL_NET_IO_SET_WORD, LanguageOf(m), 0);
    // The name ends in column 8, right before the entry number: "NAI" starts at 9 - 3 = 6 and "J"
    // at 8.
    w.Text(0, 9 - int(std::strlen(kIoKinds[kind].name)), kIoKinds[kind].name);
    PutHex2(lcd, 9, n);
    LcdPutMenuLabel(lcd, MENU_LABEL_NET_IO_SLAVE_IP, LanguageOf(m), LCD_COLUMNS);
    LcdPutMenuLabel(lcd, MENU_LABEL_NET_IO_SET_WORD, LanguageOf(m), 3 * LCD_COLUMNS);
    const CNetMapEntry& e = TableOf(BaseOf(m), kind)[n - 1];
    const int* d = m.State().m_PanelDigits;
    if (State(m) >= IO_EDIT) {
        BYTE ip[4];
        JoinIpDigits(d, SLAVE_IP_CELL, ip);
        PutIpAddress(lcd, SLAVE_IP_CELL, ip);
        // The type cell of the buffer holds the type code, not a digit, and the two number cells
        // hold hex digits: 2 and 11 stand for 0x2B.
        PutOperand(lcd, OPERAND_CELL, d[TYPE_CELL], 16 * d[NUMBER_HIGH_CELL] + d[NUMBER_LOW_CELL]);
    } else {
        PutIpAddress(lcd, SLAVE_IP_CELL, e.m_ip);
        PutOperand(lcd, OPERAND_CELL, e.m_nType, e.m_nNumber);
    }
}

void DrawNetIo(CPanelMachine& m)
{
    if (Shown(m) == IO_OVERVIEW)
        DrawOverview(m);
    else
        DrawEntryPage(m);
}

// While the overview is edited, drawing reads the stored cursor to find the edited line, so a
// changed cursor must be stored before this call, as EditNetIo does for NAQ.
void Redraw(CPanelMachine& m, int cursor)
{
    DrawNetIo(m);
    PutCursor(m, cursor);
}

void EditNetIo(CPanelMachine& m)
{
    int* d = m.State().m_PanelDigits;
    if (Shown(m) == IO_OVERVIEW) {
        const int kind = KindOfLine(m.State().m_nPanelCursor);
        const int n = EntryOf(m, kind);
        // The entry number is edited in hex: 26 becomes 1 and 10, shown as 1A.
        d[HighCell(kind)] = n / 16;
        d[HighCell(kind) + 1] = n % 16;
        if (kind == 3)
            m.State().m_nPanelCursor = HighCell(kind) + 1; // NAQ has its low digit only
    } else {
        const int kind = Shown(m) - IO_ENTRY_FIRST;
        const CNetMapEntry& e = TableOf(BaseOf(m), kind)[EntryOf(m, kind) - 1];
        SplitIpDigits(e.m_ip, d, SLAVE_IP_CELL);
        // An unknown type becomes the first known one in the buffer only. The entry keeps its
        // stored type unless OK is pressed on the operand.
        d[TYPE_CELL] = TypeOf(e.m_nType) ? e.m_nType : kOperandTypes[0].code;
        d[NUMBER_HIGH_CELL] = e.m_nNumber / 16 % 16;
        d[NUMBER_LOW_CELL] = e.m_nNumber % 16;
    }
    m.State().m_nPanelEditState += IO_EDIT;
    Redraw(m, m.State().m_nPanelCursor);
}

void StepOperand(const PanelNetRules& rules, int* d, int cell, bool up)
{
    // If the rules supply their own step, it replaces the type change below and gets all three
    // cells, so it may change the number as well. Number steps are not affected.
    if (cell == TYPE_CELL && rules.stepOperandKind) {
        rules.stepOperandKind(&d[TYPE_CELL], &d[NUMBER_HIGH_CELL], &d[NUMBER_LOW_CELL], up);
        return;
    }
    if (cell == TYPE_CELL) {
        const OperandType* t = TypeOf(d[TYPE_CELL]);
        const int count = int(std::size(kOperandTypes));
        // An unknown type is stepped as if it were the first in the table.
        const int i = t ? int(t - kOperandTypes) : 0;
        const OperandType& next = kOperandTypes[StepWrap(i, 0, count - 1, up)];
        d[TYPE_CELL] = next.code;
        // A number the new type lacks becomes its last.
        const int n = std::min(next.last, 16 * d[NUMBER_HIGH_CELL] + d[NUMBER_LOW_CELL]);
        // Going up from M3F to T, whose last number is 0x1F, gives min(31, 63) = 31, stored as
        // digits 1 and 15.
        d[NUMBER_HIGH_CELL] = n / 16;
        d[NUMBER_LOW_CELL] = n % 16;
        return;
    }
    const OperandType* t = TypeOf(d[TYPE_CELL]);
    const int last = t ? t->last : 0xFF;
    int n = 16 * d[NUMBER_HIGH_CELL] + d[NUMBER_LOW_CELL];
    n += (up ? 1 : -1) * (cell == NUMBER_HIGH_CELL ? 16 : 1);
    // Past either end the number jumps to the opposite end and drops any remainder. With type I,
    // whose last number is 0x0C, a step down in the high digit from 05 gives -11 and so 0C; with
    // Q, a step up from 03 gives 19 and so 01.
    n = n < 1 ? last : n > last ? 1 : n;
    d[NUMBER_HIGH_CELL] = n / 16;
    d[NUMBER_LOW_CELL] = n % 16;
}

void StepNetIo(CPanelMachine& m, bool up)
{
    int* d = m.State().m_PanelDigits;
    const int cursor = m.State().m_nPanelCursor;
    if (Shown(m) == IO_OVERVIEW) {
        const int kind = KindOfLine(cursor);
        const int high = HighCell(kind);
        // The step works on the whole number, not on one digit, so that it can be held against the
        // size of the table. The flag tells whether the cursor is on the high digit.
        const int n = StepNetIoEntry(16 * d[high] + d[high + 1], kIoKinds[kind].count, cursor == high, up);
        d[high] = n / 16;
        d[high + 1] = n % 16;
    } else if (cursor >= TYPE_CELL && cursor <= NUMBER_LOW_CELL) {
        // Cells 54 to 56 step the operand. In the address, cell 35 gives remainder 3 and is a dot,
        // so it is left alone.
        StepOperand(ItemsOf(m).NetRules(), d, cursor, up);
    } else if (cursor >= SLAVE_IP_CELL && cursor < SLAVE_IP_CELL + 15 && (cursor - SLAVE_IP_CELL) % 4 != 3) {
        d[cursor] = StepWrap(d[cursor], 0, 9, up);
    }
    Redraw(m, cursor);
}

// The entry page's field under the cursor, address or operand, into the
// chosen entry; the other field keeps its stored value.
bool StoreEntryField(CPanelMachine& m, const int* d)
{
    // Returns false, with nothing stored or marked, when the cursor is on neither field.
    // CommitNetIo relies on that to decide whether editing ends.
    const int kind = Shown(m) - IO_ENTRY_FIRST;
    CNetMapEntry& e = TableOf(BaseOf(m), kind)[EntryOf(m, kind) - 1];
    const int cursor = m.State().m_nPanelCursor;
    if (cursor >= SLAVE_IP_CELL && cursor < SLAVE_IP_CELL + 15) {
        JoinIpDigits(d, SLAVE_IP_CELL, e.m_ip);
        // The text copy of the address must follow the bytes.
        e.m_strIp.Format("%d.%d.%d.%d", e.m_ip[0], e.m_ip[1], e.m_ip[2], e.m_ip[3]);
    } else if (cursor >= TYPE_CELL - 1 && cursor <= NUMBER_LOW_CELL) {
        // Type and number are stored together, since changing the type may have lowered the
        // number. The range starts one cell before TYPE_CELL to take in the first letter of a
        // two-letter type.
        e.m_nType = d[TYPE_CELL];
        e.m_nNumber = 16 * d[NUMBER_HIGH_CELL] + d[NUMBER_LOW_CELL];
    } else {
        return false;
    }
    m.Station().MarkModified();
    return true;
}

// OK: the entry number or the entry field under the cursor is stored.
void CommitNetIo(CPanelMachine& m)
{
    const int* d = m.State().m_PanelDigits;
    if (Shown(m) == IO_OVERVIEW) {
        const int kind = KindOfLine(m.State().m_nPanelCursor);
        const int high = HighCell(kind);
        const int n = 16 * d[high] + d[high + 1];
        // A number outside the table is dropped and the earlier choice stays, but editing still
        // ends. The choice is panel state, so the station is not marked modified.
        if (n >= 1 && n <= kIoKinds[kind].count)
            m.State().m_NetIoEntry[kind] = n;
    } else if (!StoreEntryField(m, d)) {
        return; // the cursor is on no field: the page stays in editing
    }
    m.State().m_nPanelEditState -= IO_EDIT;
    Redraw(m, m.State().m_nPanelCursor);
}

void NetIoOk(CPanelMachine& m)
{
    if (State(m) >= IO_EDIT) {
        CommitNetIo(m);
    } else if (State(m) == IO_OVERVIEW) {
        m.State().m_nPanelEditState = IO_ENTRY_FIRST + KindOfLine(m.State().m_nPanelCursor);
        Redraw(m, SLAVE_IP_CELL + 14);
    }
}

void NetIoUpDown(CPanelMachine& m, bool up)
{
    const int cursor = m.State().m_nPanelCursor;
    if (State(m) >= IO_EDIT)
        StepNetIo(m, up);
    else if (State(m) == IO_OVERVIEW)
        Redraw(m, HighCell(std::min(3, std::max(0, KindOfLine(cursor) + (up ? -1 : 1)))));
    else if (!up && cursor / LCD_COLUMNS == 2)
        Redraw(m, TYPE_CELL);
    else if (up && cursor / LCD_COLUMNS == 3)
        Redraw(m, SLAVE_IP_CELL + 14);
}

std::vector<int> NetIoCells(const CPanelMachine& m)
{
    if (Shown(m) == IO_OVERVIEW) {
        // On the overview the cursor walks only within its own line, so editing cannot slip to a
        // line whose digits were not loaded. NAQ offers one cell, matching the cursor EditNetIo
        // sets.
        const int kind = KindOfLine(m.State().m_nPanelCursor);
        if (kind == 3)
            return {HighCell(kind) + 1};
        return {HighCell(kind), HighCell(kind) + 1};
    }
    std::vector<int> cells = IpDigitCells(SLAVE_IP_CELL);
    cells.insert(cells.end(), {TYPE_CELL, NUMBER_HIGH_CELL, NUMBER_LOW_CELL});
    return cells;
}

void NetIoEscape(CPanelMachine& m)
{
    if (State(m) >= IO_EDIT) {
        // A negative cell keeps the cursor in place, and the overview ignores the setting. The
        // dropped changes were only in the digit buffer, so the entry needs no restoring.
        const int cell = ItemsOf(m).NetRules().entryEscapeCell;
        m.State().m_nPanelEditState -= IO_EDIT;
        Redraw(m, Shown(m) != IO_OVERVIEW && cell >= 0 ? cell : m.State().m_nPanelCursor);
    } else if (State(m) != IO_OVERVIEW) {
        // The kind is read before the state is overwritten; it brings the cursor back to the line
        // the entry page was opened from.
        const int kind = State(m) - IO_ENTRY_FIRST;
        m.State().m_nPanelEditState = IO_OVERVIEW;
        Redraw(m, HighCell(kind));
    } else {
        BackToMenuList(m);
    }
}

// Holds no data of its own; the chosen entries, cursor and digits are in the machine.
class NetIoPage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        m.State().m_nPanelEditState = IO_OVERVIEW;
        Redraw(m, HighCell(0));
    }
    void Draw(CPanelMachine& m) const override { DrawNetIo(m); }

    const std::vector<PanelTransition>& Transitions() const override
    {
        // SEL is closed while editing, because EditNetIo would load the stored values over the
        // changes and add IO_EDIT again. LEFT and RIGHT work only while editing, as UP and DOWN
        // already move between the fields otherwise.
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_SEL, [](const CPanelMachine& m) { return !Editing(m); }, EditNetIo, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, NetIoOk, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, nullptr, [](CPanelMachine& m) { NetIoUpDown(m, true); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, [](CPanelMachine& m) { NetIoUpDown(m, false); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(NetIoCells(m), m.State().m_nPanelCursor, -1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(NetIoCells(m), m.State().m_nPanelCursor, 1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, NetIoEscape, PANEL_PAGE_SAME},
        };
        return rows;
    }
};

// ---- mail ----

enum : int {
    MAIL_CELLS = 400,   // 25 lines, four shown at a time
    MAIL_TEXT_CELLS = 48, // each text within its three lines
    MAIL_LAST_TOP = 16,
};

// Returns a reference to the account in use, so drawing shows the station's current settings and
// copies nothing.
const CMailServerSettings& MailAccount(CProgramBase& b) { return b.m_bMailUserDefined ? b.m_mailUser : b.m_mailDefault; }

void PutMailText(CPanelLcd& lcd, int first, const CString& text, bool masked)
{
    const int length = std::min(text.GetLength(), int(MAIL_TEXT_CELLS));
    for (int i = 0; i < length; ++i)
        lcd.Put(first + i, masked ? LCD_GLYPH_STAR : CharToLcdGlyph(text[i]));
}

// The sender stands on the line below its label, as every other value.
void DrawMail(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, MAIL_CELLS);
    const int labels[5] = {MENU_LABEL_MAIL_SERVER_IP, MENU_LABEL_MAIL_PORT, MENU_LABEL_MAIL_SENDER,
                           MENU_LABEL_MAIL_PASSWORD, MENU_LABEL_MAIL_RECEIVER};
    for (int k = 0; k < 5; ++k)
        LcdPutMenuLabel(lcd, labels[k], LanguageOf(m), LCD_COLUMNS * LCD_LINES * k);
    const CMailServerSettings& a = MailAccount(BaseOf(m));
    PutIpAddress(lcd, LCD_COLUMNS * 2, a.m_serverIp);
    PutDigits(lcd, LCD_COLUMNS * 5, a.m_nPort, 5);
    PutMailText(lcd, LCD_COLUMNS * 9, a.m_strSender, false);
    PutMailText(lcd, LCD_COLUMNS * 13, a.m_strPassword, true);
    PutMailText(lcd, LCD_COLUMNS * 17, a.m_strReceiver, false);
}

void MailDown(CPanelMachine& m)
{
    int& top = m.Lcd().m_nListTopLine;
    if (top + LCD_LINES > MAIL_LAST_TOP)
        return;
    top += LCD_LINES;
    // The cursor moves 64 cells along with the window, from 15 to 79 on the first press, so it
    // keeps its place on the visible screen.
    PutCursor(m, m.State().m_nPanelCursor + LCD_COLUMNS * LCD_LINES);
}

class MailPage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        // Any state below IO_EDIT would count as not editing; this one is set on opening and not
        // changed by the mail code afterwards.
        m.State().m_nPanelEditState = IO_OVERVIEW;
        m.Lcd().m_nListTopLine = 0;
        DrawMail(m);
        PutCursor(m, 15);
    }
    void Draw(CPanelMachine& m) const override { DrawMail(m); }
    int TopLine(const CPanelMachine& m) const override { return m.Lcd().m_nListTopLine; }
    // Nothing can be edited here, so the cursor has a position but is not shown.
    int CursorStyle(const CPanelMachine&) const override { return PANEL_CURSOR_NONE; }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_DOWN, nullptr, MailDown, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, [](CPanelMachine& m) { BackToMenuList(m); }, PANEL_PAGE_SAME},
        };
        return rows;
    }
};

} // namespace

const CPanelPage& NetIoItemPage()
{
    static const NetIoPage page;
    return page;
}

const CPanelPage& MailItemPage()
{
    static const MailPage page;
    return page;
}
