// The table of painters by the names the scripts use: one row per picture.
#include "resources/ProgramResources.h"
#include "resources/Painters.h"

#include "platform/Resources.h"

namespace {
// Ties the names used by the resource scripts to the functions that draw the pictures.
// RegisterResourcePainters first hands the rows of kPainters to the resource manager one by one,
// then calls the registration functions of the palette, the FBD cursors, the page format dialog
// and the FBD elements, which bring their own names. RegisterProgramResources calls it behind a
// flag, so it runs once.
struct PainterRow {
    const char* name;
    ResourcePainter painter;
};

// The name must match the script's spelling, since it is the only link between the two. A new
// toolbar picture needs its declaration in Painters.h and a row here.
const PainterRow kPainters[] = {
    {"AppIcon", PaintAppIcon},
    {"DocumentIcon", PaintDocumentIcon},
    {"ModelPicture", PaintModelPicture},
    {"DottedGrid", PaintDottedGrid},
    {"ToolNew", PaintToolNew},
    {"ToolOpen", PaintToolOpen},
    {"ToolHowTo", PaintToolHowTo},
    {"ToolNewStation", PaintToolNewStation},
    {"ToolImport", PaintToolImport},
    {"ToolSave", PaintToolSave},
    {"ToolUndo", PaintToolUndo},
    {"ToolRedo", PaintToolRedo},
    {"ToolHmiText", PaintToolHmiText},
    {"ToolPanel", PaintToolPanel},
    {"ToolLink", PaintToolLink},
    {"ToolMonitor", PaintToolMonitor},
    {"ToolSimulator", PaintToolSimulator},
    {"ToolSimControl", PaintToolSimControl},
    {"ToolRun", PaintToolRun},
    {"ToolStop", PaintToolStop},
    {"ToolQuit", PaintToolQuit},
    {"ToolPause", PaintToolPause},
    {"ToolPower", PaintToolPower},
    {"ToolRead", PaintToolRead},
    {"ToolWrite", PaintToolWrite},
    {"ToolDiagram", PaintToolDiagram},
    {"ToolFunction", PaintToolFunction},
    {"ToolParamList", PaintToolParamList},
    {"ToolFind", PaintToolFind},
    {"ToolCut", PaintToolCut},
    {"ToolCopy", PaintToolCopy},
    {"ToolPaste", PaintToolPaste},
    {"ToolAlignAuto", PaintToolAlignAuto},
    {"ToolAlignTop", PaintToolAlignTop},
    {"ToolAlignBottom", PaintToolAlignBottom},
    {"ToolAlignLeft", PaintToolAlignLeft},
    {"ToolAlignRight", PaintToolAlignRight},
    {"ToolZoomOut", PaintToolZoomOut},
    {"ToolZoomIn", PaintToolZoomIn},
    {"ToolZoomBack", PaintToolZoomBack},
    {"ToolPageFormat", PaintToolPageFormat},
};
} // namespace

void RegisterResourcePainters()
{
    for (const PainterRow& row : kPainters)
        RegisterResourcePainter(row.name, row.painter);
    // These sets register themselves, so their pictures need no row in kPainters.
    RegisterPalettePainters();
    RegisterFbdCursorPainters();
    RegisterPrintPainters();
    RegisterElementPainters();
}
