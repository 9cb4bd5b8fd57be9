// Write and Read of a linked FBD station against the relay emulator, from
// the menu commands through the frame's download and upload ticks: the
// program read back into an emptied station encodes to the frames written;
// a failed calibration frame, an unnamed block and a broken upload each
// end with their message and leave the station as it was.
#include "tests/fbd/LinkedFbdFixture.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/EElemType.h"
#include "fbd/image/FbdImage.h"
#include "link/CPortDlg.h"
#include "platform/GuiInput.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

class FbdWriteReadTest : public LinkedFbdFixture {
protected:
    // Blocks, an analog output, coils and the long and short output
    // records: every family of record the controller stores.
    void BuildProgram()
    {
        Element(ELEM_INPUT, "I01");
        Element(ELEM_INPUT, "I02");
        Element(ELEM_AND, "B001");
        Wire("I01", "B001", 1);
        Wire("I02", "B001", 2);
        Element(ELEM_OR, "B002");
        Wire("B001", "B002", 1);
        Element(ELEM_OUTPUT, "Q01");
        Wire("B002", "Q01", 1);
        Element(ELEM_MARKER, "M01");
        Wire("B001", "M01", 1);
        Element(ELEM_HMI, "H01");
        Wire("I02", "H01", 1);
        Element(ELEM_SHIFT, "S01");
        Wire("I01", "S01", 1);
        program->m_UserGlyphs[2][7] = 0x3C;
        program->m_nAqRegisters[5] = -123;
        program->m_nAnalogGain[2] = 25;
        program->m_nAnalogOffset[2] = -4;
    }

    std::vector<std::string> Frames() const
    {
        std::vector<std::string> frames;
        for (const CFbdFrame& f : EncodeFbdImage(*program, 1).frames)
            frames.emplace_back(f.bytes.begin(), f.bytes.end());
        return frames;
    }

    // Write with both questions (switch to FBD, data lost) answered Yes.
    void WriteAndWait(ModalScript& script)
    {
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_WRITE);
        ASSERT_TRUE(program->m_bDownloading);
        EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    }

    void ReadAndWait()
    {
        frame->GetDocument()->SetModifiedFlag(FALSE);
        Command(ID_READ);
        ASSERT_TRUE(program->m_bUploading);
        EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    }
};

} // namespace

TEST_F(FbdWriteReadTest, ProgramReadBackIntoAnEmptyStationIsTheProgramWritten)
{
    BuildProgram();
    const std::vector<std::string> written = Frames();
    ModalScript script;
    WriteAndWait(script);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_WRITE_DONE), script.messageTexts[0]);
    // The closing ID frame carries the number the link addresses.
    EXPECT_EQ(1, controller.StationId());

    program->m_ItemList.DeleteAll();
    program->m_PinList.RemoveAll();
    program->m_WireList.RemoveAll();
    program->m_UserGlyphs[2][7] = 0;
    program->m_nAqRegisters[5] = 0;
    program->m_nAnalogGain[2] = 10;
    program->m_nAnalogOffset[2] = 0;
    ReadAndWait();
    EXPECT_EQ(written, Frames());
    EXPECT_EQ(0x3C, program->m_UserGlyphs[2][7]);
    EXPECT_EQ(-123, program->m_nAqRegisters[5]);
    EXPECT_EQ(25, program->m_nAnalogGain[2]);
    EXPECT_EQ(-4, program->m_nAnalogOffset[2]);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

// A calibration frame the controller refuses ends the download unfinished:
// the password never goes and the user hears of the failure.
TEST_F(FbdWriteReadTest, ARefusedCalibrationFrameEndsTheWriteAsFailed)
{
    BuildProgram();
    controller.SetFaultOn("AW", RelayFault::ErrorReply);
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);
    script.Dialog(IDD_MSG_YESNO, IDOK);
    // The link's own box tells the refusal first.
    script.Dialog(IDD_ERROR, IDOK);
    script.MessageBox(IDOK);
    Command(ID_WRITE);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    EXPECT_TRUE(AfxPumpUntil([&script] { return !script.messageTexts.empty(); }, 5000));
    ASSERT_FALSE(script.messageTexts.empty());
    EXPECT_EQ(StringOf(IDS_FBD_WRITE_FAILED), script.messageTexts[0]);
    EXPECT_FALSE(Sent("PA"));
}

// A block without a name (here also without an output) is refused before
// the controller is touched.
TEST_F(FbdWriteReadTest, AnUnnamedBlockIsRefusedBeforeAnythingIsCleared)
{
    BuildProgram();
    Element(ELEM_AND, "");
    ModalScript script;
    script.Dialog(IDD_ERROR, IDOK);
    Command(ID_WRITE);
    EXPECT_FALSE(program->m_bDownloading);
    EXPECT_FALSE(Sent("CL"));
}

// The controller goes silent in the middle of the block reads: the station
// keeps every element, wire and setting it had.
TEST_F(FbdWriteReadTest, ABrokenUploadLeavesTheStationAsItWas)
{
    BuildProgram();
    ModalScript script;
    WriteAndWait(script);
    program->m_UserGlyphs[2][7] = 0x11;
    const std::vector<std::string> before = Frames();
    const int items = program->m_ItemList.GetCount();
    controller.SetFaultAfter(12, RelayFault::NoReply);
    ReadAndWait();
    EXPECT_EQ(before, Frames());
    EXPECT_EQ(items, program->m_ItemList.GetCount());
    EXPECT_EQ(0x11, program->m_UserGlyphs[2][7]);
}

TEST_F(FbdWriteReadTest, ReadFromALadderModeControllerIsRefused)
{
    BuildProgram();
    const std::vector<std::string> before = Frames();
    ModalScript script;
    script.Dialog(IDD_ERROR, IDOK);
    Command(ID_READ);
    EXPECT_FALSE(program->m_bUploading);
    EXPECT_FALSE(Sent("DRB"));
    EXPECT_EQ(before, Frames());
}
