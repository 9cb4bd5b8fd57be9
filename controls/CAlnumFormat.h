// Free text within a maximum length and free of a set of refused characters:
// the free-text mode of the multi-mask edit. A refused character beeps; in a
// full text typing overwrites.
#pragma once

#include "controls/CEditFormat.h"

class CAlnumFormat : public CEditFormat {
public:
    explicit CAlnumFormat(int maxLength = 0, const CString& refused = CString())
        : m_nMaxLength(maxLength), m_strRefused(refused)
    {
    }

    void SetRefusedChars(const CString& refused);
    const CString& GetRefusedChars() const { return m_strRefused; }
    void SetMaxLength(int maxLength);
    int GetMaxLength() const { return m_nMaxLength; }

    CString GetValidText() const override;
    void OnChar(unsigned c) override;

private:
    int m_nMaxLength;
    CString m_strRefused;
};
