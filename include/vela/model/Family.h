// Families, their types, and the instances that the types create.
#pragma once

#include "vela/geometry/Polygon.h"
#include "vela/model/Document.h"

#include <map>
#include <memory>
#include <optional>

namespace vela {

class IFamily;
class IFamilyType;

/// The building storey to which an instance belongs.
class IInstanceStoreyData
{
public:
    /// Null for an element that is no instance or has no storey record.
    static IInstanceStoreyData* Get(IElement* pElement);
    /// Replaces an earlier record. Null for an element that is no instance.
    static IInstanceStoreyData* Create(IElement* pElement, ElementId storeyId);

    ElementId GetStoreyId() const { return m_storeyId; }
    void SetStoreyId(ElementId storeyId) { m_storeyId = storeyId; }

private:
    ElementId m_storeyId;
};

class IInstance : public ElementOfKind<IInstance, ElementKind::Instance>
{
public:
    /// An invalid category stands for the family's.
    IInstance(IDocument& document, const IFamilyType& type, UniIdentity category, std::wstring_view name);

    /// Never null.
    IFamilyType* GetFamilyType() const;

    /// A number from the instance's parameter or, when it has none, from its type's.
    std::optional<double> FindDouble(ParameterDefinitionId id) const;

    bool ExpectsBody() const override;
    OwnerPtr<IBody> BuildBody() const override;
    double GetCutVolume(const IElement& host) const override;

protected:
    /// The body before it is placed; the type's form gives it.
    virtual OwnerPtr<IBody> BuildLocalBody() const;

private:
    friend class IInstanceStoreyData;

    IInstanceStoreyData m_storeyData;
    bool m_hasStoreyData = false;
};

/// The shape that a family gives its instances.
class IFamilyForm
{
public:
    virtual ~IFamilyForm() = default;

    /// The body in the coordinates that IElementPosition::GetPlacement takes into the world, from the parameters of
    /// the instance and of its type. The instance has a position. Null when the parameters give no body.
    virtual OwnerPtr<IBody> BuildBody(const IInstance& instance) const = 0;

    /// What the instance takes out of a host that it cuts; none stands for its whole body.
    virtual std::optional<double> GetCutVolume(const IInstance& /*instance*/, const IElement& /*host*/) const
    {
        return std::nullopt;
    }
};

class IFamilyType : public ElementOfKind<IFamilyType, ElementKind::FamilyType>
{
public:
    IFamilyType(IDocument& document, IFamily& family, std::wstring_view name);

    IFamily* GetFamily() const { return &m_family; }

    /// An instance without a position, in the family's category; null when the document refuses it.
    IInstance* CreateInstance(std::wstring_view name, bool statusFlag = false, bool isVisible = true) const;

    /// Null for a type whose instances have no body.
    const IFamilyForm* GetForm() const { return m_pForm.get(); }
    void SetForm(std::shared_ptr<const IFamilyForm> pForm) { m_pForm = std::move(pForm); }

    /// Null for a type without a profile.
    const IPolygon* GetProfile() const { return m_profile ? &*m_profile : nullptr; }
    void SetProfile(IPolygon profile) { m_profile = std::move(profile); }

    /// The parameters that every instance has, with their defaults.
    const std::vector<IParameter>& GetInstanceParameters() const { return m_instanceParameters; }
    void SetInstanceParameters(std::vector<IParameter> parameters) { m_instanceParameters = std::move(parameters); }

private:
    IFamily& m_family;
    std::shared_ptr<const IFamilyForm> m_pForm;
    std::optional<IPolygon> m_profile;
    std::vector<IParameter> m_instanceParameters;
};

class IFamily : public ElementOfKind<IFamily, ElementKind::Family>
{
public:
    /// Null without a document, and for a name that is empty or taken.
    static IFamily* Create(IDocument* pDocument, std::wstring_view name, UniIdentity instanceCategory);
    static IFamily* GetFamilyByName(const IDocument* pDocument, std::wstring_view name);
    /// In the order of their creation.
    static std::vector<IFamily*> GetAllFamilies(const IDocument* pDocument);

    IFamily(IDocument& document, std::wstring_view name, UniIdentity instanceCategory);

    UniIdentity GetInstanceCategory() const { return m_instanceCategory; }

    /// Null for a name that is taken.
    IFamilyType* CreateFamilyType(std::wstring_view name);
    IFamilyType* GetFamilyType(std::wstring_view name) const;
    /// In the order of their creation.
    const std::vector<IFamilyType*>& GetFamilyTypes() const { return m_types; }

    /// Counts how often the family was announced as changed.
    int GetRevision() const { return m_revision; }
    void AdvanceRevision() { ++m_revision; }

private:
    UniIdentity m_instanceCategory;
    std::vector<IFamilyType*> m_types;
    std::map<std::wstring_view, IFamilyType*> m_typesByName;
    int m_revision = 0;
};

/// What is needed to create an instance at a point.
class IOnePointInstanceInput
{
public:
    /// Never empty; nothing is checked.
    static OwnerPtr<IOnePointInstanceInput> Create(IDocument* pDocument, ElementId levelId, ElementId familyId,
                                                   std::wstring familyTypeName);

    IDocument* pDocument = nullptr;
    ElementId familyId;
    std::wstring familyTypeName;
    ElementId associatedPlaneId; ///< Starts as the level.
    ElementId topAssociatedPlaneId;
    Vector3d position;
    double height = 0;
    double offset = 0; ///< From the associated plane.
    double topOffset = 0;
    bool creationFlag = false; ///< The status flag with which the instance starts.
};

} // namespace vela
