// Value input: the scaled value of its channel, drawn and kept. An element
// whose number lies outside the eight channels shows a blank value and keeps
// the value it had.
#include "fbd/CV.h"

#include "fbd/CFBDProgram.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CV, CItemBase)

CV::CV() : m_fValue(0.0f)
{
    m_nType = ELEM_VINPUT;
    m_nPinCount = 1;
}

namespace {

// Gain x input + offset of the element's channel; FALSE outside channels 1
// to 8 or without a program.
BOOL ChannelValue(const CFBDProgram* program, int n, double& value)
{
    value = 0.0;
    if (!program || n < 1 || n > CFBDProgram::ANALOG_CHANNELS)
        return FALSE;
    value = double(program->m_nAnalogGain[n]) * double(program->m_fAiValue[n]) +
            double(program->m_nAnalogOffset[n]);
    return TRUE;
}

} // namespace

CString CV::UpdateValue(const CFBDProgram* program)
{
    double value;
    if (ChannelValue(program, GetNumber(), value))
        m_fValue = float(value);
    return ValueLine(program);
}

CString CV::ValueLine(const CFBDProgram* program) const
{
    double value;
    const BOOL known = ChannelValue(program, GetNumber(), value);
    return FormatValueLine("%4.2f", known, value);
}

void CV::LayOut(const CDrawPlace& where)
{
    CItemBase::LayOut(where);
    UpdateValue(where.program);
}

void CV::Draw(const CDrawPlace& where) const
{
    const CString text = ValueLine(where.program);
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  IDB_ELEM_VINPUT, text);
}

void CV::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CV::Fields(CElementFields& io)
{
    io.Float(m_fValue);
}

void CV::AfterLoad(CFBDProgram& program)
{
    const int n = CFBDProgram::ValueIndexOf(m_strName, 2, true, CFBDProgram::ANALOG_CHANNELS);
    if (n > 0)
        program.m_fVValue[n] = m_fValue;
}
