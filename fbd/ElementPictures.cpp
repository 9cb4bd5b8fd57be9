// Picture table of the base-drawn elements and the picture drawing. The
// converted bitmaps are kept per resource picture, so a paint of a large
// diagram does not convert the same picture hundreds of times; the lookup
// itself still runs on every drawing, library first.
#include "fbd/ElementPictures.h"

#include "fbd/EElemType.h"
#include "platform/CDC.h"
#include "platform/Resources.h"
#include "resource.h"

#include <map>
#include <memory>

namespace {

const ElementPictureSet kBasePictures[] = {
    {ELEM_INPUT, IDB_ELEM_INPUT, IDB_ELEM_INPUT_SIM, IDB_ELEM_INPUT_MON},
    {ELEM_OUTPUT, IDB_ELEM_OUTPUT, IDB_ELEM_OUTPUT_SIM, IDB_ELEM_OUTPUT_MON},
    {ELEM_XINPUT, IDB_ELEM_XINPUT, IDB_ELEM_XINPUT_SIM, IDB_ELEM_XINPUT_MON},
    {ELEM_YOUTPUT, IDB_ELEM_YOUTPUT, IDB_ELEM_YOUTPUT_SIM, IDB_ELEM_YOUTPUT_MON},
    {ELEM_MARKER, IDB_ELEM_MARKER, IDB_ELEM_MARKER_SIM, IDB_ELEM_MARKER_MON},
    {ELEM_NMARKER, IDB_ELEM_NMARKER, IDB_ELEM_NMARKER_SIM, IDB_ELEM_NMARKER_MON},
    {ELEM_HMI, IDB_ELEM_HMI, IDB_ELEM_HMI_SIM, IDB_ELEM_HMI_MON},
    {ELEM_SHIFT, IDB_ELEM_SHIFT, IDB_ELEM_SHIFT_SIM, IDB_ELEM_SHIFT_MON},
    {ELEM_LINK, IDB_ELEM_LINK, IDB_ELEM_LINK_SIM, IDB_ELEM_LINK_MON},
    {ELEM_HIGH, IDB_ELEM_HIGH, IDB_ELEM_HIGH_SIM, IDB_ELEM_HIGH_MON},
    {ELEM_LOW, IDB_ELEM_LOW, IDB_ELEM_LOW, IDB_ELEM_LOW},
    {ELEM_PULSE, IDB_ELEM_PULSE, IDB_ELEM_PULSE_SIM, IDB_ELEM_PULSE_MON},
    {ELEM_RS, IDB_ELEM_RS, IDB_ELEM_RS_SIM, IDB_ELEM_RS_MON},
    {ELEM_DIF, IDB_ELEM_DIF, IDB_ELEM_DIF_SIM, IDB_ELEM_DIF_MON},
    {ELEM_DDIF, IDB_ELEM_DDIF, IDB_ELEM_DDIF_SIM, IDB_ELEM_DDIF_MON},
    {ELEM_AND, IDB_ELEM_AND, IDB_ELEM_AND_SIM, IDB_ELEM_AND_MON},
    {ELEM_AND_EDGE, IDB_ELEM_AND_EDGE, IDB_ELEM_AND_EDGE_SIM, IDB_ELEM_AND_EDGE_MON},
    {ELEM_NAND, IDB_ELEM_NAND, IDB_ELEM_NAND_SIM, IDB_ELEM_NAND_MON},
    {ELEM_NAND_EDGE, IDB_ELEM_NAND_EDGE, IDB_ELEM_NAND_EDGE_SIM, IDB_ELEM_NAND_EDGE_MON},
    {ELEM_OR, IDB_ELEM_OR, IDB_ELEM_OR_SIM, IDB_ELEM_OR_MON},
    {ELEM_NOR, IDB_ELEM_NOR, IDB_ELEM_NOR_SIM, IDB_ELEM_NOR_MON},
    {ELEM_XOR, IDB_ELEM_XOR, IDB_ELEM_XOR_SIM, IDB_ELEM_XOR_MON},
    {ELEM_NOT, IDB_ELEM_NOT, IDB_ELEM_NOT_SIM, IDB_ELEM_NOT_MON},
    {ELEM_ZINPUT, IDB_ELEM_ZINPUT, IDB_ELEM_ZINPUT_SIM, IDB_ELEM_ZINPUT_MON},
    {ELEM_BL, IDB_ELEM_BL, IDB_ELEM_BL_SIM, IDB_ELEM_BL_MON},
    {ELEM_JINPUT, IDB_ELEM_JINPUT, IDB_ELEM_JINPUT_SIM, IDB_ELEM_JINPUT_MON},
    {ELEM_KOUTPUT, IDB_ELEM_KOUTPUT, IDB_ELEM_KOUTPUT_SIM, IDB_ELEM_KOUTPUT_MON},
    {ELEM_LG, IDB_ELEM_LG, IDB_ELEM_LG_SIM, IDB_ELEM_LG_MON},
};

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

const ElementPictureSet* FindElementPictures(int type)
{
    for (const ElementPictureSet& row : kBasePictures)
        if (row.type == type)
            return &row;
    return nullptr;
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
