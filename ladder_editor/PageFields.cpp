// The shared field helpers of the instruction pages: one definition each for
// what the F, G, counter, timer, DR, pulse and ramp pages all do alike.
#include "ladder_editor/PageFields.h"

#include "ladder/OperandNames.h"
#include "platform/CComboBox.h"
#include "platform/CWnd.h"

namespace {

const int HX4_SOURCE_COUNT = 13;  // the HX4 lists end at AR
const int ANALOG_PICTURE_WIDTH = 302, ANALOG_PICTURE_HEIGHT = 115;

} // namespace

void FillOperandSources(CComboBox& combo, BOOL series3)
{
    const int sources = series3 ? OPERAND_SOURCE_NAME_COUNT : HX4_SOURCE_COUNT;
    combo.ResetContent();
    for (int i = 0; i < sources; ++i)
        combo.AddString(OperandSourceNames[i]);
}

int DecimalDigits(const CString& text, int maxDigits)
{
    if (text.GetLength() > maxDigits)
        return -1;
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

CString HundredthsValueText(int value)
{
    CString text;
    text.Format("%.2d.%.2d", value / 100, value % 100);
    return text;
}

CRect AnalogPictureArea(CWnd& page, int placeholderId)
{
    CRect placeholder;
    page.GetDlgItem(placeholderId)->GetWindowRect(&placeholder);
    page.ScreenToClient(&placeholder);
    return CRect(placeholder.left, placeholder.top, placeholder.left + ANALOG_PICTURE_WIDTH,
                 placeholder.top + ANALOG_PICTURE_HEIGHT);
}
