// The filter block F: filters, averages or takes the maximum or minimum of
// a data source, by its mode, time base and sampling.
#pragma once

#include "fbd/CItemOf.h"

#include <vector>

enum : int { FILTER_MODE_FILTER = 1, FILTER_MODE_AVERAGE = 2, FILTER_MODE_MAX = 3,
             FILTER_MODE_MIN = 4 };

class CFilter : public CItemOf<CFilter> {
public:
    CFilter();
    void ImageLayout(CFbdRecord& record) override;
    int BlockMode() const override { return m_nMode; }
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    int ModeInputCount() const override;
    int ModePinCount() const override;
    CString ModeChangeSteps(int oldMode) const override;
    int ModeProgramWords() const override;
    int* NumberField() override;

    void CopyOwnFrom(const CFilter& src);
    bool SameOwnData(const CFilter& other) const;
    CString BuildText() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nCurrent;
    int m_nPreset;      // preset of the data source
    int m_nSn;          // preset of Sn; in mode 2 a time in the time base
    int m_nWork[2];     // simulation's; not copied
    int m_nMode;        // 1 filter, 2 average, 3 maximum, 4 minimum
    int m_nNumber;      // 1-based F number, 1 when new
    int m_nCurSource;   // shown by the block dialog; not copied
    int m_nCurSn;
    int m_nTimeBase;    // 1 = 0.01 s, 2 = 0.1 s, 3 = 1 s, 4 = 1 min
    int m_nSampling;    // 1, 5 or 25 samples as 1, 2, 3
    int m_nWork2[5];
    std::vector<int> m_samples[3]; // simulation's; five zeros each when new
};
