// What the FBD block editor on the panel needs of its station's diagram, as
// plain facts: the elements by name (kind, mode, input pins and the sources
// wired to them), the kinds' facts that shape the page (a kind's look, the
// operands it offers, the menus of outputs, sources and new blocks) and the
// editor's edits, each one undo step. Kinds are numbers the editor gets from
// here and hands back; it never compares them with a kind of its own.
#pragma once

#include "platform/CString.h"

#include <vector>

class CPanelLcd;
class CPanelMachine;

// Where a source name stands in its four cells (r is the line start):
// SOURCE_AT_ONE: 1, 2 or 4 characters from r, 3 or more than 4 (the first
// three) from r+1, none as "Nop" from r+1;
// SOURCE_TWO: "Nop" from r, up to 4 characters from r, longer ones cut to two;
// SOURCE_RIGHT: up to 4 characters, from r when there are 4, else from r+1.
enum FbdSourcePlacement : int { SOURCE_AT_ONE, SOURCE_TWO, SOURCE_RIGHT };

struct FbdLookPut {
    int cell;
    int glyph;
};

// How the editor draws an element of a kind (and mode): the box's left
// side, the input pin shown on each line with where its source name goes,
// whether line 3 is the value row "Par", and the picture glyphs inside.
struct FbdEditorLook {
    int type;
    int mode;              // -1: any mode without a row of its own
    int left[4];           // the glyphs of cells 4, 20, 36, 52
    int pins[4];           // the input pin shown on each line, 0 none
    FbdSourcePlacement placement;
    bool par;              // line 3 is the value row
    std::vector<FbdLookPut> picture;
};

// A setting a block's picture shows in hexadecimal digits, at its place.
struct FbdHexShown {
    int line, column, digits, value;
};

// A way an input may take its source in place: its text ("I" .. "Nop"),
// the kind of its operands (0: none) and whether it has numbered operands.
struct FbdSourceChoice {
    const char* text;
    int kind;
    bool numbered;
};

// A block's kind and the mode within it.
struct FbdKindMode {
    int kind;
    int mode;
};

// The facts of the kinds, the same for every diagram of a model.
class IFbdEditorKinds {
public:
    virtual ~IFbdEditorKinds() = default;
    // Outputs, markers and the other I/O elements: a closed box, a number.
    virtual bool IsTerminal(int kind) const = 0;
    // The constant levels, which are no block to walk into.
    virtual bool IsFixedLevel(int kind) const = 0;
    // An output that keeps settings of its own besides its wire.
    virtual bool StoresSettings(int kind) const = 0;
    // Null for a kind the editor does not draw.
    virtual const FbdEditorLook* LookOf(int kind, int mode) const = 0;
    // The operand names the model offers of a kind, from number 1.
    virtual std::vector<CString> OperandNames(int kind) const = 0;
    virtual std::vector<CString> HighSpeedInputs() const = 0;
    // The output kinds the output letter steps through, in order.
    virtual std::vector<int> OutputMenu() const = 0;
    // The ways of a source in place, "Nop" (kind 0) last.
    virtual const std::vector<FbdSourceChoice>& SourceChoices() const = 0;
    // The block the "Nr" way puts in front of a pin (a plain gate), and the
    // one "Fn" holds on the kind cell until OK places it.
    virtual FbdKindMode PlainGate() const = 0;
    virtual FbdKindMode NewFunctionBlock() const = 0;
};

// The elements of the diagram by name, and the editor's edits.
class IFbdEditorDiagram {
public:
    virtual ~IFbdEditorDiagram() = default;
    virtual const IFbdEditorKinds& Kinds() const = 0;
    // The kind of the element of that name, 0 when the diagram has none.
    virtual int ElementKind(const CString& name) const = 0;
    // The kind a name stands for, in the diagram or not (0: none).
    virtual int KindOfName(const CString& name) const = 0;
    virtual int ElementMode(const CString& name) const = 0;
    // The number in an element's or operand's name (B012 12, Q0A 10).
    virtual int NumberOfName(const CString& name) const = 0;
    virtual std::vector<int> InputPins(const CString& name) const = 0;
    // The name of what feeds the pin, empty for nothing.
    virtual CString PinSource(const CString& name, int pin) const = 0;
    // A fast counter, whose input 1 counts a high-speed input.
    virtual bool IsHighSpeedCounter(const CString& name) const = 0;
    virtual std::vector<CString> HighSpeedChoices(const CString& counter) const = 0;
    virtual std::vector<FbdHexShown> HexShown(const CString& name) const = 0;
    // What Up (+1) or Down (-1) on the kind cell make of a kind and mode:
    // the next gate kind, or the next mode of the kind's cycle on this
    // model. FALSE for a kind, or a mode, the kind cell does not step.
    virtual bool NextOnKindCell(FbdKindMode at, int direction, FbdKindMode& next) const = 0;
    // The name a new block of the kind would be placed under.
    virtual CString NewBlockName(int kind) const = 0;

    // ---- edits, each one undo step ----
    virtual bool SetPinSource(int kind, const CString& element, int pin, const CString& source) = 0;
    virtual bool DeleteElement(const CString& name) = 0;
    // A new block of that kind and mode wired to the pin, the pin's old
    // source on its first input; its name in `name`.
    virtual bool InsertBlock(int kind, const CString& element, int pin, FbdKindMode block, CString& name) = 0;
    // The block made one of another gate kind or mode in its place: its name,
    // values and what it feeds kept; the inputs rewired as the mode has them.
    virtual bool SetKind(const CString& name, FbdKindMode to) = 0;

    // ---- the block's value page behind "Par" ----
    virtual void DrawValuePage(CPanelLcd& lcd, const CString& name) = 0;
    // Where the cursor starts on that page as drawn: the kind's first value.
    virtual int ValuePageStart(const CPanelLcd& drawn, const CString& name) const = 0;
};

// The diagram of the machine's station (null: the kind has no editor).
IFbdEditorDiagram* FbdEditorDiagramOf(const CPanelMachine& m);
