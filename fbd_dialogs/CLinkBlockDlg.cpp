// A run must lie within its coil kind and within W01-W64; a run of no
// points or one starting at coil 0 names no coil and is refused as well.
#include "fbd_dialogs/CLinkBlockDlg.h"

#include "controls/CErrorDlg.h"
#include "ladder/CoilRecords.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"

namespace {

// The order is shared: the list index is m_nKind, which also picks the entry of m_anCapacity, and
// OpenLink fills that array in this same order. A kind moved here must move there too.
const char* const kKinds[6] = {"I", "X", "Q", "Y", "M", "N"};
enum : int { W_BLOCKS = 8, W_BITS = 64, MAX_POINTS = 8 };

// The value of the leading hexadecimal digits; `rest` tells whether other
// characters follow.
int LeadingHexValue(const CString& text, BOOL& rest)
{
    // "1A" gives 26 with `rest` FALSE, "1G" gives 1 with `rest` TRUE, and an empty text gives 0
    // with `rest` FALSE.
    int value = 0, i = 0;
    for (; i < text.GetLength() && HexDigitValue(text[i]) >= 0; ++i)
        value = value * 16 + HexDigitValue(text[i]);
    rest = i < text.GetLength();
    return value;
}

} // namespace

int CLinkBlockDlg::OwnWBlockOf(int stationId)
{
    // The send word counts from 1 and the blocks from 0: word 17 gives (17 - 1) / 8 = block 2.
    return (LinkSendWord(stationId) - 1) / 8;
}

BEGIN_MESSAGE_MAP(CLinkBlockDlg, CBlockNameDlg)
    ON_BN_CLICKED(IDC_LINK_SEND, OnSend)
    ON_BN_CLICKED(IDC_LINK_RECEIVE, OnReceive)
    ON_CBN_SELCHANGE(IDC_LINK_KIND, OnSelchangeKind)
    ON_CBN_SELCHANGE(IDC_LINK_WBLOCK, OnSelchangeWBlock)
    ON_EN_CHANGE(IDC_LINK_POINTS, OnChangePoints)
    ON_EN_CHANGE(IDC_LINK_START, OnChangeStart)
END_MESSAGE_MAP()

CLinkBlockDlg::CLinkBlockDlg(CWnd* pParentWnd) : CBlockNameDlg(IDD_FBD_LINK, IDC_FBD_NAME, IDC_FBD_SYMBOL, pParentWnd)
{
}

void CLinkBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockNameDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINK_KIND, m_cbKind);
    DDX_Control(pDX, IDC_LINK_WBLOCK, m_cbWBlock);
    DDX_Text(pDX, IDC_LINK_START, m_strStart);
    // The two radios' ids are not neighbours, so the pair is exchanged by hand.
    if (pDX->m_bSaveAndValidate)
        m_nDirection = IsDlgButtonChecked(IDC_LINK_RECEIVE) ? 1 : 0;
    else
        CheckRadioButton(IDC_LINK_SEND, IDC_LINK_RECEIVE, m_nDirection == 1 ? IDC_LINK_RECEIVE : IDC_LINK_SEND);
    DDX_Text(pDX, IDC_LINK_POINTS, m_nPoints);
}

BOOL CLinkBlockDlg::OnInitDialog()
{
    InitControls();
    for (const char* kind : kKinds)
        m_cbKind.AddString(kind);
    for (int i = 0; i < W_BLOCKS; ++i) {
        CString item;
        item.Format("%.2d", i * 8 + 1);
        m_cbWBlock.AddString(item);
    }
    m_cbName.EnableWindow(m_bNameEnabled);
    FillNameList();
    m_cbKind.SetCurSel(m_nKind);
    // An unknown kind gets capacity 0, with which no run can pass the check in ReadOwnFields.
    m_nKindCapacity = m_nKind >= 0 && m_nKind < 6 ? m_anCapacity[m_nKind] : 0;
    // A receiving block shows its stored start, W17 as entry 2. A sending block ignores the stored
    // start and takes the station's own block.
    if (m_nDirection == 1) {
        m_cbWBlock.SetCurSel((m_nWStart - 1) / 8);
    } else {
        m_cbWBlock.SetCurSel(m_nOwnWBlock);
        m_nWStart = m_nOwnWBlock * 8 + 1;
    }
    m_cbWBlock.EnableWindow(m_nDirection == 1);
    // Reading the start back from the list moves it to the first bit of its block: a stored 12
    // selects entry 1 and becomes 9.
    OnSelchangeWBlock();
    m_strStart.Format("%X", m_nStart);
    ShowFields();
    return TRUE;
}

void CLinkBlockDlg::OnSelchangeName()
{
    m_nSel = m_cbName.GetCurSel() < 0 ? 0 : m_cbName.GetCurSel();
}

void CLinkBlockDlg::OnSend()
{
    m_nDirection = 0;
    // SetCurSel sends no CBN_SELCHANGE, so OnSelchangeWBlock does not run and the start has to be
    // set here as well.
    m_nWStart = m_nOwnWBlock * 8 + 1;
    m_cbWBlock.SetCurSel(m_nOwnWBlock);
    ShowFields();
    m_cbWBlock.EnableWindow(FALSE);
}

void CLinkBlockDlg::OnReceive()
{
    // The start is left alone, so after sending, the station's own block stays chosen until the
    // user picks another.
    m_nDirection = 1;
    m_cbWBlock.EnableWindow(TRUE);
}

void CLinkBlockDlg::OnSelchangeWBlock()
{
    if (m_cbWBlock.GetCurSel() >= 0)
        m_nWStart = m_cbWBlock.GetCurSel() * 8 + 1;
}

void CLinkBlockDlg::OnSelchangeKind()
{
    m_nKind = m_cbKind.GetCurSel() < 0 ? 0 : m_cbKind.GetCurSel();
    m_nKindCapacity = m_anCapacity[m_nKind];
    // This takes over the points typed so far before the fields are shown again. It also reloads
    // m_strStart from the edit, so the reset to 1 has to come after it. The start is reset because
    // the old one may lie beyond the new kind's capacity.
    UpdateData(TRUE);
    m_nStart = 1;
    m_strStart = "1";
    ShowFields();
}

void CLinkBlockDlg::OnChangePoints()
{
    // Only the upper limit is enforced while typing: 9 becomes 8, while 0 stays until
    // ReadOwnFields refuses it. Text that does not convert to a number fails in UpdateData and is
    // left alone here.
    if (m_bShowing || !UpdateData(TRUE) || m_nPoints <= MAX_POINTS)
        return;
    m_nPoints = MAX_POINTS;
    ShowFields();
    // With the digit selected, the next key replaces it instead of making a two-digit number.
    static_cast<CEdit*>(GetDlgItem(IDC_LINK_POINTS))->SetSel(0, 1);
}

void CLinkBlockDlg::OnChangeStart()
{
    if (m_bShowing)
        return;
    // Both values are needed to undo a bad key: UpdateData overwrites the text and the parse below
    // overwrites the number.
    const int startBefore = m_nStart;
    const CString textBefore = m_strStart;
    UpdateData(TRUE);
    BOOL rest = FALSE;
    // A character that is not a hexadecimal digit restores the previous start. A number above the
    // capacity is cut to it: with a capacity of 12, "1F" is 31 and becomes "C". An emptied field
    // gives 0, which is accepted while typing and refused at OK.
    m_nStart = LeadingHexValue(m_strStart, rest);
    if (rest) {
        m_nStart = startBefore;
        m_strStart = textBefore;
    } else if (m_nStart > m_nKindCapacity) {
        m_nStart = m_nKindCapacity;
        m_strStart.Format("%X", m_nStart);
    }
    ShowFields();
    // The text has just been rewritten, so the caret is put back at its end for the next digit.
    static_cast<CEdit*>(GetDlgItem(IDC_LINK_START))->SetSel(m_strStart.GetLength(), m_strStart.GetLength());
}

BOOL CLinkBlockDlg::ReadOwnFields()
{
    if (!UpdateData(TRUE))
        return FALSE;
    // The last coil is start + points - 1, hence the + 1 on the right. With a capacity of 12,
    // eight points from 5 end at 12 and fit; from 6 they end at 13 and do not. In the same way W57
    // with eight points just reaches W64.
    const BOOL fits = m_nPoints >= 1 && m_nStart >= 1 && m_nStart + m_nPoints <= m_nKindCapacity + 1 &&
                      m_nWStart + m_nPoints <= W_BITS + 1;
    if (!fits)
        ShowErrorString(IDS_FBD_LINK_ERROR, this);
    return fits;
}
