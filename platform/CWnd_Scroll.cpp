// Window scroll bars: the toolkit's scroll bars along the right and bottom
// edges, reporting SB_ codes to OnHScroll / OnVScroll and moving only when
// the program sets the position, as on Windows.
#include "platform/CWnd.h"

#include "platform/qt/WndImpl.h"

#include <QResizeEvent>
#include <QScrollBar>

// The page as Windows counts it (0: none), kept beside the toolkit's page step.
static const char* const kPage = "hx5Page";

// The toolkit's maximum plus this is the maximum as Windows counts it. A page of 10 gives 9, so a
// Windows range of 0 to 99 is held as 0 to 90; pages of 0 and 1 both give 0.
static int PageExtra(const QScrollBar* sb)
{
    return qMax(0, sb->property(kPage).toInt() - 1);
}

// Makes the bar on first use as a child of the window's widget. Null means no widget or a bar
// number out of range, so callers test the result.
QScrollBar* CWnd::Impl::ScrollBar(int bar)
{
    QWidget* w = widget.data();
    if (!w || bar < SB_HORZ || bar > SB_VERT)
        return nullptr;
    if (scrollBars[bar])
        return scrollBars[bar];
    auto* sb = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, w);
    sb->setRange(0, 0);
    // With tracking off, a drag moves only the slider position; value() keeps what the program
    // last set until the release is handled.
    sb->setTracking(false);
    sb->setProperty(kPage, 0);
    CWnd* self = owner;
    QObject::connect(sb, &QAbstractSlider::actionTriggered, sb, [self, sb, bar](int action) {
        UINT code = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        UINT pos = UINT(sb->sliderPosition());
        // Qt copies the slider position into the value once the handlers of this signal return.
        // Putting it back first makes the step a mere report: at value 5 a line down reports 6,
        // and the bar stays at 5 unless OnVScroll sets it.
        if (code != SB_THUMBTRACK)
            sb->setSliderPosition(sb->value());
        WndBridge::Scroll(self, bar, code, pos);
    });
    QObject::connect(sb, &QAbstractSlider::sliderReleased, sb, [self, sb, bar]() {
        UINT pos = UINT(sb->sliderPosition());
        int kept = sb->value();
        WndBridge::Scroll(self, bar, SB_THUMBPOSITION, pos);
        WndBridge::Scroll(self, bar, SB_ENDSCROLL, 0);
        // An unchanged value means the program did not accept the drag, so the thumb goes back; Qt
        // would otherwise take over the dragged position after this signal.
        if (sb->value() == kept)
            sb->setSliderPosition(kept);
    });
    scrollBars[bar] = sb;
    PlaceScrollBars();
    sb->show();
    return sb;
}

void CWnd::Impl::PlaceScrollBars()
{
    QWidget* w = widget.data();
    if (!w)
        return;
    QScrollBar* h = scrollBars[SB_HORZ];
    QScrollBar* v = scrollBars[SB_VERT];
    // isHidden() tells whether the bar itself was hidden, so a shown bar counts even while its
    // window is not yet on screen.
    int vw = v && !v->isHidden() ? v->sizeHint().width() : 0;
    int hh = h && !h->isHidden() ? h->sizeHint().height() : 0;
    if (v)
        v->setGeometry(w->width() - vw, 0, vw, w->height() - hh);
    if (h)
        h->setGeometry(0, w->height() - hh, w->width() - vw, hh);
}

// The sizes must be worked out as in PlaceScrollBars, or painting and bars would overlap. A window
// smaller than its bars gives 0, not a negative size.
QRect CWnd::Impl::ClientRect() const
{
    QWidget* w = widget.data();
    if (!w)
        return QRect();
    QScrollBar* h = scrollBars[SB_HORZ];
    QScrollBar* v = scrollBars[SB_VERT];
    int vw = v && !v->isHidden() ? v->sizeHint().width() : 0;
    int hh = h && !h->isHidden() ? h->sizeHint().height() : 0;
    return QRect(0, 0, qMax(0, w->width() - vw), qMax(0, w->height() - hh));
}

void WndBridge::Scroll(CWnd* w, int bar, UINT code, UINT pos)
{
    // A release sends two codes, and the handler of the first may destroy the window, so each call
    // checks again.
    if (!CWnd::Impl::IsLive(w))
        return;
    if (bar == SB_HORZ)
        w->OnHScroll(code, pos, nullptr);
    else
        w->OnVScroll(code, pos, nullptr);
}

void HostWidget::resizeEvent(QResizeEvent* e)
{
    if (CWnd* owner = CWnd::Impl::FromWidget(this))
        owner->GetImpl()->PlaceScrollBars();
    QWidget::resizeEvent(e);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL)
{
    if (QScrollBar* sb = m_pImpl->ScrollBar(nBar))
        sb->setRange(nMinPos, qMax(nMinPos, nMaxPos - PageExtra(sb)));
}

void CWnd::GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const
{
    // Reads the array directly, because ScrollBar() would create a bar just for being asked.
    QScrollBar* sb = nBar >= SB_HORZ && nBar <= SB_VERT ? m_pImpl->scrollBars[nBar].data() : nullptr;
    if (lpMinPos)
        *lpMinPos = sb ? sb->minimum() : 0;
    if (lpMaxPos)
        *lpMaxPos = sb ? sb->maximum() + PageExtra(sb) : 0;
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL)
{
    QScrollBar* sb = m_pImpl->ScrollBar(nBar);
    if (!sb)
        return 0;
    int old = sb->value();
    // setValue clamps to the range: 95 in a range of 0 to 90 becomes 90.
    sb->setValue(nPos);
    sb->setSliderPosition(sb->value());
    return old;
}

int CWnd::GetScrollPos(int nBar) const
{
    QScrollBar* sb = nBar >= SB_HORZ && nBar <= SB_VERT ? m_pImpl->scrollBars[nBar].data() : nullptr;
    return sb ? sb->value() : 0;
}

// Windows counts the page inside the range; the toolkit's maximum excludes it.
void CWnd::SetScrollPage(int nBar, int nPage)
{
    QScrollBar* sb = m_pImpl->ScrollBar(nBar);
    if (!sb)
        return;
    // Must be taken before the new page is stored, since PageExtra reads it. Going from page 10 to
    // 20 with a maximum of 90: top is 99, and the new maximum is 80.
    int top = sb->maximum() + PageExtra(sb);
    sb->setProperty(kPage, qMax(0, nPage));
    sb->setPageStep(qMax(1, nPage));
    sb->setRange(sb->minimum(), qMax(sb->minimum(), top - PageExtra(sb)));
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    // A bar number of 3 means both bars.
    for (int bar = SB_HORZ; bar <= SB_VERT; bar++)
        if (nBar == UINT(bar) || nBar == 3) {
            if (QScrollBar* sb = m_pImpl->ScrollBar(bar))
                sb->setVisible(bShow != FALSE);
        }
    // Placed once both are settled, because each bar's length depends on whether the other is
    // shown.
    m_pImpl->PlaceScrollBars();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {}
