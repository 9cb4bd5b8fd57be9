// The operand-type combo on a page: a new source is posted to the page and
// never reaches the page's own selection handler; "A", "AT" and "AQ" show
// their popup beside the combo, whose choices are posted as well.
#include "resources/WindowMessages.h"
#include "tests/ladder_editor/EditorFixture.h"

#include "ladder_editor/COperandTypeCombo.h"
#include "platform/CButton.h"
#include "platform/CDataExchange.h"
#include "platform/CWinApp.h"

namespace {

// The combo's m_nOrdinal and both message map entries must use the same number; with different
// ones the posted messages would reach no handler and the counters would stay 0.
const int kOrdinal = 2;

// A page with one operand row, on a template that has a drop list.
class SourcePage : public CDialog {
public:
    SourcePage() : CDialog(IDD_SIM_CONTROL) {}
    COperandTypeCombo m_source;
    int sourceChanges = 0, popupResults = 0, ownHandlerCalls = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_SIM_OUTPUT1, m_source);
    }
    BOOL OnInitDialog() override
    {
        // The base class runs the data exchange that attaches m_source to its control, so it has
        // to come before the list is touched.
        CDialog::OnInitDialog();
        m_source.m_nOrdinal = kOrdinal;
        m_source.ResetContent();
        // The test chooses by position, so the order is fixed: 1 is A, 2 is AT, 3 is AQ and 4 is
        // DR.
        for (const char* s : {"N", "A", "AT", "AQ", "DR"})
            m_source.AddString(s);
        return TRUE;
    }
    LRESULT OnSourceChange(WPARAM, LPARAM) { return ++sourceChanges; }
    LRESULT OnPopupResult(WPARAM, LPARAM) { return ++popupResults; }
    // Stands for a page's own selection handler. Its count must stay 0, which shows that the combo
    // handles the notification before the page's map does.
    void OnOwnSelchange() { ++ownHandlerCalls; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SourcePage, CDialog)
    ON_MESSAGE(SourceChangeMessage(kOrdinal), OnSourceChange)
    ON_MESSAGE(PopupResultMessage(kOrdinal), OnPopupResult)
    ON_CBN_SELCHANGE(IDC_SIM_OUTPUT1, OnOwnSelchange)
END_MESSAGE_MAP()

class OperandTypeComboTest : public EditorFixture {
public:
    static void Choose(SourcePage& page, int item)
    {
        page.m_source.SetCurSel(item);
        // SetCurSel sends no notification, so the one a user's choice would cause is sent by hand.
        // The pump after it delivers the message that the combo posts in response.
        page.SendMessage(WM_COMMAND, MAKELONG(IDC_SIM_OUTPUT1, CBN_SELCHANGE), 0);
        AfxPumpMessages();
    }
    static void Click(CDialog& popup, int id)
    {
        // CheckDlgButton neither clears the other radios nor notifies the popup, so all three are
        // set and the click is then sent separately.
        popup.CheckDlgButton(IDC_ANALOG_OPTION1, id == IDC_ANALOG_OPTION1);
        popup.CheckDlgButton(IDC_ANALOG_OPTION2, id == IDC_ANALOG_OPTION2);
        popup.CheckDlgButton(IDC_ANALOG_OPTION3, id == IDC_ANALOG_OPTION3);
        popup.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
        AfxPumpMessages();
    }
};

TEST_F(OperandTypeComboTest, AnalogSourcesShowTheirPopupAndPostChoices)
{
    Open();
    SourcePage page;
    ModalScript script;
    // The steps run while DoModal at the end is showing the page, the only time its controls
    // exist.
    script.Dialog(IDD_SIM_CONTROL, IDCANCEL, [&](CDialog&) {
        CAIModeDlg& ai = *page.m_source.m_pAIMode;
        CATAQModeDlg& ataq = *page.m_source.m_pATAQMode;
        Choose(page, 1);  // A
        EXPECT_EQ(1, page.sourceChanges);
        EXPECT_EQ(0, page.ownHandlerCalls);
        // A failed ASSERT leaves just this lambda, skipping the remaining steps.
        ASSERT_TRUE(ai.m_bShown);
        EXPECT_FALSE(ataq.m_bShown);
        Click(ai, IDC_ANALOG_OPTION2);
        EXPECT_EQ(CAIModeDlg::READING_12BIT, ai.m_nReading);
        EXPECT_EQ(1, page.popupResults);
        Combo(ai, IDC_ANALOG_LIST)->SetCurSel(3);
        ai.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
        AfxPumpMessages();
        EXPECT_EQ(3, ai.m_nIndex);
        // With the 12-bit reading, index 3 is register EB, in step with index 1 being E9 in the MX
        // page's test.
        EXPECT_EQ(CString("EB"), ComboText(ai, IDC_ANALOG_LIST));
        EXPECT_EQ(CString("--DREB"), Text(ai, IDC_ANALOG_LABEL));
        // The click on the reading and the choice in the list each post one result.
        EXPECT_EQ(2, page.popupResults);
        SaveWindowImage(&page, ScreenshotFile("operand-type-combo-a-popup").c_str());

        Choose(page, 3);  // AQ
        EXPECT_FALSE(ai.m_bShown);
        ASSERT_TRUE(ataq.m_bShown);
        EXPECT_EQ(CATAQModeDlg::KIND_AQ, ataq.m_nKind);
        EXPECT_EQ(0, ataq.m_nIndex);
        EXPECT_EQ(CString("10 bit"), Text(ataq, IDC_ANALOG_OPTION1));
        EXPECT_EQ(CString("--AQ01"), Text(ataq, IDC_ANALOG_LABEL));
        // AT and AQ share one popup window, so a switch between them has to change its kind and
        // relabel its options.
        Choose(page, 2);  // AT
        EXPECT_EQ(CATAQModeDlg::KIND_AT, ataq.m_nKind);
        EXPECT_EQ(CString("C(-1000~6000)"), Text(ataq, IDC_ANALOG_OPTION1));
        Click(ataq, IDC_ANALOG_OPTION2);
        EXPECT_EQ(CString("CA"), ComboText(ataq, IDC_ANALOG_LIST));

        // The handler is called directly with the window that gains the focus: a control inside
        // the popup keeps it open, any window outside, here the page, hides it.
        page.m_source.OnKillFocus(Combo(ataq, IDC_ANALOG_LIST));
        EXPECT_TRUE(ataq.m_bShown) << "focus into the popup keeps it";
        page.m_source.OnKillFocus(&page);
        EXPECT_FALSE(ataq.m_bShown);

        Choose(page, 4);  // DR
        EXPECT_FALSE(ai.m_bShown);
        EXPECT_FALSE(ataq.m_bShown);
        // One message for each of the four sources chosen; the clicks inside the popups add none.
        EXPECT_EQ(4, page.sourceChanges);
        EXPECT_EQ(0, page.ownHandlerCalls);
    });
    page.DoModal();
}

} // namespace
