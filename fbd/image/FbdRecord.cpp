// The column codecs of the FBD program image, each written once for both
// directions.
#include "fbd/image/FbdRecord.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "link/RelayFrame.h"
#include "platform/CString.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Indexed by time base 0 to 3. Bases 2 and 3 share factor 1, so under the minute base the float
// passed to Ticks is a count of minutes, despite its parameter name.
const float kTicksPerUnit[] = {100.f, 10.f, 1.f, 1.f};

// The part of a split symbol that names the element ("B001/3" -> "B001").
CString ElementPart(const CString& name)
{
    // A name without a slash is returned whole.
    const int slash = name.Find('/');
    return slash < 0 ? name : name.Left(slash);
}

} // namespace

// The length is fixed at 256, so `frame` must point to at least that many bytes. Item, program and
// inputs are kept as pointers and must outlive the record.
CFbdRecord::CFbdRecord(BYTE* frame, const CFBDProgram& program, const CItemBase& item,
                       const CSources& inputs)
    : m_mode(ENCODE), m_out(frame), m_length(256), m_program(&program), m_item(&item),
      m_inputs(&inputs)
{
}

// A received record is read up to its checksum: the columns after the data
// of a short record are no fields of it.
CFbdRecord::CFbdRecord(const BYTE* frame, int length)
    : m_mode(DECODE), m_in(frame),
      m_length(length >= 4 && frame[length - 1] == RELAY_ETX ? length - 3 : length)
{
}

// Length stays 0 and both buffers null. Running a layout on such a record touches no field, yet
// Kind still notes family, letter and command, which is how KindsByLetter builds its table.
CFbdRecord::CFbdRecord() : m_mode(PROBE) {}

void CFbdRecord::Kind(char family, char letter, int command)
{
    m_family = family;
    m_letter = letter;
    m_command = command;
    if (m_mode == ENCODE && IsBlockFamily(family)) {
        m_out[11] = BYTE(family);
        m_out[12] = BYTE(letter);
    }
}

// With prefix "LG" and letter 'O', "LG01" becomes "O01". A name lacking the prefix gives an empty
// string, which fails the family's name check in EncodeWith, so the element ends up in `unsent`.
CString CFbdRecord::FrameName(const CString& name) const
{
    if (!m_namePrefix)
        return name;
    const CString prefix(m_namePrefix);
    return name.Left(prefix.GetLength()) == prefix ? CString(m_letter) + name.Mid(prefix.GetLength())
                                                   : CString();
}

CString CFbdRecord::ElementName(const CString& frameName) const
{
    return m_namePrefix ? CString(m_namePrefix) + frameName.Mid(1) : frameName;
}

// For ENCODE only, since m_out is null in the other modes. Text running past the end of the frame
// is cut there.
void CFbdRecord::Put(int column, const CString& text)
{
    for (int i = 0; i < text.GetLength() && In(column + i); ++i)
        m_out[column + i] = BYTE(text[i]);
}

// "123" ending at column 20 starts at 18. Columns further left keep their preset '0', which serves
// as leading zeros.
void CFbdRecord::PutRight(int last, const CString& text)
{
    Put(last - text.GetLength() + 1, text);
}

void CFbdRecord::Blanks(int first, int last)
{
    if (m_mode == ENCODE)
        for (int c = first; c <= last && In(c); ++c)
            m_out[c] = ' ';
}

void CFbdRecord::Char(int column, char c)
{
    if (m_mode == ENCODE && In(column))
        m_out[column] = BYTE(c);
}

void CFbdRecord::Hex(int column, int digits, int& value)
{
    if (m_mode == ENCODE) {
        CString text;
        // The mask keeps a negative or large value from widening the field: with two digits, -1
        // gives "FF" and 300 gives "2C". `digits` must stay below 8, or the shift would be as wide
        // as the integer.
        text.Format("%.*X", digits, unsigned(value) & ((1u << (4 * digits)) - 1));
        Put(column, text);
    } else if (m_mode == DECODE && !Absent(column)) {
        int v = 0;
        for (int i = 0; i < digits; ++i) {
            const int d = In(column + i) ? HexDigitValue(char(m_in[column + i]), -1, true) : -1;
            // m_valid is only ever cleared, so one bad digit spoils the whole record whatever the
            // later fields hold.
            m_valid &= d >= 0;
            v = v * 16 + (d >= 0 ? d : 0);
        }
        value = v;
    }
}

// With bias 1, value 2 is written as '3' and read back as 2. After a bad digit the value means
// nothing, so Valid() has to be checked before it is used.
void CFbdRecord::Digit(int column, int& value, int bias)
{
    if (m_mode == ENCODE) {
        Char(column, char(HexDigit(value + bias)));
    } else if (m_mode == DECODE && !Absent(column)) {
        const int v = In(column) ? HexDigitValue(char(m_in[column]), -1, true) : -1;
        m_valid &= v >= 0;
        value = v - bias;
    }
}

void CFbdRecord::Code(int column, int& value, const char* codes)
{
    if (m_mode == ENCODE) {
        // A value outside the list writes nothing and leaves the column as it was.
        if (value >= 0 && value < int(std::strlen(codes)))
            Char(column, codes[value]);
    } else if (m_mode == DECODE && !Absent(column)) {
        // A zero byte is ruled out first because strchr would match the terminator of `codes` and
        // yield a position past the last code.
        const char* at = In(column) && m_in[column] ? std::strchr(codes, m_in[column]) : nullptr;
        m_valid &= at != nullptr;
        value = at ? int(at - codes) : 0;
    }
}

void CFbdRecord::Decimal(int first, int last, int& value, int precision)
{
    if (m_mode == ENCODE) {
        CString text;
        // Precision 0 is raised to 1 because "%.0d" prints nothing for the value 0.
        text.Format("%.*d", precision > 0 ? precision : 1, value);
        PutRight(last, text);
    } else if (m_mode == DECODE && !Absent(first)) {
        int c = first;
        // Skipping the fill lets "00-5" be read as -5, where strtol alone would stop at the sign.
        // The last column is never skipped, so "0000" still leaves a "0" to convert, while an
        // all-blank field ends up invalid.
        while (c < last && In(c) && (m_in[c] == '0' || m_in[c] == ' '))
            ++c;
        std::string digits;
        for (; c <= last && In(c); ++c)
            digits += char(m_in[c]);
        char* end = nullptr;
        const long v = std::strtol(digits.c_str(), &end, 10);
        m_valid &= !digits.empty() && end && *end == 0;
        value = int(v);
    }
}

void CFbdRecord::Text(int column, int width, CString& text)
{
    if (m_mode == ENCODE) {
        // Padding overwrites the whole width, so no preset '0' is left behind a short text.
        CString padded = text.Left(width);
        while (padded.GetLength() < width)
            padded += ' ';
        Put(column, padded);
    } else if (m_mode == DECODE && !Absent(column)) {
        text.Empty();
        for (int c = column; c < column + width && In(c); ++c)
            text += char(m_in[c]);
        text.TrimRight();
    }
}

void CFbdRecord::Ticks(int first, int last, float& seconds, int base, int precision)
{
    // Without this return, a decode would round the element's present time to whole ticks instead
    // of keeping it.
    if (Absent(first))
        return;
    // An unknown base counts as base 0. Ticks are cut, not rounded: 1.25 at base 1 gives 12.5,
    // then 12.6 with the guard, so 12 is written and 1.2 read back.
    const float scale = kTicksPerUnit[base >= 0 && base <= 3 ? base : 0];
    // The tenth of a tick guards against a value just below a whole tick;
    // it leans away from zero so that a negative value keeps its size.
    int ticks = int(std::trunc(seconds * scale + (seconds < 0 ? -0.1f : 0.1f)));
    Decimal(first, last, ticks, precision);
    if (m_mode == DECODE)
        seconds = float(ticks) / scale;
}

// An unwired pin and a wire without a source name both come back empty.
CString CFbdRecord::Source(int pin) const
{
    const auto it = m_inputs->find(pin);
    return it == m_inputs->end() ? CString() : ElementPart(it->second);
}

CString CFbdRecord::Read(int column, EOperandRead read) const
{
    // All four columns must be present, even for a name that takes three.
    if (!In(column + 3))
        return CString();
    const char c0 = char(m_in[column]), c1 = char(m_in[column + 1]);
    CString text;
    for (int i = 0; i < 3; ++i)
        text += char(m_in[column + i]);
    const BOOL block = c0 == 'B' || c0 == 'b';
    // "B012" takes four characters in either reading, "AQ01" only in a full one, and "I03" stays
    // at three whatever follows it.
    const BOOL twoLetters = c1 == 'T' || c1 == 'Q' || (c0 == 'N' && c1 == 'I') ||
                            (c0 == 'D' && c1 == 'R');
    if (block || (read == READ_FULL && twoLetters))
        text += char(m_in[column + 3]);
    return text;
}

void CFbdRecord::Operand(int column, int pin, EOperandRule rule, EOperandRead read,
                         EOperandTake take)
{
    if (m_mode == DECODE) {
        // The rules come before plain names: under RULE_H "I03" becomes "HS-I03", under RULE_P
        // "012" becomes "B012". A pin whose text is not taken gets no entry in m_sources.
        const CString text = Read(column, read);
        if (rule == RULE_H && text.GetLength() == 3 && text[1] != ' ')
            m_sources[pin] = "HS-I" + text.Mid(1);
        else if (rule == RULE_P && text.GetLength() == 3 && text[0] >= '0' && text[0] <= '9')
            m_sources[pin] = "B" + text;
        else if (text == "HHH" || text == "LLL")
            m_sources[pin] = text == "HHH" ? "High001" : "Low001";
        else if (!text.IsEmpty() && text[0] != ' ' && (take == TAKE_NONBLANK || text[0] > '9'))
            m_sources[pin] = text;
        return;
    }
    if (m_mode != ENCODE)
        return;
    CString name = Source(pin);
    // An unwired input leaves its columns as the layout or the preset filled them.
    if (name.IsEmpty())
        return;
    if (name.Left(4) == "High" || name.Left(3) == "Low") {
        Put(column, name[0] == 'H' ? "HHH" : "LLL");
        return;
    }
    if (rule == RULE_H && name.Left(2) == "HS") {
        Put(column + 1, name.Right(2));
        return;
    }
    if (rule == RULE_P && name[0] == 'B')
        name = name.Mid(1);
    if (rule == RULE_F) {
        Put(column, name);
        return;
    }
    if (rule == RULE_K) {
        CString four = name.Left(4);
        while (four.GetLength() < 4)
            four += ' ';
        Put(column, four);
        return;
    }
    // The rules differ in the fourth column: for "I01", RULE_G writes a blank there, while RULE_T
    // leaves what was there.
    Put(column, name.Left(3));
    if (rule == RULE_G)
        Char(column + 3, name.GetLength() > 3 ? name[3] : ' ');
    else if ((rule == RULE_T || rule == RULE_H) && name.GetLength() > 3)
        Char(column + 3, name[3]);
}

void CFbdRecord::Slot(int flag, int pin, int blankFirst, int blankLast, BOOL padFourth,
                      const std::function<void()>& constant)
{
    if (m_mode == DECODE) {
        // The flag decides alone: on '1' the constant is not read and the element keeps the one it
        // has.
        if (In(flag) && m_in[flag] == '1')
            m_sources[pin] = Read(flag + 1, READ_FULL);
        else
            constant();
        return;
    }
    if (m_mode != ENCODE)
        return;
    // The constant goes first so that a wired source can overwrite it; the other way round it
    // would destroy the flag and code.
    constant();
    if (Source(pin).IsEmpty())
        return;
    CString code = m_program->GetOperandCode(*m_item, pin);
    if (!code.IsEmpty() && code[0] == ' ')
        code = code.Mid(1);
    // Blanking clears constant digits the code may not cover, and precedes the flag and code
    // because its range may include their columns. A blankFirst of 0 turns it off.
    if (blankFirst > 0)
        Blanks(blankFirst, blankLast);
    Char(flag, '1');
    Put(flag + 1, code);
    if (padFourth && code.GetLength() == 3)
        Char(flag + 4, ' ');
}
