// The status screen of an FBD station: ten pages rebuilt from the station's
// I/O images, analog values and clock each time they are shown (I/O and
// clock, expansion I/O and date, markers M and N, analog inputs A01-A04 and
// A05-A08, temperatures, analog outputs).
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/CAQ.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "fbd/KindParams.h"
#include "panel/PanelStation.h"
#include "panel/PanelWeekdays.h"
#include "panel/StatusRows.h"

#include <algorithm>
#include <cstdlib>

// Mode and scroll position are set before the branch, so the HMI screen and the status pages both
// start from the top line. When the HMI screen takes over, the status page number and the panel
// cursor stay as they were.
void FbdPanelStation::LcdShowStatusScreen(CPanelLcd& lcd)
{
    m_p.m_nPanelScreenMode = PANEL_MODE_STATUS;
    lcd.m_bBlockPageAtTop = 0;
    lcd.m_nLcdTopLine = 0;
    // Browsing alone is not enough: a screen number of 0, or of PANEL_HMI_SCREEN_NONE and above,
    // falls through to the status page.
    if (m_p.m_bPanelHmiBrowse && m_p.m_nPanelHmiScreen >= 1 && m_p.m_nPanelHmiScreen < PANEL_HMI_SCREEN_NONE) {
        LcdShowHmiScreen(lcd);
        return;
    }
    // The page writers fill only some of the cells, so without this clearing the previous page
    // would show through the gaps.
    lcd.ClearRange(0, FBD_STATUS_CELLS);
    m_p.m_nPanelCursor = 0;
    const int page = m_p.m_nPanelStatusPage;
    switch (page) {
    case 0: StatusIoPage(lcd); break;
    case 1: StatusExpansionPage(lcd); break;
    // The last argument restarts at 0 for each letter: pages 2 and 3 pass 0 and 2 for M, pages 4
    // and 5 the same for N.
    case 2: case 3: StatusMarkerGrid(lcd, m_p.m_StatusImage, 'M', STATUS_M, 2 * (page - 2)); break;
    case 4: case 5: StatusMarkerGrid(lcd, m_p.m_StatusImage, 'N', STATUS_N, 2 * (page - 4)); break;
    case 6: StatusAnalogPage(lcd, 1); break;
    case 7: StatusAnalogPage(lcd, 5); break;
    case 8: StatusTemperaturePage(lcd); break;
    case 9: StatusOutputPage(lcd); break;
    default: break; // a page outside 0-9 leaves the LCD blank
    }
}

void FbdPanelStation::StatusIoPage(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    StatusStateRow(lcd, m_p.m_StatusImage, 0, 'I', STATUS_I, 12);
    const bool keys = KeyInputsEnabled();
    StatusStateRow(lcd, m_p.m_StatusImage, 1, 'Z', STATUS_Z, 4, keys);
    w.Glyph(1, 14, keys ? LCD_GLYPH_CHECK : LCD_GLYPH_KEYS_OFF);
    StatusStateRow(lcd, m_p.m_StatusImage, 2, 'Q', STATUS_Q, 8);
    w.Text(3, 0, IsLive() ? "RUN" : "STOP");
    const PanelClock c = Clock();
    LcdPutWeekdayName(lcd, m_p.m_nMenuLanguage, c.weekday, w.At(3, 5), w.At(3, 6));
    w.Text(3, 10, PadNumber(c.hour, 2));
    w.Text(3, 13, PadNumber(c.minute, 2));
    m_p.m_nPanelCursor = 45;
}

// The date comes from the relay only while it is monitored.
void FbdPanelStation::StatusExpansionPage(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    StatusStateRow(lcd, m_p.m_StatusImage, 0, 'X', STATUS_X, 12);
    StatusStateRow(lcd, m_p.m_StatusImage, 1, 'Y', STATUS_Y, 12);
    w.Text(2, 0, "EXT");
    w.Glyph(2, 3, LCD_GLYPH_DOT);
    // The clamp keeps the unit marks in columns 4 to 6, whatever count is reported.
    const int groups = std::min(3, std::max(0, ExpansionGroups()));
    for (int k = 0; k < groups; ++k)
        w.Glyph(2, 4 + k, LCD_GLYPH_EXPANSION_UNIT);
    const PanelClock c = m_p.m_bMonitoring ? RelayPanelClock() : m_pcClock();
    w.Text(3, 4, PadNumber(c.year, 4));
    w.Glyph(3, 8, LCD_GLYPH_DOT);
    w.Text(3, 9, PadNumber(c.month, 2));
    w.Glyph(3, 11, LCD_GLYPH_DOT);
    w.Text(3, 12, PadNumber(c.day, 2));
}

void FbdPanelStation::StatusAnalogPage(CPanelLcd& lcd, int first)
{
    // The alternate scale applies to A05-A08 only; the page starting at A01 ignores the flag.
    const bool current = first == 5 && m_p.m_bAnalogPageAltScale;
    StatusAnalogRows(lcd, m_p.m_AnalogValues, first, current, 0.0f);
}

void FbdPanelStation::StatusTemperaturePage(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    const bool fahrenheit = m_p.m_bTempPageFahrenheit != 0;
    for (int line = 0; line < LCD_LINES; ++line) {
        w.Text(line, 1, "AT0");
        w.Glyph(line, 4, DigitGlyph(line + 1));
        w.Glyph(line, 5, LCD_GLYPH_SEPARATOR);
        if (fahrenheit) {
            // Same as v * 9 / 5 + 32: 20 degrees give 68. The Fahrenheit readings come from
            // entries 9 to 12 of the analog table, the Celsius ones from m_nAtValue, which counts
            // from 1.
            const float f = (m_p.m_AnalogValues[9 + line] - 10) * 9 / 5 + 50;
            const CString text = FormatFixedDecimals(f, 4, 1);
            // Right-aligned, so that the last character stands in column 12, just before the
            // degree sign.
            w.Text(line, 13 - text.GetLength(), text);
        } else {
            // Tenths of a degree: sign or blank, four digits, the point, the
            // tenth in column 12.
            const int v = m_p.m_nAtValue[line + 1];
            CString text;
            // The precision counts digits without the sign, so both formats give six characters
            // for the split below: 235 becomes " 00235" and shows as " 0023.5", -57 shows as
            // "-0005.7".
            text.Format(v < 0 ? "%.5d" : " %.5d", v);
            w.Text(line, 6, text, 0, 5);
            w.Glyph(line, 11, LCD_GLYPH_DOT);
            w.Text(line, 12, text, 5, 1);
        }
        w.Glyph(line, 13, LCD_GLYPH_DEGREE);
        w.Char(line, 14, fahrenheit ? 'F' : 'C');
    }
}

void FbdPanelStation::StatusOutputPage(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        // Modes 1 and 3 are the current outputs. The mode array counts from 0, the value array
        // from 1.
        const bool current = m_p.m_nAqMode[line] == 1 || m_p.m_nAqMode[line] == 3;
        w.Text(line, 1, "AQ0");
        w.Glyph(line, 4, DigitGlyph(line + 1));
        w.Glyph(line, 5, LCD_GLYPH_SEPARATOR);
        w.Text(line, 11, current ? "mA" : "V");
        if (IsLive()) {
            // A raw 500 reads 20 mA on a current output, a raw 1000 reads 10 V on a voltage
            // output.
            const float v = m_p.m_nAqValue[line + 1] / (current ? 25.0f : 100.0f);
            w.Text(line, 6, StatusAnalogText(v), 0, 5);
        } else {
            w.Text(line, 6, "00.00");
        }
    }
    // Has to follow the loop, since it writes over the "00.00" placeholders. A line without an
    // element, or with neither a source nor a set value, keeps its placeholder.
    if (!IsLive())
        StatusOutputSources(lcd);
}

// Offline, each output AQ01-AQ04 shows its source or its set value on its
// line.
void FbdPanelStation::StatusOutputSources(CPanelLcd& lcd)
{
    LcdWriter w(lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        const CItemBase* e = m_p.m_ItemList.FindByName("AQ" + PadNumber(line + 1, 2));
        if (!e)
            continue;
        const CString source = m_p.GetOperandCode(*e, 1);
        // A code of any other length counts as no source, and the set value is tried instead.
        if (source.GetLength() == 3 || source.GetLength() == 4) {
            w.Blank(line, 6, 10);
            // Three-character codes start one column later, so both lengths end in column 9.
            w.Text(line, source.GetLength() == 3 ? 7 : 6, source);
            continue;
        }
        int v = ParamInt(*e, "preset");
        if (v == 0)
            continue;
        // Brings a current value to hundredths of a mA, matching the live division by 25: 500
        // becomes 2000 and shows as 20.00, while on a voltage output it shows as 05.00. Only the
        // local copy is scaled.
        if (m_p.m_nAqMode[line] == 1 || m_p.m_nAqMode[line] == 3)
            v *= 4;
        CString text;
        text.Format("%.4d", v);
        w.Text(line, 6, text, 0, 2);
        w.Glyph(line, 8, LCD_GLYPH_DOT);
        w.Text(line, 9, text, 2, 2);
    }
}
