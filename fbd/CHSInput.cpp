// High-speed input: its set value drawn below the picture.
#include "fbd/CHSInput.h"

#include "fbd/CFBDProgram.h"

#include "resource.h"

// Keeps a single set value that is drawn under the picture, walked as the element's one stored
// field, and handed to the program's table after loading.
IMPLEMENT_DYNCREATE(CHSInput, CItemBase)

CHSInput::CHSInput() : m_nSetValue(1)
{
    m_nType = ELEM_HSINPUT;
    m_nPinCount = 1;
}

void CHSInput::Draw(const CDrawPlace& where) const
{
    CString text;
    text.Format("%s%d\n", LoadLabel(IDS_FBD_HS_VALUE).GetString(), m_nSetValue);
    DrawTextBlock(where, ELEM_FONT_TEXT, IDB_ELEM_HSINPUT, text);
}

void CHSInput::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CHSInput::Fields(CElementFields& io)
{
    io.Int(m_nSetValue);
}

void CHSInput::AfterLoad(CFBDProgram& program)
{
    const int n = CFBDProgram::ValueIndexOf(m_strName, 1, false, CFBDProgram::HS_INPUTS);
    // The slot comes from the element's name; an index of 0 or less writes nothing.
    if (n > 0)
        program.m_nHsSetValue[n] = m_nSetValue;
}
