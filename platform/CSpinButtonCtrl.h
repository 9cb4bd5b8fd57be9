// Spin buttons (up-down controls): an up and a down arrow that step a
// position within a range. With a buddy window the position is written into
// the buddy as a decimal number (through the buddy's own text handling).
// Each step notifies the parent with UDN_DELTAPOS after the position moved.
#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CWnd.h"

enum : UINT { UDN_DELTAPOS = 0xFD2E };
#define ON_UDN_DELTAPOS(id, fn) ON_CONTROL(UDN_DELTAPOS, id, fn)

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    // The up arrow moves towards nUpper (which may be below nLower).
    void SetRange32(int nLower, int nUpper);
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void GetRange32(int& nLower, int& nUpper) const;
    // Returns the previous position; the position is kept within the range.
    int SetPos32(int nPos);
    int SetPos(int nPos) { return SetPos32(nPos); }
    int GetPos32() const { return m_nPos; }
    int GetPos() const { return m_nPos; }
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const { return m_pBuddy; }
    // One step as the arrows make it: +1 up, -1 down.
    void Step(int nDirection);

private:
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    CWnd* m_pBuddy = nullptr;
};
