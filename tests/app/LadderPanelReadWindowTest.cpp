// The panel of a ladder station linked to the relay emulator stays live
// across a Read: after the PARAMETER item's timer value is edited with
// clicks on the faceplate's keys and the controller's program read, the
// blink runs, a key clicked changes the LCD and the item shows the value
// read.
#include "tests/support/LinkedLadderFixture.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PanelPageText.h"
#include "tests/support/PanelViewImage.h"

#include <sstream>
#include <string>

namespace {

class LadderPanelReadTest : public LinkedLadderFixture {
protected:
    CLADView* View() const { return frame->m_pLadderFrame->GetLadderView(); }
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            const int key = PanelKeyFromName(name.c_str());
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            ClickPanelKey(View(), key);
            AfxPumpMessages(20);
        }
    }
    std::string Page() { return PanelPageText(View()->m_panel.Machine()); }
    // Whether the blink turned over within a second and a half of the
    // view's own timer.
    bool Blinks()
    {
        CPanelMachine* m = View()->m_panel.Machine();
        if (!m)
            return false;
        const bool before = m->BlinkOn();
        return AfxPumpUntil(
            [this, before] {
                CPanelMachine* now = View()->m_panel.Machine();
                return now && now->BlinkOn() != before;
            },
            1500);
    }
};

TEST_F(LadderPanelReadTest, AfterAReadThePanelBlinksAndAnswersItsKeys)
{
    {
        ModalScript script;
        WriteAndWait(script);
    }
    ASSERT_TRUE(app->OpenGlyphFont());
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    ASSERT_TRUE(Blinks());
    Keys("ESC DOWN DOWN OK");
    const std::string written = Page();
    Keys("DOWN SEL UP OK");
    const std::string edited = Page();
    ASSERT_NE(written, edited);
    ASSERT_TRUE(frame->GetDocument()->IsModified()) << "the timer's value stored";
    SavePanelImage(View(), "ladder-panel-parameter-edited-before-read");
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNOCANCEL, IDC_BUTTON_NO);
        Command(ID_READ);
        ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    }
    ASSERT_TRUE(program->m_bPanelMode);
    SavePanelImage(View(), "ladder-panel-parameter-after-read");
    EXPECT_EQ(written, Page()) << "the page shows the value read";
    EXPECT_TRUE(Blinks()) << "the blink runs after the Read";
    Keys("ESC");
    EXPECT_NE(written, Page()) << "a key clicked after the Read changes the LCD";
    EXPECT_EQ(PANEL_KEY_NONE, View()->m_panel.Machine()->PressedKey());
    Keys("OK");
    EXPECT_EQ(written, Page()) << "the PARAMETER item shows the controller's value";
}

} // namespace
