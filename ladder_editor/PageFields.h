// Small field helpers the instruction pages share: the operand source lists,
// the digits of a typed value, hundredths shown as dd.dd and the place of
// an analog page's picture.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"

class CComboBox;
class CWnd;

// Fills a source combo with the operand sources of the series: the HX4
// lists end at AR, the HX5 lists hold every source.
void FillOperandSources(CComboBox& combo, BOOL series3);

// The digits of a text as a number; -1 when it holds anything but digits or
// more than maxDigits of them ("" is 0).
int DecimalDigits(const CString& text, int maxDigits);

// Hundredths as a field shows them: 150 reads "01.50".
CString HundredthsValueText(int value);

// The picture area of an analog page (F, G): the page's placeholder control
// gives the top-left corner, the picture its size.
CRect AnalogPictureArea(CWnd& page, int placeholderId);
