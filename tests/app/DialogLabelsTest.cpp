// The labels of the settings dialogs fit their controls in both language
// sets: each text, measured in the dialog's own font, is no wider than the
// control that shows it (check and radio boxes leave room for the box);
// and the toolkit's own texts follow the Chinese set.
#include "tests/app/AppFixture.h"
#include "tests/support/ImageCheck.h"

#include "platform/CDC.h"
#include "platform/CDialog.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "platform/ModalHost.h"
#include "platform/Shell.h"
#include "platform/Resources.h"
#include "platform/ToolkitTranslation.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a title bar takes besides the caption: the icon, the close box and
// their margins.
const int kTitleBarRoom = 64;
// A push button's frame and margins around its text.
const int kButtonRoom = 8;

// The labels a dialog cuts off, with the pixels each needs and has; with
// `buttonsAndCaption`, push buttons and the caption too.
std::string ClippedLabels(UINT dialogId, bool buttonsAndCaption = false)
{
    const DialogTemplate* t = ResourceFindDialog(dialogId);
    if (!t)
        return "no dialog " + std::to_string(dialogId);
    CDC dc;
    CFont font;
    SelectDialogFont(dc, font, *t);
    const int lineHeight = dc.GetTextExtent("Ag").cy;
    std::string clipped;
    if (buttonsAndCaption) {
        const int need = dc.GetTextExtent(t->caption).cx + kTitleBarRoom;
        const int has = DialogUnitsToPixels(t->rect, t->fontSize).Width();
        if (need > has)
            clipped += std::string(" caption \"") + t->caption.GetString() + "\" needs " + std::to_string(need)
                     + " has " + std::to_string(has) + ";";
    }
    for (const DialogItemTemplate& item : t->items) {
        int room = 0;
        if (item.kind == ControlKind::Check || item.kind == ControlKind::Radio)
            room = 18;
        else if (item.kind == ControlKind::GroupBox)
            room = 12;
        else if (item.kind == ControlKind::Button && buttonsAndCaption)
            room = kButtonRoom;
        else if (item.kind != ControlKind::Static)
            continue;
        const CRect rect = DialogUnitsToPixels(item.rect, t->fontSize);
        CString text = item.text;
        text.Remove('&');
        // Labels of more than one line wrap within their width.
        if (text.IsEmpty() || rect.Height() >= 2 * lineHeight)
            continue;
        const int need = dc.GetTextExtent(text).cx + room;
        if (need > rect.Width())
            clipped += std::string(" \"") + text.GetString() + "\" needs " + std::to_string(need)
                     + " has " + std::to_string(rect.Width()) + ";";
    }
    return clipped;
}

// The dialog as the set loaded now shows it, under build/screenshots.
void SaveDialogPicture(UINT dialogId, const std::string& name)
{
    CDialog dialog(dialogId);
    ASSERT_TRUE(dialog.Create(dialogId));
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(SaveWindowImage(&dialog, ScreenshotPath(name).c_str())) << name;
    dialog.DestroyWindow();
}

const UINT kDialogs[] = { IDD_ANALOG_SET, IDD_MODULE_SYSTEM_SET, IDD_SELECT_MODEL, IDD_IO_DISPLAY_SET,
                          IDD_HMI_TEXT, IDD_FBD_HMI_TEXT, IDD_FBD_COMPARE, IDD_FBD_COUNTER, IDD_FBD_FIND,
                          IDD_LADDER_FIND, IDD_LADDER_REPLACE, IDD_PARAM_LIST, IDD_FBD_SYMBOL, IDD_LADDER_SYMBOL };

// Small dialogs and tool windows, whose captions and buttons are measured too.
const UINT kSmallWindows[] = { IDD_PASSWORD_ENTRY, IDD_PASSWORD_CHANGE, IDD_PASSWORD_SET, IDD_MODULE_PASSWORD,
                               IDD_INPUT_STATUS_TOOL, IDD_HIGH_SPEED_INPUT_TOOL, IDD_IO_LINK_STATUS_TOOL,
                               IDD_ANALOG_INPUT_TOOL, IDD_EXPAND_ANALOG_TOOL, IDD_AT_TOOL, IDD_SIM_CONTROL,
                               IDD_COMPARE, IDD_ROW_COMMENT, IDD_RTC_SET };

} // namespace

class DialogLabelsTest : public AppFixture {};

TEST_F(DialogLabelsTest, SettingsDialogLabelsFitInBothSets)
{
    for (UINT id : kDialogs)
        EXPECT_EQ("", ClippedLabels(id)) << "own set, dialog " << id;
    SaveDialogPicture(IDD_IO_DISPLAY_SET, "io-display-set-chinese");
    SaveDialogPicture(IDD_HMI_TEXT, "ladder-hmi-text-chinese");
    SaveDialogPicture(IDD_FBD_HMI_TEXT, "fbd-hmi-text-chinese");
    SaveDialogPicture(IDD_FBD_FIND, "fbd-find-chinese");
    ASSERT_TRUE(LoadLanguageLibrary("libradizudodu.so"));
    for (UINT id : kDialogs)
        EXPECT_EQ("", ClippedLabels(id)) << "English set, dialog " << id;
    SaveDialogPicture(IDD_ANALOG_SET, "analog-set-english");
    SaveDialogPicture(IDD_MODULE_SYSTEM_SET, "module-system-set-english");
    SaveDialogPicture(IDD_IO_DISPLAY_SET, "io-display-set-english");
    SaveDialogPicture(IDD_HMI_TEXT, "ladder-hmi-text-english");
    SaveDialogPicture(IDD_FBD_HMI_TEXT, "fbd-hmi-text-english");
    SaveDialogPicture(IDD_FBD_FIND, "fbd-find-english");
    UnloadLanguageLibrary();
}

TEST_F(DialogLabelsTest, SmallWindowsShowTheirCaptionsAndButtonsWhole)
{
    for (UINT id : kSmallWindows)
        EXPECT_EQ("", ClippedLabels(id, true)) << "own set, dialog " << id;
    ASSERT_TRUE(LoadLanguageLibrary("libradizudodu.so"));
    for (UINT id : kSmallWindows)
        EXPECT_EQ("", ClippedLabels(id, true)) << "English set, dialog " << id;
    SaveDialogPicture(IDD_PASSWORD_ENTRY, "password-entry-english");
    SaveDialogPicture(IDD_HIGH_SPEED_INPUT_TOOL, "high-speed-input-tool-english");
    SaveDialogPicture(IDD_ANALOG_INPUT_TOOL, "analog-input-tool-english");
    SaveDialogPicture(IDD_COMPARE, "compare-english");
    UnloadLanguageLibrary();
}

// The own set speaks Chinese; the toolkit's file dialogs and standard
// buttons follow it through the toolkit's installed catalogue.
TEST_F(DialogLabelsTest, ToolkitTextsFollowTheChineseSet)
{
    ASSERT_TRUE(InstallToolkitTranslation("zh_CN")) << "qt6-translations-l10n installs the catalogue";
    EXPECT_STREQ("zh_CN", ToolkitTranslationLocale());
    EXPECT_FALSE(InstallToolkitTranslation("xx_XX"));
    EXPECT_STREQ("zh_CN", ToolkitTranslationLocale()) << "a missing catalogue keeps the one installed";
    RemoveToolkitTranslation();
    EXPECT_STREQ("", ToolkitTranslationLocale());
}

// The toolkit's own message box, as the program shows "Offline!": its
// caption is the program's title, and the box is wide enough for it.
TEST_F(DialogLabelsTest, AShortMessageBoxShowsItsCaptionWhole)
{
    ModalHost* scripted = ModalHost::Install(nullptr);
    CString title;
    int width = 0;
    InspectNextModalWindow([&](const CString& shownTitle, int shownWidth) {
        title = shownTitle;
        width = shownWidth;
    });
    AfxMessageBox("Offline!");
    ModalHost::Install(scripted);
    ASSERT_FALSE(title.IsEmpty());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_GE(width, dc.GetTextExtent(title).cx + kTitleBarRoom) << title.GetString();
}
