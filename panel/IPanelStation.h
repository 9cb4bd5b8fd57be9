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

    // ---- what runs ----
    virtual bool IsSimulating() const = 0;
    virtual bool IsMonitoring() const = 0;
    virtual bool IsLinked() const = 0;
    // The emulated or monitored relay is in RUN: the RUN menu and presets.
    virtual bool IsRunning() const = 0;
    bool IsLive() const { return IsSimulating() || IsMonitoring(); }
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

    // ---- the ladder editor ----
    // The station's ladder program for the panel's own editor; null for a
    // kind without one.
    virtual IPanelLadderProgram* LadderProgram() { return nullptr; }
};
