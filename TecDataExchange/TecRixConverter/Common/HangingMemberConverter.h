// What the converters of eaves and copings have in common: both read a profile that hangs from a centre curve into a
// TecEave record, and neither follows a level copy.
#pragma once

#include "Records/LinearRecords.h"
#include "TecRixConverter/Common/ConverterFrame.h"
#include "TecRixConverter/Common/ProfileFamilies.h"
#include "product/StructureInput.h"
#include "rix/Linear.h"

namespace tec {

class HangingMemberConverter : public ConverterFrame
{
public:
    void Copy(const std::wstring&, const std::wstring&) override {}
    void DisposeData() override;

protected:
    using Member = Source<Rix2HangingLineMember>;

    /// An entity whose type is being parsed.
    struct TypeSource
    {
        const Rix2HangingLineMember& entity;
        std::wstring id;
        std::wstring rawName;
        std::wstring validName;
        std::wstring grade;
    };

    HangingMemberConverter(int entityType, TypeKind countedKind);

    /// The opening of `ParseEntity`, which also notes the entity's material. Nothing for an entity parsed before.
    std::optional<TypeSource> OpenType(const Rix2Entity* pEntity, const std::wstring& levelId);
    /// The polygon of a section as the file has it; null after a warning.
    static vela::OwnerPtr<vela::IPolygon> ImportProfile(const Rix2Section& section, std::wstring& error);
    /// Moves the upper left corner of the profile's box to the origin. False for a profile that is not usable.
    static bool NormalizeProfile(vela::IPolygon& profile);

    /// The opening of `ParseEdo`.
    std::optional<Member> OpenMember(const Rix2Entity* pEntity, const std::wstring& levelId) const;
    /// Adds the record of a member whose curve runs `width` / 2 inside its left face. False when it has no curve.
    bool AddMember(const Member& member, double width);
    static bool RejectCurve(const Member& member, std::wstring kind, std::wstring message);

    /// Fills in what the inputs of both creators share.
    static void SetTypeAndLevels(StructureInstanceInput& input, const vela::IFamilyType& type, const TecEave& record);
    /// False, after a warning, when the instance has no mirror sign.
    static bool SetMirrorSign(vela::IInstance& instance, bool isMirror);
    /// The tail of a creation, once the mirror sign is set.
    static void JoinAndFinish(std::wstring_view kind, const TecEave& record, vela::IInstance& instance,
                              ElementIds& created);

    ProfileFamilies m_profileFamilies;

private:
    const Rix2HangingLineMember* GetOwnEntity(const Rix2Entity* pEntity) const;

    IdMap<RixInstanceParameters> m_instanceParameters;
};

} // namespace tec
