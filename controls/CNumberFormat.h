// Signed or unsigned decimal numbers with a limited count of whole digits and
// decimal places, an optional prefix and optional digit grouping. Sign,
// point and separator come from the locale the program runs in, which is
// "C" (so "-", "." and ","): numbers are written the same on every machine.
// The integer edits of the instruction pages use it without places.
#pragma once

#include "controls/CEditFormat.h"

class CNumberFormat : public CEditFormat {
public:
    // Negative maxWhole: that many digits and no negative sign.
    explicit CNumberFormat(int maxWhole = 9, int maxDecimals = 4);

    // All settings from a mask such as "#####", "###.#", "#,###.##" or
    // "T=####" (the text before the digit places is the prefix).
    void SetMask(const CString& mask);
    CString GetMask() const;

    void SetMaxWholeDigits(int count);
    void SetMaxDecimalPlaces(int count);
    void SetNegativeAllowed(bool bAllowed);
    void SetDigitsPerGroup(int count);
    void SetPrefix(const CString& prefix);
    int GetMaxWholeDigits() const { return m_nMaxWhole; }
    int GetMaxDecimalPlaces() const { return m_nMaxDecimals; }
    bool IsNegativeAllowed() const { return m_bNegative; }
    int GetDigitsPerGroup() const { return m_nDigitsPerGroup; }
    const CString& GetPrefix() const { return m_strPrefix; }
    char GetDecimalPoint() const { return m_cPoint; }
    char GetGroupSeparator() const { return m_cSeparator; }
    // The text's number read with "-" and ".".
    double GetValue() const;

    CString GetValidText() const override;
    void OnChar(unsigned c) override;
    void OnKeyDown(unsigned vk) override;

protected:
    // Amounts: groups of 3, 2 places and the prefix "$", then whatever the
    // locale's currency settings give instead.
    void UseCurrencySettings();
    static void KeepGiven(char& setting, char given)
    {
        if (given)
            setting = given;
    }
    // Digits, signs and points of a text in order; standard: as "-" and ".".
    CString ExtractNumber(const CString& text, bool bStandard) const;
    int CountGroupSeparators(const CString& text) const;
    CString InsertGroupSeparators(const CString& number) const;
    // Rewrites the text in its valid form keeping the caret beside the same
    // digit when separators come or go.
    void RefreshGrouping(int separatorsBefore);
    // The control takes the character, then the grouping is refreshed.
    void TakeCharThenRefresh(unsigned c, bool bAdjust, int separators, int pointInNumber);
    void OnCharInPrefix(unsigned c, int s, int t);
    void OnSignChar(int s, int e, int separators, int pointInNumber);
    void OnDigitChar(unsigned c, int s, int separators, int pointInNumber);

    int m_nMaxWhole;
    int m_nMaxDecimals;
    bool m_bNegative;
    char m_cNegative = '-';
    char m_cPoint = '.';
    char m_cSeparator = ',';
    int m_nDigitsPerGroup = 0;
    CString m_strPrefix;
};
