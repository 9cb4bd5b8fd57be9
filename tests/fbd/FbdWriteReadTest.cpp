// Write and Read of a linked FBD station against the relay emulator, from
// the menu commands through the frame's download and upload ticks: the
// program read back into an emptied station encodes to the frames written;
// a failed calibration frame, an unnamed block and a broken upload each
// end with their message and leave the station as it was; replies with
// characters their fields cannot hold are refused.
#include "tests/fbd/LinkedFbdFixture.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"

#include "app/CHX5Doc.h"
#include "controls/CTextBoxDlg.h"
#include "fbd/AllElements.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/CWire.h"
#include "fbd/ElementFactory.h"
#include "fbd/EElemType.h"
#include "link/CBlockNameTable.h"
#include "link/CPortDlg.h"
#include "link/RelayFrame.h"
#include "platform/GuiInput.h"
#include "tests/support/ProgressSampler.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>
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
        program->m_nAqMode[1] = 3;  // AQ02 as its block dialog sets it: current, held at stop
        program->m_nAnalogGain[2] = 25;
        program->m_nAnalogOffset[2] = -4;
    }

    template <class T>
    T* Block(int type, const char* name)
    {
        return static_cast<T*>(Element(type, name));
    }

    // A timer of every mode, a counter of every mode, and one block of each
    // other kind the write sends, with constants in their fields and inputs
    // wired to digital, analog and block sources. Block names follow the
    // element order, as the controller's block numbers give them back.
    void AddEveryKind()
    {
        Element(ELEM_AINPUT, "Ai01");
        Element(ELEM_AT, "AT01");
        Element(ELEM_HSINPUT, "HS-I01");
        Element(ELEM_HSINPUT, "HS-I02");
        int block = 3;
        // Each block feeds the next one's input 1, so every output drives
        // something as the check before a write demands.
        std::string prev = "B001";
        auto feed = [this, &prev](const std::string& name) {
            Wire(prev.c_str(), name.c_str(), 1);
            prev = name;
        };
        auto next = [&block] {
            static char name[8];
            std::snprintf(name, sizeof name, "B%03d", block++);
            return name;
        };
        const float presets[] = {1.5f, 0.07f, 12.f, 3.f, 9.99f, 0.5f, 2.f, 45.f, 7.f};
        for (int mode = 0; mode <= 8; ++mode) {
            const std::string name = next();
            CTimer* t = Block<CTimer>(ELEM_TIMER, name.c_str());
            t->m_nMode = mode;
            t->m_nNumber = mode + 1;
            t->m_nBase1 = mode % 4;
            t->m_fPreset1 = presets[mode];
            t->m_nPinCount = t->ModePinCount();
            feed(name);
            if (mode == TIMER_MODE_FLASH2) {
                t->m_nNumber2 = 12;
                t->m_nBase2 = 2;
                t->m_fPreset2 = 5.f;
                Wire("AT01", name.c_str(), 3);
            } else if (mode == TIMER_MODE_STOPWATCH) {
                Wire("I02", name.c_str(), 2);
                Wire("B001", name.c_str(), 3);
                Wire("Ai01", name.c_str(), 4);
            } else if (mode == 1 || mode == 2 || mode == 3 || mode == 5) {
                Wire("I02", name.c_str(), 2);
            } else if (mode == 4) {
                Wire("Ai01", name.c_str(), 2);
            }
        }
        for (int mode = 0; mode <= 9; ++mode) {
            const std::string name = next();
            CCounter* c = Block<CCounter>(ELEM_COUNTER, name.c_str());
            c->m_nMode = mode;
            c->m_nNumber = mode + 1;
            c->m_nPreset = 100 + mode;
            c->m_fFixedTime = 1.25f;
            c->m_nLower = 10;
            c->m_nUpper = 2000;
            c->m_nPinCount = c->ModePinCount();
            if (mode == 6 || mode == 7) {
                Wire(mode == 6 ? "HS-I01" : "HS-I02", name.c_str(), 1);
                Wire(prev.c_str(), name.c_str(), 2);
                prev = name;
            } else {
                feed(name);
                Wire("I02", name.c_str(), 2);
            }
        }
        for (int mode = 0; mode <= 5; ++mode) {
            const std::string name = next();
            CRTC* r = Block<CRTC>(ELEM_RTC, name.c_str());
            r->m_nMode = mode;
            r->m_nNumber = mode + 1;
            if (mode == 5) {
                // West, longitude 116, north, latitude 39, +15 minutes.
                r->m_nOnWeekday = 1;
                r->m_nOffWeekday = 116;
                r->m_nOffDay = 1;
                r->m_nOffHour = 39;
                r->m_nOffMinute = 1;
                r->m_nOffMonth = 15;
            } else if (mode == 2) {
                r->m_strOnYear = "24";
                r->m_nOnMonth = 3;
                r->m_nOffDay = 30;
            } else {
                r->m_nOnHour = 8;
                r->m_nOnMinute = 30;
                r->m_nOffMinute = 45;
            }
            r->m_nPinCount = r->ModePinCount();
            feed(name);
        }
        for (int mode = 0; mode <= 7; ++mode) {
            const std::string name = next();
            CAnalogCompare* g = Block<CAnalogCompare>(ELEM_ANALOG_COMPARE, name.c_str());
            g->m_nMode = mode;
            g->m_nNumber = mode + 1;
            g->m_fPresetAx = 1.5f;
            g->m_fPresetAy = 2.25f;
            g->m_fRef = 0.5f;
            g->m_nPinCount = g->ModePinCount();
            feed(name);
            Wire("Ai01", name.c_str(), 2);
        }
        for (int mode = 1; mode <= 4; ++mode) {
            const std::string name = next();
            CFilter* f = Block<CFilter>(ELEM_FILTER, name.c_str());
            f->m_nMode = mode;
            f->m_nNumber = mode;
            f->m_nSampling = 2;
            f->m_nTimeBase = 3;
            f->m_nPreset = 40;
            f->m_nSn = 7;
            f->m_nPinCount = f->ModePinCount();
            feed(name);
        }
        CAS* as = Block<CAS>(ELEM_AS, next());
        as->m_nNumber = 1;
        as->m_nV1 = 5;
        as->m_nV3 = -7;
        feed(as->m_strName.GetString());
        CMD* md = Block<CMD>(ELEM_MD, next());
        md->m_nNumber = 1;
        md->m_nV2 = 3;
        feed(md->m_strName.GetString());
        Wire("AT01", md->m_strName.GetString(), 2);
        CPID* pid = Block<CPID>(ELEM_PID, next());
        pid->m_nNumber = 1;
        pid->m_nDecimals = 2;
        pid->m_nSV = 100;
        pid->m_nKp = 50;
        feed(pid->m_strName.GetString());
        Wire("Ai01", pid->m_strName.GetString(), 3);
        CMX* mx = Block<CMX>(ELEM_MX, next());
        mx->m_nNumber = 1;
        mx->m_nPreset[2] = 77;
        feed(mx->m_strName.GetString());
        Wire("I02", mx->m_strName.GetString(), 2);
        for (int mode = 1; mode <= 2; ++mode) {
            CAR* ar = Block<CAR>(ELEM_AR, next());
            ar->m_nMode = mode;
            ar->m_nNumber = mode;
            ar->m_nLevel[0] = 20;
            ar->m_nRate = 5;
            ar->m_fGain = 1.5f;
            ar->m_nOffset = -3;
            ar->m_nPinCount = ar->ModePinCount();
            feed(ar->m_strName.GetString());
        }
        CDR* dr = Block<CDR>(ELEM_DR, next());
        dr->m_nRegister = 2;
        dr->m_nPreset = 123;
        feed(dr->m_strName.GetString());
        CMU* mu = Block<CMU>(ELEM_MU, next());
        mu->m_nBlock = 1;
        mu->m_nSlaveId = 17;
        mu->m_nModeWord = 0x13;
        mu->m_nConstAddr = 0x1234;
        mu->m_nDataRegister = 5;
        feed(mu->m_strName.GetString());
        CBL* bl = Block<CBL>(ELEM_BL, next());
        bl->m_nTruthTable = 0x8001;
        feed(bl->m_strName.GetString());
        Wire("I02", bl->m_strName.GetString(), 4);
        const int gates[] = {ELEM_AND_EDGE, ELEM_NAND, ELEM_NAND_EDGE, ELEM_NOR,
                             ELEM_XOR,      ELEM_RS,   ELEM_NOT,       ELEM_PULSE};
        for (int type : gates) {
            const std::string name = next();
            Element(type, name.c_str());
            feed(name);
        }
        Element(ELEM_AQ, "AQ01");
        Wire("Ai01", "AQ01", 1);
        Block<CNAQ>(ELEM_NAQ, "NQ01")->m_nPreset = 250;
        Element(ELEM_KOUTPUT, "K01");
        Wire("I01", "K01", 1);
        Element(ELEM_NMARKER, "N01");
        Wire("I02", "N01", 1);
        Element(ELEM_YOUTPUT, "Y01");
        Wire("I01", "Y01", 1);
        CLink* link = Block<CLink>(ELEM_LINK, "L01");
        link->m_nDirection = 1;
        link->m_nFirstWord = 9;
        Wire("I01", "L01", 1);
        CPWM* pwm = Block<CPWM>(ELEM_PWM, "P01");
        pwm->m_nMode = 1;
        pwm->m_nWidth[0] = 100;
        pwm->m_nPeriod[0] = 300;
        pwm->m_nPinCount = pwm->ModePinCount();
        Wire("I01", "P01", 1);
        CPWM* train = Block<CPWM>(ELEM_PWM, "P02");
        train->m_nMode = 2;
        train->m_nWidth[0] = 500;
        train->m_nPinCount = train->ModePinCount();
        Wire("I02", "P02", 1);
        Block<CLG>(ELEM_LG, "LG01")->m_nPreset = 123456;
        Wire("I01", "LG01", 1);
        Element(ELEM_MARKER, "M02");
        Wire(prev.c_str(), "M02", 1);
    }

    // The first model that offers I/O links and PWM outputs, the station
    // and the controller both set to it.
    void UseModelWithLinksAndPwm()
    {
        for (int m = 0; m < program->m_nModelCount; ++m) {
            program->m_nModel = m;
            program->LoadModelTables();
            if (!program->m_pBlockNames->m_L.m_used.empty() &&
                !program->m_pBlockNames->m_P.m_used.empty())
                break;
        }
        ASSERT_FALSE(program->m_pBlockNames->m_L.m_used.empty());
        controller.SetModelCode(program->GetModelCode(program->m_nModel));
    }

    // The first model that offers J and NI network inputs.
    void UseModelWithNetworkInputs()
    {
        for (int m = 0; m < program->m_nModelCount; ++m) {
            program->m_nModel = m;
            program->LoadModelTables();
            if (!program->m_pBlockNames->m_J.m_used.empty() &&
                !program->m_pBlockNames->m_NI.m_used.empty())
                break;
        }
        ASSERT_FALSE(program->m_pBlockNames->m_NI.m_used.empty());
        controller.SetModelCode(program->GetModelCode(program->m_nModel));
    }

    void EmptyStation()
    {
        program->m_ItemList.DeleteAll();
        program->m_PinList.RemoveAll();
        program->m_WireList.RemoveAll();
    }

    // The wire that leaves this element's output `pin` for `target`.
    const CWire* WireOf(const char* source, int pin, const char* target) const
    {
        const int out = program->FindPin(source, pin, PIN_OUTPUT);
        for (int w = 0; out >= 0 && w < program->m_WireList.GetCount(); ++w) {
            const CWire& wire = program->m_WireList.GetAt(w);
            if (wire.m_strSourceName == source && wire.m_strTargetName == target &&
                wire.m_nSourcePin == program->m_PinList.GetAt(out).m_nId)
                return &wire;
        }
        return nullptr;
    }

    std::set<std::string> ElementNames() const
    {
        std::set<std::string> names;
        for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
            names.insert(program->m_ItemList.GetAt(i)->m_strName.GetString());
        return names;
    }

    // Each wire as "source/output>target/input".
    std::set<std::string> WireEnds() const
    {
        auto pinNumber = [this](int id) {
            const int at = program->m_PinList.FindIndexById(id);
            return at < 0 ? std::string("?") : std::string(program->m_PinList.GetAt(at).m_strPinNumber.GetString());
        };
        std::set<std::string> ends;
        for (int w = 0; w < program->m_WireList.GetCount(); ++w) {
            const CWire& wire = program->m_WireList.GetAt(w);
            ends.insert(std::string(wire.m_strSourceName.GetString()) + "/" + pinNumber(wire.m_nSourcePin) + ">" +
                        wire.m_strTargetName.GetString() + "/" + pinNumber(wire.m_nTargetPin));
        }
        return ends;
    }

    std::vector<std::vector<BYTE>> Frames() const { return fbd_station::DownloadFrames(*program); }

    // Write with both questions (switch to FBD, data lost) answered Yes.
    void WriteAndWait(ModalScript& script) { LinkedFrameFixture::WriteAndWait(script, 2); }

    // A new line to the emulator and the link made again over it: the
    // station takes the controller's identity anew.
    void LinkAfresh()
    {
        g_serialPort.Close();
        g_serialPort = CSerialEx();
        emulator.Stop();
        ASSERT_TRUE(emulator.StartPty());
        LinkOnLine(emulator.PtyPath());
        ASSERT_TRUE(program->m_bLinked);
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
    const auto written = Frames();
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
    program->m_nAqMode[1] = 0;
    program->m_nAnalogGain[2] = 10;
    program->m_nAnalogOffset[2] = 0;
    ReadAndWait();
    EXPECT_EQ(written, Frames());
    EXPECT_EQ(0x3C, program->m_UserGlyphs[2][7]);
    EXPECT_EQ(-123, program->m_nAqRegisters[5]);
    EXPECT_EQ(3, program->m_nAqMode[1]) << "the mode travels as register D1";
    EXPECT_EQ(25, program->m_nAnalogGain[2]);
    EXPECT_EQ(-4, program->m_nAnalogOffset[2]);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

// A Write to a running controller asks to stop it, and after the write
// asks whether to run the stopped controller again; Yes runs it.
TEST_F(FbdWriteReadTest, AWriteThatStoppedTheControllerOffersToRunItAgain)
{
    BuildProgram();
    controller.SetRunning(true);
    std::vector<CString> questions;
    auto keep = [&questions](CDialog& d) { questions.push_back(static_cast<CTextBoxDlg&>(d).m_strText); };
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK, keep);  // stop it?
    script.Dialog(IDD_MSG_YESNO, IDOK, keep);  // switch to FBD?
    script.MessageBox(IDOK);                   // written
    script.Dialog(IDD_MSG_YESNO, IDOK, keep);  // run it again?
    Command(ID_WRITE);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    ASSERT_EQ(3u, questions.size());
    EXPECT_EQ(Gbk("HX4运行中!\r\n强制停止后将执行写操作!\r\n是否继续?"), questions[0]);
    EXPECT_EQ(Gbk("HX4停止!是否运行HX4?"), questions[2]);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_WRITE_DONE), script.messageTexts[0]);
    EXPECT_TRUE(controller.IsRunning());
}

// Every block kind, every timer and counter mode and every output record
// goes through the controller's read forms (a timer of modes 0-5 and 7 is
// read back in 38 bytes, written in 34) and comes back as written.
TEST_F(FbdWriteReadTest, EveryKindAndModeReadsBackAsWritten)
{
    UseModelWithLinksAndPwm();
    BuildProgram();
    AddEveryKind();
    // The network inputs, where the model has them, feed a gate and an
    // analog output of their own.
    const CBlockNameTable& names = *program->m_pBlockNames;
    if (!names.m_J.m_used.empty() && !names.m_NI.m_used.empty() && names.m_AQ.m_used.size() > 1) {
        Element(ELEM_JINPUT, "J01");
        Element(ELEM_NAINPUT, "NI01");
        Element(ELEM_AQ, "AQ02");
        Wire("J01", "B002", 2);
        Wire("NI01", "AQ02", 1);
    }
    const auto written = Frames();
    const std::set<std::string> elements = ElementNames();
    const std::set<std::string> wires = WireEnds();
    ModalScript script;
    WriteAndWait(script);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_WRITE_DONE), script.messageTexts[0]);

    EmptyStation();
    ReadAndWait();
    EXPECT_EQ(written, Frames());
    EXPECT_EQ(elements, ElementNames());
    const std::set<std::string> back = WireEnds();
    std::vector<std::string> lost, gained;
    std::set_difference(wires.begin(), wires.end(), back.begin(), back.end(), std::back_inserter(lost));
    std::set_difference(back.begin(), back.end(), wires.begin(), wires.end(), std::back_inserter(gained));
    EXPECT_EQ(std::vector<std::string>{}, lost);
    EXPECT_EQ(std::vector<std::string>{}, gained);
}

// Block records of kinds this program does not know: in families 1 to 3
// they are passed over and the rest of the program reads back; an unknown
// gate kind is bad data, and the station stays as it was.
TEST_F(FbdWriteReadTest, UnknownBlockKindsArePassedOverOrRefusedByFamily)
{
    BuildProgram();
    const auto written = Frames();
    {
        ModalScript script;
        WriteAndWait(script);
    }
    auto store = [this](const char* record) {
        std::vector<uint8_t> frame(28, '0');
        const std::string text = std::string("\x02?011DW") + record;
        std::copy(text.begin(), text.end(), frame.begin());
        RelayAppendChecksum(frame.data(), int(frame.size()));
        controller.Answer(frame.data(), int(frame.size()));
    };
    store("B0201Z01I01 ");
    store("B0211000");
    ReadAndWait();
    EXPECT_EQ(written, Frames());
    EXPECT_EQ(nullptr, program->m_ItemList.FindByName("B020"));

    store("B0220C");
    ModalScript refused;
    refused.Dialog(IDD_ERROR, IDOK);
    ReadAndWait();
    EXPECT_EQ(std::vector<UINT>{IDD_ERROR}, refused.dialogsShown);
    EXPECT_EQ(written, Frames());
}

// Read into a model without high-speed inputs, a high-speed counter's
// input is left out: the rest of the program stands and the user is told.
TEST_F(FbdWriteReadTest, AHighSpeedInputTheModelLacksIsLeftOutAndTold)
{
    UseModelWithLinksAndPwm();
    Element(ELEM_HSINPUT, "HS-I01");
    Element(ELEM_INPUT, "I01");
    CCounter* counter = Block<CCounter>(ELEM_COUNTER, "B001");
    counter->m_nMode = 6;
    counter->m_nNumber = 1;
    counter->m_nPinCount = counter->ModePinCount();
    Wire("HS-I01", "B001", 1);
    Wire("I01", "B001", 2);
    Element(ELEM_OUTPUT, "Q01");
    Wire("B001", "Q01", 1);
    {
        ModalScript script;
        WriteAndWait(script);
    }
    program->m_ItemList.DeleteAll();
    program->m_PinList.RemoveAll();
    program->m_WireList.RemoveAll();
    // The controller reads back as a model without high-speed inputs.
    int plain = 0;
    while (plain < program->m_nModelCount) {
        program->m_nModel = plain;
        program->LoadModelTables();
        if (program->m_pBlockNames->m_HSI.m_used.empty())
            break;
        ++plain;
    }
    ASSERT_LT(plain, program->m_nModelCount);
    controller.SetModelCode(program->GetModelCode(plain));
    ModalScript told;
    told.Dialog(IDD_ERROR, IDOK);
    ReadAndWait();
    EXPECT_EQ(std::vector<UINT>{IDD_ERROR}, told.dialogsShown);
    EXPECT_NE(nullptr, program->m_ItemList.FindByName("B001"));
    EXPECT_NE(nullptr, program->m_ItemList.FindByName("Q01"));
    EXPECT_EQ(nullptr, program->m_ItemList.FindByName("HS-I01"));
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

// The Read fails in the middle of the block reads: the station keeps every
// element, wire and setting it had, and the user is told. A controller that
// still answers its ID query did not answer: a communication error; a
// controller gone or a line cut ends the link: "Offline!"; an error reply
// is told by the link itself, which then closes the port.
TEST_F(FbdWriteReadTest, AFailedReadLeavesTheStationAsItWasAndTellsWhy)
{
    BuildProgram();
    {
        ModalScript script;
        WriteAndWait(script);
    }
    program->m_UserGlyphs[2][7] = 0x11;
    const auto before = Frames();
    const int items = program->m_ItemList.GetCount();
    struct Case {
        const char* what;
        std::function<void(CRelayController&)> fault;
        bool errorBox;
        bool offline;
    };
    const Case cases[] = {
        {"block reads unanswered", [](CRelayController& c) { c.SetFaultOn("DRB", RelayFault::NoReply); }, true, false},
        {"block reads garbled", [](CRelayController& c) { c.SetFaultOn("DRB", RelayFault::BadChecksum); }, true, false},
        {"block reads refused", [](CRelayController& c) { c.SetFaultOn("DRB", RelayFault::ErrorReply); }, true, true},
        {"controller silent", [](CRelayController& c) { c.SetFaultAfter(12, RelayFault::NoReply); }, false, true},
        {"controller garbled", [](CRelayController& c) { c.SetFaultAfter(12, RelayFault::BadChecksum); }, false, true},
        {"line cut", [](CRelayController& c) { c.SetFaultAfter(12, RelayFault::DropLink); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!program->m_bLinked) {
            ASSERT_NO_FATAL_FAILURE(LinkAfresh());
        }
        c.fault(controller);
        ModalScript told;
        if (c.errorBox)
            told.Dialog(IDD_ERROR, IDOK);
        if (c.offline)
            told.MessageBox(IDOK);
        ReadAndWait();
        controller.ClearFault();
        EXPECT_EQ(c.errorBox ? std::vector<UINT>{IDD_ERROR} : std::vector<UINT>{}, told.dialogsShown);
        EXPECT_EQ(c.offline ? std::vector<CString>{"Offline!"} : std::vector<CString>{}, told.messageTexts);
        EXPECT_EQ(!c.offline, bool(program->m_bLinked));
        EXPECT_EQ(before, Frames());
        EXPECT_EQ(items, program->m_ItemList.GetCount());
        EXPECT_EQ(0x11, program->m_UserGlyphs[2][7]);
    }
}

// A reply of the right length with a character its field cannot hold: a
// settings or calibration read is passed over and its fields keep their
// values; a register read ends the Read with "module data error!" and the
// station keeps its diagram.
TEST_F(FbdWriteReadTest, RepliesWithForeignCharactersAreRefused)
{
    BuildProgram();
    {
        ModalScript script;
        WriteAndWait(script);
    }
    const auto written = Frames();
    CFBDProgram& p = *program;
    auto settings = [&p] {
        return std::vector<int>{p.m_nSysSetting1, p.m_nSysSetting2, p.m_nSysSetting3, p.m_nSysSetting4,
                                p.m_nSysSetting10, p.m_nSysSetting11, p.m_nSysSetting7, p.m_nSysSetting9,
                                p.m_nRegisterType, p.m_DaylightRules[2][0], p.m_DaylightRules[2][2],
                                p.m_nSysSetting6, p.m_nSysSetting12, p.m_nSysSetting15,
                                p.m_nAnalogGain[2], p.m_nAnalogOffset[2], p.m_nAqRegisters[1]};
    };
    struct Case {
        const char* letters; // of the request whose replies carry `data`
        std::string data;    // the characters after the reply's letters
        bool refusesTheRead;
    };
    const Case cases[] = {
        {"SR", "012X41", false}, // also the edit-mode read before the upload
        {"SRM", "12G1301", false},
        {"SRN", std::string(17, '0') + "03G10502", false},
        {"XR", "2:", false},
        {"AR", "0G5+04", false},
        {"AR", "025*04", false},
        {"HRDR", "D004" "000012" "0000G3" "000000" "000000", true},
        {"HRDR", "D004" "000012" "X00003" "000000" "000000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letters) + " " + c.data);
        const std::vector<int> before = settings();
        controller.SetReplyData(c.letters, c.data);
        ModalScript told;
        CString shown;
        if (c.refusesTheRead)
            told.Dialog(IDD_ERROR, IDOK, [&shown](CDialog& box) { shown = static_cast<CTextBoxDlg&>(box).m_strText; });
        ReadAndWait();
        controller.ClearReplyData(c.letters);
        EXPECT_EQ(before, settings());
        EXPECT_EQ(written, Frames());
        EXPECT_EQ(c.refusesTheRead ? StringOf(IDS_FBD_MODULE_DATA_ERROR) : CString(), shown);
        EXPECT_TRUE(program->m_bLinked);
    }
}

TEST_F(FbdWriteReadTest, ReadFromALadderModeControllerIsRefused)
{
    BuildProgram();
    const auto before = Frames();
    ModalScript script;
    script.Dialog(IDD_ERROR, IDOK);
    Command(ID_READ);
    EXPECT_FALSE(program->m_bUploading);
    EXPECT_FALSE(Sent("DRB"));
    EXPECT_EQ(before, Frames());
}

// Network inputs read by blocks: the Read creates the J and NI elements
// and wires the inputs they fed, so the program writes back the same.
TEST_F(FbdWriteReadTest, NetworkInputsComeBackAsElementsWiredToTheirBlocks)
{
    UseModelWithNetworkInputs();
    Element(ELEM_JINPUT, "J01");
    Element(ELEM_NAINPUT, "NI01");
    Element(ELEM_INPUT, "I01");
    Element(ELEM_AND, "B001");
    Wire("J01", "B001", 1);
    Wire("I01", "B001", 2);
    CAnalogCompare* g = Block<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B002");
    g->m_nNumber = 1;
    g->m_nPinCount = g->ModePinCount();
    Wire("B001", "B002", 1);
    Wire("NI01", "B002", 2);
    Element(ELEM_OUTPUT, "Q01");
    Wire("B002", "Q01", 1);
    const auto written = Frames();
    {
        ModalScript script;
        WriteAndWait(script);
    }
    EmptyStation();
    ReadAndWait();
    EXPECT_EQ(written, Frames());
    for (const char* name : {"J01", "NI01"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(nullptr, program->m_ItemList.FindByName(name));
    }
    EXPECT_NE(nullptr, WireOf("J01", 0, "B001"));
    EXPECT_NE(nullptr, WireOf("NI01", 0, "B002"));
}

// An analog input fed by a block reads the block's value output 1; a
// digital input of the same block's output 0 stays on output 0.
TEST_F(FbdWriteReadTest, AnAnalogInputFedByABlockIsWiredToItsValueOutput)
{
    Element(ELEM_INPUT, "I01");
    CAS* as = Block<CAS>(ELEM_AS, "B001");
    as->m_nNumber = 1;
    Wire("I01", "B001", 1);
    CAnalogCompare* g = Block<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B002");
    g->m_nNumber = 1;
    g->m_nPinCount = g->ModePinCount();
    Wire("B001", "B002", 1);
    program->Connect(Pin("B001", 1, PIN_OUTPUT), Pin("B002", 2, PIN_INPUT), 1);
    Element(ELEM_OUTPUT, "Q01");
    Wire("B002", "Q01", 1);
    ASSERT_NE(nullptr, WireOf("B001", 1, "B002"));
    const int wires = program->m_WireList.GetCount();
    const auto written = Frames();
    {
        ModalScript script;
        WriteAndWait(script);
    }
    EmptyStation();
    ReadAndWait();
    EXPECT_EQ(written, Frames());
    EXPECT_NE(nullptr, WireOf("B001", 1, "B002"));
    EXPECT_NE(nullptr, WireOf("B001", 0, "B002"));
    EXPECT_EQ(wires, program->m_WireList.GetCount());
}

// A Read into an emptied station lays the diagram out by its flow: no two
// elements on one spot, every element on the pages.
TEST_F(FbdWriteReadTest, TheReadDiagramIsArrangedOnThePages)
{
    UseModelWithLinksAndPwm();
    BuildProgram();
    AddEveryKind();
    {
        ModalScript script;
        WriteAndWait(script);
    }
    EmptyStation();
    ReadAndWait();
    ASSERT_GT(program->m_ItemList.GetCount(), 5);
    std::set<std::pair<int, int>> spots;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i) {
        const CItemBase& item = *program->m_ItemList.GetAt(i);
        SCOPED_TRACE(item.m_strName.GetString());
        EXPECT_TRUE(spots.insert({item.m_ptPos.x, item.m_ptPos.y}).second);
        EXPECT_LT(item.m_ptPos.x, program->m_nPagesAcross * FBD_PAGE_WIDTH);
        EXPECT_LT(item.m_ptPos.y, program->m_nPagesDown * FBD_PAGE_HEIGHT);
    }
    frame->m_pFbdFrame->MoveWindow(0, 0, 1200, 900);
    AfxPumpUntil([] { return false; }, 200);
    EXPECT_TRUE(SaveWindowImage(frame->m_pFbdFrame, ScreenshotPath("fbd-read-arranged").c_str()));
}

// 45 markers, each driven by its own NOT block, need 45 rows of the
// rightmost column, more than 8 pages hold: the Read says so, keeps every
// wire and puts what does not fit on the last page.
TEST_F(FbdWriteReadTest, AReadThatOverflowsThePagesTellsAndKeepsTheWires)
{
    Element(ELEM_INPUT, "I01");
    for (int k = 1; k <= 45; ++k) {
        char block[8], marker[8];
        std::snprintf(block, sizeof block, "B%03d", k);
        std::snprintf(marker, sizeof marker, "M%02X", k);
        Element(ELEM_NOT, block);
        Element(ELEM_MARKER, marker);
        Wire("I01", block, 1);
        Wire(block, marker, 1);
    }
    const int wires = program->m_WireList.GetCount();
    const auto written = Frames();
    {
        ModalScript script;
        WriteAndWait(script);
    }
    EmptyStation();
    ModalScript told;
    told.MessageBox(IDOK);
    ReadAndWait();
    EXPECT_EQ(std::vector<CString>{StringOf(IDS_FBD_ARRANGE_TOO_MANY)}, told.messageTexts);
    EXPECT_EQ(written, Frames());
    EXPECT_EQ(wires, program->m_WireList.GetCount());
    EXPECT_EQ(8, program->m_nPagesDown);
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i) {
        const CItemBase& item = *program->m_ItemList.GetAt(i);
        EXPECT_LT(item.m_ptPos.y + 64, 8 * FBD_PAGE_HEIGHT) << item.m_strName.GetString();
    }
}

// Both settings blocks of an FBD Write (the switch to FBD mode and the
// final settings) send the extended settings right after the system digits.
TEST_F(FbdWriteReadTest, SettingsBlocksGoOutWithTheExtendedSettingsSecond)
{
    ASSERT_TRUE(program->IsSeries3());
    BuildProgram();
    ModalScript script;
    WriteAndWait(script);
    std::vector<std::string> settings;
    for (const std::string& letters : controller.RequestLog())
        if (letters.compare(0, 2, "SW") == 0)
            settings.push_back(letters);
    // The log names both "SW" frames alike; the network blocks follow.
    const std::vector<std::string> block = {"SW", "SW", "SWM", "SWN", "SWR"};
    std::vector<std::string> twice = block;
    twice.insert(twice.end(), block.begin(), block.end());
    ASSERT_GE(settings.size(), twice.size());
    settings.resize(twice.size());
    EXPECT_EQ(twice, settings);
}
// The language each settings block of an FBD Write gives the controller:
// "SW" always the menu language; "SW" + 'U' 0 for Polish where firmware
// below 3.2 of another brand lacks it, except in the final block of an HX5
// controller, which always takes the menu language.
TEST_F(FbdWriteReadTest, SettingsBlocksCarryTheLanguageTheControllerTakes)
{
    BuildProgram();
    struct Case {
        bool hx4;
        char minor, third, brand;
        int language;
        std::vector<std::string> expected;  // "SW" and "SW" + 'U' of each block
    };
    const Case cases[] = {
        {false, '1', '9', '1', 8, {"8", "U00", "8", "U08"}},
        {false, '2', '0', '1', 8, {"8", "U08", "8", "U08"}},
        {false, '1', '9', '2', 8, {"8", "U08", "8", "U08"}},
        {false, '1', '9', '1', 9, {"9", "U09", "9", "U09"}},
        {true, '1', '9', '1', 8, {"8", "U00", "8", "U00"}},
        {true, '1', '9', '2', 8, {"8", "U08", "8", "U08"}},
        // Read as single precision, 3.10 lies below 3.1 but above 3.099.
        {true, '1', '0', '1', 9, {"9", "U09", "9", "U09"}},
    };
    // The controller stays in ladder mode: every Write switches it first.
    controller.SetReplyData("SR", "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.hx4 ? "HX4 3." : "HX5 3.") << c.minor << c.third
                                        << " brand " << c.brand << " language " << c.language);
        program->m_nSeries = c.hx4 ? 1 : 0;
        controller.SetHx4Series(c.hx4);
        controller.SetModelCode(program->GetModelCode(program->m_nModel));
        controller.SetFirmware('3', c.minor, c.third);
        controller.SetBrandMarker(c.brand);
        ASSERT_NO_FATAL_FAILURE(LinkAfresh());
        ASSERT_EQ(c.brand == '2', program->m_strRelayBrand == "YRO");
        ASSERT_EQ(c.hx4, !program->IsSeries3());
        program->m_nMenuLanguage = c.language;
        const size_t from = LogSize();
        ModalScript script;
        WriteAndWait(script);
        const std::vector<std::string> letters = controller.RequestLog();
        const std::vector<std::string> data = controller.RequestDataLog();
        std::vector<std::string> sent;
        for (size_t i = from; i < letters.size(); ++i)
            if (letters[i] == "SW")
                sent.push_back(data[i].substr(0, data[i][0] == 'U' ? 3 : 1));
        EXPECT_EQ(c.expected, sent);
    }
}

// On a slow line the Write and the Read show their progress window with the
// bar moving while they run; a failed Write takes it down before it tells.
TEST_F(FbdWriteReadTest, ASlowWriteAndReadShowTheirProgressWhileTheyRun)
{
    BuildProgram();
    emulator.SetBaudPace(115200);
    {
        ProgressSampler sampler(program->m_pProgress, "progress-fbd-write");
        ModalScript script;
        WriteAndWait(script);
        EXPECT_GT(sampler.samples, 1);
        EXPECT_GT(sampler.maxPos, 0);
        EXPECT_FALSE(program->m_pProgress->IsWindowVisible());
    }
    {
        ProgressSampler sampler(program->m_pProgress, "progress-fbd-read");
        ReadAndWait();
        EXPECT_GT(sampler.samples, 1);
        EXPECT_GT(sampler.maxPos, 0);
        EXPECT_FALSE(program->m_pProgress->IsWindowVisible());
    }
}
