// Toolbars as toolkit tool bars in the frame: buttons send their command to
// the frame, pictures come from the resource strip, tips from the strings.
#include "platform/CToolBar.h"

#include "platform/CCmdUI.h"
#include "platform/CFrameWnd.h"
#include "platform/PixelImage.h"
#include "platform/Resources.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

// Wraps a QToolBar as a control bar whose buttons are QActions. CreateEx makes and attaches the
// widget; after that LoadToolBar or SetButtons fills it through AddButtons, and both refuse while
// there is no widget. m_ids and the widget's action list run in parallel, separators included, so
// one index serves both. A triggered action sends its id as WM_COMMAND to the frame, and
// OnUpdateCmdUI brings the commands' state back to the buttons.
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

static QToolBar* BarOf(const CWnd* w)
{
    return qobject_cast<QToolBar*>(CWnd::Impl::WidgetOf(w));
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(), nID);
}

// The control style and the borders are ignored; only the alignment bits of dwStyle are read here,
// before InitBar gets the whole style.
BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, const CRect&, UINT nID)
{
    // The parent must be backed by a QMainWindow, because only that can dock a tool bar. A bar
    // that already has its window is not made twice.
    auto* mw = qobject_cast<QMainWindow*>(Impl::WidgetOf(pParentWnd));
    if (IsWindow() || !mw)
        return FALSE;
    auto* tb = new QToolBar(mw);
    tb->setFloatable(true);
    // A right click on a bar opens nothing: the toolkit's own menu of bars
    // would list them without names.
    tb->setContextMenuPolicy(Qt::PreventContextMenu);
    // Bottom is tested first, then left, then right; with none of these bits the bar goes to the
    // top.
    Qt::ToolBarArea area = (dwStyle & CBRS_ALIGN_BOTTOM) ? Qt::BottomToolBarArea
                           : (dwStyle & CBRS_ALIGN_LEFT) ? Qt::LeftToolBarArea
                           : (dwStyle & CBRS_ALIGN_RIGHT) ? Qt::RightToolBarArea
                                                          : Qt::TopToolBarArea;
    mw->addToolBar(area, tb);
    GetImpl()->Attach(tb);
    return InitBar(pParentWnd, dwStyle, nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const ToolbarTemplate* t = ResourceFindToolbar(nIDResource);
    if (!t || !BarOf(this))
        return FALSE;
    // A bitmapId of 0 passes no strip, which gives buttons without pictures at the template's
    // size.
    AddButtons(t->commands, t->bitmapId ? ResourceLoadBitmap(t->bitmapId) : nullptr, t->buttonSize);
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    // A null array is accepted with a count of 0, which empties the bar.
    if (!BarOf(this) || (!lpIDArray && nIDCount))
        return FALSE;
    AddButtons(std::vector<UINT>(lpIDArray, lpIDArray + nIDCount), nullptr, CSize());
    return TRUE;
}

void CToolBar::AddButtons(const std::vector<UINT>& ids, const PixelImage* strip, CSize cell)
{
    QToolBar* tb = BarOf(this);
    // Filling replaces the former buttons; m_ids is set in the same call to stay in step with the
    // actions.
    tb->clear();
    m_ids = ids;
    QImage pictures = strip ? ToQImage(*strip) : QImage();
    if (cell.cx > 0 && cell.cy > 0)
        tb->setIconSize(QSize(cell.cx, cell.cy));
    // Counts buttons only, as separators have no cell in the strip: for ids 10, 0, 11 the button
    // of 11 takes picture 1.
    int picture = 0;
    for (UINT id : ids) {
        if (id == 0) {
            tb->addSeparator();
            continue;
        }
        // Whole before it joins the bar: each change to an action on a bar
        // updates its button again.
        const QString tip = ToQString(ResourceCommandText(id, 1));
        QAction* action = new QAction(tip, tb);
        // The cell must lie wholly inside the strip. With cells 16 wide and a strip of 40,
        // pictures 0 and 1 fit, but picture 2 would end at 48 and its button gets no icon.
        if (!pictures.isNull() && (picture + 1) * cell.cx <= pictures.width())
            action->setIcon(QIcon(QPixmap::fromImage(pictures.copy(picture * cell.cx, 0, cell.cx, cell.cy))));
        picture++;
        action->setToolTip(tip);
        action->setStatusTip(ToQString(ResourceCommandText(id, 0)));
        action->setData(id);
        CFrameWnd* frame = m_pDockSite;
        // The frame is captured when the bar is filled, so with no dock site at that time the
        // buttons send nothing. IsLive is asked at each click because the frame may be gone by
        // then.
        QObject::connect(action, &QAction::triggered, tb, [frame, id]() {
            if (frame && CWnd::Impl::IsLive(frame))
                frame->SendMessage(WM_COMMAND, id, 0);
        });
        tb->addAction(action);
    }
}

// Does the bounds check for the button methods: no widget or an index out of range gives null,
// which the callers turn into an empty or FALSE result.
static QAction* ActionAt(const CWnd* w, int nIndex)
{
    QToolBar* tb = BarOf(w);
    if (!tb || nIndex < 0 || nIndex >= tb->actions().size())
        return nullptr;
    return tb->actions().at(nIndex);
}

// 0 means either a separator or an index out of range.
UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_ids[size_t(nIndex)] : 0;
}

// Finds the first match, so asking for 0 gives the first separator.
int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); i++)
        if (m_ids[size_t(i)] == nIDFind)
            return i;
    return -1;
}

CString CToolBar::GetButtonTip(int nIndex) const
{
    QAction* a = ActionAt(this, nIndex);
    return a ? FromQString(a->toolTip()) : CString();
}

CString CToolBar::GetButtonPrompt(int nIndex) const
{
    QAction* a = ActionAt(this, nIndex);
    return a ? FromQString(a->statusTip()) : CString();
}

void CToolBar::SetButtonText(int nIndex, const CString& promptAndTip)
{
    QAction* a = ActionAt(this, nIndex);
    if (!a)
        return;
    // "Save the file\nSave" gives the prompt "Save the file" and the tip "Save"; without a newline
    // the whole text is the prompt and the tip is empty.
    const int nl = promptAndTip.Find('\n');
    a->setStatusTip(ToQString(nl < 0 ? promptAndTip : promptAndTip.Left(nl)));
    const QString tip = ToQString(nl < 0 ? CString() : promptAndTip.Mid(nl + 1));
    // QAction falls back to its text when the tooltip is empty, so the text is replaced too;
    // otherwise the old tip would still show.
    a->setText(tip);
    a->setToolTip(tip);
}

BOOL CToolBar::IsButtonEnabled(int nIndex) const
{
    QAction* a = ActionAt(this, nIndex);
    return a && a->isEnabled();
}

BOOL CToolBar::IsButtonChecked(int nIndex) const
{
    QAction* a = ActionAt(this, nIndex);
    return a && a->isChecked();
}

BOOL CToolBar::HasButtonPicture(int nIndex) const
{
    QAction* a = ActionAt(this, nIndex);
    return a && !a->icon().isNull();
}

void CToolBar::GetItemRect(int nIndex, CRect* lpRect) const
{
    QAction* a = ActionAt(this, nIndex);
    QWidget* button = a ? BarOf(this)->widgetForAction(a) : nullptr;
    // A default QRect has zero size, so a hidden button gives 0, 0, 0, 0. The far edges are built
    // from the width and height because QRect::right() and bottom() lie one short of them.
    const QRect r = button && button->isVisible() ? button->geometry() : QRect();
    *lpRect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

// A button whose command is not handled and whose enabled state was not set keeps the state it
// had.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    CCmdUI state;
    state.m_pOther = this;
    for (int i = 0; i < GetCount(); i++) {
        QAction* a = ActionAt(this, i);
        if (!a || a->isSeparator())
            continue;
        state.m_nID = m_ids[size_t(i)];
        const BOOL handled = state.DoUpdate(pTarget, bDisableIfNoHandler);
        // A handler that only sets the check mark leaves its command
        // available: the button must not stay disabled from a time no frame
        // took the command (before a project was open).
        if (state.m_bEnableChanged || handled)
            a->setEnabled(!state.m_bEnableChanged || state.m_bEnabled);
        // An action must be checkable to show a check, so it becomes so the first time a handler
        // sets one. Any nonzero m_nCheck shows as checked.
        if (state.m_bCheckChanged) {
            a->setCheckable(true);
            a->setChecked(state.m_nCheck != 0);
        }
    }
}
