// Data register block: defaults, copy and its drawing.
#include "fbd/CDR.h"

#include "fbd/CItemPin.h"

#include "resource.h"

// Holds a data register's values and answers the diagram's questions about its pins, operand code
// and text. CopyOwnFrom and SameOwnData cover the same five members, so a new member must go into
// both. Draw shows the lines from BuildText, and printing takes the same path.
IMPLEMENT_DYNCREATE(CDR, CItemBase)

CDR::CDR() : m_nPreset(0), m_nCurrent(0), m_nSpare(0), m_nRegister(0)
{
    m_nType = ELEM_DR;
    m_nValue = 0;
}

void CDR::CopyOwnFrom(const CDR& src)
{
    m_nPreset = src.m_nPreset;
    m_nCurrent = src.m_nCurrent;
    m_nSpare = src.m_nSpare;
    m_nRegister = src.m_nRegister;
    m_nValue = src.m_nValue;
}

bool CDR::SameOwnData(const CDR& other) const
{
    return m_nPreset == other.m_nPreset && m_nCurrent == other.m_nCurrent &&
           m_nSpare == other.m_nSpare && m_nRegister == other.m_nRegister &&
           m_nValue == other.m_nValue;
}

CString CDR::BuildText() const
{
    CString text;
    // At least two hex digits: register 10 shows as 0A, 256 as 100.
    text.Format("%s%.2X\n", LoadLabel(IDS_FBD_DR).GetString(), unsigned(m_nRegister));
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_CUR_VALUE).GetString(), m_nCurrent);
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_PRE_VALUE).GetString(), m_nPreset);
    return text;
}

void CDR::Draw(const CDrawPlace& where) const
{
    const CString text = BuildText();
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_DR, IDB_ELEM_DR_SIM, IDB_ELEM_DR_MON), text);
}

void CDR::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CDR::Fields(CElementFields& io)
{
    // This sequence is the order in which io meets the values; m_nSpare takes no part.
    for (int* v : {&m_nValue, &m_nCurrent, &m_nRegister, &m_nPreset})
        io.Int(*v);
}

int* CDR::NumberField()
{
    return &m_nRegister;
}

CPoint CDR::PinOffset(int number, int direction) const
{
    // Outputs start one 20-unit row lower than inputs: input 2 lies at (0, 40), output 0 at
    // (ELEM_CELL, 20).
    return direction == PIN_OUTPUT ? CPoint(ELEM_CELL, 20 * (number + 1)) : CPoint(0, 20 * number);
}

CString CDR::OperandCode() const
{
    CString code;
    code.Format("DR%.2X", m_nRegister);
    return code;
}

int CDR::SettingInputPin(const char* key, int) const
{
    return PinOfSetting({{"preset", 2}}, key);
}

const char* CDR::PresetLineSetting(int, int) const { return "preset"; }
