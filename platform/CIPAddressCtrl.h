// The IP address control: four fields of 0 to 255 separated by dots. Only
// digits can be typed; a fourth digit or a "." moves on to the next field,
// Backspace at a field's start goes back. Any field change notifies the
// parent with EN_CHANGE. The window text is the dotted address with blank
// fields written as 0; a text set that is no address changes nothing.
#pragma once

#include "platform/CWnd.h"

class CIPAddressCtrl : public CWnd {
    DECLARE_DYNAMIC(CIPAddressCtrl)
public:
    using CWnd::Create;
    // A control made by the program (a list's cell editor): WS_ styles.
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    void SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3);
    // Host order: field 0 in the high byte.
    void SetAddress(DWORD dwAddress);
    // The number of fields that are not blank; blank fields read as 0.
    int GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3) const;
    int GetAddress(DWORD& dwAddress) const;
    BOOL IsBlank() const;
    void ClearAddress();
    void SetFieldFocus(WORD nField);

    // A dotted address of four numbers 0-255 into the fields; FALSE (and
    // nothing changed) for any other text.
    static BOOL ParseDotted(const char* lpszText, BYTE out[4]);

};
