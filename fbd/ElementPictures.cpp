// Pictures of the base-drawn elements and the picture drawing. The
// converted bitmaps are kept per resource picture, so a paint of a large
// diagram does not convert the same picture hundreds of times; the lookup
// itself still runs on every drawing, library first.
#include "fbd/ElementPictures.h"

#include "fbd/ElementFactory.h"
#include "platform/CDC.h"
#include "platform/Resources.h"
#include "resource.h"

#include <map>
#include <memory>

namespace {

struct PictureDC {
    CBitmap bitmap;
    CDC dc;
    CSize size;
};

// Keyed by the resource picture, so a language library that brings its own
// picture of an id gets a bitmap of its own.
PictureDC* PictureFor(UINT id)
{
    static std::map<const PixelImage*, std::unique_ptr<PictureDC>> cache;
    const PixelImage* image = ResourceLoadBitmap(id);
    if (!image)
        return nullptr;
    std::unique_ptr<PictureDC>& slot = cache[image];
    if (!slot) {
        auto entry = std::make_unique<PictureDC>();
        if (!entry->bitmap.LoadBitmap(id))
            return nullptr;
        entry->size = entry->bitmap.GetSize();
        entry->dc.CreateCompatibleDC(nullptr);
        entry->dc.SelectObject(&entry->bitmap);
        slot = std::move(entry);
    }
    return slot.get();
}

} // namespace

const UINT* FindElementPictures(int type)
{
    const CElementKind* kind = FindElementKind(type);
    return kind && kind->pictures[PICTURE_OFF] ? kind->pictures : nullptr;
}

BOOL DrawElementPicture(CDC* pDC, UINT id, int x, int y, int cx, int cy)
{
    PictureDC* picture = PictureFor(id);
    if (!picture) {
        CPen pen(PS_SOLID, 1, RGB(128, 128, 128));
        CPen* oldPen = pDC->SelectObject(&pen);
        CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(x, y, x + cx, y + cy);
        pDC->SelectObject(oldPen);
        pDC->SelectObject(static_cast<CBrush*>(oldBrush));
        return FALSE;
    }
    return pDC->StretchBlt(x, y, cx, cy, &picture->dc, 0, 0, picture->size.cx, picture->size.cy,
                           SRCAND);
}
