// The spin button as two auto-repeating arrow buttons.
#include "platform/CSpinButtonCtrl.h"

#include "platform/qt/ControlFactory.h"
#include "platform/qt/WndImpl.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

// Steps a number through a range with two arrow buttons and keeps an optional buddy window's text
// in line with it. A click finds the wrapper and calls Step, which takes the buddy's number, moves
// it through SetPos32 and then notifies the parent. SetPos32 does the clamping and writes the
// buddy.
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

QWidget* NewSpinWidget(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int direction : { 1, -1 }) {
        auto* arrow = new QToolButton(box);
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
        QObject::connect(arrow, &QToolButton::clicked, box, [box, direction]() {
            if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(CWnd::Impl::FromWidget(box)))
                spin->Step(direction);
        });
    }
    return box;
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    // Clamps the old position into the new range and rewrites the buddy.
    SetPos32(m_nPos);
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const
{
    nLower = m_nLower;
    nUpper = m_nUpper;
}

int CSpinButtonCtrl::SetPos32(int nPos)
{
    const int previous = m_nPos;
    // std::clamp needs ordered bounds, and the range may run downwards.
    m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    if (m_pBuddy) {
        CString text;
        text.Format("%d", m_nPos);
        m_pBuddy->SetWindowText(text);
    }
    return previous;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    CWnd* previous = m_pBuddy;
    // The new buddy's text stays as it is until the next SetPos32.
    m_pBuddy = pWndBuddy;
    return previous;
}

void CSpinButtonCtrl::Step(int nDirection)
{
    // A buddy's text may have been typed since: step from what it shows.
    if (m_pBuddy) {
        CString text;
        m_pBuddy->GetWindowText(text);
        // Text without a leading number counts as 0.
        m_nPos = atoi(text);
    }
    // With range 10 to 0 and position 4, the up arrow gives 4 + 1 * -1 = 3.
    const int towardsUpper = m_nUpper >= m_nLower ? 1 : -1;
    SetPos32(m_nPos + nDirection * towardsUpper);
    if (QWidget* w = Impl::WidgetOf(this))
        NotifyParent(w, UDN_DELTAPOS);
}
