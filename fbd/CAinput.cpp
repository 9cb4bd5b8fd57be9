// Analog input: the value line from the program's table on screen and from
// the element's own value on paper.
#include "fbd/CAinput.h"

#include "fbd/CFBDProgram.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CAinput, CItemBase)

CAinput::CAinput() : m_fAnalogValue(0.0f)
{
    m_nType = ELEM_AINPUT;
    m_nPinCount = 1;
}

CString CAinput::BuildText(BOOL bPrint) const
{
    if (bPrint)
        return FormatValueLine("%4.2f", TRUE, m_fAnalogValue);
    const CFBDProgram* program = m_pDrawProgram;
    const int n = GetNumber();
    const BOOL known = program && n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS;
    return FormatValueLine("%4.2f", known, known ? program->m_fAiValue[n] : 0.0);
}

void CAinput::Draw(CDC* pDC, int xOffset, int yOffset, int scrollX, int scrollY, float zoom)
{
    DrawTextBlock({pDC, xOffset, yOffset, scrollX, scrollY, zoom}, ELEM_FONT_TEXT,
                  IDB_ELEM_AINPUT, BuildText(FALSE));
}

void CAinput::PrintDraw(CDC* pDC, int xOffset, int yOffset, int scrollX, int scrollY, float zoom)
{
    DrawTextBlock({pDC, xOffset, yOffset, scrollX, scrollY, zoom}, ELEM_FONT_TEXT,
                  IDB_ELEM_AINPUT, BuildText(TRUE));
}

void CAinput::Fields(CElementFields& io)
{
    io.Float(m_fAnalogValue);
}

void CAinput::AfterLoad(CFBDProgram& program)
{
    const int n = CFBDProgram::ValueIndexOf(m_strName, 2, true, CFBDProgram::ANALOG_CHANNELS);
    if (n > 0)
        program.m_fAiValue[n] = m_fAnalogValue;
}
