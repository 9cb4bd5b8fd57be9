// The printer of the ladder view's print command.
#pragma once

class CLadderViewPrinter;

CLadderViewPrinter* LadderPagesPrinter();
