// The one renderer of HMI/Text screens (4 rows of 16 codes) into LCD glyph
// cells, for both station kinds and every place that shows a screen: the
// ladder view and printing, the FBD simulation and printing, the editors'
// preview and the front panel. The renderer walks the rows (text through the
// station's character map, two-cell glyphs, inline fields, whole-row fields,
// the phone row); what differs between the kinds (where a field's value,
// operand names and formats come from) is the kind's description,
// `HmiStationKind`. Nothing is read or written outside the 64 codes and the
// 64 cells.
#pragma once

#include "link/LcdGlyph.h"
#include "platform/Types.h"

#include <functional>

// The screen codes both kinds store, the one name set.
enum : BYTE {
    HMI_CODE_BLANK = 0x20,
    HMI_CODE_PRESET_ROW = 240, // a whole row showing a block's setting
    HMI_CODE_VALUE_ROW = 241,  // a whole row showing a current value
    HMI_CODE_INLINE = 242,     // a field inside a text row
    HMI_CODE_PHONE_ROW = 243,
    HMI_CODE_USER_GLYPH = 254,    // next code: the station's glyph index + 5
    HMI_CODE_CHINESE_GLYPH = 255, // next code: the built-in glyph index
};

enum : int {
    HMI_SCREEN_CELLS = 64,
    HMI_SCREEN_COLUMNS = 16,
    HMI_SCREEN_ROWS = 4,
    HMI_USER_GLYPH_CODE_BASE = 5,
};

// The 64 cells of one screen. Writes outside the cells, or outside the row
// a field is clipped to, are dropped, so a damaged screen never writes out
// of bounds or into another row.
class HmiCells {
public:
    explicit HmiCells(int* cells, int first = 0, int end = HMI_SCREEN_CELLS)
        : m_cells(cells), m_first(first), m_end(end)
    {
    }
    // The same cells, writes limited to row `row`.
    HmiCells Row(int row) const;

    void Put(int cell, int glyph) const;
    int Get(int cell) const;
    // Text through the LCD's own character glyphs.
    void Text(int cell, const char* text) const;
    void Fill(int from, int to, int glyph) const;
    void Copy(int cell, const int* glyphs, int count) const;
    void TwoDigits(int cell, int value) const;
    // `count` glyphs with the point after `whole` of them.
    void Pointed(int cell, const int* glyphs, int count, int whole) const;
    // The label of a whole-row field: the letters, the two number
    // characters and the separator.
    void Label(int cell, const char* letters, char hi, char lo) const;
    // An inline field shown offline: a placeholder, the letters and number
    // characters, then `placeholders` more.
    void Head(int cell, const char* letters, char hi, char lo, int placeholders) const;
    void OnOff(int cell, bool on) const { Text(cell, on ? "ON" : "OFF"); }
    // A line's field of `count` placeholders.
    void Placeholders(int from, int count) const { Fill(from, from + count - 1, LCD_GLYPH_PLACEHOLDER); }

private:
    // The letters and number characters from `cell`; returns the next cell.
    int Name(int cell, const char* letters, char hi, char lo) const;

    int* m_cells;
    int m_first;
    int m_end;
};

// A field as its codes give it: where it stands, its code (preset row,
// value row or inline), its letter, the two characters of its number and
// the selector after them (whole rows; 0 past the screen).
struct HmiField {
    int cell = 0, row = 0;
    BYTE code = 0;
    char letter = 0, hi = 0, lo = 0;
    BYTE selector = 0;
};

// What a station kind gives the renderer.
struct HmiStationKind {
    // The glyph of a text code: the station's character map (256 entries).
    const int* charMap = nullptr;
    // A whole-row field; returns the rows it takes (the rest of the screen
    // for a count past the last row).
    std::function<int(const HmiCells&, const HmiField&)> rowField;
    // A field inside a text row, its writes limited to that row; returns the
    // codes it takes.
    std::function<int(const HmiCells&, const HmiField&)> inlineField;
    // The phone row at `row`.
    std::function<void(const HmiCells&, const BYTE* codes, int row)> phoneRow;
};

// The field whose code stands at `cell` of the screen.
HmiField HmiFieldAt(const BYTE* codes, int cell);
// Renders the rows of `codes` into `cells`; cells no row writes keep their
// glyphs.
void RenderHmiScreenCodes(const BYTE* codes, const HmiStationKind& kind, int cells[HMI_SCREEN_CELLS]);
// The phone number's codes of `row` (columns 1-15) as raw character glyphs.
void PutHmiPhoneDigits(const HmiCells& cells, const BYTE* codes, int row, const int* charMap = nullptr);
