// The base of all type records: one record per distinct type, shared by every entity of that type.
#pragma once

#include "vela/OwnerPtr.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tec {

/// Tells the class of a type record without a dynamic cast. Each class names its own in `Kind`.
enum class TypeKind
{
    Wall = 1,
    Floor = 2,
    Beam = 3,
    Column = 4,
    DoorOrWindow = 10,
    Bedding = 14,
    CompositeSwingWin = 15,
    SectionSump = 16,
    PileCapUnit = 17,
    PileCap = 18,
    IsolatedFDUnit = 19,
    IsolatedFD = 20,
    SectionlPile = 21,
    Eave = 22,
    FaceFlight = 23,
    LinePostCastStrip = 24,
    TrenchUnit = 25,
    Trench = 26,
    Parapet = 27,
    ColumnCap = 28,
    CombinedStair = 29,
    ParametricColumnBase = 30,
    CustomNormalFace = 31,
    LineFamily = 32,
    Reinforcement = 33,
};

/// A set of exchange ids that iterates in ascending text order.
/// Every entity adds its id and few callers ever read them, so they are only put in order when read.
class RixIdSet
{
public:
    using value_type = std::wstring;
    using const_iterator = std::vector<std::wstring>::const_iterator;

    RixIdSet() = default;
    RixIdSet(std::initializer_list<std::wstring> ids) : m_ids(ids) {}

    void Insert(std::wstring id);
    bool Contains(std::wstring_view id) const;

    bool empty() const { return m_ids.empty(); }
    std::size_t size() const { return GetOrdered().size(); }
    const_iterator begin() const { return GetOrdered().begin(); }
    const_iterator end() const { return GetOrdered().end(); }

private:
    const std::vector<std::wstring>& GetOrdered() const;

    mutable std::vector<std::wstring> m_ids;
    mutable std::size_t m_orderedCount = 0; ///< so many ids at the front are in order
};

class RixInstanceType
{
public:
    /// The guid that asks the constructor for a fresh one.
    static constexpr const wchar_t* FreshGuid = L"0";
    static constexpr int NoSubType = -1;

    /// `name` is the label of the element family, `type` the name of this type within it.
    RixInstanceType(TypeKind kind, std::wstring guid, std::wstring name, std::wstring type, int subType = NoSubType,
                    std::wstring concreteGrade = {});
    RixInstanceType(const RixInstanceType&) = delete;
    RixInstanceType& operator=(const RixInstanceType&) = delete;
    virtual ~RixInstanceType();

    /// A copy under a fresh guid. Only the types of a stair and its parts are ever copied; all others answer null.
    virtual vela::OwnerPtr<RixInstanceType> Clone() const;

    TypeKind GetInstanceType() const { return m_kind; }
    const std::wstring& GetGuid() const { return m_guid; }
    const std::wstring& GetName() const { return m_name; }

    const std::wstring& GetType() const { return m_type; }
    void SetType(std::wstring type) { m_type = std::move(type); }

    /// The entity's name as the file has it, before it was made a valid type name.
    const std::wstring& GetOriginalType() const { return m_originalType; }
    void SetOriginalType(std::wstring originalType) { m_originalType = std::move(originalType); }

    /// The same of the entity that a unit belongs to.
    const std::wstring& GetParentOriginalType() const { return m_parentOriginalType; }
    void SetParentOriginalType(std::wstring originalType) { m_parentOriginalType = std::move(originalType); }

    const std::wstring& GetConcreGrade() const { return m_concreteGrade; }
    void SetConcreGrade(std::wstring grade) { m_concreteGrade = std::move(grade); }

    /// Only types that an instance record refers to are created.
    bool GetIsUsed() const { return m_isUsed; }
    void SetIsUsed(bool isUsed) { m_isUsed = isUsed; }

    int GetSubType() const { return m_subType; }
    void SetSubType(int subType) { m_subType = subType; }

    /// The exchange ids of the entities of this type. `SetRixId` adds one.
    const RixIdSet& GetRixId() const { return m_rixIds; }
    void SetRixId(std::wstring id) { m_rixIds.Insert(std::move(id)); }

protected:
    /// For `Clone`: a copy stands for the same entities as its source.
    void CopyRixIdsFrom(const RixInstanceType& source) { m_rixIds = source.m_rixIds; }

private:
    TypeKind m_kind;
    int m_subType;
    bool m_isUsed = false;
    std::wstring m_guid;
    std::wstring m_name;
    std::wstring m_type;
    std::wstring m_originalType;
    std::wstring m_parentOriginalType;
    std::wstring m_concreteGrade;
    RixIdSet m_rixIds;
};

/// `pType` as a `Type`, or null when it is null or of another kind. The ten column-cap shapes share one kind, so
/// this reaches only their common base.
template <class Type>
Type* TypeCast(RixInstanceType* pType)
{
    return pType && pType->GetInstanceType() == Type::Kind ? static_cast<Type*>(pType) : nullptr;
}

template <class Type>
const Type* TypeCast(const RixInstanceType* pType)
{
    return pType && pType->GetInstanceType() == Type::Kind ? static_cast<const Type*>(pType) : nullptr;
}

} // namespace tec
