// The boxes the find and replace windows share: the data error of a typed
// name, "not found", and the yes/no questions.
#pragma once

#include "platform/CString.h"

class CLADView;
class CWnd;

// "Input '<name>' data error!!", with the model's missing function named
// for a NAME_NOT_ON_MODEL result.
void ShowNameError(CWnd* parent, const CString& name, int result);
// "Find information": prefix + text + "' not found!".
void ShowNotFound(CWnd* parent, UINT prefixId, const CString& text);
BOOL AskSearchYesNo(CWnd* parent, const CString& question);

// Makes a cell the view's only selected cell, shows its row and repaints.
void SelectFoundCell(CLADView& view, int row, int column);
