// The Simulate Control dialog driven by control id: rules added, edited and
// deleted in the working copy, the 256-rule limit, the delay range, and the
// command that copies the station's list in and takes it back only on OK.
#include "settings/CSimControlDlg.h"

#include "link/CProgramBase.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/app/AppFixture.h"

namespace {

// TEST_F takes the fixture's class name as the suite name, so the alias gives these tests a suite
// of their own on the plain AppFixture.
typedef AppFixture SimControlDlgTest;

CTreeCtrl& Tree(CDialog& d) { return *static_cast<CTreeCtrl*>(d.GetDlgItem(IDC_SIM_TREE)); }

// The message reports a click without making one: a check box keeps its state, so a test that
// ticks one calls SetCheck before this.
void Click(CDialog& d, int id) { d.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }

// SetCurSel does not notify the parent, so CBN_SELCHANGE is sent by hand; without it the dialog
// would not learn of the choice.
void Choose(CDialog& d, int id, int index)
{
    static_cast<CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
    d.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
}

CString Text(CDialog& d, int id)
{
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

// Selects the tree item with data n as a click on it would.
void SelectRule(CDialog& d, int n)
{
    CTreeCtrl& tree = Tree(d);
    HTREEITEM item = tree.GetRootItem();
    // 0 stands for the root item. For a rule the children are walked by item data, and item ends
    // up null if none carries n.
    if (n > 0)
        for (item = tree.GetChildItem(item); item && int(tree.GetItemData(item)) != n;)
            item = tree.GetNextSiblingItem(item);
    tree.SelectItem(item);
    // Sent rather than posted, so the page already shows the rule when this helper returns.
    d.SendMessage(WM_SIM_RULE_CLICKED, 0, 0);
}

BOOL PageShown(CDialog& d) { return static_cast<CSimControlDlg&>(d).IsPageShown(); }

// The delays run 100, 200, 300 and so on, so a rule can still be recognised by its delay after its
// number has changed.
std::vector<CSimRule> Rules(int count)
{
    std::vector<CSimRule> rules(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        rules[size_t(i)].m_nField5 = 100 * (i + 1);
    return rules;
}

} // namespace

TEST_F(SimControlDlgTest, AddEditAndOkHandBackTheEditedCopy)
{
    CSimControlDlg dlg;
    ModalScript script;
    // The handler runs inside DoModal, so it must be queued before that call; the dialog is then
    // closed with IDOK.
    script.Dialog(IDD_SIM_CONTROL, IDOK, [](CDialog& d) {
        EXPECT_FALSE(PageShown(d));
        Click(d, IDC_SIM_ADD);
        EXPECT_TRUE(PageShown(d));
        EXPECT_EQ(CString("Rule1 Condition"), Text(d, IDC_SIM_CONDITION));
        EXPECT_FALSE(d.GetDlgItem(IDC_SIM_OUTPUT2)->IsWindowEnabled());
        Choose(d, IDC_SIM_OUTPUT1, 9);
        Choose(d, IDC_SIM_STATUS1, 1);
        static_cast<CButton*>(d.GetDlgItem(IDC_SIM_AND))->SetCheck(1);
        Click(d, IDC_SIM_AND);
        EXPECT_TRUE(d.GetDlgItem(IDC_SIM_OUTPUT2)->IsWindowEnabled());
        Choose(d, IDC_SIM_OUTPUT2, 2);
        // No notification is sent here by the test. The text has to reach rule 1 before the second
        // Add puts rule 2's values on the page.
        d.SetDlgItemText(IDC_SIM_DELAY, "2000");
        Choose(d, IDC_SIM_INPUT, 14);
        Choose(d, IDC_SIM_INPUT_STATUS, 1);
        Click(d, IDC_SIM_ADD);
        EXPECT_EQ(CString("Rule2"), Tree(d).GetItemText(Tree(d).GetSelectedItem()));
        EXPECT_EQ(CString("0"), Text(d, IDC_SIM_DELAY));
        // Going back to rule 1 shows that 2000 was kept for it and that index 9 of the output list
        // reads Y02.
        SelectRule(d, 1);
        EXPECT_EQ(CString("2000"), Text(d, IDC_SIM_DELAY));
        EXPECT_EQ(CString("Y02"), Text(d, IDC_SIM_OUTPUT1));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    ASSERT_EQ(2u, dlg.m_rules.size());
    const CSimRule& r = dlg.m_rules[0];
    EXPECT_EQ(9, r.m_nField1);
    EXPECT_EQ(1, r.m_nField2);
    EXPECT_EQ(1, r.m_bAnd);
    EXPECT_EQ(2, r.m_nField3);
    EXPECT_EQ(2000, r.m_nField5);
    EXPECT_EQ(14, r.m_nField6);
    EXPECT_EQ(1, r.m_nField7);
    EXPECT_EQ(CString("1"), r.m_strText1);
    // Rule 2 was added while the page held 2000, yet it starts from 0 and takes nothing over from
    // rule 1.
    EXPECT_EQ(0, dlg.m_rules[1].m_nField5);
}

TEST_F(SimControlDlgTest, TheRuleLimitIs256)
{
    CSimControlDlg dlg;
    // One rule below the limit: the first Add makes number 256 and is accepted, the second is
    // refused with a message.
    dlg.m_rules = Rules(255);
    ModalScript script;
    script.Dialog(IDD_SIM_CONTROL, IDOK, [](CDialog& d) {
        Click(d, IDC_SIM_ADD);
        EXPECT_EQ(CString("Rule256"), Tree(d).GetItemText(Tree(d).GetSelectedItem()));
        Click(d, IDC_SIM_ADD);
    });
    // The answer is queued before DoModal because the box opens while the dialog's handler is
    // still running.
    script.MessageBox(IDOK);
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(256u, dlg.m_rules.size());
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Error:The number of rules is lager then 256."), script.messageTexts[0]);
}

TEST_F(SimControlDlgTest, DeletingRenumbersAndShowsTheRuleThatMovedUp)
{
    CSimControlDlg dlg;
    dlg.m_rules = Rules(3);
    ModalScript script;
    script.Dialog(IDD_SIM_CONTROL, IDOK, [](CDialog& d) {
        EXPECT_EQ(CString("100"), Text(d, IDC_SIM_DELAY));
        SelectRule(d, 2);
        Click(d, IDC_SIM_DELETE);
        // Rules 1 and 3 are left, and the root counts as an item too, which makes 3.
        EXPECT_EQ(3u, Tree(d).GetCount());
        EXPECT_EQ(CString("Rule2 Condition"), Text(d, IDC_SIM_CONDITION));
        // 300 is the delay of the former rule 3, which now bears number 2.
        EXPECT_EQ(CString("300"), Text(d, IDC_SIM_DELAY));
        // This removes the last rule in the list, so none moves up and the page falls back to rule
        // 1.
        Click(d, IDC_SIM_DELETE);
        EXPECT_EQ(CString("Rule1 Condition"), Text(d, IDC_SIM_CONDITION));
        SelectRule(d, 0);
        EXPECT_FALSE(PageShown(d));
        Click(d, IDC_SIM_DELETE);
        EXPECT_EQ(2u, Tree(d).GetCount()) << "the root deletes nothing";
        SelectRule(d, 1);
        Click(d, IDC_SIM_DELETE);
        EXPECT_FALSE(PageShown(d));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(dlg.m_rules.empty());
}

TEST_F(SimControlDlgTest, DelayOutOfRangeKeepsTheDialogAndTheRule)
{
    CSimControlDlg dlg;
    dlg.m_rules = Rules(1);
    ModalScript script;
    script.Dialog(IDD_SIM_CONTROL, IDCANCEL, [](CDialog& d) {
        d.SetDlgItemText(IDC_SIM_DELAY, "3600001");
        // OK is sent from within the handler so that HasEnded can be checked before the script
        // cancels the dialog.
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(d.HasEnded());
    });
    script.MessageBox(IDOK).MessageBox(IDOK);
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(100, dlg.m_rules[0].m_nField5);
}

TEST_F(SimControlDlgTest, CommandTakesTheCopyBackOnlyOnOk)
{
    NewProject();
    CProgramBase* program = Program(0);
    program->m_SimRules = Rules(1);
    {
        // The script lives in its own block, so it is gone before the next one is set up.
        ModalScript script;
        script.Dialog(IDD_SIM_CONTROL, IDCANCEL, [](CDialog& d) { Click(d, IDC_SIM_ADD); });
        Command(ID_SIMULATOR_CONTROL);
    }
    // The added rule existed in the dialog's copy alone and was dropped with it.
    EXPECT_EQ(1u, program->m_SimRules.size());
    {
        ModalScript script;
        script.Dialog(IDD_SIM_CONTROL, IDOK, [](CDialog& d) {
            Click(d, IDC_SIM_ADD);
            // The new rule is the selected one, so the delay goes to it on OK and rule 1 keeps its
            // 100.
            d.SetDlgItemText(IDC_SIM_DELAY, "2000");
        });
        Command(ID_SIMULATOR_CONTROL);
    }
    ASSERT_EQ(2u, program->m_SimRules.size());
    EXPECT_EQ(100, program->m_SimRules[0].m_nField5);
    EXPECT_EQ(2000, program->m_SimRules[1].m_nField5);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(SimControlDlgTest, SelectingARuleInTheTreeShowsIt)
{
    CSimControlDlg dlg;
    dlg.m_rules = Rules(2);
    ModalScript script;
    script.Dialog(IDD_SIM_CONTROL, IDOK, [](CDialog& d) {
        CTreeCtrl& tree = Tree(d);
        // The selection is changed without the click message that SelectRule sends, so the page
        // follows only once messages are pumped; the wait is bounded.
        tree.SelectItem(tree.GetNextSiblingItem(tree.GetChildItem(tree.GetRootItem())));
        EXPECT_TRUE(AfxPumpUntil([&] { return Text(d, IDC_SIM_DELAY) == "200"; }, 2000));
        EXPECT_EQ(CString("Rule2 Condition"), Text(d, IDC_SIM_CONDITION));
        tree.SelectItem(tree.GetRootItem());
        EXPECT_TRUE(AfxPumpUntil([&] { return !PageShown(d); }, 2000));
        // The combo box can still be driven while its page is hidden. With the root selected there
        // is no rule to receive index 5, so both rules must keep 0.
        Choose(d, IDC_SIM_OUTPUT1, 5);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(0, dlg.m_rules[0].m_nField1) << "an edit with the root selected changes no rule";
    EXPECT_EQ(0, dlg.m_rules[1].m_nField1);
}
