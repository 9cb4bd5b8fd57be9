// Temperature and network analog inputs: defaults and the value line.
#include "fbd/CAT.h"

#include "fbd/CFBDProgram.h"
#include "resource.h"

// Draws two elements whose figure comes from the program's m_nAtValue table. Each Draw passes the
// element's name and the program of the drawing place to TemperatureValueLine, which finds the
// entry. The elements' own m_nCurrent takes no part in drawing; Fields hands it to the element
// storage.
IMPLEMENT_DYNCREATE(CAT, CItemBase)
IMPLEMENT_DYNCREATE(CNAinput, CItemBase)

CString TemperatureValueLine(const CString& name, const CFBDProgram* program)
{
    const int n = ElementNumberAt(name, 2);
    // The table is read 1-based: 0 is refused and ANALOG_CHANNELS itself is accepted. Without a
    // program the entry is not touched. An entry of 235 prints as 23.5.
    const BOOL known = program && n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS;
    return CItemBase::FormatValueLine("%4.1f", known,
                                      known ? program->m_nAtValue[n] / 10.0 : 0.0);
}

CAT::CAT() : m_nCurrent(0)
{
    m_nType = ELEM_AT;
    m_nPinCount = 1;
}

void CAT::Draw(const CDrawPlace& where) const
{
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_AT, IDB_ELEM_AT_SIM, IDB_ELEM_AT_MON),
                  TemperatureValueLine(m_strName, where.program));
}

void CAT::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

CNAinput::CNAinput() : m_nSpare(0), m_nCurrent(0)
{
    m_nType = ELEM_NAINPUT;
    m_nPinCount = 1;
}

void CNAinput::Draw(const CDrawPlace& where) const
{
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_NAINPUT, IDB_ELEM_NAINPUT_SIM, IDB_ELEM_NAINPUT_MON),
                  TemperatureValueLine(m_strName, where.program));
}

void CNAinput::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CAT::Fields(CElementFields& io)
{
    io.Int(m_nCurrent);
}

void CNAinput::Fields(CElementFields& io)
{
    io.Int(m_nCurrent);
}
