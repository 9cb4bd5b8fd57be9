// Conversions between the framework's values and the toolkit's (text through
// the GBK code page, fonts through the face map, pictures, key codes).
#include "platform/qt/QtBridge.h"

#include "platform/CodePage.h"
#include "platform/PixelImage.h"
#include "platform/Types.h"

#include <QFontMetrics>
#include <QHash>

// Turns framework text, fonts and pictures into Qt's, and Qt's text and key codes into the
// framework's. Text passes through UTF-8 on its way between GBK and QString. Both font builders
// choose their family with MapFontFace; ToQFont then sizes by character height, cell height or a
// default, while DialogQFont works from points. Font sizes are set in pixels, so they do not
// depend on the screen's resolution.
QString ToQString(const CString& gbk)
{
    if (gbk.IsEmpty())
        return QString();
    return QString::fromStdString(GbkToUtf8(gbk));
}

CString FromQString(const QString& text)
{
    if (text.isEmpty())
        return CString();
    return Utf8ToGbk(text.toStdString());
}

QString ToQTextLines(const CString& gbk)
{
    QString s = ToQString(gbk);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

// Fixed families so every machine lays text out alike (fonts are installed
// by the set-up scripts).
CString MapFontFace(const char* lpszFace)
{
    CString face(lpszFace ? lpszFace : "");
    // A byte of 0x80 or more belongs to a two-byte GBK name, so such a face goes straight to the
    // family with Chinese glyphs and skips the name tests.
    for (int i = 0; i < face.GetLength(); i++)
        if (BYTE(face[i]) >= 0x80)
            return "WenQuanYi Micro Hei";
    CString lower = face;
    lower.MakeLower();
    if (lower.IsEmpty() || lower == "system" || lower == "ms sans serif" || lower == "tahoma" ||
        lower == "arial" || lower == "ms shell dlg" || lower == "ms shell dlg 2" ||
        lower == "microsoft sans serif")
        return "DejaVu Sans";
    if (lower == "courier new" || lower == "courier" || lower == "fixedsys" ||
        lower == "terminal")
        return "Liberation Mono";
    if (lower == "times new roman")
        return "Liberation Serif";
    // These match anywhere in the name, so they come after the exact names; "NSimSun" is caught by
    // "simsun".
    if (lower.Find("simsun") >= 0 || lower.Find("song") >= 0 || lower.Find("hei") >= 0 ||
        lower.Find("kai") >= 0 || lower.Find("ming") >= 0 || lower.Find("yahei") >= 0)
        return "WenQuanYi Micro Hei";
    return face;
}

// A positive height is the cell (ascent + descent): scale the pixel size so
// the mapped face fills that cell.
static int CellToPixelSize(const QString& family, int cell)
{
    // Each family is measured once at 100 pixels and its ratio kept for later calls. A measured
    // height of 125 gives 0.8, so a cell of 20 asks for 16 pixels; a height of 0 falls back to
    // 1.0.
    static QHash<QString, double> ratio;
    auto it = ratio.find(family);
    if (it == ratio.end()) {
        QFont probe(family);
        probe.setPixelSize(100);
        QFontMetrics fm(probe);
        it = ratio.insert(family, fm.height() > 0 ? 100.0 / fm.height() : 1.0);
    }
    return qMax(1, qRound(cell * it.value()));
}

QFont ToQFont(const CFont& font)
{
    QString family = ToQString(MapFontFace(font.m_strFace));
    QFont f(family);
    // Height 0 keeps this default, and a negative height is the character size itself: -16 gives
    // 16 pixels.
    int pixels = 12;
    if (font.m_nHeight < 0)
        pixels = -font.m_nHeight;
    else if (font.m_nHeight > 0)
        pixels = CellToPixelSize(family, font.m_nHeight);
    f.setPixelSize(pixels);
    // A given character width narrows or widens the mapped face to it, so
    // texts placed by fixed character cells keep their places.
    if (font.m_nWidth > 0) {
        // Measured after the pixel size is set, since the advance depends on it. A wanted width of
        // 8 against a measured 10 gives a stretch of 80 percent.
        const int average = QFontMetrics(f).horizontalAdvance(QLatin1Char('0'));
        if (average > 0)
            f.setStretch(qBound(1, qRound(100.0 * font.m_nWidth / average), 4000));
    }
    // A weight of 0 becomes 400; others are held between 100 and 900.
    f.setWeight(QFont::Weight(qBound(100, font.m_nWeight ? font.m_nWeight : 400, 900)));
    f.setItalic(font.m_bItalic != 0);
    f.setUnderline(font.m_bUnderline != 0);
    return f;
}

QFont DialogQFont(const CString& face, int points)
{
    QFont f(ToQString(MapFontFace(face)));
    // Points become pixels at 96 to the inch in whole numbers: 9 gives 12, 8 gives 10.
    f.setPixelSize(qMax(1, (points > 0 ? points : 9) * 96 / 72));
    return f;
}

QImage ToQImage(const PixelImage& image)
{
    if (image.IsNull())
        return QImage();
    QImage copy(reinterpret_cast<const uchar*>(image.Bits()), image.Width(), image.Height(),
                image.Width() * 4, QImage::Format_ARGB32);
    // The QImage above only borrows the picture's memory; the deep copy lets the result outlive
    // the PixelImage.
    return copy.copy();
}

// Keypad keys arrive as the main keyboard's keys with the keypad modifier.
UINT VirtualKeyFromQt(int k, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::KeypadModifier))
        return VirtualKeyFromQt(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return VK_NUMPAD0 + UINT(k - Qt::Key_0);
    switch (k) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period: case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    // Enter and the navigation keys get the same code from the keypad as from the main keyboard.
    default: return VirtualKeyFromQt(k);
    }
}

// Letters and digits have their ASCII codes as virtual keys, so those ranges map by offset; a key
// outside the ranges and the table gives 0.
UINT VirtualKeyFromQt(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return UINT('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return UINT('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return VK_F1 + UINT(k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as a key of its own, Backtab.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    default: return 0;
    }
}
