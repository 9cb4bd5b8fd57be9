// Constructors and run-time records of the plain digital elements. Where a
// constructor writes a type code it is its own class's; every creator sets
// type code and pin count again, except for the constant inputs, whose
// constructors supply both.
#include "fbd/DigitalElements.h"

IMPLEMENT_DYNCREATE(CInput, CItemBase)
IMPLEMENT_DYNCREATE(COutput, CItemBase)
IMPLEMENT_DYNCREATE(CX, CItemBase)
IMPLEMENT_DYNCREATE(CYOut, CItemBase)
IMPLEMENT_DYNCREATE(CMarker, CItemBase)
IMPLEMENT_DYNCREATE(CHighInput, CItemBase)
IMPLEMENT_DYNCREATE(CLowInput, CItemBase)
IMPLEMENT_DYNCREATE(CPulse, CItemBase)
IMPLEMENT_DYNCREATE(CRSTrigger, CItemBase)
IMPLEMENT_DYNCREATE(CDif, CItemBase)
IMPLEMENT_DYNCREATE(CDdif, CItemBase)
IMPLEMENT_DYNCREATE(CAnd, CItemBase)
IMPLEMENT_DYNCREATE(CAndEdge, CItemBase)
IMPLEMENT_DYNCREATE(CNAnd, CItemBase)
IMPLEMENT_DYNCREATE(CNAndEdge, CItemBase)
IMPLEMENT_DYNCREATE(COR, CItemBase)
IMPLEMENT_DYNCREATE(CNOR, CItemBase)
IMPLEMENT_DYNCREATE(CXOR, CItemBase)
IMPLEMENT_DYNCREATE(CNOT, CItemBase)
IMPLEMENT_DYNCREATE(CZ, CItemBase)
IMPLEMENT_DYNCREATE(CJINPUT, CItemBase)
IMPLEMENT_DYNCREATE(CKOutput, CItemBase)

CInput::CInput() { m_nType = ELEM_INPUT; }
COutput::COutput() = default;
CX::CX() { m_nType = ELEM_XINPUT; }
CYOut::CYOut() = default;
CMarker::CMarker() { m_nType = ELEM_MARKER; }
CNMarker::CNMarker() { m_nType = ELEM_NMARKER; }
CHighInput::CHighInput()
{
    m_nType = ELEM_HIGH;
    m_nPinCount = 1;
}
CLowInput::CLowInput()
{
    m_nType = ELEM_LOW;
    m_nPinCount = 1;
}
CPulse::CPulse() = default;
CRSTrigger::CRSTrigger() = default;
CDif::CDif() = default;
CDdif::CDdif() = default;
CAnd::CAnd() = default;
CAndEdge::CAndEdge() { m_nType = ELEM_AND_EDGE; }
CNAnd::CNAnd() { m_nType = ELEM_NAND; }
CNAndEdge::CNAndEdge() { m_nType = ELEM_NAND_EDGE; }
COR::COR() { m_nType = ELEM_OR; }
CNOR::CNOR() { m_nType = ELEM_NOR; }
CXOR::CXOR() = default;
CNOT::CNOT() = default;
CZ::CZ() { m_nType = ELEM_ZINPUT; }
CJINPUT::CJINPUT() { m_nType = ELEM_JINPUT; }
CKOutput::CKOutput() = default;
