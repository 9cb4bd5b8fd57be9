// The FBD find dialog.
#include "lists/CFBDFindDlg.h"

#include "controls/CErrorDlg.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <utility>

namespace {
// Room kept between the box and the block it found.
const int kClearGap = 8;
} // namespace

BEGIN_MESSAGE_MAP(CFBDFindDlg, CDialog)
    ON_BN_CLICKED(IDC_FBD_FIND_BY_TAG, OnTagMode)
    ON_BN_CLICKED(IDC_FBD_FIND_BY_SYMBOL, OnSymbolMode)
    ON_BN_CLICKED(IDC_FBD_FIND_UP, OnUp)
    ON_BN_CLICKED(IDC_FBD_FIND_DOWN, OnDown)
    ON_BN_CLICKED(IDC_FBD_FIND_NEXT, OnFindNext)
END_MESSAGE_MAP()

CString NormaliseFindTag(const CString& typed)
{
    CString tag = typed;
    // Typed "ai3" becomes "AI3" here and "Ai3" below; "xhigh" ends as "XHigh". A single character
    // is only upper-cased.
    tag.MakeUpper();
    if (tag.GetLength() > 1) {
        if (tag.Left(2) == "AI")
            tag.Replace("AI", "Ai");
        tag.Replace("HIGH", "High");
        tag.Replace("LOW", "Low");
    }
    return tag;
}

CFBDFindDlg::CFBDFindDlg(CWnd* pParent) : CDialog(IDD_FBD_FIND, pParent) {}

CFBDFindDlg::~CFBDFindDlg()
{
    // The box's window has to go while its CErrorDlg still exists; the unique_ptr frees the object
    // right after this body.
    if (m_pMsgDlg && m_pMsgDlg->IsWindow())
        m_pMsgDlg->DestroyWindow();
}

// Call this before the window is created: OnInitDialog builds the visiting order from the program
// stored here. A null view leaves no program, and a search then goes straight to the closing box.
void CFBDFindDlg::SetView(CFBDView* view)
{
    m_pView = view;
    m_pProgram = view ? view->GetProgram() : nullptr;
}

void CFBDFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FBD_FIND_TAG, m_strTag);
    DDX_Text(pDX, IDC_FBD_FIND_SYMBOL, m_strSymbol);
}

BOOL CFBDFindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pMsgDlg = std::make_unique<CErrorDlg>();
    GetDlgItem(IDC_FBD_FIND_SYMBOL)->EnableWindow(FALSE);
    CheckRadioButton(IDC_FBD_FIND_BY_TAG, IDC_FBD_FIND_BY_SYMBOL, IDC_FBD_FIND_BY_TAG);
    CheckRadioButton(IDC_FBD_FIND_UP, IDC_FBD_FIND_DOWN, IDC_FBD_FIND_DOWN);
    m_nMode = 0;
    m_nDirection = 1;
    // One before the first position, so that the first step down lands on position 0.
    m_nLast = -1;
    BuildOrder();
    return TRUE;
}

int CFBDFindDlg::ElementCount() const
{
    return m_pProgram ? m_pProgram->m_ItemList.GetCount() : 0;
}

// Top to bottom by height; the exchange decides between equal heights.
void CFBDFindDlg::BuildOrder()
{
    m_order.clear();
    const int count = ElementCount();
    for (int i = 0; i < count; ++i)
        m_order.push_back(i);
    if (!m_pProgram)
        return;
    const CItemList& items = m_pProgram->m_ItemList;
    // m_order holds item indices, which are exchanged while the items stay put. Heights 30, 30, 10
    // start as 0, 1, 2; the first pass swaps the ends to 2, 1, 0, and nothing moves after that,
    // because equal heights fail the strict comparison.
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (items.GetAt(m_order[size_t(j)])->m_ptPos.y < items.GetAt(m_order[size_t(i)])->m_ptPos.y)
                std::swap(m_order[size_t(i)], m_order[size_t(j)]);
        }
    }
}

void CFBDFindDlg::OnTagMode()
{
    m_nMode = 0;
    GetDlgItem(IDC_FBD_FIND_SYMBOL)->EnableWindow(FALSE);
    GetDlgItem(IDC_FBD_FIND_TAG)->EnableWindow(TRUE);
}

void CFBDFindDlg::OnSymbolMode()
{
    m_nMode = 1;
    GetDlgItem(IDC_FBD_FIND_TAG)->EnableWindow(FALSE);
    GetDlgItem(IDC_FBD_FIND_SYMBOL)->EnableWindow(TRUE);
}

void CFBDFindDlg::OnUp()
{
    m_nDirection = 0;
    // One past the last position, so the first step up lands on the lowest block. Pressing a
    // direction button restarts the search from that end, not from the last hit.
    m_nLast = ElementCount();
}

void CFBDFindDlg::OnDown()
{
    m_nDirection = 1;
    m_nLast = -1;
}

// Takes a position in m_order, not an item index, and compares the whole text. The caller has
// already made sure of the program and the range.
BOOL CFBDFindDlg::Matches(int position) const
{
    const CItemBase* e = m_pProgram->m_ItemList.GetAt(m_order[size_t(position)]);
    return m_nMode == 0 ? e->m_strName == m_strTag : e->m_strSymbol == m_strSymbol;
}

void CFBDFindDlg::OnFindNext()
{
    UpdateData(TRUE);
    m_strTag = NormaliseFindTag(m_strTag);
    const int count = int(m_order.size());
    // The order holds the indices 0 to count - 1, so walking it only while the list has that same
    // count keeps GetAt within the list.
    if (m_pProgram && count == ElementCount()) {
        const int step = m_nDirection ? 1 : -1;
        // m_nLast moves only on a hit. With five blocks and the last hit at position 4, a further
        // search down starts at 5, fails the range test and shows the closing box again.
        for (int p = m_nLast + step; p >= 0 && p < count; p += step) {
            if (Matches(p)) {
                m_nLast = p;
                ShowHit(m_order[size_t(p)]);
                return;
            }
        }
    }
    ShowDone();
}

void CFBDFindDlg::ShowHit(int index)
{
    CItemBase* e = m_pProgram->m_ItemList.GetAt(index);
    m_pView->ClearSelection();
    // The selection is recorded in the block's own flag and in the view's list, count and switch;
    // all four have to agree.
    e->m_bSelected = 1;
    m_pView->m_selItems.push_back(index);
    m_pView->m_nSelItems++;
    m_pView->m_bHasSelection = 1;
    CRect client;
    m_pView->GetClientRect(&client);
    const float zoom = m_pProgram->m_fZoom;
    // Puts the block's position in the middle of the client area: x 400 at zoom 1.5 is 600, less
    // half of an 800 wide client gives 200.
    m_pView->ScrollToPosition(CPoint(int(e->m_ptPos.x * zoom - client.Width() / 2),
                                     int(e->m_ptPos.y * zoom - client.Height() / 2)));
    m_pView->Invalidate();
    // Must follow the scrolling, since the block's place on the screen is worked out from the
    // view's current layout.
    MoveClearOf(*e);
}

// The box never hides the block it found: when it covers it, it moves above
// the block, or else below, left or right of it, wherever the screen has room.
void CFBDFindDlg::MoveClearOf(const CItemBase& element)
{
    const FbdDiagramLayout l = m_pView->CurrentLayout();
    const CRect box = element.GetHitBox();
    // The hit box goes from diagram to client to screen coordinates, because the dialog's own
    // rectangle is in screen coordinates too.
    CRect hit(l.X(box.left), l.Y(box.top), l.X(box.right), l.Y(box.bottom));
    m_pView->ClientToScreen(&hit);
    hit.InflateRect(kClearGap, kClearGap);
    CRect own, overlap, screen;
    GetWindowRect(&own);
    if (!overlap.IntersectRect(own, hit))
        return;
    GetWorkArea(&screen);
    const CPoint places[] = { CPoint(own.left, hit.top - own.Height()), CPoint(own.left, hit.bottom),
                              CPoint(hit.left - own.Width(), own.top), CPoint(hit.right, own.top) };
    for (const CPoint& at : places) {
        const CRect place(at, own.Size());
        CRect inside;
        inside.IntersectRect(place, screen);
        // A place counts only if the work area holds all of it. When none of the four does, the
        // dialog stays where it is.
        if (inside == place) {
            MoveWindow(place);
            return;
        }
    }
}

// One box for the whole search: shown again, never a second one.
void CFBDFindDlg::ShowDone()
{
    if (!m_pMsgDlg)
        m_pMsgDlg = std::make_unique<CErrorDlg>();
    // The window is created on the first use, or again after it was destroyed; otherwise the
    // existing one is just shown.
    if (!m_pMsgDlg->IsWindow()) {
        m_pMsgDlg->m_strText = LoadText(IDS_FBD_FIND_DONE);
        m_pMsgDlg->m_strCaption = LoadText(IDS_HMI_MESSAGE);
        m_pMsgDlg->Create(IDD_ERROR, this);
        m_pMsgDlg->UpdateData(FALSE);
    }
    m_pMsgDlg->ShowWindow(SW_SHOW);
}

void CFBDFindDlg::OnCancel()
{
    if (m_pMsgDlg && m_pMsgDlg->IsWindow())
        m_pMsgDlg->DestroyWindow();
    // OnInitDialog makes a new box object when the dialog is opened again.
    m_pMsgDlg.reset();
    CDialog::OnCancel();
}
