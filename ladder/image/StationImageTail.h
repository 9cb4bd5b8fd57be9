// The parts of a program image that ladder and FBD stations share frame for
// frame: the network mapping, address and mail records, the end-of-write
// frame and the user glyphs. Each kind sends them under its own command
// indices, between its own records.
#pragma once

#include "platform/Types.h"

class CImageProgress;
class CProgramBase;
class CRelayLink;

// HX5 only: the mapping entries in use ("GW"), then the address list and
// mail account ("SWB", "SWA") or the network addresses ("SWI") as the
// firmware takes them. FALSE at the first failed exchange.
BOOL SendNetworkImage(CProgramBase& program, CRelayLink& link);
// "EW" under endCommand, then every user glyph ("UW") under glyphCommand.
BOOL SendEndAndGlyphs(CProgramBase& program, CRelayLink& link, CImageProgress* progress,
                      int endCommand, int glyphCommand);

// HX5 only: the mapping tables, the network addresses and, as the firmware
// has them, the address list and mail account. FALSE when a read failed or
// named another entry.
BOOL ReadNetworkImage(CProgramBase& program, CRelayLink& link, CImageProgress* progress);
// Glyphs 0 .. count - 1 ("UR").
BOOL ReadUserGlyphs(CProgramBase& program, CRelayLink& link, CImageProgress* progress, int count,
                    int command);
