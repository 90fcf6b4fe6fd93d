// The bars of slabs and rafts. One element stands for a set of bars: the path of one, and the area or the line over
// which they are laid. Diameters and spacings are not known, so it is a figure at the bars' height without a volume.
#pragma once

#include "vela/model/GenericElement.h"

namespace tec {

// The product only keeps these codes.
enum class ReinfRangeType
{
    AlongLine = 3
};
enum class LabelPositionType
{
    Default = 2
};

using RebarCurves = std::vector<vela::OwnerPtr<vela::ICurve3d>>;

/// What all kinds of rebar have. The curves count in plan only.
class TecReinforcementCommomData
{
public:
    const vela::ICurve3d* GetBarPath() const { return m_opBarPath.get(); }
    void SetBarPath(const vela::OwnerPtr<vela::ICurve3d>& opPath) { m_opBarPath = opPath ? opPath->Clone() : nullptr; }

    const RebarCurves& GetBarProfile() const { return m_barProfile; }
    void SetBarProfile(RebarCurves profile) { m_barProfile = std::move(profile); }

    const std::vector<vela::ElementId>& GetHostIds() const { return m_hostIds; }
    void SetHostIds(std::vector<vela::ElementId> hostIds) { m_hostIds = std::move(hostIds); }

    ReinfRangeType GetReinfRangeType() const { return m_rangeType; }
    void SetReinfRangeType(ReinfRangeType type) { m_rangeType = type; }

private:
    vela::OwnerPtr<vela::ICurve3d> m_opBarPath;
    RebarCurves m_barProfile;
    std::vector<vela::ElementId> m_hostIds;
    ReinfRangeType m_rangeType = ReinfRangeType::AlongLine;
};

/// The external object of a rebar element.
class Rebar : public vela::IExternalObject
{
public:
    TecReinforcementCommomData* GetCommonDataFW() { return &m_commonData; }

    void SetLeftHook(int hook) { m_leftHook = hook; }
    void SetRightHook(int hook) { m_rightHook = hook; }

    bool ExpectsBody() const override { return true; }
    vela::OwnerPtr<vela::IBody> BuildBody(const vela::IGenericElement& element) const override;
    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    TecReinforcementCommomData m_commonData;
    int m_leftHook = 0;
    int m_rightHook = 0;
};

class MainRebar : public Rebar
{
public:
    void SetRebarType(int type) { m_rebarType = type; }

    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    int m_rebarType = 0;
};

class NegativeRebar : public Rebar
{
public:
    void SetLeftLabel(int label) { m_leftLabel = label; }
    void SetRightLabel(int label) { m_rightLabel = label; }
    void SetLabelPositionType(LabelPositionType type) { m_labelPositionType = type; }
    /// Whether the bars run across whole slabs and not just over a support.
    void SetIsSpanning(bool isSpanning) { m_isSpanning = isSpanning; }

    void ForEachParameter(const vela::ParameterVisitor& visit) const override;

private:
    int m_leftLabel = 0;
    int m_rightLabel = 0;
    LabelPositionType m_labelPositionType = LabelPositionType::Default;
    bool m_isSpanning = false;
};

class SlabReinfRebar final : public MainRebar
{};
class RaftReinfRebar final : public MainRebar
{};
class SlabNegReinfRebar final : public NegativeRebar
{};
class RaftNegReinfRebar final : public NegativeRebar
{};

struct TecReinforcementInput
{
    vela::IDocument* pDocument = nullptr;
    std::wstring familyName;
    vela::ElementId familyTypeId;
    std::vector<vela::ElementId> hostIds;
    vela::ElementId levelId;
    vela::ElementId planeId;
    double elevation = 0; ///< Above the plane.
    vela::OwnerPtr<vela::ICurve3d> opBarPath;
    RebarCurves barProfile;
    bool isSpanning = false; ///< Only negative bars keep it.
    int reinfType = 0;       ///< Only main bars keep it.
    ReinfRangeType rangeType = ReinfRangeType::AlongLine;
    LabelPositionType labelPositionType = LabelPositionType::Default;
    int leftHook = 0;
    int rightHook = 0;
    int leftLabel = 0;
    int rightLabel = 0;
};

// Each gives null without a path, a level, a plane, or a type of its own kind.
struct ISlabReinfRebar
{
    static vela::IGenericElement* Create(TecReinforcementInput input);
};
struct ISlabNegReinfRebar
{
    static vela::IGenericElement* Create(TecReinforcementInput input);
};
struct IRaftReinfRebar
{
    static vela::IGenericElement* Create(TecReinforcementInput input);
};
struct IRaftNegReinfRebar
{
    static vela::IGenericElement* Create(TecReinforcementInput input);
};

struct TecIReinforcementType
{
    /// Null when the category has a type of that name already, and when the document refuses it.
    static vela::IGenericType* Create(vela::IDocument* pDocument, std::wstring_view name, vela::UniIdentity category);
    static vela::IGenericType* GetTypeIdByCategory(const vela::IDocument* pDocument, vela::UniIdentity category,
                                                   std::wstring_view name);
};

struct TecReinfValidityCheck
{
    /// The curve at z 0; null for null.
    static vela::OwnerPtr<vela::ICurve3d> TurnCurve2dToCurve3d(const vela::ICurve2d* pCurve);
};

} // namespace tec
