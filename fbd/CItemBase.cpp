// Construction, copy contract and hit tests of the element base class.
#include "fbd/CItemBase.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemPin.h"
#include "fbd/ElementFactory.h"

#include <cstring>

// Gives every element its default behaviour, which the element classes override where their mode
// matters. Most defaults come from the kind's row, looked up by m_nType on each call, so changing
// the type changes the answers at once. The hit and selection boxes both start from GetCellSize,
// and the point and rectangle tests use those boxes.
IMPLEMENT_DYNAMIC(CItemBase, CObject)

CItemBase::CItemBase()
    : m_bArranged(0), m_fScale(1.0f), m_bSelected(0), m_nType(0), m_ptPos(0, 20),
      m_nPrevValue(0), m_nValue(0), m_bEvaluated(0), m_bLinkWritten(0), m_nPinCount(0),
      m_nReserved16(16), m_nPage(0), m_nPageBelow(0), m_nPageRight(0), m_nPageDiagonal(0),
      m_sizePage(FBD_PAGE_WIDTH, FBD_PAGE_HEIGHT), m_bSimulating(0), m_bMonitoring(0)
{
}

CItemBase::~CItemBase() = default;

CItemBase* CItemBase::Clone() const
{
    return nullptr;
}

// The class check comes first, so two elements of different classes never compare equal even when
// their base fields agree.
BOOL CItemBase::IsSameData(const CItemBase& other) const
{
    return other.GetRuntimeClass() == GetRuntimeClass() && SameBaseData(other);
}

// Live values, the selection flag and page numbers are left alone. SameBaseData must list the same
// six fields.
void CItemBase::CopyBaseFrom(const CItemBase& src)
{
    m_fScale = src.m_fScale;
    m_nPinCount = src.m_nPinCount;
    m_nType = src.m_nType;
    m_ptPos = src.m_ptPos;
    m_strSymbol = src.m_strSymbol;
    m_strName = src.m_strName;
}

BOOL CItemBase::SameBaseData(const CItemBase& other) const
{
    return m_fScale == other.m_fScale && m_nPinCount == other.m_nPinCount &&
           m_nType == other.m_nType && m_ptPos == other.m_ptPos &&
           m_strSymbol == other.m_strSymbol && m_strName == other.m_strName;
}

namespace {

// Stands in for an unknown type code, so lookups get zeros instead of a null row: no pins, no
// words and the ordinary cell size.
const CElementKind kNoKind = {};

const CElementKind& KindOf(const CItemBase& item)
{
    const CElementKind* kind = FindElementKind(item.m_nType);
    return kind ? *kind : kNoKind;
}

} // namespace

void CItemBase::ExchangeFields(CElementFields&) {}

int CItemBase::ModePinCount() const
{
    return KindOf(*this).pins;
}

CString CItemBase::ModeChangeSteps(int) const
{
    return CString();
}

int CItemBase::ModeInputCount() const
{
    return KindOf(*this).inputs;
}

int CItemBase::ModeProgramWords() const
{
    return KindOf(*this).words;
}

int* CItemBase::NumberField()
{
    return nullptr;
}

void CItemBase::TallyFit(CFitTally&) const {}

int CItemBase::SettingInputPin(const char*, int) const { return 0; }

const char* CItemBase::PresetLineSetting(int, int) const { return nullptr; }

int PinOfSetting(std::initializer_list<SettingPin> rows, const char* key)
{
    // Keys are compared by content and the first match wins; a null key matches no row.
    for (const SettingPin& row : rows)
        if (key && std::strcmp(row.key, key) == 0)
            return row.pin;
    return 0;
}

int CItemBase::SecondNumber() const
{
    return 0;
}

void CItemBase::AfterLoad(CFBDProgram&) {}

void CItemBase::ImageLayout(CFbdRecord&) {}

BOOL CItemBase::IsAnalogPin(int number, int direction) const
{
    const CElementKind& kind = KindOf(*this);
    if (direction == PIN_OUTPUT)
        return number == kind.analogOutput;
    // A first input of 0 means the kind has no analog inputs. Without that test, a 0 to 0 range
    // would make input 0 analog.
    return kind.analogInputs[0] && number >= kind.analogInputs[0] && number <= kind.analogInputs[1];
}

// The ordinary block: output halfway down the right edge, inputs spread
// down the left edge by the pin count (one more where there is no output).
CPoint CItemBase::PinOffset(int number, int direction) const
{
    if (direction == PIN_OUTPUT)
        return CPoint(ELEM_CELL, 30);
    // With an output and three pins, k is 3 and the step is 20, so inputs 1 and 2 sit at 20 and
    // 40. The division drops its remainder before multiplying, and a k of 0 is kept out of it.
    const int k = m_nPinCount + ((KindOf(*this).flags & KIND_NO_OUTPUT) ? 1 : 0);
    return CPoint(0, k > 0 ? ELEM_CELL / k * number : 0);
}

CPoint CItemBase::TallPinOffset(int number, int direction, int height) const
{
    if (direction == PIN_OUTPUT)
        return CPoint(ELEM_CELL, number == 0 ? 45 : 75);
    // Five pins over a height of 120 give a step of 30, so input 2 sits at 60. A single pin would
    // divide by zero and goes to the top instead.
    return CPoint(0, m_nPinCount > 1 ? height / (m_nPinCount - 1) * number : 0);
}

BOOL CItemBase::TakesAnalogSource(int input) const
{
    // This is a virtual call, so a class that overrides IsAnalogPin changes this answer as well.
    return IsAnalogPin(input, PIN_INPUT);
}

BOOL CItemBase::IsBarredPin(int, int) const
{
    return FALSE;
}

int CItemBase::ModeLoopInputs() const
{
    return KindOf(*this).loopInputs;
}

CSize CItemBase::GetCellSize() const
{
    const CElementKind& kind = KindOf(*this);
    return kind.cx ? CSize(kind.cx, kind.cy) : CSize(ELEM_CELL, ELEM_CELL);
}

// Ordinary blocks leave a 6-unit strip on each side free for the pins; the
// rubber band counts the whole cell of the ordinary blocks only. A split
// point is hit on its whole box.
CRect CItemBase::GetHitBox() const
{
    const int x = m_ptPos.x, y = m_ptPos.y;
    const CSize cell = GetCellSize();
    // Only the width is compared, so a 60 x 120 block also keeps its free pin strips, over its
    // full height.
    if (cell.cx != ELEM_CELL)
        return CRect(x, y, x + cell.cx, y + cell.cy);
    return CRect(x + 6, y, x + 54, y + cell.cy);
}

CRect CItemBase::GetSelectionBox() const
{
    // Here both dimensions count, so a tall block is caught by its narrower hit box, not its whole
    // cell.
    if (GetCellSize() != CSize(ELEM_CELL, ELEM_CELL))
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
    // A missing program or a count of 0 or less gives one page, so the result is at least 1.
    return program && program->m_nPagesDown > 0 ? program->m_nPagesDown : 1;
}

CString LoadLabel(UINT id)
{
    return LoadText(id);
}

int ElementNumberAt(const CString& name, int first)
{
    int value = 0;
    // Reads at most two characters, so "C123" from 1 gives 12. A start past the end of the name
    // gives 0, the same as a name with no digits there.
    for (int i = first; i < first + 2 && i < name.GetLength(); ++i) {
        const char ch = name.GetAt(i);
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + (ch - '0');
    }
    return value;
}
