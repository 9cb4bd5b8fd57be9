// The private side of CDC and CBitmap: the painter, the image it paints on
// when there is one, and the selected objects. Private to platform/.
#pragma once

#include "platform/CDC.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <memory>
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

    // Logical to device: device = logical - windowOrg + viewportOrg.
    QPoint windowOrg;
    QPoint viewportOrg;

    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    CBitmap* bitmap = nullptr;
    QFont qfont;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    QPoint pos;

    struct Saved {
        CPen* pen;
        CBrush* brush;
        CFont* font;
        COLORREF textColor;
        COLORREF bkColor;
        int bkMode;
        QPoint windowOrg;
        QPoint viewportOrg;
    };
    std::vector<Saved> saved;

    // Starts painting on an image (null: no device; drawing does nothing).
    void Begin(QImage* target, const QRegion* clip = nullptr);
    // Starts painting on any paint device (a printer).
    void BeginDevice(QPaintDevice* target);
    void End();
    QPoint Offset() const { return viewportOrg - windowOrg; }
    // The painter's transform follows the origins.
    void ApplyOrigin();
    // Pen and brush as the painter wants them for the next shape.
    bool UsePenAndBrush();
    bool UsePen();
};
