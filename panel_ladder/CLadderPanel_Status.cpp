// The status screen of the emulated controller: I/O, keys, outputs, the
// clock and date, the marker, timer, counter, clock switch and comparator
// grids, the analog, temperature and AQ values, or the active HMI screen;
// and the weekday names in the menu language.
#include "panel_ladder/CLadderPanel.h"

#include "link/CProgramBase.h"
#include "link/ParamText.h"
#include "panel/PanelStation.h"
#include "panel/PanelWeekdays.h"
#include "panel/StatusRows.h"

#include <algorithm>
#include <cstdlib>

// Monitoring counts as live just as simulating does, so in either state the I/O page shows RUN and
// the output page reads the monitored values instead of the program's records.
bool CLadderPanel::IsLive() const
{
    return m_r.station.m_bSimulating || m_r.station.m_bMonitoring;
}

bool CLadderPanel::IsRunning() const
{
    return IsStationRunning(m_r.station);
}

// With a linked station the time comes from the relay's clock, otherwise from m_pcClock. The I/O
// and expansion pages each fetch it once, so the fields of one page belong to the same reading.
PanelClock CLadderPanel::Clock() const
{
    return m_r.station.m_bLinked ? RelayPanelClock() : m_pcClock();
}

void CLadderPanel::LcdPutWeekdayName(int weekday, int first, int second)
{
    ::LcdPutWeekdayName(m_lcd, m_r.station.m_nMenuLanguage, weekday, first, second);
}

void CLadderPanel::LcdPutWeekdayAbbrev(int weekday, int first, int second)
{
    ::LcdPutWeekdayAbbrev(m_lcd, m_r.station.m_nMenuLanguage, weekday, first, second);
}

// Mode, scroll lock, clearing and cursor come first because both the HMI branch and the page
// methods draw onto a blank display. An HMI screen takes precedence over the status pages when its
// number lies from 1 to just below PANEL_HMI_SCREEN_NONE.
void CLadderPanel::LcdShowStatusScreen()
{
    m_r.station.m_nPanelScreenMode = PANEL_MODE_STATUS;
    m_lcd.m_bBlockPageAtTop = 0;
    m_lcd.Clear();
    m_r.station.m_nPanelCursor = 0;
    // The screen shown is the active one the simulation tick chose, not
    // always the first, or the one browsed with SEL held.
    if ((m_r.station.m_nActiveHmiScreens > 0 || m_r.station.m_bPanelHmiFieldMode) && m_r.station.m_nPanelHmiScreen >= 1 && m_r.station.m_nPanelHmiScreen < PANEL_HMI_SCREEN_NONE) {
        LcdShowHmiScreen(m_r.station.m_nPanelHmiScreen);
        return;
    }
    // Controllers other than series 3 have two M and two N pages instead of four each, so their
    // page numbers are mapped onto the full list. Pages 0 to 3 stay, 4 and 5 become 6 and 7 (N),
    // and from 6 on 4 is added, so 6 becomes 10 (T).
    int page = m_r.station.m_nPanelStatusPage;
    if (!m_r.station.IsSeries3())
        page = page == 4 || page == 5 ? page + 2 : page > 5 ? page + 4 : page;
    // The third grid argument moves on by 2 a page: page 2 passes 0 and page 5 passes 6 for M, and
    // page 6 starts again at 0 for N. A number outside the list leaves the display blank.
    switch (page) {
    case 0: StatusIoPage(); break;
    case 1: StatusExpansionPage(); break;
    case 2: case 3: case 4: case 5: StatusOperandGrid('M', STATUS_M, 2 * (page - 2)); break;
    case 6: case 7: case 8: case 9: StatusOperandGrid('N', STATUS_N, 2 * (page - 6)); break;
    case 10: StatusOperandGrid('T', STATUS_T, 0); break;
    case 11: StatusOperandGrid('C', STATUS_C, 0); break;
    case 12: StatusOperandGrid('R', STATUS_R, 0); break;
    case 13: StatusOperandGrid('G', STATUS_G, 0); break;
    case 14: StatusAnalogPage(1); break;
    case 15: StatusAnalogPage(5); break;
    case 16: StatusTemperaturePage(); break;
    case 17: StatusOutputPage(); break;
    default: break;
    }
}


void CLadderPanel::StatusIoPage()
{
    LcdWriter w(m_lcd, 0);
    StatusStateRow(m_lcd, m_r.station.m_StatusImage, 0, 'I', STATUS_I, 12);
    const bool keys = KeyInputsEnabled(m_r.station);
    StatusStateRow(m_lcd, m_r.station.m_StatusImage, 1, 'Z', STATUS_Z, 4, keys);
    w.Glyph(1, 14, keys ? LCD_GLYPH_CHECK : LCD_GLYPH_KEYS_OFF);
    StatusStateRow(m_lcd, m_r.station.m_StatusImage, 2, 'Q', STATUS_Q, 8);
    w.Text(3, 0, IsLive() ? "RUN" : "STOP");
    const PanelClock c = Clock();
    LcdPutWeekdayName(c.weekday, w.At(3, 5), w.At(3, 6));
    w.Text(3, 10, PadNumber(c.hour, 2));
    w.Text(3, 13, PadNumber(c.minute, 2));
    // Replaces the 0 that LcdShowStatusScreen stored before it chose this page.
    m_r.station.m_nPanelCursor = 45;
}

void CLadderPanel::StatusExpansionPage()
{
    LcdWriter w(m_lcd, 0);
    StatusExpansionRow(m_lcd, m_r.station.m_StatusImage, 0, 'X', STATUS_X);
    StatusExpansionRow(m_lcd, m_r.station.m_StatusImage, 1, 'Y', STATUS_Y);
    w.Text(2, 0, "EXT");
    w.Glyph(2, 3, LCD_GLYPH_DOT);
    // The limit of 3 keeps the unit glyphs in columns 4 to 6; a negative count draws none.
    const int groups = std::min(3, std::max(0, ExpansionGroupCount(m_r.station)));
    for (int k = 0; k < groups; ++k)
        w.Glyph(2, 4 + k, LCD_GLYPH_EXPANSION_UNIT);
    // Reported units are drawn over the first row of glyphs, so this loop must come second. With 3
    // groups and 2 reported, columns 4 and 5 show reported units and column 6 keeps the plain one.
    const int reported = std::min(3, std::max(0, ReportedExpansionGroupCount(m_r.station)));
    for (int k = 0; k < reported; ++k)
        w.Glyph(2, 4 + k, LCD_GLYPH_REPORTED_UNIT);
    const PanelClock c = Clock();
    w.Text(3, 4, PadNumber(c.year, 4));
    w.Glyph(3, 8, LCD_GLYPH_DOT);
    w.Text(3, 9, PadNumber(c.month, 2));
    w.Glyph(3, 11, LCD_GLYPH_DOT);
    w.Text(3, 12, PadNumber(c.day, 2));
}

void CLadderPanel::StatusOperandGrid(char letter, int slot, int high)
{
    StatusMarkerGrid(m_lcd, m_r.station.m_StatusImage, letter, slot, high);
}

void CLadderPanel::StatusAnalogPage(int first)
{
    // The alternative scale applies only to the page that starts at value 5; the page starting at
    // 1 ignores the flag.
    const bool current = first == 5 && m_r.station.m_bAnalogPageAltScale;
    StatusAnalogRows(m_lcd, m_r.station.m_AnalogValues, first, current, 20.0f);
}

void CLadderPanel::StatusTemperaturePage()
{
    LcdWriter w(m_lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        w.Text(line, 1, "AT0");
        w.Glyph(line, 4, DigitGlyph(line + 1));
        w.Glyph(line, 5, LCD_GLYPH_SEPARATOR);
        float t = m_r.station.m_AnalogValues[9 + line];
        // Same result as t * 9 / 5 + 32, pivoting on 10 C = 50 F: 25 gives 15 * 9 / 5 + 50 = 77.
        if (m_r.station.m_bTempPageFahrenheit)
            t = (t - 10) * 9 / 5 + 50;
        const CString text = FormatFixedDecimals(t, 4, 1);
        // Right-aligned to end in column 12, before the degree sign: a text of four characters
        // starts in column 9.
        w.Text(line, 13 - text.GetLength(), text);
        w.Glyph(line, 13, LCD_GLYPH_DEGREE);
        w.Char(line, 14, m_r.station.m_bTempPageFahrenheit ? 'F' : 'C');
    }
}

void CLadderPanel::StatusOutputPage()
{
    LcdWriter w(m_lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        w.Text(line, 1, "AQ0");
        w.Glyph(line, 4, DigitGlyph(line + 1));
        w.Glyph(line, 5, LCD_GLYPH_SEPARATOR);
        // currentOutput and record take the channel from 1, while aqMonitorValues is indexed from
        // 0.
        const BOOL current = m_r.currentOutput(line + 1);
        w.Text(line, 11, current ? "mA" : "V");
        if (IsLive()) {
            const float v = m_r.aqMonitorValues[line];
            // A current output shows four times the monitored value, rounded to hundredths before
            // scaling: 2.5 becomes 250 / 25 = 10. At most five characters are written, so the unit
            // in column 11 is kept.
            w.Text(line, 6, StatusAnalogText(current ? int(v * 100 + 0.5f) / 25.0f : v), 0, 5);
            continue;
        }
        const BYTE* r = m_r.record('A', 'Q', line + 1);
        // Without a record the line keeps its label and unit but shows no value.
        if (!r)
            continue;
        // When r[1] is 0 the text is treated as four digits with two decimals. For a current
        // output it is first multiplied by four, like the live value: "0250" becomes "1000" and
        // shows as 10.00, while a voltage output shows 02.50. Otherwise the four characters are
        // shown as they are, with no point.
        CString t = FormatParam(r + 1, 6, 2).Right(4);
        if (current && r[1] == 0)
            t.Format("%.4d", int(std::atoi(t.GetString()) / 0.25));
        if (r[1] == 0) {
            w.Text(line, 6, t, 0, 2);
            w.Glyph(line, 8, LCD_GLYPH_DOT);
            w.Text(line, 9, t, 2, 2);
        } else {
            w.Text(line, 6, t, 0, 4);
        }
    }
}
