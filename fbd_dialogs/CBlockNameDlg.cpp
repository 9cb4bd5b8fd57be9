// The name list of the block dialogs: free names in table order plus the
// element's own, selected on entry; OK takes the chosen item's text.
#include "fbd_dialogs/CBlockNameDlg.h"

#include "fbd_dialogs/SourceNumber.h"
#include "link/CBlockNameTable.h"
#include "platform/CEdit.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>

// Offers the free names of a block kind in a combo box and hands the choice back as m_strName. On
// entry the controls are set up first, then the derived dialog prepares its own, then the list is
// filled, and then the selection handler runs once. m_nSel is a position in that list, not an
// index into the name table, so the chosen text is read from the combo box.
int KindCapacity(const CBlockKindEntry* kind)
{
    return kind ? int(std::min(kind->m_used.size(), kind->m_names.size())) : 0;
}

int FindKindNameIndex(const CBlockKindEntry* kind, const CString& name)
{
    const int capacity = KindCapacity(kind);
    for (int i = 0; i < capacity; ++i)
        if (kind->m_names[size_t(i)] == name)
            return i;
    return -1;
}

BEGIN_MESSAGE_MAP(CBlockNameDlg, CBlockDlg)
    ON_CBN_SELCHANGE(IDC_FBD_NAME, OnSelchangeName)
END_MESSAGE_MAP()

CBlockNameDlg::CBlockNameDlg(UINT templateId, int nameId, int symbolId, CWnd* pParentWnd)
    : CBlockDlg(templateId, pParentWnd), m_nNameId(nameId), m_nSymbolId(symbolId)
{
}

void CBlockNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, m_nNameId, m_cbName);
    DDX_Text(pDX, m_nSymbolId, m_strSymbol);
}

BOOL CBlockNameDlg::OnInitDialog()
{
    InitControls();
    m_cbName.EnableWindow(m_bNameEnabled);
    InitOwnControls();
    FillNameList();
    // Setting the selection from code sends no CBN_SELCHANGE, so the handler is called by hand to
    // run AfterSelchange for the first selection.
    OnSelchangeName();
    return TRUE;
}

CString CBlockNameDlg::ItemText(int index) const
{
    return m_pKind->m_names[size_t(index)];
}

void CBlockNameDlg::FillNameList()
{
    m_cbName.ResetContent();
    const int capacity = KindCapacity(m_pKind);
    for (int i = 0; i < capacity; ++i) {
        const BOOL own = m_pKind->m_names[size_t(i)] == m_strName;
        // Skipping names in use makes list positions and table indexes differ: with only table
        // index 1 taken by another element, table index 2 becomes item 1.
        if (m_pKind->m_used[size_t(i)] == 0 || own)
            m_cbName.AddString(ItemText(i));
    }
    const int own = FindNameIndex(m_strName);
    const int found = own >= 0 ? m_cbName.FindStringExact(-1, ItemText(own)) : -1;
    if (found >= 0)
        m_nSel = found;
    m_cbName.SetCurSel(m_nSel);
}

void CBlockNameDlg::OnSelchangeName()
{
    // Reads the symbol typed so far, which ShowFields would otherwise overwrite with the old text.
    UpdateData(TRUE);
    m_nSel = m_cbName.GetCurSel() < 0 ? 0 : m_cbName.GetCurSel();
    AfterSelchange();
    ShowFields();
}


CString CBlockNameDlg::ChosenItemText() const
{
    if (m_nSel < 0 || m_nSel >= m_cbName.GetCount())
        return CString();
    CString text;
    m_cbName.GetLBText(m_nSel, text);
    return text;
}

void CBlockNameDlg::OnOK()
{
    // With nothing to choose from the element keeps the name it has.
    if (m_cbName.GetCount() > 0)
        m_strName = ChosenItemText();
    if (!ReadOwnFields())
        return;
    CDialog::OnOK();
}

void CBlockNameDlg::TakeSourceNumber(int editId, CString& field, const CString& copy, int kind)
{
    CEdit* edit = static_cast<CEdit*>(GetDlgItem(editId));
    int start = 0, end = 0;
    edit->GetSel(start, end);
    CString shown;
    const BOOL ok = ValidateSourceNumber(field, kind, shown);
    // Rewriting the edit loses the caret, hence the selection saved above; it is restored only
    // when the new number stands.
    field = ok ? shown : copy;
    ShowFields();
    if (ok)
        edit->SetSel(start, end);
}
