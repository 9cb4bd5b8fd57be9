// The door from the FBD view to its page format window, which sits in a
// layer above it: command 32918 hands the view to the installed printer,
// which opens the window; the view keeps it. Without one the view answers
// that the command is not built.
#pragma once

#include <memory>

class CDialog;
class CFBDView;

class CFBDViewPrinter {
public:
    virtual ~CFBDViewPrinter() = default;
    // A shown modeless page format window over the view's program.
    virtual std::unique_ptr<CDialog> OpenPageFormat(CFBDView& view) = 0;
};

void SetFBDViewPrinter(CFBDViewPrinter* printer);
CFBDViewPrinter* GetFBDViewPrinter();
