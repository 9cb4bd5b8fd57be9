// The HMI screens of an FBD station as the browsing page sees them: the
// screens' codes, the screen drawn by the one HMI renderer with the FBD
// description, and the block a field line names. The page's keys reach the
// browsing page (FbdHmiBrowse.cpp).
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
#include "fbd/sim/FbdHmiRender.h"
#include "panel_fbd/FbdPanelStation_HmiEdit.h"
#include "panel/PanelWeekdays.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

enum : int { SYSTEM_REGISTERS = 40, FIRST_AQ_MODE_REGISTER = 208 };

CString ScreenName(int screen)
{
    CString name;
    name.Format("H%.2X", unsigned(screen));
    return name;
}

const CItemBase* ScreenElement(const CFBDProgram& p, int screen)
{
    const CItemBase* e = p.m_ItemList.FindByName(ScreenName(screen));
    return e && e->ScreenCodes() ? e : nullptr;
}

} // namespace

const BYTE* FbdHmiScreenCodes(const CFBDProgram& p, int screen)
{
    const CItemBase* e = ScreenElement(p, screen);
    return e ? e->ScreenCodes() : nullptr;
}

bool FbdHmiScreenBrowsed(const CFBDProgram& p, int screen)
{
    const CItemBase* e = ScreenElement(p, screen);
    return e && ParamInt(*e, "mode") == HMI_MODE_SHOWN;
}

namespace {

// The shown screen through the one renderer: each AQ channel's output mode
// (1 and 3: current) where the run keeps it, DR208-DR211; the weekdays in
// the menu's language.
void RenderShown(const CFBDProgram& p, int language, CFBDHmiRender& out)
{
    int registers[SYSTEM_REGISTERS] = {};
    for (int ch = 0; ch < CFBDProgram::AQ_CHANNELS; ++ch)
        registers[FIRST_AQ_MODE_REGISTER - 201 + ch] = p.m_nAqMode[ch];
    out.systemRegisters = registers;
    out.weekdayGlyphs = [language](int weekday, int glyphs[2]) {
        CPanelLcd cells;
        LcdPutWeekdayAbbrev(cells, language, weekday, 0, 1);
        glyphs[0] = cells.Cell(0), glyphs[1] = cells.Cell(1);
    };
    RenderHMIScreen(p, p.m_nPanelHmiScreen, out);
    out.systemRegisters = nullptr;
}

} // namespace

void FbdPanelStation::LcdShowHmiScreen(CPanelLcd& lcd)
{
    m_hmi.Show(lcd);
}

bool FbdPanelStation::BeginHmiBrowsing()
{
    return m_hmi.BeginBrowsing();
}

void FbdPanelStation::HmiFieldPress(CPanelLcd& lcd)
{
    m_hmi.FieldPress(lcd);
}

void FbdPanelStation::HmiArrowKey(CPanelLcd& lcd, int key)
{
    m_hmi.ArrowKey(lcd, key);
}

const BYTE* FbdPanelStation::HmiScreenCodes(int screen) const
{
    return FbdHmiScreenCodes(m_p, screen);
}

bool FbdPanelStation::HmiScreenBrowsed(int screen) const
{
    return FbdHmiScreenBrowsed(m_p, screen);
}

void FbdPanelStation::DrawHmiScreen(FbdHmiDrawn& drawn, bool live, bool constants) const
{
    CFBDHmiRender out;
    out.active = live;
    if (constants)
        out.operandCode = [](const CItemBase&, int) { return CString(" "); };
    RenderShown(m_p, MenuLanguage(), out);
    std::copy(std::begin(out.lcd), std::end(out.lcd), drawn.lcd);
    std::copy(std::begin(out.editCells), std::end(out.editCells), drawn.editCells);
    std::copy(std::begin(out.editDigits), std::end(out.editDigits), drawn.editDigits);
}

namespace {

// The block a field line names: the kind by its letter, matched by number
// (AQ outputs by the decimal number their name ends in).
struct FieldKind {
    char letter;
    int type;
    bool byName;
};
const FieldKind kFieldKinds[] = {
    {'T', ELEM_TIMER, false}, {'C', ELEM_COUNTER, false}, {'G', ELEM_ANALOG_COMPARE, false},
    {'D', ELEM_DR, false},    {'O', ELEM_AQ, true},         {'R', ELEM_RTC, false},
    {'W', ELEM_AT, true},
};

bool MatchesNumber(const CItemBase& e, const FieldKind& kind, int number)
{
    if (kind.byName)
        return std::atoi(e.m_strName.Right(2)) == number;
    return ParamInt(e, "number") == number
           || (FindParamField(e.m_nType, "number2") && ParamInt(e, "number2") == number);
}

} // namespace

const CItemBase* FbdHmiFieldBlock(const CFBDProgram& p, const BYTE* line)
{
    const int number = CFBDProgram::HexCharToInt(char(line[2])) * 16 + CFBDProgram::HexCharToInt(char(line[3]));
    const FieldKind* kind = nullptr;
    for (const FieldKind& k : kFieldKinds)
        if (k.letter == char(line[1]))
            kind = &k;
    if (!kind)
        return nullptr;
    const CItemBase* found = nullptr;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = p.m_ItemList.GetAt(i);
        const int type = e->m_nType;
        if (type == kind->type && MatchesNumber(*e, *kind, number))
            found = e; // the last one wins
    }
    return found;
}

CString FbdPanelStation::HmiLineBlock(const BYTE* line) const
{
    const CItemBase* block = FbdHmiFieldBlock(m_p, line);
    return block ? block->m_strName : CString();
}

int FbdPanelStation::HmiMarkerState(const BYTE* operand) const
{
    CString name;
    name.Format("%c%c%c", operand[0], operand[1], operand[2]);
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    return e ? e->m_nValue : 0;
}

namespace {

// What a clock block's mode edits on its line.
FbdHmiClockForm ClockForm(int mode)
{
    if (mode == RTC_MODE_MONTH)
        return FBD_HMI_CLOCK_DATE;
    if (mode == RTC_MODE_COMPENSATE)
        return FBD_HMI_CLOCK_SECONDS;
    return mode < RTC_MODE_COMPENSATE ? FBD_HMI_CLOCK_WEEK : FBD_HMI_CLOCK_NONE;
}

} // namespace

bool FbdPanelStation::HmiClockBlock(const BYTE* line, FbdHmiClockBlock& out) const
{
    const CItemBase* r = FbdHmiFieldBlock(m_p, line);
    if (!r)
        return false;
    const auto v = [r](const char* key) { return ParamInt(*r, key); };
    out.form = ClockForm(v("mode"));
    out.onWeekday = v("onWeekday"), out.offWeekday = v("offWeekday");
    out.onHour = v("onHour"), out.onMinute = v("onMinute");
    out.offHour = v("offHour"), out.offMinute = v("offMinute");
    out.onMonth = v("onMonth"), out.onDay = v("onDay");
    out.offMonth = v("offMonth"), out.offDay = v("offDay");
    out.onYear = std::atoi(ParamText(*r, "onYear")), out.offYear = std::atoi(ParamText(*r, "offYear"));
    return true;
}
