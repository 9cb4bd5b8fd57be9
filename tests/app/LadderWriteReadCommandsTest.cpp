// Write and Read of a linked ladder station against the relay emulator,
// from the menu commands through the frame's download and upload ticks:
// the program read back is the program written; a failed download says
// so; unsaved changes are saved, kept or read over as the user answers;
// a controller nobody wrote to is read and compared as its empty program,
// and a compare leaves the link open.
#include "tests/support/LinkedLadderFixture.h"

#include "app/CHX5Doc.h"
#include "app/CProgressDlg.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CCompareDlg.h"
#include "link/CPortDlg.h"
#include "link/RelayExchangeHost.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/GuiInput.h"
#include "tests/support/TestSupport.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

std::string Bytes(const void* data, size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

class LadderWriteReadCommandsTest : public LinkedLadderStation {
protected:
    void SetUp() override
    {
        LinkedLadderStation::SetUp();
        if (HasFatalFailure())
            return;
        Link();
        FillProgram();
    }

    void FillProgram()
    {
        // An empty cell has no link character; the controller keeps none.
        std::memcpy(program->m_LadderText, "I01-----   \0\x07T01", 16);
        std::memcpy(program->m_LadderText + 16, "m02-   \0X03-AS01", 16);
        program->MarkUsedBlocks();
        BYTE* timer = program->BlockRecord(BLOCK_T, 1) + 1;
        timer[0] = 0x23;
        timer[1] = 0x12;
        BYTE* arith = program->BlockRecord(BLOCK_AS, 1) + 1;
        arith[0] = 0x10;
        arith[2] = 0x45;
        program->m_UserGlyphs[3][5] = 0x5A;
    }

    std::string ProgramBytes() const
    {
        return Bytes(program->m_LadderText, 32 * 16) + Bytes(program->m_TimerParams, sizeof program->m_TimerParams)
             + Bytes(program->m_AddSubParams, sizeof program->m_AddSubParams)
             + Bytes(program->m_UserGlyphs, sizeof program->m_UserGlyphs);
    }
};

TEST_F(LadderWriteReadCommandsTest, ProgramReadBackIsTheProgramWritten)
{
    const std::string written = ProgramBytes();
    ModalScript script;
    WriteAndWait(script);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_WRITE_DONE), script.messageTexts[0]);

    // The station forgets its program, then reads it from the controller.
    std::memset(program->m_LadderText, ' ', 32 * 16);
    program->ResetBlockParameters();
    std::memset(program->m_UserGlyphs, 0, sizeof program->m_UserGlyphs);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ReadAndWait();
    EXPECT_TRUE(written == ProgramBytes());
}

// A new controller holds blank lines and blank glyphs; its glyph replies
// must carry their codes, or the read stops short of the settings.
TEST_F(LadderWriteReadCommandsTest, AFreshControllerIsComparedWithTheStation)
{
    const std::string station = ProgramBytes();
    Command(ID_COMPARE);
    const CCompareDlg* result = frame->m_pLadderFrame->m_pCompareDlg.get();
    ASSERT_TRUE(result && result->IsWindow() && result->IsWindowVisible());
    EXPECT_FALSE(result->m_diffs.empty());
    EXPECT_TRUE(program->m_bLinked);
    EXPECT_EQ(station, ProgramBytes()) << "compare leaves the station as it was";

    // The line stays open for the station: a Read after it goes through.
    frame->GetDocument()->SetModifiedFlag(FALSE);
    const size_t before = controller.RequestLog().size();
    ReadAndWait();
    const std::vector<std::string> log = controller.RequestLog();
    EXPECT_NE(log.end(), std::find(log.begin() + long(before), log.end(), "ER"));
    EXPECT_TRUE(program->m_bLinked);
}

TEST_F(LadderWriteReadCommandsTest, AFreshControllerIsReadAsItsEmptyProgram)
{
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ReadAndWait();
    const std::vector<std::string> log = controller.RequestLog();
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "ER")) << "the read reached its end";
    EXPECT_TRUE(program->m_bLinked);
    // The used lines now read as the never-used ones further down.
    EXPECT_EQ(Bytes(program->m_LadderText + 16 * 20, 32), Bytes(program->m_LadderText, 32));
    EXPECT_EQ(std::string(sizeof program->m_UserGlyphs, '\0'),
              Bytes(program->m_UserGlyphs, sizeof program->m_UserGlyphs));
}

TEST_F(LadderWriteReadCommandsTest, AFailedDownloadSaysWriteFailed)
{
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);
    Command(ID_WRITE);
    // The settings went through; the image meets a silent controller.
    controller.SetFault(RelayFault::NoReply);
    script.MessageBox(IDOK);
    script.MessageBox(IDOK);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    // The silent line also dropped the link: the link watch tells it once.
    EXPECT_TRUE(AfxPumpUntil([&script] { return script.messageTexts.size() == 2; }, 5000));
    ASSERT_EQ(2u, script.messageTexts.size());
    EXPECT_EQ(CString("Write failed!"), script.messageTexts[0]);
    EXPECT_EQ(CString("Offline!"), script.messageTexts[1]);
    EXPECT_TRUE(!program->m_pProgress || !program->m_pProgress->IsWindowVisible())
        << "no progress bar left standing";
    EXPECT_FALSE(program->m_bLinked);
    const std::vector<std::string> log = controller.RequestLog();
    EXPECT_EQ(log.end(), std::find(log.begin(), log.end(), "EW"));
}

TEST_F(LadderWriteReadCommandsTest, WriteIsRefusedWhileMonitoring)
{
    program->m_bMonitoring = 1;
    const int before = controller.RequestCount();
    ModalScript script;
    script.Dialog(IDD_ERROR, IDOK);
    // The menu item is disabled while monitoring; the panel's WRITE item
    // calls the command all the same.
    frame->m_pLadderFrame->OnWrite();
    program->m_bMonitoring = 0;
    EXPECT_EQ(before, controller.RequestCount());
    EXPECT_FALSE(program->m_bDownloading);
}

TEST_F(LadderWriteReadCommandsTest, CancelAtTheSaveQuestionKeepsTheProgram)
{
    ModalScript script;
    WriteAndWait(script);
    std::memcpy(program->m_LadderText, "Q05-", 4);
    const std::string edited = ProgramBytes();
    frame->GetDocument()->SetModifiedFlag(TRUE);
    script.Dialog(IDD_MSG_YESNOCANCEL, IDCANCEL);
    Command(ID_READ);
    EXPECT_FALSE(program->m_bUploading);
    EXPECT_EQ(edited, ProgramBytes());
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(LadderWriteReadCommandsTest, YesAtTheSaveQuestionSavesBeforeTheRead)
{
    ModalScript script;
    WriteAndWait(script);
    const std::string path = MakeTestDir("write_read_save") + "/plant.hxp";
    frame->GetDocument()->SetModifiedFlag(TRUE);
    script.Dialog(IDD_MSG_YESNOCANCEL, IDOK);
    script.FileDialog(path.c_str());
    ReadAndWait();
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
