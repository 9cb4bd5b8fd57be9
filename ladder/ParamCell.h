// The three-byte block parameter cell: a BCD constant or a reference to the
// current value of another source, in the two byte forms the block kinds use,
// and its conversions to and from the four-character texts of the relay image.
// Pure functions of their arguments: the monitor worker calls them too.
#pragma once

#include "platform/CString.h"

struct ParamCell {
    BYTE b0;
    BYTE b1;
    BYTE b2;
};

// Which byte form a parameter uses (a property of the block kind).
enum EParamForm {
    PARAM_FORM_SHORT = 1,  // T, C, P, F and the first value of G
    PARAM_FORM_NIBBLE = 2, // AS, MD, PI, MX, AR, MU and the other G values
};

// Source kind of a reference; also the high nibble of a form-2 reference.
enum EParamSource {
    PSRC_F = 1,
    PSRC_V = 2,
    PSRC_A = 3,
    PSRC_T = 4,
    PSRC_C = 5,
    PSRC_AT = 6,
    PSRC_AQ = 7,
    PSRC_DR = 8,
    PSRC_AS = 9,
    PSRC_MD = 10,
    PSRC_PI = 11,
    PSRC_MX = 12,
    PSRC_AR = 13,
    PSRC_NI = 14,
    PSRC_NQ = 15,
};

// The operand kind (EOperandKind) a source kind stands for; 0 for none.
int ParamSourceOperandKind(int source);

// Received four-character texts (not terminated). A text starting with a
// blank is first moved one place forward in the caller's buffer.
// Form-1 code (b0 << 16 | b1 << 8 | b2), or the text read as decimal digits.
int ParamTextToCode(char* text);
// source x 256 + number, or -1.
int ParamTextToRefCode(char* text);
// source x 4096 + number (F as 0xF100 + number), or -1.
int ParamTextToWideRefCode(char* text);

// The wire text of a form-1 reference cell; "0000" for a constant.
CString FormatParamRefForWire(const BYTE* cell);
// The wire text of {source kind, number, marker}; "0000" for no source.
CString FormatSourceRefForWire(const BYTE* ref);

// Decodes a cell of the given form (1, any other value form 2): returns the
// reference's operand kind with its number in value, or 0 (positive or
// unsigned constant) / -1 (negative constant) with the constant in value.
// A form-1 cell that matches no row returns 0 and leaves value untouched.
int DecodeParam(const BYTE* cell, int& value, int form);
