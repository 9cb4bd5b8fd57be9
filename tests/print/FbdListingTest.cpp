// The block parameter listing of a printed FBD station: the lines of each
// kind (texts read back from the PDF) and the table laid on the page grid
// (rules and text rows found in an image of the page).
#include "tests/print/FbdPrintFixture.h"

#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/CodePage.h"
#include "platform/ImageFile.h"
#include "print/FbdPrintJob.h"
#include "resource.h"
#include "tests/support/ImageCheck.h"

#include <cstring>

namespace {

// A white page image: 2880 x 2010 pixels make grid units of 10 x 10.
class Page {
public:
    Page()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kArea.right, kArea.bottom);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(kArea, kWhite);
    }
    PixelImage Image() const { return CopyDCImage(dc); }

    static constexpr int kMarginX = 50, kMarginY = 20;
    const CRect kArea{0, 0, 2880, 2010};
    CDC dc;
    CBitmap bitmap;
};

// Page pixels of the grid with the margins above: column c, the top of line n.
int Column(double c) { return int(Page::kMarginX + 10 * c); }
int LineTop(int n) { return Page::kMarginY + 70 * n; }

class FbdListingTest : public FbdPrintTest {
protected:
    CFbdPrintJob job;
    void ListAll()
    {
        job.printList.clear();
        for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
            job.printList.push_back(i);
        job.program = program;
        job.listFrom = 0;
        job.listTo = int(job.printList.size());
    }
    void PrintListing(Page& page)
    {
        job.PrintBlockParameters(&page.dc, Page::kMarginX, Page::kMarginX, Page::kMarginY, Page::kMarginY,
                                   page.kArea, 2.0f);
    }
};

TEST_F(FbdListingTest, EachKindPrintsItsModeAndParameters)
{
    CTimer* timer = static_cast<CTimer*>(Element(ELEM_TIMER, "B001"));
    timer->m_nMode = 6;
    timer->m_nBase1 = TIMEBASE_100MS;
    timer->m_fPreset1 = 12.5f;
    timer->m_nBase2 = TIMEBASE_1MIN;
    timer->m_fPreset2 = 2.9f;
    CCounter* counter = static_cast<CCounter*>(Element(ELEM_COUNTER, "B002"));
    counter->m_nMode = 7;
    counter->m_fFixedTime = 2.5f;
    counter->m_nUpper = 100;
    counter->m_nLower = 20;
    CRTC* rtc = static_cast<CRTC*>(Element(ELEM_RTC, "B003"));
    rtc->m_nMode = 1;
    rtc->m_nOnWeekday = 1;
    rtc->m_nOffWeekday = 3;
    rtc->m_nOnHour = 8, rtc->m_nOnMinute = 5, rtc->m_nOffHour = 17, rtc->m_nOffMinute = 30;
    CAnalogCompare* cmp = static_cast<CAnalogCompare*>(Element(ELEM_ANALOG_COMPARE, "B004"));
    cmp->m_nMode = 1;
    cmp->m_fRef = 2.5f;
    CDR* dr = static_cast<CDR*>(Element(ELEM_DR, "B005"));
    dr->m_nRegister = 10;
    dr->m_nPreset = 42;
    CMU* mu = static_cast<CMU*>(Element(ELEM_MU, "B006"));
    mu->m_nBlock = 2, mu->m_nSlaveId = 0x11, mu->m_nConstAddr = 0x1F, mu->m_nDataRegister = 3;
    static_cast<CBL*>(Element(ELEM_BL, "B007"))->m_nTruthTable = 0xBEEF;
    CPWM* pwm = static_cast<CPWM*>(Element(ELEM_PWM, "B010"));
    pwm->m_nMode = 1;
    pwm->m_nPeriod[0] = 500, pwm->m_nPeriodSrc[0] = PWM_SOURCE_N;
    pwm->m_nWidth[0] = 3, pwm->m_nWidthSrc[0] = PWM_SOURCE_V;
    pwm->m_nWidth[1] = 7, pwm->m_nWidthSrc[1] = PWM_SOURCE_B;
    static_cast<CHMI*>(Element(ELEM_HMI, "H01"))->m_nMode = HMI_MODE_HIDDEN;
    CPID* pid = static_cast<CPID*>(Element(ELEM_PID, "B008"));
    pid->m_nNumber = 1, pid->m_nKp = 250, pid->m_nTd = 7;
    // A mode outside the kind's table prints no mode name, and no crash.
    static_cast<CTimer*>(Element(ELEM_TIMER, "B009"))->m_nMode = 40;

    PrintStation();
    ASSERT_EQ(4, PdfPageCount(pdf)); // diagram, two listing pages, HMI
    const std::string listing = PdfPageText(pdf, 2) + PdfPageText(pdf, 3);
    auto text = [](UINT id) { return GbkToUtf8(LoadText(id)); };
    const std::string expected[] = {
        text(IDS_CONTACT_TITLE_T) + "(" + text(IDS_TIMER_MODE7) + "):", "12.5" + text(IDS_FT_SECONDS),
        "2" + text(IDS_FT_MINUTES),
        text(IDS_CONTACT_TITLE_C) + "(" + text(IDS_FC_MODE7) + "):", "2.50S", "100", "20",
        text(IDS_CONTACT_TITLE_R) + "(" + text(IDS_FR_MODE_WEEK) + ")", "MO-WN", "8:5", "17:30",
        text(IDS_CONTACT_TITLE_G) + "(Ax<=Ay):", "2.50V",
        "DR:0A", "000042",
        "Modbus:02", "ID:11", "Add:1F", "Data:DR03",
        "Boolean", "BEEF",
        "PWM(mode 1):", "pwm1: 500", "V03", "B007", "pwm8:",
        "H(Output type: " + text(IDS_FBD_HMI_HIDDEN) + ")",
        "PID:01", "Proportional Gain:250", "Time:7",
        text(IDS_CONTACT_TITLE_T) + "():",
    };
    for (const std::string& t : expected)
        EXPECT_NE(std::string::npos, listing.find(t)) << t << "\n" << listing;
    SaveScreenshot(RasterisePdfPage(pdf, 2, 100), "fbd-print-listing");
}

TEST_F(FbdListingTest, BlocksFollowThePageGridLineByLine)
{
    // B001: a PID block (6 lines) with a symbol of 65 bytes (2 lines);
    // B002 on line 9; both rules under them.
    Element(ELEM_PID, "B001", 100, 100, 1, CString('s', 65));
    Element(ELEM_AND, "B002");
    ListAll();
    Page page;
    PrintListing(page);
    const PixelImage image = page.Image();
    SaveScreenshot(image, "fbd-print-listing-grid");

    // Rules: under the header, under B001 (line 8), under B002 (line 9);
    // nothing under line 10. The column rules at 22 and 230.
    for (int line : {1, 9, 10})
        EXPECT_TRUE(RectIs(image, CRect(Column(0) + 1, LineTop(line), Column(278) - 1, LineTop(line) + 1), kBlack))
            << line;
    EXPECT_TRUE(RectIs(image, CRect(Column(0), LineTop(11) - 3, Column(278), LineTop(11) + 3), kWhite));
    for (int column : {22, 230})
        EXPECT_TRUE(RectIs(image, CRect(Column(column), LineTop(0), Column(column) + 1, LineTop(10)), kBlack));

    // Text rows, by the ink in each cell of the grid.
    auto ink = [&](int line, double column, double width) {
        const int top = LineTop(line) + 6;
        return RectHas(image, CRect(Column(column), top, Column(column + width), top + 40), kBlack, 10, 80);
    };
    EXPECT_TRUE(ink(0, 2, 15));  // "Label:"
    EXPECT_TRUE(ink(0, 60, 20)); // the kind column's heading
    EXPECT_TRUE(ink(0, 235, 30));
    EXPECT_TRUE(ink(1, 2, 15));  // B001
    EXPECT_TRUE(ink(1, 24, 15)); // PID:01
    for (int line = 1; line <= 6; ++line)
        EXPECT_TRUE(ink(line, 232, 20)) << "PID line " << line;
    EXPECT_FALSE(ink(7, 232, 40));
    EXPECT_TRUE(ink(7, 24, 100)); // the symbol's first 60 bytes
    EXPECT_TRUE(ink(8, 24, 5));   // and its last 5
    EXPECT_FALSE(ink(8, 40, 100));
    EXPECT_TRUE(ink(9, 2, 15));   // B002
    EXPECT_FALSE(ink(2, 2, 15));
}

TEST_F(FbdListingTest, ABlockTallerThanAPageStopsAtItsLastLine)
{
    Element(ELEM_AND, "B001", 100, 100, 1, CString('s', 1300));
    ListAll();
    Page page;
    PrintListing(page);
    const PixelImage image = page.Image();
    // 22 lines and the rule under the last; nothing below it.
    EXPECT_TRUE(RectHas(image, CRect(Column(24), LineTop(22), Column(100), LineTop(23)), kBlack, 10, 80));
    EXPECT_TRUE(RectIs(image, CRect(Column(0) + 1, LineTop(23), Column(278) - 1, LineTop(23) + 1), kBlack));
    EXPECT_TRUE(RectIs(image, CRect(0, LineTop(23) + 2, page.kArea.right, page.kArea.bottom), kWhite));
}

TEST_F(FbdListingTest, AnEmptyRangePrintsTheHeaderAlone)
{
    Element(ELEM_AND, "B001");
    ListAll();
    job.listTo = 0;
    Page page;
    PrintListing(page);
    const PixelImage image = page.Image();
    EXPECT_TRUE(RectIs(image, CRect(Column(0) + 1, LineTop(1), Column(278) - 1, LineTop(1) + 1), kBlack));
    EXPECT_TRUE(RectIs(image, CRect(0, LineTop(1) + 2, page.kArea.right, page.kArea.bottom), kWhite));
}

} // namespace
