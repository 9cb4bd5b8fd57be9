// The print preview of a view: the pages its print entry points draw, as the
// job's printer would print them (its page, in its dots), shown one at a
// time at a zoom. The window runs through the modal host; its Print button
// ends it asking the view to print.
#pragma once

#include "platform/PixelImage.h"

class CPrintInfo;
class CView;

class CPrintPreview {
public:
    // Zoom in percent of the paper's real size on a 96-dpi screen.
    enum : int { kMinZoom = 25, kMaxZoom = 300, kStartZoom = 75 };

    // The job must be prepared (page count and paper set in `info`).
    CPrintPreview(CView* view, CPrintInfo* info);
    CPrintPreview(const CPrintPreview&) = delete;
    CPrintPreview& operator=(const CPrintPreview&) = delete;

    // The job's pages; 1 while the view left the count open.
    int GetPageCount() const;
    int GetCurrentPage() const { return m_nPage; }
    // Kept within 1 .. page count.
    void SetCurrentPage(int page);
    void NextPage() { SetCurrentPage(m_nPage + 1); }
    void PrevPage() { SetCurrentPage(m_nPage - 1); }
    int GetZoom() const { return m_nZoom; }
    // Kept within kMinZoom .. kMaxZoom.
    void SetZoom(int percent);
    // The next step of the zoom ladder up or down.
    void ZoomIn();
    void ZoomOut();

    // A page drawn by the view at a resolution; FALSE when the page does
    // not exist.
    BOOL RenderPage(int page, int dotsPerInch, PixelImage& image);
    // The current page at the current zoom, as the window shows it.
    BOOL RenderCurrentPage(PixelImage& image);

    // The toolkit window, modal: IDOK when Print was pressed, else IDCANCEL.
    int RunWindow();
    // The window as it would show at this size, drawn off screen.
    PixelImage SnapWindow(int width, int height);

    CView* GetView() const { return m_pView; }

private:
    CView* m_pView;
    CPrintInfo* m_pInfo;
    int m_nPage = 1;
    int m_nZoom = kStartZoom;
};
