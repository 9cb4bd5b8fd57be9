// Finding contacts and coils in the ladder text: the check and normal form of
// an operand name typed into the find and replace windows, the patterns a
// symbol text stands for, the cell match rule and the walks from the view's
// cursor cell in display rows (comment rows passed over).
#pragma once

#include "platform/CString.h"

#include <vector>

class CElemNote;
class CLadderProgram;

// The results of the operand name check.
enum EOperandNameCheck : int {
    NAME_VALID = 0,
    NAME_NOT_ON_MODEL = 1,
    NAME_BAD = 2,
};

// The model feature flags the name check and the symbol window read.
enum : int {
    MODEL_FLAG_NO_HMI = 0x02,
    MODEL_FLAG_PWM = 0x04,
    MODEL_FLAG_IO_LINK = 0x20,
};

// AS, MD, PI, MX, AR and DR: the kinds whose coil cell holds both letters.
bool IsTwoLetterKind(char a, char b);

// '0'-'9' and 'A'-'F' only: a lower-case letter is a contact's letter.
bool IsUpperHexDigit(char c);

// Checks a typed name and rewrites it in its normal form (Q1 -> "Q01",
// AS1 -> "AS01", D -> "D-- ", blank -> four blanks).
int ValidateOperandName(CString& name, int modelFlags);

// The operand names whose symbol is exactly `symbol`, kind by kind in the
// search order, each once.
std::vector<CString> SymbolPatterns(const CElemNote* notes, const CString& symbol);

enum ESearchDirection : int {
    SEARCH_UP = 0,
    SEARCH_DOWN = 1,
    SEARCH_ROUND = 2,  // down to the end, then from the top to the cursor row
};

struct LadderHit {
    int row = -1;      // display row
    int column = -1;   // selection-grid column (2 x cell)
    int textPos = -1;  // offset of the cell's letter position in the text
    CString pattern;
};

class LadderCellSearch {
public:
    explicit LadderCellSearch(const CLadderProgram& program);

    int CellsPerLine() const { return m_nCells; }
    int GridColumns() const { return 2 * m_nCells - 1; }
    int CoilCell() const { return m_nCells - 1; }
    // Rows searched: the row limit, cut after the row holding the last line.
    int SearchedRows() const { return int(m_rowLines.size()); }
    // The line of a display row, -1 for a comment row or a row past the text.
    int LineOfRow(int row) const;
    int LetterPos(int line, int cell) const;
    bool Matches(int line, int cell, const CString& pattern) const;

    // The nearest matching cell from the cursor. Up passes over the cursor
    // cell; down passes over it unless `withCursorCell`; round searches down
    // with the cursor cell and then from the top to the cursor row.
    bool FindFrom(int row, int column, int direction, bool withCursorCell,
                  const std::vector<CString>& patterns, LadderHit& hit) const;
    // Every matching cell of the ladder, once per matching pattern.
    std::vector<LadderHit> FindAll(const std::vector<CString>& patterns) const;

private:
    bool MatchCell(int row, int cell, const std::vector<CString>& patterns, LadderHit& hit) const;
    bool SearchRow(int row, int fromCell, int toCell, const std::vector<CString>& patterns,
                   LadderHit& hit) const;

    const CLadderProgram& m_program;
    int m_nWidth;
    int m_nCells;
    std::vector<int> m_rowLines;
};
