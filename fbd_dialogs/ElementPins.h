// What the block dialogs need of an element's pins: whether an input is
// wired (a wired preset input fixes the preset) and the input pins of a
// new mode.
#pragma once

#include "platform/Types.h"

class CFBDProgram;
class CItemBase;

// 1 when input pin `number` of the element has a wire.
BOOL IsInputPinConnected(const CFBDProgram& program, const CItemBase& item, int number);

// 1 when any pin of the element is fed by a wire (the NQ block's one pin).
BOOL IsElementFed(const CFBDProgram& program, const CItemBase& item);

// Gives the element the pin count of its present mode: inputs the mode no
// longer has lose their wires and go, new ones are added and every pin is
// put in its place. An element whose pins are not in the program yet (one
// being placed) only takes the count.
void ReshapePinsForMode(CFBDProgram& program, CItemBase& item);
