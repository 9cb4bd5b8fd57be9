// Analog input: the value line from the program's table on screen and from
// the element's own value on paper.
#include "fbd/CAinput.h"

#include "fbd/CFBDProgram.h"
#include "resource.h"

// Formats one channel's volts and carries the stored value into the program's table. AfterLoad
// writes m_fAnalogValue to the m_fAiValue entry that the screen line reads, so Fields must have
// filled the element first.
IMPLEMENT_DYNCREATE(CAinput, CItemBase)

CAinput::CAinput() : m_fAnalogValue(0.0f)
{
    m_nType = ELEM_AINPUT;
    m_nPinCount = 1;
}

CString CAinput::BuildText(const CFBDProgram* program, BOOL bPrint) const
{
    if (bPrint)
        return FormatValueLine("%4.2f", TRUE, m_fAnalogValue);
    const int n = GetNumber();
    // This test guards the table access below, which is skipped for a null program or a number
    // outside 1 to ANALOG_CHANNELS.
    const BOOL known = program && n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS;
    return FormatValueLine("%4.2f", known, known ? program->m_fAiValue[n] : 0.0);
}

void CAinput::Draw(const CDrawPlace& where) const
{
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  IDB_ELEM_AINPUT, BuildText(where.program, FALSE));
}

void CAinput::PrintDraw(const CDrawPlace& where) const
{
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  IDB_ELEM_AINPUT, BuildText(where.program, TRUE));
}

void CAinput::Fields(CElementFields& io)
{
    io.Float(m_fAnalogValue);
}

void CAinput::AfterLoad(CFBDProgram& program)
{
    const int n = CFBDProgram::ValueIndexOf(m_strName, 2, true, CFBDProgram::ANALOG_CHANNELS);
    // Elements with the same number share one entry, so the last one loaded sets it.
    if (n > 0)
        program.m_fAiValue[n] = m_fAnalogValue;
}
