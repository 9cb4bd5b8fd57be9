// The rules of the editable list's text editor, apart from any window: which
// typed characters a cell takes (checked on the text the character would
// make) and how a committed text goes into a data register record or an
// address ID. Refusals keep the table as it was.
#pragma once

#include "platform/CString.h"

enum EEditListMode : int {
    EDITLIST_MAPPING = 0,
    EDITLIST_DATAREG = 1,
    EDITLIST_ADDRESS = 2,
};

enum : int {
    DATAREG_RECORD_SIZE = 10,
    DATAREG_TABLE_SIZE = 2500,
    EDITLIST_ADDRESS_ID_MAX = 128,
};

// The operand type of a data register record (the high nibble of byte 2).
int DataRegType(const BYTE* record);
// The item texts of the type drop-down list and the range text of a type.
extern const char* const DataRegTypeNames[13];
CString DataRegRangeText(int typeCode, bool bSigned);
// The characters a number of an operand type (2 V ... 13 AR) is typed with
// and the largest number it takes; FALSE for any other type.
BOOL OperandNumberRule(int typeCode, const char*& accepted, int& largest);

// The text with one typed character put in: over the selection, else at the caret.
CString CandidateText(const CString& text, int selStart, int selEnd, char c);

// Whether a typed character goes into a data register value of the type.
bool DataRegCharAccepted(int typeCode, bool bSigned, const CString& text, int selStart,
                         int selEnd, char c);
// Whether a typed character goes into an address ID (0 to 128).
bool AddressIdCharAccepted(const CString& text, int selStart, int selEnd, char c);

// A committed value into bytes 2-4 of a record; FALSE, and nothing written,
// when the text holds anything but the type's digits or is out of range.
// An empty or zero operand number is stored as 1 (bZeroRaised set).
BOOL StoreDataRegValue(BYTE* record, bool bSigned, const CString& text, bool& bZeroRaised);
// A committed address ID; FALSE for a text that is no number up to 128.
BOOL ParseAddressId(const CString& text, int& id);
