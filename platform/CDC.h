// The device context: one drawing path to windows, off-screen bitmaps and
// the printer, over the toolkit's painter. Drawing takes logical coordinates
// (device = logical - window origin + viewport origin, one unit one pixel or
// printer dot); right and bottom edges are exclusive as in CRect; text is GBK.
#pragma once

#include "platform/CGdiObject.h"

class CWnd;
struct DEVMODE;

struct TEXTMETRIC {
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
};

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { SP_ERROR = -1 };

// DrawText format flags.
enum : UINT {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800,
    DT_END_ELLIPSIS = 0x8000,
};

// Raster operations of BitBlt and StretchBlt.
enum : DWORD {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    NOTSRCCOPY = 0x00330008,
    DSTINVERT = 0x00550009,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
};

// Stock objects.
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    SYSTEM_FONT = 13,
    DEFAULT_GUI_FONT = 17,
};

// Mapping modes: only the one-unit-one-dot mode is kept.
enum : int { MM_TEXT = 1, MM_ANISOTROPIC = 8 };

// Device capabilities (GetDeviceCaps).
enum : int {
    HORZSIZE = 4,      // width in millimetres
    VERTSIZE = 6,      // height in millimetres
    HORZRES = 8,       // width in dots
    VERTRES = 10,      // height in dots
    LOGPIXELSX = 88,   // dots per inch
    LOGPIXELSY = 90,
};

// System colours (a fixed classic palette, the same on every machine).
enum : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_3DFACE = COLOR_BTNFACE,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
};
COLORREF GetSysColor(int nIndex);

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // ---- memory DC: draws into the bitmap selected into it ----
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // ---- printer DC ----
    // A DC on an installed printer by name, or on the PDF writer (device
    // kPdfPrinter of CPrintInfo.h) writing the file lpszOutput; paper and
    // orientation from lpInitData (null: A4 portrait). FALSE when there is
    // no such printer or the PDF writer has no file to write.
    BOOL CreateDC(const char* lpszDriverName, const char* lpszDeviceName,
                  const char* lpszOutput, const DEVMODE* lpInitData);
    // A job of pages: StartDoc > 0, or SP_ERROR when the job cannot start
    // (the file cannot be written); each page between StartPage and EndPage.
    int StartDoc(const char* lpszDocName);
    int StartPage();
    int EndPage();
    int EndDoc();
    // Ends the job and drops what it printed.
    int AbortDoc();

    // ---- objects: each returns the object selected before ----
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectStockObject(int nIndex);
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);
    int IntersectClipRect(const CRect& rect);
    // The clip's bounding box (the whole device without a clip), logical.
    int GetClipBox(CRect* lpRect) const;
    // Whether any part of a logical rectangle lies inside the clip.
    BOOL RectVisible(const CRect* lpRect) const;

    // ---- coordinates: each setter returns the previous value ----
    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(CPoint point) { return SetWindowOrg(point.x, point.y); }
    CPoint GetWindowOrg() const;
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint point) { return SetViewportOrg(point.x, point.y); }
    CPoint GetViewportOrg() const;
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    // The scale of MM_ANISOTROPIC: a window extent of logical units spans a
    // viewport extent of device units (a printed page drawn by screen painters).
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    void DPtoLP(CPoint* lpPoints, int nCount = 1) const;
    void DPtoLP(CRect* lpRect) const;
    void LPtoDP(CPoint* lpPoints, int nCount = 1) const;
    void LPtoDP(CRect* lpRect) const;
    // Sizes in dots, millimetres and dots per inch of the device (96 dpi on screen).
    int GetDeviceCaps(int nIndex) const;
    BOOL IsPrinting() const;
    // One logical unit is one pixel of a screen image (no scale, printer
    // or sheet preview): a picture stretched once for this DC looks the
    // same as one stretched on every transfer.
    BOOL IsOneToOne() const;

    // ---- text ----
    BOOL TextOut(int x, int y, const CString& str);
    // Returns the text height; DT_CALCRECT only measures, setting the
    // rectangle's right and bottom (several lines: widest line, all lines).
    int DrawText(const CString& str, CRect* lpRect, UINT nFormat);
    CSize GetTextExtent(const CString& str) const;
    BOOL GetTextMetrics(TEXTMETRIC* lpMetrics) const;

    // ---- lines and shapes: current pen outlines, current brush fills ----
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    // Draws to the point, excluding it, and moves there.
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const CRect& rect) { return Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
    BOOL Polygon(const CPoint* lpPoints, int nCount);
    BOOL Polyline(const CPoint* lpPoints, int nCount);
    void FillRect(const CRect* lpRect, CBrush* pBrush);
    // Paints the pixels the region holds (see CRgn::PtInRegion).
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    void FrameRect(const CRect* lpRect, CBrush* pBrush);
    // The dotted frame of a focused control: every other pixel of the edges.
    void DrawFocusRect(const CRect* lpRect);
    void FillSolidRect(const CRect& rect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(const CRect& rect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    // The pixel at a logical point of an off-screen or window DC;
    // (COLORREF)-1 outside it or on a printer.
    COLORREF GetPixel(int x, int y) const;

    // ---- bitmaps ----
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    // Draws a whole bitmap at a place (the usual memory-DC round trip in one call).
    BOOL DrawBitmap(int x, int y, CBitmap* pBitmap);

    struct Impl;
    Impl* GetImpl() const { return m_pImpl; }

protected:
    Impl* m_pImpl;
};

// Painting inside OnPaint: draws the window's invalid part.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    CRect m_rcPaint;
};

// Drawing on a window outside OnPaint (it stays until the window repaints
// that part) and measuring text with the window's font.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    CWnd* m_pWnd;
};
