// The shape every FBD block dialog with a name list shares: the list offers
// the free names of the element's kind and the element's own name, the
// symbol edit carries the free label, and a member adds its own controls
// through the hooks. The list is bounded by the kind's entry of the block
// name table, which the station's model sized.
#pragma once

#include "platform/CComboBox.h"
#include "fbd_dialogs/CBlockDlg.h"

class CBlockNameTable;
struct CBlockKindEntry;

// The table index of a name in a kind, -1 when the kind has no such name:
// an unknown name must move no used flag.
int FindKindNameIndex(const CBlockKindEntry* kind, const CString& name);
// The numbers a kind offers: its used flags and names, whichever is shorter.
int KindCapacity(const CBlockKindEntry* kind);

class CBlockNameDlg : public CBlockDlg {
public:
    CBlockNameDlg(UINT templateId, int nameId, int symbolId, CWnd* pParentWnd = nullptr);

    int FindNameIndex(const CString& name) const { return FindKindNameIndex(m_pKind, name); }

    CComboBox m_cbName;
    CString m_strSymbol;
    int m_nSel = 0;
    CString m_strName;
    CBlockNameTable* m_pNameTable = nullptr;
    CBlockKindEntry* m_pKind = nullptr;  // the member's kind in m_pNameTable
    int m_bNameEnabled = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual void OnSelchangeName();

    // The member's own controls before the list is filled, what follows a
    // selection change, and its fields at OK (FALSE keeps the dialog open).
    virtual void InitOwnControls() {}
    virtual void AfterSelchange() {}
    virtual BOOL ReadOwnFields() { return TRUE; }
    // The text a list item shows for table index i (the name itself).
    virtual CString ItemText(int index) const;
    // Empties and fills the list, then selects the item of m_strName.
    void FillNameList();
    // The text of the chosen item, or the name on entry when the list is
    // empty (a kind the model does not offer).
    CString ChosenItemText() const;

    // An operand number field after a change: `field` holds the new text,
    // `copy` the text before; a number the source kind takes is shown in
    // its form with the caret kept, any other text is put back.
    void TakeSourceNumber(int editId, CString& field, const CString& copy, int kind);

    int m_nNameId;
    int m_nSymbolId;

    DECLARE_MESSAGE_MAP()
};
