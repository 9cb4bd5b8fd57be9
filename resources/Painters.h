// Painter functions of the program's pictures: each draws one picture into an
// image already sized by the script. Own drawings, made of simple shapes.
#pragma once

#include "platform/PixelImage.h"

void PaintAppIcon(PixelImage& image);
void PaintDocumentIcon(PixelImage& image);
// The Select Model picture: a controller seen from the front.
void PaintModelPicture(PixelImage& image);
// The dotted grid under the analog comparator's parameters (white between
// the dots, so that it leaves the page's background where it is ANDed in).
void PaintDottedGrid(PixelImage& image);

// Toolbar buttons, 16 x 15.
void PaintToolNew(PixelImage& image);
void PaintToolOpen(PixelImage& image);
void PaintToolHowTo(PixelImage& image);
void PaintToolNewStation(PixelImage& image);
void PaintToolImport(PixelImage& image);
void PaintToolSave(PixelImage& image);
void PaintToolUndo(PixelImage& image);
void PaintToolRedo(PixelImage& image);
void PaintToolHmiText(PixelImage& image);
void PaintToolPanel(PixelImage& image);
void PaintToolLink(PixelImage& image);
void PaintToolMonitor(PixelImage& image);
void PaintToolSimulator(PixelImage& image);
void PaintToolSimControl(PixelImage& image);
void PaintToolRun(PixelImage& image);
void PaintToolStop(PixelImage& image);
void PaintToolQuit(PixelImage& image);
void PaintToolPause(PixelImage& image);
void PaintToolPower(PixelImage& image);
void PaintToolRead(PixelImage& image);
void PaintToolWrite(PixelImage& image);
void PaintToolDiagram(PixelImage& image);
void PaintToolFunction(PixelImage& image);
void PaintToolParamList(PixelImage& image);
void PaintToolFind(PixelImage& image);
void PaintToolCut(PixelImage& image);
void PaintToolCopy(PixelImage& image);
void PaintToolPaste(PixelImage& image);
void PaintToolAlignAuto(PixelImage& image);
void PaintToolAlignTop(PixelImage& image);
void PaintToolAlignBottom(PixelImage& image);
void PaintToolAlignLeft(PixelImage& image);
void PaintToolAlignRight(PixelImage& image);
void PaintToolZoomOut(PixelImage& image);
void PaintToolZoomIn(PixelImage& image);
void PaintToolZoomBack(PixelImage& image);
void PaintToolPageFormat(PixelImage& image);

// The ladder tool palette's buttons and the tool cursors (PalettePainters.cpp).
void RegisterPalettePainters();
// The FBD view's hand cursors (FbdCursorPainters.cpp).
void RegisterFbdCursorPainters();
// The page format dialog's pictures (PrintPainters.cpp).
void RegisterPrintPainters();
