// The rows of the FBD parameter list: which elements it lists and in which
// order, each element's parameters already formatted into numbered text
// slots, and the several-line text shown for a row. Nothing here touches a
// window, so the texts can be checked against the program alone.
#pragma once

#include "platform/CString.h"

#include <deque>

class CItemBase;
class CItemList;
class CModelType;

enum : int { PARAM_SLOTS = 59, PARAM_SLOT_SYMBOL = 7, PARAM_SLOT_KIND = 28 };

class CParamRow {
public:
    int m_nMode = 0;      // timer, counter, RTC: mode + 1; PWM: its mode
    int m_nType = 0;
    int m_nElemIndex = -1;
    CString m_strText[PARAM_SLOTS];
    // The list's label and picture index of the row.
    CString m_strLabel;
    int m_nPicture = -1;
};

// Fills `row` for element `index`; FALSE for a kind the list leaves out
// (edge marks, split points, filters), with `row` then unchanged.
BOOL FillParamRow(const CItemBase& element, int index, CParamRow& row);

// The row's text, lines joined by "\n"; FALSE for a kind with no layout
// (LG), whose text the caller keeps as it was.
BOOL ComposeBlockParams(const CParamRow& row, CString& text);

// Slot formats shared with the tests.
CString FormatOperandOrConstant(int source, int value);
CString FormatShortReal(float value);
CString FormatTimerPreset(double shown, int unit, float raw);

// Operand `number` (from 1) of a named kind: letters and two hex digits.
CString BuildOperandName(int type, int number);

// The listed elements' indices: operands by kind and number, then High and
// Low constants by number, then blocks B001 to B499. With a selection only
// its elements are looked at.
std::deque<int> BuildDisplayOrder(const CItemList& items, const CModelType& model,
                                  const std::deque<int>* selection);
