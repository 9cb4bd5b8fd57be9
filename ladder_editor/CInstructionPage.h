// The frame every page of the contact/coil editor shares. How a page plugs in:
//  1. derive from CInstructionPage, passing the page's template id, its kind
//     (EOperandKind) and its largest number (the items of combo 1013);
//  2. the template is a child dialog with combo 1013, button 1319 and the
//     page's own controls (see resources, "Contact/coil editor pages");
//  3. override ShowRecord to fill the controls from Record() (the record of
//     the shown number in m_table, through ladder/CoilRecords.h) and
//     TakeRecord to write them back; LockedControls lists what RunLock
//     disables while the station runs; ValidateOnOk may refuse the OK;
//  4. add one line to the factory table in InstructionPages.cpp.
// The host fills m_table and m_tableSaved, sets m_nNumber, calls
// SelectNumber, and on OK writes m_table and m_strSymbol into the program.
#pragma once

#include "platform/CDialog.h"
#include "platform/CToolTipCtrl.h"

#include <vector>

class CComboBox;
class CLadderProgram;

// The output types of the coil pages, in the order of their radio group.
enum ECoilOutputType : int { OUTPUT_NORMAL = 0, OUTPUT_SET = 1, OUTPUT_RESET = 2, OUTPUT_PULSE = 3 };

// The value of a typed number key: digits, keypad digits and 'A'-'F'; -1 else.
int HexKeyValue(int key);

// The combo item a typed key selects: first key (list closed) or second key
// with the remembered first; -1 when the key selects nothing (the number
// then stays as it was, never outside 1..largest).
int NumberItemForKey(int key, int firstKey, BOOL secondKey, int largest);

// Two-digit keying into a list of numbers 1..largest: a first key (list
// closed) is remembered in firstKey, selects its one-digit item and drops
// the list down; a key typed while the list is dropped is the second one,
// closes it and completes the number. Returns the item selected, -1 when
// the key was taken but selects nothing, TWO_KEY_NOT_TAKEN for keys left
// to the combo.
enum { TWO_KEY_NOT_TAKEN = -2 };
int TwoKeyListEntry(CComboBox& combo, int largest, int key, int& firstKey);

// Whether the brand word retitles the number group of the pages and the
// contact editor with the kind's name.
BOOL IsRetitlingBrand();

// The first character of a combo item's text (the letter of an input
// combo's item); a blank for an empty text or a single blank.
char LetterOfItemText(const CString& text);

class CInstructionPage : public CDialog {
public:
    CInstructionPage(UINT nIDTemplate, int kind, int largest);

    int Kind() const { return m_nKind; }
    int Largest() const { return m_nLargest; }
    // The block table the page edits (EBlockTable), -1 for the coil pages.
    int Table() const;

    // Shows the operand of zero-based number n (the shown number stays).
    virtual void SelectNumber(int n);
    // The page's checks before the host writes anything; FALSE refuses
    // (the page has shown its message).
    virtual BOOL ValidateOnOk() { return TRUE; }
    // Takes the controls into m_table (before the host writes it).
    virtual BOOL TakeRecord() { return TRUE; }
    // Whether the page has the output type radios (coil-like kinds).
    virtual BOOL HasOutputType() const { return FALSE; }
    // The working record of the shown number; null for no table.
    BYTE* CurrentRecord() { return Record(); }

    CLadderProgram* m_pProgram = nullptr;
    int m_nNumber = -1;          // zero-based number index shown
    int m_nFirstKey = 0;         // the remembered first typed digit key
    int m_nOutputType = OUTPUT_NORMAL;
    CString m_strSymbol;
    std::vector<BYTE> m_table;       // working copy the controls edit
    std::vector<BYTE> m_tableSaved;  // the table as the host handed it over
    CToolTipCtrl m_tooltip;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The record of the shown number in m_table; null for no table.
    BYTE* Record();
    virtual void ShowRecord() {}
    // The mode picture shown in the hidden frame IDC_PAGE_PICTURE (see
    // ModePictures.h); 0 for none. Painted again after every SelectNumber.
    virtual int ModePicture() { return 0; }
    void OnPaint() override;
    // The block's live values while the station runs (the page is locked
    // then): shown by SelectNumber and renewed while the station runs.
    virtual void ShowLiveValues() {}
    void OnTimer(UINT_PTR nIDEvent) override;
    // The page's input controls that RunLock disables besides combo 1013.
    virtual std::vector<int> LockedControls() const { return {}; }
    BOOL IsStationRunning() const;
    // The dotted grid of the analog pages' picture area, ANDed into the page
    // at its top-left corner.
    void PaintPictureGrid(const CRect& area);
    void RunLock();
    void RevertOnNumberChange();
    // Writes a control's text without its change handler taking it as typed
    // (the handlers return at once while m_bFilling is set).
    void PutBack(int id, const CString& text);
    // Shows number n as SelectNumber does, with m_bFilling set throughout:
    // what the page writes into its own fields is then no input.
    void SelectNumberQuietly(int n);
    BOOL m_bFilling = FALSE;
    // Stores the contact letter chosen in the input combo `id` into an
    // input field (letter, number): "Low" as 'L', 'o', a letter with number 1.
    void StoreInputLetter(int id, BYTE* input);
    CWnd* Host() const;

    // Two-digit keying in any list of numbers 1..largest: TRUE when the key
    // was taken; a selection it makes is reported as the list's CBN_SELCHANGE.
    BOOL ListKeyEntry(int comboId, int largest, int key);

    afx_msg void OnSelchangeNumber();
    afx_msg void OnSymbol();
    DECLARE_MESSAGE_MAP()

private:
    BOOL NumberKeyEntry(int key);

    int m_nKind;
    int m_nLargest;
};
