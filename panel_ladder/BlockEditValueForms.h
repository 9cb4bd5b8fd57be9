// The value forms the block pages' held fields share beyond the field
// editor's own: the steps of kinds' particular fields, the reference forms
// SEL switches a value to, and the record bytes OK makes of them.
#pragma once

#include "panel/IPanelStation.h"
#include "panel/PanelFieldEditor.h"

#include <vector>

typedef std::vector<PanelEdit> Edits;

// One record byte of the block (table and number filled in by the caller).
inline void PutByte(Edits& out, int field, int value) { out.push_back({0, 0, field, value & 0xFF}); }

// A one-digit field that alternates 1 and 2 (any other value becomes 1).
bool StepOneOrTwo(PanelFieldEditor& held, int cell);
// The hexadecimal digit at `cell` of its field stepped within 0..high (a
// digit above it becomes 0).
bool StepHexDigitWithin(PanelFieldEditor& held, int cell, int high, int delta);

// A data register reference from `cell`: "DR" and its number.
std::vector<PanelField> RegisterReferenceFields(int cell, int number);
// The field at `cell` holds a reference's letters (SEL made it one).
bool HoldsReference(const PanelFieldEditor& held, int cell);
// The fields on cells [first, first + count) replaced by `fields`; the
// cursor stays.
void ReplaceFields(PanelFieldEditor& held, int first, int count, const std::vector<PanelField>& fields);
// Blank cells a form leaves over the page drawn from the program.
PanelField BlankCells(int cell, int width);
