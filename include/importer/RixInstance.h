// The base of all instance records: what a converter keeps of one element entity between parsing and creation.
#pragma once

#include "vela/OwnerPtr.h"
#include "vela/geometry/Math.h"

#include <memory>
#include <string>

namespace tec {

/// The material texts of an entity; all are empty by default.
/// A model has few distinct values and one copy per record, so copies share one immutable block.
class RixInstanceParameters
{
public:
    RixInstanceParameters() = default;
    RixInstanceParameters(std::wstring material, std::wstring concreteType, std::wstring concreteGrade);

    const std::wstring& GetMaterial() const { return GetTexts().material; }
    const std::wstring& GetConcreteType() const { return GetTexts().concreteType; }
    const std::wstring& GetConcreteGrade() const { return GetTexts().concreteGrade; }

    bool operator==(const RixInstanceParameters& other) const;

private:
    struct Texts
    {
        std::wstring material;
        std::wstring concreteType;
        std::wstring concreteGrade;

        bool operator==(const Texts&) const = default;
    };

    const Texts& GetTexts() const;

    std::shared_ptr<const Texts> m_pTexts;
};

class RixInstance
{
public:
    /// `typeId` is the guid of the record's type record, `levelId` the exchange id of its level.
    RixInstance(std::wstring instanceId, std::wstring typeId, std::wstring levelId);
    RixInstance& operator=(const RixInstance&) = delete;
    virtual ~RixInstance();

    /// A record of the same class with the same ids; each class says what else it takes over.
    virtual vela::OwnerPtr<RixInstance> Clone() const = 0;

    /// Moves the record by MINUS `vector`, so that the point `vector` comes to lie at the origin.
    virtual bool Translate(const vela::Vector3d& vector) = 0;

    /// Adds the record's geometry to `box`. The base has none.
    virtual void MergeBox(vela::Box3d& box) const;

    const std::wstring& GetInstanceId() const { return m_instanceId; }
    void SetInstanceId(std::wstring instanceId) { m_instanceId = std::move(instanceId); }

    const std::wstring& GetInstanceTypeId() const { return m_typeId; }
    void SetInstanceTypeId(std::wstring typeId) { m_typeId = std::move(typeId); }

    const std::wstring& GetLevelId() const { return m_levelId; }
    void SetLevelId(std::wstring levelId) { m_levelId = std::move(levelId); }

    const RixInstanceParameters& GetParameters() const { return m_parameters; }
    void SetParameters(RixInstanceParameters parameters) { m_parameters = std::move(parameters); }

protected:
    RixInstance(const RixInstance&) = default;

private:
    std::wstring m_instanceId;
    std::wstring m_typeId;
    std::wstring m_levelId;
    RixInstanceParameters m_parameters;
};

} // namespace tec
