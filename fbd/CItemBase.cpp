// Construction, copy contract and hit tests of the element base class.
#include "fbd/CItemBase.h"

#include "fbd/CFBDProgram.h"

IMPLEMENT_DYNAMIC(CItemBase, CObject)

CItemBase::CItemBase()
    : m_bArranged(0), m_fScale(1.0f), m_bSelected(0), m_nType(0), m_ptPos(0, 20),
      m_nPrevValue(0), m_nValue(0), m_bEvaluated(0), m_bLinkWritten(0), m_nPinCount(0),
      m_nReserved16(16), m_ptZoomed(0, 0), m_nPage(0), m_nPageBelow(0), m_nDrawPage(0),
      m_nPageRight(0), m_nPageDiagonal(0), m_bPaged(0),
      m_sizePage(FBD_PAGE_WIDTH, FBD_PAGE_HEIGHT), m_bSimulating(0), m_bMonitoring(0)
{
}

CItemBase::~CItemBase() = default;

CItemBase* CItemBase::Clone() const
{
    return nullptr;
}

BOOL CItemBase::IsSameData(const CItemBase& other) const
{
    return other.GetRuntimeClass() == GetRuntimeClass() && SameBaseData(other);
}

void CItemBase::CopyBaseFrom(const CItemBase& src)
{
    m_fScale = src.m_fScale;
    m_nPinCount = src.m_nPinCount;
    m_nType = src.m_nType;
    m_ptPos = src.m_ptPos;
    m_strSymbol = src.m_strSymbol;
    m_strName = src.m_strName;
    m_strParam = src.m_strParam;
}

BOOL CItemBase::SameBaseData(const CItemBase& other) const
{
    return m_fScale == other.m_fScale && m_nPinCount == other.m_nPinCount &&
           m_nType == other.m_nType && m_ptPos == other.m_ptPos &&
           m_strSymbol == other.m_strSymbol && m_strName == other.m_strName &&
           m_strParam == other.m_strParam;
}

CSize CItemBase::GetCellSize() const
{
    switch (m_nType) {
    case ELEM_SPLIT:
        return CSize(SPLIT_WIDTH, SPLIT_HEIGHT);
    case ELEM_PID:
    case ELEM_MX:
    case ELEM_AR:
        return CSize(ELEM_CELL, ELEM_TALL_CELL);
    default:
        return CSize(ELEM_CELL, ELEM_CELL);
    }
}

// Ordinary blocks leave a 6-unit strip on each side free for the pins; the
// rubber band counts the whole cell.
CRect CItemBase::GetHitBox() const
{
    const int x = m_ptPos.x, y = m_ptPos.y;
    switch (m_nType) {
    case ELEM_SPLIT:
        return CRect(x, y, x + SPLIT_WIDTH, y + SPLIT_HEIGHT);
    case ELEM_PID:
    case ELEM_MX:
    case ELEM_AR:
        return CRect(x + 6, y, x + 54, y + ELEM_TALL_CELL);
    default:
        return CRect(x + 6, y, x + 54, y + ELEM_CELL);
    }
}

CRect CItemBase::GetSelectionBox() const
{
    if (m_nType == ELEM_SPLIT || m_nType == ELEM_PID || m_nType == ELEM_MX || m_nType == ELEM_AR)
        return GetHitBox();
    return CRect(m_ptPos.x, m_ptPos.y, m_ptPos.x + ELEM_CELL, m_ptPos.y + ELEM_CELL);
}

BOOL CItemBase::HitTest(int x, int y) const
{
    return GetHitBox().PtInRect(CPoint(x, y));
}

BOOL CItemBase::IntersectsRect(const CRect& rect) const
{
    CRect common;
    return common.IntersectRect(rect, GetSelectionBox());
}

int FbdPagesDown(const CFBDProgram* program)
{
    return program && program->m_nPagesDown > 0 ? program->m_nPagesDown : 1;
}

CString LoadLabel(UINT id)
{
    return LoadText(id);
}

int ElementNumberAt(const CString& name, int first)
{
    int value = 0;
    for (int i = first; i < first + 2 && i < name.GetLength(); ++i) {
        const char ch = name.GetAt(i);
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + (ch - '0');
    }
    return value;
}
