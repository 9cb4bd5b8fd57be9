// The resource manager: the own set serves by default, the language library
// is found by name and used, its absence changes nothing, and an id the
// current source lacks falls back to the own set. Pictures are painted once.
#include "platform/Resources.h"

#include "resources/ProgramResources.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

// Exercises the state the resource manager keeps for the whole process: the registered own script
// and the language library, if one is loaded. The tests change either one and then read strings,
// menus, dialogs and pictures back through the lookup functions. TearDown puts the shipped own set
// back without a library, which is what tests that set up nothing count on.
const char* const kLanguageLibrary = "libradizudodu.so";

class ResourceManagerTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so neither a loaded library nor a
    // replaced script reaches the next test.
    void TearDown() override
    {
        UnloadLanguageLibrary();
        RegisterOwnResourceScript(OwnResourceScriptText());
    }
};

// The check is not fatal: a missing id is reported with its number and the caller still gets a
// string to compare.
CString Loaded(UINT id)
{
    CString text;
    EXPECT_TRUE(ResourceLoadString(id, text)) << id;
    return text;
}

} // namespace

TEST_F(ResourceManagerTest, OwnSetServesWithoutLibrary)
{
    EXPECT_FALSE(IsLanguageLibraryLoaded());
    EXPECT_EQ(CString("FUMA"), Loaded(IDS_BRAND));
    CString viaString;
    EXPECT_TRUE(viaString.LoadString(IDS_FILES_MISSING));
    // The comparison is exact, so the two spaces after "not" are part of the expected text.
    EXPECT_EQ(CString("Can not  find the relative files,You should reinstall HX5!"), viaString);
    CString none;
    EXPECT_FALSE(ResourceLoadString(4, none));
}

TEST_F(ResourceManagerTest, LanguageLibraryIsFoundByNameAndUsed)
{
    // Read before the library is loaded, so that it can show both that the text changes and that
    // unloading brings it back.
    CString own = Loaded(IDS_COMM_ERROR);
    ASSERT_TRUE(LoadLanguageLibrary(kLanguageLibrary));
    EXPECT_TRUE(IsLanguageLibraryLoaded());
    EXPECT_EQ(CString("Communication error!!!"), Loaded(IDS_COMM_ERROR));
    EXPECT_NE(own, Loaded(IDS_COMM_ERROR));
    EXPECT_EQ(CString("FUMA"), Loaded(IDS_BRAND));
    const DialogTemplate* about = ResourceFindDialog(IDD_ABOUTBOX);
    ASSERT_NE(nullptr, about);
    EXPECT_EQ(CString("About HX5"), about->caption);
    UnloadLanguageLibrary();
    EXPECT_EQ(own, Loaded(IDS_COMM_ERROR));
}

TEST_F(ResourceManagerTest, MissingLibraryFallsBackSilentlyToOwnSet)
{
    CString own = Loaded(IDS_COMM_ERROR);
    EXPECT_FALSE(LoadLanguageLibrary("libno-such-language.so"));
    EXPECT_FALSE(LoadLanguageLibrary(""));
    EXPECT_FALSE(IsLanguageLibraryLoaded());
    EXPECT_EQ(own, Loaded(IDS_COMM_ERROR));
    EXPECT_NE(nullptr, ResourceFindMenu(IDR_MAINFRAME));
}

TEST_F(ResourceManagerTest, IdMissingInLibraryFallsBackToOwnSet)
{
    // The first string id is also in the library, whose text has to win. 99999 and menu 9999 are
    // expected from this script alone.
    RegisterOwnResourceScript(
        "strings\n  61586 \"own text\"\n  99999 \"only in the own set\"\nend\n"
        "menu 9999\n  item 1 \"x\"\nend\n");
    ASSERT_TRUE(LoadLanguageLibrary(kLanguageLibrary));
    EXPECT_EQ(CString("Communication error!!!"), Loaded(61586));
    EXPECT_EQ(CString("only in the own set"), Loaded(99999));
    EXPECT_NE(nullptr, ResourceFindMenu(9999));
    // The script registered above has no such menu, so this one can only come from the library.
    EXPECT_NE(nullptr, ResourceFindMenu(IDR_LADDER_MENU));
}

// Before the own set is parsed its string tables are scanned with the
// library's names: a name the library lacks, a number and a BOM-led script
// still resolve, and an id neither set has is refused.
TEST_F(ResourceManagerTest, StringsOfTheOwnSetResolveWhateverTheScanCanTell)
{
    // The first script names its id itself, the second writes it in hexadecimal (0x12345 is 74565)
    // among comments and a blank line, and the third puts the UTF-8 byte order mark before its
    // first keyword.
    const struct {
        const char* script;
        UINT id;
        const char* text;
    } cases[] = {
        {"define OWN_ONLY 77777\nstrings\n  OWN_ONLY \"by its own name\"\nend\n", 77777, "by its own name"},
        {"# texts\nstrings  # the table\n\n  61586 \"x\"\n  0x12345 \"by number\"\nend\n", 0x12345,
         "by number"},
        {"\xEF\xBB\xBFstrings\n  77778 \"after a BOM\"\nend\n", 77778, "after a BOM"},
    };
    for (const auto& c : cases) {
        RegisterOwnResourceScript(c.script);
        // Nothing unloads the library between rounds, so from the second round on this call must
        // also succeed while it is already loaded.
        ASSERT_TRUE(LoadLanguageLibrary(kLanguageLibrary));
        CString none;
        EXPECT_FALSE(ResourceLoadString(IDR_MAINFRAME, none)) << c.script;
        EXPECT_EQ(CString(c.text), Loaded(c.id)) << c.script;
        EXPECT_EQ(CString("Communication error!!!"), Loaded(IDS_COMM_ERROR));
    }
}

TEST_F(ResourceManagerTest, MalformedOwnScriptServesNothingAndDoesNotCrash)
{
    // The text lacks its closing quote and the block its end. With no library loaded there is no
    // second source, so the string before the error is refused as well, and so is a picture of the
    // replaced set.
    RegisterOwnResourceScript("strings\n  1 \"unterminated\n");
    CString text;
    EXPECT_FALSE(ResourceLoadString(1, text));
    EXPECT_EQ(nullptr, ResourceLoadBitmap(IDB_MAIN_BAR));
}

TEST_F(ResourceManagerTest, ToolbarPictureIsPaintedOnceWithOneCellPerButton)
{
    const PixelImage* strip = ResourceLoadBitmap(IDB_STATION_BAR);
    ASSERT_NE(nullptr, strip);
    // Compares addresses, not pixels: the second request must return the very same image.
    EXPECT_EQ(strip, ResourceLoadBitmap(IDB_STATION_BAR));
    const ToolbarTemplate* bar = ResourceFindToolbar(IDR_STATION_BAR);
    ASSERT_NE(nullptr, bar);
    int buttons = 0;
    for (UINT command : bar->commands)
        buttons += command != 0;
    // Separators add no width. With the 18 buttons expected of this bar, the strip is 18 * 16 =
    // 288 pixels wide.
    EXPECT_EQ(buttons * 16, strip->Width());
    EXPECT_EQ(15, strip->Height());
}

TEST_F(ResourceManagerTest, RunAndStopButtonsShowTheirColours)
{
    const ToolbarTemplate* bar = ResourceFindToolbar(IDR_STATION_BAR);
    const PixelImage* strip = ResourceLoadBitmap(IDB_STATION_BAR);
    ASSERT_NE(nullptr, bar);
    ASSERT_NE(nullptr, strip);
    // Turns a command into its cell number by counting the non-separator commands before it. In a
    // bar of 32771, 0, 32807 the last one is cell 1, not 2.
    auto cellOf = [bar](UINT command) {
        int cell = 0;
        for (UINT c : bar->commands) {
            if (c == command)
                return cell;
            cell += c != 0;
        }
        return -1;
    };
    // A command missing from the bar gives -1 and so x = -16, which the two checks below stop
    // before a pixel is read there.
    int run = cellOf(ID_RUN) * 16, stop = cellOf(ID_STOP) * 16;
    ASSERT_GE(run, 0);
    ASSERT_GE(stop, 0);
    EXPECT_EQ(RGB(20, 150, 40), strip->ColorAt(run + 7, 7));   // the green play triangle
    EXPECT_TRUE(strip->IsTransparent(run + 14, 1));            // outside the triangle
    EXPECT_EQ(RGB(200, 30, 30), strip->ColorAt(stop + 8, 7));  // the red stop square
    EXPECT_EQ(RGB(0, 0, 0), strip->ColorAt(stop + 3, 2));      // its outline
}

TEST_F(ResourceManagerTest, ApplicationIconHasItsSize)
{
    // The same id also names a menu and a toolbar; lookups are by kind, so they do not clash.
    const PixelImage* icon = ResourceLoadIcon(IDR_MAINFRAME);
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(32, icon->Width());
    EXPECT_EQ(32, icon->Height());
    EXPECT_FALSE(icon->IsTransparent(16, 16));
    EXPECT_TRUE(icon->IsTransparent(0, 0));
}
