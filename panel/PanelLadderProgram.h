// What the ladder pages need of a ladder station: the program
// text and its attribute bytes (16 a line in the three-contact layout, so
// the cell of the LCD ladder display and the text byte share one index), the
// contact states of the last scan, the block records the editor pairs and
// resets, the line operations, and the one edit door every change of the
// editor goes through, and what the HMI screen fields of the status screen
// read. The ladder adapter implements it; the pages reach the program
// through nothing else.
#pragma once

#include <string>

class CPanelLcd;

// The link byte of a contact (its fourth text byte) and the attribute that
// joins a line to the line above, as the program text holds them.
constexpr char PANEL_LINK_NONE = 0;
constexpr char PANEL_LINK_DOWN = 3;    // a vertical link goes down to the next line
constexpr char PANEL_LINK_UP_DOWN = 5; // arrives from above and goes on down
constexpr char PANEL_LINK_UP = 13;     // arrives from above and ends
constexpr char PANEL_SEGMENT_UP = 3;   // attribute at the contact's low digit

enum : int { PANEL_LADDER_LINE_BYTES = 16 };

class IPanelLadderProgram {
public:
    virtual ~IPanelLadderProgram() = default;

    virtual char* Text() = 0;
    virtual char* Attributes() = 0;
    virtual bool FiveContact() const = 0;
    // Program lines of the station in its layout (HX5 600, HX4 300).
    virtual int LineCapacity() const = 0;
    // Contact `contact` (0-2) of `line` conducted in the last scan.
    virtual bool ContactPowered(int line, int contact) const = 0;
    // Record `number` (from 1) of the block kind named by prefix and letter
    // (prefix ' ' for a one-letter kind); null when there is none.
    virtual unsigned char* BlockRecord(char prefix, char letter, int number) = 0;
    // The block page of a block over the ladder display (at the page base).
    virtual void ShowBlockPage(CPanelLcd& lcd, char prefix, char letter, int number) = 0;
    // An empty line before program line `line`, the later lines moved down;
    // FALSE, and nothing changed, when the last line is in use.
    virtual bool InsertLine(int line) = 0;
    // Program line `line` removed, the later lines moved up.
    virtual bool DeleteLine(int line) = 0;
    // The edit door: one undo step, the used numbers and the HMI references
    // brought up to date, the project marked modified.
    virtual void CommitEdit() = 0;

    // ---- the HMI screens the status screen shows ----
    // The 64 codes of HMI screen `screen` (1-31); null outside.
    virtual const unsigned char* HmiScreenCodes(int screen) const = 0;
    // The next screen of display mode 1 from `from` on the way `step` goes
    // (+1, -1); 0 when there is none.
    virtual int BrowsedScreen(int from, int step) const = 0;
    // Analog output `channel` is a current output.
    virtual bool CurrentAqOutput(int channel) const = 0;
    // The shown HMI screen drawn into `lcd` with the stored preset on
    // `line`, where an edit begins (not the run-time value).
    virtual void LcdShowHmiStoredLine(CPanelLcd& lcd, int line) = 0;
    // The stored preset of block `letter` + `number` in HMI value format
    // `format` as its record reads: a reference's kind letters and hex
    // number, or a constant's digits (a register's sign first); empty when
    // there is none.
    virtual std::string HmiPresetText(char letter, int number, int format) const = 0;
};
