// The contact editor. The dialog reads symbols from the program but writes
// nothing into it: the ladder view copies the answer into the cell and
// stores the Z setting and the symbol.
#include "ladder_editor/CEditContactDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder_editor/CSymbolTextDlg.h"
#include "ladder_editor/ContactKinds.h"
#include "ladder_editor/CInstructionPage.h"
#include "link/DigitConverters.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

BOOL IsUpper(char c)
{
    // The cast is needed because isupper is undefined for a negative char, which a character above
    // 127 can be.
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

BOOL IsLower(char c)
{
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CEditContactDlg, CDialog)
    ON_TCN_SELCHANGE(IDC_CONTACT_TAB, OnSelchangeTab)
    ON_CBN_SELCHANGE(IDC_CONTACT_NUMBER, OnSelchangeNumber)
    ON_CONTROL(CBN_CLOSEUP, IDC_CONTACT_NUMBER, OnCloseupNumber)
    ON_BN_CLICKED(IDC_CONTACT_SYMBOL, OnSymbol)
END_MESSAGE_MAP()

CEditContactDlg::CEditContactDlg(CWnd* pParentWnd) : CDialog(IDD_EDIT_CONTACT, pParentWnd), m_strSymbol("blabla")
{
}

void CEditContactDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTACT_TAB, m_tab);
    DDX_Check(pDX, IDC_CONTACT_ZSET, m_bZSetting);
}

BOOL CEditContactDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pProgram)
        return TRUE;
    // Tabs are inserted in the order of the letter string, so a tab's index is also its letter's
    // index; OnOK relies on this to get the letter back. The dash and the blank are quoted to be
    // visible as tab titles.
    for (const char* t = ContactTabLetters(*m_pProgram); *t; ++t)
        m_tab.InsertItem(m_tab.GetItemCount(), *t == '-' ? "'-'" : *t == ' ' ? "' '" : CString(*t, 1).GetString());
    SetDlgItemText(IDC_CONTACT_MARKER_TEXT, "");
    const char letter = m_cell[0];
    const ContactKind kind = ContactKindOnOpening(*m_pProgram, letter);
    m_tab.SetCurSel(ContactTabOfLetter(*m_pProgram, letter));
    // The cell holds a letter and two hex digits, while the list starts at number 1. Digits 1 and
    // A give 1 * 16 + 10 = 26, which is entry 25. The clamp catches cells without a usable number,
    // and the inner max keeps its upper bound from falling below 0 when the kind has no items.
    const int number = HexDigitValue(m_cell[1]) * 16 + HexDigitValue(m_cell[2]);
    ShowKind(kind, std::clamp(number - 1, 0, std::max(kind.items - 1, 0)));
    if (kind.items == 0)
        GetDlgItem(IDC_CONTACT_SYMBOL)->EnableWindow(FALSE);
    if (kind.letter == 'M')
        ShowMarkerDescription(Selection());
    // The case of the letter carries the contact type: upper case is normally open, lower case is
    // the NOT contact. A cell without a letter has no type, so the buttons are disabled.
    const BOOL contact = IsUpper(letter) || IsLower(letter);
    CheckContactType(!IsLower(letter));
    EnableContactType(contact);
    // Must follow the check by letter case, since it overrides it: with m_bShiftHeld set the
    // editor opens on the NOT contact.
    if (m_bShiftHeld)
        CheckContactType(FALSE);
    if (!m_tooltip.IsCreated())
        m_tooltip.Create(this);
    m_tooltip.Activate(TRUE);
    m_tooltip.AddTool(GetDlgItem(IDC_CONTACT_SYMBOL), m_strSymbol);
    // The lookup uses the upper-case letter, so both contact types of one operand get the same
    // symbol. The leading blank fills the place of a two-character name, as in SymbolOfShown.
    const char code[4] = {' ', char(std::toupper(static_cast<unsigned char>(letter))), m_cell[1], m_cell[2]};
    m_strSymbol = CellSymbol(code);
    // The editor opens on the number: digits typed at once choose it.
    CWnd* list = GetDlgItem(IDC_CONTACT_NUMBER);
    // Returning FALSE tells the dialog manager that the focus has already been set; with TRUE it
    // would move the focus to its own default control.
    if (kind.items == 0 || !list)
        return TRUE;
    GotoDlgCtrl(list);
    return FALSE;
}

// Letter, range and list of a kind; the Z kind shows its own range and the
// Z setting instead of the range text.
void CEditContactDlg::ShowKind(const ContactKind& kind, int selection)
{
    // The items are the numbers 01 up to kind.items in hex, in order, so an entry's index is
    // always its number less one. Selection, OnOK and the symbol lookup count on that. A kind
    // without items gets index -1, no selection, and a disabled list.
    CComboBox* list = static_cast<CComboBox*>(GetDlgItem(IDC_CONTACT_NUMBER));
    list->ResetContent();
    ShowZControls(kind.letter == 'Z');
    SetDlgItemText(IDC_CONTACT_LETTER, CString(kind.shown, 1));
    SetDlgItemText(IDC_CONTACT_RANGE, kind.range);
    for (int i = 1; i <= kind.items; ++i) {
        CString item;
        item.Format("%.2X", i);
        list->AddString(item);
    }
    list->SetCurSel(kind.items > 0 ? selection : -1);
    list->EnableWindow(kind.items > 0);
    GetDlgItem(IDC_CONTACT_RANGE)->EnableWindow(kind.letter != 'D' && kind.letter != '-' && kind.letter != ' ');
    // When the condition fails the group box keeps the title it had.
    if (kind.title && (kind.everyBrand || IsRetitlingBrand())) {
        CString title;
        title.LoadString(kind.title);
        SetDlgItemText(IDC_CONTACT_GROUP, title);
    }
}

void CEditContactDlg::ShowZControls(BOOL zKind)
{
    GetDlgItem(IDC_CONTACT_RANGE)->ShowWindow(zKind ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_CONTACT_Z_RANGE)->ShowWindow(zKind ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_CONTACT_ZSET)->ShowWindow(zKind ? SW_SHOW : SW_HIDE);
}

void CEditContactDlg::EnableContactType(BOOL enable)
{
    GetDlgItem(IDC_CONTACT_STR)->EnableWindow(enable);
    GetDlgItem(IDC_CONTACT_NOT)->EnableWindow(enable);
}

void CEditContactDlg::CheckContactType(BOOL normallyOpen)
{
    // Both buttons are set explicitly because CheckDlgButton changes only the one it names and
    // does not clear its partner.
    CheckDlgButton(IDC_CONTACT_STR, normallyOpen ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CONTACT_NOT, normallyOpen ? BST_UNCHECKED : BST_CHECKED);
}

int CEditContactDlg::Selection() const
{
    // CB_ERR is -1, so a caller that adds 1 gets number 0 when nothing is selected.
    const CComboBox* list = static_cast<const CComboBox*>(GetDlgItem(IDC_CONTACT_NUMBER));
    return list ? list->GetCurSel() : CB_ERR;
}

CString CEditContactDlg::CellSymbol(const char code[4]) const
{
    // Dashes in place of digits, as OnOK writes them for D, name no numbered operand and give an
    // empty symbol.
    if (!m_pProgram || !m_pProgram->GetSymbols() || HexDigitValue(code[2]) < 0 || HexDigitValue(code[3]) < 0)
        return CString();
    return m_pProgram->GetCellTextSymbol(code);
}

// The symbol of the number selected, by the letter shown beside the list.
CString CEditContactDlg::SymbolOfShown(int selection) const
{
    CString shown;
    GetDlgItemText(IDC_CONTACT_LETTER, shown);
    CString text;
    // Builds the four-character form that CellSymbol expects. A single letter is padded in front:
    // M with selection 9 becomes " M0A", while a two-character name needs no blank. With no letter
    // shown only the two digits remain, and the length test below turns that into an empty symbol.
    text.Format("%s%s%.2X", shown.GetLength() == 1 ? " " : "", shown.GetString(), selection + 1);
    if (text.GetLength() < 4)
        return CString();
    return CellSymbol(text.GetString());
}

void CEditContactDlg::OnSelchangeTab()
{
    if (!m_pProgram)
        return;
    // Cleared first so that a description from the previous tab does not stay beside another kind.
    SetDlgItemText(IDC_CONTACT_MARKER_TEXT, "");
    const int tab = m_tab.GetCurSel();
    const ContactKind kind = ContactKindOnTabChange(*m_pProgram, tab);
    ShowKind(kind, 0);
    const BOOL numbered = kind.items > 0;
    // For the blank kind on a station that is not Series 3, the symbol button keeps whatever state
    // the previous tab left it in.
    const BOOL blankKeepsSymbol = kind.letter == ' ' && !m_pProgram->IsSeries3();
    if (!blankKeepsSymbol)
        GetDlgItem(IDC_CONTACT_SYMBOL)->EnableWindow(numbered);
    CheckContactType(TRUE);
    EnableContactType(kind.letter != '-' && kind.letter != ' ');
    // Index 0 matches the first entry, which ShowKind has just selected. A kind without symbols,
    // or a program without a symbol table, clears the text so that the last tab's symbol is not
    // carried over.
    m_strSymbol = kind.symbolKind && m_pProgram->GetSymbols() ? m_pProgram->GetOperandSymbol(kind.symbolKind, 0)
                                                              : CString();
}

void CEditContactDlg::OnSelchangeNumber()
{
    UpdateData(FALSE);
    const int selection = Selection();
    m_strSymbol = SymbolOfShown(selection);
    if (m_cell[0] == 'M' || m_cell[0] == 'm')
        ShowMarkerDescription(selection);
}

void CEditContactDlg::OnCloseupNumber()
{
    m_strSymbol = SymbolOfShown(Selection());
}

void CEditContactDlg::OnSymbol()
{
    CSymbolTextDlg dlg;
    dlg.m_strText = m_strSymbol;
    // Only m_strSymbol changes, and only on OK; cancelling keeps the former text.
    if (dlg.DoModal() == IDOK)
        m_strSymbol = dlg.m_strText;
}

void CEditContactDlg::ShowMarkerDescription(int number)
{
    SetDlgItemText(IDC_CONTACT_MARKER_TEXT, MarkerDescription(number));
}

BOOL CEditContactDlg::PreTranslateMessage(MSG* pMsg)
{
    // The tip is refreshed here, on each message passing through, so code that changes m_strSymbol
    // need not update the tooltip itself.
    CWnd* symbol = GetDlgItem(IDC_CONTACT_SYMBOL);
    if (symbol && m_tooltip.IsCreated())
        m_tooltip.UpdateTipText(m_strSymbol, symbol);
    // Only hex digit keys pressed in the number list are tried. A key that is taken ends here with
    // TRUE and never reaches the combo box, whose own search by first character would otherwise
    // move the selection too.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == GetDlgItem(IDC_CONTACT_NUMBER) &&
        HexKeyValue(int(pMsg->wParam)) >= 0 && TakeNumberKey(int(pMsg->wParam)))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// Two keys make a number: the first selects its one-digit item and drops
// the list down, a second typed while it is dropped completes the number.
BOOL CEditContactDlg::TakeNumberKey(int key)
{
    CString shown;
    GetDlgItemText(IDC_CONTACT_LETTER, shown);
    CComboBox* list = static_cast<CComboBox*>(GetDlgItem(IDC_CONTACT_NUMBER));
    // The limit is the smaller of the letter's highest number and the list's length, so a typed
    // number cannot point past the last entry. With an empty list the key is left to normal
    // handling.
    const int highest = std::min(ContactHighestNumber(shown.IsEmpty() ? ' ' : shown[0]), list->GetCount());
    if (highest <= 0)
        return FALSE;
    // m_nFirstKey carries the first digit over to the call for the second one.
    const int item = TwoKeyListEntry(*list, highest, key, m_nFirstKey);
    if (item == TWO_KEY_NOT_TAKEN)
        return FALSE;
    // A selection made by code sends no CBN_SELCHANGE, so the handler is called directly to bring
    // the symbol up to date. A negative result other than TWO_KEY_NOT_TAKEN selects nothing, but
    // the key still counts as used.
    if (item >= 0)
        OnSelchangeNumber();
    return TRUE;
}

void CEditContactDlg::OnOK()
{
    m_bNormallyOpen = IsDlgButtonChecked(IDC_CONTACT_STR) ? 1 : 0;
    // With no tab selected the first letter is taken, and without a program the answer is a blank
    // cell.
    const char tabLetter = m_pProgram ? ContactTabLetters(*m_pProgram)[std::max(m_tab.GetCurSel(), 0)] : ' ';
    const int number = Selection() + 1;
    if (tabLetter == '-') {
        std::memcpy(m_cell, "----", 4);
    } else if (tabLetter == ' ') {
        // The three blanks and the string's closing zero make up the four bytes, whereas the
        // dashes above fill all four without one.
        std::memcpy(m_cell, "   ", 4);
    } else {
        const char lower = char(std::tolower(static_cast<unsigned char>(tabLetter)));
        // Lower-case ASCII letters lie 32 above their capitals. Tab M with entry 17 is number 18,
        // hex 12, and is stored as "M12-" when normally open and as "m12-" for the NOT contact. D
        // has no number and becomes "D---" or "d---".
        m_cell[0] = m_bNormallyOpen ? char(lower - 32) : lower;
        m_cell[1] = tabLetter == 'D' ? '-' : HexDigitChar(number / 16);
        m_cell[2] = tabLetter == 'D' ? '-' : HexDigitChar(number % 16);
        m_cell[3] = '-';
    }
    // Called last, since it closes the dialog; it also runs the data exchange that brings the Z
    // check box into m_bZSetting.
    CDialog::OnOK();
}
