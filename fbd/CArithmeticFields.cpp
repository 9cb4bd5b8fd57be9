// The lines drawn under the AS and MD blocks.
#include "fbd/CArithmeticFields.h"

#include "fbd/CItemBase.h"
#include "resource.h"

// Compares and prints the values that both arithmetic blocks share. Nothing is calculated here:
// BuildText prints m_nCurrent as it stands, and the caller's labelId is all that tells the block
// kinds apart. The block number is in hexadecimal, so 10 shows as 0A.
bool CArithmeticFields::operator==(const CArithmeticFields& other) const
{
    return m_nV1 == other.m_nV1 && m_nV2 == other.m_nV2 && m_nV3 == other.m_nV3 &&
           m_nCurrent == other.m_nCurrent && m_nSpare == other.m_nSpare &&
           m_nNumber == other.m_nNumber;
}

CString CArithmeticFields::BuildText(UINT labelId) const
{
    CString text;
    text.Format("%s%.2X\n", LoadLabel(labelId).GetString(), unsigned(m_nNumber));
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_CUR_VALUE).GetString(), m_nCurrent);
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_PRE_VALUE1).GetString(), m_nV1);
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_PRE_VALUE2).GetString(), m_nV2);
    text.AppendFormat("%s%d\n", LoadLabel(IDS_FBD_PRE_VALUE3).GetString(), m_nV3);
    return text;
}
