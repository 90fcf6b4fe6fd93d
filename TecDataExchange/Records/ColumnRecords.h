// The records of column caps and parametric column bases. Columns themselves use the importer's `RixColumn`.
#pragma once

#include "TecRixInstance.h"

namespace tec {

// A placed column cap. It holds the place and the elevation, while the dimensions are in the type
// record that its type id names.
class TecRixColumnCap : public PointRecord
{
public:
    TecRixColumnCap(std::wstring instanceId, std::wstring typeId, std::wstring levelId, double topElevation);

    vela::OwnerPtr<RixInstance> Clone() const override;

    /// Relative to the level.
    double GetTopElevation() const { return m_topElevation; }

private:
    // Set by the constructor alone; the class has no setter for it.
    double m_topElevation;
};

// A placed parametric column base. The inherited constructors know nothing of the offset, so
// whoever creates a record has to set it afterwards if it is not zero.
class TecParametricColumnBase : public PointRecord
{
public:
    using PointRecord::PointRecord;

    vela::OwnerPtr<RixInstance> Clone() const override;

    /// The bottom of the base above its level.
    double GetLevelOffset() const { return m_levelOffset; }
    void SetLevelOffset(double offset) { m_levelOffset = offset; }

private:
    // Zero puts the bottom of the base at its level.
    double m_levelOffset = 0;
};

// The type of a parametric column base. Its dimensions are not fields of its own as they are in
// the cap types; BuildParameters is there for them.
class TecRixParametricColumnBaseType : public TypeRecord<TypeKind::ParametricColumnBase>,
                                       public FamilyNamed,
                                       public BuildParameters
{
public:
    // Any kind is accepted and stored as it is, so a reader must be ready for a code outside the
    // known range.
    TecRixParametricColumnBaseType(std::wstring guid, int columnBaseKind, std::wstring name, std::wstring type);

    /// The code that the file gives; 0 to 8 are known.
    int GetColumnBaseKind() const { return m_columnBaseKind; }

private:
    int m_columnBaseKind;
};

/// The values are the codes of the exchange file.
enum class ColumnCapShape
{
    // A new shape needs a number of its own, and the present ones must stay, or files would be
    // read as other shapes. Codes 0 to 3 have a rectangular cap and head.
    RectangularSingleObliquity = 0,
    RectangularPallet = 1,
    RectangularVariableObliquity = 2,
    RectangularObliquityPallet = 3,
    // The circular shapes repeat the order of the rectangular ones four higher: pallet is 1 and 5,
    // variable obliquity 2 and 6.
    CircularSingleObliquity = 4,
    CircularPallet = 5,
    CircularVariableObliquity = 6,
    CircularObliquityPallet = 7,
    // The last two codes mix a rectangle with circles and have no counterpart in the other groups.
    TopRectangularBottomCircularSingleObliquity = 8,
    TopRectangularBottomCircularPallet = 9,
};

/// The base of the ten cap shapes; `GetColumnCapType` tells which class a record is of.
class TecRixColumnCapType : public TypeRecord<TypeKind::ColumnCap>, public FamilyNamed
{
public:
    // The cap classes all share TypeKind::ColumnCap, so the kind cannot tell them apart. The value
    // is what the constructor was given; nothing here ties it to the class.
    ColumnCapShape GetColumnCapType() const { return m_shape; }

    double GetTotalHeight() const { return m_totalHeight; }
    // For a cap of two tiers this leaves the tier heights alone, and the next change of either
    // tier replaces the total with their sum.
    void SetTotalHeight(double height) { m_totalHeight = height; }

protected:
    // Protected, so that a cap type is created through one of the shape classes, which supply the
    // dimensions.
    TecRixColumnCapType(std::wstring guid, std::wstring name, std::wstring type, double totalHeight,
                        ColumnCapShape shape);

private:
    // Fixed at construction, as the class of a record cannot change either.
    ColumnCapShape m_shape;
    double m_totalHeight;
};

/// The dimensions that the cap shapes are put together from.
namespace cap {

/// A cap of two tiers. Setting the height of either makes the total height their sum.
class TwoTierType : public TecRixColumnCapType
{
public:
    double GetCapHeight1() const { return m_height1; }
    void SetCapHeight1(double height);
    double GetCapHeight2() const { return m_height2; }
    void SetCapHeight2(double height);

protected:
    // Takes no total height, since it follows from the two tiers.
    TwoTierType(std::wstring guid, std::wstring name, std::wstring type, double height1, double height2,
                ColumnCapShape shape);

private:
    double m_height1;
    double m_height2;
};

// One of four small parts that the shape classes inherit beside their record base. The accessors
// carry Cap or Head in their names, so a class can inherit several parts without ambiguous calls.
// The parts have no virtual destructor, so a record must not be deleted through a pointer to one.
class RectangularCap
{
public:
    RectangularCap(double length, double width) : m_length(length), m_width(width) {}

    double GetCapLength() const { return m_length; }
    void SetCapLength(double length) { m_length = length; }
    double GetCapWidth() const { return m_width; }
    void SetCapWidth(double width) { m_width = width; }

private:
    double m_length;
    double m_width;
};

// The round counterpart of RectangularCap; a shape may have both, as the top rectangular, bottom
// circular pallet does.
class CircularCap
{
public:
    explicit CircularCap(double radius) : m_radius(radius) {}

    double GetCapRadius() const { return m_radius; }
    void SetCapRadius(double radius) { m_radius = radius; }

private:
    double m_radius;
};

// Has the same two fields as RectangularCap but is a type of its own, so one class can inherit
// both and keep four separate values.
class RectangularHead
{
public:
    RectangularHead(double length, double width) : m_length(length), m_width(width) {}

    double GetHeadLength() const { return m_length; }
    void SetHeadLength(double length) { m_length = length; }
    double GetHeadWidth() const { return m_width; }
    void SetHeadWidth(double width) { m_width = width; }

private:
    double m_length;
    double m_width;
};

// Used by the circular shapes with an obliquity and by both mixed shapes; the plain circular
// pallet has no head.
class CircularHead
{
public:
    explicit CircularHead(double radius) : m_radius(radius) {}

    double GetHeadRadius() const { return m_radius; }
    void SetHeadRadius(double radius) { m_radius = radius; }

private:
    double m_radius;
};

// What the two rectangular shapes with two tiers have in common: two cap rectangles, numbered like
// the tier heights, and a head. RectangularCap would not do here, because a class cannot inherit
// the same part directly twice.
class TwoRectanglesType : public TwoTierType, public RectangularHead
{
public:
    TwoRectanglesType(std::wstring guid, std::wstring name, std::wstring type, double capLength1, double capWidth1,
                      double capLength2, double capWidth2, double headLength, double headWidth, double capHeight1,
                      double capHeight2, ColumnCapShape shape);

    double GetCapLength1() const { return m_length1; }
    void SetCapLength1(double length) { m_length1 = length; }
    double GetCapWidth1() const { return m_width1; }
    void SetCapWidth1(double width) { m_width1 = width; }
    double GetCapLength2() const { return m_length2; }
    void SetCapLength2(double length) { m_length2 = length; }
    double GetCapWidth2() const { return m_width2; }
    void SetCapWidth2(double width) { m_width2 = width; }

private:
    // The setters change one dimension each and leave the heights alone, so the total needs no
    // update.
    double m_length1;
    double m_width1;
    double m_length2;
    double m_width2;
};

} // namespace cap

// One tier between two rectangles, the cap and the head, with the total height as its single
// height.
class TecRixRectangularSingleObliquityColumnCapType : public TecRixColumnCapType,
                                                      public cap::RectangularCap,
                                                      public cap::RectangularHead
{
public:
    TecRixRectangularSingleObliquityColumnCapType(std::wstring guid, std::wstring name, std::wstring type,
                                                  double capLength, double capWidth, double headLength,
                                                  double headWidth, double height, ColumnCapShape shape);
};

// The plainest rectangular shape: one rectangle and one height, and no head dimensions to ask for.
class TecRixRectangularPalletColumnCapType : public TecRixColumnCapType, public cap::RectangularCap
{
public:
    TecRixRectangularPalletColumnCapType(std::wstring guid, std::wstring name, std::wstring type, double capLength,
                                         double capWidth, double height, ColumnCapShape shape);
};

// Adds no data to its base. This class and the next are siblings with equal fields, so their own
// type and the shape code are what tells them apart.
class TecRixRectangularVariableObliquityColumnCapType : public cap::TwoRectanglesType
{
public:
    using TwoRectanglesType::TwoRectanglesType;
};

// Takes the same arguments in the same order as its sibling; the caller has to pass the shape code
// that belongs to this class.
class TecRixRectangularObliquityPalletColumnCapType : public cap::TwoRectanglesType
{
public:
    using TwoRectanglesType::TwoRectanglesType;
};

// The round counterpart of the rectangular single obliquity type, with a radius in the place of
// each length and width.
class TecRixCircularSingleObliquityColumnCapType : public TecRixColumnCapType,
                                                   public cap::CircularCap,
                                                   public cap::CircularHead
{
public:
    TecRixCircularSingleObliquityColumnCapType(std::wstring guid, std::wstring name, std::wstring type,
                                               double capRadius, double headRadius, double height,
                                               ColumnCapShape shape);
};

// One radius and one height describe the whole cap.
class TecRixCircularPalletColumnCapType : public TecRixColumnCapType, public cap::CircularCap
{
public:
    TecRixCircularPalletColumnCapType(std::wstring guid, std::wstring name, std::wstring type, double capRadius,
                                      double height, ColumnCapShape shape);
};

// Keeps its two cap radii itself, since CircularCap has room for one. They are numbered like the
// heights in TwoTierType.
class TecRixCircularVariableObliquityColumnCapType : public cap::TwoTierType, public cap::CircularHead
{
public:
    TecRixCircularVariableObliquityColumnCapType(std::wstring guid, std::wstring name, std::wstring type,
                                                 double capRadius1, double capRadius2, double headRadius,
                                                 double capHeight1, double capHeight2, ColumnCapShape shape);

    double GetCapRadius1() const { return m_radius1; }
    void SetCapRadius1(double radius) { m_radius1 = radius; }
    double GetCapRadius2() const { return m_radius2; }
    void SetCapRadius2(double radius) { m_radius2 = radius; }

private:
    double m_radius1;
    double m_radius2;
};

// Derives from another shape and not from a shared base as the rectangular pair does. A cast to
// the variable obliquity type therefore succeeds for this one too, so code that has to separate
// them should ask for the shape or test this class first.
class TecRixCircularObliquityPalletColumnCapType : public TecRixCircularVariableObliquityColumnCapType
{
public:
    using TecRixCircularVariableObliquityColumnCapType::TecRixCircularVariableObliquityColumnCapType;
};

// Mixes a rectangular cap with a circular head in a single tier, so it has length and width for
// one and a radius for the other.
class TecRixTopRectangularBottomCircularSingleObliquityColumnCapType : public TecRixColumnCapType,
                                                                       public cap::RectangularCap,
                                                                       public cap::CircularHead
{
public:
    TecRixTopRectangularBottomCircularSingleObliquityColumnCapType(std::wstring guid, std::wstring name,
                                                                   std::wstring type, double capLength, double capWidth,
                                                                   double headRadius, double height,
                                                                   ColumnCapShape shape);
};

// The one shape with both cap parts: a rectangle and a circle, each with accessors of its own, on
// top of two tier heights and a circular head.
class TecRixTopRectangularBottomCircularPalletColumnCapType : public cap::TwoTierType,
                                                              public cap::RectangularCap,
                                                              public cap::CircularCap,
                                                              public cap::CircularHead
{
public:
    // The two radii stand side by side, the cap's before the head's, and a swap would go unnoticed
    // by the compiler.
    TecRixTopRectangularBottomCircularPalletColumnCapType(std::wstring guid, std::wstring name, std::wstring type,
                                                          double capLength, double capWidth, double capRadius,
                                                          double headRadius, double capHeight1, double capHeight2,
                                                          ColumnCapShape shape);
};

} // namespace tec
