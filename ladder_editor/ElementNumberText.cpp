// Reading the editors' number fields and the message for a number out of
// range.
#include "ladder_editor/ElementNumberText.h"

#include "platform/CWnd.h"
#include "platform/Shell.h"
#include "resource.h"

// Turns one or two hexadecimal digits into a number, ignoring blanks around them: "1F" gives 1 *
// 16 + 15 = 31, while "", "00" and "100" give 0. Since 0 is no valid number it doubles as the
// refusal, on which TakeElementNumber shows its message and passes 0 on.
int ParseElementNumber(const CString& text)
{
    CString t = text;
    t.Trim();
    if (t.IsEmpty() || t.GetLength() > 2)
        return 0;
    int value = 0;
    for (int i = 0; i < t.GetLength(); ++i) {
        const int digit = HexDigitValue(t[i]);
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return value >= 1 && value <= 0xFF ? value : 0;
}

int TakeElementNumber(CWnd* owner, const CString& typed)
{
    const int number = ParseElementNumber(typed);
    if (number > 0)
        return number;
    CString format, text, caption;
    format.LoadString(IDS_ELEMENT_NUMBER_RANGE);
    text.Format(format, 0xFF);
    caption.LoadString(IDS_MESSAGE_CAPTION);
    owner->MessageBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}
