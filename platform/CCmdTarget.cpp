// Message map lookup: a command, update request or registered message runs
// the first matching entry of the class's map chain, derived class first.
#include "platform/CCmdTarget.h"

#include "platform/CCmdUI.h"

#include <QApplication>
#include <QCursor>

// Walks a target's chain of message maps to find the entry for a command, update request, probe or
// registered message, and calls its handler through the entry's thunk. The virtual GetMessageMap
// supplies the most derived map, and each map names a function that returns its base's map. The
// walk ends at the map here, which has no base.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MsgMap* CCmdTarget::GetThisMessageMap()
{
    static const MsgMapEntry entries[] = { { MsgEntryKind::End, 0, 0, 0, 0, nullptr } };
    static const MsgMap map = { nullptr, entries };
    return &map;
}

const MsgMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Both ends count: a range of 100 to 109 takes 109 but not 110.
static bool InRange(const MsgMapEntry& e, UINT nID)
{
    return nID >= e.nFirstId && nID <= e.nLastId;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    for (const MsgMap* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const MsgMapEntry* e = map->pEntries; e->kind != MsgEntryKind::End; e++) {
            if (!InRange(*e, nID))
                continue;
            bool isCommand = e->kind == MsgEntryKind::Command || e->kind == MsgEntryKind::CommandEx;
            if (nCode == CN_UPDATE_COMMAND_UI) {
                if (e->kind != MsgEntryKind::Update)
                    continue;
                auto* ui = static_cast<CCmdUI*>(pExtra);
                // Reset before each handler, so an earlier handler's ContinueRouting does not
                // carry over to this one.
                ui->m_bContinueRouting = FALSE;
                e->pfnCall(this, nID, ui);
                if (!ui->m_bContinueRouting)
                    return TRUE;
            } else if (nCode == CN_PROBE_COMMAND) {
                // Only entries with code 0 answer a probe, so one for EN_CHANGE (0x0300) does not
                // make a command available. A CommandEx entry counts even though its handler might
                // decline when run.
                if (isCommand && e->nCode == 0)
                    return TRUE;
            } else if (isCommand && e->nCode == UINT(nCode)) {
                // A CommandEx handler that returns FALSE lets the search go on through later
                // entries and base maps.
                if (e->pfnCall(this, nID, nullptr))
                    return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    for (const MsgMap* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const MsgMapEntry* e = map->pEntries; e->kind != MsgEntryKind::End; e++) {
            if (e->kind != MsgEntryKind::Message || e->nMessage != message)
                continue;
            // The first matching entry ends the search whatever its handler returns; that value
            // goes to pResult, which may be null and stays untouched when no entry matches.
            MsgArgs args = { wParam, lParam, 0 };
            e->pfnCall(this, 0, &args);
            if (pResult)
                *pResult = args.result;
            return TRUE;
        }
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    // The cast gives null when there is no application object or it is not a QApplication.
    // Override cursors stack, so each call needs its own EndWaitCursor.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void CCmdTarget::EndWaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}
