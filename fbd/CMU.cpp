// Modbus block: defaults, copy and its drawing.
#include "fbd/CMU.h"

#include "resource.h"

// With m_nAddrRegister at 0, a new block shows its constant address, 0001.
CMU::CMU()
    : m_nBlock(0), m_nSlaveId(1), m_nModeWord(1), m_nAddrRegister(0), m_nConstAddr(1),
      m_nDataRegister(1)
{
}

void CMU::CopyOwnFrom(const CMU& src)
{
    m_nBlock = src.m_nBlock;
    m_nSlaveId = src.m_nSlaveId;
    m_nModeWord = src.m_nModeWord;
    m_nAddrRegister = src.m_nAddrRegister;
    m_nConstAddr = src.m_nConstAddr;
    m_nDataRegister = src.m_nDataRegister;
}

bool CMU::SameOwnData(const CMU& other) const
{
    return m_nBlock == other.m_nBlock && m_nSlaveId == other.m_nSlaveId &&
           m_nModeWord == other.m_nModeWord && m_nAddrRegister == other.m_nAddrRegister &&
           m_nConstAddr == other.m_nConstAddr && m_nDataRegister == other.m_nDataRegister;
}

// Builds the five lines shown under the picture. Numbers other than the mode are hexadecimal and
// padded with zeros: block 10 reads "MODBUS:0A".
CString CMU::BuildText() const
{
    CString text;
    text.Format("MODBUS:%.2X\n", unsigned(m_nBlock));
    // The temporary label lives until the end of the statement, so the pointer from GetString()
    // stays valid during the call.
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_MODE).GetString(), GetMode());
    text.AppendFormat("ID:%.2X\n", unsigned(m_nSlaveId));
    const CString add = LoadLabel(IDS_FBD_ADD);
    // A nonzero register takes precedence over the constant: register 26 shows as DR1A, whatever
    // m_nConstAddr holds.
    if (m_nAddrRegister != 0)
        text.AppendFormat("%sDR%.2X\n", add.GetString(), unsigned(m_nAddrRegister));
    else
        text.AppendFormat("%s%.4X\n", add.GetString(), unsigned(m_nConstAddr));
    text.AppendFormat("%sDR%.2X\n", LoadLabel(IDS_FBD_DATA).GetString(),
                      unsigned(m_nDataRegister));
    return text;
}

void CMU::Draw(const CDrawPlace& where) const
{
    // DrawTextBlock does the visibility test, the font and the drawing steps, so only the text and
    // the picture are chosen here.
    const CString text = BuildText();
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_MU, IDB_ELEM_MU_SIM, IDB_ELEM_MU_MON), text);
}

// The base's PrintDraw would leave out the text lines, so printing goes through Draw.
void CMU::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CMU::Fields(CElementFields& io)
{
    // The mode word is stored before the slave id, unlike the order in CopyOwnFrom.
    for (int* v : {&m_nBlock, &m_nModeWord, &m_nSlaveId, &m_nAddrRegister, &m_nConstAddr,
                   &m_nDataRegister})
        io.Int(*v);
}

// Points into the element itself, so a write through it renumbers the block, and it is valid only
// while the element lives.
int* CMU::NumberField()
{
    return &m_nBlock;
}
