// Creating an FBD element by type code, as the palette, the program loader
// and the upload decoder do: the class's constructor, then the type code
// and the pin count of the kind. Also the pin counts by mode.
#pragma once

class CItemBase;

// A new element of the type code (the caller owns it), or null for a code
// that names no element kind.
CItemBase* CreateElementOfType(int type);
// The pin count a new element of the kind gets, or 0 for an unknown code.
int DefaultPinCount(int type);
// The pin count for the element's current mode: the analog ramp has one
// analog input less in mode 2; every other kind keeps its default count.
int PinCountForMode(const CItemBase& item);
// The number of input pins by type code and mode, as wires are laid out
// (null: 1).
int InputPinCount(const CItemBase* item);
// Every type code that names an element kind, in code order.
const int* ElementTypes(int* count);
