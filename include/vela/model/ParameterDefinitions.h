// The built-in parameters: one table, from which the definitions and their GetParamDef_ functions follow.
#pragma once

#include "vela/model/ElementId.h"

#include <cstdint>
#include <string_view>

// Name, the suffix of its function's name, storage type.
#define VELA_PARAMETER_DEFINITIONS(X)                                                                                  \
    X(BottomAssociatedLevel, BuiltInParameter, Integer)                                                                \
    X(BottomOffset, BuiltInParameter, Double)                                                                          \
    X(ColumnAngle, BuiltInParameter, Double)                                                                           \
    X(ColumnHeight, BuiltInParameter, Double)                                                                          \
    X(ConcreteStrengthGrade, BuiltInParameter, Integer)                                                                \
    X(CoordinateSystemAngle, BuiltInParameter, Double)                                                                 \
    X(CoreThickness, BuiltInParameter, Double)                                                                         \
    X(FlipInnerOuter, , Bool)                                                                                          \
    X(FlipLeftRight, , Bool)                                                                                           \
    X(IndependentFDEngMaterialConcrete, Parameter, Integer)                                                            \
    X(InstanceMirrorSign, BuiltInParameter, Bool)                                                                      \
    X(KZGrade, BuiltInParameter, Integer)                                                                              \
    X(PileLength, BuiltInParameter, Double)                                                                            \
    X(QuantityConcreteType, Parameter, Integer)                                                                        \
    X(RaftFoundationThickness, BuiltInParameter, Double)                                                               \
    X(SectionRotateAngle, BuiltInParameter, Double)                                                                    \
    X(StairStepHeight, BuiltInParameter, Double)                                                                       \
    X(StairStepStairRiserNum, BuiltInParameter, Integer)                                                               \
    X(StairStepStairTreadDepth, BuiltInParameter, Double)                                                              \
    X(StairStepWidthType, BuiltInParameter, Double)                                                                    \
    X(SumpPitBottomSlabOutSide, , Doubles)                                                                             \
    X(SumpPitBottomSlabThickness, , Double)                                                                            \
    X(SumpPitDepth, , Double)                                                                                          \
    X(SumpPitEngMaterialConcrete, Parameter, Integer)                                                                  \
    X(SumpPitSlopAngle, , Doubles)                                                                                     \
    X(SumpPitSlopType, , Integer)                                                                                      \
    X(SumpPitSlopWidth, , Doubles)                                                                                     \
    X(TopAssociatedLevel, BuiltInParameter, Integer)                                                                   \
    X(TopElevation, BuiltInParameter, Double)                                                                          \
    X(TopOffset, BuiltInParameter, Double)                                                                             \
    X(Volume, BuiltInParameter, Double)                                                                                \
    X(WallThickness, BuiltInParameter, Double)

namespace vela {

// The kinds parallel the bool, int, double and list alternatives of ParameterValue in
// Parameters.h. Its text alternative has no kind here, so no row of the table can declare a text.
// Go by the storage column and not by a parameter's name: StairStepWidthType is a Double.
enum class StorageType
{
    Bool,
    // The two associated levels are Integer rows as well, so a level is held in its parameter as a
    // number and not as an ElementId.
    Integer,
    Double,
    // A whole list under one id. IParameter::GetValueAsDouble gives 0 for it, so rows such as
    // SumpPitSlopWidth have to be read through GetValue.
    Doubles
};

// The values follow the rows, from BottomAssociatedLevel = 0 to WallThickness = 31, with Invalid =
// 32 behind them. Inserting a row renumbers those after it, so a number kept outside the program
// would change its meaning. One byte leaves room for 255 rows besides Invalid. Zero is a real
// parameter, so "none" must be written out as Invalid, as m_offsetParameter in Position.h does.
enum class ParameterDefinitionId : std::uint8_t
{
// Keeps the name of a row and drops the other two columns. The comma after each name lets Invalid
// follow the last row without a special case.
#define VELA_ENUMERATOR(name, suffix, storage) name,
    VELA_PARAMETER_DEFINITIONS(VELA_ENUMERATOR)
#undef VELA_ENUMERATOR
        Invalid
};

// Describes a parameter but holds no value: values are in IParameter, which stores just the id and
// leads back here through Get. There are no setters, so a definition stays as it was constructed.
class IParameterDefinition
{
public:
    /// Null for the invalid id.
    static const IParameterDefinition* Get(ParameterDefinitionId id);

    // The name is kept as a view and not copied, so its characters must outlive the definition, as
    // those of a string literal do.
    constexpr IParameterDefinition(ParameterDefinitionId id, UniIdentity uid, std::wstring_view name,
                                   StorageType storageType)
        : m_uid(uid), m_name(name), m_storageType(storageType), m_id(id)
    {}

    ParameterDefinitionId GetId() const { return m_id; }
    // The key that IParameterDefinitionLibrary::GetDefinitionId takes. Unlike the id, it does not
    // depend on the row's place in the table.
    UniIdentity GetUid() const { return m_uid; }
    std::wstring_view GetName() const { return m_name; }
    StorageType GetStorageType() const { return m_storageType; }

private:
    // Members are initialized in the order of their declaration, which the constructor's list
    // repeats; change both together.
    UniIdentity m_uid;
    std::wstring_view m_name;
    StorageType m_storageType;
    ParameterDefinitionId m_id;
};

// Leads from a uid to the id that IParameterDefinition::Get takes. An unknown uid gives Invalid
// and Get then gives null, so code that chains the two must check for it.
class IParameterDefinitionLibrary
{
public:
    /// Invalid for a uid that no definition has.
    static ParameterDefinitionId GetDefinitionId(UniIdentity uid);
};

// GetParamDef_VolumeBuiltInParameter() and its like; never null.
#define VELA_GETTER(name, suffix, storage)                                                                             \
    inline const IParameterDefinition* GetParamDef_##name##suffix()                                                    \
    {                                                                                                                  \
        return IParameterDefinition::Get(ParameterDefinitionId::name);                                                 \
    }
// Makes one function per row by joining name and suffix: Volume gives
// GetParamDef_VolumeBuiltInParameter, while FlipLeftRight, whose suffix is empty, gives
// GetParamDef_FlipLeftRight. A changed suffix therefore renames a function that callers use. The
// functions are inline because this header may be included in many source files.
VELA_PARAMETER_DEFINITIONS(VELA_GETTER)
#undef VELA_GETTER

} // namespace vela
