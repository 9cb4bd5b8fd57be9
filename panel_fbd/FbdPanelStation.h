// The panel's view of an FBD station: the FBD program behind the panel
// station interface, with the FBD status screen's ten pages.
#pragma once

#include "fbd/EElemType.h"
#include "panel/CPanelLcd.h"
#include "panel/FbdPanelSettings.h"
#include "panel/PanelClock.h"
#include "panel/PanelFieldEditor.h"
#include "panel/ProgramPanelStation.h"
#include "panel_fbd/FbdBlockEditor.h"
#include "panel_fbd/FbdBlockSheets.h"
#include "panel_fbd/FbdEditorDiagram.h"
#include "panel_fbd/FbdHmiBrowse.h"
#include "panel_fbd/FbdHmiScreens.h"
#include "panel_fbd/FbdParameterBlocks.h"
#include "panel_fbd/FbdParameterPages.h"
#include "platform/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What an FBD HMI field's edit on the status screen finds in the diagram
// (cell = line x 16 + column): the screens, the block a field line names,
// the constant each kind lays out, the sources a setting may be wired to in
// SEL's order: constant, V01, A01, AT01, AQ01 and the other blocks. The
// parameter item's pages use the sources too.

class CFBDProgram;
class CItemBase;

// The codes of screen n, held by the HMI element "H" and n as two
// upper-case hexadecimal digits; null when no element holds it.
const BYTE* FbdHmiScreenCodes(const CFBDProgram& p, int screen);
// Browsing shows the screens of the first mode only.
bool FbdHmiScreenBrowsed(const CFBDProgram& p, int screen);
// The block a field line names (its letter and number), the last that
// matches; null for none.
const CItemBase* FbdHmiFieldBlock(const CFBDProgram& p, const BYTE* line);

// The function blocks other than `item`, by number.
std::vector<CString> OtherBlockNames(const CFBDProgram& p, const CItemBase* item);
// The constant a source choice falls back to, laid out by the element's
// kind for its field on `line` (the page shown by `lastCell`, '1' or '2',
// on a two-page block's page): the field's cells from its first.
std::string FbdConstantLayout(const CItemBase* item, int line, char lastCell, int width);

// Sources a setting may be wired to, as kind x 1000 + number (the kind an
// element kind, or FBD_SOURCE_BLOCK / FBD_SOURCE_BLOCK2 for a block's first
// and second output); -1 for the constant.
// The source after `source` in SEL's order for element `e`: constant, V01,
// A01, AT01, AQ01 (AQ02 for AQ01 itself), the first other block (its second
// output after it when it has one), the constant again.
int FbdNextPinSource(const CFBDProgram& p, const CItemBase& e, int source);
// The source four cells name (" V01", "AT01", "B001", "b001"); -1 for none.
int FbdSourceOfText(const std::string& text);
// The four cells a source shows.
CString FbdSourceText(int source);


// The FBD station's item pages written into the LCD store: a block's
// parameter page (its settings, the operands wired to its inputs and, while
// the station runs, its live values), the pages of the HMI, PWM, shift and
// I/O link blocks, the clock and summer time pages and the data register
// values. They write cells only; the painter shows them.

class CFBDProgram;
class CItemBase;

// The page of one element into cells 0-63: a block with a page of its own
// (the kind's row), else its name alone; a null element blanks the page.
// `cursor` and `pending`: the cell of the field being stepped and the value
// it shows before it is stored (-1, -1: the stored settings). `page`: the
// page of a two-page block (1 or 2), whose indicator goes into cell 63.
void FbdShowElementPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor = -1, int pending = -1,
                        PanelClockSource pcClock = PcPanelClock, int page = 1);
// The two halves of it: the parameter page (timers, counters, clocks and
// the value blocks) and the special pages (HMI, PWM, shift, I/O link).
void FbdShowBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending,
                      PanelClockSource pcClock, int page = 1);
bool FbdShowSpecialBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending);


// PID, MX and AR: their parameter page has two pages, the indicator in cell 63.
bool FbdTwoPageBlock(const CItemBase* e);


// What the FBD block pages share: one page being written (cells 0-63 of the
// store, writes elsewhere dropped), the element, its settings read through
// the kind's parameter description, and the operand windows of settings
// that an input may supply.

struct FbdPageWriter {
    CFBDProgram& p;
    CPanelLcd& lcd;
    const CItemBase& e;
    bool live;    // simulating or monitoring: live values, no operands
    int cursor;   // the field being stepped, -1 none
    int pending;  // its value before it is stored, -1 none
    int page;     // a two-page block's page shown: 1 or 2
    PanelClockSource pcClock;

    void Put(int cell, int glyph) const;
    void Char(int cell, char ch) const { Put(cell, CharToLcdGlyph(ch)); }
    // The first `count` characters of text (all of them for -1) from cell.
    void Text(int cell, const CString& text, int count = -1) const;
    // The text with its last character in cell `last`.
    void RightTo(int last, const CString& text) const;
    // A block number as two hexadecimal digits.
    void Number(int cell, int number) const;
    // A number or a stored text as two characters, "0" in front of one.
    void Two(int cell, int value) const;
    void Two(int cell, const CString& text) const;
    // The operand code wired to the pin (a blank in front of a three-
    // character code), " " when nothing usable is wired.
    CString Code(int pin) const;
    // Offline, a wired pin's code over the setting's cells first..last
    // (`width` cells), the rest of them blanked from the last backwards;
    // `blankFirst` blanked before, when a code is written.
    void Window(int first, int width, int last, int pin, int blankFirst = -1) const;
    int Int(const char* key, int index = 0) const;
    float Real(const char* key, int index = 0) const;
};


// How the block editor draws an element: one row per kind (and mode where
// the mode changes the picture), the look of panel_fbd/FbdEditorDiagram.h.
// Up and Down walk the rows a look gives (and "Par"), so the walk is this
// data too.

// The look of an element; null for a kind the editor does not draw.
const FbdEditorLook* FbdEditorLookOf(int type, int mode);
// The line starts the cursor walks with Up and Down: the pin rows, and
// the value row when the look has one, top to bottom.
std::vector<int> FbdEditorLookStops(const FbdEditorLook& look);
// The cell of a character glyph.
constexpr int LookChar(char c) { return c + 247; }


class CFBDProgram;
class LcdWriter;
class CItemBase;
struct FbdItemsHost;

enum : int {
    FBD_STATUS_PAGE_LAST = 9,
    FBD_STATUS_PAGE_ANALOG_HIGH = 7, // A05-A08, volts or milliamperes
    FBD_STATUS_PAGE_TEMPERATURE = 8,
    FBD_STATUS_CELLS = 232, // the cells a status page blanks
};

// The fields of an FBD station's panel edits (PanelEdit::field): the AQ set
// value (`number` the channel), a bit operand's state (`table` the M or N
// kind, `number` the operand's), or a block's setting: FBD_EDIT_SETTING plus
// the setting's place in its kind's parameter description, `number` the
// element's place in the list + 1, a real in hundredths.
enum : int { FBD_EDIT_SET_VALUE = 0, FBD_EDIT_STATE = 1, FBD_EDIT_SETTING = 100 };
// An array setting's value k (the multiplexer's presets): the place plus
// FBD_EDIT_SETTING_INDEX x k.
enum : int { FBD_EDIT_SETTING_INDEX = 32 };
// A setting's input wired to a source chosen on the panel: FBD_EDIT_SOURCE
// plus the pin, `value` the source's kind (EElemType, or FBD_SOURCE_BLOCK
// and FBD_SOURCE_BLOCK2 for a block's first and second output) x 1000 plus
// its number. A clock block's line of settings: FBD_EDIT_CLOCK, `value`
// the line's group 1-3 (the values are the panel's clock edit values).
enum : int { FBD_EDIT_CLOCK = 2, FBD_EDIT_SOURCE = 1000, FBD_SOURCE_BLOCK = 55, FBD_SOURCE_BLOCK2 = 56 };

class FbdPanelStation : public ProgramPanelStation,
                        public IFbdPanelSettings,
                        public IFbdEditorDiagram,
                        public IFbdEditorKinds,
                        public IFbdParameterPages,
                        public IFbdParameterBlocks,
                        public IFbdHmiScreens {
public:
    explicit FbdPanelStation(CFBDProgram& program, std::function<void()> markModified = {});

    PanelLcdShape LcdShape() const override { return FBD_LCD_SHAPE; }
    int LastStatusPage() const override { return FBD_STATUS_PAGE_LAST; }
    int AnalogScalePage() const override { return FBD_STATUS_PAGE_ANALOG_HIGH; }
    int TemperaturePage() const override { return FBD_STATUS_PAGE_TEMPERATURE; }
    void LcdShowStatusScreen(CPanelLcd& lcd) override;
    // `table` an element kind (EElemType), `number` its number, `field` 0:
    // the element's set value.
    bool ApplyParameter(const PanelEdit& edit) override;
    // Several settings of one block: one undo step, all or none.
    bool ApplyParameters(const std::vector<PanelEdit>& edits) override;
    bool StatusPageHidden(int page) const override;
    // The session's changes become one undo step; a pending field value and
    // the wire a constant was to replace go.
    void EndSession() override;

    // ---- the parameter item's value and output pages ----
    IFbdParameterPages& ParameterPages() override { return *this; }
    FbdPageMarks& PageMarks() override { return m_marks; }
    // The diagram's facts for the output pages.
    IFbdBlockFacts& BlockFacts() override;

    // ---- the parameter item's block facts ----
    IFbdParameterBlocks& ParameterBlocks() override { return *this; }
    FbdBlockFacts Block(const CString& name) const override;
    void ShowBlockPage(CPanelLcd& lcd, const CString& name, int page) override;
    PanelEdit SettingEdit(const CString& name, const char* key, int index, int value) const override;
    PanelEdit SourceEdit(const CString& name, int pin, int source) const override;
    int NextSource(const CString& name, int source) const override;
    int SourceOfText(const std::string& text) const override;
    CString SourceText(int source) const override;
    bool SourceAvailable(const CString& name, int source) const override;
    int BlockOutputOf(int source) const override;
    std::vector<CString> OtherBlocks(const CString& name) const override;
    std::string ConstantLayout(const CString& name, int line, char page, int width) const override;
    bool SignedRegisters() const override;

    // ---- the item pages ----
    // The parameter item's page of the element of that name at the top of
    // the LCD (a two-page block on page `page`); the cell the cursor
    // starts on, -1 when no element has the name.
    int OpenBlockPage(CPanelLcd& lcd, const CString& name, int page = 1) override;
    // The live values of the shown item page again: the block page while
    // the station runs, the clock page, the data register values.
    void RedisplayItemPage(CPanelLcd& lcd) override;
    void RedrawItemPage(CPanelLcd& lcd) override;
    // The item pages' view of the station (FbdItemPages.cpp).
    IPanelItems* Items() override;
    // DR201-DR240 of the run, for the register page (null: none).
    const int* m_systemRegisters = nullptr;

    // ---- HMI screens on the status screen ----
    // Screen m_nPanelHmiScreen into cells 0-63 with its editable cells; an
    // edited field's line shows its held value. The keys go to the browsing
    // page (FbdHmiBrowser), which sees the diagram through IFbdHmiScreens.
    void LcdShowHmiScreen(CPanelLcd& lcd);
    bool BeginHmiBrowsing() override;
    void HmiFieldPress(CPanelLcd& lcd) override;
    // The input pin whose wire a setting's constant stored next replaces
    // (0: none); the parameter item sets it before its edit.
    void SetReplacedSourcePin(int pin) override { m_nHmiEditPin = pin; }
    bool HmiFieldEdit(CPanelLcd& lcd, PanelEdit& edit) override;
    bool ParameterWriteFrame(const PanelEdit& edit, PanelFrame& out) const override;
    void HmiArrowKey(CPanelLcd& lcd, int key) override;
    const BYTE* HmiScreenCodes(int screen) const override;
    bool HmiScreenBrowsed(int screen) const override;
    void DrawHmiScreen(FbdHmiDrawn& out, bool live, bool constants) const override;
    CString HmiLineBlock(const BYTE* line) const override;
    int HmiMarkerState(const BYTE* operand) const override;
    bool HmiClockBlock(const BYTE* line, FbdHmiClockBlock& out) const override;
    FbdHmiPresetSetting HmiPresetSetting(const BYTE* line) const override;
    std::string HmiConstantLayout(const BYTE* line, int row, int width) const override;
    FbdHmiSource HmiSource(int source) const override;
    bool HmiNextSource(const CString& block, int& source) const override;
    bool HmiRegistersSigned() const override;
    bool HmiCurrentOutput(const CString& block) const override;
    bool HmiStateEdit(const BYTE* operand, int state, PanelEdit& edit) const override;
    bool HmiClockEdit(const BYTE* line, PanelEdit& edit) const override;
    FbdHmiCommit HmiPresetEdit(const BYTE* line, int source, double number, PanelEdit& edit) override;

    // An input the panel switches (I, X, the key inputs Z) reaches the
    // element of its name too, so the simulated diagram sees the change.
    void SetStatusBit(int slot, int value) override;
    // A channel's voltage reaches the diagram's value table and its Ai
    // element, which the simulation scan reads.
    void SetAnalogInput(int n, float volts) override;
    // The menu's setting pages.
    IFbdPanelSettings* FbdSettings() override { return this; }
    FbdSystemSettings System() const override;
    void SetSystem(const FbdSystemSettings& settings) override;
    void ReadSystem() override;
    int WriteSystem(int subPage, int cell) override;
    FbdAnalogChannel Analog(int channel) const override;
    void SetAnalog(int channel, const FbdAnalogChannel& value) override;
    void ReadAnalog() override;
    int WriteAnalog() override;
    int AnalogInputCount() const override;
    int Language() const override;
    void SetLanguage(int language) override;
    int LanguageExtra() const override;
    void SetPassword(int password) override;
    void ClearProgram() override;

    // ---- the block editor's diagram ----
    int PageIdOf(const CPanelState& s) const override;
    const CPanelPage& KindPage(int id) const override;
    IFbdEditorDiagram* FbdEditorDiagram() override { return this; }
    const IFbdEditorKinds& Kinds() const override { return *this; }
    bool IsTerminal(int kind) const override;
    bool IsFixedLevel(int kind) const override;
    bool StoresSettings(int kind) const override;
    const FbdEditorLook* LookOf(int kind, int mode) const override;
    std::vector<CString> OperandNames(int kind) const override;
    std::vector<CString> HighSpeedInputs() const override;
    std::vector<int> OutputMenu() const override;
    const std::vector<FbdSourceChoice>& SourceChoices() const override;
    FbdKindMode PlainGate() const override;
    FbdKindMode NewFunctionBlock() const override;
    int ElementKind(const CString& name) const override;
    int KindOfName(const CString& name) const override;
    int ElementMode(const CString& name) const override;
    int NumberOfName(const CString& name) const override;
    std::vector<int> InputPins(const CString& name) const override;
    CString PinSource(const CString& name, int pin) const override;
    bool IsHighSpeedCounter(const CString& name) const override;
    std::vector<CString> HighSpeedChoices(const CString& counter) const override;
    std::vector<FbdHexShown> HexShown(const CString& name) const override;
    bool NextOnKindCell(FbdKindMode at, int direction, FbdKindMode& next) const override;
    CString NewBlockName(int kind) const override;
    bool SetPinSource(int kind, const CString& element, int pin, const CString& source) override;
    bool DeleteElement(const CString& name) override;
    bool InsertBlock(int kind, const CString& element, int pin, FbdKindMode block, CString& name) override;
    bool SetKind(const CString& name, FbdKindMode to) override;
    void DrawValuePage(CPanelLcd& lcd, const CString& name) override;
    int ValuePageStart(const CPanelLcd& drawn, const CString& name) const override;

private:
    // What the item pages read of the station.
    FbdItemsHost ItemsHost();
    void StatusIoPage(CPanelLcd& lcd);
    void StatusExpansionPage(CPanelLcd& lcd);
    void StatusAnalogPage(CPanelLcd& lcd, int first);
    void StatusTemperaturePage(CPanelLcd& lcd);
    void StatusOutputPage(CPanelLcd& lcd);
    void StatusOutputSources(CPanelLcd& lcd);
    bool ApplyHmiEdit(const PanelEdit& edit);
    bool ApplySettings(const std::vector<PanelEdit>& edits);
    bool ApplyHmiSource(const PanelEdit& edit);
    bool ApplyHmiClock(const PanelEdit& edit);
    // The output mode of the named analog output (DR208-DR211 of the run).
    int AqOutputMode(const CString& block) const;

    CFBDProgram& m_p;
    std::shared_ptr<IPanelItems> m_items;
    std::shared_ptr<IFbdBlockFacts> m_blockFacts;
    FbdPageMarks m_marks;
    // The input pin of the setting an HMI field's constant replaces (0 none).
    int m_nHmiEditPin = 0;
    // The browsed HMI screens' page and its edit session.
    FbdHmiBrowser m_hmi{*this, *this};

};
