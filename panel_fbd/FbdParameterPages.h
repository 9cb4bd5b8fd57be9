// What the parameter item's value and output pages keep of an FBD station:
// the marks they keep between keys and the input whose wire the next stored
// constant replaces (the diagram's facts come through IFbdParameterBlocks
// and IFbdBlockFacts). The FBD station
// adapter implements it; the pages reach it through
// IFbdPanelSettings::ParameterPages, never by casting the machine's station.
#pragma once

#include "panel/PanelFieldEditor.h"

#include <string>

class CPanelMachine;

// The marks of the shown page: the refusal mark of a reference the
// parameter page refused (its cell, -1 for none; the next key takes it
// away) and the value being edited there; the PWM step (1-8) whose two values the output
// page shows, and the value of the field being stepped before OK stores it
// (-1: none).
// A value of the parameter page being edited, loaded from the program when
// its edit starts and stored by OK: the constant's digits and sign (or a
// value stepped whole) in the field editor, with the characters of its
// cells from the field's first (the point where the constant has one); or
// the source named in its place (kind x 1000 + number; -1: the constant).
struct FbdParamEdit {
    PanelFieldEditor fields;
    std::string layout;
    int source = -1;
    // Loaded from the setting: the number its digits made then. While they
    // make it still, OK stores the setting as it was, digits the field
    // does not show kept.
    bool fromSetting = false;
    double loaded = 0;
};

struct FbdPageMarks {
    // The page of a two-page block (PI, MX, AR) the parameter item shows: 1 or 2.
    int blockPage = 1;
    int paramMarkCell = -1;
    FbdParamEdit paramEdit;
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
    virtual FbdPageMarks& PageMarks() = 0;
    // The input pin whose wire a setting's constant stored next replaces
    // (0: none).
    virtual void SetReplacedSourcePin(int pin) = 0;
};

// The pages' role of the machine's station; null for a station kind
// without them.
IFbdParameterPages* FbdParameterPagesOf(const CPanelMachine& m);
