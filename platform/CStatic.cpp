// Static controls: labels and pictures.
#include "platform/CStatic.h"

#include "platform/CGdiObject.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/WndImpl.h"

#include <QLabel>

// Shows a bitmap in the control's QLabel; without a label or a bitmap the present content stays.
IMPLEMENT_DYNAMIC(CStatic, CWnd)

void CStatic::SetBitmap(CBitmap* pBitmap)
{
    auto* label = qobject_cast<QLabel*>(Impl::WidgetOf(this));
    if (label && pBitmap)
        label->setPixmap(QPixmap::fromImage(pBitmap->GetImpl()->image));
}
