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

#include <memory>
#include <vector>

class CArchive;
class CFile;

// A program holds at most this many function blocks.
enum : int { FBD_BLOCK_CAPACITY = 500 };

// Load results: the body was read whole; or it was refused (a count, type
// code, index or length out of range, or data cut short) and nothing of it
// may be used.
enum : int { FBD_LOAD_FAILED = 0, FBD_LOAD_OK = 1 };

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

    // Whether the program's blocks fit the newly selected model; with no
    // blocks held yet every model fits and the fit report stays empty.
    BOOL FitsModel();
    // The model tables of a newly chosen model or series, keeping the block
    // numbers in use that the new model still offers.
    void LoadModelTablesKeepingNumbers();
    // Empties the used-number tables and marks every number and operand
    // name the elements hold, so the next placement takes a free one.
    void RecountOperandUsage();
    // Monitor reads of FBD blocks come with their own cycle plan; until
    // then the base's plan (no cycle) serves.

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

    // ---- small services ------------------------------------------------
    static int HexCharToInt(char c);
    static int HexStringToInt(const CString& text);
    // Two-digit block names (B12) become three-digit ones (B012) everywhere.
    void WidenBlockNames();
    static CString WidenBlockName(const CString& name);

    // Undo is possible while the position is above 0, redo while it is
    // below the count (the index of the last snapshot).
    int m_nUndoPosition;
    int m_nUndoCount;
    // The I/O display selection exchanged with the I/O display dialog.
    int m_nIODisplay;
    CString m_strFitReport;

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
    int m_nHsSetValue[HS_INPUTS + 1];              // high-speed input set values
    int m_nAtValue[ANALOG_CHANNELS + 1];           // temperatures, tenths of a degree
    int m_nAqValue[ANALOG_CHANNELS + 1];           // analog outputs, hundredths
    int m_nNaqValue[NET_ANALOG_OUTPUTS + 1];       // network analog outputs, hundredths
    int m_nAnalogGain[ANALOG_CHANNELS + 1];        // 10 in a new program
    int m_nAnalogOffset[ANALOG_CHANNELS + 1];
    int m_nAnalogSetFlag[ANALOG_CHANNELS + 1];
    float m_fVValue[ANALOG_CHANNELS + 1];          // value inputs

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
    void TakeLoadedValue(const CItemBase& item);
    // Undo (CFBDProgram_Undo.cpp).
    std::unique_ptr<CFBDSnapshot> TakeSnapshot() const;
    void RestoreSnapshot(const CFBDSnapshot& snapshot);
    void ClearDiagram();

    std::vector<std::unique_ptr<CFBDSnapshot>> m_undo;
};
