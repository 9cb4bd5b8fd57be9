// Each text is limited to its field's size less the terminator, so every
// text fits back with its terminator.
#include "print/CPrintTitleDlg.h"

#include "ladder/CLadderProgram.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "print/PrintTitleFields.h"
#include "resource.h"

#include <cstring>

namespace {

// N comes from the array itself, so a longer text is cut to N - 1 bytes and the zero fill leaves
// the terminator in place. A field of 11 bytes takes at most 10 and ends in at least one zero; the
// fill also clears what a longer old text left behind.
template <size_t N>
void StoreField(char (&field)[N], const CString& text)
{
    std::memset(field, 0, N);
    std::strncpy(field, text.GetString(), N - 1);
}

struct FieldLimit {
    int id;
    int chars;
};
// These counts and the array sizes in the record have to change together: StoreField cuts a longer
// text without a message.
const FieldLimit kLimits[] = {
    {IDC_PT_TITLE, 26},      {IDC_PT_VERSION, 10}, {IDC_PT_COMPANY, 20}, {IDC_PT_DATE, 10},
    {IDC_PT_PROGRAMMER, 24}, {IDC_PT_REMARK1, 50}, {IDC_PT_REMARK2, 50}, {IDC_PT_REMARK3, 50},
};

} // namespace

CPrintTitleDlg::CPrintTitleDlg(CWnd* pParentWnd) : CDialog(IDD_PRINT_TITLE, pParentWnd)
{
}

// Call this before the dialog opens, since the first data exchange copies these members into the
// controls.
void CPrintTitleDlg::TakeRecord(const PrintTitleRecord& r)
{
    m_strTitle = TitleFieldText(r.title);
    m_strVersion = TitleFieldText(r.version);
    m_strCompany = TitleFieldText(r.company);
    m_strDate = TitleFieldText(r.date);
    m_strProgrammer = TitleFieldText(r.programmer);
    m_strRemark1 = TitleFieldText(r.remark1);
    m_strRemark2 = TitleFieldText(r.remark2);
    m_strRemark3 = TitleFieldText(r.remark3);
}

// The members hold the edited texts only after a data exchange has read the controls, so call this
// once the dialog has closed with OK.
void CPrintTitleDlg::StoreRecord(PrintTitleRecord& r) const
{
    StoreField(r.title, m_strTitle);
    StoreField(r.version, m_strVersion);
    StoreField(r.company, m_strCompany);
    StoreField(r.date, m_strDate);
    StoreField(r.programmer, m_strProgrammer);
    StoreField(r.remark1, m_strRemark1);
    StoreField(r.remark2, m_strRemark2);
    StoreField(r.remark3, m_strRemark3);
}

BOOL CPrintTitleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A control missing from the template is passed over and simply gets no limit.
    for (const FieldLimit& limit : kLimits)
        if (CEdit* edit = static_cast<CEdit*>(GetDlgItem(limit.id)))
            edit->LimitText(limit.chars);
    return TRUE;
}

void CPrintTitleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PT_TITLE, m_strTitle);
    DDX_Text(pDX, IDC_PT_VERSION, m_strVersion);
    DDX_Text(pDX, IDC_PT_COMPANY, m_strCompany);
    DDX_Text(pDX, IDC_PT_DATE, m_strDate);
    DDX_Text(pDX, IDC_PT_PROGRAMMER, m_strProgrammer);
    DDX_Text(pDX, IDC_PT_REMARK1, m_strRemark1);
    DDX_Text(pDX, IDC_PT_REMARK2, m_strRemark2);
    DDX_Text(pDX, IDC_PT_REMARK3, m_strRemark3);
}
