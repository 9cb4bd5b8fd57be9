// The ladder lines in the program image: blocks of four lines, each sent
// as one "LW" (three contacts) or "lW" (five contacts) frame and read back
// with "LR" / "lR" in the same layout.
#pragma once

#include "platform/Types.h"

class CLadderProgram;

// Blocks of four lines up to the line capacity.
int LineBlockCount(const CLadderProgram& program);
// Every text byte of block b (from 1) is a blank or zero.
BOOL IsLineBlockEmpty(const CLadderProgram& program, int b);
// Returns the frame length and sets the command index.
int EncodeLineBlock(const CLadderProgram& program, int b, int station, BYTE* frame, int* command);
int BuildLineBlockRead(const CLadderProgram& program, int b, int station, BYTE* frame,
                       int* command);
// Empties the text and attributes as the first block of an upload finds
// them: blanks and no links (three contacts), zero bytes (five contacts).
void ClearLadderTextForUpload(CLadderProgram& program);
// Decodes a read reply into block b; FALSE (nothing written) when the reply
// names another block.
BOOL DecodeLineBlock(CLadderProgram& program, int b, const BYTE* reply);
