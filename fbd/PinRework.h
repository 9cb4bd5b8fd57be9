// The pins of a block whose mode changed: inputs and outputs are added,
// removed or renumbered as its new mode has them, and the wires at them are
// dropped, or taken off and joined again so they run from the pins' new
// places. The element class gives the steps (CItemBase::ModeChangeSteps);
// this runs them on the program.
#pragma once

class CFBDProgram;
class CItemBase;

// The element's mode field already holds the new mode. Sets m_nPinCount to
// the new mode's count; an element whose pins are not in the program yet
// (one being placed) only takes the count.
void ReworkPinsForMode(CFBDProgram& program, CItemBase& item, int oldMode);
