// What an FBD HMI field's edit needs of the diagram: the constant each
// kind lays out, the sources a setting may be wired to and their order, the
// setting a preset line shows and the source wired to it.
#include "panel_fbd/FbdPanelStation_HmiEdit.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "panel/PanelFieldEditor.h"
#include "panel_fbd/FbdPanelStation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// ---- the constant of each kind ----

struct Constant {
    std::vector<char> cells; // six places; the field shows `width` of them
    // A layout may raise this above the width the caller asked for, so the final crop reads it
    // only after the layout has run.
    int width;
    int line;
    int lastCell; // the character of the last LCD cell (a two-page block's page)
};

// The second time's field is on line 3 of a two-time timer's page; every
// other field (an HMI line anywhere on the screen too) is the first time's.
void TimerConstant(Constant& c, const CItemBase& e)
{
    const bool second = c.line == 3 && ParamInt(e, "mode") == TIMER_MODE_FLASH2;
    // With width 5, a base of 0 or 1 gives "00.00" and a higher one gives "000 0".
    const int base = ParamInt(e, second ? "base2" : "base1");
    if (base <= 1)
        c.cells[2] = '.';
    else
        c.cells[3] = ' ';
}

void CounterConstant(Constant& c, const CItemBase&)
{
    if (c.line == 1) {
        std::fill(c.cells.begin() + 5, c.cells.end(), ' ');
        c.cells[2] = '.';
    }
}

void PointedConstant(Constant& c, const CItemBase&)
{
    c.cells[2] = '.';
}

void PidConstant(Constant& c, const CItemBase&)
{
    c.cells[5] = ' ';
    if (c.lastCell == '1') {
        if (c.line == 3)
            c.cells[3] = '.', c.cells[5] = '0', c.width = 6;
        return;
    }
    if (c.line == 2)
        c.cells[4] = '.', c.cells[5] = '0', c.width = 6;
    else if (c.line == 3)
        c.cells[3] = '.', c.cells[5] = '0', c.width = 6;
}

void RampConstant(Constant& c, const CItemBase& e)
{
    if (c.lastCell != '2')
        return;
    if (ParamInt(e, "mode") == 1 && c.line == 2)
        c.cells[2] = '.';
    else if (ParamInt(e, "mode") != 1 && c.line == 3)
        c.cells[4] = '.', c.cells[5] = '1';
}

// Pairs an element kind with the function that edits the six zeros in place. A kind without a row
// keeps them as they are.
struct ConstantKind {
    int type;
    void (*layout)(Constant&, const CItemBase&);
};
const ConstantKind kConstants[] = {
    {ELEM_TIMER, TimerConstant},   {ELEM_COUNTER, CounterConstant}, {ELEM_ANALOG_COMPARE, PointedConstant},
    {ELEM_AQ, PointedConstant},    {ELEM_PID, PidConstant},         {ELEM_AR, RampConstant},
};

// Starts from "000000" and lets the item's kind overwrite single places; a null item gets the
// plain zeros.
Constant ConstantOf(const CItemBase* item, int line, char lastCell, int width)
{
    Constant c{std::vector<char>(6, '0'), width, line, lastCell};
    if (!item)
        return c;
    const int type = item->m_nType;
    for (const ConstantKind& kind : kConstants)
        if (kind.type == type)
            kind.layout(c, *item);
    return c;
}

// ---- the choices ----

int BlockNumberOf(const CString& name)
{
    return std::atoi(name.Mid(1));
}

} // namespace

std::vector<CString> OtherBlockNames(const CFBDProgram& p, const CItemBase* item)
{
    std::vector<CString> names;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = p.m_ItemList.GetAt(i);
        // The number test drops four-character names that start with B but carry no number, for
        // which atoi gives 0.
        if (e != item && e->m_strName.GetLength() == 4 && e->m_strName[0] == 'B' && BlockNumberOf(e->m_strName) > 0)
            names.push_back(e->m_strName);
    }
    // The order matters to FbdNextPinSource, which offers the front of this list as the first
    // block.
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return BlockNumberOf(a) < BlockNumberOf(b); });
    return names;
}

std::string FbdConstantLayout(const CItemBase* item, int line, char lastCell, int width)
{
    const Constant c = ConstantOf(item, line, lastCell, width);
    // The crop stops at six cells, so a wider request cannot read past the vector.
    return std::string(c.cells.begin(), c.cells.begin() + std::min<long>(c.width, long(c.cells.size())));
}

// ---- sources ----

int FbdSourceOfText(const std::string& text)
{
    // All four cells are needed: two for the letters and two for the number, or one letter and
    // three digits for a block.
    if (text.size() < 4)
        return -1;
    const char a = text[0], b = text[1];
    if (a == 'B' || a == 'b') {
        // Block numbers are decimal, all others hexadecimal: "B012" is number 12, while " V12" is
        // number 18. A non-digit or a zero number means no source.
        const std::string digits = text.substr(1, 3);
        const bool number = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        const int n = number ? std::atoi(digits.c_str()) : 0;
        return n < 1 ? -1 : (a == 'B' ? FBD_SOURCE_BLOCK : FBD_SOURCE_BLOCK2) * 1000 + n;
    }
    const int hi = HexDigitValue(text[2], -1, true), lo = HexDigitValue(text[3], -1, true);
    const int kind = ElementTypeOfPanelSource(a, b);
    return kind == 0 || hi < 0 || lo < 0 || 16 * hi + lo < 1 ? -1 : kind * 1000 + 16 * hi + lo;
}

// The reverse of FbdSourceOfText for a source that names an element: three decimal digits after
// 'B' or 'b', two upper-case hexadecimal digits after the two letters of any other kind.
CString FbdSourceText(int source)
{
    const int kind = source / 1000, number = source % 1000;
    CString text;
    if (kind == FBD_SOURCE_BLOCK || kind == FBD_SOURCE_BLOCK2) {
        text.Format("%c%.3d", kind == FBD_SOURCE_BLOCK ? 'B' : 'b', number);
        return text;
    }
    const CElementKind* row = FindElementKind(kind);
    text.Format("%s%.2X", row && row->panelSource ? row->panelSource : "  ", unsigned(number));
    return text;
}

namespace {

bool BlockSource(int source)
{
    return source / 1000 == FBD_SOURCE_BLOCK || source / 1000 == FBD_SOURCE_BLOCK2;
}

} // namespace

// Only the kind of `source` decides the step up to the analog outputs; its number is dropped, so "
// V05" is followed by " A01", not " A05".
int FbdNextPinSource(const CFBDProgram& p, const CItemBase& e, int source)
{
    static const char* const kAnalog[] = {" V", " A", "AT", "AQ"};
    const auto kindOf = [](const char* letters) { return ElementTypeOfPanelSource(letters[0], letters[1]); };
    if (source < 0)
        return kindOf(kAnalog[0]) * 1000 + 1;
    const int kind = source / 1000, number = source % 1000;
    // The bound stops one short of the table's end because the last kind, AQ, is followed by a
    // block and is handled below.
    for (size_t i = 0; i + 1 < std::size(kAnalog); ++i)
        if (kind == kindOf(kAnalog[i])) {
            // The analog output AQ01 is offered AQ02, every other element AQ01.
            const bool self = i + 2 == std::size(kAnalog) && e.m_strName == "AQ01";
            return kindOf(kAnalog[i + 1]) * 1000 + (self ? 2 : 1);
        }
    // With no other block in the diagram the cycle closes here and returns to the constant.
    if (kind == kindOf(kAnalog[std::size(kAnalog) - 1])) {
        const std::vector<CString> blocks = OtherBlockNames(p, &e);
        return blocks.empty() ? -1 : FBD_SOURCE_BLOCK * 1000 + std::atoi(blocks.front().Mid(1));
    }
    // What is left is a block or a kind outside the cycle. A first output of a two-time timer
    // moves to the second output of the same block; everything else, the second output included,
    // goes back to the constant.
    CString name;
    name.Format("B%.3d", number);
    const CItemBase* block = p.m_ItemList.FindByName(name);
    const bool second = kind == FBD_SOURCE_BLOCK && block && IsTwoTimeTimer(*block);
    return second ? FBD_SOURCE_BLOCK2 * 1000 + number : -1;
}

// ---- a preset line's setting ----

namespace {

// The settings whose edit starts on the first analog input while no
// input supplies them (a comparator's compared values).
const char* const kAnalogFirstSettings[] = {"ax", "ay"};

// The setting a preset line shows, null for none.
const char* LineSetting(const CItemBase* e, const BYTE* line)
{
    // Cells 2 and 3 are a two-digit hexadecimal number, so '1' and '2' give 18; cell 5 is the
    // selector.
    const int number = CFBDProgram::HexCharToInt(char(line[2])) * 16 + CFBDProgram::HexCharToInt(char(line[3]));
    const int selector = CFBDProgram::HexCharToInt(char(line[5]));
    return e ? e->PresetLineSetting(number, selector) : nullptr;
}

// The source wired to the setting `key` of `e`; -1 for none.
int SettingSource(const CFBDProgram& p, const CItemBase& e, const char* key)
{
    CString code = p.GetOperandCode(e, e.SettingInputPin(key));
    const bool analogFirst = std::any_of(std::begin(kAnalogFirstSettings), std::end(kAnalogFirstSettings),
                                         [key](const char* k) { return std::strcmp(k, key) == 0; });
    // A single blank stands for an input with no source. A compared value then starts on " A01"
    // instead of the constant.
    if (code == " ")
        return analogFirst ? FbdSourceOfText(" A01") : -1;
    // FbdSourceOfText expects four cells, so a shorter code is padded on the left: "V01" becomes "
    // V01".
    while (code.GetLength() < 4)
        code = " " + code;
    return FbdSourceOfText(code.GetString());
}

} // namespace

FbdHmiPresetSetting FbdPanelStation::HmiPresetSetting(const BYTE* line) const
{
    FbdHmiPresetSetting setting;
    const CItemBase* e = FbdHmiFieldBlock(m_p, line);
    const char* key = LineSetting(e, line);
    // LineSetting gives a key only for a block that was found, so past this test `e` is not null.
    if (!key)
        return setting;
    setting.fixedTime = std::strcmp(key, "fixedTime") == 0;
    setting.source = SettingSource(m_p, *e, key);
    return setting;
}

std::string FbdPanelStation::HmiConstantLayout(const BYTE* line, int row, int width) const
{
    // The page is fixed to '1', so an HMI field of a ramp always gets plain zeros and a PID field
    // takes its first-page layout.
    return FbdConstantLayout(FbdHmiFieldBlock(m_p, line), row, '1', width);
}

FbdHmiSource FbdPanelStation::HmiSource(int source) const
{
    FbdHmiSource shown;
    shown.text = FbdSourceText(source);
    // The blank that pads a one-letter kind is trimmed before the limit is looked up, " V"
    // becoming "V".
    const CString letters = shown.text.Left(2).Trim();
    // Blocks run to 250; for the other kinds the limit is held to at least 1, so the range is
    // never empty.
    shown.last = BlockSource(source) ? 250 : std::max(1, OperandNumberLimit(letters.GetString()));
    shown.secondOutput = source / 1000 == FBD_SOURCE_BLOCK2;
    return shown;
}

// `source` is both input and result; it stays unchanged when no element has the name.
bool FbdPanelStation::HmiNextSource(const CString& block, int& source) const
{
    const CItemBase* e = m_p.m_ItemList.FindByName(block);
    if (!e)
        return false;
    source = FbdNextPinSource(m_p, *e, source);
    return true;
}

bool FbdPanelStation::HmiRegistersSigned() const
{
    return m_p.m_nRegisterType != 0;
}

int FbdPanelStation::AqOutputMode(const CString& block) const
{
    // The last two characters are the channel, counted from 1, so "AQ01" reads entry 0. A name
    // that gives a channel out of range reports mode 0, which HmiCurrentOutput does not count as a
    // current output.
    const int channel = std::atoi(block.Right(2));
    return channel >= 1 && channel <= CFBDProgram::AQ_CHANNELS ? m_p.m_nAqMode[channel - 1] : 0;
}

// HmiPresetEdit divides by 4 in these two modes: a held 5.00 becomes 500 and is stored as 125.
// HmiStepFieldValue tests the same modes on its own, so a change to one must be made in both.
bool FbdPanelStation::HmiCurrentOutput(const CString& block) const
{
    const int mode = AqOutputMode(block);
    return mode == 1 || mode == 3;
}
