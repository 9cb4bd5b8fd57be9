// Password and module-code texts: parsing, padding and the default code.
#include "link/PasswordText.h"

#include "platform/Settings.h"

namespace {

// Five lower-case letters, as the controller's factory code is; a
// delivered build sets its own in the settings store.
const char kFactoryModuleCode[] = "hxfiv";

// Plain ASCII ranges, so the outcome does not depend on the locale.
BOOL IsCodeCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

// An empty text passes, as no character fails the test.
BOOL IsHexPasswordText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        if (HexDigitValue(text[i]) < 0)
            return FALSE;
    }
    return TRUE;
}

// Characters that are not hex digits are skipped, and the mask keeps the last four digits: "12345"
// gives 0x2345.
int PasswordTextValue(const CString& text)
{
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit >= 0)
            value = (value * 16 + digit) & 0xFFFF;
    }
    return value;
}

// The caller must ensure that MODULE_CODE_LENGTH bytes follow pos. Blanks are dropped wherever
// they stand, which undoes the padding of PadModuleCode.
CString ModuleCodeAt(const BYTE* reply, int pos)
{
    CString code;
    for (int i = 0; i < MODULE_CODE_LENGTH; ++i) {
        if (reply[pos + i] != ' ')
            code += char(reply[pos + i]);
    }
    return code;
}

// Blanks go in front, so the code ends up right-aligned; a text already at or over the length
// comes back unchanged.
CString PadModuleCode(const CString& code)
{
    CString padded = code;
    while (padded.GetLength() < MODULE_CODE_LENGTH)
        padded = " " + padded;
    return padded;
}

CString ModuleCodeCharacters(const CString& text)
{
    CString kept;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (IsCodeCharacter(text[i]))
            kept += text[i];
    }
    return kept;
}

CString ModuleDefaultCode()
{
    const CString code = GetProfileString("Link", "ModuleDefaultCode", kFactoryModuleCode);
    // A stored code that is empty or longer than MODULE_CODE_LENGTH is replaced by the factory
    // one, so callers always get a text that fits the field.
    return code.GetLength() > 0 && code.GetLength() <= MODULE_CODE_LENGTH ? code : CString(kFactoryModuleCode);
}
