// The PID page: its six cells go through the shared parameter rows; the
// error coil is a kind (none, M, N) and a number checked by the series.
#include "ladder_editor/OperandNumberEntry.h"
#include "ladder_editor/CPIDPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderBoxes.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Record offsets (after the number byte): six cells, the error coil.
const int PI_CELLS = 2;
const int PI_ERROR_COIL = 20;

const ParamRow kRows[6] = {
    {IDC_PI_SOURCE0, IDC_PI_CONSTANT0, IDC_PI_NUMBER0, PI_CELLS, -32768, 32767},
    {IDC_PI_SOURCE1, IDC_PI_CONSTANT1, IDC_PI_NUMBER1, PI_CELLS + 3, -32768, 32767},
    {IDC_PI_SOURCE2, IDC_PI_CONSTANT2, IDC_PI_NUMBER2, PI_CELLS + 6, 1, 32767},
    {IDC_PI_SOURCE3, IDC_PI_CONSTANT3, IDC_PI_NUMBER3, PI_CELLS + 9, 1, 32767},
    {IDC_PI_SOURCE4, IDC_PI_CONSTANT4, IDC_PI_NUMBER4, PI_CELLS + 12, 1, 32767},
    {IDC_PI_SOURCE5, IDC_PI_CONSTANT5, IDC_PI_NUMBER5, PI_CELLS + 15, 1, 32767},
};

} // namespace

CPIDPage::CPIDPage() : CInstructionPage(IDD_PI_PAGE, OPKIND_PI, 0x0F), m_rows(*this, kRows, 6)
{
}

BOOL CPIDPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    m_rows.FillSources(m_pProgram && m_pProgram->IsSeries3());
    auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_PI_ERROR_KIND));
    kinds->ResetContent();
    for (const char* item : {"NOP", "M", "N"})
        kinds->AddString(item);
    return TRUE;
}

std::vector<int> CPIDPage::LockedControls() const
{
    std::vector<int> ids = {IDC_PI_ERROR_KIND, IDC_PI_ERROR_NUMBER};
    m_rows.AppendControls(ids);
    return ids;
}

// The block's output and the six parameters it runs with (target, measured
// value, sampling time, gain, integral and derivative time), signed, with a
// blank before a positive value so that the columns line up.
void CPIDPage::ShowLiveValues()
{
    const SimPidState& live = m_pProgram->m_SimPid[m_nNumber];
    const int values[7] = {live.output, live.sv, live.pv, live.ts, live.kp, live.ti, live.td};
    const int ids[7] = {IDC_MX_CURRENT, IDC_MX_LIVE0, IDC_MX_LIVE1, IDC_MX_LIVE2, IDC_MX_LIVE3, IDC_PI_LIVE4, IDC_PI_LIVE5};
    m_bFilling = TRUE;
    for (int i = 0; i < 7; ++i)
        SetDlgItemText(ids[i], BlankFive(BoxFormat("%.5d", values[i])));
    m_bFilling = FALSE;
}

void CPIDPage::ShowRecord()
{
    const BYTE* r = Record();
    m_rows.Show(r);
    m_bFilling = TRUE;
    const int kind = r[PI_ERROR_COIL] <= 2 ? r[PI_ERROR_COIL] : 0;
    static_cast<CComboBox*>(GetDlgItem(IDC_PI_ERROR_KIND))->SetCurSel(kind);
    CString number;
    if (kind)
        number.Format("%.2X", r[PI_ERROR_COIL + 1]);
    SetDlgItemText(IDC_PI_ERROR_NUMBER, number);
    GetDlgItem(IDC_PI_ERROR_NUMBER)->EnableWindow(kind != 0);
    m_bFilling = FALSE;
}

BOOL CPIDPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    if (Record() && m_rows.Route(id, code, Record())) {
        if (code == CBN_SELCHANGE)
            SelectNumber(m_nNumber);
    } else if (code == CBN_SELCHANGE && id == IDC_PI_ERROR_KIND) {
        OnSelchangeErrorCoil();
    } else if (code == EN_CHANGE && id == IDC_PI_ERROR_NUMBER) {
        OnChangeErrorCoilNumber();
    } else {
        return CInstructionPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

void CPIDPage::OnSelchangeErrorCoil()
{
    BYTE* r = Record();
    const int kind = static_cast<CComboBox*>(GetDlgItem(IDC_PI_ERROR_KIND))->GetCurSel();
    if (kind < 0 || kind == r[PI_ERROR_COIL])
        return;
    r[PI_ERROR_COIL] = BYTE(kind);
    r[PI_ERROR_COIL + 1] = kind ? 1 : 0;
    SelectNumber(m_nNumber);
}

void CPIDPage::OnChangeErrorCoilNumber()
{
    BYTE* r = Record();
    if (m_bFilling || r[PI_ERROR_COIL] == 0)
        return;
    const int limit = m_pProgram && m_pProgram->IsSeries3() ? 0x7F : 0x3F;
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(*this, IDC_PI_ERROR_NUMBER, limit, FALSE);
    m_bFilling = FALSE;
    if (!typed.accepted) {
        CString shown;
        shown.Format("%.2X", r[PI_ERROR_COIL + 1]);
        PutBack(IDC_PI_ERROR_NUMBER, shown);
        return;
    }
    r[PI_ERROR_COIL + 1] = BYTE(typed.value);
}
