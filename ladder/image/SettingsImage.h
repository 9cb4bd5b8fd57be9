// The frames of the ladder program image that carry no function-block
// record: analog calibration, register presets, the AQ and NQ output cells,
// the network mapping, Modbus units, mail and addresses, the user glyphs and
// the closing frames; each with the decoder of its read twin.
#pragma once

#include "platform/Types.h"

class CLadderProgram;
class CProgramBase;

enum : int {
    ANALOG_CHANNELS = 8,
    PRESET_FIRST_REGISTER = 208, // D0: registers 208-227 travel as presets
    PRESET_FRAME_REGISTERS = 4,
    PRESET_FRAMES = 5,
    REGISTERS_PER_READ = 16,
    REGISTER_READS = 15,
    AQ_OUTPUTS = 4,
    NQ_OUTPUTS = 15,
    MAPPING_TABLES = 4,
    GLYPH_FIRST_CODE = 5,
};

// Analog channels the download considers and the upload reads: 8 when the
// firmware version text reads above 1.6, else 4.
int AnalogChannelCount(const CProgramBase& program);
BOOL IsAnalogChannelSent(const CLadderProgram& program, int channel);
int EncodeAnalogChannel(const CLadderProgram& program, int channel, int station, BYTE* frame);
int BuildAnalogChannelRead(int channel, int station, BYTE* frame);
// FALSE, with nothing taken, for a reply whose digit places are not digits.
BOOL DecodeAnalogChannel(CLadderProgram& program, int channel, const BYTE* reply);
// Channels beyond the count read: gain 010, offset +00.
void ResetAnalogChannel(CLadderProgram& program, int channel);

// Register presets of registers first .. first + 3.
int EncodePresetFrame(const CLadderProgram& program, int first, int station, BYTE* frame);
int BuildPresetRead(int first, int station, BYTE* frame);
BOOL DecodePresetFrame(CLadderProgram& program, int first, const BYTE* reply);

// The AQ (4) and NQ (15) output cells, sent in one frame when any is set.
BOOL IsOutputTableSet(const CLadderProgram& program, BOOL nq);
int EncodeOutputTable(const CLadderProgram& program, BOOL nq, int station, BYTE* frame);
int BuildOutputTableRead(BOOL nq, int station, BYTE* frame);
BOOL DecodeOutputTable(CLadderProgram& program, BOOL nq, const BYTE* reply);

// Data registers, 16 a read: read n (1-15) covers registers 16(n-1)+1 on.
int BuildRegisterRead(int n, int station, BYTE* frame);
BOOL DecodeRegisterRead(CLadderProgram& program, int n, const BYTE* reply);

// Network mapping table t (0 NI, 1 NQ, 2 NAI, 3 NAQ), entry i from 0.
int MappingTableSize(int t);
BOOL IsMappingTableSkipped(const CProgramBase& program, int t);
BOOL IsMappingEntrySent(const CProgramBase& program, int t, int i);
int EncodeMappingEntry(const CProgramBase& program, int t, int i, int station, BYTE* frame);
int BuildMappingRead(int t, int i, int station, BYTE* frame);
BOOL DecodeMappingEntry(CProgramBase& program, int t, int i, const BYTE* reply);

// Modbus mode and unit table, mail settings, network addresses. A decoder
// refuses, taking nothing, a reply not of its command's length and letters
// or with a character its field cannot hold; so do the output tables.
int EncodeUnitTable(const CProgramBase& program, int station, BYTE* frame);
BOOL DecodeUnitTable(CProgramBase& program, const BYTE* reply);
int EncodeMailSettings(const CProgramBase& program, int station, BYTE* frame);
BOOL DecodeMailSettings(CProgramBase& program, const BYTE* reply);
int EncodeNetAddresses(const CProgramBase& program, int station, BYTE* frame);
BOOL DecodeNetAddresses(CProgramBase& program, const BYTE* reply);
// The gates of the download and the upload on the HX5 series.
BOOL IsMailSent(float firmware);
BOOL IsNetAddressSent(float firmware);

// User glyph i (0-59), sent as code i + 5.
int EncodeUserGlyph(const CProgramBase& program, int i, int station, BYTE* frame);
int BuildUserGlyphRead(int i, int station, BYTE* frame);
BOOL DecodeUserGlyph(CProgramBase& program, int i, const BYTE* reply);

int EncodeEndOfWrite(int station, BYTE* frame);
