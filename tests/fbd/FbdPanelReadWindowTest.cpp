// The panel of an FBD station linked to the relay emulator stays live across
// a Read: after the PARAMETER item's value is edited with clicks on the
// faceplate's keys and the controller's program read, the blink runs and a
// key clicked changes the LCD.
#include "tests/fbd/LinkedFbdFixture.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDView.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PanelPageText.h"
#include "tests/support/PanelViewImage.h"

#include <sstream>
#include <string>

namespace {

// Takes one program through a write, an edit on the panel and a read back, comparing the LCD's
// text at each stage. BuildTimer and WriteProgram give the controller a known timer value; Keys
// then clicks the faceplate while Page and Blinks sample the panel's machine. The write has to
// come before the edit, so that the station and the controller hold different values when the read
// starts.
class FbdPanelReadTest : public LinkedFbdFixture {
protected:
    void BuildTimer()
    {
        Element(ELEM_INPUT, "I01");
        auto* timer = static_cast<CTimer*>(Element(ELEM_TIMER, "B001"));
        timer->m_nNumber = 1;
        Element(ELEM_OUTPUT, "Q01");
        Wire("I01", "B001", 1);
        Wire("B001", "Q01", 1);
        ASSERT_EQ(1, program->AutoArrange());
    }
    // The answers are queued before the command, in the order the windows ask for them, and the
    // script stays in scope until m_bDownloading drops or the wait runs out.
    void WriteProgram()
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_WRITE);
        AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000);
    }
    CFBDView* View() const { return frame->m_pFbdFrame->GetFbdView(); }
    // Key points ignore scrolling while the mouse takes client points: a key at (300, 200) under a
    // scroll of (0, 50) is clicked at (300, 150).
    CPoint ClientOfKey(int key) const
    {
        const CPoint at = View()->m_panel.Layout().m_keyPointerPoints[key];
        const CPoint scroll = View()->GetScrollPosition();
        return CPoint(at.x - scroll.x, at.y - scroll.y);
    }
    // Names are split at whitespace, so "ESC DOWN OK" makes three clicks; an unknown name fails
    // and leaves the rest unclicked.
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            const int key = PanelKeyFromName(name.c_str());
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            SimulateMouse(View(), WM_LBUTTONDOWN, ClientOfKey(key));
            AfxPumpMessages(20);
            SimulateMouse(View(), WM_LBUTTONUP, ClientOfKey(key));
            AfxPumpMessages(20);
        }
    }
    std::string Page() { return PanelPageText(View()->m_panel.Machine()); }
    // Whether the blink turned over within a second of the view's own timer.
    bool Blinks()
    {
        CPanelMachine* m = View()->m_panel.Machine();
        if (!m)
            return false;
        const bool before = m->BlinkOn();
        return AfxPumpUntil([this, before] {
            // Looked up at each poll instead of reusing m, so a machine replaced or gone during
            // the wait is not read through an old pointer.
            CPanelMachine* now = View()->m_panel.Machine();
            return now && now->BlinkOn() != before;
        }, 1500);
    }
    void Shot(const char* name) { SavePanelImage(View(), name); }
};

TEST_F(FbdPanelReadTest, AfterAReadThePanelBlinksAndAnswersItsKeys)
{
    BuildTimer();
    WriteProgram();
    ASSERT_TRUE(app->OpenGlyphFont());
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    // Shows the blink running beforehand, so a failure of the later check points to the Read.
    ASSERT_TRUE(Blinks());
    Keys("ESC DOWN OK");
    const std::string written = Page();
    Keys("DOWN SEL UP OK");
    const std::string edited = Page();
    ASSERT_TRUE(frame->GetDocument()->IsModified()) << "the timer's value stored";
    Shot("fbd-panel-parameter-edited-before-read");
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNOCANCEL, IDC_BUTTON_NO);
        Command(ID_READ);
        ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    }
    ASSERT_TRUE(program->m_bPanelMode);
    Shot("fbd-panel-parameter-after-read");
    EXPECT_NE(edited, Page()) << "the page shows the value read";
    EXPECT_TRUE(Blinks()) << "the blink runs after the Read";
    const std::string before = Page();
    Keys("ESC");
    EXPECT_NE(before, Page()) << "a key clicked after the Read changes the LCD";
    // ESC left the item's page and OK opens it again, to be compared with the text taken before
    // the edit.
    Keys("OK");
    EXPECT_EQ(written, Page()) << "the PARAMETER item shows the controller's value";
    EXPECT_EQ(PANEL_KEY_NONE, View()->m_panel.Machine()->PressedKey());
}

} // namespace
