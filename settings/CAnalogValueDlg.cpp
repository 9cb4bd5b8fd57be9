// The high-speed value popup. The block's name ends in the input's number
// (01 or 02); any other number names no entry of the table, so only the
// block takes the value then.
#include "settings/CAnalogValueDlg.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>

CAnalogValueDlg::CAnalogValueDlg(CWnd* pParentWnd) : CDialog(IDD_HS_VALUE, pParentWnd)
{
}

void CAnalogValueDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HSV_EDIT, m_edit);
    DDX_Control(pDX, IDC_HSV_SPIN, m_spin);
    DDX_Control(pDX, IDC_HSV_SLIDER, m_slider);
}

void CAnalogValueDlg::SetupRange()
{
    m_edit.SetMask("####");
    SetDlgItemText(IDC_HSV_MAX, "1000");
    m_slider.SetRange(0, HS_VALUE_MAX, FALSE);
    m_spin.SetRange32(0, HS_VALUE_MAX);
    m_position = int(m_value);
    Refresh();
}

void CAnalogValueDlg::Refresh()
{
    m_slider.SetPos(m_position);
    m_spin.SetPos32(m_position);
    m_value = float(m_position);
    CString text;
    text.Format("%d", m_position);
    m_bRefreshing = TRUE;
    m_edit.SetText(text);
    m_bRefreshing = FALSE;
    m_edit.SetSel(0, -1);
}

void CAnalogValueDlg::WriteBack()
{
    if (!m_program || m_elemIndex < 0 || m_elemIndex >= m_program->m_ItemList.GetCount())
        return;
    CItemBase* block = m_program->m_ItemList.GetAt(m_elemIndex);
    if (KindHasFlag(*block, KIND_HIGH_SPEED))
        m_program->SetHsInputValue(*block, int(m_value));
}

// Page steps move by 100 Hz; a move of the thumb (the toolkit reports each
// as the new position) takes the slider's position.
void CAnalogValueDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (CSliderCtrl::FromScrollBar(pScrollBar) != &m_slider)
        return;
    if (nSBCode == SB_PAGELEFT)
        m_position = std::max(0, m_position - HS_VALUE_PAGE);
    else if (nSBCode == SB_PAGERIGHT)
        m_position = std::min(HS_VALUE_MAX, m_position + HS_VALUE_PAGE);
    else if (nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION)
        m_position = std::clamp(int(nPos), 0, HS_VALUE_MAX);
    else
        return;
    Refresh();
    WriteBack();
}

BOOL CAnalogValueDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = int(LOWORD(DWORD(wParam)));
    const int code = int(HIWORD(DWORD(wParam)));
    if (id == IDC_HSV_SPIN && code == UDN_DELTAPOS) {
        m_position = std::clamp(m_spin.GetPos32(), 0, HS_VALUE_MAX);
        Refresh();
        WriteBack();
        return TRUE;
    }
    if (id == IDC_HSV_EDIT && code == EN_CHANGE) {
        if (!m_bRefreshing)
            OnChangeValue();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// A value above 1000 is cut to its first three digits (1500 becomes 150).
void CAnalogValueDlg::OnChangeValue()
{
    CString text = m_edit.GetText();
    m_value = float(std::atof(text));
    if (m_value > HS_VALUE_MAX) {
        text = text.Left(3);
        m_bRefreshing = TRUE;
        m_edit.SetText(text);
        m_bRefreshing = FALSE;
        m_value = float(std::atof(text));
    }
    m_position = int(m_value);
    m_slider.SetPos(m_position);
    m_spin.SetPos32(m_position);
    WriteBack();
}
