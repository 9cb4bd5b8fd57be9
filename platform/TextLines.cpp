// The kept texts: each a layout shaped on its second drawing (the first is
// the painter's own) and drawn through the same line drawing the painter's
// text drawing uses, at the places it would compute, so that no pixel
// changes.
#include "platform/qt/TextLines.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

// More kept texts than a very large diagram shows; past it they all go.
const int kMostTexts = 8192;

// The lines of a text laid out without width limit, each on a whole pixel
// below the one before, and the extent of them all.
struct KeptText {
    QTextLayout layout;
    qreal width = 0;
    qreal height = 0;

    KeptText(const QString& text, const QFont& font) : layout(text, font) {}
};

struct FontTexts {
    QFont font;
    int dpi;
    QHash<QString, std::shared_ptr<KeptText>> texts;
};

// Each painting thread keeps its own texts.
thread_local std::vector<FontTexts> t_fonts;
thread_local int t_textCount = 0;

bool IsRightToLeft(char16_t c)
{
    return (c >= 0x0590 && c < 0x0900) || (c >= 0xFB1D && c <= 0xFEFF);
}

// Text laid out the same way on every drawing: no tabs, mnemonics, length
// variants or right-to-left script, no spaces ending a line (they count in
// a line's extent only sometimes), and a font without decorations.
bool IsPlainText(const QPainter& painter, const QString& text)
{
    if (text.isEmpty() || painter.layoutDirection() == Qt::RightToLeft)
        return false;
    const QFont& font = painter.font();
    if (font.underline() || font.strikeOut() || font.overline())
        return false;
    QChar before;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == QChar::LineSeparator && before == u' ')
            return false;
        if (c < 0x20 || c == u'&' || c == 0x9C || c == QChar::ParagraphSeparator || IsRightToLeft(c))
            return false;
        before = ch;
    }
    return before != u' ';
}

std::shared_ptr<KeptText> LayOut(const QFont& font, Qt::LayoutDirection direction, const QString& text)
{
    auto kept = std::make_shared<KeptText>(text, font);
    QTextLayout& layout = kept->layout;
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0x01000000);
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        kept->width = qMax(kept->width, line.naturalTextWidth());
    }
    layout.endLayout();
    kept->height = height;
    return kept;
}

// The kept layout of a text drawn before; null for a text seen the first
// time (the painter draws it, and the next drawing lays it out), for text
// that is not plain and for a device that is not an image.
std::shared_ptr<KeptText> KeptTextOf(const QPainter& painter, const QString& text)
{
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || !IsPlainText(painter, text))
        return nullptr;
    const QFont& font = painter.font();
    const int dpi = device->logicalDpiY();
    FontTexts* kept = nullptr;
    for (FontTexts& f : t_fonts)
        if (f.dpi == dpi && f.font == font) {
            kept = &f;
            break;
        }
    if (!kept) {
        t_fonts.push_back(FontTexts{ font, dpi, {} });
        kept = &t_fonts.back();
    }
    const auto found = kept->texts.find(text);
    if (found == kept->texts.end()) {
        if (++t_textCount > kMostTexts) {
            t_fonts.clear();
            t_textCount = 0;
        } else {
            kept->texts.insert(text, nullptr);
        }
        return nullptr;
    }
    if (!found.value())
        found.value() = LayOut(font, painter.layoutDirection(), text);
    return found.value();
}

}  // namespace

bool DrawKeptLine(QPainter& painter, const QString& text, QPoint baseline)
{
    const std::shared_ptr<KeptText> kept = KeptTextOf(painter, text);
    if (!kept || kept->layout.lineCount() != 1)
        return false;
    const QTextLine line = kept->layout.lineAt(0);
    line.draw(&painter, QPointF(baseline.x(), baseline.y() - line.ascent()));
    return true;
}

bool DrawKeptTextInBox(QPainter& painter, const QString& text, const QRect& box, int flags,
                       int* drawnHeight)
{
    if (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextExpandTabs | Qt::AlignJustify |
                 Qt::TextJustificationForced))
        return false;
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    const std::shared_ptr<KeptText> kept = KeptTextOf(painter, lines);
    if (!kept)
        return false;
    const QRectF r(box);
    qreal yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - kept->height;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - kept->height) / 2;
    qreal xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - kept->width;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - kept->width) / 2;
    const QRectF bounds(r.x() + xoff, r.y() + yoff, kept->width, kept->height);
    *drawnHeight = bounds.toAlignedRect().height();
    const bool clip = !(flags & Qt::TextDontClip) && !r.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < kept->layout.lineCount(); ++i) {
        const QTextLine line = kept->layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        xoff = 0;
        if (flags & Qt::AlignRight)
            xoff = r.width() - advance;
        else if (flags & Qt::AlignHCenter)
            xoff = (r.width() - advance) / 2;
        line.draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    }
    if (clip)
        painter.restore();
    return true;
}
