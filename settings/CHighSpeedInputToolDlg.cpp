// The high-speed input tool: values 0..1000 (the framework's range prompt
// refuses others) written into the program of the current station, where
// the simulation takes them as the count one edge of each input adds.
#include "settings/CHighSpeedInputToolDlg.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "ladder/CLadderProgram.h"
#include "link/CStationDocument.h"
#include "link/RelayExchangeHost.h"
#include "platform/CDataExchange.h"
#include "resource.h"
#include "settings/StationToolWindows.h"

namespace {

const int HS_VALUE_MAX = 1000;

} // namespace

BEGIN_MESSAGE_MAP(CHighSpeedInputToolDlg, CDialog)
    ON_BN_CLICKED(IDC_HS_SET, OnSet)
END_MESSAGE_MAP()

CHighSpeedInputToolDlg::CHighSpeedInputToolDlg(CWnd* pParentWnd)
    : CDialog(IDD_HIGH_SPEED_INPUT_TOOL, pParentWnd)
{
}

void CHighSpeedInputToolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HS_VALUE1, m_hsValue1);
    DDV_MinMaxInt(pDX, m_hsValue1, 0, HS_VALUE_MAX);
    DDX_Text(pDX, IDC_HS_VALUE2, m_hsValue2);
    DDV_MinMaxInt(pDX, m_hsValue2, 0, HS_VALUE_MAX);
}

// The range prompt refuses a value outside 0..1000, which then keeps its
// previous value; the values in range are applied.
void CHighSpeedInputToolDlg::OnSet()
{
    const int previous1 = m_hsValue1;
    const int previous2 = m_hsValue2;
    if (!UpdateData(TRUE)) {
        if (m_hsValue1 < 0 || m_hsValue1 > HS_VALUE_MAX)
            m_hsValue1 = previous1;
        if (m_hsValue2 < 0 || m_hsValue2 > HS_VALUE_MAX)
            m_hsValue2 = previous2;
    }
    CStationDocument* doc = m_station.Document();
    CProgramBase* program = doc ? doc->GetCurrentProgram() : nullptr;
    if (!program)
        return;
    program->m_SimValues[SIMVAL_HS_INPUT1] = m_hsValue1;
    program->m_SimValues[SIMVAL_HS_INPUT2] = m_hsValue2;
    if (doc->GetCurrentStationKind() == STATION_LADDER) {
        CLadderProgram* ladder = doc->GetCurrentLadProgram();
        ladder->m_HighSpeedPulseCount[1] = m_hsValue1;
        ladder->m_HighSpeedPulseCount[2] = m_hsValue2;
    } else if (CFBDProgram* fbd = doc->GetCurrentFbdProgram()) {
        SetFbdFrequencies(*fbd);
    }
}

// HS-I01 takes the first value, every other high-speed input block the
// second.
void CHighSpeedInputToolDlg::SetFbdFrequencies(CFBDProgram& program)
{
    program.m_nHsSetValue[1] = m_hsValue1;
    program.m_nHsSetValue[2] = m_hsValue2;
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i) {
        CItemBase& block = *program.m_ItemList.GetAt(i);
        if (KindHasFlag(block, KIND_HIGH_SPEED))
            program.SetHsInputValue(block, block.m_strName.Right(1) == "1" ? m_hsValue1 : m_hsValue2);
    }
}
