// The element number as the editors' number fields take it: two hexadecimal
// digits from 01 to FF.
#pragma once

#include "platform/CString.h"

class CWnd;

// The number typed, or 0 when it is not a number from 01 to FF.
int ParseElementNumber(const CString& text);
// The same, telling the user the range when the number is not in it.
int TakeElementNumber(CWnd* owner, const CString& text);
