// The current-record copy of a model; see CModelType.h.
#include "link/CModelType.h"

std::unique_ptr<CModelType> CModelType::Clone() const
{
    auto copy = std::make_unique<CModelType>(*this);
    // The controller always has its four panel keys, whatever the file says.
    copy->m_nZ = 4;
    copy->m_nAnalogInputsCopy = m_nAnalogInputs;
    copy->m_nIndex = 0;
    return copy;
}
