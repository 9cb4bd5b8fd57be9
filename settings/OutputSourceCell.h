// The source cell of an output's preset (bytes 1 to 3 of its 10-byte entry
// in the AQ and NQ output tables): a constant, or an operand kind (source
// byte = kind x 16) with its number. The kind lists show the constant as
// index 0 and kind k as index k - 1.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CComboBox;
class CDialog;

enum : int {
    OUTPUT_ENTRY_BYTES = 10,
    OUTPUT_SOURCE_KINDS = 13,
};

// Bytes 1 to 3 of entry n (1-based) of a table.
inline BYTE* OutputSourceCell(BYTE* table, int n) { return table + 1 + OUTPUT_ENTRY_BYTES * (n - 1) + 1; }

// The list index shown for a source byte: 0 for a constant, else the
// kind less one (-1 or beyond the list for kinds the lists do not offer).
inline int SourceKindIndex(BYTE source) { return source == 0 ? 0 : (source >> 4) - 1; }

// A new kind chosen in a list: the constant 0, or number 1 of the kind.
void ResetSourceCell(BYTE* cell, int kindIndex);

// The four digits of a constant of 0 to 9999 as packed BCD in bytes 2, 3.
int SourceCellConstant(const BYTE* cell);
void SetSourceCellConstant(BYTE* cell, int value);

// A typed operand number for a cell of the given source kind (the high
// nibble of its byte 1): the text to keep in the box. An accepted text
// (read as two hexadecimal digits, 0 meaning 1) is stored in the cell and
// kept as typed; a refused one gives back the previous text.
CString CheckOperandNumber(const CString& previous, const CString& typed, int sourceKind, BYTE* cell);

// Runs CheckOperandNumber on the number box's new text: `shown` holds the
// last accepted text and receives the one to keep. TRUE when the box must be
// shown its kept text again (the typed one was refused).
BOOL TakeOperandNumberBox(const CDialog& dialog, int boxId, CString& shown, BYTE* cell);

// A typed decimal text of at most four digits and at most `largest`; the
// value, or -1 when refused (an empty text reads 0).
int TypedDecimalValue(const CString& typed, int largest);

// The 13 kind names ("N", "V" ... "AR") into a list.
void FillSourceKindList(CComboBox& list);
