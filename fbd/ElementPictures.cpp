// Pictures of the base-drawn elements and the picture drawing. The
// converted bitmaps are kept per resource picture, so a paint of a large
// diagram does not convert the same picture hundreds of times; the lookup
// itself still runs on every drawing, library first. Each picture also
// keeps its copies stretched to the sizes it was last drawn at, so a paint
// copies pixels instead of stretching every picture.
#include "fbd/ElementPictures.h"

#include "fbd/ElementFactory.h"
#include "platform/CDC.h"
#include "platform/Resources.h"
#include "resource.h"

#include <map>
#include <memory>

namespace {

struct Picture {
    CBitmap bitmap;
    CDC dc;
    CSize size;
};

struct PictureDC : Picture {
    // Stretched copies by their size; a zoom change brings new sizes, and
    // the copies of sizes no longer drawn go when there are too many.
    std::map<std::pair<int, int>, std::unique_ptr<Picture>> stretched;
};

// The sizes of the zoom shown and the one before it: going back and forth
// between two zooms stretches nothing again, and a diagram of large pictures
// at a high zoom keeps no more than two copies of each.
const size_t kStretchedSizes = 2;

// Stretching a white copy with AND gives the very pixels a stretch onto the
// diagram takes from the picture.
Picture* StretchedCopy(PictureDC& picture, int cx, int cy)
{
    const std::pair<int, int> size(cx, cy);
    const auto found = picture.stretched.find(size);
    if (found != picture.stretched.end())
        return found->second.get();
    auto copy = std::make_unique<Picture>();
    copy->size = CSize(cx, cy);
    if (!copy->dc.CreateCompatibleDC(nullptr) || !copy->bitmap.CreateCompatibleBitmap(&copy->dc, cx, cy))
        return nullptr;
    copy->dc.SelectObject(&copy->bitmap);
    copy->dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    copy->dc.StretchBlt(0, 0, cx, cy, &picture.dc, 0, 0, picture.size.cx, picture.size.cy, SRCAND);
    if (picture.stretched.size() >= kStretchedSizes)
        picture.stretched.clear();
    return (picture.stretched[size] = std::move(copy)).get();
}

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
    if (cx > 0 && cy > 0 && pDC->IsOneToOne()) {
        if (Picture* copy = StretchedCopy(*picture, cx, cy))
            return pDC->BitBlt(x, y, cx, cy, &copy->dc, 0, 0, SRCAND);
    }
    return pDC->StretchBlt(x, y, cx, cy, &picture->dc, 0, 0, picture->size.cx, picture->size.cy,
                           SRCAND);
}
