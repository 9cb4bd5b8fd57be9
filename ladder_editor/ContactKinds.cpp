// The contact kinds. A few ranges change when the user switches tabs rather
// than opening on a cell: the narrow models and the older series list fewer
// numbers there, and the N tab of a wide older station lists timers.
#include "ladder_editor/ContactKinds.h"

#include "ladder/CLadderProgram.h"
#include "resource.h"

#include <cctype>
#include <cstring>

namespace {

// Numbers are hexadecimal, so this range holds nine plus three, the 12 items given with it for I,
// X and Y.
const char* const kWideRange = "01~09,0A~0C";

ContactKind Kind(char letter, const char* range, int items, UINT title, int symbolKind)
{
    ContactKind k;
    k.letter = letter;
    k.shown = letter;
    k.range = range;
    k.items = items;
    k.title = title;
    k.symbolKind = symbolKind;
    return k;
}

// Gives each letter its full range before any model narrows it; the two callers below apply the
// differences. Item counts are decimal while ranges are hexadecimal, so 7F goes with 127 and 1F
// with 31. F has title 0 here and receives its title in ContactKindOnTabChange.
ContactKind BaseKind(char letter)
{
    switch (letter) {
    case 'I': return Kind('I', kWideRange, 12, IDS_CONTACT_TITLE_I, 1);
    case 'X': return Kind('X', kWideRange, 12, IDS_CONTACT_TITLE_X, 2);
    case 'Z': return Kind('Z', " ", 4, IDS_CONTACT_TITLE_Z, 3);
    case 'Q': return Kind('Q', "01~08", 8, IDS_CONTACT_TITLE_Q, 4);
    case 'Y': return Kind('Y', kWideRange, 12, IDS_CONTACT_TITLE_Y, 5);
    case 'M': return Kind('M', "01~7F", 127, IDS_CONTACT_TITLE_M, 6);
    case 'N': return Kind('N', "01~7F", 127, IDS_CONTACT_TITLE_M, 26);
    case 'T': return Kind('T', "01~1F", 31, IDS_CONTACT_TITLE_T, 7);
    case 'C': return Kind('C', "01~1F", 31, IDS_CONTACT_TITLE_C, 8);
    case 'R': return Kind('R', "01~1F", 31, IDS_CONTACT_TITLE_R, 9);
    case 'G': return Kind('G', "01~1F", 31, IDS_CONTACT_TITLE_G, 10);
    case 'F': return Kind('F', "01~1F", 31, 0, 0);
    case 'D': return Kind('D', " ", 0, IDS_CONTACT_TITLE_D, 0);
    case '-': {
        ContactKind line = Kind('-', " ", 0, IDS_LINE, 0);
        // The line keeps '-' as its letter but is shown as a blank.
        line.shown = ' ';
        return line;
    }
    case 'J':
    case 'K': {
        ContactKind net = Kind(letter, "01~3F", 63, letter == 'J' ? IDS_CONTACT_TITLE_J : IDS_CONTACT_TITLE_K,
                               letter == 'J' ? 36 : 37);
        net.everyBrand = TRUE;
        return net;
    }
    default: return Kind(' ', " ", 0, IDS_CONTACT_TITLE_BLANK, 0);
    }
}

// Range and item count must change together; letter, title and symbol kind stay as they were.
void Narrow(ContactKind& k, const char* range, int items)
{
    k.range = range;
    k.items = items;
}

} // namespace

// A letter's position is its tab index, so an index is valid only for the same series: T is tab 9
// on Series 3 and tab 7 elsewhere. The blank must stay last, because the functions below use the
// last position as the fallback.
const char* ContactTabLetters(const CLadderProgram& program)
{
    return program.IsSeries3() ? "IXZQYMNJKTCRGFD- " : "IXZQYMNTCRGD- ";
}

int ContactTabOfLetter(const CLadderProgram& program, char letter)
{
    const char* tabs = ContactTabLetters(program);
    const int blankTab = int(std::strlen(tabs)) - 1;
    const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
    // Only letters and '-' are searched for. A zero character would otherwise match the string's
    // terminator and give an index one past the last tab.
    const BOOL named = upper == '-' || std::isalpha(static_cast<unsigned char>(upper));
    const char* found = named ? std::strchr(tabs, upper) : nullptr;
    return found ? int(found - tabs) : blankTab;
}

// Any letter without a tab on this series opens as the blank kind, such as J outside Series 3. M
// is cut to 3F on everything but Series 3 here, whereas a tab change cuts it only on narrow
// models.
ContactKind ContactKindOnOpening(const CLadderProgram& program, char letter)
{
    const int tab = ContactTabOfLetter(program, letter);
    ContactKind k = BaseKind(ContactTabLetters(program)[tab]);
    if (k.letter == 'M' && !program.IsSeries3())
        Narrow(k, "01~3F", 63);
    if (k.letter == 'N' && program.IsNarrowModel())
        Narrow(k, "01~3F", 63);
    return k;
}

ContactKind ContactKindOnTabChange(const CLadderProgram& program, int tab)
{
    const char* tabs = ContactTabLetters(program);
    // An index outside the tabs selects the blank tab.
    if (tab < 0 || tab >= int(std::strlen(tabs)))
        tab = int(std::strlen(tabs)) - 1;
    ContactKind k = BaseKind(tabs[tab]);
    const BOOL hx5 = program.IsSeries3();
    const BOOL narrow = program.IsNarrowModel();
    switch (k.letter) {
    case 'M':
        if (narrow)
            Narrow(k, "01~3F", 63);
        else
            Narrow(k, "01~7f", 127);
        break;
    case 'N':
        // The narrow test comes first, so a narrow model keeps its N markers even when it is not
        // Series 3.
        if (narrow)
            Narrow(k, "01~3F", 63);
        else if (!hx5) {
            // The timer kind supplies title, symbol kind and the shown letter 'T'; only the letter
            // goes back to 'N', so the tab keeps its identity while listing timers 01 to 0F.
            k = BaseKind('T');
            k.letter = 'N';
            Narrow(k, "01~0F", 15);
        }
        break;
    case 'R':
    case 'G':
        if (!hx5)
            Narrow(k, "01~0F", 15);
        break;
    case 'F':
        k.title = IDS_CONTACT_TITLE_F;
        break;
    default:
        break;
    }
    return k;
}

// Depends on the letter alone and ignores the model, so it can exceed a narrowed list: M gives 7F
// even where the tab ends at 3F. Letters without a case give 0.
int ContactHighestNumber(char shown)
{
    switch (shown) {
    case 'T': case 'C': case 'R': case 'G': return 0x1F;
    case 'I': case 'X': case 'Y': return 12;
    case 'Z': return 4;
    case 'Q': return 8;
    case 'M': case 'N': return 0x7F;
    case 'J': case 'K': return 0x3F;
    default: return 0;
    }
}

namespace {

// Markers M34 to M37 share one text that names their channel.
const struct { int number; UINT text; } kMarkerTexts[] = {
    {48, IDS_MARKER_M31}, {49, IDS_MARKER_M32}, {50, IDS_MARKER_M33}, {55, IDS_MARKER_M38},
    {56, IDS_MARKER_M39}, {57, IDS_MARKER_M3A}, {58, IDS_MARKER_M3B}, {59, IDS_MARKER_M3C},
    {60, IDS_MARKER_M3D}, {61, IDS_MARKER_M3E}, {62, IDS_MARKER_M3F},
};

} // namespace

// n counts from zero, one below the marker's number: 48 is M31 and 62 is M3F. A marker without a
// text gives an empty string.
CString MarkerDescription(int n)
{
    CString text;
    if (n >= 51 && n <= 54) {
        CString format;
        format.LoadString(IDS_MARKER_M34);
        // The values 51 to 54 become channels 1 to 4, so n = 52, marker M35, names channel 2. The
        // table has no entry for these four, so the loop below leaves the text alone.
        text.Format(format, n - 50);
    }
    for (const auto& entry : kMarkerTexts)
        if (entry.number == n)
            text.LoadString(entry.text);
    return text;
}
