// Elements and types outside the families. The platform only stores them; an external object says what they are.
#pragma once

#include "vela/model/Document.h"

namespace vela {

class IGenericElement;

class IExternalObject
{
public:
    virtual ~IExternalObject() = default;

    /// As IElement's operations of the same names.
    virtual bool ExpectsBody() const { return false; }
    virtual OwnerPtr<IBody> BuildBody(const IGenericElement& element) const;
    virtual void ForEachParameter(const ParameterVisitor& /*visit*/) const {}
};

class IGenericType : public ElementOfKind<IGenericType, ElementKind::GenericType>
{
public:
    /// Null without a document, and when the document refuses it.
    static IGenericType* Create(IDocument* pDocument, UniIdentity category, std::wstring_view name,
                                OwnerPtr<IExternalObject> opObject = nullptr);
    /// The first type made with that category and name.
    static IGenericType* Find(const IDocument* pDocument, UniIdentity category, std::wstring_view name);

    IGenericType(IDocument& document, UniIdentity category, std::wstring_view name, OwnerPtr<IExternalObject> opObject);

    IExternalObject* GetExternalObject() const { return m_opObject.get(); }
    void ForEachParameter(const ParameterVisitor& visit) const override;

private:
    OwnerPtr<IExternalObject> m_opObject;
};

class IGenericElement : public ElementOfKind<IGenericElement, ElementKind::GenericElement>
{
public:
    /// Null without a document or an object, for a valid `typeId` that names no generic type, and when the document
    /// refuses it.
    static IGenericElement* Create(IDocument* pDocument, UniIdentity category, ElementId typeId,
                                   OwnerPtr<IExternalObject> opObject);

    IGenericElement(IDocument& document, UniIdentity category, OwnerPtr<IExternalObject> opObject);

    IExternalObject* GetExternalObject() const { return m_opObject.get(); }

    bool ExpectsBody() const override { return m_opObject->ExpectsBody(); }
    OwnerPtr<IBody> BuildBody() const override;
    void ForEachParameter(const ParameterVisitor& visit) const override;

private:
    OwnerPtr<IExternalObject> m_opObject;
};

} // namespace vela
