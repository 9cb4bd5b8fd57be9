// A screen written in the HMI/Text editor reaches the controller and comes
// back: Write to the relay emulator, forget, Read, same screen bytes and
// user glyphs; and the same survive saving and opening the project.
#include "tests/hmi/HmiEditorFixture.h"

#include "app/CHX5Doc.h"
#include "link/CPortDlg.h"
#include "link/RelayExchangeHost.h"
#include "tests/support/EmulatedController.h"
#include "tests/support/TestSupport.h"

#include <cstring>

namespace {

// Drives the screen editor through scripted dialogs and sends what it stored on two round trips:
// over an emulated line to a controller, and through a project file on disk. Both tests start with
// EditScreens and take a Stored snapshot, so the later comparison runs against screens that hold
// text, fields and glyphs. The link test wipes the program with Forget between writing and
// reading, while the project test closes the document and must fetch the program again.
class HmiWriteReadTest : public HmiEditorFixture {
protected:
    // H01 written through the editor: text, a Chinese glyph, a marker field;
    // H02 a user glyph from the Chinese input.
    void EditScreens()
    {
        // Both dialogs are scripted before the command runs because they are modal; the Chinese
        // input opens from the glyph edit button while the editor is still up.
        ModalScript script;
        script.Dialog(IDD_HMI_TEXT, IDOK, [](CDialog& d) {
            Keys(d, {{'O', MK_SHIFT}, {'K', 0}});
            Click(d, IDC_HMI_CHARSET_CHINESE);
            ClickAt(d, CLadderHMITextDlg::GlyphCellRect(7));
            Click(d, IDC_HMI_CHARSET_MULTILANG);
            ClickAt(d, CLadderHMITextDlg::PreviewCellRect(16));
            Choose(d, IDC_HMI_M_ITEM, 2 * (0x10 - 1)); // M10 state row
            ChooseTab(d, 1);
            ClickAt(d, CLadderHMITextDlg::PreviewCellRect(0));
            Click(d, IDC_HMI_CHARSET_USERGLYPH);
            Click(d, IDC_HMI_GLYPH_EDIT);
            ClickAt(d, CLadderHMITextDlg::GlyphCellRect(0));
        });
        script.Dialog(IDD_CHINESE_INPUT, IDOK, [](CDialog& c) {
            c.SetDlgItemText(IDC_CHINESE_TEXT, Gbk("水"));
            Click(c, IDC_CHINESE_ADD);
        });
        RunEditorCommand();
        // The Chinese palette skips glyphs 2 and 3, so entry 7 is stored as 0xFF followed by code
        // 9.
        ASSERT_EQ(std::string("Ok\xFF\x09"), ScreenBytes(0, 0, 4));
        ASSERT_EQ(std::string("\xF1M10  "), ScreenBytes(0, 16, 6)) << "marker 0x10, no selector";
        ASSERT_EQ(std::string("\xFE\x05"), ScreenBytes(1, 0, 2));
    }

    std::string Stored() const
    {
        std::string s;
        for (int screen = 0; screen < 31; ++screen)
            s += ScreenBytes(screen);
        return s + std::string(reinterpret_cast<const char*>(program->m_UserGlyphs), sizeof program->m_UserGlyphs);
    }

    void Forget()
    {
        // Without this wipe a read that transfers nothing would still compare equal.
        for (int s = 0; s < 31; ++s)
            std::memset(program->m_HmiScreens[s].codes, ' ', 64);
        std::memset(program->m_UserGlyphs, 0, sizeof program->m_UserGlyphs);
        frame->GetDocument()->SetModifiedFlag(FALSE);
    }
};

TEST_F(HmiWriteReadTest, ScreensWrittenToTheControllerReadBackTheSame)
{
    EmulatedController line;
    const std::string pty = line.Start(*program);
    ASSERT_FALSE(pty.empty());
    LinkOnLine(pty);
    ASSERT_TRUE(program->m_bLinked);

    EditScreens();
    const std::string written = Stored();
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);
    script.MessageBox(IDOK);
    Command(ID_WRITE);
    // The write must have finished before Forget runs, or screens still waiting to be sent would
    // be blanked.
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    Forget();
    Command(ID_READ);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    EXPECT_TRUE(written == Stored());
    line.Stop();
}

TEST_F(HmiWriteReadTest, ScreensSurviveSavingAndOpeningTheProject)
{
    EditScreens();
    const std::string written = Stored();
    const std::string path = MakeTestDir("HmiWriteRead_Project") + "/hmi.hxp";
    ModalScript script;
    script.FileDialog(path.c_str());
    Command(ID_SAVE_PROJECT);
    ASSERT_GT(ReadFileBytes(path).size(), 0u);
    Command(ID_CLOSE_PROJECT);
    ASSERT_EQ(nullptr, frame->GetDocument());
    script.FileDialog(path.c_str());
    Command(ID_OPEN_PROJECT);
    // Closing the project ended the old document, so the pointer is taken again before Stored uses
    // it.
    program = static_cast<CLadderProgram*>(Program(0));
    ASSERT_NE(nullptr, program);
    const std::string read = Stored();
    ASSERT_EQ(written.size(), read.size());
    // The failing index locates the difference: below 31 * 64 = 1984 it is 64 * screen + cell,
    // from there on it lies in the user glyphs.
    for (size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(int(BYTE(written[i])), int(BYTE(read[i]))) << "byte " << i;
}

} // namespace
