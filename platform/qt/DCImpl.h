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
    QImage* image = nullptr;      // the paint device when it is an image
    bool memory = false;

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
    };
    std::vector<Saved> saved;

    // Starts painting on an image (null: no device; drawing does nothing).
    void Begin(QImage* target, const QRegion* clip = nullptr);
    void End();
    // Pen and brush as the painter wants them for the next shape.
    bool UsePenAndBrush();
    bool UsePen();
};
