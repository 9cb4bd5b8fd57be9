// The operand number fields of the analog pages (F, G): two hexadecimal
// digits typed in overwrite fashion, checked against the range of the
// source chosen beside them; a refused text brings the previous one back.
#pragma once

#include "platform/CString.h"

class CDialog;

// Checks a number text typed for a source (an OperandSourceNames index, 0 or
// -1 for the constant or no choice, which take any value). caret is where
// the caret stands after the keystroke. A longer text is cut to two
// characters by overwriting: the character before the caret replaces the
// one after it. TRUE with the text as accepted ("" and "0" included); DR
// numbers F1-FF become "F0".
BOOL ValidateSourceNumber(CString& text, int caret, int source);
// The number an accepted text stands for: "", "0" and "00" are 01.
int SourceNumberValue(const CString& text);

// Runs the rules on a page's number edit after a change. shown holds the
// text the field showed before and receives the accepted one; filling is
// the page's flag for its own writes (set while the field is rewritten).
// TRUE with the number when accepted.
BOOL TakeSourceNumber(CDialog& page, int editId, int source, CString& shown, BOOL& filling, int& number);
