// The texts of a station's print title record: each field NUL-terminated
// inside its fixed width.
#pragma once

#include "platform/CString.h"

#include <cstring>

template <size_t N>
CString TitleFieldText(const char (&field)[N])
{
    return CString(field, int(strnlen(field, N - 1)));
}
