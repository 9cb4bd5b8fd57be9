// The settings store in a per-test configuration directory, and the rules
// of the recent-file list.
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "platform/RecentFileList.h"
#include "platform/Settings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = MakeTestDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("XDG_CONFIG_HOME", m_base.c_str(), 1);
        SetRegistryKey("Brand");
        SetProfileFileName("Values.ini");
    }

    std::string m_base;
};

const char kSection[] = "Recent File List";

} // namespace

TEST_F(SettingsTest, ProfileValuesRoundTripInTheBrandDirectory)
{
    EXPECT_EQ(GetConfigDir(), FromOsPath(m_base + "/Brand"));
    EXPECT_EQ(GetProfileString("Settings", "Name", "none"), "none");
    EXPECT_EQ(GetProfileInt("Settings", "Count", -4), -4);
    CString chinese = Gbk("\xe4\xb8\xad\xe6\x96\x87 text");
    ASSERT_TRUE(WriteProfileString("Settings", "Name", chinese));
    ASSERT_TRUE(WriteProfileInt("Settings", "Count", 12));
    EXPECT_EQ(GetProfileString("Settings", "Name"), chinese);
    EXPECT_EQ(GetProfileInt("Settings", "Count", 0), 12);
    EXPECT_TRUE(PathExists(FromOsPath(m_base + "/Brand/Values.ini")));
    ASSERT_TRUE(WriteProfileString("Settings", "Name", nullptr));
    EXPECT_EQ(GetProfileString("Settings", "Name", "gone"), "gone");
}

// Every program object reads the mail defaults: a read looks at the file
// only, and a store that is not there reads as empty without being made.
TEST_F(SettingsTest, ReadingMakesNoConfigurationDirectory)
{
    EXPECT_EQ(GetProfileString("Mail", "DefaultServer", "none"), "none");
    EXPECT_EQ(GetProfileInt("Mail", "DefaultPort", 25), 25);
    EXPECT_FALSE(PathExists(FromOsPath(m_base + "/Brand")));
    ASSERT_TRUE(WriteProfileInt("Mail", "DefaultPort", 587));
    EXPECT_EQ(GetProfileInt("Mail", "DefaultPort", 25), 587);
}

TEST_F(SettingsTest, ClassesKeysLiveInTheirOwnFile)
{
    ASSERT_TRUE(SetClassesKeyDefault("HX5.Document\\shell\\open\\command", "\"/bin/hx5\" \"%1\""));
    ASSERT_TRUE(SetClassesKeyDefault(".hx5", "HX5.Document"));
    EXPECT_EQ(GetClassesKeyDefault("HX5.Document/shell/open/command"), "\"/bin/hx5\" \"%1\"");
    EXPECT_EQ(GetClassesKeyDefault(".hx5"), "HX5.Document");
    EXPECT_TRUE(PathExists(FromOsPath(m_base + "/Brand/classes.ini")));
    EXPECT_EQ(GetProfileString(".hx5", "Default", "absent"), "absent");
    ASSERT_TRUE(DeleteClassesKey("HX5.Document"));
    EXPECT_EQ(GetClassesKeyDefault("HX5.Document\\shell\\open\\command"), "");
}

TEST_F(SettingsTest, UserCopyOfADataFileIsPreferred)
{
    EXPECT_EQ(FindDataFileForRead("voqcomfile.ini"), PathJoin(GetProgramDir(), "voqcomfile.ini"));
    CString writable = DataFilePathForWrite("voqcomfile.ini");
    EXPECT_EQ(writable, PathJoin(GetConfigDir(), "voqcomfile.ini"));
    CFile file;
    ASSERT_TRUE(file.Open(writable, CFile::modeCreate | CFile::modeWrite));
    file.Close();
    EXPECT_EQ(FindDataFileForRead("voqcomfile.ini"), writable);
}

TEST_F(SettingsTest, RecentListMovesAnExistingPathToTheHead)
{
    CRecentFileList list(0xE110, kSection, "File%d", 4);
    for (const char* path : { "/p/a.hx5", "/p/b.hx5", "/p/c.hx5", "/p/d.hx5" })
        list.Add(path);
    list.Add("/p/b.hx5");
    EXPECT_EQ(list[0], "/p/b.hx5");
    EXPECT_EQ(list[1], "/p/d.hx5");
    EXPECT_EQ(list[2], "/p/c.hx5");
    EXPECT_EQ(list[3], "/p/a.hx5");
    list.Add("/p/e.hx5");  // the fifth: the oldest falls off
    EXPECT_EQ(list[0], "/p/e.hx5");
    EXPECT_EQ(list[3], "/p/c.hx5");
    EXPECT_EQ(list.GetCount(), 4);
    list.Remove(1);
    EXPECT_EQ(list[1], "/p/d.hx5");
    EXPECT_EQ(list[3], "");
    EXPECT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(SettingsTest, RecentListIsStoredUnderFileEntries)
{
    CRecentFileList list(0xE110, kSection, "File%d", 4);
    list.Add("/p/a.hx5");
    list.Add("/p/b.hx5");
    ASSERT_TRUE(list.WriteList());
    EXPECT_EQ(GetProfileString(kSection, "File1"), "/p/b.hx5");
    EXPECT_EQ(GetProfileString(kSection, "File2"), "/p/a.hx5");
    EXPECT_EQ(GetProfileString(kSection, "File3", "none"), "none");

    WriteProfileString(kSection, "File1", nullptr);
    CRecentFileList again(0xE110, kSection, "File%d", 4);
    again.ReadList();
    EXPECT_EQ(again[0], "/p/a.hx5");
    EXPECT_EQ(again.GetCount(), 1);
}

TEST_F(SettingsTest, RecentListDisplayNames)
{
    CRecentFileList list(0xE110, kSection, "File%d", 4, 24);
    list.Add("/home/user/projects/line/pump.hx5");
    list.Add("/x/short.hx5");
    CString name;
    ASSERT_TRUE(list.GetDisplayName(name, 0));
    EXPECT_EQ(name, "/x/short.hx5");
    ASSERT_TRUE(list.GetDisplayName(name, 0, "/x/"));
    EXPECT_EQ(name, "short.hx5");
    ASSERT_TRUE(list.GetDisplayName(name, 1));
    EXPECT_EQ(name, "/home/.../line/pump.hx5");
    EXPECT_FALSE(list.GetDisplayName(name, 2));
    EXPECT_EQ(AbbreviatePath("C:\\a\\b\\c\\file.hx5", 16, TRUE), "C:\\...\\file.hx5");
    EXPECT_EQ(AbbreviatePath("/a/verylongfilename.hx5", 8, TRUE), "verylongfilename.hx5");
    EXPECT_EQ(AbbreviatePath("/a/verylongfilename.hx5", 8, FALSE), "verylong");
}

// A read scope serves each value from memory after its first read, even when
// the file changes behind it; this process's own writes are seen at once, and
// the file as it is on disk again once the scope ends.
TEST_F(SettingsTest, ReadScopeReadsEachValueOnceAndForgetsOnWrite)
{
    ASSERT_TRUE(WriteProfileString("Settings", "Name", "first"));
    const std::string file = m_base + "/Brand/Values.ini";
    // The toolkit's store keeps a file it has read until the file's size or
    // time stamp changes; a rewrite of the same size within one time stamp
    // tick goes unseen, so each rewrite here changes the size.
    auto replaceOnDisk = [&](const char* name) {
        std::ofstream(file, std::ios::trunc) << "[Settings]\nName=" << name << "\n";
    };
    EXPECT_EQ(SettingsReadGeneration(), 0u);
    unsigned outerGeneration = 0;
    {
        CSettingsReadScope scope;
        outerGeneration = SettingsReadGeneration();
        EXPECT_NE(outerGeneration, 0u);
        EXPECT_EQ(GetProfileString("Settings", "Name"), "first");
        EXPECT_EQ(GetProfileInt("Settings", "Absent", 7), 7);
        replaceOnDisk("second");
        EXPECT_EQ(GetProfileString("Settings", "Name"), "first");
        {
            CSettingsReadScope nested;
            EXPECT_EQ(SettingsReadGeneration(), outerGeneration);
        }
        ASSERT_TRUE(WriteProfileInt("Settings", "Absent", 3));
        EXPECT_NE(SettingsReadGeneration(), outerGeneration);
        EXPECT_EQ(GetProfileString("Settings", "Name"), "second");
        EXPECT_EQ(GetProfileInt("Settings", "Absent", 7), 3);
    }
    EXPECT_EQ(SettingsReadGeneration(), 0u);
    replaceOnDisk("the last");
    EXPECT_EQ(GetProfileString("Settings", "Name"), "the last");
    CSettingsReadScope again;
    EXPECT_NE(SettingsReadGeneration(), outerGeneration);
}
