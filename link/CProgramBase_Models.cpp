// The station's model: the model tables read from the model files of its
// series, the model code of a model index by brand, and the adoption of the
// model a linked controller reports. A table read is all or nothing, and no
// index past the table is ever taken or handed out.
#include "link/CProgramBase.h"

#include "link/AppGlobals.h"
#include "link/CBlockNameTable.h"
#include "link/ModelCodeTables.h"
#include "link/ModelFiles.h"
#include "link/ProgramBaseUi.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

const UINT kModelFilesMissingText = 62448;

// Feature bits of the model code byte that the link compares.
enum : int {
    FEATURE_BIT0 = 0x01,
    FEATURE_PWM = 0x04,
    FEATURE_BIT3 = 0x08,
    FEATURE_BIT4 = 0x10,
    FEATURE_IO_LINK = 0x20,
};

// The controller may not add bits 0 or 3 to the project's model, and must
// keep its PWM, bit-4 and I/O link features.
bool FeaturesConflict(int controller, int project)
{
    auto has = [](int code, int bit) { return (code & bit) != 0; };
    return (has(controller, FEATURE_BIT0) && !has(project, FEATURE_BIT0)) ||
           (!has(controller, FEATURE_PWM) && has(project, FEATURE_PWM)) ||
           (has(controller, FEATURE_BIT3) && !has(project, FEATURE_BIT3)) ||
           (!has(controller, FEATURE_BIT4) && has(project, FEATURE_BIT4)) ||
           (!has(controller, FEATURE_IO_LINK) && has(project, FEATURE_IO_LINK));
}

} // namespace

BOOL CProgramBase::ReadModelTables(int muCapacity, ModelTables& tables) const
{
    return ReadModelFilesCached(m_nSeries, muCapacity, tables.descriptions, tables.types);
}

void CProgramBase::CommitModelTables(ModelTables& tables)
{
    m_ModelDescriptions.swap(tables.descriptions);
    m_ModelTypes.swap(tables.types);
    m_nModelCount = int(m_ModelTypes.size());
}

const CModelType* CProgramBase::ModelTypeAt(int index) const
{
    if (index < 0 || index >= m_nModelCount || size_t(index) >= m_ModelTypes.size())
        return nullptr;
    return &m_ModelTypes[size_t(index)];
}

CString CProgramBase::StationModelName() const
{
    const CModelType* model = ModelTypeAt(m_nModel);
    return model ? model->m_strName : CString();
}

namespace {

// A model's capacities in the name table's constructor order.
int CModelType::* const kCapacities[] = {
    &CModelType::m_nInputs, &CModelType::m_nAnalogInputs, &CModelType::m_nAT,
    &CModelType::m_nAQ, &CModelType::m_nDR, &CModelType::m_nOutputs, &CModelType::m_nX,
    &CModelType::m_nY, &CModelType::m_nH, &CModelType::m_n1KHzInputs, &CModelType::m_nL,
    &CModelType::m_nMarkers, &CModelType::m_nNMarkers, &CModelType::m_nPWM,
    &CModelType::m_nShift, &CModelType::m_nTimers, &CModelType::m_nCounters,
    &CModelType::m_nRTC, &CModelType::m_nComparators, &CModelType::m_nZ, &CModelType::m_nAS,
    &CModelType::m_nMD, &CModelType::m_nPID, &CModelType::m_nMX, &CModelType::m_nAR,
    &CModelType::m_nMU, &CModelType::m_nF, &CModelType::m_nJ, &CModelType::m_nK,
    &CModelType::m_nNI, &CModelType::m_nNQ, &CModelType::m_nLG };

// A fresh name table for a model's capacities: a copy of the one built
// before for the same capacities (building one formats every name anew).
CBlockNameTable* NewBlockNameTable(const CModelType& t)
{
    std::array<int, 32> key{};
    static_assert(sizeof kCapacities / sizeof kCapacities[0] == 32, "one key entry a capacity");
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = t.*kCapacities[i];
    static std::mutex guard;
    static std::map<std::array<int, 32>, std::unique_ptr<const CBlockNameTable>> built;
    std::lock_guard<std::mutex> lock(guard);
    std::unique_ptr<const CBlockNameTable>& table = built[key];
    if (!table)
        table = std::make_unique<const CBlockNameTable>(
            key[0], key[1], key[2], key[3], key[4], key[5], key[6], key[7], key[8], key[9],
            key[10], key[11], key[12], key[13], key[14], key[15], key[16], key[17], key[18],
            key[19], key[20], key[21], key[22], key[23], key[24], key[25], key[26], key[27],
            key[28], key[29], key[30], key[31]);
    return new CBlockNameTable(*table);
}

} // namespace

std::unique_ptr<CBlockNameTable> CProgramBase::LargestModelNameTable()
{
    CModelType largest;
    bool read = false;
    for (int series : {0, 1}) {
        CSharedTexts descriptions;
        CSharedList<CModelType> types;
        if (!ReadModelFilesCached(series, std::max<int>(MU_CAPACITY_LOAD, MU_CAPACITY_RELOAD), descriptions, types))
            continue;
        read = true;
        for (const CModelType& type : types)
            for (int CModelType::*capacity : kCapacities)
                largest.*capacity = std::max(largest.*capacity, type.*capacity);
    }
    return std::unique_ptr<CBlockNameTable>(read ? NewBlockNameTable(largest) : nullptr);
}

void CProgramBase::TakeCurrentModel()
{
    const CModelType* entry = ModelTypeAt(m_nModel);
    m_pCurModelType = entry ? entry->Clone() : std::make_unique<CModelType>();
    m_pCurModelType->m_nIndex = m_nModel;
    delete m_pBlockNames;
    m_pBlockNames = NewBlockNameTable(*m_pCurModelType);
}

void CProgramBase::LoadModelTables()
{
    ModelTables tables;
    if (!ReadModelTables(MU_CAPACITY_LOAD, tables))
        return;
    m_nMuCapacity = MU_CAPACITY_LOAD;
    CommitModelTables(tables);
    if (m_nModel < 0 || m_nModel >= m_nModelCount)
        m_nModel = 0;
    TakeCurrentModel();
}

void CProgramBase::ReloadModelTables()
{
    ModelTables tables;
    if (!ReadModelTables(MU_CAPACITY_RELOAD, tables)) {
        ProgramBaseUi().ShowErrorString(kModelFilesMissingText);
        return;
    }
    m_nMuCapacity = MU_CAPACITY_RELOAD;
    CommitModelTables(tables);
}

int CProgramBase::GetModelCode(int model) const
{
    const int code = BrandModelCode(LoadBrandWord(), IsSeries3(), model);
    return IsSeries3() ? code + MODEL_CODE_HX5 : code;
}

int CProgramBase::OldModelCode(int index)
{
    return LegacyModelCode(index);
}

int CProgramBase::OldModelCodeShort(int index)
{
    return LegacyModelCodeShort(index);
}

std::unique_ptr<CModelType> CProgramBase::SetModelType(std::unique_ptr<CModelType> record)
{
    auto previous = std::make_unique<CModelType>(m_pCurModelType ? *m_pCurModelType
                                                                 : CModelType());
    m_pCurModelType = record ? std::move(record) : std::make_unique<CModelType>();
    return previous;
}

void CProgramBase::SetModel(int model, int stationId)
{
    m_nModel = model;
    m_nModelCode = GetModelCode(model);
    m_nStationId = stationId;
    ProgramBaseUi().ShowStationModel(*this);
}

void CProgramBase::AdoptLinkedModel()
{
    m_nModel = m_nLinkedModel;
    m_nModelCode = GetModelCode(m_nModel);
    auto record = ModelTypeAt(m_nModel)->Clone();
    record->m_nIndex = m_nModel;
    std::unique_ptr<CModelType> previous = SetModelType(std::move(record));
    ProgramBaseUi().ModelAdopted(*this, *previous);
}

int CProgramBase::ApplyModelCode(int code, BOOL bCheckOnly)
{
    const int projectCode = GetModelCode(m_nModel);
    const int v = code >= MODEL_CODE_HX5 ? code - MODEL_CODE_HX5 : code;
    int index = m_nLinkedModel;
    switch (MapModelCode(LoadBrandWord(), IsSeries3(), v, index)) {
    case MODEL_CODE_NO_MODEL:
        return MODEL_CODE_UNKNOWN;
    case MODEL_CODE_MAPPED:
    case MODEL_CODE_UNMAPPED:
        break;
    }
    // A code whose model this station's table does not hold has no model
    // here: nothing is adopted and the index stays as it was.
    if (!ModelTypeAt(index))
        return MODEL_CODE_UNKNOWN;
    m_nLinkedModel = index;
    if (!bCheckOnly)
        AdoptLinkedModel();
    if (FeaturesConflict(code, projectCode))
        return MODEL_CODE_FEATURE_CONFLICT;
    return MODEL_CODE_FITS;
}
