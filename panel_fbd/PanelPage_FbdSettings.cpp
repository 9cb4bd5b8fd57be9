// The FBD menu's setting pages: password, system settings (three
// sub-pages), analog gain and offset (a channel pair at a time) and the
// language list. SEL copies the stored values into the page's digit cells
// and starts editing, Up and Down step a value or move between lines and
// pages, Left and Right move within a field, OK commits (to the station,
// and while linked to the controller), ESC drops the edit.
#include "panel_fbd/FbdMenuPages.h"
#include "panel/PanelLabels.h"
#include "panel/PanelSettingsCommit.h"

#include <cstdlib>

namespace {

// Turns key presses on the FBD setting pages into changes of panel state, stored settings and LCD
// cells. FbdSettingRows pairs keys and conditions with actions. A start action fills
// m_PanelDigits, step actions change those cells in place, and a commit builds the settings from
// them. While m_nPanelEditState is PANEL_EDIT_VALUE the show functions draw the digits, otherwise
// what is stored, so an action sets digits and edit state before it redraws. The language list has
// no edit state: OK stores the line the marker is on. The same password page also serves as a gate
// in front of the menu.
int Page(const CPanelMachine& m) { return FbdPageOf(m); }
bool Editing(const CPanelMachine& m) { return m.State().m_nPanelEditState == PANEL_EDIT_VALUE; }
int Cursor(const CPanelMachine& m) { return m.State().m_nPanelCursor; }
// One scratch array serves the password, system and analog pages. The password uses indexes 4 to
// 7, which the other two leave alone; system and analog values are indexed by their LCD cell and
// share index 13, so a start function must refill its cells before editing begins.
int* Digits(CPanelMachine& m) { return m.State().m_PanelDigits; }

// A value stepped within low..high, wrapping at both ends.
int Step(int value, int low, int high, bool up)
{
    // A value outside the range is pulled back in by the first step: with 0..4, a 7 goes to 0 on
    // Up and to 4 on Down. With low equal to high the value stays put.
    if (up)
        return value >= high || value < low ? low : value + 1;
    return value <= low || value > high ? high : value - 1;
}

// The page drawn again, the cursor glyph taken from it.
void Redraw(CPanelMachine& m, void (*show)(CPanelMachine&))
{
    show(m);
    m.MoveCursor(Cursor(m));
}

// ---- password ----

enum : int { PASSWORD_FIRST_CELL = 36, PASSWORD_LAST_CELL = 39, PASSWORD_DIGIT = 4 };

// Also true at the gate, which uses the same page number; AtGate tells the two apart.
bool OnPassword(const CPanelMachine& m) { return Page(m) == FBD_PAGE_PASSWORD; }
bool EditingPassword(const CPanelMachine& m) { return OnPassword(m) && Editing(m); }

void StartPasswordEdit(CPanelMachine& m)
{
    // The RUN layout's item starts from four zeros; the STOP one keeps the
    // digits entered last.
    if (m.State().m_bPanelRunLayout)
        for (int i = 0; i < 48; ++i)
            Digits(m)[i] = 0;
    // Set before the redraw, because ShowFbdPasswordPage shows the digits only in this state and
    // stars or zeros otherwise.
    m.State().m_nPanelEditState = PANEL_EDIT_VALUE;
    Redraw(m, ShowFbdPasswordPage);
}

void StepPasswordDigit(CPanelMachine& m, bool up)
{
    // The LCD cell gives the digit index: cell 38 is 4 + 38 - 36 = 6, the third digit. On a cell
    // outside 36..39 nothing is stepped.
    const int cell = Cursor(m);
    if (cell >= PASSWORD_FIRST_CELL && cell <= PASSWORD_LAST_CELL) {
        int& d = Digits(m)[PASSWORD_DIGIT + cell - PASSWORD_FIRST_CELL];
        // The digits are hexadecimal, so 15 (F) steps up to 0.
        d = Step(d, 0, 15, up);
    }
    Redraw(m, ShowFbdPasswordPage);
}

void MovePasswordCursor(CPanelMachine& m, int step)
{
    // The cursor stops at the first and last digit instead of wrapping.
    const int target = Cursor(m) + step;
    if (target >= PASSWORD_FIRST_CELL && target <= PASSWORD_LAST_CELL)
        m.MoveCursor(target);
}

// The code entered sets a password where none is (FFFF: none), removes
// the one set when it matches, and leaves a wrong one as it is.
void CommitPassword(CPanelMachine& m)
{
    int* d = Digits(m) + PASSWORD_DIGIT;
    // Four hex digits, highest first: 1, 2, 3, 4 give 4096 + 512 + 48 + 4 = 4660, which is 0x1234.
    const int code = d[0] * 4096 + d[1] * 256 + d[2] * 16 + d[3];
    m.Station().MarkModified();
    IFbdPanelSettings& settings = FbdSettingsOf(m);
    if (m.Station().Password() > 0) {
        if (code == m.Station().Password())
            settings.SetPassword(0);
    } else {
        // Zero is stored for "no password", so entering 0000 or FFFF here leaves none set, and
        // FFFF itself can never become the password by this way.
        settings.SetPassword(code == 0xFFFF ? 0 : code);
    }
    // The entered code is wiped whether it was accepted or not, so it does not show up again at
    // the next edit.
    for (int i = 0; i < 4; ++i)
        d[i] = 0;
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    Redraw(m, ShowFbdPasswordPage);
}

void DropPasswordEdit(CPanelMachine& m)
{
    // StartPasswordEdit clears the digits only in the RUN layout, so a dropped code would
    // otherwise reappear when editing starts again in the STOP layout.
    for (int i = 0; i < 4; ++i)
        Digits(m)[PASSWORD_DIGIT + i] = 0;
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    Redraw(m, ShowFbdPasswordPage);
}

// ---- system settings ----

enum GlyphKind { SHOW_DIGIT, SHOW_REMOTE_IO, SHOW_ON_NONZERO, SHOW_ON_ZERO, SHOW_ON_ONE, SHOW_SIGN };

// One value cell of a system sub-page: its range, how it shows and where
// it is stored.
struct SystemCell {
    // Numbered 1 to 3, as SubPage returns it.
    int subPage;
    // Both the LCD cell the value is drawn in and its index in m_PanelDigits; the cursor must
    // stand on it for Up and Down to change the value.
    int cell;
    // Inclusive limits handed to Step while editing; a stored value outside them is still shown as
    // it is.
    int low, high;
    GlyphKind kind;
    int (*get)(const FbdSystemSettings&);
    // Changes only its own part of the settings, so a commit can apply the cells of one sub-page
    // over the stored values and leave the rest alone.
    void (*set)(FbdSystemSettings&, int);
};

// The module ID is split over two cells whose setters each keep the other digit: with ID 37, tens
// set to 5 gives 57, then units set to 2 gives 52, in either order. The fields ending in Off are
// stored inverted, so they use SHOW_ON_ZERO and show the check mark for 0. A new cell needs a
// position unique within its sub-page, since SystemCellAt returns the first match.
const SystemCell kSystemCells[] = {
    {1, 13, 0, 9, SHOW_DIGIT, [](const FbdSystemSettings& s) { return s.moduleId / 10 % 10; },
     [](FbdSystemSettings& s, int v) { s.moduleId = 10 * v + s.moduleId % 10; }},
    {1, 14, 0, 9, SHOW_DIGIT, [](const FbdSystemSettings& s) { return s.moduleId % 10; },
     [](FbdSystemSettings& s, int v) { s.moduleId = s.moduleId / 10 * 10 + v; }},
    {1, 30, 1, 3, SHOW_REMOTE_IO, [](const FbdSystemSettings& s) { return s.remoteIo; },
     [](FbdSystemSettings& s, int v) { s.remoteIo = v; }},
    {1, 46, 0, 1, SHOW_ON_NONZERO, [](const FbdSystemSettings& s) { return s.backlight; },
     [](FbdSystemSettings& s, int v) { s.backlight = v; }},
    {1, 62, 0, 1, SHOW_ON_ZERO, [](const FbdSystemSettings& s) { return s.mRetainOff; },
     [](FbdSystemSettings& s, int v) { s.mRetainOff = v; }},
    {2, 14, 0, 3, SHOW_DIGIT, [](const FbdSystemSettings& s) { return s.expansion; },
     [](FbdSystemSettings& s, int v) { s.expansion = v; }},
    {2, 30, 0, 1, SHOW_ON_ZERO, [](const FbdSystemSettings& s) { return s.ioAlarmOff; },
     [](FbdSystemSettings& s, int v) { s.ioAlarmOff = v; }},
    {2, 46, 0, 1, SHOW_ON_ONE, [](const FbdSystemSettings& s) { return s.cRetain; },
     [](FbdSystemSettings& s, int v) { s.cRetain = v; }},
    {2, 62, 0, 1, SHOW_ON_ONE, [](const FbdSystemSettings& s) { return s.zKeys; },
     [](FbdSystemSettings& s, int v) { s.zKeys = v; }},
    {3, 13, 0, 2, SHOW_DIGIT, [](const FbdSystemSettings& s) { return s.rs485Format; },
     [](FbdSystemSettings& s, int v) { s.rs485Format = v; }},
    {3, 14, 0, 5, SHOW_DIGIT, [](const FbdSystemSettings& s) { return s.rs485Baud; },
     [](FbdSystemSettings& s, int v) { s.rs485Baud = v; }},
    {3, 30, 0, 1, SHOW_SIGN, [](const FbdSystemSettings& s) { return s.signedRegisters; },
     [](FbdSystemSettings& s, int v) { s.signedRegisters = v; }},
    {3, 46, 0, 8, SHOW_DIGIT, [](const FbdSystemSettings& s) { return s.stateMemory; },
     [](FbdSystemSettings& s, int v) { s.stateMemory = v; }},
};

// The lines' English texts, and the labels the other languages show.
struct SystemLabel {
    // Null marks a line the sub-page does not have; ShowSystemPage tests this and skips the label
    // as well.
    const char* english;
    int label;
};
// Indexed by sub-page minus one, then by LCD line; the order must match the cell positions in
// kSystemCells.
const SystemLabel kSystemLabels[3][4] = {
    {{"MODULE ID", MENU_LABEL_SET_MODULE_ID}, {"REMOTE I/O", MENU_LABEL_SET_REMOTE_IO},
     {"BACKLIGHT", MENU_LABEL_SET_BACKLIGHT}, {"M KEEP", MENU_LABEL_SET_M_KEEP}},
    {{"EXPANSION", MENU_LABEL_SET_IO_NUMBER}, {"I/O ALARM", MENU_LABEL_SET_IO_ALARM},
     {"C KEEP", MENU_LABEL_SET_C_KEEP}, {"Z KEYS", MENU_LABEL_SET_Z_KEYS}},
    {{"RS485", MENU_LABEL_SET_RS485}, {"REGISTERS", MENU_LABEL_SET_REGISTERS},
     {"STATE MEM.", MENU_LABEL_SET_RETENTIVE}, {nullptr, -1}},
};

// A stored number outside 1..3 counts as sub-page 3. Reading through this function keeps the index
// into kSystemLabels within its three rows.
int SubPage(const CPanelMachine& m)
{
    const int sub = m.State().m_nSetSubPage;
    return sub >= 1 && sub <= 3 ? sub : 3;
}

// Gives null where the cursor is on no value cell, so the caller must test the result before use.
const SystemCell* SystemCellAt(int subPage, int cell)
{
    for (const SystemCell& c : kSystemCells)
        if (c.subPage == subPage && c.cell == cell)
            return &c;
    return nullptr;
}

// SHOW_ON_NONZERO and SHOW_ON_ONE differ only for values other than 0 and 1: a stored 2 shows a
// check mark with the first and a cross with the second. A remote I/O mode outside 1..3 shows
// blank.
int SystemGlyph(GlyphKind kind, int v)
{
    switch (kind) {
    case SHOW_DIGIT: return DigitGlyph(v);
    case SHOW_REMOTE_IO: return v == 1 ? CharToLcdGlyph('N') : v == 2 ? CharToLcdGlyph('M') : v == 3 ? CharToLcdGlyph('S') : LCD_GLYPH_BLANK;
    case SHOW_ON_NONZERO: return v ? LCD_GLYPH_CHECK_WIDE : LCD_GLYPH_CROSS;
    case SHOW_ON_ZERO: return v ? LCD_GLYPH_CROSS : LCD_GLYPH_CHECK_WIDE;
    case SHOW_ON_ONE: return v == 1 ? LCD_GLYPH_CHECK_WIDE : LCD_GLYPH_CROSS;
    case SHOW_SIGN: return CharToLcdGlyph(v ? 'S' : 'U');
    }
    return LCD_GLYPH_BLANK;
}

void ShowSystemPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 192);
    const int sub = SubPage(m);
    LcdWriter w(lcd, 0);
    const int language = m.Station().MenuLanguage();
    for (int line = 0; line < 4; ++line) {
        const SystemLabel& label = kSystemLabels[sub - 1][line];
        if (!label.english)
            continue;
        if (language == PANEL_LANG_ENGLISH)
            w.Text(line, 0, label.english);
        else
            LcdPutMenuLabel(lcd, label.label, language, LCD_COLUMNS * line);
    }
    const FbdSystemSettings stored = FbdSettingsOf(m).System();
    // While editing, the values drawn come from the digits, so StartSystemEdit has to fill every
    // cell of the sub-page, not just the one under the cursor.
    for (const SystemCell& c : kSystemCells)
        if (c.subPage == sub)
            lcd.Put(c.cell, SystemGlyph(c.kind, Editing(m) ? Digits(m)[c.cell] : c.get(stored)));
}

bool OnSystem(const CPanelMachine& m) { return Page(m) == FBD_PAGE_SYSTEM; }
bool EditingSystem(const CPanelMachine& m) { return OnSystem(m) && Editing(m); }
bool BrowsingSystem(const CPanelMachine& m) { return OnSystem(m) && !Editing(m); }

void StartSystemEdit(CPanelMachine& m)
{
    // Only the cells of the sub-page shown are loaded. That is enough because Up and Down step
    // values while editing, so the sub-page cannot change before OK or ESC.
    const FbdSystemSettings stored = FbdSettingsOf(m).System();
    for (const SystemCell& c : kSystemCells)
        if (c.subPage == SubPage(m))
            Digits(m)[c.cell] = c.get(stored);
    m.State().m_nPanelEditState = PANEL_EDIT_VALUE;
    Redraw(m, ShowSystemPage);
}

void StepSystemValue(CPanelMachine& m, bool up)
{
    // On a cell without a value nothing changes and the page is simply drawn again.
    if (const SystemCell* c = SystemCellAt(SubPage(m), Cursor(m)))
        Digits(m)[c->cell] = Step(Digits(m)[c->cell], c->low, c->high, up);
    Redraw(m, ShowSystemPage);
}

// The cursor from line to line, on to the next or back to the previous
// sub-page past the first or last line.
void MoveSystemCursor(CPanelMachine& m, bool up)
{
    // A reference into the panel state: the assignments below change the sub-page itself. It is
    // first brought into 1..3 so that the arithmetic starts from a valid number.
    int& sub = m.State().m_nSetSubPage;
    sub = SubPage(m);
    int cell = Cursor(m);
    if (up) {
        cell -= LCD_COLUMNS;
        // Going back lands on the first line of the previous sub-page, not its last: Up from cell
        // 14 of sub-page 2 gives cell 14 of sub-page 1. On sub-page 1 the cursor goes to the tens
        // digit of the module ID instead.
        if (cell < 0) {
            cell = sub == 1 ? 13 : 14;
            sub = sub == 1 ? 1 : sub - 1;
        }
    } else {
        // The module ID's tens digit is in column 13 but the value below it in column 14, so
        // adding a line to 13 would give 29, where no value is; the step goes to 30.
        cell = sub == 1 && cell == 13 ? 30 : cell + LCD_COLUMNS;
        // Sub-page 3 has three lines: Down from 46 gives 62 and is put back to 46. This test comes
        // before the next one, so the sub-page number never grows past 3.
        if (sub == 3 && cell > 48) {
            cell = 46;
        } else if (cell > 63) {
            // Down from 62 gives 78, past the fourth line, and continues at cell 14 of the next
            // sub-page.
            cell = 14;
            ++sub;
        }
    }
    // Stored before the redraw, which reads the cursor back from the state once the new page is
    // drawn.
    m.State().m_nPanelCursor = cell;
    Redraw(m, ShowSystemPage);
}

void MoveInIdField(CPanelMachine& m, int from, int to)
{
    // Sub-pages 1 and 3 have two digits side by side in cells 13 and 14 (module ID, RS485 format
    // and baud rate). Sub-page 2 has a single value at 14, so the cursor stays there.
    if (SubPage(m) != 2 && Cursor(m) == from)
        m.MoveCursor(to);
}

// The sub-page's values into the station; while linked, the line under the
// cursor to the controller, after reading its settings back.
void CommitSystem(CPanelMachine& m)
{
    IFbdPanelSettings& settings = FbdSettingsOf(m);
    m.Station().MarkModified();
    // Starts from the stored settings, so values of the other two sub-pages survive the commit.
    FbdSystemSettings values = settings.System();
    // Kept from before the digits are applied, for the way back when the controller refuses the
    // write.
    const int addressed = values.moduleId;
    for (const SystemCell& c : kSystemCells)
        if (c.subPage == SubPage(m))
            c.set(values, Digits(m)[c.cell]);
    // Stored before WriteSystem, which is given only the sub-page and cursor cell and not the
    // values.
    settings.SetSystem(values);
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    // Without a link there is no write and no message, and the station keeps the new values.
    const char* failed = FbdOnline(m) ? SettingsCommitMessage(settings.WriteSystem(SubPage(m), Cursor(m))) : nullptr;
    if (failed) {
        m.Effects().message = failed;
        // The module ID is the station's address too: one the controller
        // did not take would cut the station off from it.
        values.moduleId = addressed;
        // Only the module ID goes back to its former value: after a failed change from 1 to 7 it
        // is 1 again, while other values edited on the sub-page stay in the station.
        settings.SetSystem(values);
    }
    Redraw(m, ShowSystemPage);
}

// ---- analog gain and offset ----

enum : int { ANALOG_GAIN = 11, ANALOG_SIGN = 27, ANALOG_TENS = 28, ANALOG_UNITS = 29, ANALOG_SECOND = 32 };

// Pairs run from 0 to 3 and anything else counts as 0. Pair p holds channels 2p + 1 and 2p + 2, so
// pair 2 is channels 5 and 6.
int PairOf(const CPanelMachine& m)
{
    const int pair = m.State().m_nPanelAnalogPair;
    return pair >= 0 && pair < 4 ? pair : 0;
}

// The base is 0 for the upper channel and 32 for the lower. Digits 1, 2, 0 give gain 120; sign 0
// with 3 and 5 gives offset -35. The sign is also kept in plus, because an offset of 0 could not
// carry a minus that was just chosen.
FbdAnalogChannel ChannelFromDigits(const int* d, int base)
{
    FbdAnalogChannel c;
    c.gain = 100 * d[base + ANALOG_GAIN] + 10 * d[base + ANALOG_GAIN + 1] + d[base + ANALOG_GAIN + 2];
    c.plus = d[base + ANALOG_SIGN] ? 1 : 0;
    const int magnitude = 10 * d[base + ANALOG_TENS] + d[base + ANALOG_UNITS];
    c.offset = c.plus ? magnitude : -magnitude;
    return c;
}

// The reverse of ChannelFromDigits for gains of 0 to 999 and offsets of up to two digits; higher
// places do not fit the cells and are dropped.
void ChannelToDigits(const FbdAnalogChannel& c, int* d, int base)
{
    const int magnitude = std::abs(c.offset);
    d[base + ANALOG_GAIN] = c.gain / 100 % 10;
    d[base + ANALOG_GAIN + 1] = c.gain / 10 % 10;
    d[base + ANALOG_GAIN + 2] = c.gain % 10;
    d[base + ANALOG_SIGN] = c.plus ? 1 : 0;
    d[base + ANALOG_TENS] = magnitude / 10 % 10;
    d[base + ANALOG_UNITS] = magnitude % 10;
}

// Draws one channel on two lines, gain above offset. The sign comes from plus and the digits from
// the absolute value, so a zero offset can show either sign. Leading zeros are kept: gain 85 shows
// as 085.
void ShowChannel(CPanelLcd& lcd, int base, int channel, const FbdAnalogChannel& c, int language)
{
    // The channel as two digits in columns 1-2; column 0 stays blank.
    LcdWriter w(lcd, base);
    w.Char(0, 1, '0');
    w.Glyph(0, 2, DigitGlyph(channel));
    LcdPutMenuLabel(lcd, MENU_LABEL_GAIN, language, base + 4);
    LcdPutMenuLabel(lcd, MENU_LABEL_OFFSET, language, base + LCD_COLUMNS + 2);
    const int magnitude = std::abs(c.offset);
    for (int i = 0; i < 3; ++i)
        lcd.Put(base + ANALOG_GAIN + i, DigitGlyph(c.gain / (i == 0 ? 100 : i == 1 ? 10 : 1) % 10));
    lcd.Put(base + ANALOG_SIGN, (c.plus ? '+' : '-') + LCD_GLYPH_OFFSET);
    lcd.Put(base + ANALOG_TENS, DigitGlyph(magnitude / 10 % 10));
    lcd.Put(base + ANALOG_UNITS, DigitGlyph(magnitude % 10));
}

void ShowAnalogPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 144);
    const int first = 2 * PairOf(m) + 1;
    IFbdPanelSettings& settings = FbdSettingsOf(m);
    for (int k = 0; k < 2; ++k) {
        const int base = k * ANALOG_SECOND;
        // While editing, both channels are rebuilt from the digits, so each step is visible at
        // once without touching the stored settings.
        const FbdAnalogChannel c = Editing(m) ? ChannelFromDigits(Digits(m), base) : settings.Analog(first + k);
        ShowChannel(lcd, base, first + k, c, m.Station().MenuLanguage());
    }
}

bool OnAnalog(const CPanelMachine& m) { return Page(m) == FBD_PAGE_ANALOG; }
bool EditingAnalog(const CPanelMachine& m) { return OnAnalog(m) && Editing(m); }
bool BrowsingAnalog(const CPanelMachine& m) { return OnAnalog(m) && !Editing(m); }

void StartAnalogEdit(CPanelMachine& m)
{
    // Both channels of the pair are loaded, since the page draws both from the digits and
    // CommitAnalog stores both.
    const int first = 2 * PairOf(m) + 1;
    for (int k = 0; k < 2; ++k)
        ChannelToDigits(FbdSettingsOf(m).Analog(first + k), Digits(m), k * ANALOG_SECOND);
    m.State().m_nPanelEditState = PANEL_EDIT_VALUE;
    Redraw(m, ShowAnalogPage);
}

// Gain digits wrap 0-9; the offset stays within -50..+50.
void StepAnalogValue(CPanelMachine& m, bool up)
{
    int* d = Digits(m);
    const int cell = Cursor(m);
    // Maps the lower channel onto the upper one's layout to choose the limits: cell 44 becomes
    // field 12. The digit itself is still addressed by the real cell.
    const int field = cell >= ANALOG_SECOND ? cell - ANALOG_SECOND : cell;
    if (field >= ANALOG_GAIN && field <= ANALOG_GAIN + 2)
        d[cell] = Step(d[cell], 0, 9, up);
    else if (field == ANALOG_SIGN)
        d[cell] = Step(d[cell], 0, 1, up);
    else if (field == ANALOG_TENS)
        d[cell] = Step(d[cell], 0, d[cell + 1] > 0 ? 4 : 5, up);
    else if (field == ANALOG_UNITS)
        d[cell] = Step(d[cell], 0, d[cell - 1] == 5 ? 0 : 9, up);
    Redraw(m, ShowAnalogPage);
}

// Up and Down past the page's first or last line show the previous or next
// channel pair (a model of two inputs keeps channels 1 and 2).
void MoveAnalogCursor(CPanelMachine& m, bool up)
{
    CPanelState& s = m.State();
    const bool twoInputs = FbdSettingsOf(m).AnalogInputCount() == 2;
    const int column = s.m_nPanelCursor % LCD_COLUMNS;
    const int cell = s.m_nPanelCursor + (up ? -LCD_COLUMNS : LCD_COLUMNS);
    int pair = PairOf(m);
    // The target is still on the page, so only the line changes and the column is kept.
    if (cell >= 0 && cell < LCD_PAGE_CELLS) {
        // Written to the state directly, since the pair may change too and Redraw places the
        // cursor after the new page is drawn.
        s.m_nPanelCursor = cell;
    } else if (twoInputs) {
        // With two inputs there is no other pair: past either end the cursor stays on its line and
        // the pair is 0.
        pair = 0;
        if (!up)
            s.m_nPanelCursor = 3 * LCD_COLUMNS + column;
    } else if (up) {
        if (pair > 0)
            s.m_nPanelCursor = ANALOG_GAIN;
        // The pairs form a ring. Up from pair 0 shows pair 3 with the cursor left where it was;
        // between other pairs it goes to the first gain digit.
        pair = pair > 0 ? pair - 1 : 3;
    } else {
        // Down from pair 3 returns to pair 0 and keeps the column on the first line: cell 60 leads
        // to cell 12.
        s.m_nPanelCursor = pair < 3 ? ANALOG_GAIN : column;
        pair = pair < 3 ? pair + 1 : 0;
    }
    s.m_nPanelAnalogPair = pair;
    Redraw(m, ShowAnalogPage);
}

void MoveInAnalogField(CPanelMachine& m, int step)
{
    // Gain digits and the offset's sign and digits both occupy columns 11 to 13, so one column
    // test serves all four lines and keeps the cursor from running into the next line.
    const int column = Cursor(m) % LCD_COLUMNS + step;
    if (column >= ANALOG_GAIN && column <= ANALOG_GAIN + 2)
        m.MoveCursor(Cursor(m) + step);
}

void CommitAnalog(CPanelMachine& m)
{
    IFbdPanelSettings& settings = FbdSettingsOf(m);
    m.Station().MarkModified();
    const int first = 2 * PairOf(m) + 1;
    for (int k = 0; k < 2; ++k)
        settings.SetAnalog(first + k, ChannelFromDigits(Digits(m), k * ANALOG_SECOND));
    // WriteAnalog's result is compared with the full channel number, not with the two just edited.
    // On a shortfall only the message is set; the station keeps the new values.
    if (FbdOnline(m) && settings.WriteAnalog() < FBD_ANALOG_CHANNELS)
        m.Effects().message = "The relay did not take every analog channel.";
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    Redraw(m, ShowAnalogPage);
}

// ---- language ----

void ShowLanguagePage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, LCD_COLUMNS * FBD_LANGUAGES);
    // The list is longer than the glass: each line is written from its own
    // first cell.
    for (int line = 0; line < FBD_LANGUAGES; ++line)
        LcdPutLanguageName(lcd, line, line + 1);
    const IFbdPanelSettings& settings = FbdSettingsOf(m);
    const int language = settings.Language();
    // A stored language outside the list gets no check mark, which would otherwise land outside
    // the list's lines.
    if (language >= 1 && language <= FBD_LANGUAGES)
        lcd.Put(LCD_COLUMNS * (language - 1) + 15, LCD_GLYPH_CHECK);
    // The star marks one of the last two lines: with ten languages, an extra value of 0 puts it on
    // the ninth and 1 on the tenth. It has its own column, so it can stand beside the check mark.
    lcd.Put(LCD_COLUMNS * (FBD_LANGUAGES - 2 + settings.LanguageExtra()) + 14, LCD_GLYPH_STAR);
}

bool OnLanguage(const CPanelMachine& m) { return Page(m) == FBD_PAGE_LANGUAGE; }

// The marker one line up or down within the ten languages, the window
// following it.
void MoveLanguageCursor(CPanelMachine& m, int step)
{
    // Stops at both ends of the list; nothing is redrawn there.
    const int line = Cursor(m) / LCD_COLUMNS + step;
    if (line < 0 || line >= FBD_LANGUAGES)
        return;
    int& top = m.Lcd().m_nListTopLine;
    if (line < top)
        top = line;
    else if (line > top + LCD_LINES - 1)
        top = line - (LCD_LINES - 1);
    PutFbdMarker(m, LCD_COLUMNS * line);
}

void CommitLanguage(CPanelMachine& m)
{
    m.Station().MarkModified();
    FbdSettingsOf(m).SetLanguage(Cursor(m) / LCD_COLUMNS + 1);
    ShowLanguagePage(m);
    // ShowLanguagePage has cleared and rewritten the list, so the marker is put back last.
    PutFbdMarker(m, Cursor(m));
}

// Value editing dropped by ESC: the page again with the stored values.
void DropEdit(CPanelMachine& m)
{
    // Only the digits were changed while editing, so leaving the edit state is enough for the
    // redraw to show the stored values again.
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    Redraw(m, OnSystem(m) ? ShowSystemPage : ShowAnalogPage);
}

// ---- the password asked before the menu ----

enum : int { FBD_MENU_GATE_PASSWORD = 0xA000 };

// The flag separates the gate from the password page opened inside the menu, where the same keys
// set or remove the password.
bool AtGate(const CPanelMachine& m) { return OnPassword(m) && m.State().m_bPanelPasswordEntry; }

// A pure test, since it serves as a row's condition. It needs the edit state, so OK without a
// prior SEL does not open the menu.
bool GateCodeEntered(const CPanelMachine& m)
{
    const int* d = m.State().m_PanelDigits + PASSWORD_DIGIT;
    return AtGate(m) && Editing(m) && d[0] * 4096 + d[1] * 256 + d[2] * 16 + d[3] == m.Station().Password();
}

// Shared by both ways out of the gate. It clears the entered code along with the flag and page,
// but leaves cursor and screen mode to the caller.
void LeaveGate(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_bPanelPasswordEntry = 0;
    s.m_nPanelFbdPage = FBD_PAGE_NONE;
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    for (int i = 0; i < 4; ++i)
        Digits(m)[PASSWORD_DIGIT + i] = 0;
}

// The right code opens the menu on its first line; the password stays.
void PassGate(CPanelMachine& m)
{
    // The screen mode is not touched: OpenFbdPasswordGate has already set it to the menu.
    LeaveGate(m);
    m.State().m_nPanelCursor = 0;
    m.Lcd().m_nLcdTopLine = 0;
}

void BackToStatus(CPanelMachine& m)
{
    LeaveGate(m);
    m.State().m_nPanelScreenMode = PANEL_MODE_STATUS;
    m.State().m_nPanelCursor = 0;
}

// A wrong code at the gate: the page asks again.
void RefuseGateCode(CPanelMachine& m)
{
    for (int i = 0; i < 4; ++i)
        Digits(m)[PASSWORD_DIGIT + i] = 0;
    // The gate flag stays set, so the page is still the gate, and SEL is needed again before
    // another code can be entered.
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    Redraw(m, ShowFbdPasswordPage);
}

bool EditingSystemOrAnalog(const CPanelMachine& m) { return EditingSystem(m) || EditingAnalog(m); }

} // namespace

void ShowFbdPasswordPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 144);
    LcdWriter w(lcd, 0);
    LcdPutMenuLabel(lcd, MENU_LABEL_FBD_PASSWORD, m.Station().MenuLanguage(), 0);
    const bool set = m.Station().Password() > 0;
    w.Glyph(0, 11, set ? LCD_GLYPH_CHECK : LCD_GLYPH_CROSS);
    for (int i = 0; i < 4; ++i) {
        // Outside editing the page tells only whether a password is set, with stars for one and
        // zeros for none. While editing, the digits being entered are shown in hex.
        const int hidden = set ? LCD_GLYPH_STAR : DigitGlyph(0);
        lcd.Put(PASSWORD_FIRST_CELL + i, Editing(m) ? HexDigitGlyph(Digits(m)[PASSWORD_DIGIT + i]) : hidden);
    }
}

// Returns false for a page not in the table, the language list among them, and then draws nothing.
bool RedrawFbdSettingPage(CPanelMachine& m)
{
    static const struct {
        int page;
        void (*show)(CPanelMachine&);
    } kPages[] = {
        {FBD_PAGE_PASSWORD, ShowFbdPasswordPage},
        {FBD_PAGE_SYSTEM, ShowSystemPage},
        {FBD_PAGE_ANALOG, ShowAnalogPage},
    };
    for (const auto& row : kPages) {
        if (row.page != Page(m))
            continue;
        row.show(m);
        m.PlaceCursor(Cursor(m));
        return true;
    }
    return false;
}

void EnterFbdPasswordPage(CPanelMachine& m, bool)
{
    ShowFbdPasswordPage(m);
    // The cursor starts on the last digit, the lowest of the code.
    m.MoveCursor(PASSWORD_LAST_CELL);
}

// Only codes from A000 up guard the menu: 9FFF is a password but does not bring up the gate, A000
// does.
bool FbdMenuGuarded(const CPanelMachine& m) { return m.Station().Password() >= FBD_MENU_GATE_PASSWORD; }

void OpenFbdPasswordGate(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const bool running = m.Station().IsRunning();
    s.m_nPanelScreenMode = PANEL_MODE_MENU;
    s.m_nPanelMenuItem = running ? int(FBD_MENU_RUN_ITEM_PASSWORD) : int(FBD_MENU_ITEM_PASSWORD);
    // Besides choosing the layout, this makes StartPasswordEdit begin from zeros when the station
    // is running.
    s.m_bPanelRunLayout = running ? 1 : 0;
    s.m_nPanelFbdPage = FBD_PAGE_PASSWORD;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    // Without this flag OK would reach CommitPassword, which removes the password when the code
    // matches.
    s.m_bPanelPasswordEntry = 1;
    m.Lcd().m_nLcdTopLine = 0;
    EnterFbdPasswordPage(m, false);
}

void EnterFbdSystemPage(CPanelMachine& m)
{
    // Read before drawing, so that while linked the page can show the controller's settings.
    if (FbdOnline(m))
        FbdSettingsOf(m).ReadSystem();
    ShowSystemPage(m);
    // Cell 14 holds a value on all three sub-pages, so it fits whichever one the state still
    // names.
    m.MoveCursor(14);
}

void EnterFbdAnalogPage(CPanelMachine& m)
{
    // Read first for the same reason as on the system page. The pair is left as the state has it.
    if (FbdOnline(m))
        FbdSettingsOf(m).ReadAnalog();
    ShowAnalogPage(m);
    m.MoveCursor(ANALOG_GAIN);
}

// The STOP layout's list opens on the language set, the RUN layout's on
// the first.
void EnterFbdLanguagePage(CPanelMachine& m)
{
    const int language = FbdSettingsOf(m).Language();
    const bool atSet = !m.State().m_bPanelRunLayout && language >= 1 && language <= FBD_LANGUAGES;
    m.Lcd().m_nListTopLine = atSet && language >= 5 ? language - 4 : 0;
    ShowLanguagePage(m);
    PutFbdMarker(m, atSet ? LCD_COLUMNS * (language - 1) : 0);
}

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. Conditions overlap and the order counts: with the right code at the gate,
// GateCodeEntered, the refusing row and EditingPassword all hold. The gate rows must therefore
// stay ahead of the password rows, and the matching code ahead of the refusal.
const std::vector<PanelTransition>& FbdSettingRows()
{
    static const std::vector<PanelTransition> rows = {
        // the password asked before the menu
        {PANEL_KEY_OK, GateCodeEntered, PassGate, PANEL_PAGE_MAIN_MENU},
        {PANEL_KEY_OK, [](const CPanelMachine& m) { return AtGate(m) && Editing(m); }, RefuseGateCode,
         PANEL_PAGE_SAME},
        {PANEL_KEY_ESC, AtGate, BackToStatus, PANEL_PAGE_STATUS},
        // password
        {PANEL_KEY_SEL, [](const CPanelMachine& m) { return OnPassword(m) && !Editing(m); }, StartPasswordEdit,
         PANEL_PAGE_SAME},
        {PANEL_KEY_UP, EditingPassword, [](CPanelMachine& m) { StepPasswordDigit(m, true); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, EditingPassword, [](CPanelMachine& m) { StepPasswordDigit(m, false); }, PANEL_PAGE_SAME},
        {PANEL_KEY_RIGHT, OnPassword, [](CPanelMachine& m) { MovePasswordCursor(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_LEFT, OnPassword, [](CPanelMachine& m) { MovePasswordCursor(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, EditingPassword, CommitPassword, PANEL_PAGE_SAME},
        {PANEL_KEY_ESC, EditingPassword, DropPasswordEdit, PANEL_PAGE_SAME},
        // system settings
        {PANEL_KEY_SEL, BrowsingSystem, StartSystemEdit, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, EditingSystem, [](CPanelMachine& m) { StepSystemValue(m, true); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, EditingSystem, [](CPanelMachine& m) { StepSystemValue(m, false); }, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, BrowsingSystem, [](CPanelMachine& m) { MoveSystemCursor(m, true); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, BrowsingSystem, [](CPanelMachine& m) { MoveSystemCursor(m, false); }, PANEL_PAGE_SAME},
        {PANEL_KEY_RIGHT, OnSystem, [](CPanelMachine& m) { MoveInIdField(m, 13, 14); }, PANEL_PAGE_SAME},
        {PANEL_KEY_LEFT, OnSystem, [](CPanelMachine& m) { MoveInIdField(m, 14, 13); }, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, EditingSystem, CommitSystem, PANEL_PAGE_SAME},
        // analog gain and offset
        {PANEL_KEY_SEL, BrowsingAnalog, StartAnalogEdit, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, EditingAnalog, [](CPanelMachine& m) { StepAnalogValue(m, true); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, EditingAnalog, [](CPanelMachine& m) { StepAnalogValue(m, false); }, PANEL_PAGE_SAME},
        {PANEL_KEY_UP, BrowsingAnalog, [](CPanelMachine& m) { MoveAnalogCursor(m, true); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, BrowsingAnalog, [](CPanelMachine& m) { MoveAnalogCursor(m, false); }, PANEL_PAGE_SAME},
        {PANEL_KEY_RIGHT, OnAnalog, [](CPanelMachine& m) { MoveInAnalogField(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_LEFT, OnAnalog, [](CPanelMachine& m) { MoveInAnalogField(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, EditingAnalog, CommitAnalog, PANEL_PAGE_SAME},
        {PANEL_KEY_ESC, EditingSystemOrAnalog, DropEdit, PANEL_PAGE_SAME},
        // language
        {PANEL_KEY_UP, OnLanguage, [](CPanelMachine& m) { MoveLanguageCursor(m, -1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, OnLanguage, [](CPanelMachine& m) { MoveLanguageCursor(m, 1); }, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, OnLanguage, CommitLanguage, PANEL_PAGE_SAME},
    };
    return rows;
}
