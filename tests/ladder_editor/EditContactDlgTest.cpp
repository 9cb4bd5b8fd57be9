// The contact editor on both series: what it shows when opened on a cell or
// switched to a tab, the two-key number entry, the Z setting exchange and
// the cell it gives back; then the ladder view's path (double-click, keys
// with Shift) with the edited text surviving a save and a load.
#include "tests/ladder_editor/EditorFixture.h"

#include "ladder/CElemNote.h"
#include "ladder_editor/CEditContactDlg.h"
#include "link/OperandKind.h"
#include "tests/ladder_model/LadderFixture.h"

#include <cstring>
#include <functional>

namespace {

// Opens the contact editor on a four-character cell, works its controls and checks both what it
// displays and the cell it returns. Most tests go through Run, which sets the station's series and
// model, fills the dialog's input members, lets the test's action act while the dialog is up, and
// collects the members afterwards. The last test instead starts from a double-click in the ladder
// view and follows the answer into the program's text and through a file. In a cell the first
// letter names the operand, in lower case when the contact is normally closed, and the next two
// characters are its number.
const int kHx5 = 0;
const int kHx4 = 1;
const int kNarrowModel = 0x24;
const int kWideModel = 0x80;

class EditContactDlgTest : public EditorFixture {
public:
    // What the dialog's members hold once DoModal has returned. They are copied whichever button
    // ended it, so a test that cancels can still look at the symbol.
    struct Answer {
        std::string cell;
        int zSetting = 0;
        CString symbol;
    };

    // Runs the editor on `cell` for a station of the series and model; the
    // action drives it, then `press` ends it.
    Answer Run(int series, int model, const char* cell, const std::function<void(CEditContactDlg&)>& act,
               int press = IDOK, int zSetting = 0, int shift = 0)
    {
        // Series and model are written to the shared program and not put back, so a later Run in
        // the same test has to pass its own.
        program->m_nSeries = series;
        program->m_nModelCode = model;
        CEditContactDlg dlg;
        dlg.m_pProgram = program;
        // Exactly four bytes are copied, so the cell needs no terminator but must not be shorter
        // than that.
        std::memcpy(dlg.m_cell, cell, 4);
        dlg.m_bZSetting = zSetting;
        dlg.m_bShiftHeld = shift;
        ModalScript script;
        // The script has to be in place before DoModal, which does not return until the dialog is
        // closed. The action gets the typed dialog from the capture and ignores the script's
        // argument.
        script.Dialog(IDD_EDIT_CONTACT, press, [&](CDialog&) { act(dlg); });
        dlg.DoModal();
        // The explicit length keeps a zero byte in the cell, which the blank contact has as its
        // fourth character.
        return {std::string(dlg.m_cell, 4), dlg.m_bZSetting, dlg.m_strSymbol};
    }

    static void ChooseTab(CEditContactDlg& dlg, int tab)
    {
        dlg.m_tab.SetCurSel(tab);
        // Setting the tab in code raises no change notice, so it is sent here; without it the
        // dialog would not rebuild its number list for the new tab.
        dlg.SendMessage(WM_COMMAND, MAKELONG(IDC_CONTACT_TAB, TCN_SELCHANGE), 0);
    }
    // The item is counted from zero while the lists begin at 01, so item 2 is number 03 and item
    // 0x1E is 1F.
    static void ChooseNumber(CEditContactDlg& dlg, int item)
    {
        Combo(dlg, IDC_CONTACT_NUMBER)->SetCurSel(item);
        dlg.SendMessage(WM_COMMAND, MAKELONG(IDC_CONTACT_NUMBER, CBN_SELCHANGE), 0);
    }
    // Keys typed where the keyboard goes, into the number list or the list
    // it dropped down; '|' stands for the user closing the list (a mouse
    // choice, the focus leaving).
    static void Type(CEditContactDlg& dlg, const char* keys)
    {
        dlg.ShowWindow(SW_SHOW);
        // Keys go to whatever has the focus, so the dialog must be the active window before the
        // first one is sent; the wait is bounded.
        AfxPumpUntil([&dlg] { return CWnd::GetActiveWindow() == &dlg; }, 1000);
        auto* list = Combo(dlg, IDC_CONTACT_NUMBER);
        list->SetFocus();
        for (const char* k = keys; *k; ++k) {
            if (*k == '|')
                list->ShowDropDown(FALSE);
            else
                SimulateKeyToFocus(&dlg, UINT(*k));
        }
        // Closes a list still dropped down by the last key, so the caller reads the number after
        // the entry has ended.
        list->ShowDropDown(FALSE);
    }
};

TEST_F(EditContactDlgTest, OpensOnTheCellAndGivesItBackUnchanged)
{
    Open();
    // The symbol is filed under the operand, not the contact type: the normally closed m2A- must
    // find it too.
    program->SetSymbolForCellText("MM2A", "Pump");
    int tab = -1, items = 0, closed = 0;
    CString shown, marker, symbolTip;
    const Answer a = Run(kHx5, kWideModel, "m2A-", [&](CEditContactDlg& d) {
        tab = d.m_tab.GetCurSel();
        items = Combo(d, IDC_CONTACT_NUMBER)->GetCount();
        shown = ComboText(d, IDC_CONTACT_NUMBER);
        closed = d.IsDlgButtonChecked(IDC_CONTACT_NOT);
        marker = Text(d, IDC_CONTACT_MARKER_TEXT);
        SaveWindowImage(&d, ScreenshotFile("edit-contact-m2a").c_str());
    });
    EXPECT_EQ(5, tab);
    // 01 to 7F in hexadecimal is 127 numbers; 00 is not in the list.
    EXPECT_EQ(127, items);
    EXPECT_EQ(CString("2A"), shown);
    EXPECT_EQ(1, closed);
    EXPECT_TRUE(marker.IsEmpty());
    EXPECT_EQ(CString("Pump"), a.symbol);
    EXPECT_EQ("m2A-", a.cell);
}

TEST_F(EditContactDlgTest, SpecialMarkersShowTheirDescription)
{
    Open();
    CString format, expected;
    format.LoadString(IDS_MARKER_M34);
    // M35 uses the text of M34 with its place filled in: M34 is 1, so M35 is 2.
    expected.Format(format, 2);
    CString marker, afterChange;
    Run(kHx5, kWideModel, "M35-", [&](CEditContactDlg& d) {
        marker = Text(d, IDC_CONTACT_MARKER_TEXT);
        ChooseNumber(d, 0x30);  // M31
        afterChange = Text(d, IDC_CONTACT_MARKER_TEXT);
    });
    EXPECT_EQ(expected, marker);
    CString first;
    first.LoadString(IDS_MARKER_M31);
    EXPECT_EQ(first, afterChange);
}

// Ranges: opening on a cell and switching to a tab list different numbers
// on the older series and the narrow models.
TEST_F(EditContactDlgTest, RangesByOpeningAndByTab)
{
    Open();
    // Tab positions depend on the series: tab 7 is T on the older one and J on the newer. On the
    // older series R lists 15 numbers when reached by its tab but 31 when the editor opens on an R
    // cell, so both ways need their own rows.
    const struct {
        const char* what;
        int series, model;
        const char* cell;
        int tab;  // -1: as opened
        int items;
        const char* range;
        char letter;
    } cases[] = {
        {"HX4 tab T", kHx4, kNarrowModel, "I01-", 7, 31, "01~1F", 'T'},
        {"HX4 tab R", kHx4, kNarrowModel, "I01-", 9, 15, "01~0F", 'R'},
        {"HX4 opened on R", kHx4, kNarrowModel, "R05-", -1, 31, "01~1F", 'R'},
        {"HX4 opened on M", kHx4, kNarrowModel, "M01-", -1, 63, "01~3F", 'M'},
        {"HX5 opened on M", kHx5, kWideModel, "M01-", -1, 127, "01~7F", 'M'},
        {"HX5 narrow tab M", kHx5, kNarrowModel, "I01-", 5, 63, "01~3F", 'M'},
        {"HX5 wide tab N", kHx5, kWideModel, "I01-", 6, 127, "01~7F", 'N'},
        {"HX5 tab J", kHx5, kWideModel, "I01-", 7, 63, "01~3F", 'J'},
        {"HX5 tab Q", kHx5, kWideModel, "I01-", 3, 8, "01~08", 'Q'},
        {"HX5 tab D", kHx5, kWideModel, "I01-", 14, 0, " ", 'D'},
        {"HX4 opened on J (no tab): blank", kHx4, kNarrowModel, "J01-", -1, 0, " ", ' '},
    };
    for (const auto& c : cases) {
        // Starts at -1 because 0 is a valid answer here, for D and for the blank case.
        int items = -1;
        CString range, letter;
        BOOL listEnabled = TRUE;
        Run(c.series, c.model, c.cell, [&](CEditContactDlg& d) {
            if (c.tab >= 0)
                ChooseTab(d, c.tab);
            items = Combo(d, IDC_CONTACT_NUMBER)->GetCount();
            range = Text(d, IDC_CONTACT_RANGE);
            letter = Text(d, IDC_CONTACT_LETTER);
            listEnabled = d.GetDlgItem(IDC_CONTACT_NUMBER)->IsWindowEnabled();
        }, IDCANCEL);
        EXPECT_EQ(c.items, items) << c.what;
        EXPECT_EQ(CString(c.range), range) << c.what;
        EXPECT_EQ(CString(c.letter, 1), letter) << c.what;
        // The list is enabled just when it has numbers to offer.
        EXPECT_EQ(c.items > 0, bool(listEnabled)) << c.what;
    }
}

TEST_F(EditContactDlgTest, ConfirmedCellByTabAndContactType)
{
    Open();
    const struct {
        int series;
        int tab, item;
        BOOL normallyClosed;
        const char* cell;
    } cases[] = {
        {kHx5, 15, -1, FALSE, "----"},  {kHx4, 12, -1, FALSE, "----"},
        {kHx5, 14, -1, TRUE, "d---"},   {kHx5, 9, 0x1E, TRUE, "t1F-"}, {kHx4, 10, 2, FALSE, "G03-"},
        {kHx5, 13, 4, FALSE, "F05-"},   {kHx5, 8, 0x3E, FALSE, "K3F-"},
    };
    for (const auto& c : cases) {
        const Answer a = Run(c.series, kNarrowModel, "I01-", [&](CEditContactDlg& d) {
            ChooseTab(d, c.tab);
            if (c.item >= 0)
                ChooseNumber(d, c.item);
            // The type is set after the tab, since a tab change puts it back to normally open.
            // Both buttons are set so that exactly one is checked.
            d.CheckDlgButton(IDC_CONTACT_STR, !c.normallyClosed);
            d.CheckDlgButton(IDC_CONTACT_NOT, c.normallyClosed);
        });
        EXPECT_EQ(std::string(c.cell, 4), a.cell) << "series " << c.series << " tab " << c.tab;
    }
    for (const auto& [series, blankTab] : {std::pair{kHx5, 16}, std::pair{kHx4, 13}}) {
        const Answer blank = Run(series, kNarrowModel, "I01-", [&](CEditContactDlg& d) { ChooseTab(d, blankTab); });
        // A blank cell is three spaces and a zero byte; the length is given because the literal
        // would otherwise be cut at that byte.
        EXPECT_EQ(std::string("   \0", 4), blank.cell) << "series " << series;
    }
}

TEST_F(EditContactDlgTest, TabChangeResetsTypeNumberAndSymbol)
{
    Open();
    program->SetSymbolForCellText("TT01", "Delay");
    int str = 0, strNot = 1, radiosEnabled = 0, symbolEnabled = 1;
    CString number;
    const Answer a = Run(kHx5, kWideModel, "c05-", [&](CEditContactDlg& d) {
        ChooseTab(d, 9);
        str = d.IsDlgButtonChecked(IDC_CONTACT_STR);
        strNot = d.IsDlgButtonChecked(IDC_CONTACT_NOT);
        number = ComboText(d, IDC_CONTACT_NUMBER);
    }, IDCANCEL);
    EXPECT_EQ(1, str);
    EXPECT_EQ(0, strNot);
    EXPECT_EQ(CString("01"), number);
    // The symbol follows the operand now shown, T01, although the editor was opened on C05.
    EXPECT_EQ(CString("Delay"), a.symbol);
    // Opened on T01, which has a symbol, so that the empty one checked below proves the switch to
    // the line cleared it.
    const Answer line = Run(kHx5, kWideModel, "T01-", [&](CEditContactDlg& d) {
        ChooseTab(d, 15);
        radiosEnabled = d.GetDlgItem(IDC_CONTACT_STR)->IsWindowEnabled();
        symbolEnabled = d.GetDlgItem(IDC_CONTACT_SYMBOL)->IsWindowEnabled();
    }, IDCANCEL);
    EXPECT_FALSE(radiosEnabled);
    EXPECT_FALSE(symbolEnabled);
    EXPECT_TRUE(line.symbol.IsEmpty());
}

// Two keys make a number; a number past the list falls back to its second
// digit; a first key whose list was closed is forgotten.
TEST_F(EditContactDlgTest, TwoKeyNumberEntry)
{
    Open();
    // 7F does not fit the narrow model's 63 numbers, so its second digit gives 0F, while the wide
    // model takes it whole. For I, 40 is past the list and its second digit is 0, which no list
    // has, so 01 is selected. In 2|7 the closed list drops the 2.
    const struct {
        int model;
        const char* cell;
        const char* keys;
        const char* selected;
    } cases[] = {
        {kNarrowModel, "M01-", "7F", "0F"}, {kWideModel, "M01-", "7F", "7F"}, {kWideModel, "T01-", "3F", "0F"},
        {kWideModel, "T01-", "1A", "1A"},   {kWideModel, "Q01-", "5", "05"},  {kWideModel, "I01-", "40", "01"},
        {kWideModel, "M01-", "2|7", "07"},
    };
    for (const auto& c : cases) {
        CString selected;
        Run(kHx5, c.model, c.cell, [&](CEditContactDlg& d) {
            if (c.model == kNarrowModel)
                ChooseTab(d, 5);
            Type(d, c.keys);
            selected = ComboText(d, IDC_CONTACT_NUMBER);
        }, IDCANCEL);
        EXPECT_EQ(CString(c.selected), selected) << c.cell << " keys " << c.keys;
    }
}

TEST_F(EditContactDlgTest, ZSettingIsTakenAsLastToggled)
{
    Open();
    int shownAfterNumber = -1;
    const Answer reset = Run(kHx5, kWideModel, "Z01-", [&](CEditContactDlg& d) {
        d.CheckDlgButton(IDC_CONTACT_ZSET, 1);
        // Choosing a number unchecks the Z setting, so a check made before it is lost and the
        // answer is 0.
        ChooseNumber(d, 2);
        shownAfterNumber = d.IsDlgButtonChecked(IDC_CONTACT_ZSET);
    }, IDOK, 0);
    EXPECT_EQ(0, shownAfterNumber);
    EXPECT_EQ(0, reset.zSetting);
    EXPECT_EQ("Z03-", reset.cell);
    const Answer set = Run(kHx5, kWideModel, "Z01-", [&](CEditContactDlg& d) {
        // The same two steps in the other order: the check comes after the number and is kept.
        ChooseNumber(d, 1);
        d.CheckDlgButton(IDC_CONTACT_ZSET, 1);
    }, IDOK, 0);
    EXPECT_EQ(1, set.zSetting);
}

TEST_F(EditContactDlgTest, ShiftStartsANewContactNormallyClosed)
{
    Open();
    int strNot = 0;
    CString number;
    const Answer a = Run(kHx5, kWideModel, "I01-", [&](CEditContactDlg& d) {
        strNot = d.IsDlgButtonChecked(IDC_CONTACT_NOT);
        number = ComboText(d, IDC_CONTACT_NUMBER);
    }, IDOK, 0, 1);
    EXPECT_EQ(1, strNot);
    EXPECT_EQ(CString("01"), number);
    // The cell was opened as I01-; with Shift held its letter comes back in lower case without any
    // control being touched.
    EXPECT_EQ("i01-", a.cell);
}

// The view's path: a double-click on a contact opens the editor on it, the
// answer goes into the text with its symbol and survives a save and load.
TEST_F(EditContactDlgTest, DoubleClickedContactIsEditedSavedAndLoaded)
{
    Open();
    ladder_fixture::PutCell(*program, 0, 0, "I01-");
    view->RefreshKeepScroll();
    CString opened;
    {
        // The script must exist before the double-click, because the editor runs modally inside
        // that call.
        ModalScript script;
        script.Dialog(IDD_EDIT_CONTACT, IDOK, [&](CDialog& d) {
            auto& dlg = static_cast<CEditContactDlg&>(d);
            opened = ComboText(dlg, IDC_CONTACT_NUMBER);
            ChooseTab(dlg, 3);
            ChooseNumber(dlg, 6);
            dlg.CheckDlgButton(IDC_CONTACT_STR, 0);
            dlg.CheckDlgButton(IDC_CONTACT_NOT, 1);
            dlg.m_strSymbol = "Lamp";
        });
        DoubleClick(0, 0);
        EXPECT_EQ(1u, script.dialogsShown.size());
    }
    EXPECT_EQ(CString("01"), opened);
    // Column 0, row 0 is the start of the ladder text. Item 6 of the Q tab is number 07, and the
    // lower case q comes from the normally closed button.
    EXPECT_EQ(0, std::memcmp(program->m_LadderText, "q07-", 4));
    // Operand symbols are indexed from zero, so Q07 is entry 6.
    EXPECT_EQ(CString("Lamp"), program->GetOperandSymbol(OPKIND_Q, 6));
    const std::string path = (TestDir() / "contact-edited.lad").string();
    ASSERT_TRUE(ladder_fixture::SaveStation(*program, path));
    CLadderProgram loaded;
    // The empty program gets the saved one's series before loading, so both are of the same kind.
    loaded.m_nSeries = program->m_nSeries;
    ASSERT_EQ(LADDER_LOAD_OK, ladder_fixture::LoadStation(loaded, path));
    EXPECT_EQ(0, std::memcmp(loaded.m_LadderText, "q07-", 4));
}

} // namespace
