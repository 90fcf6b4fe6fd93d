/*
 * Constructs and copies the records of column caps and parametric column bases. Each cap
 * constructor passes guid, names, total height and shape down to TecRixColumnCapType and spreads
 * the dimensions over the cap and head parts that the class inherits. Caps of two tiers go through
 * TwoTierType, which derives the total height from the tiers and keeps it up to date in its
 * setters. No constructor checks a dimension or compares the shape with the class, so callers must
 * pass matching values.
 */
#include "Records/ColumnRecords.h"

namespace tec {

// The elevation is stored as given, relative to the level whose id is passed along; it is not
// added to anything here.
TecRixColumnCap::TecRixColumnCap(std::wstring instanceId, std::wstring typeId, std::wstring levelId,
                                 double topElevation)
    : PointRecord(std::move(instanceId), std::move(typeId), std::move(levelId)), m_topElevation(topElevation)
{}

vela::OwnerPtr<RixInstance> TecRixColumnCap::Clone() const
{
    // The implicit copy constructor does the work, so a new field that can be copied needs no
    // change here.
    return std::make_unique<TecRixColumnCap>(*this);
}

vela::OwnerPtr<RixInstance> TecParametricColumnBase::Clone() const
{
    return std::make_unique<TecParametricColumnBase>(*this);
}

// The kind comes second here, ahead of the names, unlike the numbers in the cap constructors,
// which follow them.
TecRixParametricColumnBaseType::TecRixParametricColumnBaseType(std::wstring guid, int columnBaseKind, std::wstring name,
                                                               std::wstring type)
    : TypeRecord(std::move(guid), std::move(name), std::move(type)), m_columnBaseKind(columnBaseKind)
{}

TecRixColumnCapType::TecRixColumnCapType(std::wstring guid, std::wstring name, std::wstring type, double totalHeight,
                                         ColumnCapShape shape)
    : TypeRecord(std::move(guid), std::move(name), std::move(type)), m_shape(shape), m_totalHeight(totalHeight)
{}

namespace cap {

// The base is constructed before the two height members, so the sum has to be taken from the
// parameters. Heights of 300 and 200 give a total of 500.
TwoTierType::TwoTierType(std::wstring guid, std::wstring name, std::wstring type, double height1, double height2,
                         ColumnCapShape shape)
    : TecRixColumnCapType(std::move(guid), std::move(name), std::move(type), height1 + height2, shape),
      m_height1(height1), m_height2(height2)
{}

void TwoTierType::SetCapHeight1(double height)
{
    m_height1 = height;
    // The base holds the total as a value of its own, so it has to be renewed after the new height
    // is stored. With tiers of 300 and 200, setting the first to 400 makes it 600.
    SetTotalHeight(m_height1 + m_height2);
}

void TwoTierType::SetCapHeight2(double height)
{
    m_height2 = height;
    // The first tier keeps its height; the total changes by what the second gains or loses.
    SetTotalHeight(m_height1 + m_height2);
}

// Eight dimensions of the same type stand in a row, so a swapped pair still compiles. The order is
// first cap rectangle, second cap rectangle, head, then the two heights.
TwoRectanglesType::TwoRectanglesType(std::wstring guid, std::wstring name, std::wstring type, double capLength1,
                                     double capWidth1, double capLength2, double capWidth2, double headLength,
                                     double headWidth, double capHeight1, double capHeight2, ColumnCapShape shape)
    : TwoTierType(std::move(guid), std::move(name), std::move(type), capHeight1, capHeight2, shape),
      RectangularHead(headLength, headWidth), m_length1(capLength1), m_width1(capWidth1), m_length2(capLength2),
      m_width2(capWidth2)
{}

} // namespace cap

// One height serves the whole cap, so it goes straight to the base as the total.
TecRixRectangularSingleObliquityColumnCapType::TecRixRectangularSingleObliquityColumnCapType(
    std::wstring guid, std::wstring name, std::wstring type, double capLength, double capWidth, double headLength,
    double headWidth, double height, ColumnCapShape shape)
    : TecRixColumnCapType(std::move(guid), std::move(name), std::move(type), height, shape),
      RectangularCap(capLength, capWidth), RectangularHead(headLength, headWidth)
{}

TecRixRectangularPalletColumnCapType::TecRixRectangularPalletColumnCapType(std::wstring guid, std::wstring name,
                                                                           std::wstring type, double capLength,
                                                                           double capWidth, double height,
                                                                           ColumnCapShape shape)
    : TecRixColumnCapType(std::move(guid), std::move(name), std::move(type), height, shape),
      RectangularCap(capLength, capWidth)
{}

// Cap and head each have a radius, cap first; both are radii and not diameters by the names of
// their accessors.
TecRixCircularSingleObliquityColumnCapType::TecRixCircularSingleObliquityColumnCapType(
    std::wstring guid, std::wstring name, std::wstring type, double capRadius, double headRadius, double height,
    ColumnCapShape shape)
    : TecRixColumnCapType(std::move(guid), std::move(name), std::move(type), height, shape), CircularCap(capRadius),
      CircularHead(headRadius)
{}

TecRixCircularPalletColumnCapType::TecRixCircularPalletColumnCapType(std::wstring guid, std::wstring name,
                                                                     std::wstring type, double capRadius, double height,
                                                                     ColumnCapShape shape)
    : TecRixColumnCapType(std::move(guid), std::move(name), std::move(type), height, shape), CircularCap(capRadius)
{}

// The two cap radii stay in this class, while the head radius goes to CircularHead and the heights
// to TwoTierType.
TecRixCircularVariableObliquityColumnCapType::TecRixCircularVariableObliquityColumnCapType(
    std::wstring guid, std::wstring name, std::wstring type, double capRadius1, double capRadius2, double headRadius,
    double capHeight1, double capHeight2, ColumnCapShape shape)
    : TwoTierType(std::move(guid), std::move(name), std::move(type), capHeight1, capHeight2, shape),
      CircularHead(headRadius), m_radius1(capRadius1), m_radius2(capRadius2)
{}

TecRixTopRectangularBottomCircularSingleObliquityColumnCapType::
    TecRixTopRectangularBottomCircularSingleObliquityColumnCapType(std::wstring guid, std::wstring name,
                                                                   std::wstring type, double capLength, double capWidth,
                                                                   double headRadius, double height,
                                                                   ColumnCapShape shape)
    : TecRixColumnCapType(std::move(guid), std::move(name), std::move(type), height, shape),
      RectangularCap(capLength, capWidth), CircularHead(headRadius)
{}

// Three parts are filled at once: length and width for the rectangle, the first radius for the
// round cap, the second for the head. The total is the sum of the two heights.
TecRixTopRectangularBottomCircularPalletColumnCapType::TecRixTopRectangularBottomCircularPalletColumnCapType(
    std::wstring guid, std::wstring name, std::wstring type, double capLength, double capWidth, double capRadius,
    double headRadius, double capHeight1, double capHeight2, ColumnCapShape shape)
    : TwoTierType(std::move(guid), std::move(name), std::move(type), capHeight1, capHeight2, shape),
      RectangularCap(capLength, capWidth), CircularCap(capRadius), CircularHead(headRadius)
{}

} // namespace tec
