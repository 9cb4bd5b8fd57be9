// Texts laid out once and kept, by font and string: a paint of a large
// diagram draws the same names hundreds of times, and shaping a string
// costs as much as drawing its glyphs. Private to platform/.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Draws `text` with its baseline at `baseline` as QPainter::drawText at a
// point does. FALSE (nothing drawn) when the text is not one plain line.
bool DrawKeptLine(QPainter& painter, const QString& text, QPoint baseline);

// Draws `text` in `box` with the Qt alignment `flags` as QPainter::drawText
// in a rectangle does, and gives the height of the drawn extent. FALSE
// (nothing drawn) when the text or the flags ask for breaking lines.
bool DrawKeptTextInBox(QPainter& painter, const QString& text, const QRect& box, int flags,
                       int* drawnHeight);
