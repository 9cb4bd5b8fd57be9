// Radio group exchange over an explicit id list.
#include "controls/RadioIdGroup.h"

#include "platform/CButton.h"
#include "platform/CDialog.h"

// Walks the ids with a running index, which turns the checked button into a number on saving and
// the number into check marks on loading.
void DDX_RadioIds(CDataExchange* pDX, std::initializer_list<int> ids, int& value)
{
    if (pDX->m_bFail)
        return;
    int index = 0;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    for (int id : ids) {
        auto* button = dynamic_cast<CButton*>(pDX->m_pDlgWnd->GetDlgItem(id));
        if (button && pDX->m_bSaveAndValidate && button->GetCheck())
            value = index;
        else if (button && !pDX->m_bSaveAndValidate)
            button->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        // A missing button still uses up its index, so later buttons keep their numbers.
        ++index;
    }
}
