// The function-block box beside a hovered or pinned coil: the frame, the
// name, the brackets and marks, and the contents of the timer, counter,
// clock-switch, comparator, filter, HMI, PWM, I/O link and shift register
// boxes. Stored parameters show through FormatParam; while the station is
// monitored or simulated the value records show instead.
#include "ladder/LadderBoxes.h"

#include "ladder/LadderLines.h"
#include "link/CRelayLink.h"
#include "link/DigitConverters.h"
#include "link/ParamText.h"
#include "platform/Time.h"
#include "resource.h"

#include <algorithm>

namespace {

const COLORREF kBoxText = RGB(0, 0, 0);
// Marks values that come from running state. BoxText sets black again after each such text, so a
// direct Text call that follows is not tinted.
const COLORREF kBoxLive = RGB(255, 0, 255);

// Needs seven consecutive string ids from IDS_WEEKDAY_SU on. The remainder keeps a damaged byte
// inside them; 7 gives the same name as 0.
CString Day(int value)
{
    CString text;
    text.LoadString(IDS_WEEKDAY_SU + value % 7);
    return text;
}

} // namespace

// "Low" for an unconnected input (stored 'L', 'o'), else the operand; a
// letter byte no editor writes shows as a blank.
CString OperandLabel(BYTE letter, BYTE number, const char* format)
{
    CString text;
    // Tested first so that a zero or control byte never reaches %c, where a zero would cut the
    // text short.
    if (letter < 0x21 || letter > 0x7E)
        text.Format(format, ' ', number);
    else if (letter == 'L')
        text.Format("%c%cw", letter, number);
    else
        text.Format(format, letter, number);
    return text;
}

// The format must take exactly one int, since nothing checks it against the argument.
CString BoxFormat(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// An index outside 0 to the length returns the text unchanged. WithPointAt("0125", 2) gives
// "01.25".
CString WithPointAt(const CString& text, int index)
{
    if (index < 0 || index > text.GetLength())
        return text;
    return text.Left(index) + "." + text.Mid(index);
}

// Leaves the sign its own column: "00012" becomes " 00012", while the six characters of "-00012"
// stay as they are.
CString BlankFive(const CString& text)
{
    return text.GetLength() == 5 ? " " + text : text;
}

// Table index b(0) is record byte r[1], hence the +1 on each index. The painters mix both
// numberings, so check which one a line uses before changing an offset.
CellBytes BoxCell(const BYTE* r, int i0, int i1, int i2)
{
    return Gather(r, i0 + 1, i1 + 1, i2 + 1);
}

CString BoxParam(const BYTE* r, int i0, int i1, int i2, int width, int encoding)
{
    // The temporary cell lives until the end of the full expression, so the pointer from data()
    // stays valid throughout the FormatParam call.
    return FormatParam(BoxCell(r, i0, i1, i2).data(), width, encoding);
}

// Walks the display rows, maps each to its program line, and for a shown row builds a BoxRow that
// the outline and contents painters share. Pens, font and background mode are changed here and put
// back at the end.
void CLadderPainter::PaintBlockBoxes()
{
    CFont font;
    font.CreateFont(14, 7, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0x01 | 0x20, "Courier New");
    CPen outline(PS_SOLID, 1, kBoxText), bracket(PS_SOLID, 2, kBoxText);
    CFont* oldFont = m_dc->SelectObject(&font);
    CPen* oldPen = m_dc->SelectObject(&outline);
    // Box texts never blank the box lines they come near.
    const int oldMode = m_dc->SetBkMode(TRANSPARENT);
    const int limit = std::min(m_bFive ? int(LADDER_MAX_ROWS) : m_p.m_nRowCapacity, int(LADDER_MAX_ROWS));
    const int lines = LineCount();
    int comments = 0;
    for (int i = 0; i < limit; ++i) {
        const BOOL shown = m_p.m_HoverBox[i] == 1 || m_p.m_PinnedBox[i] == 1;
        if (IsCommentRow(i)) {
            if (shown)
                break;
            ++comments;
            continue;
        }
        const int line = i - comments;
        // The line bound must be tested before LineText is asked for the line. The two y values
        // are the top and bottom of the frame, so row 2 spans 144 to 206.
        if (!shown || line >= lines || !Visible(62 * i + 20, 62 * i + 82))
            continue;
        // The coil is the last four characters of the line: prefix, letter and two digits. BoxRow
        // keeps a pointer to the digits, so the line text must not change while its box is
        // painted.
        const char* coil = LineText(line) + m_p.m_nLineWidth - 4;
        // Filled by position, so the values must follow the field order of BoxRow.
        BoxRow b{i, 62 * i, OperandNumber(coil[2], coil[3]), coil[0], coil[1], coil + 2,
                 m_bFive ? 0 : int(LADDER_BOX_SHIFT_THREE), &outline, &bracket};
        // The row painted before this one left the bracket pen selected, and the frame needs the
        // thin one.
        m_dc->SelectObject(&outline);
        const char letter = coil[1];
        // These letters are plain coils or an empty cell. They get no frame, and PaintBoxContents
        // has no case for them either.
        if (letter != ' ' && letter != 'Y' && letter != 'Q' && letter != 'M' && letter != 'N' && letter != 0)
            PaintBoxOutline(b);
        m_dc->SelectObject(&bracket);
        PaintBoxContents(b);
    }
    m_dc->SetTextColor(kBoxText);
    m_dc->SetBkMode(oldMode);
    // The old pen and font must be back in the device context before the local ones are destroyed
    // at the end of the method, because GDI does not delete an object that is still selected.
    m_dc->SelectObject(oldPen);
    m_dc->SelectObject(oldFont);
}

// Expects the outline pen to be selected on entry and leaves the bracket pen selected. The frame
// runs from 672 to 788 across and 20 to 82 down, with a lead-in at mid-height.
void CLadderPainter::PaintBoxOutline(const BoxRow& b)
{
    BoxLine(b, 662, 51, 672, 51);
    BoxLine(b, 672, 20, 672, 82);
    BoxLine(b, 672, 20, 788, 20);
    BoxLine(b, 672, 82, 788, 82);
    BoxLine(b, 788, 20, 788, 82);
    m_dc->SelectObject(b.bracket);
    // The comparator's brackets stand 6 pixels further right.
    const BOOL comparator = b.letter == 'G' && b.prefix != 'L';
    const int left = comparator ? 704 : 698, serif = comparator ? 703 : 698;
    const int right = comparator ? 760 : 755;
    BoxLine(b, left, 30, left, 72);
    BoxLine(b, serif, 30, serif + 5, 30);
    BoxLine(b, serif, 72, serif + 5, 72);
    BoxLine(b, right, 30, right, 72);
    BoxLine(b, right - 6, 30, right, 30);
    BoxLine(b, right - 6, 72, right, 72);
    BoxLine(b, right, 51, right + 4, 51);
    CString label;
    if (comparator)
        label.Format("G%c%c", b.digits[0], b.digits[1]);
    else if (IsTwoLetterBlockCoil(b.prefix, b.letter))
        label.Format("%c%c%c%c", b.prefix, b.letter, b.digits[0], b.digits[1]);
    else
        label.Format(" %c%c%c", b.letter, b.digits[0], b.digits[1]);
    BoxText(b, comparator ? 763 : 760, 43, label);
}

// Adds a second box to the right of the first, whose right edge serves as the shared side, so only
// top, bottom and right are drawn. It leaves the bracket pen selected for the marks that callers
// draw next.
void CLadderPainter::PaintSecondBox(const BoxRow& b, const CString& label)
{
    m_dc->SelectObject(b.outline);
    BoxLine(b, 787, 20, 897, 20);
    BoxLine(b, 787, 82, 897, 82);
    BoxLine(b, 897, 20, 897, 82);
    m_dc->SelectObject(b.bracket);
    BoxLine(b, 812, 30, 812, 72);
    BoxLine(b, 811, 30, 817, 30);
    BoxLine(b, 812, 72, 817, 72);
    BoxLine(b, 863, 30, 863, 72);
    BoxLine(b, 857, 30, 863, 30);
    BoxLine(b, 857, 72, 863, 72);
    BoxLine(b, 863, 51, 867, 51);
    BoxText(b, 866, 43, label);
}

// The coil letter picks the painter, and the prefix splits the shared letters: AR, DR and plain R;
// LG and plain G; AS and plain S. A new two-letter block ending in one of these needs its own
// prefix test before the fallback.
void CLadderPainter::PaintBoxContents(const BoxRow& b)
{
    switch (b.letter) {
    case 'T': PaintTimerBox(b); break;
    case 'C': PaintCounterBox(b); break;
    case 'R':
        if (b.prefix == 'A')
            PaintRampBox(b);
        else if (b.prefix == 'D')
            PaintRegisterBox(b, FALSE);
        else
            PaintClockBox(b);
        break;
    case 'G':
        if (b.prefix == 'L')
            PaintRegisterBox(b, TRUE);
        else
            PaintComparatorBox(b);
        break;
    case 'H':
        // This box shows only the high half of r[1], so 0x25 shows 2. Without a record it stays
        // empty.
        if (const BYTE* r = m_p.BlockRecord(BLOCK_H, b.number))
            BoxText(b, 705, 22, BoxFormat("%d", r[1] >> 4));
        break;
    case 'P': PaintPwmBox(b); break;
    case 'L': PaintIoLinkBox(b); break;
    case 'S':
        if (b.prefix == 'A')
            PaintArithmeticBox(b, TRUE);
        else
            PaintShiftBox(b);
        break;
    case 'D': PaintArithmeticBox(b, FALSE); break;
    case 'I': PaintPidBox(b); break;
    case 'X': PaintMuxBox(b); break;
    case 'U': PaintModbusBox(b); break;
    case 'F': PaintFilterBox(b); break;
    default: break;
    }
}

// Coordinates are relative to the box row: x also gets the contact shift, y only the row base. In
// row 2, whose base is 124, a y of 35 lands at 159.
void CLadderPainter::BoxText(const BoxRow& b, int x, int y, const CString& text, BOOL live)
{
    m_dc->SetTextColor(live ? kBoxLive : kBoxText);
    Text(m_x0 + b.shift + x, b.y0 + y, text);
    if (live)
        m_dc->SetTextColor(kBoxText);
}

void CLadderPainter::BoxLine(const BoxRow& b, int x1, int y1, int x2, int y2)
{
    Line(m_x0 + b.shift + x1, b.y0 + y1, m_x0 + b.shift + x2, b.y0 + y2);
}

void CLadderPainter::InputMark(const BoxRow& b, int y, int x1, int x2)
{
    BoxLine(b, x1, y, x2, y);
}

// Draws a four-pixel stub out of the right bracket, at 755 for the first box and at 863 for the
// second.
void CLadderPainter::OutputMark(const BoxRow& b, BOOL second)
{
    if (second)
        BoxLine(b, 863, 39, 867, 39);
    else
        BoxLine(b, 755, 39, 759, 39);
}

// ---- timer ----

void CLadderPainter::PaintTimerPreset(const BoxRow& b, const BYTE* r, int n, int base, int x, int y)
{
    CString text;
    // The range test matters for mode 7, which passes the number after the block's own; past the
    // last timer the stored preset is shown instead.
    if (m_bLive && n >= 1 && n <= SIM_TIMER_COUNT)
        text = BoxFormat("%.4d", m_p.m_SimTimers[n - 1].preset);
    else
        text = BoxParam(r, 1, 2, 5, 4, 1);
    // Only a number gets a point; a reference starts with a letter and is left alone. For "0125",
    // base 1 gives "01.25" and base 2 gives "012.5".
    if ((base == 1 || base == 2) && !text.IsEmpty() && text[0] < 'A' && text[0] != ' ')
        text = WithPointAt(text, base + 1);
    BoxText(b, x, y, text);
}

void CLadderPainter::PaintTimerCurrent(const BoxRow& b, int value, int base, int x, int y)
{
    CString text = BoxFormat("%.4d", value);
    // A value of five or more characters, such as 12500 or -0012, is shown without a point.
    if ((base == 1 || base == 2) && text.GetLength() < 5)
        text = WithPointAt(text, base + 1);
    BoxText(b, x, y, text, TRUE);
}

void CLadderPainter::PaintTimerBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_T, b.number);
    if (!r)
        return;
    // One byte holds both settings: 0x71 is mode 7 with base 1.
    const int mode = r[1] >> 4, base = r[1] & 0x0F;
    BoxText(b, 705, 22, BoxFormat("%d", mode));
    // Mode 0 shows its digit and nothing else; the counter, clock, comparator and filter boxes
    // stop at the same place.
    if (mode == 0)
        return;
    BoxText(b, 679, 35, BoxFormat("%d", base));
    InputMark(b, 44);
    // The second byte alone decides on "Low" here, whatever r[4] holds.
    const CString control = r[5] == 'o' ? CString("Low") : OperandLabel(r[4], r[5], "%c%.2X");
    if (mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 7) {
        InputMark(b, 72);
        BoxText(b, 673, 63, control);
    }
    PaintTimerPreset(b, r, b.number, base, 705, 48);
    PaintTimerCurrent(b, m_p.m_SimTimers[b.number - 1].current, base, 705, 35);
    if (mode != 7)
        return;
    // Mode 7 uses two consecutive timers. The second box takes base and preset from the next
    // record but repeats the mode and control input of the first; without a next record only its
    // frame and label appear.
    PaintSecondBox(b, BoxFormat(" T%.2X", b.number + 1));
    const BYTE* next = m_p.BlockRecord(BLOCK_T, b.number + 1);
    if (!next)
        return;
    const int base2 = next[1] & 0x0F;
    BoxText(b, 820, 22, BoxFormat("%d", mode));
    BoxText(b, 798, 35, BoxFormat("%d", base2));
    BoxLine(b, 808, 44, 812, 44);
    PaintTimerPreset(b, next, b.number + 1, base2, 815, 48);
    // Timer slots count from zero, so index b.number belongs to timer b.number + 1.
    PaintTimerCurrent(b, m_p.m_SimTimers[b.number].current, base2, 815, 35);
    BoxLine(b, 801, 72, 805, 72);
    BoxText(b, 790, 63, control);
}

// ---- counter ----

void CLadderPainter::PaintCounterBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_C, b.number);
    if (!r)
        return;
    // The low half is an input number, used by modes 7, 8 and 9 only.
    const int mode = r[1] >> 4, hs = r[1] & 0x0F;
    const SimCounterState& v = m_p.m_SimCounters[b.number - 1];
    BoxText(b, 705, 22, BoxFormat("%d", mode));
    if (mode == 0)
        return;
    if (mode != 8) {
        InputMark(b, 44);
        CString first;
        if (mode == 7 || mode == 9)
            first.Format("%c%.2X", 'I', hs);
        else
            first = OperandLabel(r[4], r[5]);
        BoxText(b, 673, 35, first);
        InputMark(b, 72);
        BoxText(b, 674, 63, OperandLabel(r[6], r[7]));
        // Table indices 1, 2 and 7 are bytes r[2], r[3] and r[8]: the third byte of the cell lies
        // apart from the first two. The mode 8 levels below are split in the same way.
        BoxText(b, 705, 48, m_bLive ? BoxFormat("%.6d", v.preset) : BoxParam(r, 1, 2, 7, 6, 1));
        BoxText(b, 705, 35, BoxFormat("%.6d", v.current), TRUE);
        return;
    }
    InputMark(b, 44, 688, 692);
    CString input;
    input.Format("%c%.2d", 'I', hs);
    BoxText(b, 673, 35, input);
    BoxText(b, 705, 48, m_bLive ? BoxFormat("%.6d", v.onLevel) : BoxParam(r, 1, 2, 5, 6, 1));
    CString interval;
    if (m_bLive) {
        interval = BoxFormat("%.4d", v.gateShown);
    } else {
        // The third byte of the interval cell is not in the record but in m_CounterParams, at 350
        // plus the block number, so code that moves or copies the interval must handle both
        // places.
        const BYTE cell[3] = {r[8], r[9], BYTE(m_p.m_CounterParams[350 + b.number])};
        interval = FormatParam(cell, 4, 1);
        // Four characters starting with a digit are a constant and get a point, "0150" becoming
        // "01.50". A reference keeps its letters untouched.
        if (interval.GetLength() == 4 && interval[0] <= '9' && interval[0] != ' ')
            interval = WithPointAt(interval, 2);
    }
    BoxText(b, 705, 35, interval);
    BoxText(b, 705, 61, m_bLive ? BoxFormat("%.6d", v.offLevel) : BoxParam(r, 3, 4, 6, 6, 1));
    // The status slot is read only while live, so a stored program shows OFF. Slots count from
    // zero.
    const BOOL on = m_bLive && ReadSlot(m_p, StatusRange('C'), b.number - 1) != 0;
    BoxText(b, 728, 22, on ? "ON" : "OFF", TRUE);
}

// ---- clock switch ----

void CLadderPainter::PaintClockBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_R, b.number);
    if (!r)
        return;
    auto rb = [r](int k) { return r[k + 1]; };
    const int mode = rb(0) >> 4;
    InputMark(b, 44, 688, 692);
    BoxText(b, 678, 37, BoxFormat("%d", mode));
    if (mode == 0)
        return;
    CString now, today, text;
    // A linked station supplies its own clock; otherwise the computer's local time stands in, with
    // its year cut to two digits.
    if (m_p.m_bLinked) {
        now.Format("%.2d:%.2d", RelayClockTime.hour, RelayClockTime.minute);
        today.Format("%.2d%.2d%.2d", RelayClockTime.year, RelayClockTime.month, RelayClockTime.day);
    } else {
        const LocalTime t = GetLocalTime();
        now.Format("%.2d:%.2d", t.hour, t.minute);
        today.Format("%.2d%.2d%.2d", t.year % 100, t.month, t.day);
    }
    // The stored bytes are BCD, so 0x08 and 0x30 with the time format give "08:30".
    auto pair = [&](const char* format, int k1, int k2) {
        CString s;
        s.Format(format, BcdToInt(rb(k1)), BcdToInt(rb(k2)));
        return s;
    };
    if (mode == 1 || mode == 2) {
        BoxText(b, 705, 22, Day(rb(1)) + "-" + Day(rb(2)));
        BoxText(b, 705, 35, now, TRUE);
        BoxText(b, 705, 49, pair("%.2d:%.2d", 3, 4));
        BoxText(b, 705, 63, pair("%.2d:%.2d", 5, 6));
    } else if (mode == 3) {
        BoxText(b, 705, 22, pair("%.2d-%.2d", 1, 2));
        BoxText(b, 705, 35, today, TRUE);
        BoxText(b, 705, 49, pair("%.2d.%.2d", 3, 4));
        BoxText(b, 705, 63, pair("%.2d.%.2d", 5, 6));
    } else if (mode == 4) {
        BoxText(b, 705, 22, "   " + Day(rb(2)));
        BoxText(b, 705, 35, now, TRUE);
        BoxText(b, 705, 49, pair("%.2d:%.2d", 3, 4));
        // Only one two-digit value is stored here. The two blanks put its colon under the colons
        // of the lines above in the fixed-width font.
        BoxText(b, 705, 63, BoxFormat("  :%.2d", BcdToInt(rb(6))));
    } else if (mode == 5) {
        // Two BCD bytes form one number, the higher pair in b(3): 0x01 there and 0x23 in b(2) give
        // 123. The low half of b(1) chooses W or E, its high half the sign on the last line.
        text.Format("%s%d", (rb(1) & 0x0F) ? " W+" : " E+", BcdToInt(rb(3)) * 100 + BcdToInt(rb(2)));
        BoxText(b, 705, 35, text);
        text.Format("%s%d", rb(4) ? " N+" : " S+", BcdToInt(rb(5)));
        BoxText(b, 705, 49, text);
        text.Format("%s%d", (rb(1) >> 4) ? " +" : " -", BcdToInt(rb(6)));
        BoxText(b, 705, 63, text);
    }
}

// ---- analog comparator ----

namespace {

// The value counts hundredths: 1234 becomes "12.34V" and 5 becomes "00.05V".
CString Volts(int v)
{
    CString text;
    text.Format("%.2d.%.2dV", v / 100, v % 100);
    return text;
}

// From 0xA0 up, the low half of the source byte selects a reference prefix. Below that both bytes
// hold decimal digits that hex printing shows directly, 0x12 and 0x34 giving "12.34V".
CString StoredOperand(BYTE source, BYTE number)
{
    CString text;
    if (source >= 0xA0)
        text = GetParamSourcePrefix(source & 0x0F) + BoxFormat("%.2X V", number);
    else
        text.Format("%.2X.%.2XV", source, number);
    return text;
}

} // namespace

void CLadderPainter::PaintComparatorBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_G, b.number);
    if (!r)
        return;
    const int mode = r[1] >> 4;
    BoxText(b, 710, 22, BoxFormat("%d", mode));
    if (mode == 0)
        return;
    if (m_bLive) {
        const SimCompareState& v = m_p.m_SimCompares[b.number - 1];
        BoxText(b, 710, 35, Volts(v.a), TRUE);
        // Modes 4 and up show no second operand, so the middle line stays empty in both the live
        // and the stored view.
        if (mode < 4)
            BoxText(b, 710, 49, Volts(v.b), TRUE);
        BoxText(b, 710, 61, Volts(v.c));
        return;
    }
    // The source byte of each operand lies two bytes after its number byte: r[6] goes with r[4],
    // and r[7] with r[5].
    BoxText(b, 710, 35, StoredOperand(r[6], r[4]));
    if (mode < 4)
        BoxText(b, 710, 49, StoredOperand(r[7], r[5]));
    // A constant such as "0125" becomes "01.25V", while a reference keeps its text and gets a
    // separate V.
    CString t = BoxParam(r, 1, 2, 7, 4, 1);
    if (t.IsEmpty())
        t = " V";
    else if (t[0] < '0' || t[0] > '9')
        t += " V";
    else
        t = WithPointAt(t, 2) + "V";
    BoxText(b, 710, 61, t);
}

// ---- filter ----

void CLadderPainter::PaintFilterBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_F, b.number);
    if (!r)
        return;
    const int mode = r[1] >> 4, base = r[1] & 0x0F;
    const SimFilterState& v = m_p.m_SimFilters[b.number - 1];
    BoxText(b, 710, 22, BoxFormat("%d", mode));
    if (mode == 0)
        return;
    BoxText(b, 679, 35, BoxFormat("%d", base));
    InputMark(b, 44);
    BoxText(b, 705, 48, m_bLive ? BoxFormat("%.4d", v.input) : BoxParam(r, 1, 2, 3, 4, 1));
    if (mode == 2) {
        CString t = m_bLive ? BoxFormat("%.4d", v.period) : BoxParam(r, 4, 5, 6, 4, 1);
        const int n = t.GetLength();
        // The point is counted from the end of the text: "0125" becomes "01.25" with base 1 and
        // "012.5" with base 2. References and the five-contact layout are left without one.
        if (!m_bFive && n > 0 && t[0] >= '0' && t[0] <= '9') {
            if (base == 1 && n > 2)
                t = WithPointAt(t, n - 2);
            else if (base == 2 && n > 1)
                t = WithPointAt(t, n - 1);
        }
        BoxText(b, 705, 61, t);
    }
    BoxText(b, 705, 35, BoxFormat("%.4d", v.output), TRUE);
}

// ---- PWM ----

void CLadderPainter::PaintPwmBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_P, b.number);
    if (!r)
        return;
    auto rb = [r](int k) { return r[k + 1]; };
    const int mode = rb(0) >> 4, pair = rb(0) & 0x0F;
    const SimPwmState& v = m_p.m_SimPwm[b.number - 1];
    auto param = [&](int first) {
        // A three-character text gets a leading blank; longer ones are passed through.
        const CString t = BoxParam(r, first, first + 1, first + 2, 5, 1);
        return t.GetLength() == 3 ? " " + t : t;
    };
    auto live = [](int value) { return BoxFormat("%.5d", value); };
    BoxText(b, 705, 22, BoxFormat("%d", mode));
    OutputMark(b);
    BoxText(b, 759, 32, b.number == 1 ? " Q01" : " Q02");
    // These modes choose among eight stored pairs by three inputs; the other modes have a single
    // pair.
    if (mode == 1 || mode == 3) {
        BoxText(b, 730, 22, BoxFormat("%d", pair));
        BoxText(b, 705, 35, m_bLive && v.selection != -1 ? BoxFormat("%.1d", v.selection) : CString("0"),
                TRUE);
        const int ys[3] = {44, 58, 72};
        for (int k = 0; k < 3; ++k) {
            InputMark(b, ys[k]);
            // The three input operands follow the eight pairs, at b(49), b(51) and b(53), two
            // bytes each.
            BoxText(b, 673, ys[k] - 9, OperandLabel(rb(49 + 2 * k), rb(50 + 2 * k)));
        }
        if (m_bLive) {
            BoxText(b, 705, 63, live(v.period));
            BoxText(b, 705, 49, live(v.width));
        } else if (pair >= 1 && pair <= 8) {
            // Each pair takes six bytes, a period cell and then a width cell: pair 1 starts at
            // b(1) and b(4), pair 8 at b(43) and b(46). The range test matters because a pair 9
            // would read the input operands as a cell.
            BoxText(b, 705, 63, param(6 * pair - 5));
            BoxText(b, 705, 49, param(6 * pair - 2));
        }
        return;
    }
    // Here the period stands on the middle line and the width on the bottom one, the reverse of
    // modes 1 and 3.
    BoxText(b, 705, 49, m_bLive ? live(v.period) : param(1));
    BoxText(b, 705, 63, m_bLive ? live(v.width) : param(4));
    BoxText(b, 705, 35, m_bLive && v.pulses >= 0 ? live(v.pulses) : CString("00000"), TRUE);
}

// ---- I/O link and shift register ----

void CLadderPainter::PaintIoLinkBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_L, b.number);
    if (!r)
        return;
    auto rb = [r](int k) { return r[k + 1]; };
    const int count = rb(0) >> 4, direction = rb(0) & 0x0F;
    BoxText(b, 703, 22, BoxFormat("%d", direction));
    InputMark(b, 44);
    BoxText(b, 678, 37, BoxFormat("%d", count));
    CString text;
    // The last operand is the first plus count less one, so I01 with a count of 8 shows "I01-I08".
    text.Format("%c%.2X-%c%.2X", rb(1), rb(2), rb(1), rb(2) + count - 1);
    BoxText(b, 704, 35, text);
    if (direction == 1) {
        // The double remainder keeps k within 0 to 7 even for a negative station id. Station 9
        // gives k = 1, so a count of 8 shows "W09-W16".
        const int k = ((m_p.m_nStationId % 8) + 8) % 8;
        text.Format("W%.2d-W%.2d", 8 * k + 1, 8 * k + count);
        BoxText(b, 704, 63, text);
        BoxText(b, 704, 49, " \xA1\xFD   \xA1\xFD");
    } else if (direction == 2) {
        // The first W number is stored in BCD: 0x17 with a count of 8 gives "W17-W24".
        const int w = BcdToInt(rb(3));
        text.Format("W%.2d-W%.2d", w, w + count - 1);
        BoxText(b, 704, 63, text);
        BoxText(b, 704, 49, " \xA1\xFC   \xA1\xFC");
    }
}

void CLadderPainter::PaintShiftBox(const BoxRow& b)
{
    // The shift register has one record, so number 1 is read whatever digits the coil carries.
    const BYTE* r = m_p.BlockRecord(BLOCK_S, 1);
    if (!r)
        return;
    auto rb = [r](int k) { return r[k + 1]; };
    const int count = rb(0);
    InputMark(b, 44, 693, 698);
    InputMark(b, 72, 693, 698);
    BoxText(b, 678, 34, BoxFormat("%d", count));
    BoxText(b, 673, 61, rb(3) == 'L' ? CString("Low") : OperandLabel(rb(3), rb(4), "%c%.2x"));
    CString text;
    // The remainder keeps the last number within two hex digits: first 0xFE with a count of 4 ends
    // at 01.
    text.Format("%c%.2x-%c%.2x", rb(1), rb(2), rb(1), (rb(2) + count - 1) % 256);
    BoxText(b, 705, 48, text);
}
