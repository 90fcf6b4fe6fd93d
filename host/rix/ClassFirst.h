// Passes tokens on to the builder, but holds back attributes that come before the class of their object until that
// class has been seen. In a file with the usual order nothing is ever held.
#pragma once

#include "host/rix/Builder.h"

namespace rix {

struct Token
{
    enum class Type
    {
        StartObject,
        EndObject,
        StartArray,
        EndArray,
        Key,
        String,
        Number,
        Bool,
        Null
    };

    Type type;
    std::string_view text = {};
    // For a Bool, 0 or 1.
    double number = 0;
};

class ClassFirst
{
public:
    ClassFirst(Store& store, std::function<Place()> locateInInput);

    // Inlined where the type of the token is known, which leaves one call of the builder.
    [[gnu::always_inline]] void Accept(const Token& token)
    {
        if (!m_held.empty() || (token.type == Token::Type::Key && m_builder.NeedsClassBefore(token.text)))
            Hold(token);
        else
            Pass(token);
    }

    void Finish() { m_builder.Finish(); }

    // The place of the token in hand, which may have been read a while ago.
    Place Locate() const { return m_releasedPlace ? *m_releasedPlace : m_locateInInput(); }

private:
    struct HeldToken
    {
        Token::Type type;
        std::string text;
        double number;
        Place place;
    };

    [[gnu::always_inline]] void Pass(const Token& token)
    {
        switch (token.type) {
        case Token::Type::StartObject:
            return m_builder.StartObject();
        case Token::Type::EndObject:
            return m_builder.EndObject();
        case Token::Type::StartArray:
            return m_builder.StartArray();
        case Token::Type::EndArray:
            return m_builder.EndArray();
        case Token::Type::Key:
            return m_builder.Key(token.text);
        case Token::Type::String:
            return m_builder.String(token.text);
        case Token::Type::Number:
            return m_builder.Number(token.number);
        case Token::Type::Bool:
            return m_builder.Bool(token.number != 0);
        case Token::Type::Null:
            m_builder.Null();
        }
    }

    void Hold(const Token& token);
    void FollowNesting(Token::Type type);
    void Release();

    Builder m_builder;
    std::function<Place()> m_locateInInput;
    std::vector<HeldToken> m_held;
    // How far the held tokens reach into values of the object that waits for its class.
    std::size_t m_depth = 0;
    bool m_isClassNext = false;
    std::optional<Place> m_releasedPlace;
};

} // namespace rix
