// The operand number fields of the block pages: two hexadecimal digits typed
// in overwrite fashion. A typed text is judged against the largest number of
// its source or contact letter; a refused one is put back by the page.
#pragma once

#include "platform/CString.h"

class CDialog;

struct TypedNumber {
    BOOL accepted = FALSE;
    CString text;     // the text the field keeps (two digits at most)
    int value = 0;    // the number it stands for ("", "0" and "1" count as 01)
    int caret = 0;    // where the caret goes afterwards
};

// `typed` as the field holds it after a key, `caret` the caret after the key;
// `largest` the largest number (0: any value); `clipToLargest` turns a value
// above the largest into the largest (the data registers F1-FF into F0).
TypedNumber JudgeTypedNumber(CString typed, int caret, int largest, BOOL clipToLargest);

// Reads the edit `id` of a page, judges its text and, when accepted, puts the
// kept text and the caret back. Returns the judgement; a refused text is
// left for the page to put back.
TypedNumber TakeTypedNumber(CDialog& page, int id, int largest, BOOL clipToLargest);
