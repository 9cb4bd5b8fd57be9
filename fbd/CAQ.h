// The analog output AQ and the network analog output NAQ: each shows its
// output table's entry, in hundredths, under its picture.
#pragma once

#include "fbd/CItemOf.h"

class CAQ : public CItemOf<CAQ> {
    DECLARE_DYNCREATE(CAQ)
public:
    CAQ();
    void Fields(CElementFields& io);
    // The stored level gives its channel's preset to the program's table,
    // which the block dialog shows and writes back.
    void AfterLoad(CFBDProgram& program) override;
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    const char* PresetLineSetting(int number, int selector) const override;
    CString BuildText(const CFBDProgram* program) const;
    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    // The output level of a 12-bit preset in hundredths of full scale:
    // p x 1000 / 4095, halves rounded upward; and the preset of a level.
    static int OutputLevel(int preset);
    static int PresetOfLevel(int level);

    int m_nPreset; // the output level in hundredths; stored, not copied
};

class CNAQ : public CItemOf<CNAQ> {
    DECLARE_DYNCREATE(CNAQ)
public:
    CNAQ();
    void Fields(CElementFields& io);
    void ImageLayout(CFbdRecord& record) override;
    CString BuildText(const CFBDProgram* program) const;
    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nPreset; // stored, not copied
};
