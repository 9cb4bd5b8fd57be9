// The analog setting item: gain and offset of the analog inputs, a pair a
// page (lines 0-1 the first, 2-3 the second), and the language list.
// Analog: Up and Down walk the lines and the pages, SEL edits the pair, OK
// stores it (gains kept within 1-999, offsets within +-50).
#include "panel/PanelItemPages.h"
#include "panel/PanelLabels.h"

#include "panel/DigitSteppers.h"

#include <algorithm>

namespace {

// The cells of a channel's fields from its line (0 or 2).
enum : int { GAIN_CELL = 11, SIGN_CELL = 27, OFFSET_CELL = 28, PAIR_LINES = 2 };

// Unpacks a packed BCD byte, the high nibble as tens: 0x47 gives 4 * 10 + 7 = 47. The nibbles are
// not checked for being decimal.
int Bcd(BYTE b) { return (b >> 4) * 10 + (b & 0x0F); }
// Packs the last two decimal digits, so 25 becomes 0x25 and a hundreds digit is dropped. Callers
// pass 0-99, never a negative.
BYTE ToBcd(int v) { return BYTE(v / 10 % 10 * 16 + v % 10); }

// Two channels share a page, limited to 1-4 pages. With no input or one there is still a page to
// show, and an odd count rounds down: 5 inputs give 2 pages.
int PageCount(const CPanelMachine& m) { return std::max(1, std::min(4, ItemsOf(m).AnalogInputCount() / 2)); }

struct ChannelValues {
    int gain;
    int offset; // signed
};

// Decodes a channel's four calibration bytes: gain hundreds in the low nibble of r[0], gain tens
// and units as BCD in r[1], a nonzero high nibble of r[2] for minus, the offset as BCD in r[3]. So
// 01 25 10 30 (hex) reads as gain 125, offset -30. Channels count from 1.
ChannelValues Stored(CPanelMachine& m, int channel)
{
    // These bytes mean gain 10, offset 0.
    BYTE r[4] = {0, 0x10, 0, 0};
    ItemsOf(m).Calibration(channel, r);
    const int offset = Bcd(r[3]);
    return {(r[0] & 0x0F) * 100 + Bcd(r[1]), (r[2] >> 4) ? -offset : offset};
}

// Rebuilds the values from the digits under edit. m_PanelDigits is indexed by screen cell, so base
// is the pair's first cell: 0 or 32. The sign cell holds 1 for plus and 0 for minus.
ChannelValues Edited(const CPanelState& s, int base)
{
    const int* d = s.m_PanelDigits + base;
    const int offset = 10 * d[OFFSET_CELL] + d[OFFSET_CELL + 1];
    return {100 * d[GAIN_CELL] + 10 * d[GAIN_CELL + 1] + d[GAIN_CELL + 2], d[SIGN_CELL] ? offset : -offset};
}

void DrawAnalog(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 192);
    LcdWriter w(lcd, 0);
    // Page 0 shows channels 1 and 2, page 3 channels 7 and 8.
    const int first = 2 * m.State().m_nAnalogSetPage + 1;
    for (int k = 0; k < 2; ++k) {
        const int line = PAIR_LINES * k;
        const int base = LCD_COLUMNS * line;
        w.Glyph(line, 0, LCD_GLYPH_LETTER_A);
        PutDigits(lcd, w.At(line, 1), first + k, 2);
        w.Glyph(line, 3, LCD_GLYPH_SEPARATOR);
        LcdPutMenuLabel(lcd, MENU_LABEL_GAIN, LanguageOf(m), base + 4);
        w.Glyph(line, 10, LCD_GLYPH_COLON);
        LcdPutMenuLabel(lcd, MENU_LABEL_OFFSET, LanguageOf(m), base + LCD_COLUMNS + 2);
        w.Glyph(line + 1, 10, LCD_GLYPH_COLON);
        // During an edit the numbers come from the digits, otherwise from the station. The edit
        // state must therefore be set or cleared before this is called.
        const ChannelValues v = Editing(m) ? Edited(m.State(), base) : Stored(m, first + k);
        PutDigits(lcd, base + GAIN_CELL, v.gain, 3);
        lcd.Put(base + SIGN_CELL, v.offset < 0 ? LCD_GLYPH_DASH : LCD_GLYPH_PLUS);
        PutDigits(lcd, base + OFFSET_CELL, v.offset, 2);
    }
}

// Loads both channels of the page, not just the one under the cursor, since Left and Right can
// cross to the other pair and OK stores both. The cursor stays put: the browsing columns 11-13 are
// editable cells on all four lines.
void EditAnalog(CPanelMachine& m)
{
    const int first = 2 * m.State().m_nAnalogSetPage + 1;
    int* d = m.State().m_PanelDigits;
    for (int k = 0; k < 2; ++k) {
        const ChannelValues v = Stored(m, first + k);
        int* c = d + LCD_COLUMNS * PAIR_LINES * k;
        c[GAIN_CELL] = v.gain / 100 % 10;
        c[GAIN_CELL + 1] = v.gain / 10 % 10;
        c[GAIN_CELL + 2] = v.gain % 10;
        c[SIGN_CELL] = v.offset >= 0;
        // A stored offset beyond 50 starts the edit at 50, so the digits already obey the limits
        // StepAnalogCell relies on.
        const int offset = std::min(50, std::abs(v.offset));
        c[OFFSET_CELL] = offset / 10;
        c[OFFSET_CELL + 1] = offset % 10;
    }
    m.State().m_nPanelEditState = ITEM_EDITING;
    DrawAnalog(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

// The offset runs -50..+50: its tens up to 5 with units 0, up to 4 else.
void StepAnalogCell(int* d, int cell, bool up)
{
    // Reduces the cell to its place within the pair, so one set of rules serves both: cell 43 is
    // column 11 of the second pair, and c then points at digit 32.
    const int column = cell % (LCD_COLUMNS * PAIR_LINES);
    int* c = d + (cell - column);
    if (column >= GAIN_CELL && column <= GAIN_CELL + 2)
        d[cell] = StepWrap(d[cell], 0, 9, up);
    else if (column == SIGN_CELL)
        d[cell] = !d[cell];
    else if (column == OFFSET_CELL)
        c[OFFSET_CELL] = StepWrap(c[OFFSET_CELL], 0, c[OFFSET_CELL + 1] == 0 ? 5 : 4, up);
    else if (column == OFFSET_CELL + 1)
        c[OFFSET_CELL + 1] = c[OFFSET_CELL] == 5 ? 0 : StepWrap(c[OFFSET_CELL + 1], 0, 9, up);
}

// Changes the digits only; the station keeps its old values until CommitAnalog.
void StepAnalog(CPanelMachine& m, bool up)
{
    StepAnalogCell(m.State().m_PanelDigits, m.State().m_nPanelCursor, up);
    DrawAnalog(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

// Gives 11, 12, 13, 27, 28, 29 for the first pair and the same plus 32 for the second, in screen
// order, which is the order Left and Right follow.
std::vector<int> AnalogCells()
{
    std::vector<int> cells;
    static const int kColumns[6] = {GAIN_CELL, GAIN_CELL + 1, GAIN_CELL + 2, SIGN_CELL, OFFSET_CELL, OFFSET_CELL + 1};
    for (int base : {0, int(LCD_COLUMNS) * PAIR_LINES})
        for (int c : kColumns)
            cells.push_back(base + c);
    return cells;
}

// OK: both channels of the page into the station. A gain of 000 would
// silence the input: it is stored as 001 on either channel.
void CommitAnalog(CPanelMachine& m)
{
    const int first = 2 * m.State().m_nAnalogSetPage + 1;
    for (int k = 0; k < 2; ++k) {
        const ChannelValues v = Edited(m.State(), LCD_COLUMNS * PAIR_LINES * k);
        BYTE r[4] = {0, 0x10, 0, 0};
        // The present record is read first because the low nibble of r[2] is not edited here and
        // has to survive the store.
        ItemsOf(m).Calibration(first + k, r);
        const int gain = std::max(1, std::min(999, v.gain));
        const int offset = std::min(50, std::abs(v.offset));
        // The reverse of Stored: gain 125 with offset -30 gives 01 and 25, a 1 in the high nibble
        // of r[2], and 30.
        r[0] = BYTE(gain / 100);
        r[1] = ToBcd(gain % 100);
        r[2] = BYTE((v.offset < 0 ? 0x10 : 0) | (r[2] & 0x0F));
        r[3] = ToBcd(offset);
        ItemsOf(m).StoreCalibration(first + k, r);
    }
    // Cleared before drawing, so the page shows what the station now holds rather than the digits.
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    DrawAnalog(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

// The page number is set before drawing because DrawAnalog takes its channels from it. Callers
// keep the page in range.
void ShowPage(CPanelMachine& m, int page, int cursor)
{
    m.State().m_nAnalogSetPage = page;
    DrawAnalog(m);
    PutCursor(m, cursor);
}

// A new page starts on its first gain cell. On the last page the cursor keeps its column on the
// bottom line: from 59, 75 % 16 is 11 and 48 + 11 is 59 again.
void LineDown(CPanelMachine& m)
{
    const int cursor = m.State().m_nPanelCursor + LCD_COLUMNS;
    const int page = m.State().m_nAnalogSetPage;
    if (cursor <= 59)
        ShowPage(m, page, cursor);
    else if (page + 1 < PageCount(m))
        ShowPage(m, page + 1, GAIN_CELL);
    else
        ShowPage(m, PageCount(m) == 1 ? 0 : page, 48 + cursor % LCD_COLUMNS);
}

// From the top line the previous page opens at its first gain cell, not at its bottom line. On
// page 0 the cursor stays: 11 - 16 is -5, and adding the 16 back first avoids a negative
// remainder.
void LineUp(CPanelMachine& m)
{
    const int cursor = m.State().m_nPanelCursor - LCD_COLUMNS;
    const int page = m.State().m_nAnalogSetPage;
    if (cursor >= 0)
        ShowPage(m, page, cursor);
    else if (page > 0 && PageCount(m) > 1)
        ShowPage(m, page - 1, GAIN_CELL);
    else
        ShowPage(m, 0, (cursor + LCD_COLUMNS) % LCD_COLUMNS);
}

// The first ESC drops an edit and the next leaves the item. Nothing needs restoring, as only
// CommitAnalog writes to the station; redrawing outside the edit brings the stored values back.
void Escape(CPanelMachine& m)
{
    if (!Editing(m)) {
        BackToMenuList(m);
        return;
    }
    m.State().m_nPanelEditState = PANEL_EDIT_NONE;
    DrawAnalog(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

bool Browsing(const CPanelMachine& m) { return !Editing(m); }

// Browsing, Left and Right walk the line's three value columns 11-13.
void WalkColumns(CPanelMachine& m, int direction)
{
    const int cursor = m.State().m_nPanelCursor;
    const int column = cursor % LCD_COLUMNS + direction;
    // Testing the column rather than the cell stops a step at the line's end: Right from column 13
    // would be 14 and is ignored.
    if (column >= GAIN_CELL && column <= GAIN_CELL + 2)
        PutCursor(m, cursor + direction);
}

class AnalogSetPage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        m.State().m_nPanelEditState = PANEL_EDIT_NONE;
        // The page number outlives a visit, so it may be too high once the station has fewer
        // inputs: page 3 with 4 inputs, which fill two pages, goes back to 0.
        if (m.State().m_nAnalogSetPage >= PageCount(m))
            m.State().m_nAnalogSetPage = 0;
        ShowPage(m, m.State().m_nAnalogSetPage, GAIN_CELL);
    }
    void Draw(CPanelMachine& m) const override { DrawAnalog(m); }

    const std::vector<PanelTransition>& Transitions() const override
    {
        // Editing and Browsing divide the keys between them: SEL has no row during an edit and OK
        // none outside it. ESC needs no guard because Escape tests the state itself.
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, Browsing, EditAnalog, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, Editing, CommitAnalog, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Editing, [](CPanelMachine& m) { StepAnalog(m, true); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Editing, [](CPanelMachine& m) { StepAnalog(m, false); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, Browsing, LineUp, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, Browsing, LineDown, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(AnalogCells(), m.State().m_nPanelCursor, -1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Editing,
             [](CPanelMachine& m) { PutCursor(m, WalkCells(AnalogCells(), m.State().m_nPanelCursor, 1)); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, Browsing, [](CPanelMachine& m) { WalkColumns(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, Browsing, [](CPanelMachine& m) { WalkColumns(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, Escape, PANEL_PAGE_SAME},
        };
        return rows;
    }
};

// ---- the language list ----

enum : int { LANGUAGE_COUNT = 10, LAST_RUN_LANGUAGE_LINE = 6 };

int LastLanguageLine(const CPanelMachine& m)
{
    return m.Station().IsRunning() ? LAST_RUN_LANGUAGE_LINE : LANGUAGE_COUNT - 1;
}

void DrawLanguages(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, LCD_COLUMNS * LANGUAGE_COUNT + 9);
    for (int k = 0; k < LANGUAGE_COUNT; ++k)
        LcdPutLanguageName(lcd, k, k + 1);
    // Put last, since the clearing and the names would overwrite it. The cursor in the state must
    // be valid before the draw.
    lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_CURSOR);
}

void StepLanguage(CPanelMachine& m, int delta)
{
    MoveListCursor(m, m.Lcd().m_nListTopLine, m.State().m_nPanelCursor / LCD_COLUMNS + delta, LastLanguageLine(m));
}

// OK: the menu language of the cursor's line; Russian and Turkish take
// their character set with them.
void CommitLanguage(CPanelMachine& m)
{
    CProgramBase& b = BaseOf(m);
    // Languages count from 1 and lines from 0.
    const int language = m.State().m_nPanelCursor / LCD_COLUMNS + 1;
    b.m_nMenuLanguage = language;
    // Russian selects character set 0. Languages up to Polish leave the character set as it was.
    // The set is stored before the map is rebuilt.
    if (language > PANEL_LANG_POLISH) {
        b.m_nCharSet = language - PANEL_LANG_RUSSIAN;
        b.BuildCharMap();
    }
    m.Station().MarkModified();
    DrawLanguages(m);
    PutCursor(m, m.State().m_nPanelCursor);
}

class LanguagePage : public CItemPage {
public:
    // In STOP the cursor starts on the menu's language; in RUN on the first.
    void Show(CPanelMachine& m) const override
    {
        const int current = m.Station().MenuLanguage() - 1;
        const int line = m.Station().IsRunning() || current < 0 || current >= LANGUAGE_COUNT ? 0 : current;
        // Cursor and scroll position are reset before the draw, so nothing from another list page
        // carries over into the move that follows.
        m.State().m_nPanelCursor = 0;
        m.Lcd().m_nListTopLine = 0;
        DrawLanguages(m);
        MoveListCursor(m, m.Lcd().m_nListTopLine, line, LastLanguageLine(m));
    }
    void Draw(CPanelMachine& m) const override { DrawLanguages(m); }
    // The ten names do not fit the four-line display, so the visible part starts at the list's
    // scroll position.
    int TopLine(const CPanelMachine& m) const override { return m.Lcd().m_nListTopLine; }
    int CursorStyle(const CPanelMachine&) const override { return PANEL_CURSOR_BLOCK; }

    const std::vector<PanelTransition>& Transitions() const override
    {
        // OK has no return to the menu: the list stays open after a choice and ESC leaves it.
        // There is no edit state here, so the rows need no Editing guard.
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, nullptr, [](CPanelMachine& m) { StepLanguage(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, [](CPanelMachine& m) { StepLanguage(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, CommitLanguage, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, [](CPanelMachine& m) { BackToMenuList(m); }, PANEL_PAGE_SAME},
        };
        return rows;
    }
};

} // namespace

const CPanelPage& AnalogSetItemPage()
{
    // AnalogSetPage adds no fields; page number, digits and cursor live in the machine's state, so
    // one const object is enough.
    static const AnalogSetPage page;
    return page;
}

const CPanelPage& LanguageItemPage()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const LanguagePage page;
    return page;
}
