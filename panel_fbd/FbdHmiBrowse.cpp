// Browsing an FBD station's HMI screens on the status screen: the screens
// in turn, a field picked and its edit begun, stepped and confirmed. Each
// step draws the edited line from the program with the held value in it.
#include "panel_fbd/FbdHmiBrowse.h"

#include "panel/PanelKeys.h"
#include "panel_fbd/FbdHmiScreens.h"

#include <algorithm>
#include <iterator>

namespace {

// Screens are numbered 1 to 31. BeginBrowsing and ShowNext accept no number outside that range,
// and ArrowKey clamps its start to it.
enum : int { HMI_LAST_SCREEN = 31 };

// The first cell of the cursor's line, for a cursor that is not negative: with 16 columns, cell 37
// gives 32.
int LineOf(int cursor)
{
    return cursor - cursor % LCD_COLUMNS;
}

// The M or N operand of the field at the cursor (its line's bit field, or
// an inline field starting at the cursor): its letter and two digits; null
// for none.
const BYTE* HmiBitOperand(const BYTE* screen, int cursor)
{
    if (!screen || cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return nullptr;
    // A value row is tested first and its operand serves the whole line, so the cursor may stand
    // anywhere on it. An inline field counts only with the cursor exactly on its code, and only if
    // the letter and two digits after it still lie within the screen.
    const int line = LineOf(cursor);
    const BYTE* operand = nullptr;
    if (screen[line] == HMI_CODE_VALUE_ROW)
        operand = screen + line + 1;
    else if (screen[cursor] == HMI_CODE_INLINE && cursor + 3 < HMI_SCREEN_CELLS)
        operand = screen + cursor + 1;
    return operand && (operand[0] == 'M' || operand[0] == 'N') ? operand : nullptr;
}

} // namespace

// ---- showing ----

void FbdHmiBrowser::Show(CPanelLcd& lcd)
{
    // Outside an edit the held value and the mark are dropped before drawing, so nothing stale
    // survives a change of screen. During an edit they stay, and the edited line is laid over the
    // plain screen.
    CPanelState& s = m_station.State();
    const bool editing = s.m_bPanelHmiFieldEditing != 0;
    if (!editing) {
        m_markCell = -1; // the line is drawn again from the program
        m_edit = FbdHmiFieldEdit{};
    }
    FbdHmiDrawn out;
    m_screens.DrawHmiScreen(out, m_station.IsLive(), false);
    for (int c = 0; c < HMI_SCREEN_CELLS; ++c) {
        lcd.Put(c, out.lcd[c]);
        s.m_HmiEditCells[c] = out.editCells[c];
        // A date's years edited are held in the digits until OK.
        if (!editing)
            s.m_PanelDigits[c] = out.editDigits[c];
    }
    // This must come after the loop above, which has just overwritten the edited line with the
    // program's values.
    if (editing)
        ShowEdit(lcd);
}

// The held value is tested first. HmiLoadFieldEdit accepts only the letters T, C, G, D and O, so
// an 'R' line never has one and falls through to the clock test. `text` is set for every valid
// position, even when the result is HMI_EDITED_NONE; callers use null to detect a missing screen
// or a cursor outside it.
FbdHmiBrowser::EditedFieldKind FbdHmiBrowser::EditedField(const BYTE*& text) const
{
    const CPanelState& s = m_station.State();
    const BYTE* screen = m_screens.HmiScreenCodes(s.m_nPanelHmiScreen);
    const int cursor = s.m_nPanelCursor;
    text = nullptr;
    if (!screen || cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return HMI_EDITED_NONE;
    const int line = LineOf(cursor);
    text = screen + line;
    if (m_edit.line == line)
        return HMI_EDITED_HELD;
    if (text[0] == HMI_CODE_PRESET_ROW && text[1] == 'R')
        return HMI_EDITED_CLOCK;
    return HmiBitOperand(screen, cursor) ? HMI_EDITED_BIT : HMI_EDITED_NONE;
}

// Redraws the cursor's whole line from the program, then puts the held value over it, so no cell
// of an earlier held value is left behind.
void FbdHmiBrowser::ShowEdit(CPanelLcd& lcd)
{
    const BYTE* text = nullptr;
    const EditedFieldKind kind = EditedField(text);
    if (!text)
        return;
    const CPanelState& s = m_station.State();
    const int cursor = s.m_nPanelCursor;
    const int line = LineOf(cursor);
    FbdHmiDrawn drawn;
    m_screens.DrawHmiScreen(drawn, m_station.IsLive(), false);
    for (int c = line; c < line + LCD_COLUMNS; ++c)
        lcd.Put(c, drawn.lcd[c]);
    if (kind == HMI_EDITED_HELD) {
        HmiRenderFieldEdit(m_screens, m_edit, lcd);
    } else if (kind == HMI_EDITED_CLOCK) {
        PutClockValues(lcd, text, line);
    } else if (kind == HMI_EDITED_BIT) {
        const char* word = s.m_nPanelHmiBitValue ? "ON " : "OFF";
        // The word is clipped at the line's end: from column 14 only two characters fit. The blank
        // in "ON " covers the last letter of an "OFF" the program has drawn there.
        for (int k = 0; k < 3 && cursor % LCD_COLUMNS + k < LCD_COLUMNS; ++k)
            lcd.Put(cursor + k, CharToLcdGlyph(word[k]));
    }
    // The mark goes on last, as the redraw above would wipe it out.
    if (m_markCell >= 0)
        lcd.Put(m_markCell, CharToLcdGlyph('x'));
    // The cell under the cursor may have changed, so its remembered character is taken again.
    lcd.m_nCursorGlyph = lcd.Cell(cursor);
}

// ---- SEL ----

// The edited field's value held from the program: a marker's state, a
// clock line's values, a preset line's source (the cursor goes onto its
// number) or constant.
void FbdHmiBrowser::BeginFieldEdit(CPanelLcd& lcd, const BYTE* screen)
{
    CPanelState& s = m_station.State();
    int& cursor = s.m_nPanelCursor;
    const BYTE* text = screen + LineOf(cursor);
    const BYTE* operand = HmiBitOperand(screen, cursor);
    s.m_nPanelHmiBitValue = operand ? m_screens.HmiMarkerState(operand) : 0;
    if (text[0] == HMI_CODE_PRESET_ROW && text[1] == 'R')
        LoadClockField(text);
    // A separate drawing, which never reaches the LCD: HmiLoadFieldEdit reads the constant's
    // digits and sign out of its cells.
    FbdHmiDrawn drawn;
    m_screens.DrawHmiScreen(drawn, false, true);
    // On a marker or clock line the load fails and leaves m_edit empty, which lets EditedField
    // recognise those kinds. For a source, the cursor skips three cells to the number: a 'T' line
    // starting at cell 32 has its value at 37 and the cursor goes to 40.
    if (HmiLoadFieldEdit(m_screens, screen, cursor, drawn.lcd, m_edit) && m_edit.source >= 0)
        cursor = m_edit.first + 3;
    ShowEdit(lcd);
}

// The panel state is touched only once a screen is found. Nothing is drawn here; the next Show,
// with editing off, also clears any old held value.
bool FbdHmiBrowser::BeginBrowsing()
{
    for (int screen = 1; screen <= HMI_LAST_SCREEN; ++screen) {
        if (!m_screens.HmiScreenBrowsed(screen))
            continue;
        CPanelState& s = m_station.State();
        s.m_bPanelHmiBrowse = 1;
        s.m_bPanelHmiFieldSelected = 0;
        s.m_bPanelHmiFieldEditing = 0;
        s.m_nPanelHmiScreen = screen;
        s.m_nPanelEditState = PANEL_EDIT_NONE;
        return true;
    }
    return false;
}

// Three stages, told apart by the two flags: the first press selects a field, the second begins
// its edit, and further presses step the source of a preset line.
void FbdHmiBrowser::FieldPress(CPanelLcd& lcd)
{
    CPanelState& s = m_station.State();
    if (!s.m_bPanelHmiFieldSelected) {
        // The first editable field; none: nothing changes.
        const int* first = std::find(std::begin(s.m_HmiEditCells), std::end(s.m_HmiEditCells), 1);
        if (first == std::end(s.m_HmiEditCells))
            return;
        s.m_nPanelCursor = int(first - std::begin(s.m_HmiEditCells));
        lcd.m_nCursorGlyph = lcd.Cell(s.m_nPanelCursor);
        s.m_bPanelHmiFieldSelected = 1;
        return;
    }
    const BYTE* screen = m_screens.HmiScreenCodes(s.m_nPanelHmiScreen);
    if (!screen)
        return;
    if (s.m_bPanelHmiFieldEditing) {
        ClearRefusalMark(lcd);
        // `next` goes in as the current source and comes back as the following one, with a
        // negative value standing for the constant. Marker and clock lines hold no m_edit, so the
        // press leaves them unchanged.
        int next = m_edit.source;
        if (m_edit.line != LineOf(s.m_nPanelCursor) || !m_screens.HmiNextSource(s.m_strPanelElement, next))
            return;
        s.m_nPanelCursor = HmiCycleFieldSource(m_screens, m_edit, next, s.m_nPanelCursor);
        ShowEdit(lcd);
        return;
    }
    s.m_bPanelHmiFieldEditing = 1;
    BeginFieldEdit(lcd, screen);
    // The block's name is kept for later keys: HmiNextSource and HmiCurrentOutput are asked with
    // it. The cursor may have moved in BeginFieldEdit, but not off its line.
    s.m_strPanelElement = m_screens.HmiLineBlock(screen + LineOf(s.m_nPanelCursor));
}

// ---- OK ----

bool FbdHmiBrowser::FieldEdit(CPanelLcd& lcd, PanelEdit& edit)
{
    ClearRefusalMark(lcd);
    const CPanelState& s = m_station.State();
    const BYTE* f = m_screens.HmiScreenCodes(s.m_nPanelHmiScreen);
    const int cursor = s.m_nPanelCursor;
    if (!f || cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return false;
    const int line = LineOf(cursor);
    if (f[line] == HMI_CODE_VALUE_ROW)
        return m_screens.HmiStateEdit(f + line + 1, s.m_nPanelHmiBitValue, edit);
    if (f[cursor] == HMI_CODE_INLINE && cursor + 3 < HMI_SCREEN_CELLS)
        return m_screens.HmiStateEdit(f + cursor + 1, s.m_nPanelHmiBitValue, edit);
    if (f[line] != HMI_CODE_PRESET_ROW)
        return false;
    if (f[line + 1] == 'R')
        return m_screens.HmiClockEdit(f + line, edit);
    if (m_edit.line != line)
        return false;
    // With a source chosen there is no constant to pass, so 0 stands in. Otherwise the held digits
    // and point are read as a number: "01.50" gives 1.5.
    const double held = m_edit.source >= 0 ? 0 : HmiHeldNumber(m_edit);
    const FbdHmiCommit commit = m_screens.HmiPresetEdit(f + line, m_edit.source, held, edit);
    // A refusal returns FALSE and leaves the edit open with its held value, so another source can
    // be picked.
    if (commit == FBD_HMI_COMMIT_REFUSED)
        MarkRefusedSource(lcd, HmiRefusalMarkCell(m_screens, m_edit));
    return commit == FBD_HMI_COMMIT_EDIT;
}

void FbdHmiBrowser::MarkRefusedSource(CPanelLcd& lcd, int cell)
{
    // The cell is remembered as well as drawn, because ShowEdit puts the mark back on each redraw.
    m_markCell = cell;
    lcd.Put(cell, CharToLcdGlyph('x'));
}

// The line drawn again from the program with the held value.
void FbdHmiBrowser::ClearRefusalMark(CPanelLcd& lcd)
{
    // The mark is forgotten before the redraw; otherwise ShowEdit would draw it again.
    const bool shown = m_markCell >= 0;
    m_markCell = -1;
    if (shown && m_station.State().m_bPanelHmiFieldEditing)
        ShowEdit(lcd);
}

void FbdHmiBrowser::EndSession()
{
    m_markCell = -1;
    m_edit = FbdHmiFieldEdit{};
}

// ---- the arrows ----

void FbdHmiBrowser::StepFieldValue(CPanelLcd& lcd, bool up)
{
    const BYTE* text = nullptr;
    const EditedFieldKind kind = EditedField(text);
    CPanelState& s = m_station.State();
    const int cursor = s.m_nPanelCursor;
    if (kind == HMI_EDITED_HELD) {
        // Only a preset line uses the two last arguments: the sign rule for registers and the
        // current or voltage range for an output.
        HmiStepHeldValue(m_screens, m_edit, cursor, up, m_screens.HmiRegistersSigned(),
                         m_screens.HmiCurrentOutput(s.m_strPanelElement));
    } else if (kind == HMI_EDITED_CLOCK) {
        StepClockField(text, cursor, up);
    } else if (kind == HMI_EDITED_BIT) {
        // The two states: Up and Down both toggle.
        s.m_nPanelHmiBitValue = s.m_nPanelHmiBitValue ? 0 : 1;
    }
    ShowEdit(lcd);
}

// Left and Right within the edited field: the next cell that holds a digit
// of the held value (a clock line's two values at columns 6 and 9, its
// years' digits).
void FbdHmiBrowser::WalkField(CPanelLcd& lcd, bool right)
{
    const BYTE* text = nullptr;
    const EditedFieldKind kind = EditedField(text);
    int& cursor = m_station.State().m_nPanelCursor;
    const int line = LineOf(cursor);
    if (kind == HMI_EDITED_HELD) {
        cursor = HmiWalkHeldValue(m_screens, m_edit, cursor, right);
    } else if (kind == HMI_EDITED_CLOCK && YearsLine(text)) {
        static const int kYearDigits[] = {5, 6, 8, 9};
        const int column = cursor % LCD_COLUMNS;
        // Takes the nearest stop beyond the cursor, skipping the separator: Right from column 6
        // goes to 8, Left from 8 to 6. At the outer digits the cursor stays.
        for (int k = right ? 0 : 3; k >= 0 && k < 4; k += right ? 1 : -1)
            if (right ? kYearDigits[k] > column : kYearDigits[k] < column) {
                cursor = line + kYearDigits[k];
                break;
            }
    } else if (kind == HMI_EDITED_CLOCK) {
        cursor = line + (right ? 9 : 6);
    }
    if (text)
        lcd.m_nCursorGlyph = lcd.Cell(cursor);
}

bool FbdHmiBrowser::ShowNext(CPanelLcd& lcd, int start, bool forward)
{
    CPanelState& s = m_station.State();
    int n = start;
    for (int tries = 0; tries < 32; ++tries) {
        // Past the end the search returns to the screen the arrow came from. With 5 shown, Down
        // starts at 6; if 6 to 31 are not browsed, n reaches 32 and becomes 5, which is shown
        // again. The 32 tries cover this even from start 2, and end the loop when no screen can be
        // shown.
        if (n > HMI_LAST_SCREEN && forward)
            n = start - 1;
        if (n < 1 && !forward)
            n = start + 1;
        if (n >= 1 && n <= HMI_LAST_SCREEN && m_screens.HmiScreenBrowsed(n)) {
            for (int c = 0; c < HMI_SCREEN_CELLS; ++c)
                lcd.Put(c, LCD_GLYPH_BLANK);
            s.m_nPanelHmiScreen = n;
            Show(lcd);
            return true;
        }
        n += forward ? 1 : -1;
    }
    s.m_bPanelHmiBrowse = 0;
    return false;
}

// The first editable cell of the nearest line above or below.
void FbdHmiBrowser::PickNeighbourLine(CPanelLcd& lcd, bool up)
{
    CPanelState& s = m_station.State();
    const int line = s.m_nPanelCursor / LCD_COLUMNS;
    // The search does not wrap: with no editable cell in that direction, the cursor stays where it
    // is.
    for (int l = line + (up ? -1 : 1); l >= 0 && l < HMI_SCREEN_CELLS / LCD_COLUMNS; l += up ? -1 : 1)
        for (int c = 0; c < LCD_COLUMNS; ++c)
            if (s.m_HmiEditCells[LCD_COLUMNS * l + c]) {
                // The old cell gets its remembered character back before the cursor leaves it.
                lcd.Put(s.m_nPanelCursor, lcd.m_nCursorGlyph);
                s.m_nPanelCursor = LCD_COLUMNS * l + c;
                lcd.m_nCursorGlyph = lcd.Cell(s.m_nPanelCursor);
                return;
            }
}

void FbdHmiBrowser::ArrowKey(CPanelLcd& lcd, int key)
{
    // An open edit takes all four arrows, and any key but Up, Down or Right walks left. Without an
    // edit, Left and Right do nothing, while Up and Down move between fields if one is selected,
    // else between screens.
    CPanelState& s = m_station.State();
    const bool up = key == PANEL_KEY_UP, down = key == PANEL_KEY_DOWN;
    if (s.m_bPanelHmiFieldEditing) {
        ClearRefusalMark(lcd);
        if (up || down)
            StepFieldValue(lcd, up);
        else
            WalkField(lcd, key == PANEL_KEY_RIGHT);
        return;
    }
    if (!up && !down)
        return;
    if (s.m_bPanelHmiFieldSelected) {
        PickNeighbourLine(lcd, up);
        return;
    }
    const int shown = s.m_nPanelHmiScreen;
    // The clamp keeps the start valid at the ends: Up on screen 1 starts at 1 and shows it again.
    if (up)
        ShowNext(lcd, std::max(shown - 1, 1), false);
    else
        ShowNext(lcd, std::min(shown + 1, int(HMI_LAST_SCREEN)), true);
}
