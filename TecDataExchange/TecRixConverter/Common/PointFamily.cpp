/*
 * Builds or updates point-based family instances in small steps that callers chain with &&. An
 * input carries the document, family id, type name, plane and offsets; FindInputType resolves the
 * type from it, and Create or Open pairs an instance with that input. The steps then work on this
 * one pair, so what one leaves behind, such as a position, a rotation or attached data, is what
 * the next one finds. Some write to the instance and some to its family type, which other
 * instances may share. Regeneration ends the chain.
 */
#include "TecRixConverter/Common/PointFamily.h"

#include "Diagnostics.h"
#include "importer/ImportUtil.h"
#include "importer/RixLevelsConverter.h"
#include "product/ParameterBehaviors.h"
#include "product/PointElementExternalData.h"

namespace tec {
namespace {

using vela::IElementPosition;
using vela::Vector3d;

// A fixed value for the steps that write a cover; it is not read from the imported parameters.
constexpr int ProtectiveLayer = 25;

// The caller converts the material, because the two lists have different enums. The variant
// remembers which one it was, while concrete type and grade are converted alike for both.
MaterialCodes ReadCodes(decltype(MaterialCodes::material) material, const RixInstanceParameters& parameters)
{
    return {material, ImportUtil::GetConcreateTypeInteger(parameters.GetConcreteType()),
            ImportUtil::GetConcreateGradeInteger(parameters.GetConcreteGrade())};
}

// False only when the element has the parameter and refuses the value.
bool SetIfPresent(vela::IElement& element, const vela::IParameterDefinition* pDefinition, vela::ParameterValue value)
{
    auto parameter = element.GetParameters()->GetParameter(pDefinition->GetId());
    // An absent parameter counts as success, which lets one step serve families with different
    // sets of parameters.
    if (!vela::IParameter::IsValidParameter(parameter))
        return true;
    parameter->SetValue(std::move(value));
    return element.GetParameters()->SetParameter(*parameter);
}

// Offset and grade are common to the writers; `writeRest` adds what is particular to one of them.
// It runs before UpdatePosition, so the data is complete by then. An instance without the
// component is a failure, but a component without concrete data is passed over and still gives
// true.
template <class Write>
bool WriteExternalData(vela::IInstance& instance, double offset, ConcreteStrengthGradeType grade, Write writeRest)
{
    const auto* pComponent = instance.GetExternalDataComponent();
    TEC_RETURN_IF(!pComponent, L"pComponent指针为空", false);
    if (auto* pData = pComponent->GetExternalData<TecPointElementExternalData>(TecPointElementExternalData::Name)) {
        pData->SetBottomOffSet(offset);
        pData->SetConcreteStrengthGrade(grade);
        writeRest(*pData);
        pData->UpdatePosition(false);
    }
    return true;
}

void SetTypeAndMaterial(TecPointElementExternalData& data, const MaterialCodes& codes)
{
    data.SetConcreteType(codes.concreteType);
    // The generic lambda is instantiated for each enum of the variant, so SetEngMaterialType
    // receives the enum itself and not a bare number.
    std::visit([&](auto material) { data.SetEngMaterialType(material); }, codes.material);
}

} // namespace

MaterialCodes ReadMaterialCodes(const RixInstanceParameters& parameters)
{
    return ReadCodes(ImportUtil::GetEngMaterialTypeC(parameters.GetMaterial()), parameters);
}

MaterialCodes ReadBeddingMaterialCodes(const RixInstanceParameters& parameters)
{
    return ReadCodes(ImportUtil::GetEngMaterialTypeD(parameters.GetMaterial()), parameters);
}

const vela::IFamily* FindFamily(const vela::IDocument* pDoc, std::wstring_view familyName)
{
    const auto* pFamily = vela::IFamily::GetFamilyByName(pDoc, familyName);
    TEC_RETURN_IF_NULL(pFamily, nullptr);
    return pFamily;
}

vela::IInstance* FindInstance(const vela::IDocument* pDoc, vela::ElementId id)
{
    // A null document ends in the same warning as an id that finds no instance.
    auto* pInstance = pDoc ? pDoc->GetElement<vela::IInstance>(id) : nullptr;
    TEC_RETURN_IF(!pInstance, L"pInstance为空。", nullptr);
    return pInstance;
}

// The family goes in by id and the type by name; FindInputType later resolves both again from the
// input, so the name must be one that the family knows.
vela::OwnerPtr<vela::IOnePointInstanceInput> CreatePointInput(vela::IDocument* pDoc, vela::ElementId levelId,
                                                              const vela::IFamily& family, std::wstring typeName,
                                                              const PointSite& site)
{
    auto opInput = vela::IOnePointInstanceInput::Create(pDoc, levelId, family.GetElementId(), std::move(typeName));
    opInput->position = site.position;
    opInput->height = site.height;
    opInput->offset = site.offset;
    return opInput;
}

// Goes from the input to its document, then to the family by id and to the type by name. Each link
// is checked before the next is followed, so a null answer comes with the warning for the link
// that broke.
const vela::IFamilyType* FindInputType(const vela::IOnePointInstanceInput* pInput, MissingTypeWarning warning)
{
    TEC_RETURN_IF_NULL(pInput, nullptr);
    const auto* pDoc = pInput->pDocument;
    TEC_RETURN_IF_NULL(pDoc, nullptr);
    const auto* pFamily = pDoc->GetElement<vela::IFamily>(pInput->familyId);
    TEC_RETURN_IF_NULL(pFamily, nullptr);
    const auto* pInstanceType = pFamily->GetFamilyType(pInput->familyTypeName);
    // Returns here with the name in the message when that was asked for. Otherwise a null type
    // falls through to the plain check below, so a single warning is raised either way.
    TEC_RETURN_IF(!pInstanceType && warning == MissingTypeWarning::WithTypeName,
                  L"pInstanceType为空:" + pInput->familyTypeName, nullptr);
    TEC_RETURN_IF_NULL(pInstanceType, nullptr);
    return pInstanceType;
}

bool IsHeightRefused(const vela::IFamilyType& type, double height)
{
    // Compared with a tolerance, so a height that is zero but for rounding is refused too. A type
    // without the column height parameter accepts zero, as nothing would be written to it.
    return vela::MathUtils::IsEqual(height, 0, vela::Constants::DOUBLE_EPS) &&
           type.GetParameters()->GetParameter(vela::GetParamDef_ColumnHeightBuiltInParameter()->GetId());
}

bool CheckTypeHeight(const vela::IFamilyType& type, double height, std::wstring_view zeroWarning)
{
    TEC_RETURN_IF(IsHeightRefused(type, height), zeroWarning, false);
    return true;
}

// Silent on null, because FindInputType has already warned about the input or the type. The result
// keeps references to the instance and the input, so both must outlive it.
std::optional<PointInstance> PointInstance::Create(const vela::IOnePointInstanceInput* pInput,
                                                   const vela::IFamilyType* pType, std::wstring_view name)
{
    if (!pInput || !pType)
        return std::nullopt;
    auto* pInstance = pType->CreateInstance(name, pInput->creationFlag, true);
    TEC_RETURN_IF_NULL(pInstance, std::nullopt);
    return PointInstance(*pInstance, *pInput);
}

// An update does not pass through FindInputType, so the document is checked here; the closing
// Regenerate dereferences it without a check of its own.
std::optional<PointInstance> PointInstance::Open(vela::IInstance* pInstance, const vela::IOnePointInstanceInput* pInput)
{
    TEC_RETURN_IF(!pInstance, L"pInstance为空。", std::nullopt);
    TEC_RETURN_IF(!pInput, L"pInput为空。", std::nullopt);
    TEC_RETURN_IF(!pInput->pDocument, L"pDoc为空。", std::nullopt);
    TEC_RETURN_IF(!pInput->associatedPlaneId.IsValid(), L"associatedPlaneId无效", std::nullopt);
    return PointInstance(*pInstance, *pInput);
}

// The plane is checked again because Create, unlike Open, does not look at it.
bool PointInstance::SetStorey() const
{
    TEC_RETURN_IF(!m_input.associatedPlaneId.IsValid(), L"associatedPlaneId无效", false);
    const auto* pStoreyLevel = LevelUtils::GetLevelById(m_input.pDocument, m_input.associatedPlaneId);
    TEC_RETURN_IF_NULL(pStoreyLevel, false);
    TEC_RETURN_IF(!CreateInstanceStoreyLevel(&m_instance, pStoreyLevel), L"SetStoreyLevel失败", false);
    return true;
}

// The position is made with a distance of 0.0 from the plane, and the input's offset is then set
// on it. If the platform refuses the position, the offset step is skipped.
bool PointInstance::PlaceOnTopPlane() const
{
    return IElementPosition::CreatePoint2dOnTopAssociatedPlanePositionBehavior(
               &m_instance, m_input.associatedPlaneId, m_input.position, Vector3d::UnitX, Vector3d::UnitY, 0.0) &&
           SetOffsetOnSinglePlane();
}

bool PointInstance::PlaceOnBottomPlane() const
{
    return IElementPosition::CreatePoint2dOnBottomAssociatedPlanePositionBehavior(
               &m_instance, m_input.associatedPlaneId, m_input.position, Vector3d::UnitX, Vector3d::UnitY, 0.0) &&
           SetOffsetOnSinglePlane();
}

// Takes no host argument, so the instance must have been given its host before this step.
bool PointInstance::PlaceOnHostCurve() const
{
    return IElementPosition::CreatePointOnCurve2dOnBottomAssociatedPlanePositionBehavior(
               &m_instance, m_input.associatedPlaneId, m_input.position) &&
           SetOffsetOnSinglePlane();
}

// Works on the position that the instance has at this moment, so it must follow the call that
// created it. A position that does not offer the single-plane interface is a failure.
bool PointInstance::SetOffsetOnSinglePlane() const
{
    auto* pPositionBehavior = m_instance.GetPositionBehavior();
    TEC_RETURN_IF_NULL(pPositionBehavior, false);
    auto* pPositionSingleAssociatedPlane = pPositionBehavior->As<vela::IPositionSingleAssociatedPlane>();
    TEC_RETURN_IF_NULL(pPositionSingleAssociatedPlane, false);
    pPositionSingleAssociatedPlane->SetOffset(m_input.offset);
    return true;
}

bool PointInstance::PlaceBetweenPlanes() const
{
    return IElementPosition::CreatePoint2dOnTwoAssociatedPlanesPositionBehavior(
               &m_instance, m_input.associatedPlaneId, m_input.position, Vector3d::UnitX, Vector3d::UnitY,
               m_input.topAssociatedPlaneId) &&
           SetOffsetsBetweenPlanes();
}

// The bottom offset is written in either case. The top offset counts from the top plane, so
// without a valid plane it is left alone.
bool PointInstance::SetOffsetsBetweenPlanes() const
{
    auto* pPositionBehavior = m_instance.GetPositionBehavior();
    TEC_RETURN_IF_NULL(pPositionBehavior, false);
    auto* pPositionTwoAssociatedPlanes = pPositionBehavior->As<vela::IPositionTwoAssociatedPlanes>();
    TEC_RETURN_IF_NULL(pPositionTwoAssociatedPlanes, false);
    pPositionTwoAssociatedPlanes->SetBottomOffset(m_input.offset);
    if (m_input.topAssociatedPlaneId.IsValid())
        pPositionTwoAssociatedPlanes->SetTopOffset(m_input.topOffset);
    return true;
}

// Answers true whatever comes of the write, so this step does not break a chain.
bool PointInstance::SetPileLength() const
{
    SetIfPresent(m_instance, vela::GetParamDef_PileLengthBuiltInParameter(), m_input.height);
    return true;
}

// Writes to the family type, not to the instance. Instances of the same type share the height, and
// a later call with another value replaces it.
bool PointInstance::SetTypeHeight() const
{
    SetIfPresent(*m_instance.GetFamilyType(), vela::GetParamDef_ColumnHeightBuiltInParameter(), m_input.height);
    return true;
}

// The check comes first, so a zero height stops the chain before the shared type is touched.
bool PointInstance::SetNonZeroTypeHeight(std::wstring_view zeroWarning) const
{
    return CheckTypeHeight(*m_instance.GetFamilyType(), m_input.height, zeroWarning) && SetTypeHeight();
}

// The overrider is added to the parameters of the type, since the column height lives there;
// LockParameters adds its own to the instance.
bool PointInstance::ValidateTypeHeight() const
{
    const auto overrider =
        TecSimplifiedParameterOverrider::Create(vela::GetParamDef_ColumnHeightBuiltInParameter()->GetUid(), false, true,
                                                false, true, false, L"", true, StructureGeneralParameterValidator());
    TEC_RETURN_IF(!overrider, L"参数指针为空", false);
    m_instance.GetFamilyType()->GetParameters()->AddOverrider(*overrider);
    return true;
}

// Stops at the first definition for which no overrider can be made; those before it stay locked.
bool PointInstance::LockParameters(Parameters parameters) const
{
    for (const auto* pDefinition : parameters) {
        const auto overrider =
            TecSimplifiedParameterOverrider::Create(pDefinition->GetUid(), false, true, true, false, false, L"", false);
        TEC_RETURN_IF(!overrider, L"参数指针为空", false);
        m_instance.GetParameters()->AddOverrider(*overrider);
    }
    return true;
}

// The missing behavior is tested before the angle, so it is a failure even when there is nothing
// to turn. The reason the platform gives against a rotation is discarded.
bool PointInstance::Rotate(double angle) const
{
    auto* pElementTransformationBehavior = m_instance.GetTransformationBehavior();
    TEC_RETURN_IF_NULL(pElementTransformationBehavior, false);
    std::wstring reason;
    if (!vela::MathUtils::IsEqual(angle, 0.0, vela::Constants::ANGLE_EPS) &&
        pElementTransformationBehavior->CanRotate(reason))
        pElementTransformationBehavior->Rotate(m_input.position, Vector3d::UnitZ, angle);
    return true;
}

// The axes are read at the time of the call, so the order with Rotate matters. Placed along the
// world axes and not turned, the instance has the normal (0, 1, 0); after a turn of 90 degrees it
// is (-1, 0, 0), and the mirror swaps left and right in the world instead.
bool PointInstance::MirrorOwnY() const
{
    auto* pPositionBehavior = m_instance.GetPositionBehavior();
    TEC_RETURN_IF_NULL(pPositionBehavior, false);
    const auto systems = pPositionBehavior->GetCoordinateSystems();
    TEC_RETURN_IF(systems.empty(), L"coords1数量为0", false);
    pPositionBehavior->Transform(vela::Matrix4d::MakeMirror(m_input.position, systems.front().GetY()));
    return true;
}

// The axis is fixed, so an earlier rotation does not change the plane. With the input's point at x
// = 10, a corner at x = 13 moves to x = 7.
bool PointInstance::MirrorWorldX() const
{
    auto* pElementTransformationComponent = m_instance.GetTransformationBehavior();
    TEC_RETURN_IF_NULL(pElementTransformationComponent, false);
    pElementTransformationComponent->Transform(vela::Matrix4d::MakeMirror(m_input.position, Vector3d::UnitX));
    return true;
}

// Moves no geometry; it just sets a flag parameter. Here, unlike in the steps that pass over an
// absent parameter, a family without the flag is a failure.
bool PointInstance::SetMirrorSign() const
{
    const auto uid = vela::GetParamDef_InstanceMirrorSignBuiltInParameter()->GetUid();
    auto sign = m_instance.GetParameters()->GetParameter(vela::IParameterDefinitionLibrary::GetDefinitionId(uid));
    TEC_RETURN_IF(!vela::IParameter::IsValidParameter(sign), L"没有定义镜像参数", false);
    sign->SetValue(true);
    m_instance.GetParameters()->SetParameter(*sign);
    return true;
}

// Belongs before the Write steps in a creation: on an instance without this data they change
// nothing and still answer true.
bool PointInstance::AttachExternalData() const
{
    auto* pComponent = m_instance.GetExternalDataComponent();
    TEC_RETURN_IF(!pComponent, L"pComponent指针为空", false);
    pComponent->SetExternalData(
        TecPointElementExternalData::Name,
        std::make_unique<TecPointElementExternalData>(m_input.pDocument, m_instance.GetElementId(),
                                                      m_input.associatedPlaneId, vela::ElementId::InvalidID));
    return true;
}

bool PointInstance::WriteGrade(ConcreteStrengthGradeType grade) const
{
    return WriteExternalData(m_instance, m_input.offset, grade, [](auto&) {});
}

bool PointInstance::WriteGradeAndCover(ConcreteStrengthGradeType grade) const
{
    return WriteExternalData(m_instance, m_input.offset, grade,
                             [](auto& data) { data.SetProtectiveLayer(ProtectiveLayer); });
}

bool PointInstance::WriteMaterialAndCover(const MaterialCodes& codes) const
{
    return WriteExternalData(m_instance, m_input.offset, codes.grade, [&](auto& data) {
        SetTypeAndMaterial(data, codes);
        data.SetProtectiveLayer(ProtectiveLayer);
    });
}

bool PointInstance::WriteMaterial(const MaterialCodes& codes) const
{
    return WriteExternalData(m_instance, m_input.offset, codes.grade,
                             [&](auto& data) { SetTypeAndMaterial(data, codes); });
}

// The type is shared, so the codes reach its other instances as well. Grade, material and concrete
// type are written in that order, and a refusal leaves the earlier ones in place.
bool PointInstance::SetTypeMaterial(const MaterialCodes& codes) const
{
    const auto set = [&](const vela::IParameterDefinition* pDefinition, int code) {
        return SetIfPresent(*m_instance.GetFamilyType(), pDefinition, code);
    };
    // Relies on implicit conversion to int, so both material enums have to stay unscoped.
    const int material = std::visit([](int code) { return code; }, codes.material);
    TEC_RETURN_IF(!set(vela::GetParamDef_ConcreteStrengthGradeBuiltInParameter(), codes.grade), L"混凝土等级设置失败",
                  false);
    TEC_RETURN_IF(!set(vela::GetParamDef_IndependentFDEngMaterialConcreteParameter(), material), L"工程材质设置失败",
                  false);
    TEC_RETURN_IF(!set(vela::GetParamDef_QuantityConcreteTypeParameter(), codes.concreteType), L"混凝土类型设置失败",
                  false);
    return true;
}

// The flag is set before the regenerator is fetched, so it stays set even if regeneration fails.
bool PointInstance::FlagAndRegenerate() const
{
    m_instance.GetStatus()->SetFlag(true);
    const auto* pIRegenerator = m_input.pDocument->GetRegenerator();
    TEC_RETURN_IF_NULL(pIRegenerator, false);
    return RegenerateWith(*pIRegenerator);
}

bool PointInstance::Regenerate() const
{
    const auto* pRegenerator = m_input.pDocument->GetRegenerator();
    TEC_RETURN_IF(!pRegenerator, L"pRegenerator为空。", false);
    return RegenerateWith(*pRegenerator);
}

bool PointInstance::RegenerateWith(const vela::IRegenerator& regenerator) const
{
    TEC_RETURN_IF(!regenerator.RegenerateElement(m_instance.GetElementId()), L"RegenerateElement失败", false);
    return true;
}

} // namespace tec
