// Text on a device context: TextOut from the top-left, DrawText with the DT_
// flags (measuring with DT_CALCRECT), extents and metrics of the font.
#include "platform/CDC.h"

#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/TextLines.h"

#include <QFontMetrics>

namespace {

// Translates Windows text calls into Qt's font metrics and painter calls. DrawText turns its DT_
// flags and string into Qt's form with the two helpers here, then measures, fills the background
// if opaque, and draws. Both drawing calls first offer the text to the kept-text functions and use
// the painter's own drawText when those decline. Measuring needs only the font metrics, so it
// works without a painter, while TextOut fails without one.
int QtTextFlags(UINT fmt)
{
    int flags = 0;
    if (fmt & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (fmt & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical placement applies to single lines only, as on Windows.
    if ((fmt & DT_SINGLELINE) && (fmt & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((fmt & DT_SINGLELINE) && (fmt & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (fmt & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (fmt & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (fmt & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    // The sense is reversed: Windows treats & as a mnemonic mark unless told not to, while Qt does
    // so only when asked.
    if (!(fmt & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QString TextFor(const CString& str, UINT fmt)
{
    QString s = ToQTextLines(str);
    // No single-line flag is passed to Qt, so a remaining newline would start a second line; a
    // space takes its place.
    if (fmt & DT_SINGLELINE)
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

}  // namespace

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    Impl& d = *m_pImpl;
    if (!d.painter)
        return FALSE;
    QString s = ToQString(str);
    const QFontMetrics& fm = d.Metrics();
    // The background goes first, or it would cover the text. It spans the text's advance and the
    // full font height.
    if (d.bkMode == OPAQUE)
        d.painter->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(d.bkColor));
    d.painter->setPen(ToQColor(d.textColor));
    // Qt places text by its baseline while y is the top: y 10 with an ascent of 12 draws at 22.
    const QPoint baseline(x, y + fm.ascent());
    if (!DrawKeptLine(*d.painter, s, baseline))
        d.painter->drawText(baseline, s);
    return TRUE;
}

int CDC::DrawText(const CString& str, CRect* lpRect, UINT nFormat)
{
    if (!lpRect)
        return 0;
    Impl& d = *m_pImpl;
    QString s = TextFor(str, nFormat);
    int flags = QtTextFlags(nFormat);
    const QFontMetrics& fm = d.Metrics();
    CRect& r = *lpRect;
    if (nFormat & DT_CALCRECT) {
        // Wrapping needs the caller's width, kept at 1 or more; otherwise 1048576 leaves room for
        // the text to run on unwrapped.
        int width = (nFormat & DT_WORDBREAK) ? qMax(1, r.Width()) : 1 << 20;
        QRect br = fm.boundingRect(QRect(0, 0, width, 1 << 20), flags & ~Qt::AlignHCenter & ~Qt::AlignRight, s);
        // The top-left corner stays put and only the right and bottom edges move to fit; nothing
        // is drawn.
        r.right = r.left + br.width();
        r.bottom = r.top + br.height();
        return br.height();
    }
    // Comes after the measuring branch, so DT_CALCRECT reports the size of the full text, not the
    // shortened one.
    if ((nFormat & DT_END_ELLIPSIS) && (nFormat & DT_SINGLELINE))
        s = fm.elidedText(s, Qt::ElideRight, r.Width());
    QRect box = ToQRect(r);
    // Laying the text out costs as much as drawing it: a transparent
    // background takes the extent from the drawing itself.
    if (!d.painter || d.bkMode == OPAQUE) {
        const QRect br = fm.boundingRect(box, flags, s);
        if (!d.painter)
            return br.height();
        // The fill is cut to the box even with DT_NOCLIP, where the text itself may run past it.
        d.painter->fillRect(br.intersected(box), ToQColor(d.bkColor));
    }
    d.painter->setPen(ToQColor(d.textColor));
    int height = 0;
    if (DrawKeptTextInBox(*d.painter, s, box, flags, &height))
        return height;
    // The painter reports the rectangle it laid the text out in, which gives the height without a
    // second layout.
    QRect drawn;
    d.painter->drawText(box, flags, s, &drawn);
    return drawn.height();
}

// Measures the string as one line with & counted as a character. An empty string has width 0 but
// still the font's full height.
CSize CDC::GetTextExtent(const CString& str) const
{
    const QFontMetrics& fm = m_pImpl->Metrics();
    return CSize(fm.horizontalAdvance(ToQString(str)), fm.height());
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* lpMetrics) const
{
    if (!lpMetrics)
        return FALSE;
    const QFontMetrics& fm = m_pImpl->Metrics();
    lpMetrics->tmHeight = fm.height();
    lpMetrics->tmAscent = fm.ascent();
    lpMetrics->tmDescent = fm.descent();
    // The part of the line height beyond the font's pixel size, not below 0: height 16 with a
    // pixel size of 13 gives 3.
    lpMetrics->tmInternalLeading = qMax(0, fm.height() - m_pImpl->qfont.pixelSize());
    lpMetrics->tmExternalLeading = fm.leading();
    lpMetrics->tmAveCharWidth = fm.averageCharWidth();
    lpMetrics->tmMaxCharWidth = fm.maxWidth();
    return TRUE;
}
