// Analog and network analog outputs: defaults and the value line.
#include "fbd/CAQ.h"

#include "fbd/CFBDProgram.h"
#include "resource.h"

// Draws the two analog output elements as a picture with their current output value as text. Both
// get that text from one helper, which finds the table entry by the number in the element's name
// and shows a blank value when there is none. CAQ also converts between a 12-bit preset and a
// level in hundredths, and after loading it writes its stored level as a preset into the program's
// table.
IMPLEMENT_DYNCREATE(CAQ, CItemBase)
IMPLEMENT_DYNCREATE(CNAQ, CItemBase)

namespace {

const int AQ_FULL_SCALE = 4095;  // the 12-bit preset of 10.00

// Entry n (1 to count) of an output table in hundredths, or the blank value.
CString OutputValueLine(const CString& name, const int* table, int count)
{
    const int n = ElementNumberAt(name, 2);
    // The entry is read only when the table exists and n lies in 1 to count; an entry of 250 then
    // shows as 2.50.
    const BOOL known = table && n >= 1 && n <= count;
    return CItemBase::FormatValueLine("%4.2f", known, known ? table[n] / 100.0 : 0.0);
}

} // namespace

CAQ::CAQ() : m_nPreset(0)
{
    m_nType = ELEM_AQ;
    m_nPinCount = 2;
}

int CAQ::OutputLevel(int preset)
{
    // Numerator and divisor are doubled so that adding 4095 rounds to the nearest level: preset
    // 2048 gives 4100095 / 8190 = 500.
    return (preset * 2000 + AQ_FULL_SCALE) / (2 * AQ_FULL_SCALE);
}

// The nearest preset: it gives the level back, as 4095 steps are finer
// than 1000.
int CAQ::PresetOfLevel(int level)
{
    const int clamped = level < 0 ? 0 : level > 1000 ? 1000 : level;
    // Adding half the divisor rounds to the nearest preset: level 500 gives 4096000 / 2000 = 2048,
    // which OutputLevel turns back into 500.
    return (clamped * 2 * AQ_FULL_SCALE + 1000) / 2000;
}

void CAQ::AfterLoad(CFBDProgram& program)
{
    // Channels count from 1 and the preset table from 0; a name that gives no positive channel
    // leaves the table as it was.
    const int c = CFBDProgram::ValueIndexOf(m_strName, 2, false, CFBDProgram::AQ_CHANNELS);
    if (c > 0)
        program.m_nAqPreset[c - 1] = PresetOfLevel(m_nPreset);
}

CString CAQ::BuildText(const CFBDProgram* program) const
{
    return OutputValueLine(m_strName, program ? program->m_nAqValue : nullptr,
                           CFBDProgram::ANALOG_CHANNELS);
}

void CAQ::Draw(const CDrawPlace& where) const
{
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_AQ, IDB_ELEM_AQ_SIM, IDB_ELEM_AQ_MON), BuildText(where.program));
}

void CAQ::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

CNAQ::CNAQ() : m_nPreset(0)
{
    m_nType = ELEM_NAQ;
    m_nPinCount = 1;
}

CString CNAQ::BuildText(const CFBDProgram* program) const
{
    return OutputValueLine(m_strName, program ? program->m_nNaqValue : nullptr,
                           CFBDProgram::NET_ANALOG_OUTPUTS);
}

void CNAQ::Draw(const CDrawPlace& where) const
{
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_NAQ, IDB_ELEM_NAQ_SIM, IDB_ELEM_NAQ_MON), BuildText(where.program));
}

void CNAQ::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CAQ::Fields(CElementFields& io)
{
    io.Int(m_nPreset);
}

void CNAQ::Fields(CElementFields& io)
{
    io.Int(m_nPreset);
}

int CAQ::SettingInputPin(const char* key, int) const
{
    return PinOfSetting({{"preset", 1}}, key);
}

const char* CAQ::PresetLineSetting(int, int) const { return "preset"; }
