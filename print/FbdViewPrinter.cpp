// The FBD view's page format window comes from here; the view keeps it.
#include "print/FbdViewPrinter.h"

#include "fbd/CFBDView_Print.h"
#include "print/CPageFormatDlg.h"

namespace {

class FbdViewPrinter : public CFBDViewPrinter {
public:
    std::unique_ptr<CDialog> OpenPageFormat(CFBDView& view) override
    {
        return OpenPageFormatWindow(view);
    }
};

FbdViewPrinter g_printer;

} // namespace

CFBDViewPrinter* FbdPagesPrinter()
{
    return &g_printer;
}
