// The station frames' password windows.
#include "link/CStationPasswordWindows.h"

#include "controls/CErrorDlg.h"
#include "link/CModulePasswordDlg.h"
#include "link/CPasswordChangeDlg.h"
#include "link/CPasswordEntryDlg.h"
#include "link/CPasswordSetDlg.h"
#include "link/CStationDocument.h"
#include "link/StationExchange.h"
#include "link/StationTimers.h"
#include "platform/CFrameWnd.h"
#include "resource.h"

namespace {

// Reply byte of "PA": '1' refused.
const int PA_REFUSED = 7;

// Centred across the frame, a little above the middle.
void PlaceOverFrame(CWnd& frame, CPasswordWindow& window)
{
    // GetWindowRect gives screen coordinates for both windows. A frame at left 100 and 800 wide
    // with a window 300 wide gives x = 100 + 400 - 150 = 350.
    CRect outer, own;
    frame.GetWindowRect(&outer);
    window.GetWindowRect(&own);
    const int x = outer.left + outer.Width() / 2 - own.Width() / 2;
    const int y = outer.top + outer.Height() / 2 - own.Height() / 3;
    // The zero width and height are ignored because of SWP_NOSIZE, and SWP_NOZORDER does the same
    // for the null insert-after window.
    window.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// A typed password the station stores marks the project modified; -1 is
// the clear-all answer, which typed none.
void KeepTypedPassword(CFrameWnd& frame, CProgramBase& station, int use, int password)
{
    // A password typed for PASSWORD_UNLOCKS only opened the controller for the command, so neither
    // field of the station changes.
    if (password < 0 || use == PASSWORD_UNLOCKS)
        return;
    // The entered password has its own field and does not mark the project modified.
    if (use == PASSWORD_ENTERED) {
        station.m_nEnteredPassword = password;
        return;
    }
    // Typing the password the station already holds must not mark the project modified.
    if (station.m_nPassword == password)
        return;
    station.m_nPassword = password;
    // The active document may be none or of another type; the password is kept then too, only the
    // flag is not set.
    if (CStationDocument* doc = StationDocumentOf(frame.GetActiveDocument()))
        doc->SetModifiedFlag();
}

} // namespace

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// need the complete dialog classes, which the header only declares forward.
CStationPasswordWindows::CStationPasswordWindows() = default;

CStationPasswordWindows::~CStationPasswordWindows() = default;

void CStationPasswordWindows::Show(CWnd& frame, CProgramBase& station, CDocument* document,
                                   BOOL hasPassword)
{
    if (hasPassword)
        ShowWindow(m_pPasswordChangeDlg, IDD_PASSWORD_CHANGE, frame, station, document);
    else
        ShowWindow(m_pPasswordSetDlg, IDD_PASSWORD_SET, frame, station, document);
}

// Each command starts the window afresh: its texts empty, its station the
// one shown.
template <class Window>
void CStationPasswordWindows::ShowWindow(std::unique_ptr<Window>& window, UINT nIDTemplate,
                                         CWnd& frame, CProgramBase& station, CDocument* document)
{
    // The old window has to go before its object does, as make_unique below deletes that object.
    if (window && window->IsWindow())
        window->DestroyWindow();
    window = std::make_unique<Window>();
    // Program and document are set before Create, so they are in place while the window is being
    // created.
    window->m_program = &station;
    window->m_pDocument = document;
    // After a failed Create the object stays in the member without a window; the IsWindow tests
    // here and in Destroy allow for that.
    if (!window->Create(nIDTemplate, nullptr))
        return;
    PlaceOverFrame(frame, *window);
    window->ShowWindow(SW_SHOW);
}

void CStationPasswordWindows::RunModulePasswords(CProgramBase& station)
{
    CModulePasswordDlg dlg;
    dlg.m_program = &station;
    dlg.DoModal();
}

BOOL CStationPasswordWindows::Settle(CFrameWnd& frame, CProgramBase& station, BOOL hasPassword,
                                     int use)
{
    if (!hasPassword)
        return TRUE;
    CStationExchange exchange(station);
    const int stored = station.m_nPassword & 0xFFFF;
    if (!exchange.SendBuilt([stored](CRelayLink& link, BYTE* request) { link.BuildPA(request, stored); },
                            CMD_PA))
        return FALSE;
    // Only '1' counts as refused; any other byte lets the command go on.
    if (exchange.reply[PA_REFUSED] != '1')
        return TRUE;
    // Refused: the user types the password; Cancel ends the command.
    frame.KillTimer(TIMER_LINK_WATCH);
    // The dialog gets its own link bound to the station and does its exchanges through it.
    CRelayLink link = station.BoundLink();
    CPasswordEntryDlg dlg(&link, &station, &frame);
    dlg.m_bAllowClearAll = use == PASSWORD_UNLOCKS;
    const BOOL ok = dlg.DoModal() == IDOK;
    // Runs after OK and Cancel alike, before either can return, and only while the station is
    // still linked.
    if (station.m_bLinked)
        frame.SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    if (!ok)
        return FALSE;
    if (!dlg.m_bAccepted) {
        ShowErrorString(IDS_WRONG_PASSWORD, &frame);
        return FALSE;
    }
    // Clear-all counts only where the command allowed it; -1 then makes KeepTypedPassword return
    // at once.
    KeepTypedPassword(frame, station, use, dlg.m_bClearAll && dlg.m_bAllowClearAll ? -1 : dlg.m_nPassword);
    return TRUE;
}

void CStationPasswordWindows::Destroy()
{
    // Destroying twice does no harm, since the pointers are null after the first call.
    if (m_pPasswordChangeDlg && m_pPasswordChangeDlg->IsWindow())
        m_pPasswordChangeDlg->DestroyWindow();
    if (m_pPasswordSetDlg && m_pPasswordSetDlg->IsWindow())
        m_pPasswordSetDlg->DestroyWindow();
    m_pPasswordChangeDlg.reset();
    m_pPasswordSetDlg.reset();
}
