// What the block dialogs need of an element's pins: whether an input is
// wired (a wired preset input fixes the preset).
#pragma once

#include "platform/Types.h"

class CFBDProgram;
class CItemBase;

// 1 when input pin `number` of the element has a wire.
BOOL IsInputPinConnected(const CFBDProgram& program, const CItemBase& item, int number);

// 1 when any pin of the element is fed by a wire (the NQ block's one pin).
BOOL IsElementFed(const CFBDProgram& program, const CItemBase& item);
