// What the parameter item's value and output pages need of an FBD station:
// the diagram they show and edit, the marks they keep between keys, and the
// input whose wire the next stored constant replaces. The FBD station
// adapter implements it; the pages reach it through
// IFbdPanelSettings::ParameterPages, never by casting the machine's station.
#pragma once

class CFBDProgram;
class CPanelMachine;

// The marks of the shown page: the refusal mark of a reference the
// parameter page refused (its cell, -1 for none, and the glyph it covers,
// put back by the next key); the PWM step (1-8) whose two values the output
// page shows, and the value of the field being stepped before OK stores it
// (-1: none).
struct FbdPageMarks {
    int paramMarkCell = -1;
    int paramMarkCovered = 0;
    int specialStep = 1;
    int specialPending = -1;
    // The PWM value being edited, loaded from the element when its edit
    // starts: its source kind (EPwmSourceKind; -1 for none) and its number
    // or constant.
    int pwmKind = -1;
    int pwmValue = 0;
};

class IFbdParameterPages {
public:
    virtual ~IFbdParameterPages() = default;
    virtual CFBDProgram& Diagram() = 0;
    virtual FbdPageMarks& PageMarks() = 0;
    // The input pin whose wire a setting's constant stored next replaces
    // (0: none).
    virtual void SetReplacedSourcePin(int pin) = 0;
};

// The pages' role of the machine's station; null for a station kind
// without them.
IFbdParameterPages* FbdParameterPagesOf(const CPanelMachine& m);
