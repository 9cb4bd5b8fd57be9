// The door of a block's mode: the value its kind describes as "mode", the
// pins and wires the new mode has.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "fbd/PinRework.h"

BOOL CFBDProgram::ApplyMode(CItemBase& element, int mode)
{
    const CParamField* field = FindParamField(element.m_nType, "mode");
    if (!field || !ParamInRange(*field, mode))
        return FALSE;
    const int oldMode = ParamInt(element, "mode");
    SetParamValue(element, "mode", mode);
    ReworkPinsForMode(*this, element, oldMode);
    return TRUE;
}

BOOL CFBDProgram::ChangeMode(int index, int mode)
{
    if (index < 0 || index >= m_ItemList.GetCount() || !ApplyMode(*m_ItemList.GetAt(index), mode))
        return FALSE;
    // The screens may name a value the block no longer has in its new mode.
    PurgeAllHmiReferences();
    CommitEdit();
    return TRUE;
}
