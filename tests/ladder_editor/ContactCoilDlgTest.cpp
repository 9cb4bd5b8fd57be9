// The contact/coil editor driven by control id through the scripted modal
// host: tabs by model, opening on the coil's page, number keying, tab
// changes, the run lock, and OK's refusals and write-back into the program.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder_editor/CCoilPageDlg.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Runs the real contact/coil editor on a blank in-memory station and checks what it shows, refuses
// and hands back. Run opens a fresh dialog on one coil, lets a scripted action drive it by control
// id, and keeps it in `dlg` so that its kind, prefix and number can be read after the modal loop
// ends. The shown page edits a working copy of its block table, and tests compare that copy or the
// program's own table. Station changes must come before Run, while answers to further modals are
// queued through its last parameter. Pages count numbers from 0, the dialog and the ladder text
// from 1.
class ContactCoilDlgTest : public ::testing::Test {
protected:
    // Replaces the whole program, so record pointers taken from the earlier one end here. Filling
    // the text with blanks leaves no coil on any line, so a clash can only come from what a test
    // puts there itself.
    void MakeStation(int series, int modelBits)
    {
        program = std::make_unique<CLadderProgram>();
        program->m_nSeries = series;
        program->ApplyLayoutLimits();
        program->m_nModelCode = modelBits;
        std::memset(program->m_LadderText, ' ', sizeof program->m_LadderText);
        program->ResetBlockParameters();
    }
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        MakeStation(0, 0x24);
    }

    void PutCoil(int line, const char* four)
    {
        // Exactly four bytes are copied: the string's terminating zero would land in the first
        // cell of the next line.
        std::memcpy(program->m_LadderText + (line + 1) * program->m_nLineWidth - 4, four, 4);
    }

    // Runs the editor on a coil (kind, prefix, number) of line `row`; the
    // action answers the dialog, then `press` ends it.
    // `then` queues the answers of what the editor asks in turn.
    int Run(int kind, int prefix, int number, std::function<void(CContactCoilDlg&)> action, int press = IDOK,
            std::function<void()> then = nullptr)
    {
        dlg = std::make_unique<CContactCoilDlg>();
        dlg->m_pProgram = program.get();
        dlg->m_nKind = kind;
        // The entry kind and number start equal to the edited ones, so the editor takes the coil
        // as one already there. A test that wants a new coil changes the entry number in its
        // action.
        dlg->m_nEntryKind = kind;
        dlg->m_nPrefix = prefix;
        dlg->m_nNumber = number;
        dlg->m_nEntryNumber = number;
        // The answer has to be queued before DoModal, which does not return until the dialog ends.
        // With a `press` of 0 no button is named and the action must end the dialog itself.
        script.Dialog(IDD_CONTACT_COIL, press, [action](CDialog& d) { action(static_cast<CContactCoilDlg&>(d)); });
        // Runs after the editor's own answer is queued, so that the answers stand in the order in
        // which the modals open.
        if (then)
            then();
        return dlg->DoModal();
    }

    // Each tab's text is followed by a blank, the last one too, which is why the expected strings
    // end in a blank. SHIFT and the blank kind get fixed texts in place of operand letters.
    std::string TabTexts(const CContactCoilDlg& d) const
    {
        std::string texts;
        for (int kind : d.TabKinds())
            texts += std::string(kind == OPKIND_BLANK ? "' '" : kind == OPKIND_S ? "SHIFT" : OperandKindLetters(kind)) + " ";
        return texts;
    }

    // Declared before `dlg`, which holds a plain pointer to it: members are destroyed in reverse
    // order, so at teardown the dialog goes first.
    std::unique_ptr<CLadderProgram> program;
    std::unique_ptr<CContactCoilDlg> dlg;
    ModalScript script;
};

// The same MU coil is opened on three stations. In series 1 the bit 0x20 is what adds the L and MU
// tabs, moving AS from index 8 to 11.
TEST_F(ContactCoilDlgTest, TabsFollowTheSeriesAndTheModelBits)
{
    struct Case { int series; int bits; const char* tabs; int muTab; };
    const Case cases[] = {
        {0, 0x24, "Q Y K M N T C R G F H P L MU AS MD PI MX AR DR SHIFT LG ' ' ", 13},
        {1, 0x00, "Q Y M N T C R G H AS MD PI MX AR DR SHIFT ' ' ", -1},
        {1, 0x20, "Q Y M N T C R G H L MU AS MD PI MX AR DR SHIFT ' ' ", 10},
    };
    for (const Case& c : cases) {
        MakeStation(c.series, c.bits);
        std::string tabs;
        // Neither an index nor the -1 of an empty selection, so a callback that never ran cannot
        // look like a selected tab.
        int selected = -2;
        Run(OPKIND_MU, COIL_PREFIX_NORMAL, 5, [&](CContactCoilDlg& d) {
            tabs = TabTexts(d);
            selected = d.m_tab.GetCurSel();
            // Coil 5 is 4 on the page, which counts from 0. This is checked on the station without
            // an MU tab as well, where the page still opens.
            EXPECT_EQ(4, d.ShownPage()->m_nNumber);
        }, IDCANCEL);
        EXPECT_EQ(c.tabs, tabs);
        // A muTab of -1 marks the station that has no MU tab; there the selected index is left
        // unchecked.
        if (c.muTab >= 0) {
            EXPECT_EQ(c.muTab, selected);
        }
    }
}

// Starts from a Set coil 5 and leaves a Reset coil 7, so each value read back afterwards differs
// from what the dialog was given.
TEST_F(ContactCoilDlgTest, QCoilOpensOnItsNumberAndTypeAndWritesTheNewTypeAndSymbol)
{
    // The symbol button opens a second modal inside the first, so its answer is passed as `then`
    // and queued behind the editor's.
    const auto symbol = [this]() {
        script.Dialog(IDD_SYMBOL_TEXT, IDOK, [](CDialog& d) { d.SetDlgItemText(IDC_ELEMENT_SYMBOL, "Pump"); });
    };
    const int result = Run(OPKIND_Q, COIL_PREFIX_SET, 5, [](CContactCoilDlg& d) {
        CInstructionPage& page = *d.ShownPage();
        CString item;
        page.GetDlgItemText(IDC_ELEMENT_NUMBER, item);
        EXPECT_EQ(CString("05"), item);
        EXPECT_EQ(1u, page.IsDlgButtonChecked(IDC_OUTPUT_SET));
        // CheckRadioButton only moves the mark and sends no notification; the click message that
        // follows is what lets the page take over the new type.
        page.CheckRadioButton(IDC_OUTPUT_NORMAL, IDC_OUTPUT_PULSE, IDC_OUTPUT_RESET);
        ClickButton(page, IDC_OUTPUT_RESET);
        // The number changes before the symbol is entered, so the symbol belongs to coil 7 and not
        // to the 5 the editor opened on.
        ChooseItem(page, IDC_ELEMENT_NUMBER, "07");
        ClickButton(page, IDC_PAGE_SYMBOL);
        EXPECT_TRUE(SaveWindowImage(&d, ScreenshotPath("coil-editor-q-page").c_str()));
    }, IDOK, symbol);
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(OPKIND_Q, dlg->m_nKind);
    EXPECT_EQ(COIL_PREFIX_RESET, dlg->m_nPrefix);
    EXPECT_EQ(7, dlg->m_nNumber);
    // Symbols are looked up by a four-character key in which a one-letter kind is doubled, Q07
    // becoming "QQ07".
    EXPECT_EQ(CString("Pump"), program->GetCellTextSymbol("QQ07"));
}

// Two keys are read as one hex number, first key high, and the item is one less because lists
// begin at 01. 7 then F is 0x7F = 127, item 126. When the pair exceeds the largest number the
// second key counts alone: 4 then 0 is 64, above 63, so 0 remains, which stands for 01. F then F
// fails both ways, as 255 and 15 are above 8, and gives -1.
TEST_F(ContactCoilDlgTest, TwoDigitKeyingSelectsTheNamedItemOrNothing)
{
    struct Case { const char* what; int key; int first; BOOL second; int largest; int item; };
    const Case cases[] = {
        {"Q: 5 as first key opens 05", '5', 0, FALSE, 8, 4},
        {"Q: 5 then 3 is 0x53 > 8, so 03", '3', '5', TRUE, 8, 2},
        {"Y: keypad 0 first selects 01", 0x60, 0, FALSE, 12, 0},
        {"Y: keypad 0 then 7 selects 07", '7', 0x60, TRUE, 12, 6},
        {"Q: A first names no item", 'A', 0, FALSE, 8, -1},
        {"Q: A then keypad 0 selects 01", 0x60, 'A', TRUE, 8, 0},
        {"N narrow: 4 then 0 selects 01", '0', '4', TRUE, 63, 0},
        {"N wide: 7 then F selects 7F", 'F', '7', TRUE, 127, 126},
        {"Y: C alone selects 0C", 'C', 0, FALSE, 12, 11},
        {"Y: D alone names no item", 'D', 0, FALSE, 12, -1},
        {"Q: F then F (0xFF > 8) names no item", 'F', 'F', TRUE, 8, -1},
        {"not a digit key", 'G', 0, FALSE, 8, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.item, NumberItemForKey(c.key, c.first, c.second, c.largest)) << c.what;
}

TEST_F(ContactCoilDlgTest, KeysTypedIntoTheNumberComboChooseTheNumber)
{
    // Set only at the end of the action, so the final check also fails if the action never ran.
    int shown = -1;
    Run(OPKIND_Y, COIL_PREFIX_NORMAL, 1, [&](CContactCoilDlg& d) {
        CInstructionPage& page = *d.ShownPage();
        CWnd* combo = page.GetDlgItem(IDC_ELEMENT_NUMBER);
        // A is 10, within Y's 12, and item 9.
        SimulateKey(combo, 'A');
        EXPECT_EQ(9, page.m_nNumber);
        SimulateKey(combo, '1');  // 0xA1 > 12: the second key alone, 01
        EXPECT_EQ(0, page.m_nNumber);
        // D is 13, past Y's 12 when read alone, and 0x1D = 29 would be too large as well, so
        // either reading leaves the number at 01.
        SimulateKey(combo, 'D');  // names no item: the number stays
        shown = page.m_nNumber;
    });
    EXPECT_EQ(0, shown);
    // OK turns the page's 0 back into coil number 1.
    EXPECT_EQ(1, dlg->m_nNumber);
}

// The first key drops the list down; only a key typed while it is dropped
// (where the keyboard then goes) is a second key. Once the list is closed,
// by the second key or by the user, the next key starts a new number.
TEST_F(ContactCoilDlgTest, ASecondKeyCountsOnlyWhileTheListIsDropped)
{
    Run(OPKIND_N, COIL_PREFIX_NORMAL, 1, [](CContactCoilDlg& d) {
        CInstructionPage& page = *d.ShownPage();
        ShowEditor(page);
        auto* combo = static_cast<CComboBox*>(page.GetDlgItem(IDC_ELEMENT_NUMBER));
        combo->SetFocus();
        // Sent to whichever window has the focus, not to the combo by name, so the second key
        // takes the path a real one takes once the list is down.
        SimulateKeyToFocus(&page, '1');
        EXPECT_TRUE(combo->GetDroppedState());
        EXPECT_EQ(0, page.m_nNumber);
        SimulateKeyToFocus(&page, '5');
        EXPECT_FALSE(combo->GetDroppedState());
        // 1 then 5 is 0x15 = 21, item 20, which is 0x14.
        EXPECT_EQ(0x14, page.m_nNumber);

        // The 5 closed the list, so this 2 is a first key again and drops it once more.
        SimulateKeyToFocus(&page, '2');
        combo->ShowDropDown(FALSE);  // the list closed by a mouse choice or the focus leaving
        SimulateKeyToFocus(&page, '7');
        EXPECT_EQ(6, page.m_nNumber);  // 07, not 27
        EXPECT_TRUE(combo->GetDroppedState());
        combo->ShowDropDown(FALSE);
    }, IDCANCEL);
}

// Pages other than the one the editor opened on start at their first number, and so does the
// opening page when it is returned to: MU was opened on 5 and comes back at 0.
TEST_F(ContactCoilDlgTest, TabChangesOpenPagesAtTheirFirstNumber)
{
    Run(OPKIND_MU, COIL_PREFIX_NORMAL, 5, [](CContactCoilDlg& d) {
        ChooseTab(d, "Q");
        EXPECT_EQ(OPKIND_Q, d.m_nKind);
        ChooseTab(d, "MU");
        EXPECT_EQ(0, d.ShownPage()->m_nNumber);
        // A page that was left stays reachable through Page and is only hidden.
        EXPECT_FALSE(d.Page(OPKIND_Q)->IsWindowVisible());
    });
    EXPECT_EQ(OPKIND_MU, dlg->m_nKind);
    EXPECT_EQ(1, dlg->m_nNumber);

    // A snapshot of the timer table's first 400 bytes, compared after OK: passing through the T
    // tab and leaving it must write nothing to the station.
    const std::vector<BYTE> timers(program->BlockArea(BLOCK_T), program->BlockArea(BLOCK_T) + 400);
    const int result = Run(OPKIND_BLANK, ' ', 0, [](CContactCoilDlg& d) {
        // The blank kind is the last tab and has no page, so ShownPage is null and must not be
        // followed.
        EXPECT_EQ(int(d.TabKinds().size()) - 1, d.m_tab.GetCurSel());
        EXPECT_EQ(nullptr, d.ShownPage());
        ChooseTab(d, "T");
        EXPECT_EQ(0, d.ShownPage()->m_nNumber);
        ChooseTab(d, "' '");
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(OPKIND_BLANK, dlg->m_nKind);
    EXPECT_EQ(timers, std::vector<BYTE>(program->BlockArea(BLOCK_T), program->BlockArea(BLOCK_T) + 400));
}

// The page keeps its working table beside the table as last loaded. Choosing a number copies the
// saved one back, so edits that OK has not confirmed never travel along to another record.
TEST_F(ContactCoilDlgTest, ANumberChangeDropsUnconfirmedEditsAndShowsTheRecordAgain)
{
    Run(OPKIND_T, COIL_PREFIX_NORMAL, 3, [](CContactCoilDlg& d) {
        CInstructionPage& page = *d.ShownPage();
        // Written straight into the working table, past the controls, so only the reload can
        // remove it again.
        RecordInTable(page.m_table.data(), BLOCK_T, 3)[TIMER_PRESET] = 0x42;
        ChooseItem(page, IDC_ELEMENT_NUMBER, "05");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "03");
        EXPECT_EQ(page.m_tableSaved, page.m_table);
        RecordInTable(page.m_table.data(), BLOCK_T, 3)[TIMER_PRESET] = 0x42;
        // The combo reports a choice even when the item is the one already shown, and that report
        // alone has to restore the table.
        ChooseItem(page, IDC_ELEMENT_NUMBER, "03");  // the shown number again
        EXPECT_EQ(page.m_tableSaved, page.m_table);
    }, IDCANCEL);
}

// The command goes to the child page, and the editor around it has to end. Nothing is pressed by
// the script (0), so the result can come only from the page passing its Enter or Esc on.
TEST_F(ContactCoilDlgTest, EnterInAPageConfirmsAndEscCancelsTheEditor)
{
    EXPECT_EQ(IDOK, Run(OPKIND_Q, COIL_PREFIX_NORMAL, 2, [](CContactCoilDlg& d) {
        d.ShownPage()->SendMessage(WM_COMMAND, IDOK, 0);
    }, 0));
    EXPECT_EQ(IDCANCEL, Run(OPKIND_Q, COIL_PREFIX_NORMAL, 2, [](CContactCoilDlg& d) {
        d.ShownPage()->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }, 0));
}

TEST_F(ContactCoilDlgTest, WhileMonitoredTheNumberAndTypeAreLockedButNotTheSymbol)
{
    // Set before Run, because the controls are checked as the editor opens, with no further action
    // on the page.
    program->m_bMonitoring = 1;
    Run(OPKIND_N, COIL_PREFIX_NORMAL, 4, [](CContactCoilDlg& d) {
        CInstructionPage& page = *d.ShownPage();
        EXPECT_FALSE(page.GetDlgItem(IDC_ELEMENT_NUMBER)->IsWindowEnabled());
        for (int id : {IDC_OUTPUT_NORMAL, IDC_OUTPUT_SET, IDC_OUTPUT_RESET, IDC_OUTPUT_PULSE})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(page.GetDlgItem(IDC_PAGE_SYMBOL)->IsWindowEnabled());
    }, IDCANCEL);
}

// Numbers are listed in hex, so the last item tells the list's length: "3F" is 63 numbers and "7F"
// is 127. The editor is run anew for each model, as the list is looked at right after opening.
TEST_F(ContactCoilDlgTest, NumberListsOfMAndNFollowTheModel)
{
    struct Case { int model; const char* last; };
    for (const Case& c : {Case{0, "3F"}, Case{0x84, "7F"}}) {
        program->m_nModelCode = c.model;
        CString last;
        Run(OPKIND_N, COIL_PREFIX_NORMAL, 1, [&](CContactCoilDlg& d) {
            auto* combo = static_cast<CComboBox*>(d.ShownPage()->GetDlgItem(IDC_ELEMENT_NUMBER));
            combo->GetLBText(combo->GetCount() - 1, last);
        }, IDCANCEL);
        EXPECT_EQ(CString(c.last), last) << c.model;
    }
}

// OK refuses coils that collide with other lines, says why, and leaves the
// dialog open with the program unchanged.
TEST_F(ContactCoilDlgTest, CollidingCoilsAreRefusedWithTheirMessages)
{
    struct Case {
        const char* what;
        const char* other;   // the coil cell of line 1
        int kind;
        int prefix;
        int number;
        int outputType;      // -1: as opened
        const char* message;
    };
    // A pulse timer occupies its own number and the next one. Pulse timer 5 therefore meets T06 on
    // another line, and a PT04 there already takes 5. The message opens with the coil that
    // clashes, so the second case expects T06 and not T05.
    const Case cases[] = {
        {"timer number used", " T05", OPKIND_T, COIL_PREFIX_NORMAL, 5, -1, "T05\n"},
        {"pulse timer reaches the next timer", " T06", OPKIND_T, COIL_PREFIX_PULSE, 5, -1, "T06\n"},
        {"other pulse timer reaches this one", "PT04", OPKIND_T, COIL_PREFIX_NORMAL, 5, -1, "T05\n"},
        {"two-letter block used twice", "PI03", OPKIND_PI, COIL_PREFIX_NORMAL, 3, -1, "PI03\n"},
    };
    for (const Case& c : cases) {
        // A fresh station for each case, before PutCoil: otherwise the coil and the timer modes of
        // the case before would still be there and could cause the refusal.
        SetUp();
        PutCoil(1, c.other);
        // Both timers of the pair need the mode, since the page takes the P type from it;
        // otherwise the coil would not open as a pulse coil.
        if (c.kind == OPKIND_T && c.prefix == COIL_PREFIX_PULSE)  // a P coil's pair stands in mode 7
            for (int n : {c.number, c.number + 1})
                SetTimerMode(program->BlockRecord(BLOCK_T, n), TIMER_MODE_FLASH_3);
        const std::vector<BYTE> before(program->BlockArea(BLOCK_T), program->BlockArea(BLOCK_T) + 400);
        const int result = Run(c.kind, c.prefix, c.number, [&](CContactCoilDlg& d) {
            // Undoes the entry number Run filled in, and has to happen before OK is sent, when the
            // check for other uses takes place.
            d.m_nEntryNumber = 0;  // a new coil
            // OK is sent from inside the action, so the queued message box answer is used up here
            // while the dialog stays open; the scripted IDCANCEL then closes it.
            d.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_FALSE(d.HasEnded()) << c.what;
        }, IDCANCEL, [this]() { script.MessageBox(IDOK); });
        EXPECT_EQ(IDCANCEL, result) << c.what;
        ASSERT_FALSE(script.messageTexts.empty()) << c.what;
        // Find returns 0 only when the message begins with the expected text.
        EXPECT_EQ(0, script.messageTexts.back().Find(c.message)) << c.what << ": " << script.messageTexts.back().GetString();
        EXPECT_EQ(before, std::vector<BYTE>(program->BlockArea(BLOCK_T), program->BlockArea(BLOCK_T) + 400));
    }
}

// Both refusals also hold for a coil that keeps its entry number, unlike the used-number checks
// above, which are run as new coils.
TEST_F(ContactCoilDlgTest, HighSpeedCounterInputsAndPCoilsAreRefused)
{
    PutCoil(1, " C02");
    // The high digit of byte 1 is the mode and the low digit the input, so 0x72 is mode 7 on input
    // 2.
    program->BlockRecord(BLOCK_C, 2)[1] = 0x72;       // mode 7 on input I02
    const auto answer = [this]() { script.MessageBox(IDOK); };
    Run(OPKIND_C, COIL_PREFIX_NORMAL, 3, [](CContactCoilDlg& d) {
        // 0x82 is mode 8 on the same input: two different high-speed modes still clash. It goes
        // into the page's working table, which is what OK examines, not the station's.
        RecordInTable(d.ShownPage()->m_table.data(), BLOCK_C, 3)[1] = 0x82;
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_FALSE(d.HasEnded());
    }, IDCANCEL, answer);
    EXPECT_NE(-1, script.messageTexts.back().Find("I02"));

    PutCoil(2, " P02");
    // Mode 3 leaves neither of the two outputs free, so any other P coil is refused, whatever its
    // number.
    program->BlockRecord(BLOCK_P, 2)[1] = 0x30;       // mode 3
    Run(OPKIND_P, COIL_PREFIX_NORMAL, 1, [](CContactCoilDlg& d) {
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_FALSE(d.HasEnded());
    }, IDCANCEL, answer);
    EXPECT_EQ(CString("Q1 Q2 all occupied!"), script.messageTexts.back());
}

TEST_F(ContactCoilDlgTest, AcceptedBlockCoilWritesItsWorkingTableAndSymbol)
{
    PutCoil(1, " T05");  // the same timer on the edited line's own entry is no clash
    for (int n : {7, 8})  // the P coil's pair: the page shows "P" for mode 7
        SetTimerMode(program->BlockRecord(BLOCK_T, n), TIMER_MODE_FLASH_3);
    const int result = Run(OPKIND_T, COIL_PREFIX_PULSE, 7, [](CContactCoilDlg& d) {
        CInstructionPage& page = *d.ShownPage();
        EXPECT_EQ(OUTPUT_PULSE, page.m_nOutputType);
        BYTE* record = RecordInTable(page.m_table.data(), BLOCK_T, 7);
        // Changed behind the page's back: the record now says mode 2 while the page's output type
        // remains pulse, and the prefix read after OK is still the pulse one.
        SetTimerMode(record, 2);
        SetBcdWordValue(record + TIMER_PRESET, 1234);
        page.m_strSymbol = "Delay";
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(COIL_PREFIX_PULSE, dlg->m_nPrefix);
    const BYTE* record = program->BlockRecord(BLOCK_T, 7);
    // The mode is the high digit, 2; the low digit 1 is not something this test sets.
    EXPECT_EQ(0x21, record[TIMER_MODE_BASE]);
    EXPECT_EQ(1234, BcdWordValue(record + TIMER_PRESET));
    // The symbol was put into the page's field without the symbol dialog, and OK alone stores it,
    // under the doubled letter key.
    EXPECT_EQ(CString("Delay"), program->GetCellTextSymbol("TT07"));
}

} // namespace
