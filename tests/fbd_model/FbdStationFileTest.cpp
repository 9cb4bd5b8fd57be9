// The FBD station body: every element kind with wires, a split pair,
// comments, rules and settings survives a save and load member by member
// and saves again to the same bytes in both series; older versions read as
// they were written; bodies out of range or cut short are refused; a load
// leaves the used-number tables counting what the diagram holds.
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/TestSupport.h"

#include "link/CBlockNameTable.h"
#include "platform/CArchive.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iterator>

using namespace fbd_station;

namespace {

class FbdStationFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseProgramDirectory();
        m_dir = MakeTestDir("FbdStationFileTest");
    }
    std::string Path(const char* name) const { return m_dir + "/" + name; }
    std::string SaveBytes(CFBDProgram& p, const char* name = "s.mfb")
    {
        EXPECT_TRUE(SaveFbd(p, Path(name)));
        return ReadFileBytes(Path(name));
    }
    int LoadBytes(CFBDProgram& p, const std::string& bytes)
    {
        WriteFileBytes(Path("in.mfb"), bytes);
        return LoadFbd(p, Path("in.mfb"));
    }

    std::string m_dir;
};

// The body as an older writer laid it out: header, then the sections a
// version of that age holds, through a tiny writer of its own.
struct OldBody {
    std::string bytes;
    void Int(int v) { bytes.append(reinterpret_cast<const char*>(&v), 4); }
    void Float(float v) { bytes.append(reinterpret_cast<const char*>(&v), 4); }
    void Text(const std::string& t) { bytes += char(t.size()); bytes += t; }
    void Header(const char* text, int model)
    {
        Text(text);
        for (int v : {0, 1, 0, 0, 0, model, 0, 0, 0})
            Int(v);
    }
    void Element(int type, const char* name)
    {
        for (int v : {0, type, 2})
            Int(v);
        Float(1.0f);
        Int(0);
        Int(0);
        Text(name);
        Text("");
    }
};

TEST_F(FbdStationFileTest, EveryElementKindRoundTripsToSameObjectAndBytes)
{
    for (int series : {0, 1}) {
        SCOPED_TRACE(series ? "HX4" : "HX5");
        auto a = FullFbdProgram(series);
        const std::string first = SaveBytes(*a);
        CFBDProgram b;
        ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, first));
        ExpectSameFbdProgram(*a, b);
        EXPECT_EQ(first, SaveBytes(b, "again.mfb"));
        EXPECT_EQ(CString(series ? "ZUL Ver:3.6" : "ZUL Ver:3.73"), b.m_strVersionText);
    }
}

// An element record: the common part (page, type, pins, scale, position,
// name, symbol), then the kind's fields in their stored order, laid out by
// hand and found in the saved body.
TEST_F(FbdStationFileTest, ElementRecordsStoreEachKindsFieldsInTheirOrder)
{
    CFBDProgram p;
    const auto add = [&](CItemBase* e, const char* name) {
        e->SetName(name);
        e->SetSymbol("s");
        e->m_ptPos = CPoint(100, 200);
        p.m_ItemList.Add(e);
        return e;
    };
    auto& timer = *static_cast<CTimer*>(add(CreateElementOfType(ELEM_TIMER), "B001"));
    timer.m_nMode = 6, timer.m_nBase1 = 1, timer.m_nBase2 = 2, timer.m_fPreset1 = 1.5f;
    timer.m_fPreset2 = 2.5f, timer.m_nNumber = 3, timer.m_nNumber2 = 4;
    auto& counter = *static_cast<CCounter*>(add(CreateElementOfType(ELEM_COUNTER), "B002"));
    counter.m_nMode = 7, counter.m_nPreset = 10, counter.m_nUpper = 200, counter.m_nLower = 100;
    counter.m_fFixedTime = 2.5f, counter.m_nNumber = 5;
    auto& g = *static_cast<CAnalogCompare*>(add(CreateElementOfType(ELEM_ANALOG_COMPARE), "B003"));
    g.m_nMode = 3, g.m_fRef = 2.25f, g.m_nHidden = 1, g.m_nNumber = 6, g.m_fPresetAx = 1.5f,
    g.m_fPresetAy = 0.5f;
    auto& dr = *static_cast<CDR*>(add(CreateElementOfType(ELEM_DR), "B004"));
    dr.m_nValue = 7, dr.m_nCurrent = 8, dr.m_nRegister = 9, dr.m_nPreset = 123;
    auto& pid = *static_cast<CPID*>(add(CreateElementOfType(ELEM_PID), "B005"));
    pid.m_nNumber = 4, pid.m_nSV = 11, pid.m_nPV = 12, pid.m_nTs = 13, pid.m_nKp = 14;
    pid.m_nTi = 15, pid.m_nTd = 16, pid.m_nDecimals = 2, pid.m_nMV = 17;
    static_cast<CHSInput*>(add(CreateElementOfType(ELEM_HSINPUT), "HS-I01"))->m_nSetValue = 25;
    static_cast<CAQ*>(add(CreateElementOfType(ELEM_AQ), "AQ01"))->m_nPreset = 500;
    auto& rtc = *static_cast<CRTC*>(add(CreateElementOfType(ELEM_RTC), "B006"));
    rtc.m_nMode = 2, rtc.m_nOnWeekday = 1, rtc.m_nOffWeekday = 2, rtc.m_nOffMinute = 3;
    rtc.m_nOffHour = 4, rtc.m_nOnMinute = 5, rtc.m_nOnHour = 6, rtc.m_nOffDay = 7;
    rtc.m_nOffMonth = 8, rtc.m_strOffYear = "25", rtc.m_nOnDay = 9, rtc.m_nOnMonth = 10;
    rtc.m_strOnYear = "24", rtc.m_nNumber = 2;
    auto& ar = *static_cast<CAR*>(add(CreateElementOfType(ELEM_AR), "B007"));
    ar.m_nMode = 2, ar.m_fGain = 1.25f, ar.m_nNumber = 3, ar.m_nCurrent = 4, ar.m_nLevel[0] = 5;
    ar.m_nLevel[1] = 6, ar.m_nLevel[2] = 7, ar.m_nOffset = -8, ar.m_nDecimals = 1, ar.m_nRate = 9;
    ar.m_nLevel[3] = 10;

    const auto record = [](int type, int pins, const char* name) {
        OldBody r;
        for (int v : {0, type, pins})
            r.Int(v);
        r.Float(1.0f);
        r.Int(100);
        r.Int(200);
        r.Text(name);
        r.Text("s");
        return r;
    };
    OldBody t = record(ELEM_TIMER, 2, "B001");
    t.Int(6), t.Int(1), t.Int(2), t.Float(1.5f), t.Float(2.5f), t.Int(3), t.Int(4);
    OldBody c = record(ELEM_COUNTER, 4, "B002"); // upper before lower, the fixed time last
    c.Int(7), c.Int(10), c.Int(200), c.Int(100), c.Float(2.5f), c.Int(5);
    OldBody a = record(ELEM_ANALOG_COMPARE, 4, "B003");
    a.Int(3), a.Float(2.25f), a.Int(1), a.Int(6), a.Float(1.5f), a.Float(0.5f);
    OldBody d = record(ELEM_DR, 4, "B004"); // live value, current, register, preset
    d.Int(7), d.Int(8), d.Int(9), d.Int(123);
    OldBody q = record(ELEM_PID, 9, "B005"); // SV, Ts, Kp, decimals, number, Ti, Td, MV, PV
    for (int v : {11, 13, 14, 2, 4, 15, 16, 17, 12})
        q.Int(v);
    OldBody h = record(ELEM_HSINPUT, 1, "HS-I01");
    h.Int(25);
    OldBody o = record(ELEM_AQ, 2, "AQ01");
    o.Int(500);
    // Mode, the weekdays, off minute and hour, on minute and hour, off day
    // and month, off year, on day and month, on year, the clock's number.
    OldBody w = record(ELEM_RTC, 2, "B006");
    for (int v : {2, 1, 2, 3, 4, 5, 6, 7, 8})
        w.Int(v);
    w.Text("25"), w.Int(9), w.Int(10), w.Text("24"), w.Int(2);
    // Mode, gain, number, current, levels 1 to 3, offset, decimals, rate,
    // level 4.
    OldBody r = record(ELEM_AR, 12, "B007");
    r.Int(2), r.Float(1.25f);
    for (int v : {3, 4, 5, 6, 7, -8, 1, 9, 10})
        r.Int(v);

    const std::string bytes = SaveBytes(p);
    const OldBody* records[] = {&t, &c, &a, &d, &q, &h, &o, &w, &r};
    std::string all;
    for (const OldBody* r : records)
        all += r->bytes;
    std::string count(4, '\0');
    count[0] = char(p.m_ItemList.GetCount());
    EXPECT_NE(std::string::npos, bytes.find(count + all)) << "the section: its count, then the records";
    for (size_t i = 0; i < std::size(records); ++i)
        EXPECT_NE(std::string::npos, bytes.find(records[i]->bytes)) << "record " << i;
}

// The integer-only kinds: each field given 101, 102 ... in its stored
// order, so the record holds the common part and then 101, 102 ...
TEST_F(FbdStationFileTest, IntegerFieldsOfEachKindFollowTheCommonPartInTheirOrder)
{
    using Fill = std::function<void(CItemBase&, const std::function<int()>&)>;
    const struct { int type, pins; Fill fill; } rows[] = {
        {ELEM_MX, 9, [](CItemBase& e, auto n) {
             auto& m = static_cast<CMX&>(e);
             for (int* v : {&m.m_nSpare, &m.m_nCurrent, &m.m_nNumber, &m.m_nDecimals, &m.m_nPreset[0],
                            &m.m_nPreset[1], &m.m_nPreset[2], &m.m_nPreset[3]})
                 *v = n();
         }},
        {ELEM_MU, 2, [](CItemBase& e, auto n) {
             auto& m = static_cast<CMU&>(e);
             for (int* v : {&m.m_nBlock, &m.m_nModeWord, &m.m_nSlaveId, &m.m_nAddrRegister,
                            &m.m_nConstAddr, &m.m_nDataRegister})
                 *v = n();
         }},
        {ELEM_FILTER, 5, [](CItemBase& e, auto n) { // the base's state value second
             auto& f = static_cast<CFilter&>(e);
             for (int* v : {&f.m_nMode, &f.m_nValue, &f.m_nCurrent, &f.m_nNumber, &f.m_nSampling,
                            &f.m_nTimeBase, &f.m_nPreset, &f.m_nSn})
                 *v = n();
         }},
        {ELEM_LG, 1, [](CItemBase& e, auto n) {
             auto& l = static_cast<CLG&>(e);
             for (int* v : {&l.m_nStored, &l.m_nPreset, &l.m_nPresetKind, &l.m_nLogSetting1,
                            &l.m_nLogSetting2})
                 *v = n();
         }},
        {ELEM_LINK, 1, [](CItemBase& e, auto n) {
             auto& l = static_cast<CLink&>(e);
             for (int* v : {&l.m_nDirection, &l.m_nOperandKind, &l.m_nFirstOperand, &l.m_nSpare,
                            &l.m_nPointCount, &l.m_nFirstWord})
                 *v = n();
         }},
        {ELEM_SHIFT, 2, [](CItemBase& e, auto n) {
             auto& s = static_cast<CShift&>(e);
             for (int* v : {&s.m_nCoilKind, &s.m_nCoilCount, &s.m_nFirstCoil})
                 *v = n();
         }},
        {ELEM_PWM, 4, [](CItemBase& e, auto n) { // mode, output, spare, then four runs of eight
             auto& p = static_cast<CPWM&>(e);
             for (int* v : {&p.m_nMode, &p.m_nOutput, &p.m_nSpareSetting})
                 *v = n();
             for (int* run : {p.m_nWidthSrc, p.m_nPeriodSrc, p.m_nWidth, p.m_nPeriod})
                 for (int k = 0; k < PWM_PAIRS; ++k)
                     run[k] = n();
         }},
        {ELEM_BL, 5, [](CItemBase& e, auto n) { static_cast<CBL&>(e).m_nTruthTable = n(); }},
        {ELEM_SPLIT, 1, [](CItemBase& e, auto n) { static_cast<CSplitBlock&>(e).m_nSide = n(); }},
        {ELEM_NAINPUT, 1, [](CItemBase& e, auto n) { static_cast<CNAinput&>(e).m_nCurrent = n(); }},
        {ELEM_NAQ, 1, [](CItemBase& e, auto n) { static_cast<CNAQ&>(e).m_nPreset = n(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        CFBDProgram p;
        CItemBase* e = CreateElementOfType(row.type);
        e->SetName("E");
        p.m_ItemList.Add(e);
        int next = 101;
        row.fill(*e, [&next] { return next++; });
        OldBody r;
        for (int v : {0, row.type, row.pins})
            r.Int(v);
        r.Float(1.0f);
        r.Int(e->m_ptPos.x);
        r.Int(e->m_ptPos.y);
        r.Text("E");
        r.Text("");
        for (int v = 101; v < next; ++v)
            r.Int(v);
        EXPECT_NE(std::string::npos, SaveBytes(p).find(r.bytes));
    }
}

// Every stored field starts from a value its constructor gave, so two
// programs built alike save to the same bytes.
TEST_F(FbdStationFileTest, NewElementsOfEveryKindSaveTheSameBytesTwice)
{
    std::string saved[2];
    for (std::string& bytes : saved) {
        CFBDProgram p;
        int count = 0;
        const int* types = ElementTypes(&count);
        for (int k = 0; k < count; ++k)
            p.m_ItemList.Add(CreateElementOfType(types[k]));
        p.m_PinList.Add(CItemPin());
        p.m_WireList.Add(CWire());
        p.m_CommentList.Add(CCommentBox());
        bytes = SaveBytes(p);
    }
    EXPECT_EQ(saved[0], saved[1]);
}

TEST_F(FbdStationFileTest, LoadedValuesReachTheValueTablesByOperandNumber)
{
    auto a = FullFbdProgram();
    CFBDProgram b;
    ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, SaveBytes(*a)));
    const auto& ai = dynamic_cast<const CAinput&>(*a->m_ItemList.FindByName("Ai01"));
    const auto& v = dynamic_cast<const CV&>(*a->m_ItemList.FindByName("V02"));
    const auto& hs = dynamic_cast<const CHSInput&>(*a->m_ItemList.FindByName("HS-I1"));
    EXPECT_NE(0.0f, ai.m_fAnalogValue);
    EXPECT_FLOAT_EQ(ai.m_fAnalogValue, b.m_fAiValue[1]);
    EXPECT_FLOAT_EQ(v.m_fValue, b.m_fVValue[2]);
    EXPECT_EQ(hs.m_nSetValue, b.m_nHsSetValue[1]);
}

TEST_F(FbdStationFileTest, EmptyProgramWritesFourZeroCountsAndKeepsItsModel)
{
    CFBDProgram a;
    a.m_nModel = 2;
    a.LoadModelTables();
    const std::string bytes = SaveBytes(a);
    CFBDProgram b;
    ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, bytes));
    EXPECT_EQ(0, b.m_ItemList.GetCount() + b.m_PinList.GetCount() + b.m_WireList.GetCount() +
                     b.m_CommentList.GetCount());
    EXPECT_EQ(2, b.m_nModel);
    EXPECT_EQ(b.GetModelCode(2), b.m_nModelCode);
    EXPECT_EQ(bytes, SaveBytes(b, "again.mfb"));
}

// The writer never stores a model of -1: that header would read back as a
// header alone and leave the rest of a project file unread.
TEST_F(FbdStationFileTest, ProgramWithoutModelStillReadsBackWhole)
{
    auto a = FullFbdProgram();
    a->m_nModel = -1;
    const std::string bytes = SaveBytes(*a);
    CFBDProgram b;
    ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, bytes));
    EXPECT_EQ(a->m_ItemList.GetCount(), b.m_ItemList.GetCount());
    EXPECT_EQ(0, b.m_nModel);
}

TEST_F(FbdStationFileTest, OlderHeadersReadAsTheyWereWritten)
{
    {
        SCOPED_TRACE("model -1: header only");
        OldBody old;
        old.Header("HX5 Ver:3.73", -1);
        CFBDProgram b;
        ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, old.bytes));
        EXPECT_EQ(0, b.m_ItemList.GetCount());
    }
    {
        SCOPED_TRACE("version 2.5: header only");
        OldBody old;
        old.Header("HX5 Ver:2.5", 0);
        CFBDProgram b;
        ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, old.bytes));
        EXPECT_EQ(1, b.m_nSeries);
    }
}

// A body of the header alone replaces the station's diagram like any other:
// the undo history and the used numbers follow the (empty) loaded diagram.
TEST_F(FbdStationFileTest, HeaderOnlyBodyResetsUndoAndRecountsTheStation)
{
    const struct {
        const char* header;
        int model;
    } rows[] = {{"HX5 Ver:3.73", -1}, {"HX5 Ver:2.5", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.header);
        CFBDProgram b;
        ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, SaveBytes(*FullFbdProgram())));
        b.m_ItemList.Add(CreateElementOfType(ELEM_AND));
        b.PushUndo();
        ASSERT_TRUE(b.Undo());
        ASSERT_TRUE(b.CanRedo());
        ASSERT_LT(b.m_pBlockNames->m_I.m_freeCount, int(b.m_pBlockNames->m_I.m_used.size()));
        OldBody old;
        old.Header(row.header, row.model);
        ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, old.bytes));
        EXPECT_FALSE(b.CanUndo());
        EXPECT_FALSE(b.CanRedo()) << "Redo would bring back the replaced diagram";
        EXPECT_FALSE(b.Redo());
        EXPECT_EQ(0, b.m_ItemList.GetCount());
        for (CBlockKindEntry* entry : b.m_pBlockNames->Entries())
            EXPECT_EQ(int(entry->m_used.size()), entry->m_freeCount);
    }
}

// What the writer stores, its reader takes back: page counts out of 1 to 8
// and a model beyond the series' tables are written as the reader takes them.
TEST_F(FbdStationFileTest, WriterNeverProducesABodyItsReaderRefuses)
{
    const struct {
        const char* what;
        int pagesDown, pagesAcross, modelBeyond;
        int readDown, readAcross;
    } rows[] = {{"no pages down", 0, 2, 0, 1, 2},
                {"nine pages down", 9, 2, 0, 8, 2},
                {"twelve pages across", 2, 12, 0, 2, 8},
                {"model beyond the tables", 2, 3, 4, 2, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto a = FullFbdProgram();
        a->m_nPagesDown = row.pagesDown;
        a->m_nPagesAcross = row.pagesAcross;
        if (row.modelBeyond)
            a->m_nModel = a->m_nModelCount + row.modelBeyond;
        CFBDProgram b;
        ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, SaveBytes(*a)));
        EXPECT_EQ(row.readDown, b.m_nPagesDown);
        EXPECT_EQ(row.readAcross, b.m_nPagesAcross);
        EXPECT_EQ(a->m_ItemList.GetCount(), b.m_ItemList.GetCount());
        if (row.modelBeyond) {
            EXPECT_EQ(0, b.m_nModel);
        }
    }
}

// A version 3.0 body: comparators without their constants, 48 HMI cells,
// PWM pairs alone, AR without its mode; it ends after the rule section.
TEST_F(FbdStationFileTest, Version30ElementsReadWithoutTheirLaterFields)
{
    OldBody old;
    old.Header("HX5 Ver:3.0", 0);
    for (int i = 0; i < 12; ++i)
        old.Int(10);
    old.bytes.append(40 * 32, '\0');
    old.Int(0); // comments
    old.Int(4);
    old.Element(ELEM_ANALOG_COMPARE, "G01");
    for (int v : {2, 0, 0, 7})
        v == 0 ? old.Float(2.5f) : old.Int(v);
    old.Element(ELEM_HMI, "H01");
    old.Int(5); // display kind out of range
    for (int c = 0; c < 48; ++c) {
        old.bytes += char(c == 16 ? 242 : c == 17 ? 84 : 'a');
        old.Int(c);
    }
    old.Element(ELEM_PWM, "P01");
    for (int i = 0; i < 16; ++i)
        old.Int(i + 1);
    old.Element(ELEM_AR, "B001");
    old.Float(2.0f);
    for (int i = 0; i < 9; ++i)
        old.Int(i + 1);
    old.Int(0); // wires
    old.Int(0); // pins
    old.Int(0);
    old.bytes.append(6000, '\0');
    old.Int(0);
    for (int i = 0; i < 12; ++i)
        old.Int(10);
    old.Int(0); // rules
    old.Int(2); // pages across
    CFBDProgram b;
    ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, old.bytes));
    ASSERT_EQ(4, b.m_ItemList.GetCount());
    const auto& g = static_cast<const CAnalogCompare&>(*b.m_ItemList.GetAt(0));
    EXPECT_EQ(2, g.m_nMode);
    EXPECT_EQ(7, g.m_nNumber);
    EXPECT_EQ(CAnalogCompare().m_fPresetAx, g.m_fPresetAx);
    const auto& h = static_cast<const CHMI&>(*b.m_ItemList.GetAt(1));
    EXPECT_EQ(0, h.m_nMode);
    EXPECT_EQ(' ', h.m_chScreen[21]) << "sixth cell of an inline timer row";
    EXPECT_EQ(CHMI().m_chScreen[50], h.m_chScreen[50]);
    const auto& p = static_cast<const CPWM&>(*b.m_ItemList.GetAt(2));
    EXPECT_EQ(1, p.m_nWidth[0]);
    EXPECT_EQ(16, p.m_nPeriod[7]);
    EXPECT_EQ(CPWM().m_nMode, p.m_nMode);
    const auto& ar = static_cast<const CAR&>(*b.m_ItemList.GetAt(3));
    EXPECT_FLOAT_EQ(2.0f, ar.m_fGain);
    EXPECT_EQ(1, ar.m_nNumber);
    EXPECT_EQ(CAR().m_nMode, ar.m_nMode);
    EXPECT_EQ(2, b.m_nPagesAcross);
}

TEST_F(FbdStationFileTest, RefusesBodiesOutOfRangeOrCutShort)
{
    auto a = FullFbdProgram();
    a->m_CommentList.RemoveAll();
    const std::string good = SaveBytes(*a);
    const size_t header = 1 + 12 + 36;
    const size_t elements = header + 48 + 1280 + 4;
    auto patched = [&](size_t at, int value) {
        std::string s = good;
        s.replace(at, 4, reinterpret_cast<const char*>(&value), 4);
        return s;
    };
    struct Row { const char* name; std::string bytes; };
    const Row rows[] = {
        {"cut in the element section", good.substr(0, good.size() / 3)},
        {"cut in the header", good.substr(0, 20)},
        {"negative model", patched(1 + 12 + 20, -5)},
        {"model beyond the tables", patched(1 + 12 + 20, 4000)},
        {"nine pages down", patched(1 + 12 + 4, 9)},
        {"negative element count", patched(elements, -1)},
        {"type code without a class", patched(elements + 8, 40)},
        {"pin count no element has", patched(elements + 12, 1000)},
    };
    ASSERT_EQ(a->m_ItemList.GetCount(), *reinterpret_cast<const int*>(good.data() + elements));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CFBDProgram b;
        EXPECT_EQ(FBD_LOAD_FAILED, LoadBytes(b, row.bytes));
    }
}

TEST_F(FbdStationFileTest, LoadRecountsTheNumbersInUse)
{
    auto a = FullFbdProgram();
    for (int i = 0; i < a->m_ItemList.GetCount(); ++i) {
        CItemBase* item = a->m_ItemList.GetAt(i);
        if (auto* timer = dynamic_cast<CTimer*>(item)) {
            timer->m_nMode = TIMER_MODE_FLASH2;
            timer->m_nNumber = 2;
            timer->m_nNumber2 = 3;
        }
        if (auto* filter = dynamic_cast<CFilter*>(item))
            filter->m_nNumber = 2;
        if (auto* mu = dynamic_cast<CMU*>(item))
            mu->m_nBlock = 2;
    }
    CFBDProgram b;
    ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, SaveBytes(*a)));
    const CBlockNameTable& t = *b.m_pBlockNames;
    // The timer of mode 6 holds T02 and T03.
    ASSERT_GE(t.m_T.m_used.size(), 3u);
    EXPECT_EQ(1, t.m_T.m_used[1]);
    EXPECT_EQ(1, t.m_T.m_used[2]);
    EXPECT_EQ(int(t.m_T.m_used.size()) - 2, t.m_T.m_freeCount);
    EXPECT_EQ(1, t.m_I.m_used[0]) << "I001 is the first input";
    EXPECT_EQ(int(t.m_I.m_used.size()) - 1, t.m_I.m_freeCount);
    if (t.m_F.m_used.size() >= 2) {
        EXPECT_EQ(1, t.m_F.m_used[1]);
    }
    if (t.m_MU.m_used.size() >= 2) {
        EXPECT_EQ(1, t.m_MU.m_used[1]);
    }
}

TEST_F(FbdStationFileTest, TitleOfAThousandCharactersFillsItsFieldWithoutTerminator)
{
    CFBDProgram a;
    a.m_strPrintTitle[2] = CString('t', 1200);
    CFBDProgram b;
    ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, SaveBytes(a)));
    EXPECT_EQ(CString('t', 1000), b.m_strPrintTitle[2]);
}

} // namespace

// A body whose blocks all carry names not starting with "B" is named again
// in one pass: a program's 500 such blocks after 10,000 constants load at
// once (a walk of every element for each name tried took seconds).
// One function block more than a program may hold is no body any model
// takes: the load refuses it as unreadable.
TEST_F(FbdStationFileTest, BlocksNamedByNumberAreNamedAgainAtOnceAndTooManyBlocksAreRefused)
{
    CFBDProgram a;
    a.m_nModel = 2;
    a.LoadModelTables();
    auto add = [&a](int type, const char* format, int n) {
        CItemBase* item = CFBDProgram::CreateElement(type);
        CString name;
        name.Format(format, n);
        item->SetName(name);
        a.m_ItemList.Add(item);
    };
    const int constants = 10000;
    for (int i = 1; i <= constants; ++i)
        add(ELEM_HIGH, "H%d", i);
    for (int i = 1; i <= FBD_BLOCK_CAPACITY; ++i)
        add(ELEM_AND, "T%03d", i);
    const std::string bytes = SaveBytes(a);

    CFBDProgram b;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, bytes));
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 1500);
    for (int i : { 1, 250, int(FBD_BLOCK_CAPACITY) }) {
        CString name;
        name.Format("B%03d", i);
        const CItemBase* block = b.m_ItemList.GetAt(constants + i - 1);
        EXPECT_EQ(name, block->m_strName) << "the blocks named in list order";
    }
    EXPECT_EQ(nullptr, b.m_ItemList.FindByName("T001"));

    add(ELEM_AND, "T%03d", FBD_BLOCK_CAPACITY + 1);
    CFBDProgram c;
    EXPECT_EQ(FBD_LOAD_FAILED, LoadBytes(c, SaveBytes(a, "over.mfb")));
}

namespace {

// The model of the series whose tables offer the most numbers in all.
int LargestModel(int series)
{
    int best = 0, bestTotal = -1;
    for (int model = 0;; ++model) {
        CFBDProgram p;
        p.m_nSeries = series;
        p.m_nModel = model;
        p.LoadModelTables();
        if (p.m_nModel != model)
            return best;
        int total = 0;
        for (CBlockKindEntry* entry : p.m_pBlockNames->Entries())
            total += int(entry->m_used.size());
        if (total > bestTotal) {
            best = model;
            bestTotal = total;
        }
    }
}

} // namespace

// A body holding more elements of a numbered kind than any model offers
// numbers for, or more function blocks than a program holds, is refused
// as unreadable, at once however many records it announces.
TEST_F(FbdStationFileTest, ElementCountsNoModelHoldsAreRefused)
{
    struct Row {
        const char* what;
        int type;
        const char* format; // one name for all, or a number format
        int count;
    } rows[] = {
        { "20,000 inputs all named I01", ELEM_INPUT, "I01", 20000 },
        { "40,000 markers all named M01", ELEM_MARKER, "M01", 40000 },
        { "one marker more than the largest model offers", ELEM_MARKER, "M%02X", 128 },
        { "three PWM blocks", ELEM_PWM, "P%02X", 3 },
        { "241 data registers", ELEM_DR, "B%03d", 241 },
        { "501 AND blocks", ELEM_AND, "B%03d", 501 },
    };
    for (const Row& row : rows) {
        CFBDProgram a;
        for (int i = 1; i <= row.count; ++i) {
            CItemBase* item = CFBDProgram::CreateElement(row.type);
            CString name;
            name.Format(row.format, i);
            item->SetName(name);
            a.m_ItemList.Add(item);
        }
        const std::string bytes = SaveBytes(a);
        CFBDProgram b;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(FBD_LOAD_FAILED, LoadBytes(b, bytes)) << row.what;
        const auto spent = std::chrono::steady_clock::now() - start;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 500) << row.what;
    }
}

// Each series' largest model filled through the placing door, every kind
// until the door refuses, saves a body that loads back whole.
TEST_F(FbdStationFileTest, DiagramFilledToTheLargestModelsLimitsLoadsBack)
{
    for (int series : { 0, 1 }) {
        CFBDProgram a;
        a.m_nSeries = series;
        a.m_nModel = LargestModel(series);
        a.LoadModelTables();
        SCOPED_TRACE(a.StationModelName().GetString());
        int kinds = 0;
        const int* types = ElementTypes(&kinds);
        for (int k = 0; k < kinds; ++k) {
            const CElementKind* kind = FindElementKind(types[k]);
            if (!kind->slot || !(kind->flags & KIND_PROGRAM_MADE))
                continue;
            for (int placed = 0; a.PlaceElement(types[k], CPoint(60, 60), {}) == FBD_PLACE_DONE; ++placed)
                if (placed % 50 == 0)
                    a.ResetUndoHistory();
        }
        for (int gates = 0; a.PlaceElement(ELEM_AND, CPoint(60, 60), {}) == FBD_PLACE_DONE; ++gates)
            if (gates % 50 == 0)
                a.ResetUndoHistory();
        EXPECT_GT(a.m_pBlockNames->m_M.m_used.size(), 0u);
        EXPECT_EQ(0, a.m_pBlockNames->m_M.m_freeCount) << "the markers are all placed";
        CFBDProgram b;
        ASSERT_EQ(FBD_LOAD_OK, LoadBytes(b, SaveBytes(a)));
        EXPECT_EQ(a.m_ItemList.GetCount(), b.m_ItemList.GetCount());
    }
}
