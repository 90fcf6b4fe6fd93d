// The records of the members that follow a centre curve: eaves, copings, post-cast strips and parapets.
#pragma once

#include "TecRixInstance.h"

namespace tec {

enum class LinearSectionKind
{
    Rectangular = 0,
    Profile = 1
};

/// A line eave or a coping.
class TecEave : public CurveRecord, public EndElevations
{
public:
    using CurveRecord::CurveRecord;

    vela::OwnerPtr<RixInstance> Clone() const override;

    bool GetIsMirror() const { return m_isMirror; }
    void SetIsMirror(bool isMirror) { m_isMirror = isMirror; }

private:
    bool m_isMirror = false;
};

class TecLinePostCastStrip : public CurveRecord
{
public:
    using CurveRecord::CurveRecord;

    vela::OwnerPtr<RixInstance> Clone() const override;

    bool GetIsMirror() const { return m_isMirror; }
    void SetIsMirror(bool isMirror) { m_isMirror = isMirror; }

private:
    bool m_isMirror = false;
};

class TecParapet : public CurveRecord, public EndElevations
{
public:
    TecParapet(std::wstring instanceId, std::wstring typeId, std::wstring levelId, LinearSectionKind sectionKind);

    vela::OwnerPtr<RixInstance> Clone() const override;

    LinearSectionKind GetSectionKind() const { return m_sectionKind; }
    void SetSectionKind(LinearSectionKind kind) { m_sectionKind = kind; }

private:
    LinearSectionKind m_sectionKind;
};

class TecRixEaveType : public SectionTypeRecord<TypeKind::Eave>
{
public:
    using SectionTypeRecord::SectionTypeRecord;
};

class TecRixLinePostCastStripType : public TypeRecord<TypeKind::LinePostCastStrip>
{
public:
    using TypeRecord::TypeRecord;

    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }

private:
    double m_width = 0;
};

/// A type that goes into one family when its section is a rectangle and into a family of its own otherwise.
template <TypeKind KindCode>
class LineFamilyTypeRecord : public SectionTypeRecord<KindCode>, public FamilyNamed
{
public:
    using SectionTypeRecord<KindCode>::SectionTypeRecord;

    LinearSectionKind GetSectionKind() const { return m_sectionKind; }
    void SetSectionKind(LinearSectionKind kind) { m_sectionKind = kind; }

private:
    LinearSectionKind m_sectionKind = LinearSectionKind::Rectangular;
};

class TecRixParapetType : public LineFamilyTypeRecord<TypeKind::Parapet>
{
public:
    using LineFamilyTypeRecord::LineFamilyTypeRecord;
};

/// The type of a coping.
class TecRixLineFamilyType : public LineFamilyTypeRecord<TypeKind::LineFamily>
{
public:
    using LineFamilyTypeRecord::LineFamilyTypeRecord;
};

} // namespace tec
