// Controls of dialog templates as toolkit widgets with their window objects,
// notifications sent to the parent window as WM_COMMAND by control id.
// Private to platform/.
#pragma once

#include "platform/CWnd.h"
#include "platform/ResourceTypes.h"

#include <memory>

class QWidget;

// Creates the widget of a template item inside `parent` at its pixel
// rectangle and the window object of the item's kind attached to it.
std::unique_ptr<CWnd> CreateTemplateControl(const DialogItemTemplate& item, QWidget* parent,
                                            const CRect& pixels);
// Radio buttons of one group are exclusive; a group starts at a radio with the
// group style or after any other control.
void GroupRadioButtons(QWidget* dialog);
// Makes the widget of a control kind inside the parent's widget and gives it
// to the window object (controls made by the program); WS_VISIBLE shows it.
BOOL CreateControlWindow(CWnd* pWnd, ControlKind kind, DWORD dwStyle, DWORD resStyle,
                         const CRect& rect, CWnd* pParentWnd, UINT nID);
// The window text of an IP address widget, and setting it; false for other widgets.
bool IpAddressWindowText(QWidget* w, CString& text);
bool IpAddressSetWindowText(QWidget* w, const CString& text);
// The widgets of the common controls, made for templates and by Create.
QWidget* NewTreeWidget(QWidget* parent);
QWidget* NewIpAddressWidget(QWidget* parent);
QWidget* NewSliderWidget(QWidget* parent);
QWidget* NewSpinWidget(QWidget* parent);
QWidget* NewTabWidget(QWidget* parent);
// Sends a notification of a control to its parent window.
void NotifyParent(QWidget* control, UINT code);
