// The analog input Ai: shows the volts of its channel, on screen from the
// program's analog value table, on paper from its own stored value.
#pragma once

#include "fbd/CItemOf.h"

class CAinput : public CItemOf<CAinput> {
    DECLARE_DYNCREATE(CAinput)
public:
    CAinput();
    void Fields(CElementFields& io);
    void AfterLoad(CFBDProgram& program) override;
    void SetSimulatedInput(double volts) override { m_fAnalogValue = float(volts); }

    void CopyOwnFrom(const CAinput& src) { m_fAnalogValue = src.m_fAnalogValue; }
    bool SameOwnData(const CAinput& other) const { return m_fAnalogValue == other.m_fAnalogValue; }
    // The channel, from the two characters after "Ai".
    int GetNumber() const { return ElementNumberAt(m_strName, 2); }
    // The value line: the screen's from the program's table, the print's
    // from the element's own value.
    CString BuildText(const CFBDProgram* program, BOOL bPrint) const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    float m_fAnalogValue; // volts, stored with the station
};
