// The AS and MD pages read and write their record through the record codec
// and the shared operand rows; while the station runs they show the block's
// result and its operands' values in place of the settings.
#include "ladder_editor/CArithPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/OperandKind.h"
#include "resource.h"

namespace {

const OperandRow kRows[3] = {
    {IDC_ARITH_SOURCE1, IDC_ARITH_VALUE1, IDC_ARITH_NUMBER1, ARITH_V1},
    {IDC_ARITH_SOURCE2, IDC_ARITH_VALUE2, IDC_ARITH_NUMBER2, ARITH_V2},
    {IDC_ARITH_SOURCE3, IDC_ARITH_VALUE3, IDC_ARITH_NUMBER3, ARITH_V3},
};

} // namespace

CArithPage::CArithPage(UINT nIDTemplate, int kind, int constantOnN)
    : CInstructionPage(nIDTemplate, kind, SIM_ARITH_COUNT), m_rows(*this, kRows, 3, constantOnN)
{
}

void CArithPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    m_rows.Bind(pDX);
}

BOOL CArithPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    const BOOL series3 = m_pProgram && m_pProgram->IsSeries3();
    m_rows.Init(series3);
    m_rows.SetErrorCoil(IDC_ARITH_ERROR_KIND, IDC_ARITH_ERROR_NUMBER, ARITH_ERROR_COIL);
    // M and N error coils reach 7F on HX5 stations, 3F on HX4 ones.
    m_rows.SetErrorCoilLimit(series3 ? 0x7F : 0x3F);
    return TRUE;
}

std::vector<int> CArithPage::LockedControls() const
{
    std::vector<int> ids;
    m_rows.AppendControls(ids);
    return ids;
}

void CArithPage::ShowRecord()
{
    m_rows.Show(Record());
    m_rows.SetText(IDC_ARITH_CURRENT, "");
    if (IsStationRunning())
        ShowLiveValues();
}

void CArithPage::ShowLiveValues()
{
    const SimArithState& live = LiveValues();
    const int values[4] = {live.output, live.a, live.b, live.c};
    const int ids[4] = {IDC_ARITH_CURRENT, IDC_ARITH_VALUE1, IDC_ARITH_VALUE2, IDC_ARITH_VALUE3};
    for (int i = 0; i < 4; ++i) {
        CString text;
        text.Format("%.5d", values[i]);
        m_rows.SetText(ids[i], text);
    }
}

BOOL CArithPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    BOOL reshow = FALSE;
    if (!Record() || !m_rows.Route(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)), Record(), reshow))
        return CInstructionPage::OnCommand(wParam, lParam);
    if (reshow)
        SelectNumber(m_nNumber);
    return TRUE;
}

// The operand-type combos post their new source and their popups' choices.
LRESULT CArithPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message > WM_USER && Record() && m_rows.OnPageMessage(message, Record())) {
        SelectNumber(m_nNumber);
        return 0;
    }
    return CInstructionPage::WindowProc(message, wParam, lParam);
}

CASPage::CASPage() : CArithPage(IDD_AS_PAGE, OPKIND_AS, 0)
{
}

const SimArithState& CASPage::LiveValues() const
{
    return m_pProgram->m_SimAddSub[m_nNumber];
}

// A fresh MD operand is 1, so a new block multiplies and divides by one.
CMDPage::CMDPage() : CArithPage(IDD_MD_PAGE, OPKIND_MD, 1)
{
}

const SimArithState& CMDPage::LiveValues() const
{
    return m_pProgram->m_SimMulDiv[m_nNumber];
}
