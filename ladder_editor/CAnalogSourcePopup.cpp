// The analog source popups, windows of their own with their own background,
// so that they show whole beside the combo even at the page's edge. Each
// choice (an option or an entry) is posted to the page, which writes the
// operand cell from the popup's fields; the popup itself writes nothing.
#include "ladder_editor/CAnalogSourcePopup.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDC.h"
#include "resource.h"

#include <algorithm>

namespace {

const int kOptionIds[3] = {IDC_ANALOG_OPTION1, IDC_ANALOG_OPTION2, IDC_ANALOG_OPTION3};

std::vector<CString> Numbered(const char* format, int first, int count)
{
    std::vector<CString> texts;
    for (int i = 0; i < count; ++i) {
        CString text;
        text.Format(format, first + i);
        texts.push_back(text);
    }
    return texts;
}

} // namespace

BEGIN_MESSAGE_MAP(CAnalogSourcePopup, CDialog)
    ON_BN_CLICKED(IDC_ANALOG_OPTION1, OnOption1)
    ON_BN_CLICKED(IDC_ANALOG_OPTION2, OnOption2)
    ON_BN_CLICKED(IDC_ANALOG_OPTION3, OnOption3)
    ON_CBN_SELCHANGE(IDC_ANALOG_LIST, OnSelchangeList)
END_MESSAGE_MAP()

CAnalogSourcePopup::CAnalogSourcePopup(UINT nIDTemplate, int ordinal) : CDialog(nIDTemplate), m_nOrdinal(ordinal)
{
}

BOOL CAnalogSourcePopup::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowOptions();
    return TRUE;
}

void CAnalogSourcePopup::ShowAt(CWnd* page, CPoint at)
{
    m_pPage = page;
    if (!IsWindow() && !Create(m_nIDTemplate, page))
        return;
    m_nIndex = 0;
    ShowOptions();
    CRect rect, work;
    GetWindowRect(&rect);
    GetWorkArea(&work);
    const int x = std::max(work.left, std::min(at.x, work.right - rect.Width()));
    const int y = std::max(work.top, std::min(at.y, work.bottom - rect.Height()));
    MoveWindow(x, y, rect.Width(), rect.Height());
    // The combo keeps the focus until the user turns to the popup.
    ShowWindow(SW_SHOWNA);
    m_bShown = 1;
}

void CAnalogSourcePopup::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.Draw3dRect(rect, RGB(255, 255, 255), RGB(64, 64, 64));
}

void CAnalogSourcePopup::Hide()
{
    if (IsWindow())
        ShowWindow(SW_HIDE);
    m_bShown = 0;
}

BOOL CAnalogSourcePopup::OwnsWindow(const CWnd* wnd) const
{
    return wnd && IsWindow() && (wnd == this || IsChild(wnd));
}

void CAnalogSourcePopup::ShowOptions()
{
    const std::vector<CString> texts = OptionTexts();
    for (int i = 0; i < 3; ++i) {
        CWnd* radio = GetDlgItem(kOptionIds[i]);
        const BOOL offered = i < int(texts.size()) && !texts[i].IsEmpty();
        radio->SetWindowText(offered ? texts[i] : CString());
        radio->ShowWindow(offered ? SW_SHOW : SW_HIDE);
        CheckDlgButton(kOptionIds[i], Option() == i + 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    FillList();
}

void CAnalogSourcePopup::FillList()
{
    CComboBox* list = static_cast<CComboBox*>(GetDlgItem(IDC_ANALOG_LIST));
    list->ResetContent();
    for (const CString& text : ListTexts(Option()))
        list->AddString(text);
    if (m_nIndex >= list->GetCount())
        m_nIndex = 0;
    list->SetCurSel(m_nIndex);
    SetDlgItemText(IDC_ANALOG_LABEL, LabelText(Option(), m_nIndex));
}

void CAnalogSourcePopup::ChooseOption(int option)
{
    SetOption(option);
    m_nIndex = 0;
    ShowOptions();
    NotifyPage();
}

void CAnalogSourcePopup::OnSelchangeList()
{
    const CComboBox* list = static_cast<const CComboBox*>(GetDlgItem(IDC_ANALOG_LIST));
    m_nIndex = list->GetCurSel() < 0 ? 0 : list->GetCurSel();
    SetDlgItemText(IDC_ANALOG_LABEL, LabelText(Option(), m_nIndex));
    NotifyPage();
}

void CAnalogSourcePopup::NotifyPage()
{
    if (m_pPage && m_pPage->IsWindow())
        m_pPage->PostMessage(PopupResultMessage(m_nOrdinal));
}

CAIModeDlg::CAIModeDlg(int ordinal) : CAnalogSourcePopup(IDD_AI_MODE, ordinal)
{
}

std::vector<CString> CAIModeDlg::OptionTexts() const
{
    return {"10bit", "12bit(0~4095)", "A5-A8 Current(0~2000)"};
}

// The 12-bit values of A01-A08 and the current values of A05-A08 are kept in
// data registers E8-EF and E4-E7.
std::vector<CString> CAIModeDlg::ListTexts(int option) const
{
    switch (option) {
    case READING_12BIT: return Numbered("%.2X", 0xE8, 8);
    case READING_CURRENT: return Numbered("%.2X", 0xE4, 4);
    default: return Numbered("A%.2X", 1, 8);
    }
}

CString CAIModeDlg::LabelText(int option, int index) const
{
    CString text;
    if (option == READING_12BIT || option == READING_CURRENT)
        text.Format("--DR%.2X", (option == READING_12BIT ? 0xE8 : 0xE4) + index);
    else
        text.Format("--A%.2X", index + 1);
    return text;
}

CATAQModeDlg::CATAQModeDlg(int ordinal) : CAnalogSourcePopup(IDD_ATAQ_MODE, ordinal)
{
}

std::vector<CString> CATAQModeDlg::OptionTexts() const
{
    if (m_nKind == KIND_AQ)
        return {"10 bit", "12 bit(0~4095)"};
    return {"C(-1000~6000)", "F(-1480~11120)"};
}

// The Fahrenheit temperatures are kept in data registers CA-CD, the 12-bit
// analog outputs in D4-D7.
std::vector<CString> CATAQModeDlg::ListTexts(int option) const
{
    const BOOL aq = m_nKind == KIND_AQ;
    if (option == 2)
        return Numbered("%.2X", aq ? 0xD4 : 0xCA, 4);
    return Numbered(aq ? "AQ%.2X" : "AT%.2X", 1, 4);
}

CString CATAQModeDlg::LabelText(int option, int index) const
{
    const BOOL aq = m_nKind == KIND_AQ;
    CString text;
    if (option == 2)
        text.Format("--DR%.2X", (aq ? 0xD4 : 0xCA) + index);
    else
        text.Format(aq ? "--AQ%.2X" : "--AT%.2X", index + 1);
    return text;
}
