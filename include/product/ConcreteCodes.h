// The codes under which elements keep their material. Inputs and parameters hold them as integers, so they convert.
#pragma once

namespace tec {

/// One code for every five megapascals.
enum ConcreteStrengthGradeType : int
{
    GradeC10 = 0,
    GradeC30 = 4,
    GradeC80 = 14,
};

enum ConcreteType : int
{
    GravelConcrete = 0,
    CrushedStoneConcrete = 1,
    PumpedConcrete = 2,
    WaterproofConcrete = 3,
    UnderwaterConcrete = 4,
};

/// The material of foundations, pile caps and piles.
enum EngMaterialConcreteTypeC : int
{
    MaterialCCastInPlace = 0,
    MaterialCPrecast = 1,
    MaterialCReadyMixed = 2,
};

/// The material of beddings, eaves and copings.
enum EngMaterialConcreteTypeD : int
{
    MaterialDCastInPlace = 0,
    MaterialDPrecast = 1,
    MaterialDReadyMixed = 2,
};

} // namespace tec
