// The FBD element kinds: one row per type code with everything that is a
// fixed property of the kind (constructor, pin counts, routing inputs,
// function-block flag, program words, numbering slot and letter, name
// prefix, pictures, size). What varies with an element's own fields (mode,
// stored fields, drawing, load hooks) is a virtual of its class.
// docs/FBD_KINDS.md tells how to add a kind.
#pragma once

#include "platform/Types.h"

class CBlockNameTable;
class CItemBase;
struct CBlockKindEntry;

// What a kind is, as flags of its row.
enum : unsigned {
    KIND_FUNCTION_BLOCK = 1, // counts against the 500 blocks of a program
    KIND_INPUTS_ONLY = 2,    // pins numbered from 1, all inputs (H, L, P, S)
    KIND_PROGRAM_MADE = 4,   // the program's factory makes it (palette, panel)
    KIND_ANALOG_SOURCE = 8,  // its output "0" is an analog source (Ai, V, AT, NI, AQ)
    KIND_ANALOG_IO = 16,     // analog I/O element: no class check on its joins
    KIND_CLASS_CHECKED = 32, // its joins get the analog/digital class check
    KIND_LOOP_NODE = 64,     // a function block a loop search may pass (codes 16 to 58)
    KIND_NO_OUTPUT = 128,    // ends the signal flow: no output pin (H, P, S, L, K, NQ, LG)
    KIND_SECOND_OUTPUT = 256, // a placed block's pin 1 is a second output
    KIND_INPUTS_FROM_PIN2 = 512, // a placed block numbers its inputs from pin 2 on as 1, 2 ...
    KIND_BLOCK_DIALOG = 1024, // placing the block numbers it and opens its dialog
    KIND_SPLIT_POINT = 2048,  // one half of a split wire, named by number, paired with a partner
    KIND_HIGH_SPEED = 4096,   // feeds a fast counter's input 1 only; simulation sets its frequency
    KIND_SHARED_TERMINALS = 8192, // inputs 7, 8, 11, 12 are analog-only on models without digital use
    KIND_B_SECOND_OUTPUT = 16384, // its output 2 reads as operand "b" + number in text lines
    KIND_FIXED_LEVEL = 32768, // a constant signal (High, Low): placed without a number or block room
    KIND_PANEL_TERMINAL = 65536, // the panel's block editor shows it as an I/O page and does not open it as a feeder
    KIND_PASSING_COIL = 131072, // a coil whose output passes its state on (Q, Y, M, N): arranging cuts a loop there
};

struct CElementKind {
    int type;                               // EElemType code
    CItemBase* (*create)();                 // the class's constructor
    int pins;                               // pins a new element gets from the view's factory
    int programPins;                        // pins from the program's factory where they differ, else 0
    int inputs;                             // input pins, as routing staggers them (mode may override)
    int words;                              // program memory words (mode may override)
    unsigned flags;                         // KIND_*
    CBlockKindEntry CBlockNameTable::*slot; // number table entry, or null
    char letter;                            // numbered-only kinds: the name letter, else 0
    const char* prefix;                     // default name prefix
    UINT pictures[3];                       // base drawing: off, simulating, monitoring; 0 = own
    int cx, cy;                             // drawn box in diagram units
    int analogInputs[2];                    // first and last analog input, {0, 0} none (mode may override)
    int analogOutput;                       // the analog output's number, -1 none (mode may override)
    int loopInputs;                         // inputs a loop search follows back (mode may override)
    const char* panelSource;                // the two cells the panel names it by as a source, or null
    const char* nameStart;                  // a name not in the program starting so reads as this kind, or null
};

// The row of a type code, or null for a code that names no element kind.
const CElementKind* FindElementKind(int type);
// Whether the kind's row carries the KIND_* flag (false for an unknown code).
bool KindHasFlag(int type, unsigned flag);
bool KindHasFlag(const CItemBase& item, unsigned flag);
// One half of a split wire.
bool IsSplitPoint(const CItemBase& item);

// A new element of the type code (the caller owns it) with its type code and
// the view factory's pin count, or null for a code that names no kind.
CItemBase* CreateElementOfType(int type);
// The pin count a new element of the kind gets, or 0 for an unknown code.
int DefaultPinCount(int type);
// The pin count for the element's current mode (timer, counter, comparator,
// PWM, ramp and filter change it; every other kind keeps its default).
int PinCountForMode(const CItemBase& item);
// The number of input pins by type code and mode, as wires are routed
// (null: 1).
int InputPinCount(const CItemBase* item);
// Every type code that names an element kind, in code order.
const int* ElementTypes(int* count);
// The kind whose row prefix is `prefix`, or 0 when none is.
int ElementTypeOfPrefix(const char* prefix);
// The kind of a bit operand a text line names by its letter (I, J, M, N, X,
// Z), or 0 for any other letter.
int BitOperandTypeOfLetter(char letter);
// The kind a numbered-only block's name letter names (T, C, R, G), or 0.
int ElementTypeOfNumberLetter(char letter);
// The source kind the panel shows as the two cells `first`, `second` (" A",
// " V", "AT", "AQ"), or 0.
int ElementTypeOfPanelSource(char first, char second);
// The kind a name not found in the program reads as, by the longest row
// `nameStart` that begins it ("Hi..." High, "H..." a high-speed input,
// "A..." an analog input, AQ01 too), or 0.
int ElementTypeOfNameStart(const char* name);
// The fixed level a panel constant names ("Hi", "Lo"), or 0.
int FixedLevelTypeOfName(const char* name);
// The source kind whose panel name ends in `letter` (A, V, T, Q), or 0.
int ElementTypeOfPanelSourceLetter(char letter);
