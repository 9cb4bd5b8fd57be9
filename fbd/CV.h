// The value input V: gain x analog input + offset of the channel of its own
// number, computed at each drawing, shown and kept in the element.
#pragma once

#include "fbd/CItemOf.h"

class CV : public CItemOf<CV> {
    DECLARE_DYNCREATE(CV)
public:
    CV();
    void Fields(CElementFields& io);
    void AfterLoad(CFBDProgram& program) override;

    void CopyOwnFrom(const CV& src) { m_fValue = src.m_fValue; }
    bool SameOwnData(const CV& other) const { return m_fValue == other.m_fValue; }
    // The channel, from the two characters after "V".
    int GetNumber() const { return ElementNumberAt(m_strName, 1); }
    // Computes V from the program's tables into the value field and returns
    // the value line; outside channels 1 to 8 a blank value, the field kept.
    CString UpdateValue(const CFBDProgram* program);
    // The value line alone.
    CString ValueLine(const CFBDProgram* program) const;
    // The pages, and the value the file keeps, follow the screen.
    void LayOut(const CDrawPlace& where) override;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    float m_fValue; // the scaled value last computed; stored with the station
};
