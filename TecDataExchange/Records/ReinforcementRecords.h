// The records of slab and raft reinforcement and of construction sections.
#pragma once

#include "TecRixInstance.h"
#include "vela/model/ElementId.h"

namespace tec {

enum class RebarKind
{
    SlabMain = 0,
    SlabNegative = 1,
    RaftMain = 2,
    RaftNegative = 3
};

/// One set of bars. `Translate` and `MergeBox` see the insert point only; the converter moves the curves itself.
/// The type, hook, label, range and label-position values are the file's, and the record only carries them.
class TecReinforcement : public PointRecord
{
public:
    using Curves = std::vector<vela::OwnerPtr<vela::ICurve3d>>;

    /// The name is not kept; `SetName` gives the record one.
    TecReinforcement(std::wstring_view name, std::wstring instanceId, std::wstring typeId, std::wstring levelId);

    /// The copy has no hosts, no curves and default parameters.
    vela::OwnerPtr<RixInstance> Clone() const override;

    const std::wstring& GetName() const { return m_values.name; }
    void SetName(std::wstring name) { m_values.name = std::move(name); }

    RebarKind GetRebarKind() const { return m_values.rebarKind; }
    void SetRebarKind(RebarKind kind) { m_values.rebarKind = kind; }

    /// Whether main bars are to be built and labelled as negative ones.
    bool GetIsNegReinf() const { return m_values.isNegReinf; }
    void SetIsNegReinf(bool isNegReinf) { m_values.isNegReinf = isNegReinf; }

    /// The height of the bars above their level.
    double GetLevelOffset() const { return m_values.levelOffset; }
    void SetLevelOffset(double offset) { m_values.levelOffset = offset; }

    int GetReinfType() const { return m_values.reinfType; }
    void SetReinfType(int type) { m_values.reinfType = type; }

    int GetLeftHook() const { return m_values.leftHook; }
    void SetLeftHook(int hook) { m_values.leftHook = hook; }
    int GetRightHook() const { return m_values.rightHook; }
    void SetRightHook(int hook) { m_values.rightHook = hook; }

    int GetLeftLabel() const { return m_values.leftLabel; }
    void SetLeftLabel(int label) { m_values.leftLabel = label; }
    int GetRightLabel() const { return m_values.rightLabel; }
    void SetRightLabel(int label) { m_values.rightLabel = label; }

    int GetReinfRangeType() const { return m_values.rangeType; }
    void SetReinfRangeType(int type) { m_values.rangeType = type; }

    int GetLabelPositionType() const { return m_values.labelPositionType; }
    void SetLabelPositionType(int type) { m_values.labelPositionType = type; }

    /// The exchange ids of the slabs or rafts that hold the bars.
    const std::vector<std::wstring>& GetHostIds() const { return m_hostIds; }
    void SetHostIds(std::vector<std::wstring> hostIds) { m_hostIds = std::move(hostIds); }

    const vela::ICurve3d* GetBarPath() const { return m_opBarPath.get(); }
    vela::ICurve3d* GetBarPath() { return m_opBarPath.get(); }
    void SetBarPath(vela::OwnerPtr<vela::ICurve3d> opPath) { m_opBarPath = std::move(opPath); }
    /// Hands the path over and leaves the record without one.
    vela::OwnerPtr<vela::ICurve3d> TransferBarPath() { return std::move(m_opBarPath); }

    Curves& GetBarProfileFW() { return m_barProfile; }
    /// Takes the curves out of `curves`, which keeps its length.
    void SetBarProfile(Curves& curves);

private:
    /// What a copy takes over beside the placement.
    struct Values
    {
        std::wstring name;
        RebarKind rebarKind = RebarKind::SlabMain;
        bool isNegReinf = false;
        double levelOffset = 0;
        int reinfType = 0;
        int leftHook = 0;
        int rightHook = 0;
        int leftLabel = 0;
        int rightLabel = 0;
        int rangeType = 0;
        int labelPositionType = 0;
    };

    Values m_values;
    std::vector<std::wstring> m_hostIds;
    vela::OwnerPtr<vela::ICurve3d> m_opBarPath;
    Curves m_barProfile;
};

/// For a type record whose host type is an element of its own and not a member of a family.
class HostTypeElement
{
public:
    /// Invalid until the host type has been made or found.
    vela::ElementId GetTypeElementId() const { return m_typeElementId; }
    void SetTypeElementId(vela::ElementId id) { m_typeElementId = id; }

    const vela::UniIdentity& GetCategory() const { return m_category; }
    void SetCategory(const vela::UniIdentity& category) { m_category = category; }

private:
    vela::ElementId m_typeElementId = vela::ElementId::InvalidID;
    vela::UniIdentity m_category = vela::UniIdentity::InvalidUid;
};

class TecReinforcementType : public TypeRecord<TypeKind::Reinforcement>, public HostTypeElement, public FamilyNamed
{
public:
    TecReinforcementType(std::wstring guid, std::wstring name, std::wstring type, RebarKind reinforcementKind);

    RebarKind GetReinforcementKind() const { return m_reinforcementKind; }

private:
    RebarKind m_reinforcementKind;
};

/// A construction section. Its outline is the polygon if there is one, else the poly-curve.
class TecCustomNormalFace : public RixInstance
{
public:
    using RixInstance::RixInstance;

    /// The copy has the polygon, but not the loops that it was made from.
    vela::OwnerPtr<RixInstance> Clone() const override;
    /// Moves the outline, not the loops; false without one.
    bool Translate(const vela::Vector3d& vector) override;
    void MergeBox(vela::Box3d& box) const override;

    bool GetIsMirror() const { return m_isMirror; }
    void SetIsMirror(bool isMirror) { m_isMirror = isMirror; }

    const vela::IPolygon* GetPolygon() const { return m_opPolygon.get(); }

    const vela::IPolyCurve* GetPolyCurve() const { return m_opPolyCurve.get(); }
    vela::OwnerPtr<vela::IPolyCurve>& GetPolyCurveFW() { return m_opPolyCurve; }
    void SetPolyCurve(vela::OwnerPtr<vela::IPolyCurve> opPolyCurve) { m_opPolyCurve = std::move(opPolyCurve); }

    std::vector<const vela::IPolyCurve*> GetLoops() const { return GetPresentLoops(m_loops); }
    /// Also makes the polygon anew from the loops.
    void SetLoops(OwnedLoops loops);

private:
    bool m_isMirror = false;
    vela::OwnerPtr<vela::IPolygon> m_opPolygon;
    vela::OwnerPtr<vela::IPolyCurve> m_opPolyCurve;
    OwnedLoops m_loops;
};

class TecRixCustomNormalFaceType : public SectionTypeRecord<TypeKind::CustomNormalFace>, public HostTypeElement
{
public:
    TecRixCustomNormalFaceType(std::wstring guid, std::wstring name, std::wstring type, int integerProperty,
                               vela::OwnerPtr<RixSection> opSection = nullptr);

    /// From the entity's property list.
    int GetIntegerProperty() const { return m_integerProperty; }
    void SetIntegerProperty(int value) { m_integerProperty = value; }

private:
    int m_integerProperty;
};

} // namespace tec
