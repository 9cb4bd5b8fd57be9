// Both resource sets as shipped: they parse, carry the same ids with the same
// structure (so the English set cannot drift), every toolbar has a picture
// cell per button and every picture has its painter.
#include "platform/ResourceScript.h"
#include "platform/Resources.h"

#include "resources/ProgramResources.h"
#include "resource.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>

namespace {

// Compares the two resource scripts with each other and with the ids the program relies on. Both
// are parsed into one Sets object, built on first use and then shared read-only, so the tests can
// run in any order. Ids flattens a map into a list and ExpectSameShape walks two menu trees in
// step, while single tests pin fixed texts, keys and toolbar sizes. The picture test takes its ids
// from the parsed own set but its images from the resource manager, so the manager must be serving
// that same own set when it runs.
struct Sets {
    ResourceScript own;
    ResourceScript english;
    std::string englishError;
};

// Parse results are not looked at here: a failed parse stays readable through Error(), which
// BothSetsParse checks. The library handle is kept open, so the script text it returns stays
// mapped for the rest of the run.
const Sets& LoadedSets()
{
    static Sets sets = [] {
        Sets s;
        s.own.Parse(OwnResourceScriptText());
        // The name has no slash, so the loader looks it up on its search path. RTLD_NOW makes an
        // unresolved symbol fail here rather than at a later call.
        void* library = dlopen("libradizudodu.so", RTLD_NOW | RTLD_LOCAL);
        auto text = library ? reinterpret_cast<const char* (*)()>(dlsym(library, "Hx5LanguageScript"))
                            : nullptr;
        // A null text stands for either failure, no library or no such function. Recording it as a
        // string lets the own set still be tested and avoids a call through a null pointer.
        if (!text)
            s.englishError = "language library or its script function missing";
        else
            s.english.Parse(text());
        return s;
    }();
    return sets;
}

// The lists are compared element by element, so the order of iteration counts. The comparison with
// a std::set further down needs the map to run in ascending id order.
template <class Map>
std::vector<UINT> Ids(const Map& map)
{
    std::vector<UINT> ids;
    for (const auto& entry : map)
        ids.push_back(entry.first);
    return ids;
}

// Walks both trees by index and recurses until an item has no children. Texts may differ between
// languages, so the text of the first set only labels a failure.
void ExpectSameShape(const std::vector<MenuItemTemplate>& a, const std::vector<MenuItemTemplate>& b)
{
    // Guards the b[i] accesses below. A fatal failure leaves only this call, so the caller goes on
    // with the next sibling or menu.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].id, b[i].id) << CString(a[i].text).GetString();
        EXPECT_EQ(a[i].flags, b[i].flags);
        ExpectSameShape(a[i].children, b[i].children);
    }
}

} // namespace

TEST(ResourceContentTest, BothSetsParse)
{
    const Sets& sets = LoadedSets();
    EXPECT_EQ("", sets.own.Error());
    EXPECT_EQ("", sets.englishError);
    EXPECT_EQ("", sets.english.Error());
    // An empty script could also parse without an error, so the own set must hold some strings
    // too.
    EXPECT_FALSE(sets.own.Strings().empty());
}

// The scan that spares a start-up the own set's parse finds exactly the
// string ids that parse holds, its names read through the English set.
TEST(ResourceContentTest, ScanOfTheOwnStringTablesFindsTheIdsItsParseHolds)
{
    const Sets& sets = LoadedSets();
    std::set<UINT> scanned;
    ASSERT_TRUE(sets.english.ScanStringIds(OwnResourceScriptText(), scanned));
    const std::vector<UINT> parsed = Ids(sets.own.Strings());
    // A std::set iterates in ascending order, which makes it comparable with the parsed map's ids.
    EXPECT_EQ(parsed, std::vector<UINT>(scanned.begin(), scanned.end()));
    // This id names a menu and a toolbar but no string, so finding it would mean the scan had
    // picked up ids from other blocks.
    EXPECT_EQ(0u, scanned.count(IDR_MAINFRAME));
}

TEST(ResourceContentTest, SetsCarryTheSameIdsAndStructure)
{
    const ResourceScript& own = LoadedSets().own;
    const ResourceScript& english = LoadedSets().english;
    EXPECT_EQ(Ids(own.Strings()), Ids(english.Strings()));
    EXPECT_EQ(Ids(own.Dialogs()), Ids(english.Dialogs()));
    EXPECT_EQ(Ids(own.Menus()), Ids(english.Menus()));
    EXPECT_EQ(Ids(own.Toolbars()), Ids(english.Toolbars()));
    EXPECT_EQ(Ids(own.Bitmaps()), Ids(english.Bitmaps()));
    EXPECT_EQ(Ids(own.Icons()), Ids(english.Icons()));
    for (const auto& menu : own.Menus()) {
        // ExpectSameShape reports item ids only; the trace adds the menu they belong to.
        SCOPED_TRACE(menu.first);
        ASSERT_NE(nullptr, english.FindMenu(menu.first));
        ExpectSameShape(menu.second.items, english.FindMenu(menu.first)->items);
    }
    for (const auto& dialog : own.Dialogs()) {
        const DialogTemplate* other = english.FindDialog(dialog.first);
        ASSERT_NE(nullptr, other);
        ASSERT_EQ(dialog.second.items.size(), other->items.size()) << dialog.first;
        // Controls are matched by position, so both sets must list them in the same order as well
        // as with the same ids and rectangles. The size check above keeps the index within both
        // lists.
        for (size_t i = 0; i < other->items.size(); ++i) {
            EXPECT_EQ(dialog.second.items[i].id, other->items[i].id);
            EXPECT_EQ(dialog.second.items[i].rect, other->items[i].rect);
        }
    }
}

TEST(ResourceContentTest, FixedTextsAndTemplatesAreInPlace)
{
    const ResourceScript& own = LoadedSets().own;
    for (const ResourceScript* set : {&own, &LoadedSets().english}) {
        ASSERT_NE(nullptr, set->FindString(IDS_BRAND));
        EXPECT_EQ(CString("FUMA"), *set->FindString(IDS_BRAND));
        EXPECT_EQ(CString("VOQ"), *set->FindString(IDS_APP_TITLE));
        // Newlines split this into seven fields, as in an MFC document template string. The empty
        // ones hold their places: dropping one would move "VOQ.Document" out of sixth position.
        EXPECT_EQ(CString("\nVOQ\nVOQ\n\n\nVOQ.Document\nVOQ Document"), *set->FindString(IDR_HX5TYPE));
        for (UINT menu : {IDR_MAINFRAME, IDR_LADDER_MENU, IDR_FBD_MENU, IDR_TREE_MENU})
            EXPECT_NE(nullptr, set->FindMenu(menu)) << menu;
        for (UINT dialog : {IDD_ABOUTBOX, IDD_ERROR, IDD_MSG_YESNO, IDD_MSG_YESNOCANCEL, IDD_PROGRESS})
            EXPECT_NE(nullptr, set->FindDialog(dialog)) << dialog;
    }
    const DialogTemplate* yesNoCancel = own.FindDialog(IDD_MSG_YESNOCANCEL);
    ASSERT_NE(nullptr, yesNoCancel);
    EXPECT_EQ(CRect(0, 0, 129, 48), yesNoCancel->rect);
    ASSERT_EQ(3u, yesNoCancel->items.size());
    // CRect holds edges, not sizes: 53 to 79 and 30 to 44 make a control 26 wide and 14 high,
    // inside the 129 by 48 dialog.
    EXPECT_EQ(CRect(53, 30, 79, 44), yesNoCancel->items[1].rect);
    EXPECT_EQ(UINT(IDC_BUTTON_NO), yesNoCancel->items[1].id);
}

TEST(ResourceContentTest, AcceleratorTableBindsTheDocumentedKeys)
{
    const AcceleratorTable* table = LoadedSets().own.FindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(nullptr, table);
    struct Row { UINT key; BYTE modifiers; UINT command; } rows[] = {
        {'O', ResAccel::Ctrl, ID_FILE_OPEN}, {'S', ResAccel::Ctrl, ID_FILE_SAVE},
        {'P', ResAccel::Ctrl, ID_FILE_PRINT}, {'Q', ResAccel::Ctrl, ID_QUIT},
        {'Z', ResAccel::Ctrl, ID_EDIT_UNDO}, {'Y', ResAccel::Ctrl, ID_EDIT_REDO},
        {VK_F1, 0, ID_HOW_TO}, {'K', ResAccel::Ctrl, ID_PANEL_VIEW},
        // Ctrl+F and Esc have ids of their own, apart from the palette's.
        {'F', ResAccel::Ctrl, ID_EDIT_FIND}, {VK_ESCAPE, 0, ID_CANCEL_TOOL}, {'A', ResAccel::Ctrl, ID_EDIT_SELECT_ALL},
        {'C', ResAccel::Ctrl, ID_EDIT_COPY}, {'X', ResAccel::Ctrl, ID_EDIT_CUT},
        {VK_DELETE, ResAccel::Shift, ID_EDIT_CUT}, {'V', ResAccel::Ctrl, ID_EDIT_PASTE},
        {VK_DELETE, 0, 32779}, {VK_SPACE, 0, 32902}, {VK_PRIOR, 0, 32840}, {VK_NEXT, 0, 32839}};
    // Each row needs one entry that matches in key, modifiers and command together. Delete shows
    // why: with Shift it cuts, alone it sends 32779. Entries beyond these rows do not fail the
    // test.
    for (const Row& row : rows) {
        bool found = false;
        for (const AccelEntry& e : table->entries)
            found |= e.key == row.key && e.modifiers == row.modifiers && e.command == row.command;
        EXPECT_TRUE(found) << "key " << row.key << " command " << row.command;
    }
}

TEST(ResourceContentTest, EveryToolbarHasAPaintedCellPerButton)
{
    const ResourceScript& own = LoadedSets().own;
    const UINT expectedButtons[][2] = {{IDR_MAINFRAME, 3}, {IDR_STATION_BAR, 18}, {IDR_FBD_BAR, 20}};
    for (const auto& expected : expectedButtons) {
        const ToolbarTemplate* bar = own.FindToolbar(expected[0]);
        ASSERT_NE(nullptr, bar) << expected[0];
        // Separators are stored as command 0 and have no picture cell, so only the other commands
        // count as buttons.
        int buttons = 0;
        for (UINT command : bar->commands)
            buttons += command != 0;
        EXPECT_EQ(int(expected[1]), buttons);
        const PictureEntry* picture = own.FindBitmap(bar->bitmapId);
        ASSERT_NE(nullptr, picture);
        // Painters are matched to buttons by position, so a button added to the bar needs its
        // painter added to the bitmap line as well.
        EXPECT_EQ(buttons, int(picture->painters.size()));
        EXPECT_EQ(bar->buttonSize, picture->cellSize);
    }
}

TEST(ResourceContentTest, EveryPictureIsPaintedWithEveryCellDrawn)
{
    for (const auto& entry : LoadedSets().own.Bitmaps()) {
        const PixelImage* image = ResourceLoadBitmap(entry.first);
        ASSERT_NE(nullptr, image) << "bitmap " << entry.first;
        CSize cell = entry.second.cellSize;
        for (size_t i = 0; i < entry.second.painters.size(); ++i) {
            int drawn = 0;
            for (int y = 0; y < cell.cy; ++y) {
                // Cells lie side by side from the left. With cells 16 wide, column 3 of cell 2 is
                // at x = 2 * 16 + 3 = 35.
                for (int x = 0; x < cell.cx; ++x)
                    drawn += !image->IsTransparent(int(i) * cell.cx + x, y);
            }
            // A cell passes from 11 non-transparent pixels upward, so a painter that leaves its
            // cell blank is reported by name.
            EXPECT_GT(drawn, 10) << entry.second.painters[i];
        }
    }
    for (const auto& entry : LoadedSets().own.Icons())
        EXPECT_NE(nullptr, ResourceLoadIcon(entry.first)) << "icon " << entry.first;
}
