// Small services that all converters use: names, record ids, loops, arc pieces and the codes of materials.
#pragma once

#include "product/ConcreteCodes.h"
#include "vela/OwnerPtr.h"
#include "vela/geometry/Polygon.h"

#include <string>
#include <string_view>
#include <vector>

namespace tec {

class ImportUtil
{
public:
    /// The name without blanks at its ends, and with "_" for each character that element names may not hold.
    /// A blank name becomes "未命名".
    static std::wstring GetValidName(std::wstring_view name);
    /// The parts one after the other; they bring their own separators.
    static std::wstring CombineGenerateNewName(std::wstring_view name, std::wstring_view second,
                                               std::wstring_view third, std::wstring_view fourth);
    /// Decimal text that fits 32 bits and equals no exchange id and no id given before.
    static std::wstring GenInstanceId(int componentType);

    /// The polygon's edges as one chain; null when it has none. The chain of several loops is not closed, so a hollow
    /// section is never taken for a solid one.
    static vela::OwnerPtr<vela::IPolyCurve> CreateLoopFromPolygon(const vela::IPolygon* pPolygon);
    /// Lines from each point to the next and back to the first. Repeated points count once; null for fewer than three.
    static vela::OwnerPtr<vela::IPolyCurve> CreateLoopFromPoints(const std::vector<vela::Vector2d>& points);
    /// The curves in their order, without the null ones; null when none is left.
    static vela::OwnerPtr<vela::IPolyCurve>
    CreateLoopFromCurvesByAdd(const std::vector<vela::OwnerPtr<vela::ICurve2d>>& curves);
    /// Null for null.
    static vela::OwnerPtr<vela::IPolygon> CreatePolygonFromLoop(vela::OwnerPtr<vela::IPolyCurve> opLoop);
    /// A counter-clockwise rectangle centred on the origin; null unless both sizes are positive.
    static vela::OwnerPtr<vela::IPolyCurve> CreateRectangleProfile(double width, double height);

    /// Start, end and middle point of each piece of an arc: two halves when it is more than a half turn, else the arc
    /// itself. Empty for any other curve.
    static std::vector<std::vector<vela::Vector3d>> GetArcData(const vela::ICurve3d* pCurve);

    /// A text that names no code, such as an empty one or "as the storey", gives the product's default.
    static ConcreteStrengthGradeType GetConcreateGradeInteger(std::wstring_view grade);
    static ConcreteType GetConcreateTypeInteger(std::wstring_view concreteType);
    static EngMaterialConcreteTypeC GetEngMaterialTypeC(std::wstring_view material);
    static EngMaterialConcreteTypeD GetEngMaterialTypeD(std::wstring_view material);
};

} // namespace tec
