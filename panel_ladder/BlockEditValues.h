// The block pages' field edit held as values: the fields a page edits for
// its kind, mode and sheet, loaded from the block's record when the edit
// starts; Up, Down and SEL change the held values, showing renders them
// over the page drawn from the program, and OK makes the record edit from
// them. Positions are page positions (BlockEditRules.h); the fields' cells
// are the LCD cells from the page's first cell `base`.
#pragma once

#include "panel/PanelFieldEditor.h"
#include "panel_ladder/BlockEditRules.h"

#include <vector>

// What a kind's rules read: the block, its stored record (never null), the
// page's first cell and the station's menu language and series.
struct BlockValueContext {
    BlockRef ref;
    const unsigned char* record;
    int base;
    int language;
    bool series3;
    const IPanelStation* station; // bytes kept beside the record
    int table;
};

// The kind's page edit holds typed values in the block's mode (the kinds
// not yet held so hold the page's glyph cells).
bool BlockHoldsValues(const BlockRef& ref);

// The fields of the page for the block's mode and sheet, their values from
// the record.
std::vector<PanelField> LoadBlockValues(const BlockValueContext& c);

// Up (+1) or Down (-1) on the field at p; `modeChanged` set when the step
// changed the block's mode (the page's fields then follow the new mode).
// FALSE when p is on no field.
bool StepBlockValue(PanelFieldEditor& held, const BlockValueContext& c, int p, int delta, bool& modeChanged);

// SEL on the field at p: its source or input switched; the new position.
int SelBlockValue(PanelFieldEditor& held, const BlockValueContext& c, int p);

// OK on the field at p: the record bytes it stores (table and number left
// to the caller); `mode` set (else -1) when p is the mode, whose change
// goes through the station's mode change.
std::vector<PanelEdit> CommitBlockValue(const PanelFieldEditor& held, const BlockValueContext& c, int p, int& mode);
