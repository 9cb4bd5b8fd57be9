// Drawing objects a device context selects: pens, brushes, fonts and bitmaps.
// Pens, brushes and fonts are plain values read when selected; a bitmap owns
// its pixels (32-bit, 0x00BBGGRR on reading) behind a private implementation.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"

#include <vector>

class CDC;

enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_NULL = 5 };
enum : int { HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3,
             HS_CROSS = 4, HS_DIAGCROSS = 5 };
enum : int { FW_LIGHT = 300, FW_NORMAL = 400, FW_BOLD = 700 };
// Font creation hints (kept for the caller's record; the face decides).
enum : BYTE {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    OUT_CHARACTER_PRECIS = 2,
    CLIP_DEFAULT_PRECIS = 0,
    PROOF_QUALITY = 2,
    FIXED_PITCH = 0x01,
    FF_SWISS = 0x20,
};

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    BOOL IsCreated() const { return m_bCreated; }
    virtual BOOL DeleteObject();

protected:
    BOOL m_bCreated = FALSE;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_crColor = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    // Fills nothing (the stock NULL_BRUSH).
    BOOL CreateNullBrush();

    COLORREF m_crColor = 0;
    int m_nHatch = -1;  // -1 solid
    BOOL m_bNull = FALSE;
};

class CFont : public CGdiObject {
public:
    // nHeight < 0: character height in pixels; > 0: cell height; 0: default.
    // The face maps to an installed font (see MapFontFace).
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                    BYTE nPitchAndFamily, const char* lpszFacename);
    // Size in tenths of a point at 96 pixels per inch.
    BOOL CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);

    int m_nHeight = 0;
    int m_nWidth = 0; // average character width in pixels; 0: the face's own
    int m_nWeight = FW_NORMAL;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    CString m_strFace;
};

enum : int { ALTERNATE = 1, WINDING = 2 };
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

// A region: a rectangle or a polygon closed from its last point to its
// first, filled by the alternate or the winding rule. A pixel belongs to it
// when the pixel's centre lies inside (left and top edges in, right and
// bottom out, as with CRect); CDC::FillRgn paints the same pixels.
class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(const CRect* lpRect);
    BOOL CreatePolygonRgn(const CPoint* lpPoints, int nCount, int nPolyFillMode);
    BOOL DeleteObject() override;
    // FALSE for a region without a shape.
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(CPoint point) const { return PtInRegion(point.x, point.y); }
    // The bounding box of the outline; NULLREGION when there is none.
    int GetRgnBox(CRect* lpRect) const;
    int OffsetRgn(int x, int y);
    const std::vector<CPoint>& GetPoints() const { return m_points; }
    int GetPolyFillMode() const { return m_nFillMode; }

private:
    std::vector<CPoint> m_points;
    int m_nFillMode = ALTERNATE;
    BOOL m_bRect = FALSE;
};

struct BITMAP {
    int bmWidth;
    int bmHeight;
};

class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // A picture resource by id.
    BOOL LoadBitmap(UINT nIDResource);
    // A blank (black) bitmap for off-screen drawing; the DC only names the kind.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // A bitmap of nScale x nScale pixels per logical pixel: drawing into it
    // at logical coordinates gives the picture of a display at that scale.
    BOOL CreateScaledBitmap(int nWidth, int nHeight, int nScale);
    // Pixels from 32-bit 0x00BBGGRR values, row by row.
    BOOL CreateFromPixels(int nWidth, int nHeight, const COLORREF* pPixels);
    BOOL DeleteObject() override;
    int GetBitmap(BITMAP* pBitMap) const;
    CSize GetSize() const;
    COLORREF GetPixel(int x, int y) const;
    // Writes the picture as a PNG file (its directory is made when missing).
    BOOL SavePng(const CString& path) const;

    struct Impl;
    Impl* GetImpl() const { return m_pImpl; }

private:
    Impl* m_pImpl;
};

// The installed font family that a face named in dialogs and painting maps
// to: CJK faces to WenQuanYi Micro Hei, Courier New to Liberation Mono,
// MS Sans Serif, Tahoma, System and Arial to DejaVu Sans.
CString MapFontFace(const char* lpszFace);
