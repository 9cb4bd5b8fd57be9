// The panel's view of an FBD station: the FBD program behind the panel
// station interface, with the FBD status screen's ten pages.
#pragma once

#include "panel/FbdPanelSettings.h"
#include "panel/ProgramPanelStation.h"
#include "panel_fbd/FbdBlockEditor.h"
#include "panel_fbd/FbdHmiBrowse.h"
#include "panel_fbd/FbdHmiScreens.h"
#include "panel_fbd/FbdPanelStation_HmiEdit.h"
#include "panel_fbd/FbdParameterBlocks.h"
#include "panel_fbd/FbdParameterPages.h"

#include <functional>
#include <memory>
#include <vector>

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
    // The diagram's facts for the output pages (FbdPanelStation_BlockFacts.cpp).
    IFbdBlockFacts& BlockFacts() override;

    // ---- the parameter item's block facts (FbdPanelStation_BlockPages.cpp) ----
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

    // ---- the item pages (FbdPanelStation_Items.cpp) ----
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

    // ---- HMI screens on the status screen (FbdPanelStation_Hmi*.cpp) ----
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
    // The menu's setting pages (FbdPanelStation_Settings.cpp).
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

    // ---- the block editor's diagram (FbdPanelStation_Editor*.cpp) ----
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
    int NewBlockCount() const override;
    const FbdEditorLook* NewBlockLook(int row) const override;
    int PlainGateRow() const override;
    int ElementKind(const CString& name) const override;
    int KindOfName(const CString& name) const override;
    int ElementMode(const CString& name) const override;
    int NumberOfName(const CString& name) const override;
    std::vector<int> InputPins(const CString& name) const override;
    CString PinSource(const CString& name, int pin) const override;
    bool IsHighSpeedCounter(const CString& name) const override;
    std::vector<CString> HighSpeedChoices(const CString& counter) const override;
    std::vector<FbdHexShown> HexShown(const CString& name) const override;
    bool StepsMode(const CString& name) const override;
    bool SetPinSource(int kind, const CString& element, int pin, const CString& source) override;
    bool DeleteElement(const CString& name) override;
    bool InsertBlock(int kind, const CString& element, int pin, int row, CString& name) override;
    void StepMode(const CString& name, int direction) override;
    void DrawValuePage(CPanelLcd& lcd, const CString& name) override;
    int ValuePageStart(const CPanelLcd& drawn, const CString& name) const override;

private:
    // What the item pages read of the station (FbdPanelStation_Items.cpp).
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
