// The relay emulator as a controller: what it answers to each kind of
// request, how it keeps what was written to it, and its fault switches.
#include "link/CRelayLink.h"
#include "tools/relay_emulator/CRelayController.h"
#include "tools/relay_emulator/CRelayEmulator.h"
#include "tools/relay_emulator/CUnitSearchResponder.h"

#include "platform/CSerial.h"
#include "platform/CUdpSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The command index fixes the frame length, because requests with the same letters can differ in
// length. The body starts at byte 5 and the last three bytes are left to the checksum step, so MR
// makes 5 + 2 + 3 = 10 bytes. A short body is filled up with '0' characters, a long one is cut off
// without notice. The station is written as two decimal digits, 7 as "07", so it must stay within
// 0 to 99.
std::vector<uint8_t> Request(const std::string& body, int command, int station = 1)
{
    const int n = RelayRequestLength(command);
    std::vector<uint8_t> frame(size_t(n), '0');
    frame[0] = RELAY_STX;
    frame[1] = RELAY_REQUEST;
    frame[2] = HexDigit(station / 10);
    frame[3] = HexDigit(station % 10);
    frame[4] = '1';
    for (size_t i = 0; i < body.size() && int(i) + 5 < n - 3; ++i)
        frame[5 + i] = uint8_t(body[i]);
    // This comes last because the checksum has to match the finished header and body; a byte
    // changed after this makes the frame a bad one.
    RelayAppendChecksum(frame.data(), n);
    return frame;
}

// The controller is taken by reference and keeps its state between calls, so the order of calls
// within a test matters: each one may write data, use up a counted fault or move a pending job on.
RelayAnswer Ask(CRelayController& controller, const std::string& body, int command,
                int station = 1)
{
    std::vector<uint8_t> frame = Request(body, command, station);
    return controller.Answer(frame.data(), int(frame.size()));
}

// The iterator pair keeps zero bytes, so an offset in the text is the same offset in the reply. In
// an acknowledged reply byte 1 is the acknowledge mark, bytes 2-3 the station, bytes 5-6 the first
// two command letters, and the data starts at byte 7.
std::string Text(const RelayAnswer& answer)
{
    return std::string(answer.bytes.begin(), answer.bytes.end());
}

} // namespace

TEST(RelayEmulator, RepliesHaveTheTableLengthAndAValidChecksum)
{
    CRelayController controller;
    const struct { const char* body; int command; } cases[] = {
        { "MR", CMD_MR }, { "IR", CMD_IR }, { "SR", CMD_SR }, { "FRP00", 90 },
        { "CRIFF", 49 }, { "SWA", 313 }, { "SRA", 314 }, { "DRB001", CMD_DRB },
        { "ORP01", 266 }, { "LR00", 82 },
    };
    for (const auto& c : cases) {
        RelayAnswer a = Ask(controller, c.body, c.command);
        // These two checks end the test on failure, since the lines after them index into the
        // bytes and a silent answer need not hold enough of them.
        ASSERT_EQ(RelayAnswer::Reply, a.action) << c.body;
        ASSERT_EQ(size_t(RelayReplyLength(c.command)), a.bytes.size()) << c.body;
        EXPECT_EQ(RELAY_ACK, a.bytes[1]);
        EXPECT_TRUE(RelayChecksumMatches(a.bytes.data(), int(a.bytes.size()))) << c.body;
    }
}

TEST(RelayEmulator, ModelReadCarriesModelFirmwareRunStateAndBrand)
{
    CRelayController controller;
    controller.SetModelCode(0xA4);
    controller.SetFirmware('1', '9');
    controller.SetBrandMarker('2');
    // Read from the left: start byte, acknowledge mark, station "01", brand marker '2', the
    // letters "MR", run state '0', firmware "19" and model code "A4". The run state is therefore
    // byte 7, which turns to '1' after RU below.
    EXPECT_EQ(std::string("\x02#012MR019A4"), Text(Ask(controller, "MR", CMD_MR)).substr(0, 12));
    Ask(controller, "RU", CMD_RU);
    EXPECT_TRUE(controller.IsRunning());
    EXPECT_EQ('1', Ask(controller, "MR", CMD_MR).bytes[7]);
    Ask(controller, "ST", CMD_ST);
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_EQ("SRV190", Text(Ask(controller, "SRV", CMD_SR_VERSION)).substr(5, 6));
}

TEST(RelayEmulator, StationIdDecidesWhoAnswers)
{
    CRelayController controller;
    // The ID write itself goes out on station 1, which a new controller answers. From then on only
    // requests to station 7 get through, apart from the ID read.
    Ask(controller, "IW07", CMD_IW);
    EXPECT_EQ(7, controller.StationId());
    EXPECT_EQ(RelayAnswer::Silent, Ask(controller, "MR", CMD_MR, 1).action);
    EXPECT_EQ(RelayAnswer::Reply, Ask(controller, "MR", CMD_MR, 7).action);
    RelayAnswer id = Ask(controller, "IR", CMD_IR, 1);
    EXPECT_EQ("07", Text(id).substr(7, 2)) << "the ID read is answered on station 01";
}

TEST(RelayEmulator, WrittenDataReadsBack)
{
    CRelayController controller;
    // A program line record is 57 characters, of which the first two are its number. The
    // replacement swaps two characters for two, so the length stays the same.
    std::string line(57, 'x');
    line.replace(0, 2, "03");
    Ask(controller, "LW" + line, 72);
    EXPECT_EQ(line, Text(Ask(controller, "LR03", 82)).substr(7, 57));
    Ask(controller, "XW12", CMD_XW);
    EXPECT_EQ("12", Text(Ask(controller, "XR", CMD_XR)).substr(7, 2));
    Ask(controller, "CL", CMD_CL);
    // An empty line has the same 57 characters as a written one: 2 for the number, three columns
    // of 12 spaces and a '0' (39), and 16 spaces at the end.
    const std::string blankColumn = std::string(12, ' ') + "0";
    EXPECT_EQ("03" + blankColumn + blankColumn + blankColumn + std::string(16, ' '),
              Text(Ask(controller, "LR03", 82)).substr(7, 57))
        << "clearing the program forgets its lines: they read back empty";
}

TEST(RelayEmulator, PasswordProtectsTheController)
{
    CRelayController controller;
    controller.SetPassword(0x12AB);
    EXPECT_EQ('1', Ask(controller, "MR", CMD_MR).bytes[12]) << "the model read tells a password is set";
    // A wrong password is not a frame error: the reply is still acknowledged, and the verdict is
    // the data character at byte 7, '1' for refused and '0' for accepted.
    RelayAnswer wrong = Ask(controller, "PA0000", CMD_PA);
    EXPECT_EQ(RELAY_ACK, wrong.bytes[1]);
    EXPECT_EQ('1', wrong.bytes[7]) << "refused";
    RelayAnswer right = Ask(controller, "PA12AB", CMD_PA);
    EXPECT_EQ(RELAY_ACK, right.bytes[1]);
    EXPECT_EQ('0', right.bytes[7]);
}

TEST(RelayEmulator, BadFramesAndUnknownCommandsGetFrameErrors)
{
    CRelayController controller;
    std::vector<uint8_t> frame = Request("MR", CMD_MR);
    // In a 10-byte request the letters end at byte 6, so byte 7 belongs to the checksum trailer.
    // Flipping a bit there leaves the command readable but makes the checksum wrong.
    frame[7] ^= 1;
    RelayAnswer a = controller.Answer(frame.data(), int(frame.size()));
    // An error reply has no letters or data: five header bytes, the error code at byte 5 and three
    // trailer bytes make nine.
    ASSERT_EQ(9u, a.bytes.size());
    EXPECT_EQ(RELAY_NAK, a.bytes[1]);
    EXPECT_EQ('1', a.bytes[5]);
    EXPECT_TRUE(RelayChecksumMatches(a.bytes.data(), 9));
    // This frame has a valid checksum and borrows only the length of MR. Unknown letters give the
    // same code '1' as a bad checksum.
    EXPECT_EQ('1', Ask(controller, "QQ", CMD_MR).bytes[5]);
}

TEST(RelayEmulator, FaultsApplyForTheirCount)
{
    CRelayController controller;
    controller.SetFault(RelayFault::BadChecksum, 1);
    RelayAnswer bad = Ask(controller, "MR", CMD_MR);
    EXPECT_FALSE(RelayChecksumMatches(bad.bytes.data(), 16));
    EXPECT_TRUE(RelayChecksumMatches(Ask(controller, "MR", CMD_MR).bytes.data(), 16));
    controller.SetFault(RelayFault::ErrorReply, 1, 'A');
    EXPECT_EQ('A', Ask(controller, "MR", CMD_MR).bytes[5]);
    // Without a count the fault stays on, hence two silent answers in a row. It ends here only
    // because the next SetFault replaces it.
    controller.SetFault(RelayFault::NoReply);
    EXPECT_EQ(RelayAnswer::Silent, Ask(controller, "MR", CMD_MR).action);
    EXPECT_EQ(RelayAnswer::Silent, Ask(controller, "MR", CMD_MR).action);
    controller.SetFault(RelayFault::DropLink, 1);
    RelayAnswer drop = Ask(controller, "MR", CMD_MR);
    EXPECT_EQ(RelayAnswer::Drop, drop.action);
    // A dropped link still delivers the first 8 of the 16 reply bytes, so the program has to cope
    // with a partial frame and not just with silence.
    EXPECT_EQ(8u, drop.bytes.size());
}

TEST(RelayEmulator, HrReadsFollowTheLongReplySwitch)
{
    CRelayController controller;
    EXPECT_EQ(22u, Ask(controller, "HRDR", 133).bytes.size());
    EXPECT_EQ(22u, Ask(controller, "HRAS", 133).bytes.size());
    controller.SetLongHrReply(true);
    EXPECT_EQ(40u, Ask(controller, "HRDR", 139).bytes.size());
    EXPECT_EQ(22u, Ask(controller, "HRAS", 133).bytes.size()) << "AS has no long form";
}

// State reads share letters and request across several indices: the
// controller answers each with its own model's area size, the first state
// at byte 7 after the two echoed letters.
TEST(RelayEmulator, StateReadsFollowTheControllersModel)
{
    // A reply has 7 bytes before the states, one character per state and 3 trailer bytes. 137 thus
    // means 127 markers, 73 means 63 and 25 means 15; the two P replies of 11 and 12 bytes hold
    // one and two states.
    const struct { int model; bool hx4; const char* body; size_t length; } cases[] = {
        { 0x80, false, "CRMFF", 137 }, { 0x24, true, "CRMFF", 73 }, { 0xA4, true, "CRMFF", 25 },
        { 0x80, false, "CRHFF", 41 }, { 0x24, true, "CRHFF", 41 }, { 0xA4, true, "CRHFF", 25 },
        { 0x80, false, "CRJFF", 73 }, { 0xA4, true, "CRPFF", 11 }, { 0x80, false, "CRPFF", 12 },
    };
    CRelayController controller;
    // The states are set once, before the loop, and must survive the changes of model and series
    // inside it. Marker 1 reads as "10" and H 2 as "01".
    controller.SetOperandState('M', 1, 1);
    controller.SetOperandState('H', 2, 1);
    for (const auto& c : cases) {
        controller.SetModelCode(c.model);
        controller.SetHx4Series(c.hx4);
        // Index 124 only sets the length of the request here; the reply length follows from the
        // area letter, the model and the series.
        const std::string reply = Text(Ask(controller, c.body, 124));
        ASSERT_EQ(c.length, reply.size()) << c.body << " " << c.model;
        EXPECT_TRUE(RelayChecksumMatches(reinterpret_cast<const BYTE*>(reply.data()), int(c.length)));
        EXPECT_EQ("CR", reply.substr(5, 2));
        const char* firstStates = c.body[2] == 'M' ? "10" : c.body[2] == 'H' ? "01" : "0";
        EXPECT_EQ(firstStates, reply.substr(7, strlen(firstStates))) << c.body;
    }
}

// Value reads: the count field decides between one value and four, a
// counter with a gate answers the long form; fields sit where they are read.
TEST(RelayEmulator, ValueReadsFollowTheRequest)
{
    CRelayController controller;
    controller.SetBlockValue("DR", 0xD1, -42);
    controller.SetBlockValue("DR", 5, 31000);
    controller.SetBlockValue("AI", 3, 987);
    controller.SetBlockValue("C", 2, 123456);
    controller.SetCounterGate(2, 77);
    // The request names start index D0 and count 04. Values are six characters each from byte 13,
    // so D1, the second, sits at 13 + 6 = 19, and the reply has 13 + 4 * 6 + 3 = 40 bytes. With
    // count 01 it is 13 + 6 + 3 = 22.
    const std::string four = Text(Ask(controller, "HRDRD004", 133));
    ASSERT_EQ(40u, four.size());
    EXPECT_EQ("-00042", four.substr(19, 6));
    const std::string one = Text(Ask(controller, "HRDR0501", 139));
    ASSERT_EQ(22u, one.size());
    EXPECT_EQ("HRDR0501031000", one.substr(5, 14));
    const std::string analog = Text(Ask(controller, "BRG01", 43));
    EXPECT_EQ("BR", analog.substr(5, 2));
    // Channel 3 is the third four-digit field after the echoed letters: 7 + 2 * 4 = 15.
    EXPECT_EQ("0987", analog.substr(15, 4));
    const std::string counter = Text(Ask(controller, "BRC02", 135));
    ASSERT_EQ(23u, counter.size());
    // The gate value takes four digits and stands before the six digits of the count. Counter 3
    // has no gate, so its reply is those four bytes shorter, 19 instead of 23.
    EXPECT_EQ("0077123456", counter.substr(10, 10));
    EXPECT_EQ(19u, Ask(controller, "BRC03", 135).bytes.size());
}

TEST(RelayEmulator, TcpListenerTakesANewClientAfterADrop)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartTcp());
    std::vector<uint8_t> request = Request("MR", CMD_MR);
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    controller.SetFault(RelayFault::DropLink, 1);
    for (int round = 0; round < 2; ++round) {
        // The port object lives for one round, so the second round connects as a new client. The
        // fault was set for one answer only and is used up by then.
        CSerial serial;
        ASSERT_TRUE(serial.SetTcpIpAddress("127.0.0.1", emulator.TcpPort()));
        ASSERT_EQ(0, serial.Open(CSerial::TcpIpDevice));
        LONG rc = serial.CommandSend(request.data(), 10, reply, 16);
        // Round 0 must fail and round 1 must succeed; the checksum after the loop is therefore
        // that of the second reply.
        EXPECT_EQ(round == 0, rc != 0) << round;
    }
    EXPECT_TRUE(RelayChecksumMatches(reply, 16));
}

// Requests and replies both take their ten bits a byte, each byte arrives
// at the end of its slot, and time the program spends between exchanges
// adds to the transfer instead of hiding in the last byte's slot.
TEST(RelayEmulator, BaudPacePacesBothDirectionsAndShowsTheTimeBetween)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    emulator.SetBaudPace(9600);
    ASSERT_TRUE(emulator.StartPty());
    CSerial serial;
    ASSERT_EQ(0, serial.Open(emulator.PtyPath().c_str()));
    std::vector<uint8_t> request = Request("SRA", 314);
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const long pauseUs = 3000;
    auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 2; ++round) {
        // The pause falls between the two exchanges, so it counts once in the measured time.
        if (round)
            std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
        ASSERT_EQ(0, serial.CommandSend(request.data(), 11, reply, 137));
    }
    const long spentUs = long(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    EXPECT_TRUE(RelayChecksumMatches(reply, 137));
    // Two requests of 11 bytes and two replies of 137 bytes give 22 and 274, together the 296
    // bytes the time limit below is worked out from. That limit is a lower bound only, as a loaded
    // machine can add time but not take it away.
    EXPECT_EQ(22u, emulator.ReceivedBytes());
    EXPECT_EQ(274u, emulator.SentBytes());
    EXPECT_EQ(2u, emulator.Replies());
    // 296 bytes of ten bits at 9600 baud take 308.3 ms.
    EXPECT_GE(spentUs, 308333 + pauseUs);
}

// Records that share letters stay apart, so a read-back shows what its own
// write stored; the card's progress poll reports busy, then done.
TEST(RelayEmulator, RecordsAnswerWhatTheirOwnWriteStored)
{
    CRelayController controller;
    Ask(controller, "SW123456", CMD_SW);
    Ask(controller, "SWU010203040506", CMD_SW_EXT);
    // The digit after AW picks the record and is not part of the data: the read of record 1
    // returns "100+05" from byte 7. Record 3 is never written and shows the starting value.
    Ask(controller, "AW1100+05", CMD_AW);
    Ask(controller, "AW2200-07", CMD_AW);
    const struct { const char* body; int command; const char* data; } cases[] = {
        { "SR", CMD_SR, "123456" },
        { "SRU", CMD_SR_VALUE, "U010203040506" },
        { "AR1", CMD_AR, "100+05" },
        { "AR2", CMD_AR, "200-07" },
        { "AR3", CMD_AR, "010+00" },
    };
    for (const auto& c : cases) {
        const std::string reply = Text(Ask(controller, c.body, c.command));
        EXPECT_EQ(c.data, reply.substr(7, strlen(c.data))) << c.body;
    }
    // A glyph echoes its code; one never written is blank, as on a new controller.
    const std::string glyph = "06" + std::string(64, 'A');
    Ask(controller, "UW" + glyph, CMD_UW);
    EXPECT_EQ(glyph, Text(Ask(controller, "UR06", CMD_UR)).substr(7, 66));
    EXPECT_EQ("05" + std::string(64, '0'), Text(Ask(controller, "UR05", CMD_UR)).substr(7, 66));
    EXPECT_EQ("100", Text(Ask(controller, "SDA100", CMD_SDA)).substr(8, 3)) << "nothing pending";
    // Each poll moves the pending job on, so the first one after this write reports busy and the
    // second done. Another poll in between would break the two checks below.
    Ask(controller, "SDW", CMD_SDW);
    EXPECT_EQ("000", Text(Ask(controller, "SDA100", CMD_SDA)).substr(8, 3)) << "busy";
    EXPECT_EQ("100", Text(Ask(controller, "SDA100", CMD_SDA)).substr(8, 3)) << "done";
}

TEST(RelayEmulator, RefusesOutOfRangeValuesAndProgramChangesWhileRunning)
{
    CRelayController controller;
    const std::string line = "03" + std::string(55, ' ');
    // Code '4' stands for a value out of range and '2' for a program change while running. In the
    // clock rows the weekday and hour are the two pairs after "BWR01", and the second literal
    // begins with the month.
    const struct {
        const char* body;
        int command;
        bool running;
        char code;  // 0: taken
    } cases[] = {
        { "BWR010112000024" "0615", CMD_BWR, false, 0 },
        { "BWR010112000024" "1315", CMD_BWR, false, '4' },  // month 13
        { "BWR010125000024" "0615", CMD_BWR, false, '4' },  // hour 25
        { "BWR010712000024" "0615", CMD_BWR, false, '4' },  // weekday 7
        { "PA12G4", CMD_PA, false, '4' },
        { "CL", CMD_CL, true, '2' },
        { "CL", CMD_CL, false, 0 },
        { "LW03", 72, true, '2' },
        { "RU", CMD_RU, true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Each row sets the run state itself, because a row may change it and must not affect the
        // next.
        controller.SetRunning(c.running);
        const std::string body = std::string(c.body) == "LW03" ? "LW" + line : c.body;
        RelayAnswer a = Ask(controller, body, c.command);
        ASSERT_EQ(RelayAnswer::Reply, a.action);
        EXPECT_TRUE(RelayChecksumMatches(a.bytes.data(), int(a.bytes.size())));
        EXPECT_EQ(c.code ? RELAY_NAK : RELAY_ACK, a.bytes[1]);
        if (c.code) {
            EXPECT_EQ(c.code, a.bytes[5]);
        }
    }
    // The first row stored month 6; the refused rows after it, month 13 among them, must leave it
    // alone.
    EXPECT_EQ(6, controller.Clock().month) << "a refused clock write changes nothing";
    EXPECT_EQ(0, controller.Password());
}

// A block is read back in its kind's read form, whatever length it was
// written in: a short-layout timer written in 34 bytes answers in 38 with
// '0' after its data; the others at the lengths of their reads.
TEST(RelayEmulator, BlocksReadBackInTheirReadForm)
{
    CRelayController controller;
    controller.SetFbdSide(true);
    // Replies are spelled out whole, with the two checksum digits and the end byte as a separate
    // literal. A read echoes DRB where the write had DWB, followed by the same three-digit block
    // number.
    const struct {
        const char* write;
        int command;
        const char* read;
        const char* reply;
    } cases[] = {
        {"DWB0031T01I01 012    00015", 224, "DRB003",
         "\x02#011DRB0031T01I01 012    000150000" "9B\x03"},
        {"DWB0061T02I01 0710000703300012", 225, "DRB006",
         "\x02#011DRB0061T02I01 0710000703300012" "EE\x03"},
        {"DWB0091C01I01 01I02     0000010", 226, "DRB009",
         "\x02#011DRB0091C01I01 01I02     0000010" "C4\x03"},
        {"DWB0101C02    08I01 0010000001000000200", 227, "DRB010",
         "\x02#011DRB0101C02    08I01 0010000001000000200" "3C\x03"},
        {"DWB00101I01 B002 000", 221, "DRB001", "\x02#011DRB00101I01 B002 000" "CF\x03"},
    };
    for (const auto& c : cases) {
        Ask(controller, c.write, c.command);
        EXPECT_EQ(c.reply, Text(Ask(controller, c.read, CMD_DRB))) << c.read;
    }
    // The map marks blocks 1, 3, 6, 9 and 10.
    EXPECT_EQ("5" "2" "3" "0", Text(Ask(controller, "DRB999", 277)).substr(7, 4));
}

// The FBD upload's analog output read is answered as the controller's edit
// mode asks, whichever side it was started on: a settings write with the
// mode digit '1' turns it to FBD, one with '0' back to ladder.
TEST(RelayEmulator, AnalogOutputReadFollowsTheEditMode)
{
    CRelayController fbd;
    fbd.SetFbdSide(true);
    const std::string fbdAnswer = Text(Ask(fbd, "PRAQ0101", CMD_PR));
    // The reference must be a real PR reply; otherwise two identical refusals would compare as
    // equal in the loop and pass for FBD answers.
    ASSERT_EQ(RELAY_ACK, uint8_t(fbdAnswer[1]));
    ASSERT_EQ("PR", fbdAnswer.substr(5, 2));
    // The mode digit is the second character of the settings. The rows cover both starting sides,
    // with the start mode left as it is, changed or confirmed.
    const struct {
        bool startedFbd;
        const char* settings; // "" for none
        bool answersFbd;
    } cases[] = {
        { false, "", false },
        { false, "010000", true },
        { true, "000000", false },
        { true, "010000", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.startedFbd ? "--fbd" : "default") + " SW" + c.settings);
        CRelayController controller;
        controller.SetFbdSide(c.startedFbd);
        if (*c.settings)
            Ask(controller, std::string("SW") + c.settings, CMD_FBD_SW);
        const std::string answer = Text(Ask(controller, "PRAQ0101", CMD_PR));
        EXPECT_EQ(c.answersFbd, answer == fbdAnswer);
    }
}

// The unit-search responder answers the search on loopback and, unless
// asked, is tied to loopback: running it never answers the network.
TEST(RelayEmulator, UnitSearchResponderKeepsToLoopbackUnlessAsked)
{
    for (bool everyInterface : { false, true }) {
        SCOPED_TRACE(everyInterface ? "every interface" : "default");
        CUnitSearchResponder responder;
        // Port 0 lets the system pick a free port, which is then read back with Port(), so the
        // test does not collide with a service already running.
        ASSERT_TRUE(responder.Start(0, everyInterface));
        const std::string bound = responder.BoundTo();
        if (everyInterface)
            EXPECT_EQ("", bound);
        else
            EXPECT_TRUE(bound == "lo" || bound == "127.0.0.1") << bound;
        CUdpSocket asker;
        ASSERT_TRUE(asker.Open("127.0.0.1", 0, FALSE));
        const BYTE request[4] = { 0x00, 0x00, 0x00, 0xF6 };
        ASSERT_TRUE(asker.SendTo("127.0.0.1", responder.Port(), request, 4));
        BYTE reply[64];
        BYTE from[16];
        // The length is checked first because the reply buffer starts uninitialised. The six MAC
        // bytes at offset 24 end exactly at byte 30.
        ASSERT_EQ(30, asker.ReceiveFrom(reply, sizeof reply, 2000, from, nullptr));
        EXPECT_EQ(0xF7, reply[3]);
        EXPECT_EQ(0, std::memcmp(reply + 24, CUnitSearchResponder::kMac, 6));
    }
}
