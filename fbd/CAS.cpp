// AS and MD blocks: their parameter lines drawn below the picture, alike on
// screen and on paper.
#include "fbd/CAS.h"

#include "fbd/CItemPin.h"

#include "resource.h"

#include <climits>

// Draws the add/subtract and multiply/divide blocks, exchanges their fields and places their pins.
// Both use the same kind of operand fields and the same pin layout, and differ in label, picture
// and exchange order. CMD also has the calculation itself, a static function that works on its
// arguments alone.
IMPLEMENT_DYNCREATE(CAS, CItemBase)
IMPLEMENT_DYNCREATE(CMD, CItemBase)

void CAS::Draw(const CDrawPlace& where) const
{
    const CString text = BuildText(IDS_FBD_AS);
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_AS, IDB_ELEM_AS_SIM, IDB_ELEM_AS_MON), text);
}

void CAS::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

int CMD::Compute(int v1, int v2, int v3)
{
    if (v3 == 0)
        return 0;
    // The product is formed in 64 bits before dividing, so 100000 x 100000 / 50000 gives 200000
    // although the product does not fit an int.
    const long long result = (long long)v1 * v2 / v3;
    // A quotient outside the int range is held at the nearer limit: 2147483647 x 2 / 1 gives
    // 2147483647.
    return result > INT_MAX ? INT_MAX : result < INT_MIN ? INT_MIN : int(result);
}

void CMD::Draw(const CDrawPlace& where) const
{
    const CString text = BuildText(IDS_FBD_MD);
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_MD, IDB_ELEM_MD_SIM, IDB_ELEM_MD_MON), text);
}

void CMD::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CAS::Fields(CElementFields& io)
{
    for (int* v : {&m_nNumber, &m_nV1, &m_nV2, &m_nV3, &m_nCurrent})
        io.Int(*v);
}

int* CAS::NumberField()
{
    return &m_nNumber;
}

void CMD::Fields(CElementFields& io)
{
    // The result goes first here but last in CAS, so the two lists cannot be merged without
    // changing the exchange order.
    for (int* v : {&m_nCurrent, &m_nNumber, &m_nV1, &m_nV2, &m_nV3})
        io.Int(*v);
}

int* CMD::NumberField()
{
    return &m_nNumber;
}

CPoint CAS::PinOffset(int number, int direction) const
{
    // Inputs lie 12 apart on the left edge and outputs 20 apart on the right: input 3 is at height
    // 36, output 0 at 20.
    return direction == PIN_OUTPUT ? CPoint(ELEM_CELL, 20 * (number + 1)) : CPoint(0, 12 * number);
}

CPoint CMD::PinOffset(int number, int direction) const
{
    return direction == PIN_OUTPUT ? CPoint(ELEM_CELL, 20 * (number + 1)) : CPoint(0, 12 * number);
}

int CAS::SettingInputPin(const char* key, int) const
{
    return PinOfSetting({{"v1", 2}, {"v2", 3}, {"v3", 4}}, key);
}

int CMD::SettingInputPin(const char* key, int) const
{
    return PinOfSetting({{"v1", 2}, {"v2", 3}, {"v3", 4}}, key);
}
