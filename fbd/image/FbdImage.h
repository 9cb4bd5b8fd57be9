// The FBD program image: the block and coil frames a download sends, and
// the program an upload rebuilds from them.
//
// Writing (the device command's download):
//   if (!program.CheckComplete()) -> show string 62133, stop;
//   CFbdImage image = EncodeFbdImage(program, station);
//   if (!image.unsent.empty()) -> these blocks have no frame yet, stop;
//   for each frame: send frame.bytes with command frame.command.
// Every frame is whole: header, fields, checksum and ETX at the request
// length of its command.
//
// Reading (the device command's upload): collect the block and coil
// records read back (each laid out as the frame that wrote it, from STX at
// column 0), then DecodeFbdImage(records, program). On TRUE the program's diagram is
// replaced by the uploaded blocks, the elements they read from, the wires
// between them, arranged; on FALSE (a record that names no block kind, a
// name, number or mode out of range) the program is left untouched.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CFBDProgram;
class CItemBase;

struct CFbdFrame {
    int command = 0;          // the relay command index the frame is sent with
    std::vector<BYTE> bytes;  // STX to ETX
};

struct CFbdImage {
    std::vector<CFbdFrame> frames; // blocks in element order, then the coils
    std::vector<CString> unsent;   // names of elements no frame can carry
};

// The frame of one element; FALSE when it is sent as no frame (the edge
// elements and operands without a coil), or its name does not fit one.
BOOL EncodeFbdBlock(const CFBDProgram& program, const CItemBase& item, int station,
                    CFbdFrame& frame);
// The frames of every function block in element order, then of the Q, K,
// M, N and Y elements, kind by kind.
CFbdImage EncodeFbdImage(const CFBDProgram& program, int station);
// Rebuilds the diagram from block and coil records; see above.
BOOL DecodeFbdImage(const std::vector<CFbdFrame>& records, CFBDProgram& program);
// "B" and three digits: the names block frames carry.
BOOL IsFbdBlockName(const CString& name);
// A letter and two hexadecimal digits: the names coil frames carry.
BOOL IsFbdCoilName(const CString& name);
// "AQ" or "NQ" and two hexadecimal digits: the names "PW" frames carry.
BOOL IsFbdAnalogOutputName(const CString& name);
// How the frames of a family are told apart: block frames ("DW") by their
// kind columns 11 and 12, the others by their command letters and the
// first character of the name at 7.
struct CFbdFrameFamily {
    char family;          // 0 for the block frames
    const char* letters;  // command letters, columns 5 and 6
    int nameLength;       // characters of the name from column 7
    BOOL (*isName)(const CString&);
};
// The family a layout's Kind names.
const CFbdFrameFamily& FbdFrameFamilyOf(char family);
// The element type a record's family and letter (columns 11, 12) name, 0
// for none.
int FbdBlockTypeOf(char family, char letter);
