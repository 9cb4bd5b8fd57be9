// The link character of a contact cell (its fourth byte) tells what leaves
// the cell to the right through its link column; the attribute byte at the
// cell's offset + 2 marks a vertical segment joining the line to the line
// above at that column.
#pragma once

constexpr char LINK_NONE = 0;
constexpr char LINK_DOWN = 3;      // a vertical link goes down to the next line
constexpr char LINK_UP = 13;       // a vertical link arrives from the line above and ends
constexpr char LINK_UP_DOWN = 5;   // a vertical link arrives from above and goes on down
constexpr char SEGMENT_UP = 3;     // attribute: joined to the line above
