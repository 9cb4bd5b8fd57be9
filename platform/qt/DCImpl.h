// The private side of CDC and CBitmap: the painter, the image it paints on
// when there is one, and the selected objects. Private to platform/.
#pragma once

#include "platform/CDC.h"
#include "platform/CPrintInfo.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPrinter>
#include <QTransform>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct CBitmap::Impl {
    QImage image;                 // Format_RGB32
    CDC::Impl* selectedIn = nullptr;
};

struct CDC::Impl {
    std::unique_ptr<QPainter> painter;
    QPaintDevice* device = nullptr;  // what the painter paints on
    QImage* image = nullptr;      // the paint device when it is an image
    bool memory = false;
    bool printing = false;
    std::unique_ptr<QPrinter> printer;  // a printer DC's printer, for its whole life
    int pagesStarted = 0;
    // A previewed sheet: the DC stands for a printer of `sheet` dots at
    // `sheetDpi` and the painter draws it scaled onto the image (0: none).
    int sheetDpi = 0;
    QSize sheet;

    // Logical to device: device = logical - windowOrg + viewportOrg.
    QPoint windowOrg;
    QPoint viewportOrg;
    // Under MM_ANISOTROPIC logical units scale by viewportExt / windowExt
    // between the origins; under MM_TEXT one logical unit is one dot.
    int mapMode = MM_TEXT;
    QSize windowExt{1, 1};
    QSize viewportExt{1, 1};

    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    CBitmap* bitmap = nullptr;
    QFont qfont;
    mutable std::optional<QFontMetrics> metrics;  // of qfont on this device, made on first use
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    QPoint pos;
    // The last pen and brush handed to the painter with what they were made
    // from: drawing many shapes with one pen makes it once, and the painter
    // sees the very same pen again and has nothing to change.
    struct PenKey {
        COLORREF color;
        int width;
        int style;
        int mapMode;
        bool operator==(const PenKey& o) const
        {
            return color == o.color && width == o.width && style == o.style && mapMode == o.mapMode;
        }
    };
    std::optional<PenKey> keptPenKey;
    QPen keptPen;
    std::optional<std::pair<COLORREF, int>> keptBrushKey;
    QBrush keptBrush;

    struct Saved {
        CPen* pen;
        CBrush* brush;
        CFont* font;
        COLORREF textColor;
        COLORREF bkColor;
        int bkMode;
        QPoint windowOrg;
        QPoint viewportOrg;
        int mapMode;
        QSize windowExt;
        QSize viewportExt;
    };
    std::vector<Saved> saved;

    // Starts painting on an image (null: no device; drawing does nothing).
    void Begin(QImage* target, const QRegion* clip = nullptr);
    // Starts painting on any paint device (a printer).
    void BeginDevice(QPaintDevice* target);
    void End();
    QPoint Offset() const { return viewportOrg - windowOrg; }
    // Logical to device with the origins and, under MM_ANISOTROPIC, the scale.
    QTransform Transform() const;
    // The device sizes and resolution come from (a printer DC has one before its job starts).
    QPaintDevice* Device() const { return device ? device : printer.get(); }
    // The device's area in device units and its resolution: the sheet's on
    // a previewed sheet.
    QRect DeviceArea() const;
    int DotsPerInchX() const;
    int DotsPerInchY() const;
    // Starts painting a sheet of the printer's dots onto an image of a lower
    // resolution.
    void BeginSheet(QImage* target, QSize sheetDots, int sheetDotsPerInch);
    // The painter's transform follows the origins.
    void ApplyOrigin();
    void SelectFont(CFont* pFont);
    const QFontMetrics& Metrics() const;
    // Pen and brush as the painter wants them for the next shape.
    bool UsePenAndBrush();
    bool UsePen();
};

// A printer for a device name (an installed printer, or the PDF writer for
// kPdfPrinter or an empty name) with its output file, paper and
// orientation; null when no such printer is installed.
std::unique_ptr<QPrinter> MakePrinter(const CString& device, const CString& output,
                                      const DEVMODE* mode);
