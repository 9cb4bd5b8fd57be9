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

CString CV::UpdateValue(const CFBDProgram* program)
{
    const int n = GetNumber();
    const BOOL known = program && n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS;
    double value = 0.0;
    if (known) {
        value = double(program->m_nAnalogGain[n]) * double(program->m_fAiValue[n]) +
                double(program->m_nAnalogOffset[n]);
        m_fValue = float(value);
    }
    return FormatValueLine("%4.2f", known, value);
}

void CV::Draw(const CDrawPlace& where)
{
    const CString text = UpdateValue(where.program);
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  IDB_ELEM_VINPUT, text);
}

void CV::PrintDraw(const CDrawPlace& where)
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
