// Multiplexer: defaults, copy and its drawing.
#include "fbd/CMX.h"

#include "fbd/CItemPin.h"

#include "resource.h"

#include <algorithm>

// Holds the multiplexer's number, current value and four presets and turns them into the text
// drawn with its picture. Draw and PrintDraw both go through BuildText and differ only in the flag
// that picks the preset labels. CopyOwnFrom, SameOwnData and Fields each name the same five
// members by hand, so a new member that is to be kept has to be added to all three. NumberField
// hands out the address of m_nNumber, so its caller can change the number in place.
CMX::CMX() : m_nNumber(0), m_nSpare(0), m_nCurrent(0), m_nPreset(), m_nDecimals(0) {}

void CMX::CopyOwnFrom(const CMX& src)
{
    m_nNumber = src.m_nNumber;
    m_nSpare = src.m_nSpare;
    m_nCurrent = src.m_nCurrent;
    std::copy(std::begin(src.m_nPreset), std::end(src.m_nPreset), m_nPreset);
    m_nDecimals = src.m_nDecimals;
}

bool CMX::SameOwnData(const CMX& other) const
{
    return m_nNumber == other.m_nNumber && m_nSpare == other.m_nSpare &&
           m_nCurrent == other.m_nCurrent && m_nDecimals == other.m_nDecimals &&
           std::equal(std::begin(m_nPreset), std::end(m_nPreset), other.m_nPreset);
}

CString CMX::BuildText(BOOL bPrint) const
{
    CString labels[4];
    if (bPrint) {
        labels[0] = LoadLabel(IDS_FBD_PRE_VALUE1);
        labels[1] = LoadLabel(IDS_FBD_PRE_VALUE2);
        labels[2] = LoadLabel(IDS_FBD_PRE_VALUE3);
        labels[3] = LoadLabel(IDS_FBD_PRE_VALUE4);
    } else {
        // The screen counts the presets from 0: "Pre Value1: " with 1 made 0.
        labels[0] = LoadLabel(IDS_FBD_PRE_VALUE1);
        // The label must hold no other digit 1, since Replace changes each one it finds.
        labels[0].Replace('1', '0');
        labels[1] = LoadLabel(IDS_FBD_PRE_VALUE1);
        labels[2] = LoadLabel(IDS_FBD_PRE_VALUE2);
        labels[3] = LoadLabel(IDS_FBD_PRE_VALUE3);
    }
    CString text;
    // The number is shown in hexadecimal with at least two digits: 10 reads 0A and 16 reads 10.
    text.Format("%s%.2X\n", LoadLabel(IDS_FBD_MX).GetString(), unsigned(m_nNumber));
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_CUR_VALUE).GetString(), m_nCurrent);
    for (int i = 0; i < 4; ++i)
        text.AppendFormat("%s%d\n", labels[i].GetString(), m_nPreset[i]);
    return text;
}

void CMX::Draw(const CDrawPlace& where) const
{
    const CString text = BuildText(FALSE);
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_MX, IDB_ELEM_MX_SIM, IDB_ELEM_MX_MON), text,
                  ELEM_TALL_CELL);
}

void CMX::PrintDraw(const CDrawPlace& where) const
{
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_MX, IDB_ELEM_MX_SIM, IDB_ELEM_MX_MON),
                  BuildText(TRUE), ELEM_TALL_CELL);
}

void CMX::Fields(CElementFields& io)
{
    for (int* v : {&m_nSpare, &m_nCurrent, &m_nNumber, &m_nDecimals})
        io.Int(*v);
    io.Ints(m_nPreset, 4);
}

int* CMX::NumberField()
{
    return &m_nNumber;
}

CPoint CMX::PinOffset(int number, int direction) const
{
    return TallPinOffset(number, direction, 120);
}

// Value k of the four from pin 4 + k.
int CMX::SettingInputPin(const char* key, int index) const
{
    // Index 0 to 3 gives pins 4 to 7, so index 2 is pin 6. The index is added only to a pin that
    // was found; otherwise index 2 with no pin would come out as pin 2.
    const int pin = PinOfSetting({{"preset", 4}}, key);
    return pin > 0 ? pin + index : 0;
}
