// The I/O link block L: copies a run of operands into the 64-word link
// table (send) or back out of it (receive) while its input is on.
#pragma once

#include "fbd/CItemOf.h"

enum : int { LINK_SEND = 0, LINK_RECEIVE = 1 };
// Operand kinds of the block dialog's list "I", "X", "Q", "Y", "M", "N".
enum ELinkOperandKind : int {
    LINK_OPERAND_I = 0,
    LINK_OPERAND_X = 1,
    LINK_OPERAND_Q = 2,
    LINK_OPERAND_Y = 3,
    LINK_OPERAND_M = 4,
    LINK_OPERAND_N = 5,
};

class CLink : public CItemOf<CLink> {
    DECLARE_DYNCREATE(CLink)
public:
    CLink();
    void Fields(CElementFields& io);
    void ImageLayout(CFbdRecord& record) override;
    void TallyFit(CFitTally& tally) const override;

    void CopyOwnFrom(const CLink& src);
    bool SameOwnData(const CLink& other) const;

    int m_nDirection;     // LINK_SEND or LINK_RECEIVE
    int m_nOperandKind;   // ELinkOperandKind
    int m_nFirstOperand;  // 1-based
    int m_nFirstWord;     // 1, 9, 17 ... 57 of the link table
    int m_nPointCount;    // operands linked, 8 when new
    int m_nSpare;         // stored and copied; 0 when new
};
