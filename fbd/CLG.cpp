// Log block: defaults, copy, screen drawing with the PN line and the
// decoding of an uploaded preset source. Printing is the base's.
#include "fbd/CLG.h"

#include "fbd/CFBDProgram.h"
#include "platform/CDC.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CLG, CItemBase)

CLG::CLG()
    : m_nPreset(0), m_nPresetKind(SOURCE_CONSTANT), m_nLogSetting1(1), m_nLogSetting2(0),
      m_nPN(0), m_nStored(0)
{
    // Printing needs this: the base's PrintDraw looks up the pictures by m_nType, while Draw below
    // names them itself.
    m_nType = ELEM_LG;
}

// m_nPN and m_nStored are left out, so a clone keeps the constructor's 0 in both.
void CLG::CopyOwnFrom(const CLG& src)
{
    m_nPreset = src.m_nPreset;
    m_nPresetKind = src.m_nPresetKind;
    m_nLogSetting1 = src.m_nLogSetting1;
    m_nLogSetting2 = src.m_nLogSetting2;
}

bool CLG::SameOwnData(const CLG& other) const
{
    return m_nPreset == other.m_nPreset && m_nPresetKind == other.m_nPresetKind &&
           m_nLogSetting1 == other.m_nLogSetting1 && m_nLogSetting2 == other.m_nLogSetting2;
}

void CLG::Draw(const CDrawPlace& where) const
{
    const CFBDProgram* program = where.program;
    CString text;
    // An m_nPN of 12 gives "PN:12 " and a line end. Without live display the text stays empty,
    // which later skips the line.
    if (program && program->m_bLiveDisplay)
        text.Format("%s%d \r\n", "PN:", m_nPN);
    // The PN line keeps the current text colour.
    CDrawPlace place = where;
    if (!PlaceVisible(place))
        return;
    // Stays selected until the function returns, so it must be created before any text is drawn.
    CElementFont font(where.pDC, where.zoom, ELEM_FONT_TEXT);
    DrawNames(place);
    // A nonzero value with neither mode flag shows the monitoring picture here, where the base's
    // Draw would show the off picture.
    DrawCellPicture(place, PickLivePicture(IDB_ELEM_LG, IDB_ELEM_LG_SIM, IDB_ELEM_LG_MON));
    if (!text.IsEmpty())
        DrawTextBelow(place, text, ELEM_CELL, FALSE);
    DrawSelectionHandles(place);
}

int CLG::ParseSourceText(const CString& text, int& number)
{
    return ParseSourceCode(text, number);
}

void CLG::Fields(CElementFields& io)
{
    // The order of this list is the order in which io meets the stored values, so it is part of
    // the stored format.
    for (int* v : {&m_nStored, &m_nPreset, &m_nPresetKind, &m_nLogSetting1, &m_nLogSetting2})
        io.Int(*v);
}
