// The resource script reader: each entry kind read into its template, and
// broken scripts reported with their line instead of being half-used.
#include "platform/ResourceScript.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Feeds short scripts to ResourceScript::Parse and compares the resulting templates, or the error
// text, with what each script says. Well-formed scripts go through Parsed, which reports the
// parser's own message on failure but still returns the object, so that message appears ahead of
// the checks that then fail. Malformed scripts call Parse directly. The tests share no state; each
// keeps its script in a local variable while it reads the templates found in it.
ResourceScript Parsed(const char* text)
{
    ResourceScript script;
    EXPECT_TRUE(script.Parse(text)) << script.Error();
    return script;
}

} // namespace

TEST(ResourceScriptTest, StringsTakeSymbolicIdsEscapesAndBecomeGbk)
{
    ResourceScript script = Parsed(
        "define IDS_HELLO 61504  # the brand\n"
        "strings\n"
        "  IDS_HELLO \"FUMA\"\n"
        "  7 \"a\\tb\\n\\\"c\\\"\\\\\"\n"
        "  8 \"\xE9\x80\x9A\xE4\xBF\xA1\"\n"
        "end\n");
    // Starts at 0 so that a lookup which succeeds without writing the id is caught below.
    UINT id = 0;
    ASSERT_TRUE(script.LookupSymbol("IDS_HELLO", id));
    EXPECT_EQ(61504u, id);
    ASSERT_NE(nullptr, script.FindString(61504));
    EXPECT_EQ(CString("FUMA"), *script.FindString(61504));
    EXPECT_EQ(CString("a\tb\n\"c\"\\"), *script.FindString(7));
    // The script text is UTF-8 while the stored string is expected in GBK, so the bytes must be
    // converted and not just copied.
    EXPECT_EQ(Gbk("\xE9\x80\x9A\xE4\xBF\xA1"), *script.FindString(8));
    EXPECT_EQ(nullptr, script.FindString(9));
}

TEST(ResourceScriptTest, NumbersReadInEveryBaseAndWordsWithDigitsStayNames)
{
    // A 0x prefix means base 16 and a leading 0 base 8, so 010 is 8 and not 10. The ten-digit
    // value still fits an unsigned 32-bit id.
    struct Case { const char* number; UINT id; } cases[] = {
        {"0", 0}, {"7", 7}, {"123456789", 123456789}, {"1234567890", 1234567890},
        {"0x1F", 31}, {"010", 8}, {"+5", 5},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("strings\n  ") + c.number + " \"n\"\nend\n";
        ResourceScript script = Parsed(text.c_str());
        EXPECT_NE(nullptr, script.FindString(c.id)) << c.number;
        // Together with the lookup above, this shows the text was stored under the expected id and
        // no other.
        EXPECT_EQ(1u, script.Strings().size()) << c.number;
    }
    for (const char* notAnId : {"-1", "12abc", "08"}) {
        ResourceScript script;
        const std::string text = std::string("strings\n  ") + notAnId + " \"n\"\nend\n";
        EXPECT_FALSE(script.Parse(text));
        EXPECT_EQ("line 2: unknown id '" + std::string(notAnId) + "'", script.Error());
    }
}

TEST(ResourceScriptTest, ByteOrderMarkAndCrLfLinesAreAccepted)
{
    // The mark has to be skipped before the first keyword is read, and the carriage return dropped
    // from each line, or neither "strings" nor "end" would be recognised.
    ResourceScript script = Parsed("\xEF\xBB\xBFstrings\r\n  1 \"a\"\r\nend\r\n");
    ASSERT_NE(nullptr, script.FindString(1));
    EXPECT_EQ(CString("a"), *script.FindString(1));
}

TEST(ResourceScriptTest, DialogKeepsCaptionFontStyleAndControls)
{
    // A control line gives kind, id, text, then x, y, width and height, with style words or extras
    // such as an icon or a class name last.
    ResourceScript script = Parsed(
        "symbol IDOK 1\n"
        "dialog 100\n"
        "  caption \"About\"\n"
        "  font \"Song\" 9\n"
        "  style caption modalframe\n"
        "  rect 0 0 235 55\n"
        "  picture 0 \"\" 11 17 20 20 icon 128\n"
        "  edit 1001 \"\" 40 10 119 12 tabstop number\n"
        "  custom 1002 \"x\" 1 2 3 4 class \"Grid\"\n"
        "  button IDOK \"OK\" 178 7 50 14 defbutton\n"
        "end\n");
    const DialogTemplate* d = script.FindDialog(100);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(CString("About"), d->caption);
    EXPECT_EQ(CString("Song"), d->fontName);
    EXPECT_EQ(9, d->fontSize);
    EXPECT_EQ(ResStyle::Caption | ResStyle::ModalFrame, d->style);
    EXPECT_EQ(CRect(0, 0, 235, 55), d->rect);
    ASSERT_EQ(4u, d->items.size());
    EXPECT_EQ(ControlKind::Picture, d->items[0].kind);
    EXPECT_EQ(128u, d->items[0].pictureId);
    EXPECT_TRUE(d->items[0].pictureIsIcon);
    EXPECT_EQ(ControlKind::Edit, d->items[1].kind);
    // Width and height become edges: 40 + 119 = 159 and 10 + 12 = 22.
    EXPECT_EQ(CRect(40, 10, 159, 22), d->items[1].rect);
    EXPECT_EQ(ResStyle::TabStop | ResStyle::Number, d->items[1].style);
    EXPECT_EQ(CString("Grid"), d->items[2].className);
    // The id was written as IDOK, so this also checks that a name introduced with "symbol"
    // resolves like a number.
    EXPECT_EQ(1u, d->items[3].id);
    // An exact match: no style is added that the line did not ask for.
    EXPECT_EQ(ResStyle::DefButton, d->items[3].style);
}

TEST(ResourceScriptTest, MenuNestsPopupsWithSeparatorsAndFlags)
{
    // Each "end" closes the innermost open block: the first closes "&More", the second "&File" and
    // the last the menu itself.
    ResourceScript script = Parsed(
        "menu 128\n"
        "  popup \"&File\"\n"
        "    item 32771 \"&New\\tCtrl+N\"\n"
        "    separator\n"
        "    popup \"&More\"\n"
        "      item 5 \"Five\" grayed checked\n"
        "    end\n"
        "  end\n"
        "  item 6 \"Top\"\n"
        "end\n");
    const MenuTemplate* m = script.FindMenu(128);
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(2u, m->items.size());
    const MenuItemTemplate& file = m->items[0];
    EXPECT_TRUE(file.IsPopup());
    // The separator takes a place among the children, between the item and the nested popup.
    ASSERT_EQ(3u, file.children.size());
    EXPECT_EQ(32771u, file.children[0].id);
    EXPECT_EQ(CString("&New\tCtrl+N"), file.children[0].text);
    EXPECT_TRUE(file.children[1].IsSeparator());
    ASSERT_EQ(1u, file.children[2].children.size());
    EXPECT_EQ(DWORD(ResMenu::Grayed | ResMenu::Checked), file.children[2].children[0].flags);
    // The item follows the end of "&File", so it belongs to the menu again and not to the popup.
    EXPECT_EQ(6u, m->items[1].id);
}

TEST(ResourceScriptTest, AcceleratorsReadModifiersAndKeyNames)
{
    ResourceScript script = Parsed(
        "accelerators 128\n"
        "  Ctrl+O 57601\n"
        "  Shift+Delete 57635\n"
        "  F1 32817\n"
        "  Esc 32868\n"
        "  Ctrl+Alt+PageUp 1\n"
        "end\n");
    const AcceleratorTable* t = script.FindAccelerators(128);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(5u, t->entries.size());
    // Entries are expected in script order, so rows and entries are compared by index. A letter is
    // stored as its character code, PageUp as VK_PRIOR, and several modifiers are combined into
    // one value.
    struct Row { UINT key; BYTE modifiers; UINT command; } rows[] = {
        {'O', ResAccel::Ctrl, 57601}, {VK_DELETE, ResAccel::Shift, 57635}, {VK_F1, 0, 32817},
        {VK_ESCAPE, 0, 32868}, {VK_PRIOR, ResAccel::Ctrl | ResAccel::Alt, 1}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].key, t->entries[i].key) << i;
        EXPECT_EQ(rows[i].modifiers, t->entries[i].modifiers) << i;
        EXPECT_EQ(rows[i].command, t->entries[i].command) << i;
    }
}

TEST(ResourceScriptTest, ToolbarAndPicturesReadSizesAndPainters)
{
    ResourceScript script = Parsed(
        "toolbar 128\n"
        "  size 16 15\n"
        "  bitmap 130\n"
        "  32771 separator 32807\n"
        "  32817\n"
        "end\n"
        "bitmap 130 16 15 New Open Help\n"
        "cursor 5 32 32 4 2 Hand\n"
        "icon 128 32 32 AppIcon\n");
    const ToolbarTemplate* bar = script.FindToolbar(128);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(CSize(16, 15), bar->buttonSize);
    EXPECT_EQ(130u, bar->bitmapId);
    // Commands from both lines join one list, with the separator as 0. The extra parentheses keep
    // the macro from splitting the braces at their commas.
    EXPECT_EQ((std::vector<UINT>{32771, 0, 32807, 32817}), bar->commands);
    const PictureEntry* strip = script.FindBitmap(130);
    ASSERT_NE(nullptr, strip);
    // The bitmap line gives the size of one cell; three painters at 16 pixels each make the strip
    // 48 wide.
    EXPECT_EQ(CSize(48, 15), strip->ImageSize());
    const PictureEntry* cursor = script.FindCursor(5);
    ASSERT_NE(nullptr, cursor);
    // The two numbers between a cursor's size and its painter are the hot spot.
    EXPECT_EQ(CPoint(4, 2), cursor->hotSpot);
    EXPECT_EQ("Hand", cursor->painters[0]);
    ASSERT_NE(nullptr, script.FindIcon(128));
}

TEST(ResourceScriptTest, MalformedScriptsAreReportedWithTheirLine)
{
    struct Case { const char* text; const char* error; } cases[] = {
        {"frobnicate 1\n", "line 1: unknown keyword"},
        {"strings\n  1 \"open\n", "line 2: unterminated text"},
        {"strings\n  1 \"a\"\n", "line 1: block without end"},
        {"strings\n  NO_SUCH_ID \"a\"\nend\n", "line 2: unknown id"},
        {"strings\n  1 \"\\q\"\nend\n", "line 2: unknown escape"},
        {"strings\n  1 \"a\"\n  1 \"b\"\nend\n", "line 3: duplicate string"},
        {"strings\n  1\nend\n", "line 2: expected 2 items"},
        {"dialog 5\n  button 1 \"OK\" 1 2 3 4 shiny\nend\n", "line 2: unknown style"},
        {"dialog 5\n  button 1 \"OK\" 1 2 3\nend\n", "line 2: number expected"},
        {"dialog 5\n  gadget 1 \"OK\" 1 2 3 4\nend\n", "line 2: unknown control kind"},
        {"menu 1\n  popup \"x\"\n    item 2 \"y\"\nend\n", "line 1: block without end"},
        {"menu 1\n  thing\nend\n", "line 2: item, popup or separator expected"},
        {"accelerators 1\n  Hyper+A 2\nend\n", "line 2: unknown modifier"},
        {"accelerators 1\n  Ctrl+Banana 2\nend\n", "line 2: unknown key"},
        {"define A 1\ndefine A 2\n", "line 2: 'A' defined twice"},
        {"bitmap 1 16 15\n", "line 1: painter name expected"},
        {"bitmap 1 0 15 P\n", "line 1: picture size out of range"},
        {"toolbar 1\n  size 16\nend\n", "line 2: expected 3 items"},
    };
    for (const Case& c : cases) {
        ResourceScript script;
        EXPECT_FALSE(script.Parse(c.text)) << c.text;
        // Position 0 means the message starts with the expected text, so the parser may add
        // details after it, such as the offending word.
        EXPECT_EQ(0u, script.Error().find(c.error)) << c.text << " gave " << script.Error();
    }
}
