// Picture files and DC pixels over the toolkit's image type.
#include "platform/ImageFile.h"

#include "platform/CDC.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"

#include <QDir>
#include <QFileInfo>

// The conversion gives each row one 32-bit QRgb per pixel, whatever the source format. Fully
// transparent pixels are not set and stay as the new PixelImage has them; partly transparent ones
// keep their colour and lose their alpha.
PixelImage FromQImage(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    PixelImage out(image.width(), image.height());
    for (int y = 0; y < image.height(); y++) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x++)
            if (qAlpha(row[x]))
                out.SetPixel(x, y, RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
    }
    return out;
}

BOOL ReadImageFile(const char* lpszPath, PixelImage& image)
{
    QImage loaded;
    if (!lpszPath || !loaded.load(ToQString(CString(lpszPath))))
        return FALSE;
    // Assigned only after a successful load, so a failure leaves the caller's image unchanged.
    image = FromQImage(loaded);
    return TRUE;
}

BOOL WriteImageFile(const PixelImage& image, const char* lpszPath)
{
    if (!lpszPath || image.IsNull())
        return FALSE;
    QString path = ToQString(CString(lpszPath));
    // The result is not checked: if the folder cannot be made, save fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ToQImage(image).save(path, "PNG");
}

PixelImage CopyDCImage(const CDC& dc)
{
    const QImage* image = dc.GetImpl()->image;
    return image ? FromQImage(*image) : PixelImage();
}
