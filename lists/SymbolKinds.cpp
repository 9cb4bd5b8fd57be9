// The row table of the symbol window's operand types.
#include "lists/SymbolKinds.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CNoteList.h"
#include "lists/LadderSearch.h"

#include <cctype>
#include <cstring>

namespace {

// FindSymbolKind looks rows up by type, so their order here does not matter. rows and stateCount
// are separate limits: N has 127 rows but only 63 live states. F and LG are the two kinds whose
// used marks differ between filling and refreshing.
const SymbolKind kKinds[] = {
    {NOTE_I, "I", 12, USE_CONTACTS, USE_CONTACTS, "", 0, STATUS_I, 12},
    {NOTE_X, "X", 12, USE_CONTACTS, USE_CONTACTS, "", 0, STATUS_X, 12},
    {NOTE_Z, "Z", 4, USE_CONTACTS, USE_CONTACTS, "", 0, STATUS_Z, 4},
    {NOTE_Q, "Q", 8, USE_BOTH, USE_BOTH, "", 0, STATUS_Q, 8},
    {NOTE_Y, "Y", 12, USE_BOTH, USE_BOTH, "", 0, STATUS_Y, 12},
    {NOTE_M, "M", 127, USE_BOTH, USE_BOTH, "", 0, STATUS_M, 127},
    {NOTE_N, "N", 127, USE_BOTH, USE_BOTH, "", 0, STATUS_N, 63},
    {NOTE_T, "T", 31, USE_BOTH, USE_BOTH, "", 0, STATUS_T, 31},
    {NOTE_C, "C", 31, USE_BOTH, USE_BOTH, "", 0, STATUS_C, 31},
    {NOTE_R, "R", 31, USE_BOTH, USE_BOTH, "AD", 0, STATUS_R, 31},
    {NOTE_G, "G", 31, USE_BOTH, USE_BOTH, "", 0, STATUS_G, 31},
    {NOTE_H, "H", 31, USE_COILS, USE_COILS, "", 0, STATUS_H, 31},
    {NOTE_P, "P", 2, USE_COILS, USE_COILS, "", 'I', STATUS_P, 2},
    {NOTE_L, "L", 8, USE_COILS, USE_COILS, "", 0, STATUS_L, 8},
    {NOTE_AS, "AS", 31, USE_COILS, USE_COILS, "", 0, -1, 0},
    {NOTE_MD, "MD", 31, USE_COILS, USE_COILS, "", 0, -1, 0},
    {NOTE_PI, "PI", 15, USE_COILS, USE_COILS, "", 0, -1, 0},
    {NOTE_MX, "MX", 15, USE_COILS, USE_COILS, "", 0, -1, 0},
    {NOTE_AR, "AR", 15, USE_COILS, USE_COILS, "", 0, -1, 0},
    {NOTE_S, "S", 1, USE_COILS, USE_COILS, "A", 0, -1, 0},
    {NOTE_DR, "DR", 240, USE_COILS, USE_COILS, "", 0, -1, 0},
    {NOTE_MU, "MU", 15, USE_COILS, USE_COILS, "", 0, -1, 0},
    {NOTE_AT, "AT", 4, USE_NONE, USE_NONE, "", 0, -1, 0},
    {NOTE_AQ, "AQ", 4, USE_NONE, USE_NONE, "", 0, -1, 0},
    {NOTE_A, "A", 8, USE_NONE, USE_NONE, "", 0, -1, 0},
    {NOTE_V, "V", 8, USE_NONE, USE_NONE, "", 0, -1, 0},
    {NOTE_F, "F", 31, USE_NONE, USE_COILS, "", 0, -1, 0},
    {NOTE_LG, "LG", 15, USE_NONE, USE_COILS, "", 0, -1, 0},
    {NOTE_J, "J", 63, USE_CONTACTS, USE_CONTACTS, "", 0, STATUS_J, 63},
    {NOTE_K, "K", 63, USE_CONTACTS, USE_CONTACTS, "", 0, STATUS_K, 63},
    {NOTE_NI, "NI", 31, USE_NONE, USE_NONE, "", 0, -1, 0},
    {NOTE_NQ, "NQ", 15, USE_NONE, USE_NONE, "", 0, -1, 0},
};

// The type list of each series; 0 marks the place of the optional P, L, MU.
const int kHx5Order[] = {NOTE_I, NOTE_X, NOTE_Z, NOTE_Q, NOTE_Y, NOTE_M, NOTE_N, NOTE_J, NOTE_K,
                         NOTE_NI, NOTE_NQ, NOTE_T, NOTE_C, NOTE_R, NOTE_G, NOTE_H, NOTE_P, NOTE_L,
                         NOTE_AS, NOTE_MD, NOTE_PI, NOTE_MX, NOTE_AR, NOTE_DR, NOTE_S, NOTE_MU,
                         NOTE_AT, NOTE_AQ, NOTE_A, NOTE_V, NOTE_F, NOTE_LG};
// The list above without J, K, NI, NQ, F and LG. Both lists name P, L and MU outright, and
// OfferedSymbolTypes drops them by model flag.
const int kHx4Order[] = {NOTE_I, NOTE_X, NOTE_Z, NOTE_Q, NOTE_Y, NOTE_M, NOTE_N, NOTE_T, NOTE_C,
                         NOTE_R, NOTE_G, NOTE_H, NOTE_P, NOTE_L, NOTE_AS, NOTE_MD, NOTE_PI,
                         NOTE_MX, NOTE_AR, NOTE_DR, NOTE_S, NOTE_MU, NOTE_AT, NOTE_AQ, NOTE_A, NOTE_V};

// Reads two hex characters, so "1F" gives 1 * 16 + 15 = 31. A character that is no hex digit gives
// -1, which MarkNumber ignores.
int CellNumber(const char* digits)
{
    const int high = HexDigitValue(digits[0]), low = HexDigitValue(digits[1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Numbers count from 1 and the array from 0. The range test also drops 0, -1 and numbers past the
// table, so `used` needs kind.rows entries and no more.
void MarkNumber(const SymbolKind& kind, int number, char* used)
{
    if (number >= 1 && number <= kind.rows)
        used[number - 1] = 1;
}

// A two-letter kind fills the first two characters of the coil cell; a single letter stands
// second, after the action character.
bool IsKindCoil(const SymbolKind& kind, const char* coil)
{
    if (kind.letters[1])
        return coil[0] == kind.letters[0] && coil[1] == kind.letters[1];
    // The coil[0] test comes first because strchr also finds the terminating zero, and a zero
    // character would then count as excluded. With "AD", the R kind refuses coils that begin AR or
    // DR, which belong to two-letter kinds.
    return coil[1] == kind.letters[0] && !(coil[0] && std::strchr(kind.coilNot0, coil[0])) &&
           !(kind.coilNot2 && coil[2] == kind.coilNot2);
}

} // namespace

const SymbolKind* FindSymbolKind(int type)
{
    for (const SymbolKind& kind : kKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// Returns how many entries were written; the rest of `types` is left as it was. The longer list
// has 32 codes, so 40 places suffice.
int OfferedSymbolTypes(const CLadderProgram& program, int types[40])
{
    const bool hx5 = program.IsSeries3();
    const int* order = hx5 ? kHx5Order : kHx4Order;
    const int count = hx5 ? int(sizeof kHx5Order / sizeof(int)) : int(sizeof kHx4Order / sizeof(int));
    const bool pwm = (program.m_nModelCode & MODEL_FLAG_PWM) != 0;
    const bool link = (program.m_nModelCode & MODEL_FLAG_IO_LINK) != 0;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const int type = order[i];
        if ((type == NOTE_P && !pwm) || ((type == NOTE_L || type == NOTE_MU) && !link))
            continue;
        types[n++] = type;
    }
    return n;
}

// Only sets marks and never clears them, so the caller must zero the array before the first call.
void MarkUsedRows(const CLadderProgram& program, const SymbolKind& kind, int use, char* used)
{
    const int width = program.m_nLineWidth;
    // The last cell of a line is the coil and is left out of the contact scan.
    const int contacts = program.CellsPerLine() - 1;
    const char letter = kind.letters[0];
    const bool single = kind.letters[1] == 0;
    for (int line = 0; line < program.m_nLineCapacity; ++line) {
        const char* text = program.m_LadderText + line * width;
        // A contact cell has one letter followed by its two digits, so two-letter kinds are not
        // looked for here.
        for (int cell = 0; (use & USE_CONTACTS) && single && cell < contacts; ++cell) {
            const char c = text[4 * cell];
            // Both cases of the letter count as a use. The cast keeps a negative char out of
            // tolower, where it would be undefined.
            if (c == letter || c == std::tolower(static_cast<unsigned char>(letter)))
                MarkNumber(kind, CellNumber(text + 4 * cell + 1), used);
        }
        const char* coil = text + width - 4;
        if (!(use & USE_COILS) || !IsKindCoil(kind, coil))
            continue;
        // Coil "PT0F" marks timers 15 and 16. For "PT1F" the second number, 32, is past the 31
        // rows and is dropped. The number > 0 test below keeps "PT00" from marking timer 1.
        const int number = CellNumber(coil + 2);
        MarkNumber(kind, number, used);
        // A pulse timer coil takes the timer after its own as well.
        if (kind.type == NOTE_T && coil[0] == 'P' && number > 0)
            MarkNumber(kind, number + 1, used);
    }
}
