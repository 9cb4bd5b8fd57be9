// The temperature input AT and the network analog input NAI: both show the
// temperature table's entry of their number in tenths of a degree.
#pragma once

#include "fbd/CItemOf.h"

class CAT : public CItemOf<CAT> {
    DECLARE_DYNCREATE(CAT)
public:
    CAT();
    void Fields(CElementFields& io);
    void SetSimulatedInput(double tenths) override { m_nCurrent = int(tenths); }
    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nCurrent; // tenths of a degree; stored, not copied
};

class CNAinput : public CItemOf<CNAinput> {
    DECLARE_DYNCREATE(CNAinput)
public:
    CNAinput();
    void Fields(CElementFields& io);

    void CopyOwnFrom(const CNAinput& src) { m_nSpare = src.m_nSpare; }
    bool SameOwnData(const CNAinput& other) const { return m_nSpare == other.m_nSpare; }

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nSpare;   // copied, not stored
    int m_nCurrent; // tenths; stored, not copied
};

// "value:" and entry n of the temperature table / 10, or the blank value.
CString TemperatureValueLine(const CString& name, const CFBDProgram* program);
