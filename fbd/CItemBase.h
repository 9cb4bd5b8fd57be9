// The base of every FBD element: the fields each block carries (type code,
// position, texts, pin count, live state, page numbers), the copy contract
// that every element class follows, the hit tests of the editor and the
// drawing steps that the element classes share on screen and on paper.
#pragma once

#include "fbd/DrawPlace.h"
#include "fbd/EElemType.h"
#include "platform/CGdiObject.h"
#include "platform/CObject.h"
#include "platform/CRect.h"
#include "platform/CString.h"

#include <initializer_list>

class CDC;
class CElementFields;
struct CFitTally;
class CFBDProgram;
class CFbdRecord;

// The element font, zoom x 100 tenths of a point of a face, selected into a
// DC for one drawing and deselected when it ends.
class CElementFont {
public:
    CElementFont(CDC* pDC, float zoom, const char* face);
    ~CElementFont();
    CElementFont(const CElementFont&) = delete;
    CElementFont& operator=(const CElementFont&) = delete;

private:
    CDC* m_pDC;
    CFont m_font;
    CFont* m_pOld;
};

// One setting an input pin may supply, for the classes' SettingInputPin.
struct SettingPin {
    const char* key;
    int pin;
};
// The pin of setting `key` among `rows`, 0 when none lists it.
int PinOfSetting(std::initializer_list<SettingPin> rows, const char* key);

class CItemBase : public CObject {
    DECLARE_DYNAMIC(CItemBase)
public:
    CItemBase();
    ~CItemBase() override;
    CItemBase(const CItemBase&) = delete;
    CItemBase& operator=(const CItemBase&) = delete;

    // ---- copy and comparison ----------------------------------------
    // A new element equal to this one; the caller owns it. Every element
    // class overrides it; the base has nothing to copy into.
    virtual CItemBase* Clone() const;
    // True when `other` is of the same class and carries the same data that
    // Clone copies (the base copy set and the class's copied fields).
    virtual BOOL IsSameData(const CItemBase& other) const;

    // ---- what the class and its mode decide (defaults from the kind's row) --
    // The stored fields after the common part of the element record, in file
    // order; kinds without fields of their own walk none.
    virtual void ExchangeFields(CElementFields& io);
    // Pins for the current mode; the kind's default where no mode changes them.
    virtual int ModePinCount() const;
    // Inputs that wire routing shifts by, for the current mode.
    virtual int ModeInputCount() const;
    // Controller program memory in words, for the current mode.
    virtual int ModeProgramWords() const;
    // The mode of the blocks that have one (their dialog's mode code), 0
    // for every other kind.
    virtual int BlockMode() const { return 0; }
    // The pin steps that give the element the pins of its present mode
    // after a change from oldMode (fbd/PinRework.h); empty for the kinds
    // whose pins never follow their mode. Read before m_nPinCount takes the
    // new mode's count, so a block may judge its old pins by it.
    virtual CString ModeChangeSteps(int oldMode) const;
    // The block number field of numbered blocks, or null; a second number
    // the block holds in its present mode, or 0.
    virtual int* NumberField();
    virtual int SecondNumber() const;
    // Whether the block in its present mode holds every number of its kind
    // (a PWM driving both outputs): none is free while it stands.
    virtual BOOL HoldsWholeKind() const { return FALSE; }
    // Pin classes of the connection rules, for the current mode: an analog
    // pin (by its number and direction), an input that takes an analog
    // source, a pin that takes no wire at all; the inputs a loop search
    // follows back from this block.
    virtual BOOL IsAnalogPin(int number, int direction) const;
    virtual BOOL TakesAnalogSource(int input) const;
    virtual BOOL IsBarredPin(int number, int direction) const;
    virtual int ModeLoopInputs() const;
    // Where pin `number` of `direction` sits, from the element's position.
    virtual CPoint PinOffset(int number, int direction) const;
    // Called once the element's record was read into a program: hands
    // stored values to the program's tables, tidies old records.
    virtual void AfterLoad(CFBDProgram& program);
    // The block's frame of the program image, column by column, for both
    // the download and the upload (fbd/image/FbdRecord.h); nothing for the
    // kinds that are not sent as block frames.
    virtual void ImageLayout(CFbdRecord& record);
    // What the element's own fields add to the walk that finds the models
    // able to hold the program (fbd/ModelFit.h): numbers in use beyond the
    // name, settings the smaller series lacks; nothing by default.
    virtual void TallyFit(CFitTally& tally) const;
    // High-speed input units the block holds in its present mode (a
    // counter of the fast modes), 0 for every other element.
    virtual int HighSpeedChannels() const { return 0; }
    // The code the program image names the element by when it feeds a
    // block's input as a numbered operand (" C05", "DR0A"); empty when the
    // element is not named so.
    virtual CString OperandCode() const { return CString(); }
    // While simulating: a live value that may not pass the preset is held
    // at it after the preset changed (a counter counting up); nothing else.
    virtual void ClampLiveToPreset() {}
    // The value a simulation tool feeds an input element: volts of an
    // analog input, tenths of a degree of a temperature input, hertz of a
    // high-speed input; other elements take none.
    virtual void SetSimulatedInput(double value) { (void)value; }
    // The input pin that may supply setting `key` (value `index` of an
    // array setting) in place of its constant in the present mode; 0 when
    // no input supplies it (the panel's parameter and HMI pages).
    virtual int SettingInputPin(const char* key, int index = 0) const;
    // The setting an HMI preset line of the block names: by the block
    // number on the line (a block holding two numbers has a setting for
    // each) and the line's selector 1-3; null when the line names none.
    virtual const char* PresetLineSetting(int number, int selector) const;
    // The codes of the HMI screen the element holds (HMI_CELLS of them);
    // null for every element that holds none.
    virtual const BYTE* ScreenCodes() const { return nullptr; }
    // The data register (1-based) whose value the element holds; 0 for
    // every element that holds none.
    virtual int DataRegister() const { return 0; }

    // For look-ups by a kind code held in a variable (a table's kind
    // column); a fixed property of a kind is read from its row instead.
    BOOL IsKind(int type) const { return m_nType == type; }

    void SetName(const CString& name) { m_strName = name; }
    void SetSymbol(const CString& symbol) { m_strSymbol = symbol; }

    // ---- drawing (CItemBase_Draw.cpp) -----------------------------------
    virtual void Draw(const CDrawPlace& where) const;
    virtual void PrintDraw(const CDrawPlace& where) const;
    // The page fields from the position, at the drawing's zoom and offset.
    void LayOutPages(const CDrawPlace& where);
    // What a drawing shows and the element keeps (the pages, a value from
    // the program's tables), run before a screen paint and before a
    // printout picks its elements, so that drawing only reads.
    virtual void LayOut(const CDrawPlace& where) { LayOutPages(where); }

    // ---- hit tests, diagram units; right and bottom edges outside -----
    BOOL HitTest(int x, int y) const;
    BOOL IntersectsRect(const CRect& rect) const;
    CRect GetHitBox() const;
    CRect GetSelectionBox() const;
    // The drawn box: 60 x 60, 60 x 120 for PID, MX and AR, 48 x 24 for a
    // split point.
    CSize GetCellSize() const;

    // The value line of the analog elements: "value" label, a colon and the
    // value in `format`; only the label and colon when the value is not
    // there (no program, or the element number outside its table).
    static CString FormatValueLine(const char* format, BOOL bHasValue, double value);

    // ---- fields -----------------------------------------------------------
    int m_bArranged;
    float m_fScale;
    int m_bSelected;
    int m_nType;
    CString m_strName;
    CString m_strSymbol;
    CPoint m_ptPos;
    int m_nPrevValue;
    int m_nValue;
    int m_bEvaluated;
    int m_bLinkWritten;
    int m_nPinCount;
    int m_nReserved16;
    // The page the element's corner is on (the file keeps it) and the pages
    // its drawing may reach, from the last layout; 0 none.
    int m_nPage;
    int m_nPageBelow;
    int m_nPageRight;
    int m_nPageDiagonal;
    CSize m_sizePage;
    int m_bSimulating;
    int m_bMonitoring;

protected:
    // The tall blocks' pins: outputs at 45 and 75, inputs spread over
    // `height` units by the pin count.
    CPoint TallPinOffset(int number, int direction, int height) const;
    // The base copy set: scale, pin count, type, position and the two texts.
    void CopyBaseFrom(const CItemBase& src);
    BOOL SameBaseData(const CItemBase& other) const;

    // ---- drawing steps shared by the element classes --------------------
    // On a printed page, the scroll offsets moved to the origin of that page
    // when it is one of the element's pages.
    CDrawPlace OnPrintedPage(const CDrawPlace& where) const;
    // OnPrintedPage, then FALSE when nothing the element draws (names,
    // picture, text below) can reach the DC's clip box: the rest of the
    // drawing may be skipped.
    BOOL PlaceVisible(CDrawPlace& place) const;
    // Transparent text, then the symbol and name texts.
    void DrawNames(const CDrawPlace& place) const;
    // Symbol 32 units and name 16 units above the cell, centred over `width`
    // units at 8 units per byte.
    void DrawNameTexts(const CDrawPlace& place, BOOL bName = TRUE, int width = ELEM_CELL) const;
    // A picture resource stretched over cx x cy units at the position,
    // combined with the background by AND.
    void DrawCellPicture(const CDrawPlace& place, UINT pictureId, int cx = ELEM_CELL,
                         int cy = ELEM_CELL) const;
    void DrawSelectionHandles(const CDrawPlace& place, int cx = ELEM_CELL,
                              int cy = ELEM_CELL) const;
    // Text measured and drawn left- and top-aligned `dy` units below the
    // position, in blue when bBlue (the text colour then back to black).
    void DrawTextBelow(const CDrawPlace& place, const CString& text, int dy = ELEM_CELL,
                       BOOL bBlue = TRUE) const;
    // The whole drawing of a block with its own parameter text: font, pages,
    // names, picture, blue text below, handles.
    void DrawTextBlock(const CDrawPlace& place, const char* face, UINT pictureId,
                       const CString& text, int cy = ELEM_CELL) const;
    // The live picture rule of the block classes: off when the state value is
    // 0, the simulation picture while simulating, else the monitor picture.
    UINT PickLivePicture(UINT off, UINT simulating, UINT monitoring) const;
};

// Face names of the element fonts.
extern const char* const ELEM_FONT_SCREEN;
extern const char* const ELEM_FONT_TEXT;

// Pages down one column of the program's diagram (1 without a program).
int FbdPagesDown(const CFBDProgram* program);

// A string resource by id, empty when absent.
CString LoadLabel(UINT id);
// Decimal value of the digits at `first` of a name, stopping at the first
// non-digit (at most two characters): "Ai01" from 2 gives 1, "0A" gives 0.
int ElementNumberAt(const CString& name, int first);
