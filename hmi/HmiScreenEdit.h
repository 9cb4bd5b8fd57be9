// The typing engine of the HMI/Text editors: the working copy of a station's
// screens (64 codes a screen, 4 rows of 16) with the preview glyph of every
// cell, the cursor, palette writes, the removal rules for what a new
// character or field overwrites, field insertion and the decoding of stored
// screens into glyphs. What a field looks like comes from the station's
// series through CHmiFieldForms; the rest is the same for ladder and FBD.
#pragma once

#include "hmi/HmiPalette.h"
#include "link/HmiScreenRender.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <array>
#include <vector>

enum : int { HMI_PHONE_DIGITS = 15 };

typedef std::array<BYTE, HMI_SCREEN_CELLS> HmiCodeScreen;
typedef std::array<int, HMI_SCREEN_CELLS> HmiGlyphScreen;

// The series-specific part: widths of inline fields and their preview.
class CHmiFieldForms {
public:
    virtual ~CHmiFieldForms() = default;
    // Cells an inline field of this letter and block number covers.
    virtual int InlineWidth(char letter, int number) const = 0;
    // The preview glyphs of the field whose code (240-242) stands at `cell`
    // of `codes`; writes only `glyphs`.
    virtual void Render(const HmiCodeScreen& codes, char letter, int number, int selector, int cell,
                        HmiGlyphScreen& glyphs) const = 0;
};

// A field as the item combos ask for it.
struct HmiFieldRequest {
    BYTE code = HMI_CODE_PRESET_ROW; // 240 row preset, 241 row value, 242 inline
    char letter = 'T';
    int number = 1;
    int selector = 1;          // written in cell 5 of a row field; 0 writes a blank
    int width = 0;             // inline: cells covered
    int fillers = 0;           // inline: '#' codes written after the number
    int wrapAt = HMI_SCREEN_CELLS; // inline: a cursor at or beyond this wraps to 0
    int rows = 1;              // row fields: 3 for a clock preset

    static HmiFieldRequest RowField(BYTE code, char letter, int number, int selector, int rows = 1);
    static HmiFieldRequest InlineField(char letter, int number, int width, int fillers,
                                       int wrapAt = HMI_SCREEN_CELLS);
};

class CHmiScreenEdit {
public:
    CHmiScreenEdit(int screenCount, const CHmiPalette& palette, const CHmiFieldForms& forms);

    // ---- state --------------------------------------------------------
    std::vector<HmiCodeScreen> m_codes;
    std::vector<HmiGlyphScreen> m_glyphs;
    int m_nScreen = 0;
    int m_nCursor = 0;
    int m_nCharset = HMI_CHARSET_MULTILANG;
    BOOL m_bModified = FALSE;
    // Set while the shown screen is a phone screen; a cleared phone row
    // resets it.
    BOOL m_bPhoneInfo = FALSE;
    // Series rules: whether an inserted field moves the cursor past it, and
    // whether typing keeps a phone row (digits only in row 0, the number
    // starting in cell 1) instead of removing it.
    BOOL m_bFieldMovesCursor = TRUE;
    BOOL m_bTypingKeepsPhoneRow = FALSE;

    int ScreenCount() const { return int(m_codes.size()); }
    int PaletteSize() const { return m_palette.EntryCount(m_nCharset); }
    BYTE Code(int cell) const { return m_codes[m_nScreen][cell]; }
    int Glyph(int cell) const { return m_glyphs[m_nScreen][cell]; }
    void SetScreen(int screen);

    // ---- typing ---------------------------------------------------------
    // A palette entry clicked: FALSE when nothing was written.
    BOOL ClickPalette(int entry);
    // A character typed in the multilang palette; FALSE when it has no entry.
    BOOL TypeChar(int ch);
    void PutPaletteChar(int entry);
    void MoveCursor(int cell);

    // ---- removal rules --------------------------------------------------
    void ClearGlyphAtCursor();
    void ClearRowField(int mode);
    void ClearInlineFieldsAtCursor(int width);
    void ClearRowInlineFields(int width);
    void ClearRow(int row);
    void ClearScreen();

    // ---- fields and phone number -----------------------------------------
    void InsertRowField(const HmiFieldRequest& field);
    void InsertInlineField(const HmiFieldRequest& field);
    // Blanks the cursor's row (with the row field or phone row on it) and
    // moves to the next row.
    void BlankCursorRow();
    void AddPhoneNumber(const CString& number);
    // Cells 1-15 of the shown screen blank, then the number's characters
    // from cell 1; cell 0 and the cursor stay.
    void WritePhoneDigits(const CString& number);
    // The first of screens 0..count-1 holding a phone row with a code other
    // than 32-122 or a field code in rows 1-3; -1 when all are fine.
    int FirstBadPhoneScreen(int count) const;

    // ---- decoding -------------------------------------------------------
    void DecodeScreens();
    void DecodeScreen(int screen);

private:
    HmiCodeScreen& Codes() { return m_codes[m_nScreen]; }
    HmiGlyphScreen& Glyphs() { return m_glyphs[m_nScreen]; }
    void BlankCell(int cell);
    void ClearCells(int from, int count);
    void RemoveOverlaps(int width);
    void Advance(int cells, int wrapAt = HMI_SCREEN_CELLS);
    void WriteFieldHead(int at, const HmiFieldRequest& field);
    void RenderField(int screen, int cell, int selector);
    int InlineWidthAt(int screen, int cell) const;
    BOOL RowStartsRtcPreset(int row) const;

    const CHmiPalette& m_palette;
    const CHmiFieldForms& m_forms;
};

// The character a typing key gives on a US keyboard under Shift and Caps
// Lock: digit keys (shifted: the symbol above them), letter keys, keypad
// digits and the space bar; -1 for every other key.
int HmiKeyCharacter(UINT vk, BOOL shift, BOOL capsLock);
