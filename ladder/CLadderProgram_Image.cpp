// Vertical-link expansion on the station's own text, or on scratch buffers
// laid out like it (the program compare reads the controller's program there).
#include "ladder/CLadderProgram.h"

void CLadderProgram::ApplyVerticalLinkCode(char code, int textOffset)
{
    ExpandVerticalLinkCode(code, textOffset, m_LadderText, m_CellAttr, m_nLineWidth,
                           LADDER_TEXT_BYTES);
}

void CLadderProgram::ApplyVerticalLinkCodeTo(char code, int textOffset, char* text,
                                             char* attributes) const
{
    ExpandVerticalLinkCode(code, textOffset, text, attributes, m_nLineWidth, LADDER_TEXT_BYTES);
}
