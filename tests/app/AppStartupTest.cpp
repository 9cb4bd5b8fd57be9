// Start-up effects that need no window: the document-type registration is
// written under the keys the brand word selects, and the glyph font file is
// held open only when it exists.
#include "app/AppStartup.h"

#include "platform/CFile.h"
#include "platform/Settings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace {

struct BrandRow {
    const char* brand;
    const char* command;
    const char* commandText;
    const char* application;
    const char* applicationValue;
};

const BrandRow kBrandRows[] = {
    {"TALVIR", "DAF.Document\\shell\\open\\command", "/opt/hx5\\PEMSW.EXE %1",
     "DAF.Document\\shell\\open\\ddeexec\\application", "DAF"},
    {"DAF", "DAF.Document\\shell\\open\\command", "/opt/hx5\\PEMSW.EXE %1",
     "DAF.Document\\shell\\open\\ddeexec\\application", "DAF"},
    {"ZUL", "VOQV4.Document\\shell\\open\\command", "/opt/hx5\\VOQ.EXE %1",
     "VOQV4.Document\\shell\\open\\ddeexec\\application", "VOQV4"},
    {"FUMA", "HX5.Document\\shell\\open\\command", "/opt/hx5\\HX5.EXE %1",
     "HX5.Document\\shell\\open\\ddeexec\\application", "HX5"},
    {"daf", "HX5.Document\\shell\\open\\command", "/opt/hx5\\HX5.EXE %1",
     "HX5.Document\\shell\\open\\ddeexec\\application", "HX5"},
};

TEST(AppStartupTest, RegistrationFollowsTheBrandWord)
{
    for (const BrandRow& row : kBrandRows) {
        std::string dir = MakeTestDir(std::string("AppStartupTest_") + row.brand);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        SetRegistryKey(row.brand);
        RegisterShellDocumentType(row.brand, "/opt/hx5");
        EXPECT_EQ(CString(row.commandText), GetClassesKeyDefault(row.command)) << row.brand;
        EXPECT_EQ(CString(row.applicationValue), GetClassesKeyDefault(row.application)) << row.brand;
        EXPECT_EQ(0, GetClassesPath().Find(dir.c_str())) << row.brand;
    }
}

ino_t StoreFileNumber()
{
    struct stat info {};
    return stat(GetClassesPath().GetString(), &info) == 0 ? info.st_ino : 0;
}

// Every start registers the document type: a store already holding the
// values is left as it is (a rewrite replaces the file), a changed program
// directory is written.
TEST(AppStartupTest, RegistrationRewritesTheStoreOnlyWhenItChanges)
{
    setenv("XDG_CONFIG_HOME", MakeTestDir("AppStartupTest_again").c_str(), 1);
    SetRegistryKey("FUMA");
    RegisterShellDocumentType("FUMA", "/opt/hx5");
    const ino_t written = StoreFileNumber();
    ASSERT_NE(ino_t(0), written);

    RegisterShellDocumentType("FUMA", "/opt/hx5");
    EXPECT_EQ(written, StoreFileNumber());

    RegisterShellDocumentType("FUMA", "/usr/local/hx5");
    EXPECT_EQ(CString("/usr/local/hx5\\HX5.EXE %1"),
              GetClassesKeyDefault("HX5.Document\\shell\\open\\command"));
    EXPECT_EQ(CString("HX5"), GetClassesKeyDefault("HX5.Document\\shell\\open\\ddeexec\\application"));
}

TEST(AppStartupTest, GlyphFontFileOpensOnlyWhenPresent)
{
    std::string dir = MakeTestDir("AppStartupTest_font");
    EXPECT_EQ(nullptr, OpenGlyphFontFile(dir.c_str()));

    std::ofstream(dir + "/CHS16.FON", std::ios::binary) << std::string(64, '\x55');
    CFile* font = OpenGlyphFontFile(dir.c_str());
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(64u, font->GetLength());
    delete font;
}

} // namespace
