// Plain templates that the resource scripts describe: dialogs, menus,
// accelerators and toolbars. The windowing layer builds its widgets from these;
// the parser fills them. Texts are GBK bytes, rectangles are in dialog units.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

// Style flags of dialogs and controls, named in scripts by the lower-case word
// after each constant (e.g. "tabstop", "defbutton").
namespace ResStyle {
enum : DWORD {
    Group = 1u << 0,        // starts a group (radio groups, tab order)
    TabStop = 1u << 1,
    Disabled = 1u << 2,
    Hidden = 1u << 3,
    Border = 1u << 4,
    Sunken = 1u << 5,
    Left = 1u << 6,         // text alignment
    Center = 1u << 7,
    Right = 1u << 8,
    DefButton = 1u << 9,    // the default push button (Enter)
    ReadOnly = 1u << 10,
    Multiline = 1u << 11,
    Password = 1u << 12,
    Number = 1u << 13,
    AutoHScroll = 1u << 14,
    AutoVScroll = 1u << 15,
    HScroll = 1u << 16,
    VScroll = 1u << 17,
    WantReturn = 1u << 18,
    DropDown = 1u << 19,    // combo box with an edit field
    DropDownList = 1u << 20, // combo box that only lists
    Sort = 1u << 21,
    Notify = 1u << 22,
    Smooth = 1u << 23,      // progress bar drawn as one bar
    Vertical = 1u << 24,
    // Dialog-level styles.
    Caption = 1u << 25,
    SysMenu = 1u << 26,
    ModalFrame = 1u << 27,
    Resizable = 1u << 28,
    Child = 1u << 29,       // a dialog placed inside another window
    CenterOnParent = 1u << 30,
    NoCloseBox = 1u << 31,
};
}

// What a control is; the script names it by the lower-case word.
enum class ControlKind {
    Static,      // "static": text label
    Edit,        // "edit"
    Button,      // "button": push button
    Check,       // "check"
    Radio,       // "radio"
    GroupBox,    // "group"
    ComboBox,    // "combo"
    ListBox,     // "listbox"
    ListView,    // "listview"
    Tree,        // "tree"
    Tab,         // "tab"
    Spin,        // "spin"
    Slider,      // "slider"
    Progress,    // "progress"
    Picture,     // "picture": shows the bitmap or icon named by `pictureId`
    RichEdit,    // "richedit"
    Grid,        // "grid"
    Custom,      // "custom": a window class of the system's own, by `className`
    IpAddress,   // "ipaddress": four address fields
};

struct DialogItemTemplate {
    ControlKind kind = ControlKind::Static;
    UINT id = 0;            // 0 for labels that nobody addresses (IDC_STATIC)
    CString text;
    DWORD style = 0;        // ResStyle flags
    CRect rect;             // dialog units
    UINT pictureId = 0;     // Picture: bitmap or icon id
    BOOL pictureIsIcon = FALSE;
    CString className;      // Custom: the class name the system registers
};

struct DialogTemplate {
    UINT id = 0;
    CString caption;
    CString fontName;       // as written; the windowing layer maps it to an installed face
    int fontSize = 9;       // points
    DWORD style = 0;        // ResStyle flags
    CRect rect;             // dialog units; left/top is the position when given
    std::vector<DialogItemTemplate> items;
};

namespace ResMenu {
enum : DWORD {
    Grayed = 1u << 0,
    Checked = 1u << 1,
    Separator = 1u << 2,
    Popup = 1u << 3,
};
}

// One menu entry: a command item, a separator or a popup with children.
// Text keeps its & mnemonic and the accelerator text after a tab.
struct MenuItemTemplate {
    UINT id = 0;
    CString text;
    DWORD flags = 0;        // ResMenu flags
    std::vector<MenuItemTemplate> children;

    BOOL IsSeparator() const { return (flags & ResMenu::Separator) != 0; }
    BOOL IsPopup() const { return (flags & ResMenu::Popup) != 0; }
};

struct MenuTemplate {
    UINT id = 0;
    std::vector<MenuItemTemplate> items; // the menu bar row, or a context menu's popups
};

namespace ResAccel {
enum : BYTE {
    Ctrl = 1u << 0,
    Shift = 1u << 1,
    Alt = 1u << 2,
};
}

// One key binding. `key` is a virtual-key code: 'A'..'Z', '0'..'9' as their
// ASCII codes, the others as in Types.h (VK_F1 + n, VK_DELETE ...).
struct AccelEntry {
    UINT key = 0;
    BYTE modifiers = 0;     // ResAccel flags
    UINT command = 0;
};

struct AcceleratorTable {
    UINT id = 0;
    std::vector<AccelEntry> entries;
};

// A toolbar: buttons left to right, 0 for a separator. Button i (counting
// only non-separators) is the i-th cell of width `buttonSize.cx` in the
// strip picture `bitmapId`.
struct ToolbarTemplate {
    UINT id = 0;
    CSize buttonSize = CSize(16, 15);
    UINT bitmapId = 0;
    std::vector<UINT> commands;
};
