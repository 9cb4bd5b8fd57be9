// The panel's own ladder editor driven by key scripts through the panel
// machine: DEL, SEL, OK, Up, Down, Left and Right on the LCD ladder display,
// each change read back from the program text, the LCD lines and the edit
// door (undo step, modified mark).
#include "tests/panel_ladder_model/LadderEditorFixture.h"

#include <vector>

namespace {

// One scripted case for RunKeys. The texts are raw program bytes, 16 to a line, so every literal
// must fill all 16: three contacts of three bytes, each followed by a link byte (columns 3, 7 and
// 11), then the coil in columns 12 to 15.
struct KeyRow {
    const char* what;
    // May be empty; the keys then start on the program as its constructor leaves it, which is why
    // the results of such rows hold zero bytes in the link columns not touched.
    std::vector<const char*> text; // program lines 0.. before the keys
    const char* keys;
    std::vector<const char*> after; // program lines 0.. after (16 bytes each)
    int cursor;
    int edits; // undo steps (and modified marks) the keys made
};

// The explicit length keeps the zero link bytes inside a text; building the string from the
// pointer alone would stop at the first of them. A literal shorter than 16 bytes would be read
// past its end.
std::string Text16(const char* text) { return std::string(text, 16); }

// Runs each row on a station of its own, so no row sees another's text, cursor or undo steps.
// setUp, when given, runs before the lines are written and so can change the program they go into.
void RunKeys(const std::vector<KeyRow>& rows, void (*setUp)(LadderEditorStation&) = nullptr)
{
    for (const KeyRow& row : rows) {
        LadderEditorStation s;
        if (setUp)
            setUp(s);
        for (size_t l = 0; l < row.text.size(); ++l)
            s.SetLine(int(l), row.text[l]);
        // The history is emptied after the lines are in place and the depth noted as the base, so
        // the difference taken at the end counts the steps of the keys alone.
        s.program->ResetUndoHistory();
        const int depth = s.program->m_UndoRing.m_nUndoDepth;
        s.Enter(1);
        s.Keys(row.keys);
        for (size_t l = 0; l < row.after.size(); ++l)
            EXPECT_EQ(Text16(row.after[l]), s.TextLine(int(l))) << row.what << ", line " << l;
        EXPECT_EQ(row.cursor, s.Cursor()) << row.what;
        EXPECT_EQ(row.edits, s.modified) << row.what;
        // The modified callback and the undo depth are checked against the same number: a change
        // that marks the program without an undo step, or records a step without the mark, fails
        // here.
        EXPECT_EQ(row.edits, s.program->m_UndoRing.m_nUndoDepth - depth) << row.what;
    }
}

TEST(LadderEditorKeysTest, DelRemovesContactsCoilsAndLinks)
{
    // DEL on a link cell also rewrites the cell above it: with \x03 over \x0d, the upper cell
    // falls back to '-' and the lower one keeps a '-' because the contact I02 stands before it.
    // Over an empty contact the lower cell becomes zero instead. Deleting a whole line waits for
    // OK, and the line that moves in at the bottom is blank with zero links.
    RunKeys({
        {"DEL on I01 blanks the contact and its link", {"I01-I02-----\x07Q01"}, "DEL",
         {"   \0I02-----\x07Q01"}, 0, 1},
        {"DEL on a coil blanks its four bytes", {"I01-I02-----\x07Q01"},
         "RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT DEL",
         {"I01-I02-----    "}, 13, 1},
        {"DEL on the third cell of a contact of line 0 deletes it", {"I01-            "}, "RIGHT RIGHT DEL",
         {"   \0            "}, 2, 1},
        {"on line 1 it does nothing", {"                ", "I01-            "}, "DOWN RIGHT RIGHT DEL",
         {"                ", "I01-            "}, 18, 0},
        {"a link ending here leaves a horizontal link after a contact",
         {"I01\x03            ", "I02\x0d            "}, "DOWN RIGHT RIGHT RIGHT DEL",
         {"I01-            ", "I02-            "}, 19, 1},
        {"one passing through keeps going down; after an empty contact no link",
         {"I01\x03            ", "   \x05            "}, "DOWN RIGHT RIGHT RIGHT DEL",
         {"I01-            ", "   \0            "}, 19, 1},
        {"the link cell of line 0 touches nothing before the line", {"I01\x0d            "},
         "RIGHT RIGHT RIGHT DEL", {"I01-            "}, 3, 1},
        {"SEL held and DEL, then ESC: the line stays", {"I01-            ", "I02-            "},
         "DOWN SEL+DEL ESC", {"I01-            ", "I02-            "}, 16, 0},
        {"SEL held and DEL, then OK: the line goes, the next moves up",
         {"I01-            ", "I02-            ", "I03-            "}, "DOWN SEL+DEL OK",
         {"I01-            ", "I03-            ", "   \0   \0   \0    "}, 16, 1},
    });
}

TEST(LadderEditorKeysTest, DelLeavesARunningOrFiveContactProgramAlone)
{
    // Each pass has just one reason to refuse the key: the first runs the program with the normal
    // layout, the second has the five-contact layout with the program stopped.
    for (int five = 0; five < 2; ++five) {
        LadderEditorStation s;
        s.SetLine(0, "I01-I02-----\x07Q01");
        s.program->m_bFiveContact = five;
        s.program->ApplyLayoutLimits();
        s.program->m_bSimulating = !five;
        s.Enter(1);
        // The line is compared with its own earlier picture and not with a fixed text, so the test
        // does not depend on how a running or five-contact line is drawn.
        const std::string before = s.Line(0);
        s.Keys("DEL");
        EXPECT_EQ(Text16("I01-I02-----\x07Q01"), s.TextLine(0)) << five;
        EXPECT_EQ(before, s.Line(0)) << five;
        EXPECT_EQ(0, s.modified) << five;
    }
}

// A rung built entirely on the panel: SEL starts an element, Up and Down
// step it, OK writes it and moves on.
TEST(LadderEditorKeysTest, ARungBuiltOnThePanel)
{
    // OK on a contact moves to the next element, 0 to 4 to 8, while OK on a coil leaves the cursor
    // where it is. In the last row the four Rights from 8 go to 9, 10, 11 and then 13, as the
    // empty coil's cell 12 is passed over; its three OKs make three edits.
    RunKeys({
        {"SEL puts I01, OK writes it with its link", {}, "SEL OK", {"I01-   \0   \0    "}, 4, 1},
        {"Down steps the letter: I G R C T", {}, "SEL DOWN DOWN DOWN DOWN OK", {"T01-   \0   \0    "}, 4, 1},
        {"SEL again: normally closed", {}, "SEL SEL OK", {"i01-   \0   \0    "}, 4, 1},
        {"the high and low digits", {}, "SEL RIGHT UP RIGHT DOWN OK", {"I0C-   \0   \0    "}, 4, 1},
        {"a coil: SEL puts Q01", {},
         "RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT SEL OK",
         {"   \0   \0   \0\x07Q01"}, 13, 1},
        {"two contacts and a coil",
         {}, "SEL OK SEL DOWN OK RIGHT RIGHT RIGHT RIGHT SEL UP OK",
         {"I01-G01-   \0\x07Y01"}, 13, 3},
    });
}

TEST(LadderEditorKeysTest, UpAndDownStepNumbersWithinTheirRanges)
{
    // A digit wraps in its own place without a carry or borrow: T10 down on the low digit gives
    // T1F, not T0F. Number 00 is skipped, so T01 goes down to T0F and T0F up to T01. Stepping the
    // letter does not keep the number: X05 becomes I01.
    struct { const char* what; const char* text; const char* keys; const char* after; } rows[] = {
        {"low digit of T10 down", "T10-            ", "SEL RIGHT RIGHT DOWN OK", "T1F-"},
        {"low digit of T01 down", "T01-            ", "SEL RIGHT RIGHT DOWN OK", "T0F-"},
        {"low digit of I01 down", "I01-            ", "SEL RIGHT RIGHT DOWN OK", "I0C-"},
        {"low digit of T0F up", "T0F-            ", "SEL RIGHT RIGHT UP OK", "T01-"},
        {"low digit of T1F up", "T1F-            ", "SEL RIGHT RIGHT UP OK", "T10-"},
        {"high digit of M05 down", "M05-            ", "SEL RIGHT DOWN OK", "M35-"},
        {"high digit of M35 up (HX5)", "M35-            ", "SEL RIGHT UP OK", "M45-"},
        {"T03 down: D with links", "T03-            ", "SEL DOWN OK", "D---"},
        {"D down: K01", "D---            ", "SEL DOWN OK", "K01-"},
        {"X down wraps to I", "X05-            ", "SEL DOWN OK", "I01-"},
    };
    for (const auto& row : rows) {
        LadderEditorStation s;
        s.SetLine(0, row.text);
        s.Enter(1);
        s.Keys(row.keys);
        EXPECT_EQ(row.after, s.TextLine(0).substr(0, 4)) << row.what;
    }
}

// The display draws a stored D's dashes as links; a step onto D shows the
// dash glyph in both number cells until OK writes it.
TEST(LadderEditorKeysTest, AStepOntoDShowsDashes)
{
    LadderEditorStation s;
    s.SetLine(0, "T03-D---        ");
    s.Enter(1);
    s.Keys("SEL DOWN");
    // The fixture prints the dash glyph as '=' and a link as '-', which tells the D being edited
    // from the stored one in the second contact.
    EXPECT_EQ("D==-D---", s.Line(0).substr(0, 8));
    // OK writes the first D and moves the cursor to cell 4, so this SEL opens the second contact.
    s.Keys("OK SEL");
    EXPECT_EQ("D---D---", s.Line(0).substr(0, 8)) << "a stored D held as drawn";
}

TEST(LadderEditorKeysTest, CoilKindsMarksAndNumbers)
{
    // A coil with a mark: its mark cell is 12 Rights away; a two-letter or
    // unmarked coil's kind cell is (the cursor passes over its cell 12).
    auto r = [](int n) { return LadderEditorStation::Repeat("RIGHT", n); };
    // The mark rows end with LEFT instead of OK: walking off the element's first cell writes it
    // too. Q01 goes through set, reset and pulse and is normal again after four steps, while a
    // timer reaches its pulse pair in one. DRF0 is an upper end that Up does not pass. The literal
    // "\x07" "F01" is split because F, 0 and 1 are hex digits and would otherwise be read into the
    // escape.
    struct { const char* what; const char* coil; std::string keys; const char* after; } rows[] = {
        {"Down on the high digit of T10", "\x07T10", r(14) + "SEL DOWN OK", "\x07T11"},
        {"Down on the high digit of DR05", "DR05", r(13) + "SEL DOWN OK", "DRF0"},
        {"Up on the low digit of DRF0", "DRF0", r(14) + "SEL UP OK", "DRF0"},
        {"Down on the low digit of DR11", "DR11", r(14) + "SEL DOWN OK", "DR1F"},
        {"the mark of Q01: set", "\x07Q01", r(12) + "SEL DOWN LEFT", "\xe2Q01"},
        {"the mark of Q01: set, reset, pulse", "\x07Q01", r(12) + "SEL DOWN DOWN DOWN LEFT", "PQ01"},
        {"and back to normal", "\x07Q01", r(12) + "SEL DOWN DOWN DOWN DOWN LEFT", "\x07Q01"},
        {"the mark of a timer: the pulse pair", "\x07T05", r(12) + "SEL DOWN LEFT", "PT05"},
        {"Down on the kind S (no L, no P): H", "\x07S01", r(13) + "SEL DOWN OK", "\x07H01"},
        {"Down on the kind AS: F", "AS03", r(12) + "SEL DOWN OK", "\x07" "F01"},
        {"Down on the kind Y wraps to Q", "\x07Y03", r(13) + "SEL DOWN OK", "\x07Q01"},
    };
    for (const auto& row : rows) {
        LadderEditorStation s;
        // The kind steps are expected for this model code, where Down on S goes straight to H.
        s.program->m_nModelCode = 0;
        // The joined string is a temporary that lives until the call ends, which is enough because
        // SetLine copies the 16 bytes.
        s.SetLine(0, (std::string(12, ' ') + std::string(row.coil, 4)).c_str());
        s.Enter(1);
        s.Keys(row.keys);
        EXPECT_EQ(std::string(row.after, 4), s.TextLine(0).substr(12)) << row.what;
    }
}

// SEL on a link cell steps its piece; SEL again drops the pending piece
// and shows the program's; a third SEL steps from there, and OK stores the
// piece the display shows.
TEST(LadderEditorKeysTest, TheLinkPieceShownIsTheOneOkStores)
{
    LadderEditorStation s;
    s.SetLine(0, "I01-------------");
    s.SetLine(1, "I02-            ");
    s.Enter(1);
    // Cell 19, the link after I02. The first SEL opens the edit and steps the piece, the second
    // gives it up.
    s.Keys("DOWN RIGHT RIGHT RIGHT SEL SEL");
    EXPECT_EQ("I01-", s.Line(0).substr(0, 4));
    EXPECT_EQ("I02-", s.Line(1).substr(0, 4)) << "the program's pieces again";
    s.Keys("SEL");
    EXPECT_EQ("I01v", s.Line(0).substr(0, 4));
    EXPECT_EQ("I02^", s.Line(1).substr(0, 4));
    // A vertical link needs both its ends, so one OK writes the link byte of this line and that of
    // the line above.
    s.Keys("OK");
    EXPECT_EQ(PANEL_LINK_DOWN, s.TextLine(0)[3]);
    EXPECT_EQ(PANEL_LINK_UP, s.TextLine(1)[3]);
    EXPECT_EQ("I01v", s.Line(0).substr(0, 4)) << "as shown before OK";
    EXPECT_EQ("I02^", s.Line(1).substr(0, 4));
}

// The steps the digit rules set no bound for keep the number within the
// operand's range (01~3F for J and K, 01~1F for F, 01~0F for MU; a negated
// L counts as L does): none writes a number the kind does not have.
TEST(LadderEditorKeysTest, NumbersStayWithinTheOperandsRange)
{
    auto r = [](int n) { return LadderEditorStation::Repeat("RIGHT", n); };
    // Two Ups on the high digit of F01 go to 11 and then, as 21 is beyond 1F, back to 01. K31
    // wraps the same way past 3, and a low digit past its top returns to 1 without a carry: K0F
    // becomes K01, not K10. The digits of MU are one Right nearer than those of F and K, since the
    // walk passes over cell 12 of a two-letter coil.
    struct { const char* what; const char* text; std::string keys; const char* after; } rows[] = {
        {"Up on the low digit of contact K0F", "K0F-            ", "SEL RIGHT RIGHT UP OK", "K01-"},
        {"Up on the low digit of contact J0F", "J0F-            ", "SEL RIGHT RIGHT UP OK", "J01-"},
        {"Up on the low digit of negated l08", "l08-            ", "SEL RIGHT RIGHT UP OK", "l01-"},
        {"Up on the high digit of negated l01", "l01-            ", "SEL RIGHT UP OK", "l01-"},
        {"Up twice on the high digit of coil F01", "            \x07" "F01", r(14) + "SEL UP UP OK", "\x07" "F01"},
        {"Up on the low digit of coil F0F", "            \x07" "F0F", r(15) + "SEL UP OK", "\x07" "F01"},
        {"Up on the high digit of coil K31", "            \x07K31", r(14) + "SEL UP OK", "\x07K01"},
        {"Up on the low digit of coil K0F", "            \x07K0F", r(15) + "SEL UP OK", "\x07K01"},
        {"Up on the high digit of coil MU01", "            MU01", r(13) + "SEL UP OK", "MU01"},
        {"Up on the low digit of coil MU0F", "            MU0F", r(14) + "SEL UP OK", "MU01"},
    };
    for (const auto& row : rows) {
        LadderEditorStation s;
        s.program->m_nModelCode = 0x20;
        s.SetLine(0, row.text);
        s.Enter(1);
        s.Keys(row.keys);
        // A text starting with a space holds just a coil, so its four bytes are read from column
        // 12; otherwise the first contact and its link are compared.
        const int element = row.text[0] == ' ' ? 12 : 0;
        EXPECT_EQ(std::string(row.after, 4), s.TextLine(0).substr(size_t(element), 4)) << row.what;
    }
}

// OK refuses a number another coil has, over the whole program; the element
// stays in edit and the line comes back after the message.
TEST(LadderEditorKeysTest, OkRefusesANumberInUse)
{
    const std::string toMark = LadderEditorStation::Repeat("RIGHT", 12);
    // A pulse pair takes two timers, its own and the next, so PT04 meets T05 and T06 meets PT05.
    // Coils clash by the table they are counted in and not by their digits: AR01 and R01 may stand
    // together, LG01 and G01 may not. An output such as Q01 may be used twice. Rows that name no
    // series use 0, whose last line is 599.
    struct { const char* what; const char* other; int otherLine; const char* coil; bool refused; int series = 0; } rows[] = {
        {"T05 in use", "\x07T05", 1, "\x07T05", true},
        {"T05 in use far down the program", "\x07T05", 590, "\x07T05", true},
        {"T05 on the last line of the capacity", "\x07T05", 599, "\x07T05", true},
        {"C02 on the last line: the scan is not the timers' alone", "\x07" "C02", 599, "\x07" "C02", true},
        {"an HX4 station: its last line is 299", "\x07T05", 299, "\x07T05", true, 1},
        {"the pulse pair P T04 would use T05", "\x07T05", 1, "PT04", true},
        {"T06 while P T05 exists", "PT05", 1, "\x07T06", true},
        {"AR01 while R01 exists", "\x07R01", 1, "AR01", false},
        {"R01 while AR01 exists: another table", "AR01", 1, "\x07R01", false},
        {"R01 while DR01 exists", "DR01", 1, "\x07R01", false},
        {"AS01 while S01 exists", "\x07S01", 1, "AS01", false},
        {"S01 while AS01 exists", "AS01", 1, "\x07S01", false},
        {"AR01 twice", "AR01", 1, "AR01", true},
        {"LG01 while G01 exists: the scan reads it as G01", "\x07G01", 1, "LG01", true},
        {"G01 while LG01 exists", "LG01", 1, "\x07G01", true},
        {"Q01 twice", "\x07Q01", 1, "\x07Q01", false},
        {"a pulse pair on T31", "\x07T01", 1, "PT1F", true},
    };
    for (const auto& row : rows) {
        LadderEditorStation s;
        s.program->m_nSeries = row.series;
        // Applied after the series is set and before the other coil is placed, since the last line
        // the scan must reach depends on the series.
        s.program->ApplyLayoutLimits();
        s.SetLine(row.otherLine, (std::string(12, ' ') + std::string(row.other, 4)).c_str());
        s.Enter(1);
        // The coil put into the element edit of line 0 (its held values,
        // shown), then OK on it.
        s.Keys(toMark + "SEL");
        const std::string coil(row.coil, 4);
        // Writing the held element through a second editor on the same machine replaces the long
        // run of steps that would reach each kind and number by keys. The OK that follows still
        // goes through the machine and finds the new coil, so the held values belong to the
        // station and not to one editor object.
        LadderEditor e(s.machine);
        HeldElement held = e.Held();
        held.coil = LadderCoilFromText(coil.c_str());
        e.Hold(held);
        s.Keys("OK");
        EXPECT_EQ(row.refused, s.TextLine(0).substr(12) == std::string(4, ' ')) << row.what;
        // Just the refused rows fix the state. An accepted one is compared with itself, because OK
        // may then open the coil's page or end the edit, depending on the kind.
        EXPECT_EQ(row.refused ? PANEL_EDIT_LADDER_CELL : s.State(), s.State()) << row.what;
        if (row.refused) {
            EXPECT_EQ(0, s.modified) << row.what;
            // Lets the message's full time pass in one tick; until then the line still shows the
            // message.
            s.machine.OnTick(PANEL_MESSAGE_MS);
            // The mark cell, column 12, is left out of the comparison on both sides.
            EXPECT_EQ(coil.substr(1), s.Line(0).substr(13)) << row.what << ": the element back";
        }
    }
}

TEST(LadderEditorKeysTest, APulseTimerPairIsRecorded)
{
    LadderEditorStation s;
    s.SetLine(0, "I01-------------");
    s.Enter(1);
    // Q01 put on the empty coil, its kind stepped up to T, the mark to the
    // pulse pair.
    s.Keys(LadderEditorStation::Repeat("RIGHT", 12) + "SEL " + LadderEditorStation::Repeat("UP", 5) + "LEFT DOWN OK");
    EXPECT_EQ(Text16("I01-------------").substr(0, 12) + "PT01", s.TextLine(0));
    // One OK fills the records of both timers, T01 and T02, although the program text names just
    // the first.
    const BYTE* first = s.program->BlockRecord(BLOCK_T, 1);
    const BYTE* second = s.program->BlockRecord(BLOCK_T, 2);
    EXPECT_EQ(0x71, first[1]);
    EXPECT_EQ(0x71, second[1]);
    EXPECT_EQ(2, first[5]);
    EXPECT_EQ(PANEL_EDIT_PAGE, s.State()) << "the new timer's page opens";
    EXPECT_EQ("T01", s.Line(2).substr(13, 3));
    s.Keys("ESC");
    EXPECT_EQ("T02", s.Line(2).substr(13, 3)) << "ESC shows the pair's second timer";
    s.Keys("ESC");
    EXPECT_EQ(PANEL_EDIT_NONE, s.State());
    EXPECT_EQ("I01---------PT01", s.Line(0));
}

// A coil's page opens over the display with the cursor on its kind cell,
// whatever display line the coil was on, so Up and Down reach the fields
// (a counter's table has no row for the coil's cell below line 2).
TEST(LadderEditorKeysTest, ACoilsPageStartsOnItsKindCellFromEveryLine)
{
    const auto r = [](int n) { return LadderEditorStation::Repeat("RIGHT", n); };
    for (int line = 0; line < 4; ++line) {
        // The two ways in differ in where the cursor stands: a stored coil is reached on its mark
        // cell 12, an empty one on cell 13 because its cell 12 is passed over.
        for (const char* how : {"OK on the stored coil", "the coil committed"}) {
            LadderEditorStation s;
            const bool stored = how[0] == 'O';
            s.SetLine(line, stored ? "I01---------\x07" "C01" : "I01---------    ");
            s.Enter(1);
            s.Keys(LadderEditorStation::Repeat("DOWN", line) + r(12));
            // Six Ups from Q01, one more than lead to T, reach the counter C01.
            s.Keys(stored ? "OK" : "SEL " + LadderEditorStation::Repeat("UP", 6) + "OK");
            ASSERT_EQ(PANEL_EDIT_PAGE, s.State()) << how << ", line " << line;
            EXPECT_EQ(45, s.Cursor()) << how << ", line " << line;
            s.Keys("DOWN");
            EXPECT_EQ(48, s.Cursor()) << how << ", line " << line << ": the direction input";
            s.Keys("ESC");
            EXPECT_EQ(PANEL_EDIT_NONE, s.State());
            EXPECT_EQ(16 * line + 12 + !stored, s.Cursor()) << how << ", line " << line << ": back on the coil";
        }
    }
}

TEST(LadderEditorKeysTest, CursorWalksAreBounded)
{
    LadderEditorStation s;
    s.SetLine(0, "            PI01");
    s.Enter(1);
    s.Keys("LEFT UP");
    EXPECT_EQ(0, s.Cursor());
    // Twelve steps end on 13, not 12, because the P of PI is not a stop; the Left below jumps from
    // 13 to 11 for the same reason.
    s.Keys(LadderEditorStation::Repeat("RIGHT", 12));
    EXPECT_EQ(13, s.Cursor()) << "over the PI prefix cell";
    s.Keys("LEFT");
    EXPECT_EQ(11, s.Cursor());
    s.Keys("SEL+DOWN");
    EXPECT_EQ(64 + 11, s.Cursor()) << "SEL held: four lines at a time";
    EXPECT_EQ("STOP LINE005    ", s.Line(3).substr(0, 12) + "    ");
    s.Keys(LadderEditorStation::Repeat("SEL+DOWN", 200));
    EXPECT_EQ(599 * 16, s.Cursor());
    EXPECT_EQ(596, s.machine.Lcd().m_nLcdTopLine);
    // 21 Rights are more than a line has, so the cursor must stop in column 15 and not run on past
    // the program's last cell.
    s.Keys("RIGHT " + LadderEditorStation::Repeat("RIGHT", 20));
    EXPECT_EQ(599 * 16 + 15, s.Cursor());
}

// A pulse mark is a cell of its own (only PI's P is a prefix to pass over);
// Left at the first cell in an edit writes nothing.
TEST(LadderEditorKeysTest, TheWalkStopsOnAPulseMarkAndLeftAtTheStartWritesNothing)
{
    LadderEditorStation s;
    s.SetLine(0, "            PT05");
    s.Enter(1);
    s.Keys(LadderEditorStation::Repeat("RIGHT", 12));
    EXPECT_EQ(12, s.Cursor());
    s.Keys("RIGHT LEFT");
    EXPECT_EQ(12, s.Cursor());

    // A second, empty station, so the modified count and the text show the effect of these two
    // keys alone.
    LadderEditorStation e;
    e.Enter(1);
    e.Keys("SEL LEFT");
    EXPECT_EQ(0, e.Cursor());
    EXPECT_EQ(' ', e.TextLine(0)[0]) << "the contact SEL put up is not written";
    EXPECT_EQ(0, e.modified);
}

TEST(LadderEditorKeysTest, InsertAndUndoTheLine)
{
    LadderEditorStation s;
    s.SetLine(0, "I01-            ");
    s.SetLine(1, "I02-            ");
    s.program->m_nRowCount = 10;
    // Leaves the history without earlier steps, so the single UndoStep below can take back nothing
    // but the insertion.
    s.program->ResetUndoHistory();
    s.Enter(1);
    // SEL held for OK inserts a line at the cursor and pushes I02 down. The new line is spaces
    // throughout, its link columns too.
    s.Keys("DOWN SEL+OK");
    EXPECT_EQ(Text16("                "), s.TextLine(1));
    EXPECT_EQ(Text16("I02-            "), s.TextLine(2));
    EXPECT_EQ(1, s.modified);
    ASSERT_TRUE(s.program->UndoStep());
    EXPECT_EQ(Text16("I02-            "), s.TextLine(1)) << "one undo step takes the insertion back";
}

TEST(LadderEditorKeysTest, ClearBlockResetsTheTimer)
{
    LadderEditorStation s;
    s.SetLine(0, "I01---------\x07T05");
    // The record is changed in place and the same pointer read again after the keys, which relies
    // on the clearing rewriting the record where it lies.
    BYTE* timer = s.program->BlockRecord(BLOCK_T, 5);
    // Values that differ from those of a cleared record; with the defaults already there the test
    // could not tell whether OK did anything.
    timer[1] = 0x23;
    timer[3] = 0x45;
    s.Enter(1);
    s.Keys(LadderEditorStation::Repeat("RIGHT", 13) + "OK");
    ASSERT_EQ(PANEL_EDIT_PAGE, s.State());
    s.Keys("SEL+DEL");
    EXPECT_EQ(PANEL_EDIT_CONFIRM_CLEAR_BLOCK, s.State());
    // Cell 12 is cut out: the words fill cells 0 to 11 and the timer's name cells 13 to 15.
    EXPECT_EQ("CLEAR BLOCK T05", s.Line(2).substr(0, 12) + s.Line(2).substr(13));
    EXPECT_EQ("ESC @   OK @", s.Line(3).substr(0, 12));
    s.Keys("OK");
    EXPECT_EQ(0x11, timer[1]);
    EXPECT_EQ(0, timer[3]);
    EXPECT_EQ('L', timer[4]);
    EXPECT_EQ(1, s.modified);
}

// The helpers of the editor's pages: the delete-line page names the
// cursor's line; the link piece steps; a value field's source steps.
TEST(LadderEditorHelpersTest, ConfirmationLinkStepAndOperandKind)
{
    CPanelLcd lcd;
    lcd.m_nLcdTopLine = 4;
    LcdShowDeleteLineConfirm(lcd, 6 * 16 + 3, PANEL_LANG_ENGLISH);
    std::string line;
    for (int c = 0; c < 16; ++c)
        line += LadderCellChar(lcd.Cell(16 * 6 + c));
    EXPECT_EQ("DEL. Ln  007    ", line);

    // A 0 for aboveLeft or left stands for a blank. A link ending here is followed by a horizontal
    // one if something stands to its left, as the '1' in the second row, and by a blank if nothing
    // does, as in the third.
    struct { int cell, above, aboveLeft, left; int cell2, above2; } links[] = {
        {LCD_GLYPH_HLINK, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK, LCD_GLYPH_VLINK_UP, LCD_GLYPH_VLINK_DOWN},
        {LCD_GLYPH_VLINK_UP, LCD_GLYPH_VLINK_DOWN, LCD_GLYPH_BLANK, CharToLcdGlyph('1'), LCD_GLYPH_HLINK, LCD_GLYPH_BLANK},
        {LCD_GLYPH_VLINK_UP, LCD_GLYPH_VLINK_DOWN, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK, LCD_GLYPH_BLANK},
        {LCD_GLYPH_VLINK_DOWN, LCD_GLYPH_VLINK_UP, 0, 0, LCD_GLYPH_VLINK_THROUGH, LCD_GLYPH_VLINK_THROUGH},
    };
    for (const auto& l : links) {
        int cell = l.cell, above = l.above;
        const int aboveLeft = l.aboveLeft ? l.aboveLeft : LCD_GLYPH_BLANK, left = l.left ? l.left : LCD_GLYPH_BLANK;
        // The cell and the one above are changed in place, as a pair. The neighbours on the left
        // matter just as blank or not, so they go in as flags.
        CycleLinkPieces(cell, above, aboveLeft == LCD_GLYPH_BLANK, left == LCD_GLYPH_BLANK);
        EXPECT_EQ(l.cell2, cell) << l.cell;
        EXPECT_EQ(l.above2, above) << l.cell;
    }

    // The field steps from a number to V, to A and onwards; NI follows AR when series3 is set,
    // otherwise the number comes next. A cursor of 3 is the last digit of V01, cell 23. The 9
    // marks an unknown operand, where the field is blanked and the cursor passed in, 29, comes
    // back.
    struct { const char* shows; int count; bool series3; const char* becomes; int cursor; } kinds[] = {
        {"12345 ", 6, true, " V01  ", 3}, {" V07  ", 6, true, " A01  ", 3}, {"MX0F ", 5, true, "AR01 ", 3},
        {"AR02 ", 5, true, "NI01 ", 3}, {"AR02 ", 5, false, "00000", 0}, {" F03 ", 5, true, "00000", 0},
        {"ZZ01 ", 5, true, "     ", 9},
    };
    for (const auto& k : kinds) {
        CPanelLcd f;
        for (int c = 0; c < k.count; ++c)
            f.Put(20 + c, CharToLcdGlyph(k.shows[c]));
        // The field is placed at cell 20 and not 0, so a cursor returned relative to the field
        // instead of the display would show up.
        const int cursor = LcdPutOperandPrefix(f, 20, k.count, k.series3, 29);
        std::string text;
        for (int c = 0; c < k.count; ++c)
            text += LcdGlyphToChar(f.Cell(20 + c));
        EXPECT_EQ(k.becomes, text) << k.shows;
        EXPECT_EQ(k.cursor == 9 ? 29 : 20 + k.cursor, cursor) << k.shows;
    }
}

} // namespace
