/*
 * Describes the column cap variants as a table, one row for each. A row holds the family name, the
 * parameter names, a function that makes the record from the importer's entity, and one that reads
 * the sizes back from such a record. Each Field constant ties one parameter name to its source in
 * the entity and its getter in the record, and Shape expands a list of them into a row, so names
 * and sizes share one order. FindCapShape picks the row by the variant number.
 */
#include "TecRixConverter/ColumnCapShapes.h"

namespace tec {
namespace {

using Entity = Rix2ParametricColumnCap;
using Length = double (Entity::*)() const;

/// A family parameter, the length of the entity that it comes from, and the part of the record that holds it.
template <class Part>
struct Field
{
    const wchar_t* parameterName;
    Length source;
    // Part may be a base class of the record type, which lets one field serve several rows:
    // HeadLength appears in three.
    double (Part::*get)() const;
};

// Section 3 feeds the column head throughout. Sections 1 and 2 feed the cap, and which of them
// applies depends on the variant.
constexpr Length SectionWidth1 = &Entity::getSectionWidth1;
constexpr Length SectionHeight1 = &Entity::getSectionHeight1;
constexpr Length SectionWidth2 = &Entity::getSectionWidth2;
constexpr Length SectionHeight2 = &Entity::getSectionHeight2;
constexpr Length SectionWidth3 = &Entity::getSectionWidth3;
constexpr Length SectionHeight3 = &Entity::getSectionHeight3;

using TwoRectangles = cap::TwoRectanglesType;
using TwoCircles = TecRixCircularVariableObliquityColumnCapType;

constexpr Field<cap::RectangularCap> CapLength{L"柱帽长度", SectionWidth2, &cap::RectangularCap::GetCapLength};
constexpr Field<cap::RectangularCap> CapWidth{L"柱帽宽度", SectionHeight2, &cap::RectangularCap::GetCapWidth};
// Same parameter and getter as CapLength, but read from section 1, for the one row in which
// section 2 already supplies the cap radius.
constexpr Field<cap::RectangularCap> PalletLength{L"柱帽长度", SectionWidth1, &cap::RectangularCap::GetCapLength};
constexpr Field<cap::RectangularCap> PalletWidth{L"柱帽宽度", SectionHeight1, &cap::RectangularCap::GetCapWidth};
constexpr Field<TwoRectangles> CapLength1{L"柱帽长度1", SectionWidth1, &TwoRectangles::GetCapLength1};
constexpr Field<TwoRectangles> CapWidth1{L"柱帽宽度1", SectionHeight1, &TwoRectangles::GetCapWidth1};
constexpr Field<TwoRectangles> CapLength2{L"柱帽长度2", SectionWidth2, &TwoRectangles::GetCapLength2};
constexpr Field<TwoRectangles> CapWidth2{L"柱帽宽度2", SectionHeight2, &TwoRectangles::GetCapWidth2};
// Circular parts read only the width of their section and take it as the radius, without halving
// it.
constexpr Field<cap::CircularCap> CapRadius{L"柱帽半径", SectionWidth2, &cap::CircularCap::GetCapRadius};
// Also used for TecRixCircularObliquityPalletColumnCapType, which works only as long as that type
// derives from this one.
constexpr Field<TwoCircles> CapRadius1{L"柱帽半径1", SectionWidth1, &TwoCircles::GetCapRadius1};
constexpr Field<TwoCircles> CapRadius2{L"柱帽半径2", SectionWidth2, &TwoCircles::GetCapRadius2};
constexpr Field<cap::RectangularHead> HeadLength{L"柱头长度", SectionWidth3, &cap::RectangularHead::GetHeadLength};
constexpr Field<cap::RectangularHead> HeadWidth{L"柱头宽度", SectionHeight3, &cap::RectangularHead::GetHeadWidth};
constexpr Field<cap::CircularHead> HeadRadius{L"柱头半径", SectionWidth3, &cap::CircularHead::GetHeadRadius};
// Takes the same entity height as Height1. A row uses either this one, as the total, or the pair
// Height1 and Height2.
constexpr Field<TecRixColumnCapType> Height{L"柱帽高度", &Entity::getHeight1, &TecRixColumnCapType::GetTotalHeight};
constexpr Field<cap::TwoTierType> Height1{L"柱帽高度1", &Entity::getHeight1, &cap::TwoTierType::GetCapHeight1};
constexpr Field<cap::TwoTierType> Height2{L"柱帽高度2", &Entity::getHeight2, &cap::TwoTierType::GetCapHeight2};

/// The fields come in the order of the record's constructor.
template <class Type, const auto&... fields>
CapShape Shape(const wchar_t* familyName)
{
    const auto createType = [](const Entity& entity, std::wstring guid, std::wstring label,
                               std::wstring typeName) -> vela::OwnerPtr<TecRixColumnCapType> {
        // The sizes are all doubles, so the compiler does not notice two fields in the wrong
        // order. For the rectangular pallet, the constructor gets the width of section 2, the
        // height of section 2 and then the first height.
        return std::make_unique<Type>(std::move(guid), std::move(label), std::move(typeName),
                                      (entity.*fields.source)()...,
                                      static_cast<ColumnCapShape>(entity.getColumnCapType()));
    };
    const auto getSizes = [](const TecRixColumnCapType& type) {
        // The cast is unchecked: pass only a record of this row's type, such as one that the same
        // row's `createType` made.
        const auto& own = static_cast<const Type&>(type);
        return std::vector<double>{(own.*fields.get)()...};
    };
    // Names and sizes expand from the same list, so the name at an index belongs to the size at
    // that index; for the circular pallet, 柱帽半径 is 0 and 柱帽高度 is 1.
    return {familyName, {fields.parameterName...}, createType, getSizes};
}

} // namespace

// The variant is used directly as the index, so a new row must stand where its ColumnCapShape
// value points. The table is static: it is built on the first call, and the pointers given out
// stay valid afterwards.
const CapShape* FindCapShape(int variant)
{
    // In the order of ColumnCapShape.
    static const CapShape shapes[] = {
        Shape<TecRixRectangularSingleObliquityColumnCapType, CapLength, CapWidth, HeadLength, HeadWidth, Height>(
            L"矩形单倾角柱帽"),
        Shape<TecRixRectangularPalletColumnCapType, CapLength, CapWidth, Height>(L"矩形托板柱帽"),
        Shape<TecRixRectangularVariableObliquityColumnCapType, CapLength1, CapWidth1, CapLength2, CapWidth2, HeadLength,
              HeadWidth, Height1, Height2>(L"矩形变倾角柱帽"),
        Shape<TecRixRectangularObliquityPalletColumnCapType, CapLength1, CapWidth1, CapLength2, CapWidth2, HeadLength,
              HeadWidth, Height1, Height2>(L"矩形倾角托板柱帽"),
        Shape<TecRixCircularSingleObliquityColumnCapType, CapRadius, HeadRadius, Height>(L"圆形单倾角柱帽"),
        Shape<TecRixCircularPalletColumnCapType, CapRadius, Height>(L"圆形托板柱帽"),
        Shape<TecRixCircularVariableObliquityColumnCapType, CapRadius1, CapRadius2, HeadRadius, Height1, Height2>(
            L"圆形变倾角柱帽"),
        Shape<TecRixCircularObliquityPalletColumnCapType, CapRadius1, CapRadius2, HeadRadius, Height1, Height2>(
            L"圆形倾角托板柱帽"),
        Shape<TecRixTopRectangularBottomCircularSingleObliquityColumnCapType, CapLength, CapWidth, HeadRadius, Height>(
            L"上方下圆单倾角柱帽"),
        Shape<TecRixTopRectangularBottomCircularPalletColumnCapType, PalletLength, PalletWidth, CapRadius, HeadRadius,
              Height1, Height2>(L"上方下圆托板柱帽"),
    };
    // With ten rows, 0 to 9 find one, while -1 and 10 give null, which the caller has to expect.
    // The signed size keeps the comparison with an int signed.
    return variant >= 0 && variant < std::ssize(shapes) ? &shapes[variant] : nullptr;
}

} // namespace tec
