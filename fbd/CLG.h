// The log block LG: records at a preset interval, the preset a constant in
// milliseconds or read from a source operand. Shows its PN value while the
// station is simulated or monitored.
#pragma once

#include "fbd/CItemOf.h"
#include "fbd/SourceText.h"

class CLG : public CItemOf<CLG> {
    DECLARE_DYNCREATE(CLG)
public:
    CLG();
    void Fields(CElementFields& io);
    void ImageLayout(CFbdRecord& record) override;

    void CopyOwnFrom(const CLG& src);
    bool SameOwnData(const CLG& other) const;

    void Draw(const CDrawPlace& where) const override;

    // The preset kind of an uploaded source code (ESourceKind numbering) and
    // its number; see ParseSourceCode.
    static int ParseSourceText(const CString& text, int& number);

    int m_nPreset;      // ms when the kind is constant, else the source number
    int m_nPresetKind;  // ESourceKind
    int m_nLogSetting1; // 1 when new
    int m_nLogSetting2;
    int m_nPN;          // live value, neither stored nor copied
    int m_nStored;      // stored with the station, not copied; 0 when new
};
