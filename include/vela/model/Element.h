// What every element of a document has. Elements are many and therefore small: their components are members, what is
// rare is allocated when first used, and bodies are computed on demand.
#pragma once

#include "vela/OwnerPtr.h"
#include "vela/model/ElementId.h"
#include "vela/model/Parameters.h"
#include "vela/model/Position.h"

#include <string>
#include <string_view>

namespace vela {

class IBody;
class IDocument;

/// Data that a product or an add-in attaches to an element.
class IExternalData
{
public:
    IExternalData() = default;
    IExternalData(const IExternalData&) = delete;
    IExternalData& operator=(const IExternalData&) = delete;
    virtual ~IExternalData() = default;

    /// The values that count among the element's parameters.
    virtual void ForEachParameter(const ParameterVisitor& /*visit*/) const {}

private:
    friend class IExternalDataComponent;

    const std::wstring* m_pName = nullptr;
    OwnerPtr<IExternalData> m_opNext;
};

class IExternalDataComponent
{
public:
    /// Replaces the data of that name; null data just removes it.
    void SetExternalData(std::wstring_view name, OwnerPtr<IExternalData> opData);
    IExternalData* GetExternalData(std::wstring_view name) const;

    /// Null also for data of another class.
    template <class Data>
    Data* GetExternalData(std::wstring_view name) const
    {
        return dynamic_cast<Data*>(GetExternalData(name));
    }

    void ForEachParameter(const ParameterVisitor& visit) const;

private:
    OwnerPtr<IExternalData> m_opFirst;
};

/// An element's name, category and type. IElement is one of these.
class IElementBasicInformation
{
public:
    const std::wstring& GetName() const { return *m_pName; }
    UniIdentity GetCategory() const { return m_category; }
    void SetCategory(UniIdentity category);

    ElementId GetTypeId() const { return m_typeId; }
    /// Null when the element has no type.
    IElement* GetType() const;
    /// False, and no change, unless it is a family type for an instance, or a generic type for another element.
    bool SetTypeId(ElementId typeId);

    /// Families and types keep the name by which they are found: false for them.
    bool SetName(std::wstring_view name);

private:
    friend class IElement;
    IElementBasicInformation(const std::wstring& name, UniIdentity category) : m_pName(&name), m_category(category) {}

    const std::wstring* m_pName;
    UniIdentity m_category;
    ElementId m_typeId;
};

class IElementStatus
{
public:
    bool GetFlag() const { return m_flag; }
    void SetFlag(bool flag) { m_flag = flag; }

private:
    bool m_flag = false;
};

/// Tells the platform's classes apart without a dynamic_cast; each names its own as `Kind`.
enum class ElementKind : std::uint8_t
{
    Other,
    Level,
    Family,
    FamilyType,
    Instance,
    GenericType,
    GenericElement,
    ModelLine,
    Opening
};

class IElement : public IElementBasicInformation
{
public:
    IElement(IDocument& document, ElementKind kind, UniIdentity category, std::wstring_view name);
    IElement(const IElement&) = delete;
    IElement& operator=(const IElement&) = delete;
    virtual ~IElement();

    IDocument* GetDocument() const { return &m_document; }
    /// Invalid until the document has taken the element.
    ElementId GetElementId() const { return m_id; }
    ElementKind GetKind() const { return m_kind; }

    // The components that every element has; never null.
    IElementBasicInformation* GetBasicInformation() { return this; }
    const IElementBasicInformation* GetBasicInformation() const { return this; }
    IElementStatus* GetStatus() { return &m_status; }
    const IElementStatus* GetStatus() const { return &m_status; }
    IElementParameters* GetParameters() { return &m_parameters; }
    const IElementParameters* GetParameters() const { return &m_parameters; }
    IExternalDataComponent* GetExternalDataComponent() { return &m_externalData; }
    const IExternalDataComponent* GetExternalDataComponent() const { return &m_externalData; }

    // Null until the element is given a position.
    IElementPosition* GetPositionBehavior() { return HasPosition() ? &m_position : nullptr; }
    const IElementPosition* GetPositionBehavior() const { return HasPosition() ? &m_position : nullptr; }
    IElementTransformation* GetTransformationBehavior() { return GetPositionBehavior(); }

    /// The element that this one sits in, such as a door's wall.
    ElementId GetHostId() const { return m_hostId; }
    void SetHostId(ElementId hostId) { m_hostId = hostId; }
    /// The element that this one is a part of, such as a flight's stair.
    ElementId GetOwnerId() const { return m_ownerId; }
    void SetOwnerId(ElementId ownerId) { m_ownerId = ownerId; }

    bool IsVisible() const { return m_isVisible; }
    void SetVisible(bool isVisible) { m_isVisible = isVisible; }
    /// Whether the element takes part in the joins and cuts with its neighbours.
    bool IsJoined() const { return m_isJoined; }
    void SetJoined(bool isJoined) { m_isJoined = isJoined; }

    /// The plane of its position, unless its class knows better.
    virtual ElementId GetLevelId() const;

    /// False for helpers such as levels, types and model lines.
    virtual bool ExpectsBody() const { return false; }
    /// In world coordinates and without the openings. Null for a helper, and when no body can be built.
    virtual OwnerPtr<IBody> BuildBody() const;
    /// The body's volume less the openings; never negative.
    double GetVolume() const;
    /// The same for a caller that has the body already.
    double GetVolume(const IBody& body) const;
    /// What an opening cut by this element takes out of `host`: its whole body, unless its class knows better.
    virtual double GetCutVolume(const IElement& host) const;

    /// The parameters, then the values of the external data.
    virtual void ForEachParameter(const ParameterVisitor& visit) const;

private:
    friend class IDocument;
    friend class IElementPosition;

    /// Lets an element take along what exists only for its sake.
    virtual void OnDelete() {}
    /// The sum of what each opening removes, unless its class can tell where they overlap.
    virtual double GetVolumeOfOpenings() const;

    bool HasPosition() const { return m_position.GetAssociatedPlane() != nullptr; }

    ElementId m_id;
    IDocument& m_document;
    IElementPosition m_position;
    IElementParameters m_parameters;
    IExternalDataComponent m_externalData;
    ElementId m_hostId;
    ElementId m_ownerId;
    ElementKind m_kind;
    IElementStatus m_status;
    bool m_isVisible = true;
    bool m_isJoined = false;
};

/// The checked cast to one of the platform's classes. Use dynamic_cast for the classes derived from those.
template <class Class>
Class* ElementCast(IElement* pElement)
{
    static_assert(std::is_same_v<Class, typename Class::KindClass>, "the kind code does not tell this class apart");
    return pElement && pElement->GetKind() == Class::Kind ? static_cast<Class*>(pElement) : nullptr;
}

template <class Class>
const Class* ElementCast(const IElement* pElement)
{
    return ElementCast<Class>(const_cast<IElement*>(pElement));
}

/// The base of a class that has a kind code of its own.
template <class Class, ElementKind Code>
class ElementOfKind : public IElement
{
public:
    using KindClass = Class;
    static constexpr ElementKind Kind = Code;

protected:
    ElementOfKind(IDocument& document, UniIdentity category, std::wstring_view name)
        : IElement(document, Code, category, name)
    {}
};

/// A horizontal plane from which positions take their height.
class ILevelPlane : public ElementOfKind<ILevelPlane, ElementKind::Level>
{
public:
    double GetElevation() const { return m_elevation; }
    void SetElevation(double elevation) { m_elevation = elevation; }

    void ForEachParameter(const ParameterVisitor& visit) const override;

protected:
    using ElementOfKind::ElementOfKind;

private:
    double m_elevation = 0;
};

} // namespace vela
