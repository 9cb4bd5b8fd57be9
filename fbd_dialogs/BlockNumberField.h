// The typed block number of the timer, clock and other numbered block
// dialogs: one or two hexadecimal digits, bounded while typing by the kind's
// capacity, and tested against the numbers in use before OK is accepted.
#pragma once

#include "platform/CString.h"

class CDialog;
struct CBlockKindEntry;

// The value of a number text: each character from the right weighs 16 to
// the power of its place; digits count their value, other characters their
// code minus 55 ('A'-'F' count 10-15).
int BlockNumberValue(const CString& text);

// The change handler of a number edit: `number` holds the text after the
// change, `before` the text before it. Makes the text upper case and keeps
// it when it is one or two hexadecimal digits of a value within `capacity`;
// otherwise puts `before` back with the whole text selected.
void FilterBlockNumberTyping(CDialog& dlg, int editId, CString& number, const CString& before,
                             int capacity);

// "0" and "00" become "01" (shown in the edit); returns the number.
int TakeBlockNumber(CDialog& dlg, int editId, CString& number);

// 1 when number n of the kind is in use; numbers the kind does not offer
// count as not in use (the used flags end at the kind's capacity).
BOOL IsBlockNumberUsed(const CBlockKindEntry* kind, int n);

// A refusal: the message in a box with the program's title, then the
// number edit focused with its whole text selected.
void RefuseBlockNumber(CDialog& dlg, int editId, const CString& message);

// The refusal text of a number in use: the kind prefix ("T ") and string
// "%.2X is used twice" formatted with n.
CString DoubleUsedText(const char* prefix, int n);

// The refusal text of a number in use: prefix and string "%.2X is used
// twice", or, without a prefix, "Timer %.2X double used!".
CString NumberInUseText(const char* prefix, int n);

// The OK check of a number edit: "0" and "00" become "01"; a number past the
// kind's numbers (a kind the model lacks) is refused as over range and one
// another block holds with NumberInUseText(prefix, n). TRUE when accepted.
BOOL AcceptBlockNumber(CDialog& dlg, int editId, CString& number, int oldNumber,
                       const CBlockKindEntry* kind, const char* prefix);

// The typing bound of a number edit: the dialog's own limit, and never past
// the numbers the kind holds.
int BlockNumberBound(const CBlockKindEntry* kind, int limit);

// What a typed value field may hold: its length, a '-' first when signed,
// digits otherwise, and a value (an empty text or a lone '-' counts 0)
// within the range.
struct ValueFieldRule {
    BOOL isSigned;
    int maxLength;
    long lowest, highest;
};
BOOL IsValueFieldText(const CString& text, const ValueFieldRule& rule);

// Puts the text before a rejected keystroke back into the edit, selected
// from where the caret stood to the end.
void RestoreValueField(CDialog& dlg, int editId, CString& field, const CString& before);
