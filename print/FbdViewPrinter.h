// The printer of the FBD view: for now its page format window.
#pragma once

class CFBDViewPrinter;

CFBDViewPrinter* FbdPagesPrinter();
