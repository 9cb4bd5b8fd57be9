// The analog set dialog on a ladder station: which offset texts may stand,
// gains kept within 1-999, the table bytes OK stores, and the "AW" requests
// a linked controller (the relay emulator) gets by firmware version.
#include "settings/CAnalogSetDlg.h"

#include "ladder/CLadderProgram.h"
#include "resource.h"
#include "tests/support/LinkedStationFixture.h"

#include <functional>
#include <string>

namespace {

// These tests run the modal dialog over the fixture's program and compare what it leaves behind.
// Run sets the program pointer, scripts the edits and the closing button, then blocks in DoModal;
// afterwards Record reads the stored table and the emulated controller tells which requests
// arrived. Tests that look at requests call Link first. The offset, firmware and frame checks need
// no open window and call the dialog class directly.
class AnalogSetDlgTest : public LinkedStationTest<CLadderProgram> {
protected:
    void Link(const char* firmware)
    {
        // The base call is qualified because this overload hides it. The version is set after
        // linking, so the test's choice is the one that stands.
        LinkedStationTest::Link();
        program.m_strFirmware = firmware;
    }

    int Run(int press, std::function<void(CDialog&)> action)
    {
        CAnalogSetDlg dlg;
        dlg.m_pProgram = &program;
        ModalScript script;
        // The script has to be in place before DoModal, which does not return until the dialog
        // closes.
        script.Dialog(IDD_ANALOG_SET, press, std::move(action));
        return dlg.DoModal();
    }

    std::string Record(int n)
    {
        // Records are ten bytes long after one leading byte, and n counts from 1, so record 3
        // starts at byte 21. The text shows bytes 1 to 4: gain in two bytes, sign, then size, as
        // in 01 25 10 07 for gain 125 and offset -7.
        const BYTE* r = program.m_AnalogInCal + 1 + 10 * (n - 1);
        char text[12];
        snprintf(text, sizeof text, "%02X%02X%02X%02X", r[1], r[2], r[3], r[4]);
        return text;
    }

};

} // namespace

TEST(AnalogSetOffsetText, AcceptsSignedNumbersWithinFifty)
{
    // An empty text and a lone sign must pass, since they are stages of typing a number.
    for (const char* ok : { "", "-", "+", "5", "-5", "+50", "-50", "50", "9" })
        EXPECT_TRUE(CAnalogSetDlg::IsOffsetTextAccepted(ok)) << ok;
    for (const char* refused : { "0", "05", "51", "-51", "+05", "a", "-5a", "+500", "60" })
        EXPECT_FALSE(CAnalogSetDlg::IsOffsetTextAccepted(refused)) << refused;
}

TEST(AnalogSetFirmware, EightChannelsAboveOnePointSix)
{
    EXPECT_EQ(4, CAnalogSetDlg::ChannelCount("1.6"));
    // An unknown, empty version gets the smaller count.
    EXPECT_EQ(4, CAnalogSetDlg::ChannelCount(""));
    EXPECT_EQ(8, CAnalogSetDlg::ChannelCount("1.7"));
}

TEST_F(AnalogSetDlgTest, FreshStationShowsDefaultsAndSendsNothing)
{
    // With 1.7 all eight channels are within reach, so the zero requests below come from nothing
    // having changed.
    Link("1.7");
    EXPECT_EQ(IDOK, Run(IDOK, [](CDialog& d) {
        EXPECT_EQ(CString("10"), ItemText(d, IDC_AS_GAIN1));
        EXPECT_EQ(CString("+0"), ItemText(d, IDC_AS_OFFSET8));
    }));
    EXPECT_EQ("00100000", Record(1));
    EXPECT_EQ(0, controller.RequestCount());
}

TEST_F(AnalogSetDlgTest, RefusedEntriesRestoreThePreviousValue)
{
    Run(IDOK, [](CDialog& d) {
        d.SetDlgItemText(IDC_AS_GAIN2, "1000");
        EXPECT_EQ(CString("10"), ItemText(d, IDC_AS_GAIN2));
        d.SetDlgItemText(IDC_AS_GAIN2, "0");
        EXPECT_EQ(CString("10"), ItemText(d, IDC_AS_GAIN2));
        for (const char* letters : { "1a", "x", "-5", "1 2" }) {
            d.SetDlgItemText(IDC_AS_GAIN2, letters);
            EXPECT_EQ(CString("10"), ItemText(d, IDC_AS_GAIN2)) << letters;
        }
        // The valid -7 goes in first, so the refused -70 has a distinct value to fall back to.
        d.SetDlgItemText(IDC_AS_OFFSET2, "-7");
        d.SetDlgItemText(IDC_AS_OFFSET2, "-70");
        EXPECT_EQ(CString("-7"), ItemText(d, IDC_AS_OFFSET2));
        d.SetDlgItemText(IDC_AS_OFFSET3, "x");
        EXPECT_EQ(CString("+0"), ItemText(d, IDC_AS_OFFSET3));
    });
    EXPECT_EQ("00101007", Record(2));
}

TEST_F(AnalogSetDlgTest, OkStoresTheTableBytesAndSendsChangedChannelsTheFirmwareTakes)
{
    Link("1.6");
    Run(IDOK, [](CDialog& d) {
        d.SetDlgItemText(IDC_AS_GAIN3, "125");
        d.SetDlgItemText(IDC_AS_OFFSET3, "-7");
        // A lone minus is stored as sign byte 10 with size 00, which differs from the default 00
        // 00, so channel 2 is sent too.
        d.SetDlgItemText(IDC_AS_OFFSET2, "-");
        d.SetDlgItemText(IDC_AS_OFFSET1, "5");
        d.SetDlgItemText(IDC_AS_GAIN5, "999");
    });
    EXPECT_EQ("00100005", Record(1));
    EXPECT_EQ("00101000", Record(2));
    EXPECT_EQ("01251007", Record(3));
    EXPECT_EQ("09990000", Record(5));
    // A5 is beyond what firmware 1.6 takes; A1-A3 differ from the defaults.
    EXPECT_EQ(3, controller.RequestCount());
    // Channel 3, gain 125, offset -07.
    EXPECT_EQ("3125-07", controller.WrittenData("AW"));
}

TEST_F(AnalogSetDlgTest, RequestFrameCarriesChannelGainAndSignedOffset)
{
    CAnalogSetDlg dlg;
    const BYTE record[5] = { 0x81, 0x00, 0x01, 0x10, 0x00 };
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    dlg.BuildAnalogRequest(frame, 8, record);
    // The data after AW is channel 8, gain 001 and offset -00: the sign survives even at zero.
    EXPECT_EQ(std::string("\x02?011AW8001-00", 14), std::string(reinterpret_cast<char*>(frame), 14));
    EXPECT_EQ(0x03, frame[16]);
}
