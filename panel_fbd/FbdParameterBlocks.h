// What the parameter item's block pages know of the diagram, as plain facts:
// a block found by name (the sheet its page shows, its settings with their
// ranges and the inputs that may supply them, the operands wired to its
// inputs, its live values), the sources a setting's input may take, and the
// edits that store a setting. The FBD station adapter answers it; the pages
// reach it through FbdParameterBlocksOf, never by casting the station.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/IPanelStation.h"
#include "platform/CString.h"

#include <string>
#include <vector>

class CPanelMachine;

// The parameter sheet a block's page shows: its kind, and for the timer,
// the counter and the clock switch the layout its mode gives.
enum FbdSheet : int {
    FBD_SHEET_NONE,           // no parameter page: the name alone
    FBD_SHEET_TIMER,          // one time
    FBD_SHEET_TIMER_TWO,      // the flashing mode's two times
    FBD_SHEET_TIMER_COIL,     // one time shown, none set
    FBD_SHEET_COUNTER,        // a preset count
    FBD_SHEET_COUNTER_COIL,   // a preset shown, none set
    FBD_SHEET_COUNTER_INTERVAL, // the interval's time and the two limits
    FBD_SHEET_COUNTER_OTHER,  // the interval layout, none set
    FBD_SHEET_CLOCK_WEEKLY,
    FBD_SHEET_CLOCK_SECONDS,  // the ON time to the second
    FBD_SHEET_CLOCK_DATES,
    FBD_SHEET_COMPARE,
    FBD_SHEET_REGISTER,
    FBD_SHEET_ADD_SUB,
    FBD_SHEET_MUL_DIV,
    FBD_SHEET_PID,
    FBD_SHEET_MUX,
    FBD_SHEET_RAMP,
    FBD_SHEET_MODBUS,
};

// One stored value of a block's settings (the `index`th of an array).
struct FbdSettingFact {
    std::string key;
    int index = 0;
    int intValue = 0;
    float realValue = 0;
    CString text;
    bool real = false;        // a real number: the panel's edit stores hundredths
    bool isText = false;      // stored as its text (a clock's year)
    double low = 1, high = 0; // the stated range; low > high: none
    int inputPin = 0;         // the input that may supply it in place of the constant; 0 none

    // The stored value as a number (a text read as one).
    double Number() const;
};

// What a running block shows besides its settings.
struct FbdLiveValues {
    float time1 = 0, time2 = 0; // a timer's elapsed times
    bool output = false;        // its output is on
    int count = 0;              // a counter's count
    float ax = 0, ay = 0, ref = 0; // a comparator's compared values
};

struct FbdBlockFacts {
    bool found = false;
    CString name;
    int sheet = FBD_SHEET_NONE;
    std::vector<FbdSettingFact> settings;
    // The operand code wired to input k + 1, " " for none.
    std::vector<CString> codes;
    FbdLiveValues live;
    bool running = false;    // simulating or monitoring: live values shown
    bool monitoring = false; // the relay's clock shown

    const FbdSettingFact* Setting(const char* key, int index = 0) const;
    // 0 (an empty text) for a setting the block does not have.
    int Int(const char* key, int index = 0) const;
    float Real(const char* key, int index = 0) const;
    CString Text(const char* key, int index = 0) const;
    int InputPin(const char* key, int index = 0) const;
    CString Code(int pin) const;
};

class IFbdParameterBlocks {
public:
    virtual ~IFbdParameterBlocks() = default;
    // The block of that name; `found` false when there is none.
    virtual FbdBlockFacts Block(const CString& name) const = 0;
    // The block's page drawn from the program into cells 0-63 (the page of
    // a two-page block), as the parameter item shows it.
    virtual void ShowBlockPage(CPanelLcd& lcd, const CString& name, int page) = 0;
    // The edit storing `value` into the block's setting (a real in
    // hundredths); the edit wiring its input `pin` to `source`.
    virtual PanelEdit SettingEdit(const CString& name, const char* key, int index, int value) const = 0;
    virtual PanelEdit SourceEdit(const CString& name, int pin, int source) const = 0;
    // The sources, as kind x 1000 + number: the one after `source` in SEL's
    // order (-1 the constant), the one four cells name (-1 none), the four
    // cells of one, and whether the diagram has it for the block.
    virtual int NextSource(const CString& name, int source) const = 0;
    virtual int SourceOfText(const std::string& text) const = 0;
    virtual CString SourceText(int source) const = 0;
    virtual bool SourceAvailable(const CString& name, int source) const = 0;
    // The block output a source is: 1 or 2; 0 for an operand.
    virtual int BlockOutputOf(int source) const = 0;
    // The function blocks other than this one, by number.
    virtual std::vector<CString> OtherBlocks(const CString& name) const = 0;
    // The constant a source choice falls back to, laid out for the block's
    // field on `line` (page '1' or '2'), its cells from the first.
    virtual std::string ConstantLayout(const CString& name, int line, char page, int width) const = 0;
    virtual bool SignedRegisters() const = 0;
};

// The pages' role of the machine's station; null for a station kind
// without them.
IFbdParameterBlocks* FbdParameterBlocksOf(const CPanelMachine& m);
