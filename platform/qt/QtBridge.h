// Conversions between the framework's values and the toolkit's, in one place
// for every windowing source: GBK text, rectangles, colours, fonts, pictures
// and key codes. Private to platform/.
#pragma once

#include "platform/CGdiObject.h"
#include "platform/CRect.h"
#include "platform/CString.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class PixelImage;

QString ToQString(const CString& gbk);
CString FromQString(const QString& text);
// Dialog and menu texts: Windows '&' mnemonics kept, "\r\n" made "\n".
QString ToQTextLines(const CString& gbk);

inline QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline CRect FromQRect(const QRect& r) { return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }
inline QPoint ToQPoint(const CPoint& p) { return QPoint(p.x, p.y); }
inline CPoint FromQPoint(const QPoint& p) { return CPoint(p.x(), p.y()); }

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

// A font object as the toolkit's font: mapped face, pixel size, weight.
QFont ToQFont(const CFont& font);
// The font of dialog templates: a face and a size in points.
QFont DialogQFont(const CString& face, int points);

QImage ToQImage(const PixelImage& image);
// Transparent pixels stay transparent.
PixelImage FromQImage(const QImage& image);

// Toolkit key code to virtual-key code; 0 when the key has none.
UINT VirtualKeyFromQt(int qtKey);
UINT VirtualKeyFromQt(int k, Qt::KeyboardModifiers modifiers);
