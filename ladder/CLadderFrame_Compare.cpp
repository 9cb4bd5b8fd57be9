// The ladder frame's Compare: the controller's program is read into a
// scratch station of the same model and layout, never into the station
// itself, compared line by line, and the differences listed in the
// modeless compare window; a click there marks the place in the view.
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderFrame_Common.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "ladder/LadderCompare.h"
#include "ladder/image/LadderUpload.h"
#include "link/CCompareDlg.h"
#include "link/RelayExchangeHost.h"
#include "platform/Shell.h"
#include "platform/CWinApp.h"
#include "resource.h"

#include <cstring>
#include <memory>

namespace {

// Reply byte of the settings block read ("SRM"): the controller's layout.
const int SRM_LAYOUT = 11;
// Height of a ladder row in the view, in pixels.
const int ROW_HEIGHT = 62;

// The compare window's hold on the ladder view on screen.
class CLadderCompareView : public CCompareView {
public:
    explicit CLadderCompareView(CLADView* view) : m_view(view) {}

    void ClearCellMarks() override { std::memset(m_view->m_cellSel, 0, sizeof m_view->m_cellSel); }
    void MarkCell(int row, int gridColumn) override
    {
        if (row >= 0 && row < LADDER_MAX_ROWS && gridColumn >= 0 && gridColumn < LADDER_SEL_COLUMNS)
            m_view->m_cellSel[gridColumn][row] = 1;
    }
    void EnsureRowVisible(int row) override
    {
        const CPoint at = m_view->GetScrollPosition();
        m_view->ScrollToPosition(CPoint(at.x, row * ROW_HEIGHT));
    }
    void Repaint() override { m_view->Invalidate(); }

private:
    CLADView* m_view;
};

// A station of the same model, layout and connection as `p`, to read the
// controller's program into.
std::unique_ptr<CLadderProgram> ScratchStation(const CLadderProgram& p)
{
    auto scratch = std::make_unique<CLadderProgram>();
    scratch->m_nKind = STATION_LADDER;
    scratch->m_nSeries = p.m_nSeries;
    scratch->m_nModel = p.m_nModel;
    scratch->m_nModelCode = p.m_nModelCode;
    scratch->m_fFirmwareVersion = p.m_fFirmwareVersion;
    scratch->m_strRelayBrand = p.m_strRelayBrand;
    scratch->m_bFiveContact = p.m_bFiveContact;
    scratch->ApplyLayoutLimits();
    scratch->m_serial = p.m_serial;
    scratch->m_bLinked = p.m_bLinked;
    scratch->m_bTcpIp = p.m_bTcpIp;
    scratch->m_nStationId = p.m_nStationId;
    scratch->m_nPassword = p.m_nPassword;
    return scratch;
}

} // namespace

void CLadderFrame::OnCompare()
{
    TakeActiveProgram();
    if (!m_pProgram || !m_pProgram->m_bLinked)
        return;
    CLadderProgram& p = *m_pProgram;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    BYTE settings[RELAY_BUFFER_SIZE];
    if (!ReadLadderModeSettings(settings) || !ReadModel() || !SettlePassword() || !ReadVersionIfNeeded())
        return;
    Link().BuildSRM(frame);
    if (Exchange(frame, CMD_SRM) && m_reply[SRM_LAYOUT] - '0' != (p.m_bFiveContact ? 1 : 0)) {
        AfxMessageBox(IDS_RELAY_EDIT_MODE);
        return;
    }
    std::deque<LadderDifference> diffs;
    if (!ReadRelayProgramAndCompare(p, diffs))
        return;
    ShowCompareResult(diffs);
}

// The upload's reads into a scratch station; FALSE when one failed (the
// link layer has then given up the link, which the station is told).
BOOL CLadderFrame::ReadRelayProgramAndCompare(CLadderProgram& p, std::deque<LadderDifference>& diffs)
{
    KillTimer(TIMER_LINK_WATCH);
    std::unique_ptr<CLadderProgram> relay = ScratchStation(p);
    ShowTransferProgress();
    CFrameProgress progress(p.m_pProgress);
    const BOOL read = ReadLadderImage(*relay, Link(), &progress);
    HideTransferProgress();
    // A link given up during the read is the station's: the link watch
    // tells it.
    if (!relay->m_bLinked)
        p.m_bLinked = 0;
    // The scratch shares the station's connection: gone, it must not close it.
    relay->m_bLinked = 0;
    SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    if (!read)
        return FALSE;
    diffs = CompareLadderPrograms(p, *relay);
    return TRUE;
}

void CLadderFrame::ShowCompareResult(const std::deque<LadderDifference>& diffs)
{
    RepaintView();
    if (!m_pCompareDlg) {
        m_pCompareDlg = std::make_shared<CCompareDlg>();
        m_pCompareDlg->m_activeView = [this]() -> CCompareView* {
            CLADView* view = GetLadderView();
            m_compareView = view ? std::make_shared<CLadderCompareView>(view) : nullptr;
            return m_compareView.get();
        };
    }
    CCompareDlg& dlg = *m_pCompareDlg;
    if (!dlg.IsWindow() && !dlg.Create(IDD_COMPARE, this))
        return;
    dlg.CenterWindow(AfxGetMainWnd());
    dlg.m_diffs.clear();
    for (const LadderDifference& d : diffs)
        dlg.m_diffs.push_back({ d.row, d.column, d.kind });
    dlg.ShowWindow(SW_SHOWNORMAL);
    dlg.OnInitDialog();
}
