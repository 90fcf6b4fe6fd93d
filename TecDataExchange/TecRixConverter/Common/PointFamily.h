// The steps that make or update a family instance at a point. Column caps, column bases, isolated foundations, pile
// caps, piles and point beddings each chain the ones they need, in their own order:
//
//     const auto instance = PointInstance::Create(pInput, FindInputType(pInput));
//     if (instance && instance->SetStorey() && instance->PlaceOnTopPlane() && instance->Rotate(angle) && ...)
//
// A step that fails warns, unless it says otherwise, and answers false. Nothing is rolled back.
#pragma once

#include "TecRixConverter/Common/Storey.h"
#include "importer/RixInstance.h"
#include "product/ConcreteCodes.h"
#include "vela/model/Family.h"

#include <initializer_list>
#include <optional>
#include <variant>

namespace tec {

inline constexpr wchar_t POINT_INSTANCE_NAME[] = L"点式族实例";

struct MaterialCodes
{
    std::variant<EngMaterialConcreteTypeC, EngMaterialConcreteTypeD> material;
    ConcreteType concreteType;
    ConcreteStrengthGradeType grade;
};

MaterialCodes ReadMaterialCodes(const RixInstanceParameters& parameters);
/// Beddings take their material from another list.
MaterialCodes ReadBeddingMaterialCodes(const RixInstanceParameters& parameters);

/// Null after a warning.
const vela::IFamily* FindFamily(const vela::IDocument* pDoc, std::wstring_view familyName);
/// The element that a re-import updates; null after a warning.
vela::IInstance* FindInstance(const vela::IDocument* pDoc, vela::ElementId id);

struct PointSite
{
    vela::Vector3d position;
    double height = 0;
    /// From the level.
    double offset = 0;
};

vela::OwnerPtr<vela::IOnePointInstanceInput> CreatePointInput(vela::IDocument* pDoc, vela::ElementId levelId,
                                                              const vela::IFamily& family, std::wstring typeName,
                                                              const PointSite& site);

/// How the warning about a missing family type reads.
enum class MissingTypeWarning
{
    Plain,
    WithTypeName
};

/// The family type that the input names; null after a warning.
const vela::IFamilyType* FindInputType(const vela::IOnePointInstanceInput* pInput,
                                       MissingTypeWarning warning = MissingTypeWarning::Plain);

/// Whether the type has a column height and `height` is zero.
bool IsHeightRefused(const vela::IFamilyType& type, double height);
/// False, after `zeroWarning`, for such a height.
bool CheckTypeHeight(const vela::IFamilyType& type, double height, std::wstring_view zeroWarning);

/// An instance together with the input that says where it goes. It owns neither.
class PointInstance
{
public:
    using Parameters = std::initializer_list<const vela::IParameterDefinition*>;

    /// A new instance of `pType`, which comes from `FindInputType`; a null type gives nothing, in silence.
    static std::optional<PointInstance> Create(const vela::IOnePointInstanceInput* pInput,
                                               const vela::IFamilyType* pType,
                                               std::wstring_view name = POINT_INSTANCE_NAME);
    /// Opens an update: checks the instance, the input, its document and its plane.
    static std::optional<PointInstance> Open(vela::IInstance* pInstance, const vela::IOnePointInstanceInput* pInput);

    PointInstance(vela::IInstance& instance, const vela::IOnePointInstanceInput& input)
        : m_instance(instance), m_input(input)
    {}

    vela::IInstance* Get() const { return &m_instance; }

    /// The input's plane becomes the instance's storey.
    bool SetStorey() const;

    // A new position at the input's point and offset, which forgets rotation and mirror. When the platform refuses
    // it, the result is false without a warning.
    bool PlaceOnTopPlane() const;
    bool PlaceOnBottomPlane() const;
    /// On the curve of the instance's host, and along it.
    bool PlaceOnHostCurve() const;
    /// With the input's top plane and top offset, if it has such a plane.
    bool PlaceBetweenPlanes() const;
    /// The second half of `PlaceBetweenPlanes`, for a converter that makes the position itself.
    bool SetOffsetsBetweenPlanes() const;

    // These write the input's height, and pass over an instance or a type that lacks the parameter.
    bool SetPileLength() const;
    bool SetTypeHeight() const;
    /// `CheckTypeHeight`, then `SetTypeHeight`.
    bool SetNonZeroTypeHeight(std::wstring_view zeroWarning) const;

    /// Has the product validate the user's edits of the type's column height.
    bool ValidateTypeHeight() const;
    /// Overrides these parameters of the instance, in order, as read-only.
    bool LockParameters(Parameters parameters) const;

    /// About the vertical through the input's point. A tiny angle, or an instance that may not turn, is no failure.
    bool Rotate(double angle) const;
    /// In the plane through the input's point whose normal is the instance's own y axis, as it is turned by now.
    bool MirrorOwnY() const;
    /// In the plane through the input's point whose normal is the world's x axis.
    bool MirrorWorldX() const;
    /// Leaves the mirroring to the family.
    bool SetMirrorSign() const;

    /// Gives the instance new concrete data, with the product's defaults.
    bool AttachExternalData() const;
    // These fill in the concrete data, where there is any: the input's offset, and what their names say.
    bool WriteGrade(ConcreteStrengthGradeType grade) const;
    bool WriteGradeAndCover(ConcreteStrengthGradeType grade) const;
    bool WriteMaterialAndCover(const MaterialCodes& codes) const;
    bool WriteMaterial(const MaterialCodes& codes) const;

    /// Writes grade, material and concrete type into those of the three parameters that the type has.
    bool SetTypeMaterial(const MaterialCodes& codes) const;

    /// Ends a creation: sets the status flag and regenerates.
    bool FlagAndRegenerate() const;
    /// Ends an update.
    bool Regenerate() const;

private:
    bool SetOffsetOnSinglePlane() const;
    bool RegenerateWith(const vela::IRegenerator& regenerator) const;

    vela::IInstance& m_instance;
    const vela::IOnePointInstanceInput& m_input;
};

} // namespace tec
