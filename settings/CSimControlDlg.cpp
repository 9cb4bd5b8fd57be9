// The "Simulate Control" dialog: a tree with one item per rule beside the
// rule page. Every page edit goes straight into the selected rule of the
// working copy, so nothing is lost when another rule is selected.
#include "settings/CSimControlDlg.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/Shell.h"
#include "resource.h"

namespace {

// The platform tree sends its click messages to a frame, not to a dialog,
// so the dialog follows the tree's selection by looking at it this often.
const UINT_PTR kSelectionTimer = 1;
const UINT kSelectionPollMs = 100;

const int kPageControls[] = {
    IDC_SIM_CONDITION, IDC_SIM_OUTPUT1, IDC_SIM_STATUS1, IDC_SIM_AND, IDC_SIM_OUTPUT2,
    IDC_SIM_STATUS2, IDC_SIM_DELAY, IDC_SIM_INPUT, IDC_SIM_INPUT_STATUS,
};

// Used for both the tree items and the page caption, so the two agree on a rule's name.
CString RuleName(int n)
{
    CString name;
    name.LoadString(IDS_SIM_RULE);
    CString number;
    number.Format("%d", n);
    return name + number;
}

// Numbers start at 1 and are hexadecimal with at least two digits, so the tenth "Q" style item
// would end in 0A and the twelfth "Y" item is "Y0C".
void AddNumbered(CComboBox* combo, const char* prefix, int count)
{
    for (int i = 1; i <= count; ++i) {
        CString item;
        item.Format("%s%.2X", prefix, i);
        combo->AddString(item);
    }
}

} // namespace

// A click message and the selection timer both end in OnRuleItemClicked, so it must not depend on
// the message's parameters.
BEGIN_MESSAGE_MAP(CSimControlDlg, CDialog)
    ON_BN_CLICKED(IDC_SIM_ADD, OnAddRule)
    ON_BN_CLICKED(IDC_SIM_DELETE, OnDeleteRule)
    ON_MESSAGE(WM_SIM_RULE_CLICKED, OnRuleItemClicked)
    ON_BN_CLICKED(IDC_SIM_AND, OnAndCheck)
    ON_CBN_SELCHANGE(IDC_SIM_OUTPUT1, OnSelchangeOutput1)
    ON_CBN_SELCHANGE(IDC_SIM_STATUS1, OnSelchangeStatus1)
    ON_CBN_SELCHANGE(IDC_SIM_OUTPUT2, OnSelchangeOutput2)
    ON_CBN_SELCHANGE(IDC_SIM_STATUS2, OnSelchangeStatus2)
    ON_EN_CHANGE(IDC_SIM_DELAY, OnChangeDelay)
    ON_CBN_SELCHANGE(IDC_SIM_INPUT, OnSelchangeInput)
    ON_CBN_SELCHANGE(IDC_SIM_INPUT_STATUS, OnSelchangeInputStatus)
END_MESSAGE_MAP()

CSimControlDlg::CSimControlDlg(CWnd* pParentWnd) : CDialog(IDD_SIM_CONTROL, pParentWnd) {}

void CSimControlDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SIM_AND, m_and);
    DDX_CBIndex(pDX, IDC_SIM_INPUT, m_actionInput);
    DDX_CBIndex(pDX, IDC_SIM_INPUT_STATUS, m_actionStatus);
    DDX_CBIndex(pDX, IDC_SIM_OUTPUT1, m_output1);
    DDX_CBIndex(pDX, IDC_SIM_OUTPUT2, m_output2);
    DDX_CBIndex(pDX, IDC_SIM_STATUS1, m_status1);
    DDX_CBIndex(pDX, IDC_SIM_STATUS2, m_status2);
    DDX_Text(pDX, IDC_SIM_INPUT_TEXT, m_actionInputText);
    DDX_Text(pDX, IDC_SIM_OUTPUT1_TEXT, m_output1Text);
    DDX_Text(pDX, IDC_SIM_OUTPUT2_TEXT, m_output2Text);
    DDX_Text(pDX, IDC_SIM_DELAY, m_delayMs);
    // The check follows the delay's own transfer. A value outside 0 to 3600000 makes UpdateData
    // fail, and the edit is then not written to the rule.
    DDV_MinMaxInt(pDX, m_delayMs, 0, SIM_DELAY_MAX_MS);
}

BOOL CSimControlDlg::OnInitDialog()
{
    // The lists need their items before the base call selects positions in them.
    FillCombos();
    Tree()->SetClickMessages(WM_SIM_RULE_CLICKED, 0);
    // The base call fills the controls, and setting the delay text raises OnChangeDelay. Without
    // the flag that handler would read the page back while it is being filled.
    m_bFilling = TRUE;
    CDialog::OnInitDialog();
    m_bFilling = FALSE;
    RebuildTree();
    if (m_rules.empty())
        ShowPage(FALSE);
    else
        ShowRuleNumber(1);
    Tree()->SetFocus();
    SetTimer(kSelectionTimer, kSelectionPollMs);
    // FALSE tells the system that the focus has been set here, so it does not move it to the first
    // control.
    return FALSE;
}

void CSimControlDlg::OnDestroy()
{
    // The timer belongs to the window and is stopped while the window still exists.
    KillTimer(kSelectionTimer);
    CDialog::OnDestroy();
}

void CSimControlDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kSelectionTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // Both ways of showing a selection record the item, so a given change is handled once and not
    // on every tick.
    if (Tree()->GetSelectedItem() != m_hClickedItem)
        OnRuleItemClicked(0, 0);
}

void CSimControlDlg::FillCombos()
{
    for (int id : { IDC_SIM_OUTPUT1, IDC_SIM_OUTPUT2 }) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        AddNumbered(combo, "Q", 8);
        AddNumbered(combo, "Y", 12);
    }
    auto* input = static_cast<CComboBox*>(GetDlgItem(IDC_SIM_INPUT));
    AddNumbered(input, "I", 12);
    AddNumbered(input, "X", 12);
    for (int id : { IDC_SIM_STATUS1, IDC_SIM_STATUS2, IDC_SIM_INPUT_STATUS }) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        combo->AddString("ON");
        combo->AddString("OFF");
    }
}

CTreeCtrl* CSimControlDlg::Tree() const
{
    return static_cast<CTreeCtrl*>(GetDlgItem(IDC_SIM_TREE));
}

// Root item data 0, then rule n with data n: numbers stay dense.
void CSimControlDlg::RebuildTree()
{
    CTreeCtrl* tree = Tree();
    tree->DeleteAllItems();
    CString rootText;
    rootText.LoadString(IDS_SIM_CONTROL_ROOT);
    HTREEITEM root = tree->InsertItem(rootText);
    tree->SetItemData(root, 0);
    for (int n = 1; n <= int(m_rules.size()); ++n)
        tree->SetItemData(tree->InsertItem(RuleName(n), root), DWORD(n));
    // Expanding comes last because an item without children has nothing to expand.
    tree->Expand(root, TVE_EXPAND);
}

// Walks the root's children and compares the number kept in each item's data, returning null when
// no item carries n.
HTREEITEM CSimControlDlg::RuleItem(int n) const
{
    CTreeCtrl* tree = Tree();
    for (HTREEITEM item = tree->GetChildItem(tree->GetRootItem()); item;
         item = tree->GetNextSiblingItem(item))
        if (int(tree->GetItemData(item)) == n)
            return item;
    return nullptr;
}

int CSimControlDlg::SelectedRule() const
{
    CTreeCtrl* tree = Tree();
    HTREEITEM item = tree->GetSelectedItem();
    const int n = item ? int(tree->GetItemData(item)) : 0;
    // The upper bound matters to callers, which use n - 1 as an index into m_rules.
    return n >= 1 && n <= int(m_rules.size()) ? n : 0;
}

void CSimControlDlg::ShowRule(const CSimRule& rule)
{
    m_output1 = rule.m_nField1;
    m_output1Text = rule.m_strText1;
    m_status1 = rule.m_nField2;
    m_and = rule.m_bAnd;
    m_output2 = rule.m_nField3;
    m_output2Text = rule.m_strText2;
    m_status2 = rule.m_nField4;
    m_delayMs = rule.m_nField5;
    m_actionInput = rule.m_nField6;
    m_actionInputText = rule.m_strText3;
    m_actionStatus = rule.m_nField7;
    // Only the transfer needs the flag: the change message from the delay edit would otherwise
    // write page values into a rule in the middle of a refresh.
    m_bFilling = TRUE;
    UpdateData(FALSE);
    m_bFilling = FALSE;
}

// Selects, shows and captions rule n of the working copy.
void CSimControlDlg::ShowRuleNumber(int n)
{
    // Expects n from 1 to the number of rules and a tree item already made for it. Recording the
    // item here keeps the timer from showing the same rule again.
    m_hClickedItem = RuleItem(n);
    Tree()->SelectItem(m_hClickedItem);
    ShowRule(m_rules[size_t(n - 1)]);
    // Depends on ShowRule having just loaded m_and from the rule.
    EnableOutput2(m_and != 0);
    SetConditionCaption(n);
    ShowPage(TRUE);
}

void CSimControlDlg::ShowPage(BOOL bShow)
{
    m_bPageShown = bShow;
    for (int id : kPageControls)
        GetDlgItem(id)->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// The second output takes part only when the rule's AND box is set, so its controls follow that
// box.
void CSimControlDlg::EnableOutput2(BOOL bEnable)
{
    for (int id : { IDC_SIM_OUTPUT2, IDC_SIM_STATUS2, IDC_SIM_OUTPUT2_TEXT })
        GetDlgItem(id)->EnableWindow(bEnable);
}

void CSimControlDlg::SetConditionCaption(int n)
{
    CString condition;
    condition.LoadString(IDS_SIM_CONDITION);
    SetDlgItemText(IDC_SIM_CONDITION, RuleName(n) + " " + condition);
}

LRESULT CSimControlDlg::OnRuleItemClicked(WPARAM, LPARAM)
{
    HTREEITEM item = Tree()->GetSelectedItem();
    m_hClickedItem = item;
    // With nothing selected the page stays as it is; selecting the root hides it.
    if (!item)
        return 0;
    const int n = SelectedRule();
    if (n == 0)
        ShowPage(FALSE);
    else
        ShowRuleNumber(n);
    return 0;
}

void CSimControlDlg::OnAddRule()
{
    if (int(m_rules.size()) >= SIM_RULES_MAX) {
        AfxMessageBox(IDS_SIM_TOO_MANY_RULES, MB_OK);
        return;
    }
    m_rules.push_back(CSimRule());
    const int n = int(m_rules.size());
    CTreeCtrl* tree = Tree();
    // The new rule is the last one, so its number extends the sequence and the tree needs no
    // rebuilding. The rule is already in the vector, which ShowRuleNumber reads.
    tree->SetItemData(tree->InsertItem(RuleName(n), tree->GetRootItem()), DWORD(n));
    tree->SetFocus();
    ShowRuleNumber(n);
}

void CSimControlDlg::OnDeleteRule()
{
    // Taken before the erase, because the check inside depends on the number of rules.
    const int n = SelectedRule();
    if (n == 0)
        return;
    m_rules.erase(m_rules.begin() + (n - 1));
    // Later rules move down by one, so every name and number after the deleted one changes:
    // without rule 2 of 4, the old 3 and 4 become 2 and 3.
    RebuildTree();
    const int remaining = int(m_rules.size());
    if (remaining == 0) {
        ShowPage(FALSE);
        return;
    }
    // The rule that moved into the freed number is shown next; after deleting the last one, say 4
    // of 4, it is rule 3.
    ShowRuleNumber(n <= remaining ? n : remaining);
    Tree()->SetFocus();
}

BOOL CSimControlDlg::TakePage()
{
    return UpdateData(TRUE);
}

// Reads the whole page into the members first, then lets the caller's function copy its one field.
// The functions capture the dialog, not a value, so they see the members as just refreshed.
template <class Apply> void CSimControlDlg::EditSelectedRule(Apply apply)
{
    // The flag is tested first, so the controls are not read at all while they are being filled.
    if (m_bFilling || !TakePage())
        return;
    if (const int n = SelectedRule())
        apply(m_rules[size_t(n - 1)]);
}

void CSimControlDlg::OnAndCheck()
{
    EditSelectedRule([this](CSimRule& r) { r.m_bAnd = m_and; });
    // Comes after the edit, which is what brings m_and up to date with the box.
    EnableOutput2(m_and != 0);
}

// Stores the list position, not the text: 8 stands for "Y01".
void CSimControlDlg::OnSelchangeOutput1()
{
    EditSelectedRule([this](CSimRule& r) { r.m_nField1 = m_output1; });
}

void CSimControlDlg::OnSelchangeStatus1()
{
    EditSelectedRule([this](CSimRule& r) { r.m_nField2 = m_status1; });
}

void CSimControlDlg::OnSelchangeOutput2()
{
    EditSelectedRule([this](CSimRule& r) { r.m_nField3 = m_output2; });
}

void CSimControlDlg::OnSelchangeStatus2()
{
    EditSelectedRule([this](CSimRule& r) { r.m_nField4 = m_status2; });
}

// Runs on each change of the text. While the text is refused, the rule keeps the last delay that
// was accepted.
void CSimControlDlg::OnChangeDelay()
{
    EditSelectedRule([this](CSimRule& r) { r.m_nField5 = m_delayMs; });
}

// Positions from 12 on are the X inputs, so "X01" is stored as 12.
void CSimControlDlg::OnSelchangeInput()
{
    EditSelectedRule([this](CSimRule& r) { r.m_nField6 = m_actionInput; });
}

void CSimControlDlg::OnSelchangeInputStatus()
{
    EditSelectedRule([this](CSimRule& r) { r.m_nField7 = m_actionStatus; });
}
