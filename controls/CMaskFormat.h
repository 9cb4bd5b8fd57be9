// Masked values: each "#" of the mask is one digit place, every other
// character a literal that stands at its place. Typing fills from the left
// in overwrite style, literals are filled in or stepped over, and pasted or
// set text is cut to the mask's form. The decimal and hexadecimal variants
// replace only the character handler (and, for hex, the digit test).
#pragma once

#include "controls/CEditFormat.h"

class CMaskFormat : public CEditFormat {
public:
    explicit CMaskFormat(const CString& mask = CString()) : m_strMask(mask) {}

    const CString& GetMask() const { return m_strMask; }
    // A new mask cuts the text to its form.
    void SetMask(const CString& mask);
    // Keeps a mask without touching the text.
    void StoreMask(const CString& mask) { m_strMask = mask; }
    // The digits of the text, every other character dropped.
    CString GetDigits() const;

    CString GetValidText() const override;
    void OnChar(unsigned c) override;
    // Delete removes only from the end, so the literals stay in place.
    void OnKeyDown(unsigned vk) override;

protected:
    // What a "#" place takes.
    virtual bool IsPlaceDigit(unsigned c) const { return IsDigitChar(c); }
    // Selection a digit overwrites at s: the selection, else one place (none
    // while the text is shorter than the mask).
    void SelectPlace(int s, int e, int t);
    // The start the decimal and hexadecimal masks share: TRUE when the
    // character was taken, else the caret, selection end and text length.
    bool TakeCharBeforeMask(unsigned c, int& s, int& e, int& t);
    // A digit typed at a literal place: the literals up to the next "#" are
    // filled in and the digit is typed again behind them.
    void FillLiteralsThenRetype(int s, unsigned c);
    // Backspace inside the text goes through the Delete rule.
    bool HandleControlChar(unsigned c, int s, int t);

    CString m_strMask;
};

// Decimal values with a fixed point: a digit does not step over a following
// point by itself, and the point typed early pads the whole part with zeros.
class CDecimalMaskFormat : public CMaskFormat {
public:
    using CMaskFormat::CMaskFormat;
    void OnChar(unsigned c) override;

private:
    void PadToPoint(int s, int q);
};

// Hexadecimal values: each "#" takes 0-9, A-F or a-f as typed.
class CHexMaskFormat : public CMaskFormat {
public:
    using CMaskFormat::CMaskFormat;
    void OnChar(unsigned c) override;
    // The value of a hexadecimal text, weighted from the right; an empty
    // text gives 0, a character that is not a digit counts -1.
    static int HexToInt(CString text);

protected:
    bool IsPlaceDigit(unsigned c) const override;
};
