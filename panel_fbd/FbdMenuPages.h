// The FBD station's menu: entering an item from the main list by OK, the
// pages of the items (confirmations, the initial choice, password, system,
// analog and language settings) and their keys. The item numbers are the
// list's line + 1 and mean other items in the RUN layout of the list; the
// layout is taken when the item is entered.
#pragma once

#include "panel/CPanelMachine.h"
#include "panel/FbdPanelSettings.h"
#include "panel/PanelPage.h"

#include <vector>

// Items of the STOP layout.
enum FbdMenuItem : int {
    FBD_MENU_ITEM_FBD = 1,
    FBD_MENU_ITEM_PARAMETER,
    FBD_MENU_ITEM_RUN_STOP,
    FBD_MENU_ITEM_DATA_REGISTER,
    FBD_MENU_ITEM_CLEAR_PROG,
    FBD_MENU_ITEM_WRITE,   // HX5: PLC to card
    FBD_MENU_ITEM_READ,    // HX5: card to PLC
    FBD_MENU_ITEM_SET,
    FBD_MENU_ITEM_SET_RTC,
    FBD_MENU_ITEM_ANALOG_SET,
    FBD_MENU_ITEM_PASSWORD,
    FBD_MENU_ITEM_LANGUAGE,
    FBD_MENU_ITEM_INITIAL,
    FBD_MENU_ITEM_OUTPUT_RECORD,
    FBD_MENU_ITEM_FORMAT_CARD,
    FBD_MENU_ITEM_NETCONFIG,
    FBD_MENU_ITEM_NET_IO_SET,
    FBD_MENU_ITEM_MODBUS_SET,
    FBD_MENU_ITEM_MAIL_DATA,
};
// Items of the RUN layout that differ.
enum FbdMenuRunItem : int {
    FBD_MENU_RUN_ITEM_WRITE = 5,
    FBD_MENU_RUN_ITEM_SET_RTC = 6,
    FBD_MENU_RUN_ITEM_PASSWORD = 7,
    FBD_MENU_RUN_ITEM_LANGUAGE = 8,
    FBD_MENU_RUN_ITEM_OUTPUT_RECORD = 9,
    FBD_MENU_RUN_ITEM_NET_IO_STATUS = 10,
};

// The page an entered FBD item shows.
enum FbdMenuPage : int {
    FBD_PAGE_NONE,
    FBD_PAGE_RUN_STOP,
    FBD_PAGE_CLEAR_PROG,
    FBD_PAGE_PLC_TO_CARD,
    FBD_PAGE_CARD_TO_PLC,
    FBD_PAGE_OUTPUT_RECORD,
    FBD_PAGE_FORMAT_CARD,
    FBD_PAGE_INITIAL,
    FBD_PAGE_PASSWORD,
    FBD_PAGE_SYSTEM,
    FBD_PAGE_ANALOG,
    FBD_PAGE_LANGUAGE,
    FBD_PAGE_BLOCK_EDITOR,
};

enum : int {
    FBD_CHOICE_YES_CELL = 32, // the cursor cell of the YES line
    FBD_CHOICE_NO_CELL = 48,
};

// The FBD station's pages.
const CPanelPage& StatusPanelPage();
const CPanelPage& MainMenuPanelPage();
const CPanelPage& FbdItemPanelPage();
const CPanelPage& FbdEditorPanelPage();

inline bool IsFbdStation(const CPanelMachine& m) { return m.Station().FbdSettings() != nullptr; }
inline IFbdPanelSettings& FbdSettingsOf(const CPanelMachine& m) { return *m.Station().FbdSettings(); }
// Whether a page may exchange with the controller: linked and not simulated.
inline bool FbdOnline(const CPanelMachine& m) { return m.Station().IsLinked() && !m.Station().IsSimulating(); }

// The page of the entered item, by the layout it was entered in.
int FbdPageOf(const CPanelMachine& m);
// OK on the main list of an FBD station: the item under the cursor entered,
// refused (a password set) or run at once.
void FbdEnterMenuItem(CPanelMachine& m);
// Back to the main list with the cursor on the entered item's line.
void FbdBackToList(CPanelMachine& m);
// The message "the relay is not linked" in the effects.
void FbdNotLinked(CPanelMachine& m);

// The cursor marker on a cell of a list or choice page; the old one blank.
void PutFbdMarker(CPanelMachine& m, int cell);

// The rows of the item pages, one table per family.
const std::vector<PanelTransition>& FbdChoiceRows();
const std::vector<PanelTransition>& FbdSettingRows();

// The setting pages' entries and drawing (PanelPage_FbdSettings.cpp).
void EnterFbdPasswordPage(CPanelMachine& m, bool clearDigits);
void EnterFbdSystemPage(CPanelMachine& m);
void EnterFbdAnalogPage(CPanelMachine& m);
void EnterFbdLanguagePage(CPanelMachine& m);
void ShowFbdPasswordPage(CPanelMachine& m);
// The shown setting page (password, system, analog) drawn again from the
// station and the values under edit; FALSE on another page.
bool RedrawFbdSettingPage(CPanelMachine& m);
// The shown choice or initial page drawn again, its marker on the cursor.
bool RedrawFbdChoicePage(CPanelMachine& m);
// ESC on the status screen with a password from A000 on: the password page
// opens as the menu's gate (m_bPanelPasswordEntry); the stored code opens
// the menu, ESC returns to the status screen.
bool FbdMenuGuarded(const CPanelMachine& m);
void OpenFbdPasswordGate(CPanelMachine& m);
// The items on the shared item pages and the parameter item
// (PanelPage_FbdItems.cpp): their entries and the parameter item's rows.
void EnterFbdSharedPage(CPanelMachine& m);
void EnterFbdNetConfig(CPanelMachine& m);
void EnterFbdParameter(CPanelMachine& m);
const std::vector<PanelTransition>& FbdParameterRows();
