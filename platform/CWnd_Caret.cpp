// The caret: one per program, as on Windows; a block drawn inverted over its
// window's surface, blinking while shown.
#include "platform/CWnd.h"

#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QPainter>
#include <QTimer>

namespace {

struct Caret {
    CWnd* owner = nullptr;
    QRect rect;
    // Hides nest: from the initial 1, one ShowCaret gives 0 and shows the caret; two HideCaret
    // calls then give 2, so two ShowCaret calls are needed.
    int hideCount = 1;  // shown when it reaches 0
    bool blinkOn = true;
    QTimer* timer = nullptr;
};

Caret& TheCaret()
{
    static Caret caret;
    return caret;
}

void RefreshCaret()
{
    Caret& c = TheCaret();
    if (QWidget* w = CWnd::Impl::WidgetOf(c.owner))
        w->update(c.rect);
}

}  // namespace

void DrawCaret(CWnd* owner, QPainter& painter)
{
    Caret& c = TheCaret();
    if (c.owner != owner || c.hideCount > 0 || !c.blinkOn)
        return;
    // This mode inverts the pixels already there and ignores the brush colour; the mode is reset
    // afterwards because the painter belongs to the caller.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(c.rect, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CWnd::CreateSolidCaret(int nWidth, int nHeight)
{
    // Takes the caret from whichever window had it, repainting its old block before owner and rect
    // are overwritten.
    DestroyCaret();
    Caret& c = TheCaret();
    c.owner = this;
    c.rect = QRect(0, 0, qMax(1, nWidth), qMax(1, nHeight));
    c.hideCount = 1;
    if (!c.timer) {
        c.timer = new QTimer;
        QObject::connect(c.timer, &QTimer::timeout, [] {
            TheCaret().blinkOn = !TheCaret().blinkOn;
            RefreshCaret();
        });
    }
    c.timer->start(530);
}

void CWnd::ShowCaret()
{
    Caret& c = TheCaret();
    // The count stops at 0, so surplus calls do not offset a later HideCaret.
    if (c.owner == this && c.hideCount > 0 && --c.hideCount == 0) {
        c.blinkOn = true;
        RefreshCaret();
    }
}

void CWnd::HideCaret()
{
    Caret& c = TheCaret();
    if (c.owner == this && c.hideCount++ == 0)
        RefreshCaret();
}

void CWnd::DestroyCaret()
{
    Caret& c = TheCaret();
    // Must come before owner is cleared, since the widget to repaint is found through it.
    RefreshCaret();
    if (c.timer)
        c.timer->stop();
    c.owner = nullptr;
}

void CWnd::SetCaretPos(CPoint point)
{
    Caret& c = TheCaret();
    // Invalidates the old place; the second call after the move invalidates the new one.
    RefreshCaret();
    c.rect.moveTopLeft(ToQPoint(point));
    c.blinkOn = true;
    RefreshCaret();
}

CPoint CWnd::GetCaretPos()
{
    return FromQPoint(TheCaret().rect.topLeft());
}

// Drops the owner without a repaint, so that later blink ticks cannot reach a departed window.
void CaretWindowGone(CWnd* owner)
{
    Caret& c = TheCaret();
    if (c.owner != owner)
        return;
    if (c.timer)
        c.timer->stop();
    c.owner = nullptr;
}
