// What the panel machine and its pages need of a station, one interface for
// both station kinds. An adapter per kind (LadderPanelStation,
// FbdPanelStation) implements it; they are the only panel model files that
// know the program classes, so the machine and the pages run on either kind
// and on a test's station alike.
#pragma once

#include "link/PanelState.h"
#include "panel/CPanelLcd.h"
#include "panel/PanelClock.h"

#include <vector>

class IPanelLadderProgram;

// One change the panel makes to the station's program: the kind's own
// table (block table or element kind), the block or element number, the
// field and its new value.
struct PanelEdit {
    int table = 0;
    int number = 0;
    int field = 0;
    int value = 0;
};

// A request for the controller, built for the station's frame number, and
// its command index (the link's request and reply lengths).
struct PanelFrame {
    std::vector<unsigned char> bytes;
    int command = 0;
};

// The menu of a station kind: the label of each line by RUN or STOP, as a
// row per line.
class IFbdPanelSettings;
class CPanelPage;

struct PanelMenuLine {
    const char* stopLabel; // null: the line is not in the STOP menu
    const char* runLabel;  // null: the line is not in the RUN menu
};

class IPanelStation {
public:
    virtual ~IPanelStation() = default;

    // The station's own panel state (menu, cursor, status page, flags).
    virtual CPanelState& State() = 0;

    // ---- what the station is ----
    virtual bool IsSeries3() const = 0; // the HX5 series
    virtual int MenuLanguage() const = 0;
    virtual int Password() const = 0;
    virtual int ModelCode() const = 0;
    // The kind's LCD: lines of cell places and cells of the store.
    virtual PanelLcdShape LcdShape() const = 0;
    // Expansion input groups attached (0-3).
    virtual int ExpansionGroups() const = 0;
    // The arrow keys act as the key inputs Z01-Z04 on the status screen.
    virtual bool KeyInputsEnabled() const = 0;
    // The key-input setting is on: the arrows page no status screen (SEL
    // held frees them), on the pages where they drive no input too.
    virtual bool KeyInputSetting() const { return KeyInputsEnabled(); }

    // ---- what runs ----
    virtual bool IsSimulating() const = 0;
    virtual bool IsMonitoring() const = 0;
    virtual bool IsLinked() const = 0;
    // The emulated or monitored relay is in RUN: the RUN menu and presets.
    virtual bool IsRunning() const = 0;
    bool IsLive() const { return IsSimulating() || IsMonitoring(); }
    // A parameter edit that has a write request goes to the controller at
    // once: while monitoring a linked station, or whenever linked where the
    // kind's HMI fields ask for it.
    virtual bool WritesEditsAtOnce() const { return IsMonitoring() && IsLinked(); }
    // The kind's panel blinks slower once its simulation has started.
    virtual bool SlowBlinkWhenSimulated() const { return false; }
    virtual PanelClock Clock() const = 0;

    // ---- live values ----
    virtual int StatusBit(int slot) const = 0;
    virtual void SetStatusBit(int slot, int value) = 0;
    // Simulated analog input n (0-3) in volts; setting it also sets its raw
    // register value and the input that follows the voltage.
    virtual float AnalogInput(int n) const = 0;
    virtual void SetAnalogInput(int n, float volts) = 0;

    // ---- the status screen ----
    // The last status page of the station's kind and series.
    virtual int LastStatusPage() const = 0;
    // The status pages whose Left and Right switch the unit (volts and
    // milliamperes, Celsius and Fahrenheit); -1 when the kind has none.
    virtual int AnalogScalePage() const = 0;
    virtual int TemperaturePage() const = 0;
    // Writes the status screen (or the active HMI screen) into the store and
    // sets the screen mode and the cursor cell.
    virtual void LcdShowStatusScreen(CPanelLcd& lcd) = 0;
    // An item page with live values shows them again (block pages).
    virtual void RedisplayItemPage(CPanelLcd&) {}
    // The item page drawn again from the program, a field being edited or
    // not (the panel session's end on a blank store).
    virtual void RedrawItemPage(CPanelLcd& lcd) { RedisplayItemPage(lcd); }

    // ---- the menu ----
    virtual int MenuLineCount() const = 0;
    virtual PanelMenuLine MenuLine(int line) const = 0;

    // ---- the edit door ----
    // Applies one change to the program: records one undo step and marks
    // the project modified. FALSE when refused. The machine's
    // ApplyParameter goes through here and, while monitoring, sends the
    // write below.
    virtual bool ApplyParameter(const PanelEdit& edit) = 0;
    // The request that writes the changed block to the controller; FALSE
    // when the change has none.
    virtual bool ParameterWriteFrame(const PanelEdit&, PanelFrame&) const { return false; }
    // Marks the project modified (a simulated value changed on the panel).
    virtual void MarkModified() = 0;
    // The panel session ended (CPanelMachine::EndSession): what the station
    // keeps of the session's edits goes, and what the panel changed becomes
    // the session's undo step where the kind keeps one for all of it.
    virtual void EndSession() {}

    // ---- HMI screens browsed on the status screen ----
    // SEL held on the status screen: the station starts browsing its HMI
    // screens; FALSE when it has none (or browses none).
    virtual bool BeginHmiBrowsing() { return false; }
    // SEL pressed while browsing: the next step of a field's edit (select
    // the first field, begin its edit, step its source).
    virtual void HmiFieldPress(CPanelLcd&) {}
    // OK on the edited field: the change it stands for; FALSE when none
    // (the station may mark the refused line on the LCD).
    virtual bool HmiFieldEdit(CPanelLcd&, PanelEdit&) { return false; }
    // ---- pages of the kind's own ----
    // The page the state stands on when the kind has pages of its own; -1
    // for the machine's shared pages.
    virtual int PageIdOf(const CPanelState&) const { return -1; }
    // The kind's page of an id (PanelPageId) other than the shared item
    // pages; an id the kind has no page for gives its status screen.
    virtual const CPanelPage& KindPage(int id) const = 0;
    // The I/O display settings hide status page `page` (the arrows pass it).
    virtual bool StatusPageHidden(int) const { return false; }
    // What an entered item shows is first read from the linked controller
    // (PanelRead); FALSE when the read failed and ends the key.
    virtual bool ReadFromController(int) { return true; }
    // Several changes of one block as one edit: one undo step, one write.
    // ---- block parameter pages ----
    // Several bytes of one block as one edit: one undo step, the project
    // marked modified once; all or nothing. The default applies them one by
    // one.
    virtual bool ApplyParameters(const std::vector<PanelEdit>& edits)
    {
        for (const PanelEdit& e : edits)
            if (!ApplyParameter(e))
                return false;
        return !edits.empty();
    }
    // ---- the menu item pages ----
    // Settings, registers and calibration the item pages read and commit;
    // null while the kind has no item pages.
    virtual class IPanelItems* Items() { return nullptr; }
    // The block table (PanelEdit::table) of a kind letter and prefix; -1
    // when the station has none.
    virtual int BlockTableOf(char /*prefix*/, char /*letter*/) const { return -1; }
    // The stored record of a block; null when there is none.
    virtual const unsigned char* BlockRecordOf(char /*prefix*/, char /*letter*/, int /*number*/) const
    {
        return nullptr;
    }
    // A block's parameter cell kept beside its record (a ladder counter's
    // interval): its three bytes; FALSE when the block keeps none.
    virtual bool BlockCellBeside(char /*prefix*/, char /*letter*/, int /*number*/, unsigned char* /*cell*/) const
    {
        return false;
    }
    // The parameter page of a block into cells 0-63 (the PARAMETER item).
    virtual void LcdShowParameterPage(CPanelLcd&, char /*prefix*/, char /*letter*/, int /*number*/) {}
    // The same page drawn from the stored records, live or not: an edit
    // begun on a live page starts from it.
    virtual void LcdShowStoredParameterPage(CPanelLcd& lcd, char prefix, char letter, int number)
    {
        LcdShowParameterPage(lcd, prefix, letter, number);
    }
    // The block editor's page of a block at the page base (the function
    // block item, or over the ladder display); a two-page kind shows its
    // first page.
    virtual void LcdShowBlockPage(CPanelLcd&, char /*prefix*/, char /*letter*/, int /*number*/) {}
    // The shown block page drawn again from the records, the same page of
    // a two-page kind; the cursor kept.
    virtual void LcdRedrawBlockPage(CPanelLcd&) {}
    // The shown block page as it would be in another mode (the mode's
    // fields and starting values), the record untouched.
    virtual void LcdShowBlockPageForMode(CPanelLcd&, char /*prefix*/, char /*letter*/, int /*number*/, int /*mode*/) {}
    // A block's mode changed as the instruction pages change it (the
    // fields the new mode has, their starting values): one undo step.
    virtual bool ApplyBlockMode(char /*prefix*/, char /*letter*/, int /*number*/, int /*mode*/) { return false; }
    // A block's record as a page edit holds it in another mode: the stored
    // record with the held edits applied, then the page's mode change (the
    // new mode's starting values); the program untouched. Empty for none.
    virtual std::vector<unsigned char> BlockRecordInMode(char /*prefix*/, char /*letter*/, int /*number*/, int /*mode*/,
                                                         const std::vector<PanelEdit>& /*held*/) const
    {
        return {};
    }
    // The data registers hold signed values.
    virtual bool SignedRegisters() const { return false; }
    // The station's number on its network (the I/O link's words follow it).
    virtual int StationNumber() const { return 0; }
    // ---- a block the view picked ----
    // The function block item's page of one block at the top of the LCD, as
    // a view opens it from its diagram: a ladder block by prefix, kind
    // letter and number, an FBD element by name (a two-page block on page
    // `page`). The cell the cursor starts on; -1 when the station has no
    // such block.
    virtual int OpenBlockPage(CPanelLcd&, char /*prefix*/, char /*letter*/, int /*number*/) { return -1; }
    virtual int OpenBlockPage(CPanelLcd&, const CString& /*name*/, int /*page*/ = 1) { return -1; }
    // ---- the FBD menu's settings pages ----
    // The settings an FBD station's menu pages show and commit; null for a
    // station kind without them.
    virtual IFbdPanelSettings* FbdSettings() { return nullptr; }
    // ---- the ladder editor ----
    // The station's ladder program for the panel's own editor; null for a
    // kind without one.
    virtual IPanelLadderProgram* LadderProgram() { return nullptr; }
    // The diagram as the FBD block editor sees it
    // (panel_fbd/FbdEditorDiagram.h); null for a kind without one.
    virtual class IFbdEditorDiagram* FbdEditorDiagram() { return nullptr; }
    // An arrow key while the station browses its HMI screens (the screens,
    // the picked field, the edited value).
    virtual void HmiArrowKey(CPanelLcd&, int /*key*/) {}
};

// What ReadFromController reads.
enum PanelRead : int {
    PANEL_READ_SETTINGS,    // module ID, system, extension and expansion settings
    PANEL_READ_CALIBRATION, // the analog channels' gain and offset
    PANEL_READ_NETWORK,     // addresses and the network role
};
