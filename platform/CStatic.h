// Static controls: a text label or a picture.
#pragma once

#include "platform/CWnd.h"

class CBitmap;

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    // Shows a bitmap in a picture control.
    void SetBitmap(CBitmap* pBitmap);
};
