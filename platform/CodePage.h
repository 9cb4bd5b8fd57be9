// Conversions between the system's GBK text and the encodings it meets:
// UTF-8 where text reaches Qt, GB2312 and Big5 in data files. iconv does
// the work; everything else in the system stays in GBK bytes.
#pragma once

#include "platform/CString.h"

#include <string>

std::string GbkToUtf8(const CString& gbk);
CString Utf8ToGbk(const std::string& utf8);
// GBK bytes as Big5 bytes (text typed on a Traditional-Chinese system);
// characters Big5 lacks become '?'.
std::string GbkToBig5(const std::string& gbk);
// One Big5 character (lead byte first) to its Unicode code point; 0 if unmapped.
unsigned Big5ToUnicode(unsigned big5);
// Unicode code point to its two-byte GB2312 code; 0 if not in GB2312.
unsigned UnicodeToGb2312(unsigned codePoint);
// GB2312 two-byte code to Unicode; 0 if unmapped.
unsigned Gb2312ToUnicode(unsigned gb);

class CWnd;
// Whether the text shown in an edit control survives the conversion to the
// system's code page (a character it cannot hold would come back as "?").
BOOL WindowTextFitsCodePage(const CWnd* pWnd);

// Multibyte helpers over GBK bytes.
BOOL IsLeadByte(BYTE b);
// At most `bytes` bytes of the text, never ending inside a two-byte character.
CString CutToWholeChars(const CString& text, int bytes);
BOOL IsAsciiDigit(BYTE b);
BOOL IsPrintableAscii(BYTE b);
