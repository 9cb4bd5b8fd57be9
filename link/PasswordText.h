// The texts of the controller's protection: the 16-bit password typed as
// up to four hexadecimal digits, and the two 8-character module codes that
// travel blank-padded in "WR" and "WW". Shared by the password windows.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

constexpr int PASSWORD_DIGITS = 4;
constexpr int MODULE_CODE_LENGTH = 8;

// TRUE when every character is a hexadecimal digit (an empty text too).
BOOL IsHexPasswordText(const CString& text);
// The text read as a hexadecimal number, most significant digit first;
// empty gives 0. Only the last four digits count.
int PasswordTextValue(const CString& text);

// The non-blank characters of the 8-character code field at reply[pos].
CString ModuleCodeAt(const BYTE* reply, int pos);
// A code shorter than 8 characters with blanks in front up to 8.
CString PadModuleCode(const CString& code);
// The text without the characters a module code cannot hold (anything
// but letters and digits).
CString ModuleCodeCharacters(const CString& text);
// The code that clearing puts back: a setting ("Link", "ModuleDefaultCode")
// of five lower-case letters, the controller's factory code when unset.
CString ModuleDefaultCode();
