// The panel's view of an FBD station: the FBD program behind the panel
// station interface, with the FBD status screen's ten pages.
#pragma once

#include "panel/FbdPanelSettings.h"
#include "panel/ProgramPanelStation.h"
#include "panel_fbd/FbdBlockEditor.h"
#include "panel_fbd/FbdPanelStation_HmiEdit.h"
#include "panel_fbd/FbdParameterPages.h"

#include <functional>
#include <memory>
#include <vector>

class CFBDProgram;
class LcdWriter;
class CItemBase;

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

// The first time or date of an HMI clock line while it is edited (the
// second lives in the panel's clock edit fields).
struct FbdClockValues {
    int weekday = 0, hour = 0, minute = 0, month = 1, day = 1;
};

class FbdPanelStation : public ProgramPanelStation,
                        public IFbdPanelSettings,
                        public IFbdEditorDiagram,
                        public IFbdEditorKinds,
                        public IFbdParameterPages {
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
    CFBDProgram& Diagram() override { return m_p; }
    FbdPageMarks& PageMarks() override { return m_marks; }

    // ---- the item pages (FbdPanelStation_Items.cpp) ----
    // The parameter item's page of the element of that name at the top of
    // the LCD (a two-page block on page `page`); the cell the cursor
    // starts on, -1 when no element has the name.
    int OpenBlockPage(CPanelLcd& lcd, const CString& name, int page = 1) override;
    // The live values of the shown item page again: the block page while
    // the station runs, the clock page, the data register values.
    void RedisplayItemPage(CPanelLcd& lcd) override;
    void RedrawItemPage(CPanelLcd& lcd) override;
    // The item pages' view of the station (FbdPanelStation_ItemPages.cpp).
    IPanelItems* Items() override;
    int OpenParameterBlock(CPanelLcd& lcd, int step) override;
    // DR201-DR240 of the run, for the register page (null: none).
    const int* m_systemRegisters = nullptr;

    // ---- HMI screens on the status screen (FbdPanelStation_Hmi*.cpp) ----
    // Screen m_nPanelHmiScreen into cells 0-63 with its editable cells; an
    // edited field's cells are kept.
    void LcdShowHmiScreen(CPanelLcd& lcd);
    bool BeginHmiBrowsing() override;
    void HmiFieldPress(CPanelLcd& lcd) override;
    // The input pin whose wire a setting's constant stored next replaces
    // (0: none); the parameter item sets it before its edit.
    void SetReplacedSourcePin(int pin) override { m_nHmiEditPin = pin; }
    bool HmiFieldEdit(CPanelLcd& lcd, PanelEdit& edit) override;
    bool ParameterWriteFrame(const PanelEdit& edit, PanelFrame& out) const override;
    void HmiArrowKey(CPanelLcd& lcd, int key) override;
    // Screen `start`, else the next one that exists in that direction
    // (back to the shown one at the ends); FALSE, browsing ended, for none.
    bool ShowNextHmiScreen(CPanelLcd& lcd, int start, bool forward);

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
    void HmiStepFieldValue(CPanelLcd& lcd, bool up);
    void HmiWalkField(CPanelLcd& lcd, bool right);
    // The kind of the field edited at the cursor, and its line's codes.
    enum EditedFieldKind { HMI_EDITED_NONE, HMI_EDITED_HELD, HMI_EDITED_CLOCK, HMI_EDITED_BIT };
    EditedFieldKind EditedField(const BYTE*& text) const;
    void StepClockField(const BYTE* text, int cursor, bool up);
    void PutHmiClockValues(CPanelLcd& lcd, const BYTE* text, int line) const;
    void LoadClockField(const BYTE* text);
    // The 'x' that refuses a register's or output's source the diagram
    // lacks, until the line is edited again (then drawn again).
    void MarkRefusedSource(CPanelLcd& lcd, int cell);
    void ClearRefusalMark(CPanelLcd& lcd);
    // The shown screen drawn from the program into `cells`: live values
    // while `live`; with `constants` every setting shown as its constant.
    void DrawHmiScreen(int* cells, bool live, bool constants) const;
    // The edited field's line drawn from the program with the held value in
    // its cells (a preset line's, a clock line's, a marker's state) and the
    // refusal mark over it.
    void ShowHmiEdit(CPanelLcd& lcd);
    void BeginHmiFieldEdit(CPanelLcd& lcd, const BYTE* screen);

    CFBDProgram& m_p;
    std::shared_ptr<IPanelItems> m_items;
    FbdPageMarks m_marks;
    // The input pin of the setting an HMI field's constant replaces (0 none).
    int m_nHmiEditPin = 0;
    FbdClockValues m_hmiClockOn;
    int m_nHmiMarkCell = -1;
    // The preset line's value being edited on a browsed screen.
    FbdHmiFieldEdit m_hmiEdit;

};
