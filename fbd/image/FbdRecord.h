// One frame of the FBD program image seen from both sides. Each block class
// lists its frame once, column by column, in CItemBase::ImageLayout; the
// same list writes the frame on a download and reads it on an upload, so a
// field cannot be written one way and read another.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <functional>
#include <map>

class CFBDProgram;
class CItemBase;

// How the source of a digital input is written at its columns.
enum EOperandRule : int {
    RULE_G, // three characters and the fourth or a blank
    RULE_T, // three characters and the fourth when there is one
    RULE_F, // the whole name
    RULE_P, // a leading "B" dropped, then three characters
    RULE_H, // a high-speed input's two digits after the 'I' already there
    RULE_K, // four characters, blank-padded
};

// How the operand characters are read back: a block reading takes the
// fourth character only after 'B' or 'b'; a full reading also after the
// two-letter kinds (AT, AQ, NQ, NI, DR).
enum EOperandRead : int { READ_BLOCK, READ_FULL };

// Whether a read operand is taken: any non-blank, or only a name (so that a
// number standing in the columns is not taken for one).
enum EOperandTake : int { TAKE_NONBLANK, TAKE_LETTER };

class CFbdRecord {
public:
    enum EMode : int { ENCODE, DECODE, PROBE };

    // Source names of a block's wired inputs by pin number, split points
    // resolved to the element behind them.
    using CSources = std::map<int, CString>;

    // Writing: the frame is preset; `inputs` are the block's wired inputs,
    // the program gives the operand codes of analog slots.
    CFbdRecord(BYTE* frame, const CFBDProgram& program, const CItemBase& item,
               const CSources& inputs);
    // Reading a received frame into the fields of an element.
    CFbdRecord(const BYTE* frame, int length);
    // Reading nothing: only the frame kind is taken (see Kind).
    CFbdRecord();

    BOOL Encoding() const { return m_mode == ENCODE; }
    BOOL Decoding() const { return m_mode == DECODE; }

    // The frame kind: family and letter (columns 11, 12) and the command
    // index the frame is sent with.
    void Kind(char family, char letter, int command);
    // A coil frame ("OW", the three-character name at 7-9) of the elements
    // named by `letter`.
    // `prefix` is the element's own name prefix where the frame writes the
    // letter in its place ("LG01" as "O01").
    void Coil(char letter, int command, const char* prefix = nullptr)
    {
        Kind(COIL_FAMILY, letter, command);
        m_namePrefix = prefix;
    }
    // The name a frame carries for an element name, empty when the name
    // does not start with the element prefix; and back.
    CString FrameName(const CString& name) const;
    CString ElementName(const CString& frameName) const;
    static const char COIL_FAMILY = 'O';
    // An analog output frame ("PW", the four-character name at 7-10) of
    // the elements whose name begins with `letter`.
    void AnalogOutput(char letter, int command) { Kind(ANALOG_FAMILY, letter, command); }
    static const char ANALOG_FAMILY = 'W';
    // Block frames name their kind at columns 11 and 12; the others by name.
    static BOOL IsBlockFamily(char family)
    {
        return family != COIL_FAMILY && family != ANALOG_FAMILY;
    }
    // The block's outputs, numbered from 0.
    void Outputs(int count) { m_outputs = count; }

    void Blanks(int first, int last);
    // A fixed character; read back as nothing.
    void Char(int column, char c);
    // Upper-case hexadecimal digits, "%.{digits}X".
    void Hex(int column, int digits, int& value);
    void Hex2(int column, int& value) { Hex(column, 2, value); }
    // One hexadecimal digit of value + bias (a mode written one higher).
    void Digit(int column, int& value, int bias = 0);
    // A code character standing for a value (the timer and counter modes):
    // codes[value] is written; read back as its position in codes.
    void Code(int column, int& value, const char* codes);
    // "%.{precision}d" right-aligned to end at `last`, read from `first`.
    void Decimal(int first, int last, int& value, int precision = 0);
    // Text of `width` characters, blank-padded; read back without the
    // trailing blanks.
    void Text(int column, int width, CString& text);
    // Marks a read frame invalid when `bad` holds.
    void Reject(BOOL bad)
    {
        if (m_mode == DECODE && bad)
            m_valid = FALSE;
    }
    // A time in ticks of the time base (0.01 s, 0.1 s, 1 s, 1 min).
    void Ticks(int first, int last, float& seconds, int base, int precision = 0);

    // A digital input's source name at `column`.
    void Operand(int column, int pin, EOperandRule rule, EOperandRead read, EOperandTake take);
    // An analog slot: the constant `constant` writes or reads, or, when the
    // input is wired, the flag '1' at `flag` and the source's code after it
    // (columns blankFirst..blankLast blanked first; with padFourth a code
    // of three characters leaves a blank after it).
    void Slot(int flag, int pin, int blankFirst, int blankLast, BOOL padFourth,
              const std::function<void()>& constant);

    // After a probe: the frame kind named, 0 when the class has no frame.
    char Family() const { return m_family; }
    char Letter() const { return m_letter; }
    int Command() const { return m_command; }
    int OutputCount() const { return m_outputs; }
    // After a read: the source text of each input pin that has one, and
    // the highest input number the frame lists.
    const CSources& Sources() const { return m_sources; }
    // FALSE when a field held characters it cannot hold (a digit outside
    // its base, a mode code unknown).
    BOOL Valid() const { return m_valid; }

private:
    void Put(int column, const CString& text);
    void PutRight(int last, const CString& text);
    CString Source(int pin) const;
    CString Read(int column, EOperandRead read) const;
    BOOL In(int column) const { return column >= 0 && column < m_length; }
    // A field a short record does not carry: read back as nothing, its
    // element keeping the value it has.
    BOOL Absent(int column) const { return m_mode == DECODE && !In(column); }

    EMode m_mode;
    BYTE* m_out = nullptr;
    const BYTE* m_in = nullptr;
    int m_length = 0;
    const CFBDProgram* m_program = nullptr;
    const CItemBase* m_item = nullptr;
    const CSources* m_inputs = nullptr;
    const char* m_namePrefix = nullptr;
    char m_family = 0;
    char m_letter = 0;
    int m_command = 0;
    int m_outputs = 1;
    CSources m_sources;
    BOOL m_valid = TRUE;
};
