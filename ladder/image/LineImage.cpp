// Line block frames. The contact cells travel column by column, four lines
// a group, with one digit of vertical links per column (a segment travels
// with the lower of the two lines it joins); the coils follow in line order
// with their action byte in wire form.
#include "ladder/image/LineImage.h"

#include "ladder/CLadderProgram.h"
#include "ladder/LadderLinks.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/ImageFrame.h"

#include <cstdio>
#include <cstring>

namespace {

// Translates blocks of four ladder lines between the program's text buffer and the characters of a
// frame. In the text a line is a run of four-character contact cells, the fourth character being
// the link place, followed by a four-character coil. The encoder and the decoder walk the same
// offsets, which depend on the program's line width and contact layout, so both must be set before
// a reply is decoded. Coil action bytes pass through a pair of mapping functions, and the block
// number in a reply is matched before text is changed.
const BYTE ACTION_OUT = 7;
const BYTE ACTION_SET = 0xE2;
const BYTE ACTION_RESET = 0xE3;
const int NUMBER_AT = 7;
const int CELLS_AT = 9;
// Four cells of three characters plus the link digit.
const int GROUP_CHARS = 13;

int Contacts(const CLadderProgram& p) { return p.m_bFiveContact ? 5 : 3; }
// Blocks count from 1: with lines of 16 characters, block 2 starts at 64.
int BlockStart(const CLadderProgram& p, int b) { return (b - 1) * 4 * p.m_nLineWidth; }
int CoilsAt(const CLadderProgram& p) { return CELLS_AT + GROUP_CHARS * Contacts(p); }

BYTE WireAction(const char* coil)
{
    switch (BYTE(coil[0])) {
    case ACTION_OUT: return '1';
    case ACTION_SET: return '2';
    case ACTION_RESET: return '3';
    // Only the first byte is mapped, so "PI" keeps its 'P' and other P coils become '4'. Both come
    // back as 'P', because the second character travels unchanged.
    case 'P': return coil[1] == 'I' ? 'P' : '4';
    default: return BYTE(coil[0]);
    }
}

char TextAction(BYTE wire)
{
    switch (wire) {
    case '1': return char(ACTION_OUT);
    case '2': return char(ACTION_SET);
    case '3': return char(ACTION_RESET);
    case '4': return 'P';
    default: return char(wire);
    }
}

void PutBlockNumber(const CLadderProgram& p, int b, BYTE* at)
{
    char text[8];
    // The base follows the series: block 12 is "0C" on series 3 and "12" elsewhere.
    std::snprintf(text, sizeof text, p.IsSeries3() ? "%02X" : "%02d", b & 0xFF);
    at[0] = BYTE(text[0]);
    at[1] = BYTE(text[1]);
}

BOOL BlockNumberMatches(const CLadderProgram& p, int b, const BYTE* at)
{
    BYTE expected[2];
    PutBlockNumber(p, b, expected);
    return at[0] == expected[0] && at[1] == expected[1];
}

} // namespace

int LineBlockCount(const CLadderProgram& program)
{
    return program.m_nLineCapacity / 4;
}

BOOL IsLineBlockEmpty(const CLadderProgram& program, int b)
{
    const char* text = program.m_LadderText + BlockStart(program, b);
    for (int i = 0; i < 4 * program.m_nLineWidth; ++i)
        if (text[i] != ' ' && text[i] != 0)
            return FALSE;
    return TRUE;
}

int EncodeLineBlock(const CLadderProgram& program, int b, int station, BYTE* frame, int* command)
{
    const int width = program.m_nLineWidth;
    const char* text = program.m_LadderText + BlockStart(program, b);
    *command = program.m_bFiveContact ? CMD_LW5 : CMD_LW;
    BeginImageFrame(frame, station, program.m_bFiveContact ? "lW" : "LW");
    PutBlockNumber(program, b, frame + NUMBER_AT);
    for (int c = 0; c < Contacts(program); ++c) {
        BYTE* group = frame + CELLS_AT + GROUP_CHARS * c;
        int links = 0;
        for (int k = 0; k < 4; ++k) {
            const char* cell = text + k * width + 4 * c;
            std::memcpy(group + 3 * k, cell, 3);
            if (cell[3] == LINK_UP || cell[3] == LINK_UP_DOWN)
                links |= 8 >> k;
        }
        group[12] = HexDigit(links);
    }
    for (int k = 0; k < 4; ++k) {
        const char* coil = text + k * width + 4 * Contacts(program);
        BYTE* at = frame + CoilsAt(program) + 4 * k;
        at[0] = WireAction(coil);
        std::memcpy(at + 1, coil + 1, 3);
    }
    return FinishImageFrame(frame, *command);
}

int BuildLineBlockRead(const CLadderProgram& program, int b, int station, BYTE* frame,
                       int* command)
{
    char number[3] = {};
    PutBlockNumber(program, b, reinterpret_cast<BYTE*>(number));
    *command = program.m_bFiveContact ? CMD_LR5 : CMD_LR;
    return BuildImageRead(frame, station, program.m_bFiveContact ? "lR" : "LR", number, *command);
}

void ClearLadderTextForUpload(CLadderProgram& program)
{
    std::memset(program.m_CellAttr, 0, sizeof program.m_CellAttr);
    if (program.m_bFiveContact) {
        std::memset(program.m_LadderText, 0, sizeof program.m_LadderText);
        return;
    }
    std::memset(program.m_LadderText, ' ', sizeof program.m_LadderText);
    // The link places at offsets 3, 7 and 11 of a 16-character line must hold zero, not a blank,
    // to mean no link.
    for (int line = 0; line < LADDER_MAX_LINES; ++line)
        for (int cell = 0; cell < 3; ++cell)
            program.m_LadderText[line * 16 + cell * 4 + 3] = 0;
}

BOOL DecodeLineBlock(CLadderProgram& program, int b, const BYTE* reply)
{
    // The range test comes first because b becomes an offset into the text below.
    if (b < 1 || b > LineBlockCount(program) || !BlockNumberMatches(program, b, reply + NUMBER_AT))
        return FALSE;
    const int width = program.m_nLineWidth;
    const int start = BlockStart(program, b);
    char* text = program.m_LadderText + start;
    for (int c = 0; c < Contacts(program); ++c) {
        const BYTE* group = reply + CELLS_AT + GROUP_CHARS * c;
        for (int k = 0; k < 4; ++k) {
            char* cell = text + k * width + 4 * c;
            std::memcpy(cell, group + 3 * k, 3);
            // A cell with a blank in it leaves its link place as it was, so the text should be
            // cleared before an upload.
            if (cell[0] != ' ' && cell[1] != ' ' && cell[2] != ' ')
                cell[3] = '-';
        }
        // The position counts from the start of the whole text, not of the block: block 2, second
        // column, width 16 gives 64 + 4 + 2 = 70.
        program.ApplyVerticalLinkCode(char(group[12]), start + 4 * c + 2);
    }
    for (int k = 0; k < 4; ++k) {
        char* coil = text + k * width + 4 * Contacts(program);
        const BYTE* at = reply + CoilsAt(program) + 4 * k;
        coil[0] = TextAction(at[0]);
        std::memcpy(coil + 1, at + 1, 3);
    }
    return TRUE;
}
