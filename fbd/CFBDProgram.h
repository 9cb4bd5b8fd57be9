// The program object of an FBD station: the diagram (elements, pins, wires,
// comment boxes, pages, zoom), the settings its station body carries beyond
// the program base, the undo history of full snapshots, the capacity
// counters, the element factory with its default names, and the value
// tables the element drawings read.
#pragma once

#include "fbd/CCommentBoxList.h"
#include "fbd/CItemList.h"
#include "fbd/CItemPin.h"
#include "fbd/CWireList.h"
#include "link/CProgramBase.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CArchive;
class CFile;

// A program holds at most this many function blocks.
enum : int { FBD_BLOCK_CAPACITY = 500 };
// The user glyphs an FBD station keeps: its file and a Read hold 40.
enum : int { FBD_USER_GLYPHS = 40 };

// Load results: the body was read whole; or it was refused (a count, type
// code, index or length out of range, or data cut short) and nothing of it
// may be used.
enum : int { FBD_LOAD_FAILED = 0, FBD_LOAD_OK = 1 };

// What the placing door did: placed the element; placed nothing, the kind
// being none an element tool places; or refused it (no room, no free
// number, the dialog cancelled), leaving everything as it was.
enum : int { FBD_PLACE_DONE = 0, FBD_PLACE_NO_KIND = 1, FBD_PLACE_REFUSED = 2 };

// The positions in the program's lists of what a deletion takes.
struct FbdSelection {
    std::deque<int> items;
    std::deque<int> comments;
    std::deque<int> wires;
    void Clear();
};

class CFBDProgram;

// What a paste puts into a program, all or nothing (FBD_PASTE_* of the
// clipboard): it checks the station's free numbers and the program limits
// first, then adds its objects and names their indices in `pasted`. It
// records no undo step; CFBDProgram::Paste, the door, does.
class CFbdPasteSource {
public:
    virtual ~CFbdPasteSource() = default;
    virtual int PasteInto(CFBDProgram& program, CPoint shift, bool mergeGlyphs, FbdSelection& pasted) = 0;
};

// One undo step: the whole diagram as it was after an edit. The element
// list owns clones of the elements.
struct CFBDSnapshot {
    CFBDSnapshot() = default;
    ~CFBDSnapshot() { elements.DeleteAll(); }
    CFBDSnapshot(const CFBDSnapshot&) = delete;
    CFBDSnapshot& operator=(const CFBDSnapshot&) = delete;

    CCommentBoxList comments;
    CWireList wires;
    CItemList elements;
    CItemPinList pins;
    int pagesDown = 1;
    int pagesAcross = 1;
};

class CFBDProgram : public CProgramBase {
public:
    CFBDProgram();
    ~CFBDProgram() override;

    // ---- station body (CFBDProgram_File.cpp, CFBDProgram_Elements.cpp) --
    // One FBD station body at the file's position; the file is left right
    // behind it. Load returns FBD_LOAD_OK or FBD_LOAD_FAILED; after a
    // failure the program holds no usable diagram and is to be discarded.
    // A loaded diagram is the only snapshot of the undo history.
    int Load(CFile* file);
    // 1 when the whole body was written, 0 on a write error.
    int Save(CFile* file);
    void Serialize(CArchive& ar);
    // The header text the writer chooses: "<word> Ver:3.73", or "Ver:3.6"
    // for the older series.
    CString HeaderForStore() const;
    // The number after the header's ':' as a 32-bit float (0 for none).
    static float VersionOf(const CString& header);

    // Appends to m_ModelFitList (the caller empties it) every model index
    // whose capacities hold the program; TRUE when the program also stays
    // within the smaller series' limits (CFBDProgram_Fit.cpp).
    BOOL FitsModel();
    std::deque<int> m_ModelFitList;
    // The model tables of a newly chosen model or series, keeping the block
    // numbers in use that the new model still offers.
    void LoadModelTablesKeepingNumbers();
    // Empties the used-number tables and marks every number and operand
    // name the elements hold, so the next placement takes a free one.
    void RecountOperandUsage();

    // ---- monitor cycle (FbdMonitorPlan.cpp, CFBDProgram_Monitor.cpp) ----
    // The read of the controller's states and block values, planned here
    // and applied here on the GUI thread after the worker's exchanges.
    std::unique_ptr<CMonitorCycle> PlanMonitorCycle() override;
    enum : int { MONITOR_AREA_BYTES = 200, MONITOR_TABLE = 30 };
    // The last reply of each operand area read, by its letter ('A' at 0),
    // with the reply's length (0: never read).
    BYTE m_MonitorAreas[26][MONITOR_AREA_BYTES] = {};
    int m_MonitorAreaLength[26] = {};
    // The state of operand n (from 1) of an area: its reply character minus
    // '0'; 0 for a number outside the reply's data.
    int MonitorAreaState(char letter, int n) const;
    // PID and ramp outputs read by the monitor, by block number (1-30).
    int m_nPiValue[MONITOR_TABLE + 1] = {};
    int m_nArValue[MONITOR_TABLE + 1] = {};
    // Wires and their target pins take the values of the elements feeding
    // them, as the diagram shows them while monitoring.
    void ShowMonitoredWires();
    // The display flags of every element and wire: simulated, monitored.
    void ShowLiveValues(int simulating, int monitoring);

    // ---- undo history and capacity (CFBDProgram_Undo.cpp) ------------
    // Records the present diagram as the newest snapshot, dropping the redo
    // tail.
    void PushUndo();
    // Keeps the present diagram as the only snapshot.
    void ResetUndoHistory();
    BOOL CanUndo() const;
    BOOL CanRedo() const;
    // Steps back or forward and rebuilds the diagram from that snapshot;
    // FALSE when there is no step to take.
    BOOL Undo();
    BOOL Redo();
    int CountFunctionBlocks() const;
    // Program memory, in words, that the elements need in the controller.
    int CalcProgramSize() const;
    // "%d" of the blocks still free, as the capacity pane shows it.
    CString CapacityText() const;
    // Told the capacity text after every recorded step; set by the window
    // that shows the capacity pane, which must outlive the call or clear it.
    std::function<void(const CString&)> m_onCapacityText;

    // ---- the edits a user makes, one door each (CFBDProgram_Place.cpp,
    // CFBDProgram_Delete.cpp, CFBDProgram_Doors.cpp, CFBDProgram_Move.cpp,
    // CFBDProgram_Mode.cpp) --
    // The view's tools and the test fixtures edit through these: each
    // checks, applies and ends in CommitEdit.
    // One undo step (the capacity recounted) and the modified mark. While
    // the panel is shown its edits join the panel session's one step
    // (m_bPanelEdited), which EndPanelEdits records.
    void CommitEdit();
    // The panel session's edits, if any, recorded as one undo step.
    void EndPanelEdits();
    // Told by CommitEdit; set by the window that shows the station, which
    // clears it before it goes.
    std::function<void()> m_onModified;
    // Told after every change that may move the diagram's extent: a
    // committed edit, undo or redo, a new body (load, upload). The window
    // that shows the station sizes its scrolling here, never in its paint.
    std::function<void()> m_onBodyChanged;
    void TellBodyChanged() const;
    // Asks for an element's parameters in its dialog: IDOK when they were
    // written, IDCANCEL, or -1 when no dialog serves the kind. `placing`
    // while the element is being placed; `hmiNamesChanged` set when the
    // HMI screens may name what the element no longer has.
    using ParameterAsk = std::function<int(CItemBase& element, BOOL placing, BOOL& hmiNamesChanged)>;
    // An element of the kind at the point (diagram units): its number, its
    // dialog (through `ask`, which may be empty), its pins (FBD_PLACE_*).
    int PlaceElement(int type, CPoint at, const ParameterAsk& ask, CItemBase** placed = nullptr);
    // Joins the pins at the two pin-list positions through CheckConnection.
    void WirePins(int a, int b);
    // The element's dialog; TRUE when it changed the element.
    BOOL EditParameters(int index, const ParameterAsk& ask);
    // Gives the element the mode (the field its kind describes as "mode")
    // and reworks its pins and the wires at them for it, even when the mode
    // stays; FALSE, nothing changed, when the kind keeps no mode or its
    // description refuses the value. No undo step: a block dialog's edit
    // ends in EditParameters' one step (CFBDProgram_Mode.cpp).
    BOOL ApplyMode(CItemBase& element, int mode);
    // A mode change on its own: ApplyMode, then the HMI screens forget what
    // the block no longer has, one undo step and the modified mark.
    BOOL ChangeMode(int index, int mode);
    // The source's objects moved by `shift`, all or nothing; one undo step
    // and the modified mark when they went in. Answers the source's result.
    int Paste(CFbdPasteSource& source, CPoint shift, bool mergeGlyphs, FbdSelection& pasted);
    void AddComment(const CCommentBox& box);
    // FALSE, nothing recorded, when the text is the one the box has.
    BOOL SetCommentText(int index, const CString& text);
    // Deletes what the selection holds with the split points' partners;
    // EraseSelection does it without the undo step, for an edit that goes on.
    // The selection is emptied.
    void DeleteSelection(FbdSelection& selection);
    void EraseSelection(FbdSelection& selection);
    // Moves the pins of an element whose position was just shifted by
    // (dx, dy) and re-routes the wires at them; a group move leaves the
    // wires between two selected elements to the caller. No undo step: a
    // drag ends in CommitEdit.
    void MoveElement(int dx, int dy, int index, BOOL bGroup);
    // The elements at `items` shifted by `shift` with their pins, as a group:
    // the selected wires between two of them keep their shape and move
    // along, every other wire at them is re-routed. No undo step: a
    // drag shifts at each step and ends in CommitEdit (CFBDProgram_Move.cpp).
    void ShiftElements(const std::deque<int>& items, CPoint shift);
    // A move on its own: ShiftElements, one undo step and the modified mark;
    // FALSE, nothing changed, for no shift or an index outside the list.
    BOOL MoveElements(const std::deque<int>& items, CPoint shift);
    // Moves one end of wire w (end 1 target, 0 source) to the pin at
    // pinIndex; FALSE, nothing changed, when the check refuses. Neither this
    // nor the two below records an undo step (CFBDProgram_Split.cpp).
    BOOL ReattachWireEnd(int w, int end, int pinIndex, BOOL force);
    // Joins the pin at index a (source) to the pin at index b, unchecked.
    void ConnectPins(int a, int b);
    // Cuts the wire into two pieces that end and start at a new pair of
    // split points.
    void SplitWire(int w);
    // Every HMI/Text block's screen (or that of H<number>) forgets the
    // blocks and operands no longer there (FbdHmiReferences.cpp).
    void PurgeHmiReferences(int number);
    void PurgeAllHmiReferences();
    BOOL HasElement(const CString& name, int type) const;
    // An input pin of the element fed by an operand chosen on the panel:
    // the pin's old wire goes, an analog source (Ai, V, AT, AQ by number)
    // the diagram lacks is placed left of the element, and the source's
    // output is joined to the pin by a routed wire through the connection
    // check. `block` a function block's number ("B%.3d"), `second` its
    // second output. One undo step and the modified mark; FALSE, nothing
    // changed, when the pin, the source or the join is refused
    // (CFBDProgram_PanelWire.cpp).
    BOOL WireInputToOperand(int index, int pin, int sourceType, int number, BOOL second = FALSE);
    // Whether WireInputToOperand has that source to wire: an analog operand
    // the diagram holds or the station names, a block (not the target)
    // with that output.
    BOOL IsPanelSourceAvailable(const CItemBase& target, int sourceType, int number, BOOL second = FALSE) const;
    // The pin's wire removed and its source label cleared: a constant
    // takes the place of the source. No undo step.
    void UnwireInput(const CItemBase& item, int pin);
    // The high-speed counter channels the counters of the program use.
    int CountHsCounterChannels() const;

    // ---- element factory and default names (CFBDProgram_Factory.cpp) --
    // A new element of the type with its defaults (the caller owns it), or
    // null for a type the factory does not make.
    static CItemBase* CreateElement(int type);
    static CString GetTypePrefix(int type);
    // The first of prefix + 001, 002 ... that no element bears.
    CString MakeUniqueName(const CString& prefix) const;
    // The last element of that name, or a new element (not yet in the list)
    // named by `name` or the next free default name, its pins staged.
    CItemBase* GetOrCreateElement(int type, const CString& name);
    int GetTypeByName(const CString& name) const;
    BOOL ElementExists(const CString& name) const;
    void BuildPanelPinList(const CItemBase* item);

    // ---- connections (CFBDProgram_Connect.cpp, CFBDProgram_Route.cpp) ---
    // Joins two pins: with force 0 through CheckConnection and from output
    // to input, with force 1 unchecked and `a` the source. A new wire is
    // routed. The records of m_PinList with the pins' ids are updated.
    void Connect(const CItemPin& a, const CItemPin& b, int force);
    // 1 when the pins may be joined (a new wire: reattach 0; the source end
    // of a wire moving to `a`: 1, 0; its target end moving to `b`: 1, 1).
    // Sets m_bLoopRefused when only a loop stands in the way.
    int CheckConnection(const CItemPin& a, const CItemPin& b, int reattach, int moveTarget);
    // 1 when joining the pair would close a loop through `targetName`.
    int FindCircularPath(const CItemPin& a, const CItemPin& b, const CString& targetName) const;
    // The analog and digital class check of two pins of elements A and B.
    int CheckPinCompatibility(const CItemPin& a, const CItemPin& b, const CItemBase& A,
                              const CItemBase& B, int reattach, int moveTarget) const;
    static BOOL IsAnalogPin(const CItemPin& pin, const CItemBase& item);
    static BOOL IsFreeAnalogPin(const CItemPin& pin, const CItemBase& item);
    // Gives a wire without route points its four points.
    void RouteWire(int index);
    // The last element of that name, or null.
    const CItemBase* LastElementNamed(const CString& name) const;

    // ---- pin, wire and split-point maintenance (CFBDProgram_Maintain.cpp) --
    // Removes one wire at the element's pin (number, direction), the split
    // pair at its far end, then repairs the wires.
    void DisconnectPin(const CItemBase& item, int number, int direction);
    // When the name is a split point's: it and its partner go, with the
    // partner's wire and the pins of both.
    void RemoveSplitPoint(const CString& name);
    // Drops wires the pins do not agree with, re-creates those the input
    // pins' labels name.
    void RepairWires();
    // 1 when that output of the element drives a wire (a further output fed
    // back into its own block does not count).
    int IsOutputUsed(const CString& element, int number) const;
    // Carries a new element name into its pins, wires, input labels and the
    // symbols of split points that stand for it.
    void RenameElement(const CString& oldName, const CString& newName);
    // Live values carried onto split points while monitoring.
    void UpdateSplitPoints();
    // The first pin of the element with that number and direction, or -1.
    int FindPin(const CString& element, int number, int direction) const;

    // ---- services after a block dialog (CFBDProgram_Edit.cpp) ---------
    // Adds a pin (id after the largest) or removes the first matching one,
    // leaving its wires to the caller, then lays the pins out again.
    void AddOrRemovePin(const CItemBase& item, int number, BOOL add, int direction);
    // The element's first input numbered oldNumber takes newNumber.
    void RenumberPin(const CItemBase& item, int oldNumber, int newNumber);
    // 1 when the element's input carries a source label (wire or not).
    int IsInputPinConnected(const CString& name, int number) const;
    // The pin-list positions of both ends of the first wire at the pin;
    // nothing is written when the pin has no wire (callers preset -1).
    void FindWireEndPins(const CItemBase& item, int number, int direction, int& source,
                         int& target) const;
    // Takes every wire off the pin and joins the same ends again, so they
    // are routed from where the pin is now.
    void ReconnectPinWires(const CItemBase& item, int number, int direction);
    // Cuts the wire into the element's input 1 and the split pair feeding it.
    void DisconnectFirstInput(const CString& name);
    // While simulated, a counter of that name in mode 0 or 2 counts no
    // further than its preset.
    void ClampSimValueToPreset(const CString& name);

    // ---- program image needs (CFBDProgram_Check.cpp) --------------------
    // 1 when the diagram may be written: every input and block drives
    // something, every output-like element is driven, and a high-speed
    // counter's count input is wired; 0 otherwise (string 62133 says why).
    int CheckComplete() const;
    BOOL DrivesSomething(const CItemBase& item) const;
    // The image's code of the source wired to the block's input: " A01",
    // "AT02", " C03", "DR01", a block name ("b" for a timer's second
    // output), or " " when the input is unwired or fed by a bit operand.
    CString GetOperandCode(const CItemBase& block, int number) const;
    // After the block records of an upload (fbd/image/FbdUpload.cpp): the
    // operand elements the inputs name, each booked in the model's table
    // as placing it would, and each input's peer output. A high-speed input
    // the model has none left of is not created: m_bHsUnavailable says so.
    void AddUploadedSources();
    int UploadedOutputNumber(const CItemPin& input, const CString& name) const;
    BOOL m_bHsUnavailable = FALSE;
    // The operand number of an element name: the decimal digits after 'B'
    // (B012 is 12), else the last two characters in hexadecimal (Q0A is 10,
    // HS-I02 is 2); 0 without digits.
    static int GetElementNumber(const CString& name);
    // Marks the number of an operand the upload creates used; FALSE when
    // its kind has that number taken or none free.
    BOOL BookUploadedSource(const CString& name);
    // The element feeding an input: through a split point, the name its
    // symbol records (maybe with "/pin"); otherwise the label itself.
    CString SourceNameOf(const CItemPin& input) const;

    // ---- pin placement and automatic arrangement (CFBDProgram_Arrange.cpp) --
    // Every pin of the element to its place by the element's position,
    // kind and mode.
    void PlacePins(const CItemBase& item);
    // Lays the program out by its signal flow, rebuilds page counts and
    // wires; 1 when it fits 8 pages each way, else 0 with m_nArrangeError
    // naming the message to show.
    int AutoArrange();
    // The arrangement of an upload: 0 with m_nArrangeError when the diagram
    // overflows the pages; the wires are kept either way.
    int ArrangeUpload();
    UINT m_nArrangeError = 0;
    int m_nArrangeNextRow = 0;

    // ---- small services ------------------------------------------------
    static int HexCharToInt(char c);
    static int HexStringToInt(const CString& text);
    // The number at the end of an operand name as the value tables index it:
    // the last `digits` characters, hexadecimal or decimal; -1 when it lies
    // outside 1..last.
    static int ValueIndexOf(const CString& name, int digits, bool hex, int last);
    // Two-digit block names (B12) become three-digit ones (B012) everywhere.
    void WidenBlockNames();
    static CString WidenBlockName(const CString& name);

    // Undo is possible while the position is above 0, redo while it is
    // below the count (the index of the last snapshot).
    int m_nUndoPosition;
    int m_nUndoCount;
    // The I/O display selection exchanged with the I/O display dialog.
    int m_nIODisplay;
    // 1 when the last refused CheckConnection was refused for a loop alone.
    int m_bLoopRefused = 0;
    // While set (automatic arrangement), DisconnectPin keeps the two pins of
    // the wire it removes.
    int m_bCutWirePending = 0;
    CItemPin m_cutWireSource;
    CItemPin m_cutWireTarget;

    // ---- diagram -------------------------------------------------------
    // The program owns its elements: the destructor deletes them.
    CItemList m_ItemList;
    CItemPinList m_PinList;
    CWireList m_WireList;
    CCommentBoxList m_CommentList;
    float m_fZoom;       // 0.8 in a new program
    int m_nPagesDown;    // pages stacked vertically, 1 to 8
    int m_nPagesAcross;  // pages side by side, 1 to 8
    BYTE m_bLiveDisplay; // set while the station is simulated or monitored

    // ---- value tables, indexed by the element number (entry 0 unused) ----
    enum : int { ANALOG_CHANNELS = 8, NET_ANALOG_OUTPUTS = 15, HS_INPUTS = 2 };
    float m_fAiValue[ANALOG_CHANNELS + 1];         // analog inputs, volts
    int m_nHsSetValue[HS_INPUTS + 1];              // high-speed input set values (Hz)
    int m_nAtValue[ANALOG_CHANNELS + 1];           // temperatures, tenths of a degree
    int m_nAqValue[ANALOG_CHANNELS + 1];           // analog outputs, hundredths
    int m_nNaqValue[NET_ANALOG_OUTPUTS + 1];       // network analog outputs, hundredths
    int m_nAnalogGain[ANALOG_CHANNELS + 1];        // 10 in a new program
    int m_nAnalogOffset[ANALOG_CHANNELS + 1];
    int m_nAnalogSetFlag[ANALOG_CHANNELS + 1];
    float m_fVValue[ANALOG_CHANNELS + 1];          // value inputs
    // Registers D0-E3, the presets the program image carries. D0-D3 are the
    // analog output modes, kept in m_nAqMode: read and write them through
    // ImageRegister and SetImageRegister.
    enum : int { AQ_REGISTERS = 20 };
    int m_nAqRegisters[AQ_REGISTERS] = {};
    int ImageRegister(int index) const;
    // A high-speed input's value, as its dialog, the high-speed input tool
    // and the simulation's value popup set it: the block's set value, which
    // the scan reads, and the table entry of its number (the name's last
    // digit, 1 or 2), which the mode-9 counters read.
    void SetHsInputValue(CItemBase& block, int hz);
    void SetImageRegister(int index, int value);
    // Monitoring ends: every live value it showed goes (CFBDProgram_Monitor.cpp).
    void ClearLiveValues();

    // ---- analog output channels AQ01 to AQ04: channel c at index c - 1 ----
    enum : int { AQ_CHANNELS = 4 };
    int m_nAqMode[AQ_CHANNELS];    // 0/2 voltage, 1/3 current; 0/1 reset, 2/3 hold at stop
    int m_nAqPreset[AQ_CHANNELS];  // 12-bit preset, 0 to 4095

    // ---- settings the station body carries beyond the base -------------
    enum : int { PRINT_TITLES = 6, MISC_WORDS = 40, PRINT_TITLE_BYTES = 1000 };
    CString m_strVersionText;           // header of the body last read or written
    CString m_strPrintTitle[PRINT_TITLES];
    int m_MiscWords[MISC_WORDS];
    int m_nCounterRetentive;            // counters of modes 2, 3 and 5 keep their count
    // Module system settings, named by their place on the panel's pages.
    int m_nSysSetting1B, m_nSysSetting1C, m_nSysSetting1D;
    int m_nSysSetting2A, m_nSysSetting2B, m_nSysSetting2D;
    int m_nSysSetting3A, m_nSysSetting3B, m_nSysSetting3D;

    // ---- element staging of the front panel ----------------------------
    CItemPinList m_PanelPins;

    // ---- the panel's block editor: its edits, one door each
    // (CFBDProgram_PanelEdit.cpp). Elements are named, not pointed at, so
    // an edit never leaves the editor holding an element that went.
    // The element's input `pin` takes the source of that name ("" drops
    // the wire; "Hi"/"Lo" the constant; an operand such as "I03" is placed
    // when the diagram has none). An operand element not yet in the diagram
    // (an output shown before it has a source) is placed first. One undo
    // step; FALSE, nothing changed, when an operand's number lies outside
    // its kind's capacity or the connection is refused.
    BOOL PanelSetPinSource(int type, const CString& element, int pin, const CString& source);
    // A new block of the kind and mode whose output feeds the element's
    // input `pin`; the source that input had feeds the block's first input.
    // An element not yet in the diagram (an output of `elementType` shown
    // before it has a source) is placed with it. One undo step; the new
    // block's name in `name`; FALSE, nothing changed, when refused.
    BOOL PanelInsertBlock(int elementType, const CString& element, int pin, int type, int mode, CString& name);
    // The high-speed inputs the fast counter of that name may count: those
    // feeding no other element, the one it counts now included.
    std::vector<CString> PanelHighSpeedChoices(const CString& counter) const;
    // The element of that name goes, with its wires (one undo step).
    BOOL PanelDeleteElement(const CString& name);
    // The block of that name in another mode, its first input's source kept
    // (one undo step; a mode the kind lacks, or two times with no second
    // timer number free, is refused and changes nothing).
    BOOL PanelSetBlockMode(const CString& name, int mode);
    // The name of the element feeding the element's input, "" for none.
    CString PanelPinSource(const CString& element, int pin) const;
    // The input pin numbers of the element, ascending.
    std::vector<int> PanelInputPins(const CString& element) const;
    // The names an operand kind offers (its capacity), or none.
    std::vector<CString> PanelOperandNames(int type) const;
    // The timer number a timer of two times numbered `first` takes as its
    // second: the lowest free one, 0 when none is.
    int FreeSecondTimerNumber(int first) const;
    // The numbers the model gives the kind (0 for a kind without numbers).
    int BlockCapacity(int type) const;
    // The gate of that name becomes a gate of another kind (AND, OR, NOT,
    // RS, pulse ...) in its place, keeping its name, the sources of the
    // inputs the new kind has and what it feeds. One undo step; FALSE,
    // nothing changed, when refused.
    BOOL PanelSetGateKind(const CString& name, int type);

private:
    // Body sections (CFBDProgram_File.cpp).
    void StoreBody(CArchive& ar);
    BOOL LoadBody(CArchive& ar);
    BOOL LoadHeader(CArchive& ar, float& version, int& model);
    void SerializeAnalogChannels(CArchive& ar, int first);
    void StoreComments(CArchive& ar) const;
    BOOL LoadComments(CArchive& ar);
    void StoreWires(CArchive& ar) const;
    BOOL LoadWires(CArchive& ar);
    void StorePins(CArchive& ar) const;
    BOOL LoadPins(CArchive& ar);
    void StoreTrailer(CArchive& ar);
    BOOL LoadTrailer(CArchive& ar, float version);
    BOOL LoadSettingWords(CArchive& ar);
    void LoadDaylightSaving(CArchive& ar);
    // Element records (CFBDProgram_Elements.cpp).
    void StoreElements(CArchive& ar) const;
    BOOL LoadElements(CArchive& ar, float version);
    // Connections.
    BOOL HighSpeedRulesAllow(const CItemPin& a, const CItemPin& b, const CItemBase* A,
                             const CItemBase* B, int reattach) const;
    BOOL PinRulesAllow(const CItemPin& a, const CItemPin& b, const CItemBase* A,
                       const CItemBase* B, int reattach) const;
    void JoinPins(int sourceId, int targetId);
    int SearchLoop(const CItemPin& a, const CItemPin& b, const CString& targetName,
                   std::set<CString>& searched) const;
    BOOL FindSibling(int sourceId, int& index) const;
    // Maintenance.
    void ClearInputLabel(int pinId);
    void DropLink(int pinId);
    void RemoveElementPins(const CString& name);
    BOOL DeleteElementNamed(const CString& name);
    BOOL HasWireInto(const CItemPin& input) const;
    // The first wire that starts or ends at the pin, or -1.
    int FirstWireAt(int pinId) const;
    // Removes the wire, clearing its target's label and its source's count
    // (and keeping both ends while m_bCutWirePending is set).
    void CutWire(int w);
    static CString OperandCodeOf(const CItemBase& source);
    CString SplitSourceCode(const CString& symbol) const;
    void LayOutChangedPins(const CItemBase& item);
    // Arrangement.
    void ArrangeLayout(std::vector<std::pair<CItemPin, CItemPin>>& cut);
    void ArrangeColumns(std::vector<CItemBase*> set);
    void QueueSources(const CItemBase& e, std::vector<CItemBase*>& next, int& r);
    void RaiseRow(int r);
    std::vector<CItemBase*> FlowEnds();
    void RecountLinks();
    void RebuildWiresFromLabels();
    void PlaceOverflow();
    // Placing and deleting.
    BOOL CheckAndNumber(CItemBase& item, const ParameterAsk& ask);
    BOOL NumberOperand(CItemBase& item);
    // What an operand takes from its number: an analog or high-speed
    // input's simulated value, the output a PWM channel drives.
    void TakeOperandExtras(CItemBase& item) const;
    BOOL NumberBlock(CItemBase& item, const ParameterAsk& ask);
    void AddPins(CItemBase& item);
    CString PanelSourceName(const CItemBase& target, int sourceType, int number, BOOL& made);
    void SelectElementsNamed(const CString& name, FbdSelection& selection);
    void ExtendSelectionToSplitPoints(FbdSelection& selection);
    void RemoveWire(int index);
    void RemoveElement(int index);
    void ReturnNumber(CItemBase& item);
    // The panel's placing: an operand by its name, a block by its kind.
    CItemBase* PanelPlaceOperand(int type, const CString& name);
    BOOL PanelConnect(const CString& source, const CString& element, int pin);
    BOOL PanelFeedNewBlock(const CString& name, const CString& old);
    BOOL BookSecondTimerNumber(CItemBase& block);
    CPoint PanelFreePoint() const;
    // Undo (CFBDProgram_Undo.cpp).
    std::unique_ptr<CFBDSnapshot> TakeSnapshot() const;
    void RestoreSnapshot(const CFBDSnapshot& snapshot);
    void ClearDiagram();
    // The end of every load, whole or header only: numbers recounted, the
    // loaded diagram the only undo step.
    void FinishLoad();

    std::vector<std::unique_ptr<CFBDSnapshot>> m_undo;
};
