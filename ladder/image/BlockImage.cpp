// Layouts of the function-block frames of the ladder program image and the
// rule that selects the records a download sends. Each layout lists the
// fields after the letters and the number; the download encodes and the
// upload decodes through it. Record bytes are counted from b0, the byte
// after the record's own number byte in the station's table.
#include "ladder/image/BlockImage.h"

#include "ladder/CLadderProgram.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/ImageFrame.h"

#include <cstring>

namespace {

// Moves function-block records between the program's tables and the controller's frames by way of
// field tables. Both directions load the record into a working copy and let ChooseLayout pick one
// or two field lists by mode; encoding takes the mode from the record, decoding from the reply.
// EncodeImageFields then fills the frame, or DecodeImageFields the copy, which StoreRecord writes
// back. IsImageBlockSent compares the same kind of copy with the default record to decide what a
// download includes.
constexpr ImageField Txt(BYTE o, const char* t) { return { o, IF_TEXT, { 0, 0, 0 }, 0, t }; }
// In these builders o is the offset in the frame, while a, b and c are positions in the working
// copy, counted from b0.
constexpr ImageField F1(BYTE o, EImageField k, BYTE a) { return { o, k, { a, 0, 0 }, 0, nullptr }; }
constexpr ImageField F2(BYTE o, EImageField k, BYTE a, BYTE b) { return { o, k, { a, b, 0 }, 0, nullptr }; }
constexpr ImageField F3(BYTE o, EImageField k, BYTE a, BYTE b, BYTE c)
{
    return { o, k, { a, b, c }, 0, nullptr };
}
constexpr ImageField P5(BYTE o, BYTE a, BYTE b, BYTE c, char pad) { return { o, IF_P5, { a, b, c }, pad, nullptr }; }
constexpr ImageField U6(BYTE o, BYTE a, BYTE b, BYTE c, char pad) { return { o, IF_U6, { a, b, c }, pad, nullptr }; }
// Closes a field list. The lists are passed on as bare pointers without a length, so each one
// needs this entry.
constexpr ImageField End() { return { 0, IF_END, { 0, 0, 0 }, 0, nullptr }; }

// Where the counter's extra byte (the interval cell's third byte) sits in
// the working copy of a record.
const BYTE COUNTER_EXTRA = 100;
// Added to the counter's number to index m_CounterParams: counter 1 keeps its extra byte at 351.
const int COUNTER_EXTRA_BASE = 350;
// Must stay above COUNTER_EXTRA and hold the longest record without its number byte; LoadRecord
// copies by the table's record size.
const int RECORD_COPY_BYTES = 128;

// Offsets 21 to 23 are left out here and filled by one of the two lists below.
const ImageField kTimer[] = {
    Txt(10, "0"), F1(11, IF_DIGIT_HI, 0), F1(12, IF_DIGIT_LO, 0), F2(13, IF_OPERAND, 3, 4),
    F3(16, IF_P4, 1, 2, 5), Txt(24, "00"), End(),
};
const ImageField kTimerSecondInput[] = { F2(21, IF_OPERAND, 6, 7), End() };
const ImageField kTimerNoSecondInput[] = { Txt(21, "000"), End() };

// Offsets 12 to 14 are left to the second part, which differs between normal and high-speed modes.
const ImageField kCounter[] = {
    Txt(10, "0"), F1(11, IF_MODE, 0), F2(15, IF_OPERAND_Z, 5, 6), F3(18, IF_P6, 1, 2, 7), End(),
};
const ImageField kCounterInput[] = { F2(12, IF_OPERAND, 3, 4), End() };
// The input's number comes from byte 0 here, not from input bytes 3 and 4, so a read has to set
// those two itself (SetFieldsTheModeLeaves).
const ImageField kCounterHighSpeed[] = { Txt(12, "I0"), F1(14, IF_DIGIT_LO, 0), End() };
// A complete layout with no second part. Its field at 15 joins bytes 7 and 8 with the extra byte
// that LoadRecord fetches from outside the record.
const ImageField kCounterTwoPresets[] = {
    Txt(10, "0"), F1(11, IF_MODE, 0), Txt(12, "I0"), F1(14, IF_DIGIT_LO, 0),
    F3(15, IF_P4, 7, 8, COUNTER_EXTRA), F3(20, IF_P6, 1, 2, 5), F3(27, IF_P6, 3, 4, 6), End(),
};

const ImageField kCompare[] = {
    Txt(10, "0"), F1(11, IF_DIGIT_HI, 0), F1(12, IF_HEX_LO, 0), F2(13, IF_SOURCE, 5, 3),
    F2(18, IF_SOURCE, 6, 4), F3(23, IF_P4, 1, 2, 7), End(),
};

const ImageField kFilter[] = {
    Txt(10, "0"), F1(11, IF_DIGIT_HI, 0), F1(12, IF_DIGIT_LO, 0), F3(13, IF_P4, 1, 2, 3),
    F3(18, IF_P4, 4, 5, 6), End(),
};

const ImageField kClock[] = { Txt(10, "0"), F1(11, IF_MODE, 0), End() };
const ImageField kClockWeekdays[] = {
    Txt(12, "0"), F1(13, IF_WEEKDAY, 1), Txt(14, "0"), F1(15, IF_WEEKDAY, 2), F1(16, IF_BCD, 3),
    F1(18, IF_BCD, 4), F1(20, IF_BCD, 5), F1(22, IF_BCD, 6), End(),
};
const ImageField kClockDates[] = {
    F1(12, IF_BCD, 1), F1(14, IF_BCD, 2), F1(16, IF_BCD, 3), F1(18, IF_BCD, 4), F1(20, IF_BCD, 5),
    F1(22, IF_BCD, 6), End(),
};
// Writes zeros where kClockWeekdays has bytes 1 and 5. The remaining fields keep the same offsets,
// which is why DecodeImageBlock can read a pulse clock with the weekday list.
const ImageField kClockPulse[] = {
    Txt(12, "000"), F1(15, IF_WEEKDAY, 2), F1(16, IF_BCD, 3), F1(18, IF_BCD, 4), Txt(20, "00"),
    F1(22, IF_BCD, 6), End(),
};
// Byte 1 is split over two places, one digit at 12 and the other at 19; both fields are needed to
// rebuild it.
const ImageField kClockSun[] = {
    F1(12, IF_DIGIT_LO, 1), F1(13, IF_DIGIT, 3), F1(14, IF_BCD, 2), F1(16, IF_DIGIT, 4),
    F1(17, IF_BCD, 5), F1(19, IF_DIGIT_HI, 1), F1(20, IF_BCD, 6), Txt(22, "00"), End(),
};

// Each of the eight pairs takes six record bytes and is sent with its second half first: bytes 4
// to 6 go to offset 22, bytes 1 to 3 to offset 28. Counting pairs from 0, pair n starts at record
// byte 1 + 6n and frame offset 22 + 12n, so pair 7 starts at byte 43 and offset 106. Offset 11
// stays free for the block number, here and in kPwmShort.
const ImageField kPwmTrain[] = {
    F1(10, IF_DIGIT_HI, 0), F1(12, IF_DIGIT_LO, 0), F2(13, IF_OPERAND, 49, 50),
    F2(16, IF_OPERAND, 51, 52), F2(19, IF_OPERAND, 53, 54),
    P5(BYTE(22), 4, 5, 6, '0'), P5(BYTE(28), 1, 2, 3, '0'),
    P5(BYTE(34), 10, 11, 12, '0'), P5(BYTE(40), 7, 8, 9, '0'),
    P5(BYTE(46), 16, 17, 18, '0'), P5(BYTE(52), 13, 14, 15, '0'),
    P5(BYTE(58), 22, 23, 24, '0'), P5(BYTE(64), 19, 20, 21, '0'),
    P5(BYTE(70), 28, 29, 30, '0'), P5(BYTE(76), 25, 26, 27, '0'),
    P5(BYTE(82), 34, 35, 36, '0'), P5(BYTE(88), 31, 32, 33, '0'),
    P5(BYTE(94), 40, 41, 42, '0'), P5(BYTE(100), 37, 38, 39, '0'),
    P5(BYTE(106), 46, 47, 48, '0'), P5(BYTE(112), 43, 44, 45, '0'),
    End(),
};
const ImageField kPwmShort[] = {
    F1(10, IF_MODE, 0), F3(12, IF_P4L, 1, 2, 3), P5(17, 4, 5, 6, ' '), End(),
};

const ImageField kLink[] = {
    F1(10, IF_DIGIT_LO, 0), F1(11, IF_DIGIT_HI, 0), F1(12, IF_CHAR, 1), F1(13, IF_HEX, 2),
    F1(15, IF_HEX, 3), End(),
};

// Offset 11 is left to one of the two lists below, chosen by series and firmware.
const ImageField kModbus[] = {
    F1(12, IF_HEX_HI, 0), Txt(13, "00"), F1(15, IF_HEX_LO, 7), F1(16, IF_HEX, 8),
    F3(18, IF_MU_ADDRESS, 1, 2, 3), Txt(23, "000"), F1(26, IF_HEX, 5), End(),
};
const ImageField kModbusSubMode[] = { F1(11, IF_HEX_LO, 0), End() };
const ImageField kModbusNoSubMode[] = { Txt(11, "0"), End() };

const ImageField kShift[] = {
    F2(10, IF_OPERAND, 3, 4), F1(13, IF_DIGIT, 0), F1(14, IF_CHAR, 1), F1(15, IF_HEX, 2), End(),
};

const ImageField kArith[] = {
    F3(11, IF_S7, 0, 1, 2), F3(18, IF_S7, 3, 4, 5), F3(25, IF_S7, 6, 7, 8),
    F2(32, IF_ERROR_COIL, 9, 10), End(),
};

const ImageField kPid[] = {
    F1(11, IF_DIGIT_LO, 0), F3(12, IF_S7, 1, 2, 3), F3(19, IF_S7, 4, 5, 6), U6(26, 7, 8, 9, ' '),
    U6(32, 10, 11, 12, ' '), U6(38, 13, 14, 15, ' '), U6(44, 16, 17, 18, ' '),
    F2(50, IF_ERROR_COIL, 19, 20), End(),
};

const ImageField kMux[] = {
    F1(11, IF_DIGIT_LO, 0), F2(12, IF_OPERAND, 13, 14), F2(15, IF_OPERAND, 15, 16),
    F3(18, IF_S7, 1, 2, 3), F3(25, IF_S7, 4, 5, 6), F3(32, IF_S7, 7, 8, 9), F3(39, IF_S7, 10, 11, 12),
    End(),
};

const ImageField kRamp[] = {
    F1(11, IF_RAMP_MODE, 0), F2(12, IF_OPERAND, 22, 23), F2(15, IF_OPERAND, 24, 25),
    F3(18, IF_S7, 1, 2, 3), F3(25, IF_S7, 4, 5, 6), F3(32, IF_S7, 7, 8, 9), U6(39, 10, 11, 12, '0'),
    U6(45, 13, 14, 15, '0'), U6(51, 16, 17, 18, '0'), F3(57, IF_S7, 19, 20, 21),
    F2(64, IF_ERROR_COIL, 26, 27), End(),
};

const ImageField kLog[] = { Txt(11, "1"), U6(12, 0, 1, 2, '0'), End() };
const ImageField kRegister[] = { F3(11, IF_S7, 0, 1, 2), End() };

// The two operand bytes that stand for an input left unset.
const BYTE L0 = 'L', L1 = 'o';

struct BlockKindInfo {
    EBlockTable table;
    const char* writeLetters;
    const char* readLetters;
    // The commands ChooseLayout starts from. A counter in mode 8 and a PWM block outside modes 1
    // and 3 replace them.
    int writeCommand;
    int readCommand;
    // The highest block number, as blocks are numbered from 1.
    int count;
    // How many leading bytes IsImageBlockSent compares. Bytes after them have no say: a timer
    // compares b0 to b4, so its second input at b6 and b7 does not count.
    int defaultCount;
    BYTE defaults[28];
};

// Indexed by EImageBlock.
const BlockKindInfo kKinds[IMG_BLOCK_COUNT] = {
    { BLOCK_T, "FWT", "FRT", CMD_FWT, CMD_FRT, 31, 5, { 0x11, 0, 0, L0, L1 } },
    { BLOCK_C, "FWC", "FRC", CMD_FWC, CMD_FRC, 31, 9, { 0x10, 0, 0, L0, L1, L0, L1, 0, 0 } },
    { BLOCK_G, "FWG", "FRG", CMD_FWG, CMD_FRG, 31, 7, { 0x12, 0, 0, 1, 2, 0xF3, 0xF3 } },
    { BLOCK_F, "FWF", "FRF", CMD_FWF, CMD_FRF, 31, 7, { 0x11, 0, 0, 1, 0, 0, 1 } },
    { BLOCK_R, "FWR", "FRR", CMD_FWR, CMD_FRR, 31, 7, { 0x10, 7, 7, 0, 0, 0, 0 } },
    { BLOCK_P, "FWP", "FRP", CMD_FWP_LONG, CMD_FRP_LONG, 2, 0, {} },
    { BLOCK_L, "FWL", "FRL", CMD_FWL, CMD_FRL, 8, 4, { 0x11, 'I', 1, 1 } },
    { BLOCK_MU, "GWMU", "GRMU", CMD_GWMU, CMD_GRMU, 15, 9, { 0x10, 0, 0, 1, 0x80, 1, 0, 0, 1 } },
    { BLOCK_S, "FWS", "FRS", CMD_FWS, CMD_FRS, 1, 4, { 1, 'Q', 1, L0 } },
    { BLOCK_AS, "GWAS", "GRAS", CMD_GWAS, CMD_GRAS, 31, 10, {} },
    { BLOCK_MD, "GWMD", "GRMD", CMD_GWAS, CMD_GRAS, 31, 10, { 0, 0, 1, 0, 0, 1, 0, 0, 1, 0 } },
    { BLOCK_PI, "GWPI", "GRPI", CMD_GWPI, CMD_GRPI, 15, 20,
      { 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0 } },
    { BLOCK_MX, "GWMX", "GRMX", CMD_GWMX, CMD_GRMX, 15, 17,
      { 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L0, L1, L0, L1 } },
    { BLOCK_AR, "GWAR", "GRAR", CMD_GWAR, CMD_GRAR, 15, 27,
      { 0x10, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0x10, 0, 1, 0, 0, 0, 0, L0, L1, L0, L1, 0 } },
    { BLOCK_LG, "GWLG", "GRLG", CMD_GWLG, CMD_GRLG, 15, 3, {} },
    { BLOCK_DR, "GWDR", "PRDR", CMD_GWLG, CMD_PRDR, 240, 3, {} },
};

// The PWM default of modes 1 and 3: mode byte, eight value pairs, three
// unset selector inputs.
const BYTE* PwmDefault()
{
    // Built at the first call and kept, since its 55 bytes do not fit the defaults array: 1 mode
    // byte, 8 x 6 bytes of pairs and 3 x 2 of selector inputs.
    static BYTE record[55];
    static bool built = false;
    if (!built) {
        record[0] = 0x11;
        for (int k = 0; k < 8; ++k) {
            const BYTE pair[6] = { 0, 0, 1, 0, 0, 0 };
            std::memcpy(record + 1 + 6 * k, pair, sizeof pair);
        }
        for (int i = 49; i < 55; i += 2) {
            record[i] = L0;
            record[i + 1] = L1;
        }
        built = true;
    }
    return record;
}

BOOL IsPwmTrain(BYTE mode) { return mode == 1 || mode == 3; }

// The record's bytes from b0 in a working copy; the counter's extra byte
// joins it at COUNTER_EXTRA.
void LoadRecord(const CLadderProgram& program, EImageBlock kind, int n, BYTE* copy)
{
    const EBlockTable table = kKinds[kind].table;
    // Clears the space behind a short record, so comparisons and fields there read 0 and not
    // leftovers from the stack.
    std::memset(copy, 0, RECORD_COPY_BYTES);
    // Skips the record's own number byte, hence one byte less than the record size.
    std::memcpy(copy, program.BlockRecord(table, n) + 1,
                size_t(CLadderProgram::BlockRecordBytes(table) - 1));
    if (kind == IMG_C)
        copy[COUNTER_EXTRA] = program.m_CounterParams[COUNTER_EXTRA_BASE + n];
}

void StoreRecord(CLadderProgram& program, EImageBlock kind, int n, const BYTE* copy)
{
    const EBlockTable table = kKinds[kind].table;
    // The number byte in front of the record is left alone, so a store cannot renumber the block.
    std::memcpy(program.BlockRecord(table, n) + 1, copy,
                size_t(CLadderProgram::BlockRecordBytes(table) - 1));
    if (kind == IMG_C)
        program.m_CounterParams[COUNTER_EXTRA_BASE + n] = copy[COUNTER_EXTRA];
}

// The layout parts of a record, chosen by its mode nibble (read from the
// record when encoding, from the mode character when decoding).
struct LayoutChoice {
    // The common part and, for some kinds, a part that depends on mode or controller. A null part
    // is skipped by the callers.
    const ImageField* parts[2] = { nullptr, nullptr };
    int writeCommand = 0;
    int readCommand = 0;
};

LayoutChoice ChooseLayout(EImageBlock kind, int mode, const ImageContext& context)
{
    const BlockKindInfo& info = kKinds[kind];
    LayoutChoice c;
    c.writeCommand = info.writeCommand;
    c.readCommand = info.readCommand;
    switch (kind) {
    case IMG_T:
        c.parts[0] = kTimer;
        // Needs both the HX5 series and mode 8; in other cases "000" fills the place of the second
        // input.
        c.parts[1] = context.hx5 && mode == 8 ? kTimerSecondInput : kTimerNoSecondInput;
        break;
    case IMG_C:
        if (mode == 8) {
            c.parts[0] = kCounterTwoPresets;
            c.writeCommand = CMD_FWC_LONG;
            c.readCommand = CMD_FRC_LONG;
        } else {
            c.parts[0] = kCounter;
            c.parts[1] = mode == 7 || mode == 9 ? kCounterHighSpeed : kCounterInput;
        }
        break;
    case IMG_G: c.parts[0] = kCompare; break;
    case IMG_F: c.parts[0] = kFilter; break;
    case IMG_R:
        c.parts[0] = kClock;
        // Modes other than 3, 4 and 5 share the weekday list.
        c.parts[1] = mode == 3 ? kClockDates : mode == 4 ? kClockPulse : mode == 5 ? kClockSun
                                                                                     : kClockWeekdays;
        break;
    case IMG_P:
        c.parts[0] = IsPwmTrain(BYTE(mode)) ? kPwmTrain : kPwmShort;
        if (!IsPwmTrain(BYTE(mode))) {
            // The kinds table holds the long commands for PWM, so the short layout has to switch
            // both.
            c.writeCommand = CMD_FWP;
            c.readCommand = CMD_FRP;
        }
        break;
    case IMG_L: c.parts[0] = kLink; break;
    case IMG_MU:
        c.parts[0] = kModbus;
        // The firmware must be above 1.16; otherwise a fixed "0" is sent in place of the digit
        // from byte 0.
        c.parts[1] = context.hx5 && context.firmware > 1.16 ? kModbusSubMode : kModbusNoSubMode;
        break;
    case IMG_S: c.parts[0] = kShift; break;
    case IMG_AS: case IMG_MD: c.parts[0] = kArith; break;
    case IMG_PI: c.parts[0] = kPid; break;
    case IMG_MX: c.parts[0] = kMux; break;
    case IMG_AR: c.parts[0] = kRamp; break;
    case IMG_LG: c.parts[0] = kLog; break;
    case IMG_DR: c.parts[0] = kRegister; break;
    case IMG_BLOCK_COUNT: break;
    }
    return c;
}

// Where the mode character of a kind's frame sits; -1 for kinds whose
// layout does not depend on it.
int ModeOffset(EImageBlock kind)
{
    switch (kind) {
    case IMG_T: case IMG_C: case IMG_R: return 11;
    // The mode sits at 10 because a PWM frame has its block number at 11.
    case IMG_P: return 10;
    // The decoder then uses mode 0, which gives these kinds the same layout as their other modes.
    default: return -1;
    }
}

// Offset of the number field: after three or four letters.
int NumberOffset(EImageBlock kind)
{
    // "FWT" puts the number at 8 and "GWMU" at 9. It takes two characters, so fields can begin at
    // 10 or 11, as the lists above do.
    return 5 + int(std::strlen(kKinds[kind].writeLetters));
}

// The bytes a read sets for fields its mode does not use, as the record
// of a controller holds them: an HX5 timer outside mode 8 has no second
// input ('L', 'o'); a high-speed counter's input is 'I' and its number.
void SetFieldsTheModeLeaves(EImageBlock kind, int mode, const ImageContext& context,
                            const BYTE* reply, BYTE* record)
{
    if (kind == IMG_T && context.hx5 && mode != 8) {
        record[6] = 'L';
        record[7] = 'o';
    }
    if (kind == IMG_C && (mode == 7 || mode == 9)) {
        record[3] = 'I';
        // Offset 14 is where kCounterHighSpeed carries the input's number.
        record[4] = BYTE(ImageNibble(reply[14]));
    }
}

} // namespace

int ImageBlockCount(EImageBlock kind)
{
    return kKinds[kind].count;
}

const BYTE* ImageBlockDefault(EImageBlock kind, int* count)
{
    *count = kind == IMG_P ? 55 : kKinds[kind].defaultCount;
    // Points to static data that the caller must neither change nor free. For PWM it is the
    // default of modes 1 and 3, whatever mode the block has.
    return kind == IMG_P ? PwmDefault() : kKinds[kind].defaults;
}

BOOL IsImageBlockUsed(const CLadderProgram& p, EImageBlock kind, int n)
{
    // Numbers count from 1. The range is checked before a used table is indexed.
    if (n < 1 || n > kKinds[kind].count)
        return FALSE;
    switch (kind) {
    case IMG_T: return p.m_UsedT[n] != 0;
    case IMG_C: return p.m_UsedC[n] != 0;
    case IMG_G: return p.m_UsedG[n] != 0;
    case IMG_F: return p.m_UsedF[n] != 0;
    case IMG_R: return p.m_UsedR[n] != 0;
    case IMG_P: return p.m_UsedP[n] != 0;
    case IMG_L: return p.m_UsedL[n] != 0;
    case IMG_MU: return p.m_UsedMU[n] != 0;
    case IMG_S: return p.m_bUsedS != 0;
    case IMG_AS: return p.m_UsedAS[n] != 0;
    case IMG_MD: return p.m_UsedMD[n] != 0;
    case IMG_PI: return p.m_UsedPI[n] != 0;
    case IMG_MX: return p.m_UsedMX[n] != 0;
    case IMG_AR: return p.m_UsedAR[n] != 0;
    case IMG_LG: return p.m_UsedLG[n] != 0;
    case IMG_DR: return p.m_UsedDR[n] != 0;
    case IMG_BLOCK_COUNT: break;
    }
    return FALSE;
}

BOOL IsImageBlockSent(const CLadderProgram& program, EImageBlock kind, int n)
{
    // n has to be a valid block number already, because the record is loaded before
    // IsImageBlockUsed checks the range.
    BYTE record[RECORD_COPY_BYTES];
    LoadRecord(program, kind, n, record);
    // A PWM block outside modes 1 and 3 is sent even when the program does not use it, so this
    // test has to precede the used test. The stored default describes the long form and would not
    // fit such a record.
    if (kind == IMG_P && !IsPwmTrain(BYTE(record[0] >> 4)))
        return TRUE;
    if (!IsImageBlockUsed(program, kind, n))
        return FALSE;
    int count = 0;
    const BYTE* defaults = ImageBlockDefault(kind, &count);
    // A used block that still equals its default is not sent.
    return std::memcmp(record, defaults, size_t(count)) != 0;
}

int EncodeImageBlock(const CLadderProgram& program, EImageBlock kind, int n,
                     const ImageContext& context, int station, BYTE* frame, int* command)
{
    BYTE record[RECORD_COPY_BYTES];
    LoadRecord(program, kind, n, record);
    // The high nibble of b0 is the mode: 0x81 means mode 8.
    const LayoutChoice layout = ChooseLayout(kind, record[0] >> 4, context);
    BeginImageFrame(frame, station, kKinds[kind].writeLetters);
    PutImageNumber(frame + NumberOffset(kind), n);
    // PWM frames repeat the number as one digit at 11, an offset both PWM lists leave out, so the
    // fields encoded next do not overwrite it.
    if (kind == IMG_P)
        frame[11] = BYTE('0' + n);
    for (const ImageField* part : layout.parts)
        if (part)
            EncodeImageFields(part, record, frame);
    *command = layout.writeCommand;
    return FinishImageFrame(frame, layout.writeCommand);
}

int BuildImageBlockRead(EImageBlock kind, int n, int station, BYTE* frame, int* command)
{
    // Two digits and a closing zero, as the number is passed on as text.
    char number[3];
    PutImageNumber(reinterpret_cast<BYTE*>(number), n);
    number[2] = 0;
    *command = kKinds[kind].readCommand;
    // No record is at hand to give a mode, so the kind's table command is used: CMD_FRC for any
    // counter and CMD_FRP_LONG for any PWM block.
    return BuildImageRead(frame, station, kKinds[kind].readLetters, number, *command);
}

BOOL DecodeImageBlock(CLadderProgram& program, EImageBlock kind, int n,
                      const ImageContext& context, const BYTE* reply)
{
    // A reply that carries another block's number is refused before the program is touched.
    if (n < 1 || n > kKinds[kind].count || ImageNumberAt(reply + NumberOffset(kind)) != n)
        return FALSE;
    BYTE record[RECORD_COPY_BYTES];
    // Starting from the present record lets bytes that the chosen layout does not list keep their
    // values.
    LoadRecord(program, kind, n, record);
    const int modeAt = ModeOffset(kind);
    // The mode comes from the reply, since the stored record may still hold a different one.
    const int mode = modeAt < 0 ? 0 : ImageNibble(reply[modeAt]);
    LayoutChoice layout = ChooseLayout(kind, mode, context);
    // A pulse clock is read as the weekday modes are: its unused first
    // weekday becomes 7 (none) and its blank off hour 0.
    if (kind == IMG_R && mode == 4)
        layout.parts[1] = kClockWeekdays;
    for (const ImageField* part : layout.parts)
        if (part)
            DecodeImageFields(part, reply, record);
    // Runs after the fields are decoded, so its values stand, and before the store that takes them
    // into the program.
    SetFieldsTheModeLeaves(kind, mode, context, reply, record);
    StoreRecord(program, kind, n, record);
    return TRUE;
}
