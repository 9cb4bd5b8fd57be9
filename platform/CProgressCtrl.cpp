// Progress bars over the toolkit's progress bar.
#include "platform/CProgressCtrl.h"

#include "platform/qt/WndImpl.h"

#include <QProgressBar>

// Forwards range and position to the Qt progress bar behind the window, which holds them; only the
// step is kept in the object. When there is no such bar, changes to them are dropped and reads
// give 0.
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

static QProgressBar* BarOf(const CWnd* w)
{
    return qobject_cast<QProgressBar*>(CWnd::Impl::WidgetOf(w));
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    if (QProgressBar* b = BarOf(this))
        b->setRange(nLower, nUpper);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    QProgressBar* b = BarOf(this);
    nLower = b ? b->minimum() : 0;
    nUpper = b ? b->maximum() : 0;
}

int CProgressCtrl::SetPos(int nPos)
{
    QProgressBar* b = BarOf(this);
    if (!b)
        return 0;
    int old = b->value();
    // Clamped first because QProgressBar ignores a value outside its range instead of limiting it.
    b->setValue(qBound(b->minimum(), nPos, b->maximum()));
    return old;
}

int CProgressCtrl::GetPos() const
{
    QProgressBar* b = BarOf(this);
    return b ? b->value() : 0;
}

int CProgressCtrl::OffsetPos(int nPos)
{
    return SetPos(GetPos() + nPos);
}

int CProgressCtrl::SetStep(int nStep)
{
    int old = m_nStep;
    m_nStep = nStep;
    return old;
}

int CProgressCtrl::StepIt()
{
    // Stepping past the top wraps to the bottom, as Windows does.
    QProgressBar* b = BarOf(this);
    if (!b)
        return 0;
    int next = b->value() + m_nStep;
    // With range 0 to 100, position 95 and step 10, 105 wraps to 0 + 5 = 5. Landing exactly on the
    // maximum does not wrap.
    if (next > b->maximum())
        next = b->minimum() + (next - b->maximum());
    return SetPos(next);
}
