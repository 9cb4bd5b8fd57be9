// The HMI/Text block H: one LCD screen of 4 x 16 cells that the controller
// shows while the block's input is on, filled by the HMI/Text editor.
#pragma once

#include "fbd/CItemOf.h"

class CDC;

enum : int { HMI_LINES = 4, HMI_COLUMNS = 16, HMI_CELLS = 64 };
enum : int { HMI_MODE_SHOWN = 0, HMI_MODE_HIDDEN = 1 };

class CHMI : public CItemOf<CHMI> {
    DECLARE_DYNCREATE(CHMI)
public:
    CHMI();
    void Fields(CElementFields& io);
    void ImageLayout(CFbdRecord& record) override;
    void AfterLoad(CFBDProgram& program) override;
    const BYTE* ScreenCodes() const override { return m_chScreen; }
    // A hook of the block's own after the base operations; draws nothing.
    virtual void DrawExtra(CDC* pDC, int a, int b, int c, int d);

    void CopyOwnFrom(const CHMI& src);
    bool SameOwnData(const CHMI& other) const;

    int m_nMode;                  // HMI_MODE_SHOWN or HMI_MODE_HIDDEN
    int m_nExtra;                 // 16; neither stored nor copied
    int m_nCodes[HMI_CELLS];      // per-cell code written with the character, 0 when new
    BYTE m_chScreen[HMI_CELLS];   // line x 16 + column; spaces when new
};
