// The slider as a horizontal toolkit slider.
#include "platform/CSliderCtrl.h"

#include "platform/qt/ControlFactory.h"
#include "platform/qt/WndImpl.h"

#include <QSlider>

// Connects a QSlider to its CWnd wrapper in both directions. The accessors look the widget up on
// every call, so without a slider widget the setters do nothing and the getters return 0. A user's
// move goes from the widget's signal to the wrapper, and from there to the parent window.
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

namespace {

QSlider* SliderOf(const CWnd* wnd) { return qobject_cast<QSlider*>(CWnd::Impl::WidgetOf(wnd)); }

}  // namespace

QWidget* NewSliderWidget(QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, 100);
    // Only the user's moves report; the program's SetPos does not.
    QObject::connect(slider, &QSlider::actionTriggered, slider, [slider](int) {
        auto* self = dynamic_cast<CSliderCtrl*>(CWnd::Impl::FromWidget(slider));
        // The signal arrives before the slider's value changes, so the report must carry
        // sliderPosition(); value() would still be the old position.
        CWnd* parent = self ? self->GetParent() : nullptr;
        if (parent)
            WndBridge::SliderMoved(parent, self, UINT(slider->sliderPosition()));
    });
    return slider;
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL)
{
    if (QSlider* s = SliderOf(this))
        s->setRange(nMin, nMax);
}

int CSliderCtrl::GetRangeMin() const
{
    QSlider* s = SliderOf(this);
    return s ? s->minimum() : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    QSlider* s = SliderOf(this);
    return s ? s->maximum() : 0;
}

void CSliderCtrl::SetPos(int nPos)
{
    if (QSlider* s = SliderOf(this))
        s->setValue(nPos);
}

int CSliderCtrl::GetPos() const
{
    QSlider* s = SliderOf(this);
    return s ? s->value() : 0;
}

CSliderCtrl* CSliderCtrl::FromScrollBar(CScrollBar* pScrollBar)
{
    // Works only for a pointer that was a CWnd* before it was cast to CScrollBar*.
    return dynamic_cast<CSliderCtrl*>(reinterpret_cast<CWnd*>(pScrollBar));
}
