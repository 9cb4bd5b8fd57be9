// The PARAMETER item's pages: one page per block, the kind and number in the
// top line's columns 12-15 and the parameters below, stored or live. The
// kinds are rows of one table; each kind's page is a builder over the
// shared frame (header, value field shapes, sub-page cell).
#pragma once

#include "panel_ladder/CLadderPanel.h"
#include "panel_ladder/ParamPageRules.h"
#include "platform/Types.h"

// One parameter page being drawn (cells 0-63).
struct ParamPage {
    CLadderPanel& panel;
    LcdWriter w;
    char prefix;
    char letter;
    int number;
    const BYTE* r; // never null: a missing record reads as zeros
    bool live;
    bool subPage2; // the PI, MX and AR pages: the second sub-page is drawn

    const LadderPanelRecords& Data() const { return panel.Records(); }
    int Mode() const { return r[1] >> 4; }
    int Low() const { return r[1] & 0x0F; }
    CString Param(int a, int b, int c, int width, int encoding) const;
    // A label of three cells from column 1, the last the separator.
    void Label(int line, const char* two);
    // The signed field shape, columns 4-9, live or stored.
    void SignedLive(int line, int value);
    void SignedStored(int line, int a);
    // "%.5d" of a live value over a pattern: `point` the column of the dot,
    // characters from `from` (the first shown at column 5).
    void PointedLive(int line, int value, int point);
    void NoParameter();
};

typedef void (*ParamPageBuilder)(ParamPage& page);

// The kinds of the item, in the table's order: letter, prefix (blank for
// the one-letter kinds), the last number, the page builder.
struct ParamPageKind {
    char prefix;
    char letter;
    int last;
    bool twoPages;
    ParamPageBuilder build;
};
const ParamPageKind* FindParamPageKind(char prefix, char letter);
// Two upper-case hexadecimal digits of the low byte.
CString PadHex2(int value);

void BuildTimerParamPage(ParamPage& page);
void BuildCounterParamPage(ParamPage& page);
void BuildClockParamPage(ParamPage& page);
void BuildComparatorParamPage(ParamPage& page);
void BuildArithParamPage(ParamPage& page);
void BuildPidParamPage(ParamPage& page);
void BuildMuxParamPage(ParamPage& page);
void BuildRampParamPage(ParamPage& page);
void BuildModbusParamPage(ParamPage& page);

// Draws the page of a block into cells 0-63: the page blanked, the header,
// the values; the PI, MX and AR pages the sheet the station's state names
// (`m_bShownBlockSheet2`).
void LcdShowParameterPage(CLadderPanel& panel, char prefix, char letter, int number);
// The same, live values or the records' (an edit begins from the stored
// value, a reference shown as the reference).
void LcdShowParameterPage(CLadderPanel& panel, char prefix, char letter, int number, bool live);
