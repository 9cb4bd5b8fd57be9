// Project files: stations of several kinds of ladder body round trip in
// order with their names, headers are scrambled and bodies stored exactly as
// the station files, older forms read, and any damaged station fails the
// whole read without handing over a half-read project.
#include "project/CProjectFile.h"
#include "project/ProjectFileFormat.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/ladder_model/LadderFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

using namespace ladder_fixture;

namespace {

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseProgramDirectory();
        m_dir = MakeTestDir("ProjectFileTest");
    }
    void TearDown() override
    {
        DeleteStationPrograms(m_saved);
        DeleteStationPrograms(m_loaded);
    }
    std::string Path(const char* name) const { return m_dir + "/" + name; }
    CString PathText(const char* name) const { return FromOsPath(Path(name)); }

    void AddStation(std::unique_ptr<CLadderProgram> program, const CString& name)
    {
        AddAnyStation(program.release(), STATION_LADDER, name);
    }

    void AddFbdStation(std::unique_ptr<CFBDProgram> program, const CString& name)
    {
        AddAnyStation(program.release(), STATION_FBD, name);
    }

    void AddAnyStation(CProgramBase* program, int kind, const CString& name)
    {
        ProjectStation station;
        station.nIndex = int(m_saved.size());
        station.strName = name;
        station.nKind = kind;
        station.pProgram = program;
        m_saved.push_back(station);
    }

    std::string SaveProject(const ProjectStationList& stations, const char* name)
    {
        EXPECT_TRUE(WriteProjectFile(PathText(name), stations, PROJECT_BRAND_DEFAULT));
        return ReadAll(Path(name));
    }

    static CLadderProgram& Ladder(const ProjectStation& s) { return *static_cast<CLadderProgram*>(s.pProgram); }

    std::string m_dir;
    ProjectStationList m_saved;
    ProjectStationList m_loaded;
};

std::string Unscramble(const std::string& bytes)
{
    std::string out = bytes;
    for (char& c : out)
        c = char(c ^ CProjectFile::PROJECT_MASK);
    return out;
}

int IntAt(const std::string& bytes, size_t at)
{
    return int(DWORD(BYTE(bytes[at])) | DWORD(BYTE(bytes[at + 1])) << 8 | DWORD(BYTE(bytes[at + 2])) << 16
               | DWORD(BYTE(bytes[at + 3])) << 24);
}

TEST_F(ProjectFileTest, SeveralStationsRoundTripWithScrambledHeadersAndPlainBodies)
{
    AddStation(FullStation(0, 0), Gbk("泵站一"));
    AddStation(FullStation(0, 1), "Boiler");
    AddStation(FullStation(1, 0), Gbk("旧站 old"));
    const std::string file = SaveProject(m_saved, "p.hxp");

    const std::string header = Unscramble(file.substr(0, 16));
    EXPECT_EQ(PROJECT_FILE_MAGIC, IntAt(header, 0));
    EXPECT_EQ(PROJECT_FILE_VERSION, IntAt(header, 4));
    EXPECT_EQ(PROJECT_BRAND_DEFAULT, IntAt(header, 8));
    EXPECT_EQ(3, IntAt(header, 12));
    size_t at = 16;
    for (const ProjectStation& station : m_saved) {
        const std::string record = Unscramble(file.substr(at, PROJECT_STATION_HEADER_BYTES));
        EXPECT_EQ(station.nIndex, IntAt(record, 0));
        EXPECT_EQ(station.strName.Bytes(), std::string(record.c_str() + 4));
        EXPECT_EQ(STATION_LADDER, IntAt(record, 260));
        ASSERT_TRUE(SaveStation(Ladder(station), Path("export.mor")));
        const std::string body = ReadAll(Path("export.mor"));
        EXPECT_EQ(-1, FirstDifference(body, file.substr(at + PROJECT_STATION_HEADER_BYTES, body.size())));
        at += PROJECT_STATION_HEADER_BYTES + body.size();
    }
    EXPECT_EQ(file.size(), at);

    int brand = 0;
    ASSERT_TRUE(ReadProjectFile(PathText("p.hxp"), m_loaded, &brand));
    EXPECT_EQ(PROJECT_BRAND_DEFAULT, brand);
    ASSERT_EQ(3u, m_loaded.size());
    for (size_t i = 0; i < m_loaded.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_saved[i].strName, m_loaded[i].strName);
        EXPECT_EQ(m_saved[i].nIndex, m_loaded[i].nIndex);
        ExpectSameStation(Ladder(m_saved[i]), Ladder(m_loaded[i]));
        ExpectSameTables(Ladder(m_saved[i]), Ladder(m_loaded[i]), Ladder(m_saved[i]).IsSeries3());
    }
    EXPECT_EQ(-1, FirstDifference(file, SaveProject(m_loaded, "again.hxp")));
}

// A project of three ladder stations, one switched to the other series
// before saving and one loaded from a file with an old header, saves and
// opens equal, and saving twice gives identical bytes.
TEST_F(ProjectFileTest, SwitchedSeriesAndOldHeaderStationsSaveAndOpenEqual)
{
    AddStation(FullStation(0, 0), "fresh");
    auto switched = FullStation(0, 0);
    switched->m_nSeries = 1;
    switched->SetModel(0, switched->m_nStationId);
    switched->ApplyLayoutLimits();
    switched->m_nRowCount = switched->m_nLineCapacity + 12;
    AddStation(std::move(switched), "switched");
    auto old = std::make_unique<CLadderProgram>();
    ASSERT_EQ(LADDER_LOAD_OK, LoadStation(*old, DataFile("old_header_v001.mor")));
    AddStation(std::move(old), "old header");

    const std::string first = SaveProject(m_saved, "p.hxp");
    EXPECT_EQ(-1, FirstDifference(first, SaveProject(m_saved, "p2.hxp")));
    ASSERT_TRUE(ReadProjectFile(PathText("p.hxp"), m_loaded));
    ASSERT_EQ(3u, m_loaded.size());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_saved[i].strName, m_loaded[i].strName);
        ExpectSameStation(Ladder(m_saved[i]), Ladder(m_loaded[i]));
    }
    EXPECT_FALSE(Ladder(m_loaded[1]).IsSeries3());
    EXPECT_EQ(-1, FirstDifference(first, SaveProject(m_loaded, "reopened.hxp")));
}

TEST_F(ProjectFileTest, EmptyProjectIsSixteenBytes)
{
    EXPECT_EQ(16u, SaveProject(m_saved, "empty.hxp").size());
    ASSERT_TRUE(ReadProjectFile(PathText("empty.hxp"), m_loaded));
    EXPECT_TRUE(m_loaded.empty());
}

TEST_F(ProjectFileTest, OlderFormAndAnyVersionOrBrandRead)
{
    struct Row { std::string header; BOOL ok; size_t stations; };
    auto ints = [](std::initializer_list<int> values) {
        std::string out;
        for (int v : values)
            for (int i = 0; i < 4; ++i)
                out += char(BYTE(DWORD(v) >> (8 * i)));
        return Unscramble(out);
    };
    const Row rows[] = {
        {ints({0}), TRUE, 0},
        {ints({33}), FALSE, 0},
        {ints({-1}), FALSE, 0},
        {ints({PROJECT_FILE_MAGIC, 0x999, PROJECT_BRAND_TALVIR, 0}), TRUE, 0},
        {ints({PROJECT_FILE_MAGIC, 0x101, 1, -2}), FALSE, 0},
        {ints({PROJECT_FILE_MAGIC, 0x101}), FALSE, 0},
        {std::string(), FALSE, 0},
    };
    for (const Row& row : rows) {
        WriteAll(Path("old.hxp"), row.header);
        ProjectStationList list;
        EXPECT_EQ(row.ok, ReadProjectFile(PathText("old.hxp"), list)) << row.header.size();
        EXPECT_EQ(row.stations, list.size());
        DeleteStationPrograms(list);
    }
    EXPECT_FALSE(ReadProjectFile(PathText("missing.hxp"), m_loaded));
}

// A project asks for its stations in its header. A count above what a
// project may hold is refused however many stations follow, and so is one
// that the rest of the file cannot hold, before a program is made for any.
TEST_F(ProjectFileTest, StationCountsAboveTheMaximumOrBeyondTheFileAreRefused)
{
    auto ints = [](std::initializer_list<int> values) {
        std::string out;
        for (int v : values)
            for (int i = 0; i < 4; ++i)
                out += char(BYTE(DWORD(v) >> (8 * i)));
        return out;
    };
    // An FBD station whose body ends after its header (no model stored).
    std::string station = Unscramble(ints({0}) + std::string(PROJECT_STATION_NAME_BYTES, 0) + ints({1}));
    station += std::string(1, '\0') + ints({0, 1, 0, 0, 0, -1, 1, 0, 0});
    const struct { int count; int stored; BOOL ok; } rows[] = {
        {PROJECT_MAX_STATIONS, PROJECT_MAX_STATIONS, TRUE},
        {PROJECT_MAX_STATIONS + 1, PROJECT_MAX_STATIONS + 1, FALSE},
        {20000, 20000, FALSE},
        {2, 1, FALSE},
        {0x7FFFFFFF, 1, FALSE},
    };
    for (const auto& row : rows) {
        std::string file = Unscramble(ints({PROJECT_FILE_MAGIC, PROJECT_FILE_VERSION, 1, row.count}));
        for (int i = 0; i < row.stored; ++i)
            file += station;
        WriteAll(Path("many.hxp"), file);
        ProjectStationList list;
        EXPECT_EQ(row.ok, ReadProjectFile(PathText("many.hxp"), list)) << row.count << " asked, " << row.stored;
        EXPECT_EQ(row.ok ? size_t(row.count) : 0u, list.size()) << row.count;
        DeleteStationPrograms(list);
    }
}

TEST_F(ProjectFileTest, OldFormWithAStationReads)
{
    AddStation(FullStation(0, 0), "one");
    const std::string file = SaveProject(m_saved, "p.hxp");
    WriteAll(Path("old.hxp"), file.substr(12)); // the count alone starts the file
    ASSERT_TRUE(ReadProjectFile(PathText("old.hxp"), m_loaded));
    ASSERT_EQ(1u, m_loaded.size());
    EXPECT_EQ(CString("one"), m_loaded[0].strName);
}

TEST_F(ProjectFileTest, StationNamesAreBoundedTo256Bytes)
{
    AddStation(std::make_unique<CLadderProgram>(), CString('n', 256));
    AddStation(std::make_unique<CLadderProgram>(), CString('m', 300));
    BOOL cut = FALSE;
    ASSERT_TRUE(WriteProjectFile(PathText("names.hxp"), m_saved, PROJECT_BRAND_DEFAULT, &cut));
    EXPECT_TRUE(cut);
    ASSERT_TRUE(ReadProjectFile(PathText("names.hxp"), m_loaded));
    EXPECT_EQ(CString('n', 256), m_loaded[0].strName);
    EXPECT_EQ(CString('m', 256), m_loaded[1].strName);
}

// Any damaged station fails the whole read and hands over nothing.
TEST_F(ProjectFileTest, DamagedStationFailsTheWholeProject)
{
    AddStation(FullStation(0, 0), "a");
    AddStation(FullStation(1, 0), "b");
    AddStation(FullStation(0, 1), "c");
    const std::string file = SaveProject(m_saved, "p.hxp");
    const size_t second = file.find(Unscramble(std::string("b\0", 2))) - 4;

    std::string badKind = file;
    badKind.replace(second + 260, 4, Unscramble(std::string("\x07\0\0\0", 4)));
    std::string badHeader = file;
    badHeader.replace(second + PROJECT_STATION_HEADER_BYTES, 14, " XX00 Ver:0.00");
    const std::string cases[] = {file.substr(0, file.size() / 2), file.substr(0, second + 100),
                                 badKind, badHeader, file.substr(0, file.size() - 1)};
    for (const std::string& bytes : cases) {
        WriteAll(Path("bad.hxp"), bytes);
        ProjectStationList list;
        ProjectStation keep;
        keep.strName = "open project";
        list.push_back(keep);
        EXPECT_FALSE(ReadProjectFile(PathText("bad.hxp"), list));
        ASSERT_EQ(1u, list.size());
        EXPECT_EQ(CString("open project"), list[0].strName);
    }
}

// Ladder and FBD stations side by side: each FBD body follows its station
// header exactly as in an *.mfb file, every station reads back equal, and a
// second save gives the same bytes.
TEST_F(ProjectFileTest, MixedLadderAndFbdStationsRoundTripByteForByte)
{
    AddStation(FullStation(0, 0), "ladder");
    AddFbdStation(fbd_station::FullFbdProgram(0), "blocks");
    AddStation(FullStation(1, 0), "old ladder");
    AddFbdStation(fbd_station::FullFbdProgram(1), "old blocks");
    const std::string file = SaveProject(m_saved, "mixed.hxp");

    ASSERT_TRUE(ReadProjectFile(PathText("mixed.hxp"), m_loaded));
    ASSERT_EQ(4u, m_loaded.size());
    for (size_t i : {size_t(1), size_t(3)}) {
        SCOPED_TRACE(i);
        ASSERT_EQ(STATION_FBD, m_loaded[i].nKind);
        auto& saved = *static_cast<CFBDProgram*>(m_saved[i].pProgram);
        fbd_station::ExpectSameFbdProgram(saved, *static_cast<CFBDProgram*>(m_loaded[i].pProgram));
        ASSERT_TRUE(fbd_station::SaveFbd(saved, Path("export.mfb")));
        EXPECT_NE(std::string::npos, file.find(ReadAll(Path("export.mfb"))));
    }
    ExpectSameStation(Ladder(m_saved[2]), Ladder(m_loaded[2]));
    EXPECT_EQ(-1, FirstDifference(file, SaveProject(m_loaded, "again.hxp")));
}

// An FBD body that is cut short or refused fails the whole read, as a
// ladder body does, and the open project keeps its stations.
TEST_F(ProjectFileTest, DamagedFbdStationFailsTheWholeProject)
{
    AddStation(FullStation(0, 0), "a");
    AddFbdStation(fbd_station::FullFbdProgram(0), "b");
    AddStation(FullStation(0, 1), "c");
    const std::string file = SaveProject(m_saved, "p.hxp");
    const size_t body = file.find(Unscramble(std::string("b\0", 2))) - 4 + PROJECT_STATION_HEADER_BYTES;
    std::string badModel = file;
    const int model = 4000;
    badModel.replace(body + 13 + 20, 4, reinterpret_cast<const char*>(&model), 4);
    const std::string cases[] = {file.substr(0, body + 3000), badModel};
    for (const std::string& bytes : cases) {
        WriteAll(Path("bad.hxp"), bytes);
        ProjectStationList list;
        EXPECT_FALSE(ReadProjectFile(PathText("bad.hxp"), list));
        EXPECT_TRUE(list.empty());
    }
}

// Rewrites the seed project of the fuzz targets only when
// HX5_WRITE_FIXTURES is set: one station of each series.
TEST_F(ProjectFileTest, WriteSeedProjectFixture)
{
    if (!std::getenv("HX5_WRITE_FIXTURES"))
        GTEST_SKIP() << "fixtures are rewritten only on request";
    auto hx4 = std::make_unique<CLadderProgram>();
    hx4->m_nSeries = 1;
    hx4->SetSymbolForCellText("QQ01", Gbk("主泵"));
    AddStation(std::make_unique<CLadderProgram>(), "hx5");
    AddStation(std::move(hx4), "hx4");
    ASSERT_TRUE(WriteProjectFile(FromOsPath(DataFile("seed_two_stations.hxp")), m_saved,
                                 PROJECT_BRAND_DEFAULT));
    // The FBD seeds: one small body of each series and a mixed project.
    const std::string fbdDir = std::string(HX5_TEST_DATA_DIR) + "/fbd";
    std::filesystem::create_directories(fbdDir);
    for (int series : {0, 1}) {
        auto fbd = std::make_unique<CFBDProgram>();
        fbd->m_nSeries = series;
        fbd->LoadModelTables();
        for (int type : {ELEM_INPUT, ELEM_TIMER, ELEM_HMI, ELEM_AR, ELEM_OUTPUT}) {
            CItemBase* item = CFBDProgram::CreateElement(type);
            item->SetName(fbd->MakeUniqueName(CFBDProgram::GetTypePrefix(type)));
            item->m_ptPos = CPoint(60 + 180 * fbd->m_ItemList.GetCount(), 120);
            fbd->m_ItemList.Add(item);
        }
        ASSERT_TRUE(fbd_station::SaveFbd(*fbd, fbdDir + (series ? "/seed_hx4.mfb" : "/seed_hx5.mfb")));
        AddFbdStation(std::move(fbd), series ? "fbd hx4" : "fbd hx5");
    }
    ASSERT_TRUE(WriteProjectFile(FromOsPath(fbdDir + "/seed_mixed.hxp"), m_saved,
                                 PROJECT_BRAND_DEFAULT));
}

TEST_F(ProjectFileTest, BrandFlagByBrandWord)
{
    EXPECT_EQ(PROJECT_BRAND_ZUL, ProjectBrandFlag("ZUL"));
    EXPECT_EQ(PROJECT_BRAND_TALVIR, ProjectBrandFlag("TALVIR"));
    EXPECT_EQ(PROJECT_BRAND_DEFAULT, ProjectBrandFlag("RIDA"));
    EXPECT_EQ(PROJECT_BRAND_DEFAULT, ProjectBrandFlag(""));
}

TEST(ProjectFileStream, ScrambledBytesReadBackAndStayPlainBeside)
{
    const std::string dir = MakeTestDir("ProjectFileStream");
    const CString path = FromOsPath(dir + "/s.bin");
    {
        CProjectFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        const BYTE header[4] = {1, 2, 3, 0xFF};
        ASSERT_TRUE(file.WriteScrambled(header, 4));
        ASSERT_TRUE(file.Write("plain", 5));
        ASSERT_TRUE(file.WriteScrambled(header, 0));
    }
    const std::string raw = ladder_fixture::ReadAll(dir + "/s.bin");
    EXPECT_EQ(Unscramble(std::string("\x01\x02\x03\xFF", 4)) + "plain", raw);
    CProjectFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    BYTE back[8] = {};
    EXPECT_EQ(4u, file.ReadScrambled(back, 4));
    EXPECT_EQ(0xFF, back[3]);
    char plain[6] = {};
    EXPECT_EQ(5u, file.Read(plain, 5));
    EXPECT_STREQ("plain", plain);
    EXPECT_EQ(0u, file.ReadScrambled(back, 4));
}

// Writes are gathered and go out at the end: a file the disk refuses still
// fails the save, and positions count the gathered bytes.
TEST(ProjectFileStream, GatheredWritesKeepPositionsAndReportARefusedDisk)
{
    const std::string dir = MakeTestDir("ProjectFileGather");
    {
        CProjectFile file;
        ASSERT_TRUE(file.Open(FromOsPath(dir + "/g.bin"), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(file.Write("abc", 3));
        EXPECT_EQ(3u, file.GetPosition());
        EXPECT_EQ(1, file.Seek(1, CFile::begin));
        ASSERT_TRUE(file.Write("X", 1));
        EXPECT_TRUE(file.Finish());
    }
    EXPECT_EQ("aXc", ladder_fixture::ReadAll(dir + "/g.bin"));

    ProjectStationList stations(1);
    stations[0].strName = "Full";
    stations[0].pProgram = ladder_fixture::FullStation(0, 0).release();
    EXPECT_FALSE(WriteProjectFile(FromOsPath("/dev/full"), stations, PROJECT_BRAND_DEFAULT));
    DeleteStationPrograms(stations);
}

// Reads come from a read-ahead larger than an archive's buffer: positions
// and relative seeks still count the bytes the caller consumed.
TEST(ProjectFileStream, ReadAheadKeepsPositionsAndSeeks)
{
    const std::string dir = MakeTestDir("ProjectFileReadAhead");
    std::string bytes(150000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 251);
    {
        CFile out;
        ASSERT_TRUE(out.Open(FromOsPath(dir + "/r.bin"), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(out.Write(bytes.data(), UINT(bytes.size())));
    }
    CProjectFile file;
    ASSERT_TRUE(file.Open(FromOsPath(dir + "/r.bin"), CFile::modeRead));
    char head[3];
    ASSERT_EQ(3u, file.Read(head, 3));
    EXPECT_EQ(3u, file.GetPosition());
    EXPECT_EQ(2, file.Seek(-1, CFile::current));
    std::string span(70000, '\0');
    ASSERT_EQ(70000u, file.Read(&span[0], 70000)); // across the read-ahead's end
    EXPECT_EQ(bytes.substr(2, 70000), span);
    EXPECT_EQ(70002u, file.GetPosition());
    std::string rest(100000, '\0');
    EXPECT_EQ(bytes.size() - 70002, file.Read(&rest[0], 100000));
    EXPECT_EQ(bytes.substr(70002), rest.substr(0, bytes.size() - 70002));
}

// While it stands, no file of this process grows past the size: writes
// beyond it fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before;
    void (*m_signal)(int);
};

// A save goes to a file beside the project and replaces it only when whole:
// a save that cannot be written leaves the last saved project as it was.
TEST(ProjectFileStream, ReplacingSaveKeepsTheLastProjectWhenItFails)
{
    ladder_fixture::UseProgramDirectory();
    const std::string dir = MakeTestDir("ProjectFileReplace");
    const CString path = FromOsPath(dir + "/p.hxp");
    ProjectStationList stations(1);
    stations[0].strName = "One";
    stations[0].pProgram = ladder_fixture::FullStation(0, 0).release();
    ASSERT_TRUE(ReplaceProjectFile(path, stations, PROJECT_BRAND_DEFAULT));
    const std::string first = ladder_fixture::ReadAll(dir + "/p.hxp");
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(std::ifstream(dir + "/p.hxp.part").good());

    // A disk that fills up half way: the bytes that fail to go out fail
    // the save before the rename.
    stations[0].strName = "Two";
    {
        FileSizeLimit full(first.size() / 2);
        EXPECT_FALSE(ReplaceProjectFile(path, stations, PROJECT_BRAND_DEFAULT));
    }
    EXPECT_EQ(first, ladder_fixture::ReadAll(dir + "/p.hxp"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/p.hxp.part"));

    std::filesystem::create_directory(dir + "/p.hxp.part"); // the file beside cannot be made
    EXPECT_FALSE(ReplaceProjectFile(path, stations, PROJECT_BRAND_DEFAULT));
    EXPECT_EQ(first, ladder_fixture::ReadAll(dir + "/p.hxp"));
    DeleteStationPrograms(stations);
}

// Whatever stands at the name beside the project (a link planted there, a
// file a crash left) is never written through: the victim of the link keeps
// its bytes, the project is saved whole, and nothing is left beside it.
TEST(ProjectFileStream, SaveNeverWritesThroughWhatStandsBesideTheProject)
{
    ladder_fixture::UseProgramDirectory();
    const std::string dir = MakeTestDir("ProjectFileBeside");
    const CString path = FromOsPath(dir + "/p.hxp");
    ProjectStationList stations(1);
    stations[0].strName = "One";
    stations[0].pProgram = ladder_fixture::FullStation(0, 0).release();
    std::ofstream(dir + "/victim") << "not a project";
    for (bool link : { true, false }) {
        SCOPED_TRACE(link ? "planted link" : "left-over file");
        std::filesystem::remove(dir + "/p.hxp.part");
        if (link)
            std::filesystem::create_symlink(dir + "/victim", dir + "/p.hxp.part");
        else
            std::ofstream(dir + "/p.hxp.part") << "half a project";
        ASSERT_TRUE(ReplaceProjectFile(path, stations, PROJECT_BRAND_DEFAULT));
        EXPECT_EQ("not a project", ladder_fixture::ReadAll(dir + "/victim"));
        EXPECT_FALSE(std::filesystem::is_symlink(dir + "/p.hxp"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir + "/p.hxp.part")));
        ProjectStationList read;
        int brand = 0;
        ASSERT_TRUE(ReadProjectFile(path, read, &brand));
        EXPECT_EQ(1u, read.size());
        DeleteStationPrograms(read);
    }
    DeleteStationPrograms(stations);
}

} // namespace
