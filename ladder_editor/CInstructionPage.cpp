// The shared behaviour of the editor's pages: two-digit hexadecimal keying in
// the number combo, the symbol button and its tip, Enter and Esc reaching the
// host, the run lock, and the table copies dropped on a change of number.
#include "ladder_editor/CInstructionPage.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderCoilCells.h"
#include "ladder_editor/CSymbolTextDlg.h"
#include "ladder_editor/ModePictures.h"
#include "link/AppGlobals.h"
#include "platform/CDC.h"
#include "platform/CComboBox.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "resource.h"

int HexKeyValue(int key)
{
    key &= 0xFF;
    if (key >= 0x30 && key <= 0x39)
        return key - 0x30;
    if (key >= 0x60 && key <= 0x69)
        return key - 0x60;
    if (key >= 0x41 && key <= 0x46)
        return key - 0x37;
    return -1;
}

int NumberItemForKey(int key, int firstKey, BOOL secondKey, int largest)
{
    const int value = HexKeyValue(key);
    if (value < 0)
        return -1;
    int item = value - 1;
    if (secondKey) {
        const int first = HexKeyValue(firstKey);
        const int both = 16 * (first < 0 ? 0 : first) + value;
        if (both <= largest)
            item = both - 1;
    }
    if (item < 0)
        item = 0;
    // A key naming no item is ignored: the number never leaves 1..largest.
    return item < largest ? item : -1;
}

int TwoKeyListEntry(CComboBox& combo, int largest, int key, int& firstKey)
{
    if (HexKeyValue(key) < 0)
        return TWO_KEY_NOT_TAKEN;
    const BOOL second = combo.GetDroppedState();
    if (!second) {
        firstKey = key;
        if ((key & 0xFF) == '0')
            return TWO_KEY_NOT_TAKEN;  // the combo's own keyboard handling
    }
    const int item = NumberItemForKey(key, firstKey, second, largest);
    if (item >= 0)
        combo.SetCurSel(item);
    combo.ShowDropDown(!second);
    return item;
}

BOOL IsRetitlingBrand()
{
    return LoadBrandWord() == "BUX";
}

namespace {
// The simulation scans and the monitor reads every 400 ms; the live values
// are read a little more often so that none is shown late by a whole scan.
const UINT_PTR LIVE_VALUES_TIMER = 1;
const UINT LIVE_VALUES_PERIOD_MS = 300;
} // namespace

BEGIN_MESSAGE_MAP(CInstructionPage, CDialog)
    ON_CBN_SELCHANGE(IDC_ELEMENT_NUMBER, OnSelchangeNumber)
    ON_BN_CLICKED(IDC_PAGE_SYMBOL, OnSymbol)
END_MESSAGE_MAP()

CInstructionPage::CInstructionPage(UINT nIDTemplate, int kind, int largest)
    : CDialog(nIDTemplate), m_nKind(kind), m_nLargest(largest)
{
}

int CInstructionPage::Table() const
{
    return BlockTableOfKind(m_nKind);
}

BOOL CInstructionPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_ELEMENT_NUMBER));
    if (combo && combo->GetCount() != m_nLargest) {
        combo->ResetContent();
        for (int n = 1; n <= m_nLargest; ++n) {
            CString item;
            item.Format("%.2X", n);
            combo->AddString(item);
        }
    }
    CString range;
    GetDlgItemText(IDC_PAGE_RANGE, range);
    if (range.IsEmpty()) {
        range.Format("(01-%.2X)", m_nLargest);
        SetDlgItemText(IDC_PAGE_RANGE, range);
    }
    if (!m_tooltip.IsCreated())
        m_tooltip.Create(this);
    m_tooltip.Activate(TRUE);
    m_tooltip.AddTool(GetDlgItem(IDC_PAGE_SYMBOL), m_strSymbol);
    if (IsStationRunning())
        SetTimer(LIVE_VALUES_TIMER, LIVE_VALUES_PERIOD_MS);
    return TRUE;
}

void CInstructionPage::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == LIVE_VALUES_TIMER && IsStationRunning() && Record())
        ShowLiveValues();
    else
        CDialog::OnTimer(nIDEvent);
}

BYTE* CInstructionPage::Record()
{
    if (Table() < 0 || m_table.empty())
        return nullptr;
    return RecordInTable(m_table.data(), EBlockTable(Table()), m_nNumber + 1);
}

void CInstructionPage::SelectNumber(int n)
{
    if (n < 0 || n >= m_nLargest)
        return;
    m_nNumber = n;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_ELEMENT_NUMBER)))
        combo->SetCurSel(n);
    if (Record())
        ShowRecord();
    if (ModePicture() && GetDlgItem(IDC_PAGE_PICTURE))
        Invalidate();
    RunLock();
    if (IsStationRunning() && Record())
        ShowLiveValues();
    m_strSymbol = m_pProgram ? m_pProgram->GetOperandSymbol(m_nKind, n) : CString();
    UpdateData(FALSE);
}

void CInstructionPage::OnPaint()
{
    CPaintDC dc(this);
    CWnd* frame = GetDlgItem(IDC_PAGE_PICTURE);
    const int picture = Record() ? ModePicture() : 0;
    if (!frame || !picture)
        return;
    CRect target;
    frame->GetWindowRect(&target);
    ScreenToClient(&target);
    PaintModePicture(&dc, target, picture);
}

BOOL CInstructionPage::IsStationRunning() const
{
    return m_pProgram && (m_pProgram->m_bSimulating || m_pProgram->m_bMonitoring);
}

void CInstructionPage::PaintPictureGrid(const CRect& area)
{
    CPaintDC dc(this);
    CBitmap grid;
    if (!grid.LoadBitmap(IDB_CMP_GRID))
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&grid);
    dc.BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, 0, 0, SRCAND);
    memory.SelectObject(old);
}

// Only disables: which controls a stopped station enables is the page's
// own business (fields of other modes stay off).
void CInstructionPage::RunLock()
{
    if (!IsStationRunning())
        return;
    if (CWnd* combo = GetDlgItem(IDC_ELEMENT_NUMBER))
        combo->EnableWindow(FALSE);
    for (int id : LockedControls())
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
}

void CInstructionPage::RevertOnNumberChange()
{
    m_table = m_tableSaved;
}

char LetterOfItemText(const CString& text)
{
    return text.IsEmpty() || text == " " ? ' ' : text[0];
}

void CInstructionPage::SelectNumberQuietly(int n)
{
    const BOOL filling = m_bFilling;
    m_bFilling = TRUE;
    CInstructionPage::SelectNumber(n);
    m_bFilling = filling;
}

void CInstructionPage::PutBack(int id, const CString& text)
{
    const BOOL filling = m_bFilling;
    m_bFilling = TRUE;
    SetDlgItemText(id, text);
    m_bFilling = filling;
}

void CInstructionPage::StoreInputLetter(int id, BYTE* input)
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    const int index = combo->GetCurSel();
    CString item;
    if (index > 0)
        combo->GetLBText(index, item);
    if (LetterOfItemText(item) == ' ') {
        input[0] = 'L';
        input[1] = 'o';
    } else {
        input[0] = BYTE(item[0]);
        input[1] = 1;
    }
}

void CInstructionPage::OnSelchangeNumber()
{
    UpdateData(TRUE);
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_ELEMENT_NUMBER));
    const int selected = combo ? combo->GetCurSel() : -1;
    if (selected < 0 || selected >= m_nLargest)
        return;
    if (Table() >= 0)
        RevertOnNumberChange();
    // Re-choosing the shown number shows it again, so the controls and the
    // restored table agree.
    SelectNumber(selected);
}

void CInstructionPage::OnSymbol()
{
    CSymbolTextDlg dlg;
    dlg.m_strText = m_strSymbol;
    if (dlg.DoModal() == IDOK)
        m_strSymbol = dlg.m_strText;
    m_tooltip.UpdateTipText(m_strSymbol, GetDlgItem(IDC_PAGE_SYMBOL));
}

CWnd* CInstructionPage::Host() const
{
    CWnd* tab = GetParent();
    return tab ? tab->GetParent() : nullptr;
}

void CInstructionPage::OnCancel()
{
    if (CWnd* host = Host())
        host->SendMessage(WM_CLOSE);
}

BOOL CInstructionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(DWORD(wParam)) == IDOK) {
        if (CWnd* host = Host())
            host->SendMessage(WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CInstructionPage::PreTranslateMessage(MSG* pMsg)
{
    m_tooltip.UpdateTipText(m_strSymbol, GetDlgItem(IDC_PAGE_SYMBOL));
    // Enter in any control of the page confirms the whole editor, once;
    // Escape cancels it. The page, a child window, would keep them.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        if (pMsg->wParam == VK_RETURN)
            SendMessage(WM_COMMAND, IDOK, 0);
        else
            OnCancel();
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == GetDlgItem(IDC_ELEMENT_NUMBER)
        && NumberKeyEntry(int(pMsg->wParam)))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CInstructionPage::NumberKeyEntry(int key)
{
    return ListKeyEntry(IDC_ELEMENT_NUMBER, m_nLargest, key);
}

// A key is a second key only while the list its first key dropped down is
// still open: closing it (focus gone, a mouse choice) starts afresh.
BOOL CInstructionPage::ListKeyEntry(int comboId, int largest, int key)
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(comboId));
    const int item = TwoKeyListEntry(*combo, largest, key, m_nFirstKey);
    if (item == TWO_KEY_NOT_TAKEN)
        return FALSE;
    if (item >= 0)
        SendMessage(WM_COMMAND, MAKELONG(comboId, CBN_SELCHANGE), 0);
    return TRUE;
}
