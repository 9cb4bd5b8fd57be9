// The PID page: its six cells and its error coil go through the shared
// operand rows; target and measured value take signed constants, the other
// four positive ones typed in masked edits.
#include "ladder_editor/CPIDPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderBoxes.h"
#include "link/OperandKind.h"
#include "resource.h"

namespace {

// Record offsets (after the number byte): six cells, the error coil.
const int PI_CELLS = 2;
const int PI_ERROR_COIL = 20;
// The rows from the sampling time on hold positive constants only.
const int PI_FIRST_POSITIVE = 2;

const OperandRow kRows[6] = {
    {IDC_PI_SOURCE0, IDC_PI_CONSTANT0, IDC_PI_NUMBER0, PI_CELLS},
    {IDC_PI_SOURCE1, IDC_PI_CONSTANT1, IDC_PI_NUMBER1, PI_CELLS + 3},
    {IDC_PI_SOURCE2, IDC_PI_CONSTANT2, IDC_PI_NUMBER2, PI_CELLS + 6},
    {IDC_PI_SOURCE3, IDC_PI_CONSTANT3, IDC_PI_NUMBER3, PI_CELLS + 9},
    {IDC_PI_SOURCE4, IDC_PI_CONSTANT4, IDC_PI_NUMBER4, PI_CELLS + 12},
    {IDC_PI_SOURCE5, IDC_PI_CONSTANT5, IDC_PI_NUMBER5, PI_CELLS + 15},
};

} // namespace

CPIDPage::CPIDPage() : CInstructionPage(IDD_PI_PAGE, OPKIND_PI, 0x0F), m_rows(*this, kRows, 6, 0)
{
    m_rows.SetOverlaid(TRUE);
    m_rows.SetMaskedFrom(PI_FIRST_POSITIVE);
    for (int row = PI_FIRST_POSITIVE; row < 6; ++row)
        m_rows.SetRange(row, 1, 32767);
}

void CPIDPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    m_rows.Bind(pDX);
}

BOOL CPIDPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    const BOOL series3 = m_pProgram && m_pProgram->IsSeries3();
    m_rows.Init(series3);
    m_rows.SetErrorCoil(IDC_PI_ERROR_KIND, IDC_PI_ERROR_NUMBER, PI_ERROR_COIL);
    m_rows.SetErrorCoilLimit(series3 ? 0x7F : 0x3F);
    return TRUE;
}

std::vector<int> CPIDPage::LockedControls() const
{
    std::vector<int> ids;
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
    for (int i = 0; i < 7; ++i)
        m_rows.SetText(ids[i], BlankFive(BoxFormat("%.5d", values[i])));
}

void CPIDPage::ShowRecord()
{
    m_rows.Show(Record());
}

BOOL CPIDPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    BOOL reshow = FALSE;
    if (!Record() || !m_rows.Route(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)), Record(), reshow))
        return CInstructionPage::OnCommand(wParam, lParam);
    if (reshow)
        SelectNumber(m_nNumber);
    return TRUE;
}

// The operand-type combos post their new source and their popups' choices.
LRESULT CPIDPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message > WM_USER && Record() && m_rows.OnPageMessage(message, Record())) {
        SelectNumber(m_nNumber);
        return 0;
    }
    return CInstructionPage::WindowProc(message, wParam, lParam);
}
