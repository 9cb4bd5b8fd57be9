// A block of whole display rows lifted out of a ladder program by Cut or
// Copy: its program lines at the line width they were taken at, and per row
// its comment-row flag and comment. Pasting needs the same line width, so
// lines of the three- and five-contact layouts never mix.
#pragma once

#include <vector>

struct LadderRowBlock {
    enum { COMMENT_BYTES = 208 };
    int lineWidth = 0;          // 16 or 24; 0 while empty
    int rows = 0;               // display rows in the block
    int lines = 0;              // program lines among them
    std::vector<char> text;     // lines * lineWidth bytes
    std::vector<char> attr;     // parallel to text
    std::vector<char> rowFlags; // per row: 1 comment row, 0 program line
    std::vector<char> comments; // per row: COMMENT_BYTES bytes
};

// What PasteRowBlock made of a paste.
enum ERowBlockPaste {
    ROW_PASTE_DONE,
    ROW_PASTE_NO_ROOM,       // the lines or comment rows do not fit
    ROW_PASTE_OTHER_LAYOUT,  // taken at the other line width
    ROW_PASTE_EMPTY,         // nothing was cut or copied
};
