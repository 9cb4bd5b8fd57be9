// The simulation of an FBD program on the PC: one scan every 400 ms that
// evaluates every element from the values reaching its inputs, the clocks
// that run timers, counter gates and PWM phases between scans, and the
// delayed actions of the simulate-control rules. Model code: no window.
//
// How the FBD frame drives it:
//   CFBDSimulator sim(program);   // the program must outlive the simulator
//   sim.Start();                  // Simulator command: state reset, order built
//   sim.Advance(ms);              // from the frame's timer: runs every scan,
//                                 // clock step and rule action that falls due
//   sim.SetInput("I01", 1);       // an input clicked between scans
//   sim.Stop();                   // Simulator off (or Pause: just stop calling)
// Live values: each element's m_nValue (and m_nPrevValue), each input pin's
// m_nValue, WireValue(index) per wire, the status image m_StatusImage, the
// blocks' own fields (timer times, counts, results) and the run values
// below. The frame redraws after Advance returns when ScanCount() moved.
// Editing the diagram while simulating is not supported: stop first (Start
// rebuilds the lookup tables the scan uses in place of name searches).
// The single steps (RunScan, AdvanceTimers, AdvanceGates, AdvancePwmPhase,
// RunRuleAction) are public too, for a frame that keeps real timers. The
// pin-value queries and SimulateIOLinks serve monitoring as well: call
// Refresh once the diagram is loaded or changed, without starting a run.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <string>
#include <unordered_map>
#include <vector>

class CFBDProgram;

// What CFBDSimulator's pin-value query found (the other outcomes are the
// unconnected input and the input that delivers nothing).
enum : int { PIN_VALUE_FOUND = 2 };
class CItemBase;
class CItemPin;
class CWire;

// Run-time values of a simulated FBD station beyond its elements and status
// image.
struct CFBDRunValues {
    enum : int { SYSTEM_REGISTERS = 40, FIRST_SYSTEM_REGISTER = 201 };
    int m_SystemRegisters[SYSTEM_REGISTERS] = {}; // DR201-DR240
    int m_nShiftPosition = 1;   // the shift register's on output, 1 to its length
    float m_fPwmPhase[2] = {};  // seconds into the period of P01 and P02
    int m_nPtoPulsesOut = 0;    // pulses put out on Q01 since the pulse-train enable rose
    int m_bDrSigned = 0;        // data registers hold signed values
};

class CFBDSimulator {
public:
    explicit CFBDSimulator(CFBDProgram& program);
    CFBDSimulator(const CFBDSimulator&) = delete;
    CFBDSimulator& operator=(const CFBDSimulator&) = delete;

    // ---- life cycle -------------------------------------------------------
    // Builds the lookup tables and the evaluation order, clears the scan
    // flags and sets the first-scan flag; the program reads as simulating.
    void Start();
    // Builds the lookup tables alone (for the queries while monitoring).
    void Refresh();
    // Ends the run: every clock stops, pending rule actions are dropped, and
    // counters apply their start rule in the next run.
    void Stop();
    BOOL IsRunning() const { return m_bRunning; }
    // Moves simulated time on by `ms`: at each 400 ms step the timer clock
    // and the PWM phases advance, then a scan runs; counter gates advance
    // every 500 ms and rule actions fire when their delay ends.
    void Advance(int ms);
    int ScanCount() const { return m_nScans; }

    // ---- inputs between scans -------------------------------------------
    // An I, X or Z input (or any element) takes a value; an input's change
    // then shows as an edge in the next scan.
    BOOL SetInput(const CString& name, int value);

    // ---- single steps -----------------------------------------------------
    void RunScan();            // timer 1: one scan with the rules after it
    void AdvanceTimers();      // timer 2: 4 ticks to every running timer
    void AdvanceGates();       // timer 5: 0.5 s to every gate of counter mode 7
    void AdvancePwmPhase(int k); // timer 16 (k 1) or 17 (k 2): 0.4 s of phase
    void RunRuleAction(int n);   // timer 1000 + n: rule n's delayed action

    // ---- evaluation -------------------------------------------------------
    // The value of the named element, evaluated (with what feeds it) once per
    // scan; 0 for a name no element bears. A loop that the connection check
    // let through reads the value the element had when the loop began.
    float GetOperandValue(const CString& name);
    // The value an input fed from `name` receives: outputs and markers as
    // stored, every other element evaluated.
    float GetSourceValue(const CString& name);
    static float TicksToTimerUnit(int ticks, int unit);

    // ---- pin values -------------------------------------------------------
    // The value input `pin` of `element` receives, in hundredths for analog
    // quantities, clamped for a field of `digits` (4 or 6) digits. FALSE only
    // for an existing unconnected input (not of P01 or P02); `value` is
    // written only when a value was found.
    BOOL GetPinBoolValue(const CString& element, int pin, int digits, int& value) const;
    // The same value, or -1 when none was found.
    int GetPinAnalogValue(const CString& element, int pin, int digits) const;
    BOOL IsPinConnected(const CString& element, int pin) const;
    // Data register `number` (1-240): its block's value, else for numbers
    // above 200 the system register, else 0.
    int GetDRValue(int number) const;
    void SimulateShiftRegister();
    void SimulateIOLinks();
    // The presets a monitored block takes from its connected parameter pins,
    // as a scan takes them; the analog outputs and PWM blocks, whose refresh
    // writes live outputs, take nothing here (CFBDSimulator_Monitor.cpp).
    void RefreshMonitoredPresets(CItemBase& e);

    // ---- live values ------------------------------------------------------
    // The value the wire at `index` carries after the last scan (0 outside
    // the list).
    int WireValue(int index) const;
    // Rule timers pending: rule n's action is due after `RuleDueIn(n)` ms,
    // -1 when not armed.
    int RuleDueIn(int n) const;

    CFBDRunValues m_run;

private:
    struct Plan;
    struct Timer {
        int id;
        int period; // 0 one-shot
        int due;
    };

    // Lookups built by Start.
    int ElementIndex(const CString& name) const;
    CItemBase* Element(const CString& name) const;
    // The program's lists are deques; a scan reaches their entries
    // thousands of times, so it keeps plain pointers to them.
    CItemBase& ElementAt(int index) const { return *m_elements[size_t(index)]; }
    CItemPin& PinAt(int k) const { return *m_pins[size_t(k)]; }
    CWire& WireAt(int w) const { return *m_wires[size_t(w)]; }
    int InputPinIndex(int element, int number) const
    {
        if (element < 0 || element >= int(m_inputCount.size()) || number < 0 ||
            number >= m_inputCount[size_t(element)])
            return -1;
        return m_inputFlat[size_t(m_inputFirst[size_t(element)] + number)];
    }
    CItemPin* InputPin(int element, int number) const;
    // What the scan needs of an input pin, kept apart from the pin list so
    // that a scan reads a compact array: the element its source names (-1
    // none), the source pin's id, whether it is marked connected and
    // whether it names a source at all.
    struct PinLink {
        int source;
        int peerId;
        int connected;
        int named;
    };
    const PinLink& Link(int pin) const { return m_links[size_t(pin)]; }
    int SourceOfPin(int pin) const { return m_links[size_t(pin)].source; }
    void BuildLookups();
    void BuildWireSources();
    const std::vector<int>& OfType(int type) const;
    void BuildOrder();

    // The scan's steps (CFBDSimulator_Scan.cpp).
    void ListPrimedPins();
    std::vector<int> TakePrimedPins();
    void PrimeEdges(const std::vector<int>& pins);
    void PrepareScan();
    void PrepareElement(int index);
    void ListPreparedEachScan();
    void KeepPinValues();
    void EvaluateOrder();
    void GiveWiresValues();
    void CopyToStatusImage();
    void ArmRules(const int* before);
    void PrepareSimElement(int index);
    void RefreshParameters(CItemBase& e);
    using Refresher = void (CFBDSimulator::*)(CItemBase& e);
    static Refresher RefresherOf(int type);
    // The scan's refresh, by the element's entry in the plan: none for a
    // block that only takes values from pins when none of its pins is fed
    // from a kind that hands one.
    void RefreshParametersAt(int index)
    {
        if (const Refresher refresh = m_refreshers[size_t(index)])
            (this->*refresh)(ElementAt(index));
    }
    void ListParameterTakers();
    int Evaluate(int index)
    {
        const Evaluator evaluate = m_evaluators[size_t(index)];
        return evaluate ? (this->*evaluate)(index) : 0;
    }
    using Evaluator = int (CFBDSimulator::*)(int index);
    static Evaluator EvaluatorOf(int type);
    // The digital rules, one per family of kinds.
    int EvaluateSource(int index);
    int EvaluateHigh(int index);
    int EvaluateLow(int index);
    int EvaluateCoil(int index);
    int EvaluateAndFamily(int index);
    int EvaluateOrFamily(int index);
    int EvaluateXor(int index);
    int EvaluateLatch(int index);
    int EvaluateNot(int index);
    int EvaluateEdge(int index);
    int EvaluateBooleanTable(int index);
    int EvaluateShift(int index);
    int EvaluateSplit(int index);
    int EvaluateModbus(int index);
    int EvaluateRisingLink(int index);

    // Input reads of the rules: value recorded on the pin, previous value.
    // (The hot ones are defined in CFBDSimulator_Inline.h.)
    inline int In(int element, int number, int unconnected, BOOL record = FALSE);
    void Record(int pin, int value);
    inline int Prev(int element, int number, int unconnected) const;
    BOOL Connected(int element, int number) const
    {
        const int k = InputPinIndex(element, number);
        return k >= 0 && Link(k).connected;
    }

    // Block rules (CFBDSimulator_Timers.cpp, _Analog.cpp, _Clock.cpp).
    int EvaluateTimer(int index);
    int EvaluateCounter(int index);
    int EvaluateCompare(int index);
    int EvaluateArith(int index);
    int EvaluateRegister(int index);
    int EvaluateMux(int index);
    int EvaluatePid(int index);
    int EvaluateRamp(int index);
    int EvaluateFilter(int index);
    int EvaluateClock(int index);
    int EvaluatePwm(int index);
    int EvaluatePulseWidth(int index, int k);
    int EvaluatePulseTrain(int index);
    void RefreshTimer(CItemBase& e);
    void RefreshCounter(CItemBase& e);
    void RefreshCompare(CItemBase& e);
    void RefreshArith(CItemBase& e);
    void RefreshRegister(CItemBase& e);
    void RefreshMux(CItemBase& e);
    void RefreshPid(CItemBase& e);
    void RefreshRamp(CItemBase& e);
    void RefreshFilter(CItemBase& e);
    void RefreshOutputs(CItemBase& e);
    void RefreshPwm(CItemBase& e);
    // Reads a parameter pin: when it has a source, its value limited to
    // [low, high] goes to `field`.
    template <class T>
    void TakePin(const CItemBase& e, int pin, int digits, int low, int high, T& field, double scale = 1);
    int m_nPreparing = -1; // the element whose parameters are being refreshed

    // Evaluation by element index (CFBDSimulator_Eval.cpp). An element
    // already evaluated in this scan answers at once.
    float OperandValueAt(int index)
    {
        return index >= 0 && m_done[size_t(index)] ? float(m_value[size_t(index)]) : EvaluateAt(index);
    }
    float EvaluateAt(int index);
    // Outputs and markers are read as stored, the others evaluated.
    inline float SourceValueAt(int index);

    // Pin value helpers (CFBDSimulator_PinValues.cpp), by element index.
    // PinValueOf tells whether the input is unconnected, gives no value, or
    // gives `value`, reading a PWM block's stages as the name queries do;
    // PinValueAt reads the pin alone.
    int PinValueOf(int element, int pin, int digits, int& value) const;
    int PinValueAt(int element, int pin, int digits, int& value) const;
    BOOL PinConnectedAt(int element, int pin) const;
    BOOL PinBoolValueAt(int element, int pin, int digits, int& value) const;
    int AnalogValueAt(int element, int pin, int digits) const;
    // P01 and P02 answer their stage operands on every input.
    static BOOL IsPwmName(const CString& name);
    // The element whose parameters are being refreshed.
    int PreparingIndex(const CItemBase& e) const
    {
        return m_nPreparing >= 0 && m_elements[size_t(m_nPreparing)] == &e ? m_nPreparing : PreparingByName(e);
    }
    int PreparingByName(const CItemBase& e) const;
    BOOL ValueOfSource(const CItemBase& source, int peerId, int digits, BOOL split, int splitOutput,
                       int& value) const;
    // The value a source hands its wires, one reader per family of kinds.
    struct SourceQuery {
        const CItemBase& source;
        int peerId;    // the pin the wire reaches, for blocks with two outputs
        int digits;    // the width of the field that shows the value
        BOOL split;    // read through a split point
        int splitOutput;
    };
    using SourceReader = BOOL (CFBDSimulator::*)(const SourceQuery& query, int& value) const;
    static SourceReader ReaderOf(int type);
    BOOL ValueOfAnalogInput(const SourceQuery& query, int& value) const;
    BOOL ValueOfScaledInput(const SourceQuery& query, int& value) const;
    BOOL ValueOfTimer(const SourceQuery& query, int& value) const;
    BOOL ValueOfCounter(const SourceQuery& query, int& value) const;
    BOOL ValueOfSplit(const SourceQuery& query, int& value) const;
    template <class Block>
    BOOL ValueOfCurrent(const SourceQuery& query, int& value) const;
    BOOL ValueOfAnalogOutput(const SourceQuery& query, int& value) const;
    BOOL ValueOfPid(const SourceQuery& query, int& value) const;
    BOOL ValueOfFilter(const SourceQuery& query, int& value) const;
    BOOL ValueOfNetworkOutput(const SourceQuery& query, int& value) const;
    BOOL PwmOperand(const CString& element, int pin, int& value) const;
    int PwmSourceValue(int kind, int v, BOOL& found) const;
    // The element of that name (with `every`, each of that name) takes the
    // value, keeping its previous one; `imposed` keeps it through the scan.
    void WriteValue(const CString& name, int value, BOOL imposed, BOOL every);

    // Clocks.
    void SetTimer(int id, int period, int delay);
    void KillTimer(int id);
    void FireTimer(int id);

    CFBDProgram& m_p;
    BOOL m_bRunning = FALSE;
    int m_nScans = 0;
    int m_nNow = 0; // ms since Start
    std::vector<Timer> m_timers;
    std::unordered_map<std::string, int> m_nameIndex;
    std::vector<CItemBase*> m_elements;
    std::vector<CItemPin*> m_pins;
    std::vector<CWire*> m_wires;
    std::vector<int> m_inputFirst;               // per element: its first entry in m_inputFlat
    std::vector<int> m_inputCount;               // per element: input numbers 0..count-1 there
    std::vector<int> m_inputFlat;                // pin index by element and number (-1 none)
    std::vector<int> m_firstInput;               // per element: its lowest input number, or -1
    std::vector<int> m_nextSameName;             // per element: next one of its name, or -1
    std::unordered_map<int, int> m_pinById;
    std::vector<PinLink> m_links;                // per pin
    std::vector<int> m_imageNumber;              // per element: hexadecimal number of its name's end
    std::vector<char> m_pwmNamed;                // per element: named P01 or P02
    std::vector<int> m_wireSource;               // per wire: element whose value it carries, or -1
    std::vector<int> m_ofType[64];               // element indices by type code, in list order
    std::vector<int> m_types;                    // per element: its type code
    std::vector<char> m_evaluatedEveryScan;      // per element: a root or a wire's source
    std::vector<SourceReader> m_readers;         // per element: how it hands values to parameter pins
    std::vector<Refresher> m_refreshers;         // per element: its parameter refresh in a scan, or none
    std::vector<Evaluator> m_evaluators;         // per element: the rule of its kind, or none
    std::vector<char> m_stored;                  // per element: an output or marker, read as stored
    std::vector<char> m_linkWritten;             // per element: an I/O link wrote it this scan
    // The scan's results beside the elements: evaluated in this scan, and
    // the value stored then.
    std::vector<char> m_done;
    std::vector<int> m_value;
    std::vector<int> m_order;                    // evaluation roots, element indices
    std::vector<char> m_inProgress;              // per element: evaluation under way
    std::vector<char> m_forced;                  // per element: changed between scans
    std::vector<int> m_wireValues;
    // Input pins whose value a rule recorded since the last scan began: the
    // only ones whose previous value can differ from their value (every
    // pin's, in the first scan).
    std::vector<int> m_recorded;
    BOOL m_bAllPins = TRUE;
    std::vector<int> m_primed; // edge input pins the first scan primes on
    // The scan plan Start builds: the elements PrepareScan visits.
    std::vector<int> m_prepareEach;
    BOOL m_bPlanned = FALSE;
};
