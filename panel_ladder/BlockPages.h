// What the block pages of every kind share: the page writer with the box,
// the name, the value layouts and the operand rules, and the table that
// picks a kind's page by its letter and prefix.
#pragma once

#include "panel_ladder/CLadderPanel.h"
#include "platform/Types.h"

// The run-time state of block `number` (1-count) in its table; outside
// 1-count a zero state, as the record side reads a missing record.
template <class T>
const T& LiveState(const T* states, int count, int number)
{
    static const T zero{};
    return number >= 1 && number <= count ? states[number - 1] : zero;
}

// One block page being drawn: the panel, the page's writer, the block and
// its parameter record (never null: a missing record reads as zeros).
struct BlockPage {
    CLadderPanel& panel;
    LcdWriter w;
    char prefix;
    char letter;
    int number;
    const BYTE* r;
    bool live;

    // What the page reads of the station, the ladder adapter's view.
    const LadderPanelRecords& Data() const { return panel.Records(); }
    BYTE At(int byte) const { return r[byte]; }
    int Mode() const { return r[1] >> 4; }
    int Low() const { return r[1] & 0x0F; }
    // The three bytes (a, b, c) of a record as one parameter cell.
    CString Param(int a, int b, int c, int width, int encoding) const;

    // The standard box: corners and edges in columns 3 and 12, input mark
    // L2C3, output mark L2C12.
    void StandardBox();
    // The right edge in column 11, column 12 blank; with the output mark
    // also at L1C11.
    void NarrowBox(bool outputMark);
    // One-letter kinds: letter at L2C13; two-letter kinds: prefix at L2C12
    // too; then the number as two hex digits.
    void Name(bool twoLetters);
    void Hex2(int line, int column, int value);
    void Digit(int line, int column, int value) { w.Glyph(line, column, DigitGlyph(value % 10)); }
    void Input(int line, BYTE letter, BYTE number);
    void Output(BYTE kind, BYTE number);
    void SignedParam(int line, int a, int b, int c, bool blankC10);
    void RuntimeValue(int line, int value);
    // Characters 0-1 of t in C, C+1; the point; characters 2-3 after it.
    void Pointed(int line, int column, const CString& t);
};

typedef void (*BlockPageBuilder)(BlockPage& page);

// The page of a kind letter and prefix; null for letters no page handles.
struct BlockPageKind {
    char letter;
    char prefix; // 0 any
    bool twoLetters;
    BlockPageBuilder build;
};
const BlockPageKind* FindBlockPageKind(char prefix, char letter);

void BuildTimerPage(BlockPage& page);
void BuildCounterPage(BlockPage& page);
void BuildClockPage(BlockPage& page);
void BuildComparatorPage(BlockPage& page);
void BuildFilterPage(BlockPage& page);
void BuildArithPage(BlockPage& page);
void BuildMuxPage(BlockPage& page);
void BuildLogPage(BlockPage& page);
void BuildPidPage(BlockPage& page);
void BuildRampPage(BlockPage& page);
void BuildRegisterPage(BlockPage& page);
void BuildLinkPage(BlockPage& page);
void BuildPwmPage(BlockPage& page);
void BuildShiftPage(BlockPage& page);
void BuildModbusPage(BlockPage& page);
void BuildHmiBlockPage(BlockPage& page);
