// What the importer asks of a converter, and the managers with which an add-in registers its objects.
#pragma once

#include "importer/IRixConverterConfig.h"
#include "importer/RixInstance.h"
#include "importer/RixInstanceType.h"
#include "vela/model/ElementId.h"

#include <string>
#include <vector>

class Rix2Entity;

namespace vela {
class IDocument;
}

namespace tec {

class RixRelationshipCenter;
struct RixCopyData;

using ElementIds = std::vector<vela::ElementId>;

class IRixConverterInterface
{
public:
    virtual ~IRixConverterInterface() = default;

    /// Derives the type record. A false result is no failure by itself: parsers give it in ordinary cases too.
    virtual bool ParseEntity(const Rix2Entity* pEntity, const std::wstring& levelId) = 0;
    /// Derives the instance record, once every entity's type is parsed.
    virtual bool ParseEdo(const Rix2Entity* pEntity, const std::wstring& levelId) = 0;
    virtual bool CreateType(vela::IDocument* pDoc) = 0;
    virtual ElementIds CreateInstance(vela::IDocument* pDoc) = 0;
    virtual void Copy(const std::wstring& sourceLevelId, const std::wstring& targetLevelId) = 0;

    virtual std::vector<int> GetSupportedEntityTypes() const = 0;
    /// Converters of a lower stage create their elements first.
    virtual int GetImportStage() const = 0;
    virtual std::wstring GetDisplayName() const = 0;
    /// 0 tells that there is nothing to create; the converter has then dropped its records.
    virtual int GetInterfaceEntityCount() = 0;
    virtual int GetInstanceCount() const = 0;

    virtual void SetRelationshipCenter(const RixRelationshipCenter* pCenter) = 0;
    /// The importer's own records, such as walls and floors; they stay the importer's.
    virtual void SetRixInstances(const std::vector<const RixInstance*>& instances) = 0;
    virtual void SetRixInstanceTypes(const std::vector<const RixInstanceType*>& types) = 0;
    /// The importer lends its copy data for a `Copy` with the one and takes it back with the other.
    virtual void SetCopyData(std::vector<vela::OwnerPtr<RixCopyData>>& copyData) = 0;
    virtual void GetCopyData(std::vector<vela::OwnerPtr<RixCopyData>>& copyData) = 0;

    virtual void MergeInstanceBoxes(vela::Box3d& box) const = 0;
    /// Moves every record by minus `vector`.
    virtual void Translate(const vela::Vector3d& vector) = 0;
    virtual void SetNeedUpdate(bool needUpdate) = 0;
    /// The name of the family type that stands for a type record in the document.
    virtual std::wstring GetFamilyTypeById(const std::wstring& typeGuid) const = 0;
};

class IRixConverterDataDispose
{
public:
    virtual ~IRixConverterDataDispose() = default;

    /// Drops everything that was parsed.
    virtual void DisposeData() = 0;
};

class RixConverterInterfaceManager
{
public:
    static RixConverterInterfaceManager* GetInstance();

    /// Refuses an absent converter.
    bool Register(vela::OwnerPtr<IRixConverterInterface> opConverter);
    const std::vector<vela::OwnerPtr<IRixConverterInterface>>& GetConverters() const { return m_converters; }
    void Clear() { m_converters.clear(); }

private:
    std::vector<vela::OwnerPtr<IRixConverterInterface>> m_converters;
};

class RixConverterConfigInterfaceManager
{
public:
    static RixConverterConfigInterfaceManager* GetInstance();

    /// Replaces an earlier configuration; refuses an absent one.
    bool Register(vela::OwnerPtr<IRixConverterConfig> opConfig);
    IRixConverterConfig* GetRixConverterConfigInterface() const { return m_opConfig.get(); }
    void Clear() { m_opConfig.reset(); }

private:
    vela::OwnerPtr<IRixConverterConfig> m_opConfig;
};

} // namespace tec
